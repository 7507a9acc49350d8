#pragma once
// Common body of the contact and update windows: there is no browser inside the program, so the
// window explains the page, shows its address (selectable, as a link) and opens it in the
// computer's browser through the platform layer.
#include <QDialog>

class QLabel;
class QTextBrowser;

class JanelaPaginaSite : public QDialog {
    Q_OBJECT
public:
    // nomeNavegador: object name of the page view; textoLink: caption of the link label.
    JanelaPaginaSite(const QString& legenda, const QString& nomeNavegador, const QString& textoLink, QWidget* pai);

    QString endereco() const { return m_endereco; }
    QTextBrowser* navegador() const { return m_navegador; }
    QLabel* link() const { return m_link; }
    // Opens the address in the default browser; says so plainly when that fails.
    bool abrirNoNavegador();

protected:
    // titulo and explicacao are plain text; endereco is shown as text and opened as given.
    void definirPagina(const QString& titulo, const QString& explicacao, const QString& endereco);

private:
    QTextBrowser* m_navegador;
    QLabel* m_link;
    QString m_endereco;
};
