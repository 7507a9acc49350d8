#pragma once
// TformInicial: the main window. Menu, background picture, quick-access box, notices panel and
// status bar; the start-up sequence runs once it is shown, the backup when it closes.
#include <QMainWindow>

class BarraStatus;
class CaixaAcessoRapido;
class Despachante;
class FundoImagem;
class Inicializacao;
class PainelAvisos;
class QTimer;

class TformInicial : public QMainWindow {
    Q_OBJECT
public:
    explicit TformInicial(QWidget* parent = nullptr);
    ~TformInicial() override;

    Despachante* despachante() const { return m_despachante; }
    QAction* acao(const QString& nome) const;
    bool inicializado() const { return m_inicializado; }
    const Inicializacao* inicializacao() const { return m_inicializacao; }

    // Refreshes run by the start-up and after some modules close.
    void atualizarStatusECaption();
    void atualizarAvisos();
    void atualizarVisibilidadeAcessoRapido();
    void carregarBotoes(); // btnCarregarBotoes
    // Ends the program from outside (a signal): closes with the automatic backup, no questions.
    void encerrarSemPerguntas();

    FundoImagem* ImgFundo;
    CaixaAcessoRapido* formPrincipal_MENU_BOTOES;
    PainelAvisos* panelAvisos;
    BarraStatus* barraStatus;
    QTimer* TimerComeca;
    QTimer* TimerRelogio;

signals:
    void inicializacaoTerminada(bool ok);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void montarMenu();
    void atualizarDisponiveis();
    void atualizarRelogio();
    void comecar();

    Despachante* m_despachante;
    Inicializacao* m_inicializacao = nullptr;
    bool m_mostrada = false;
    bool m_inicializado = false;
    bool m_backupFeito = false;
    bool m_semPerguntas = false;
    int m_diaPainel = 0; // julian day shown in the date panel
};
