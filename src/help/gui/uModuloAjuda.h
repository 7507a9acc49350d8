#pragma once
// Help index: ajuda.html of the program folder, shown inside the program.
#include <QDialog>

class QTextBrowser;
class QUrl;

class TformModuloAjuda : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloAjuda(QWidget* pai = nullptr);
    QTextBrowser* NavegaAjuda;
    bool paginaEncontrada() const { return m_encontrada; }

private:
    void seguirLink(const QUrl& url);
    bool m_encontrada = false;
};

void abrirAjuda(QWidget* pai);
