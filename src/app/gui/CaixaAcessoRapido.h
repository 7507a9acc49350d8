#pragma once
// formPrincipal_MENU_BOTOES: the "Acesso Rápido:" box. It starts with eight buttons and is rebuilt
// from the logged-in employee's choices in config.ini; "Personalizar..." edits them.
#include <QGroupBox>
#include <functional>

class QCommandLinkButton;
class QLabel;

class CaixaAcessoRapido : public QGroupBox {
    Q_OBJECT
public:
    // acionar runs the menu entry of the given name.
    CaixaAcessoRapido(std::function<void(const QString&)> acionar, QWidget* parent = nullptr);
    // btnCarregarBotoes: rebuilds for the employee when he has a section, then adds the link.
    void carregarBotoes(int funcionario);
    // Opens the customisation dialog and rebuilds afterwards.
    void personalizar();
    QList<QCommandLinkButton*> botoes() const;
    QLabel* linkPersonalizar() const { return m_link; }
    // Buttons whose module is not part of the program yet show disabled.
    void setDisponivel(std::function<bool(const QString&)> disponivel);

signals:
    void redimensionada(); // grew to fit a longer caption, or shrank back

private:
    QCommandLinkButton* novoBotao(const QString& nome, const QString& texto, int imagem, QFont fonte);
    void removerBotoes();
    void botoesIniciais();
    void posicionarLink();
    // As wide as the longest caption needs ("Contas a Pagar por Fornecedor..."), never narrower
    // than the box's own 212 pixels: a caption is never cut.
    void ajustarLargura();

    std::function<void(const QString&)> m_acionar;
    std::function<bool(const QString&)> m_disponivel;
    QLabel* m_link = nullptr;
    int m_funcionario = 0;
    bool m_personalizada = false; // holds an employee's own set instead of the eight initial buttons
};
