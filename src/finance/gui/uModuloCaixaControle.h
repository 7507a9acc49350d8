#pragma once
// The cash control window: opens the register with the cash in the drawer, lists the open
// period's entries, closes it after the summary by payment form (with the optional counted cash),
// and shows a past period read-only in history mode.
#include "base/Dinheiro.h"
#include "db/ConsultaSql.h"

#include <QDialog>
#include <functional>

class Dataset;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QWidget;

class TformModuloCaixaControle : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloCaixaControle(QWidget* parent = nullptr);
    ~TformModuloCaixaControle() override;

    // History mode on one period (before showing).
    void mostrarHistorico(int periodo);

    bool caixaHistorico = false;
    int periodo() const { return m_periodo; }
    Dataset* lancamentos() const { return m_lancamentos; }

    QLineEdit* edStatusCaixa;
    QLineEdit* edSaldoInicial;
    QLabel* Label5;
    QLineEdit* DBEdit2;
    QLineEdit* DBEdit3;
    QLineEdit* edCaixaFinal;
    QLineEdit* edObs;
    QLineEdit* edContado;
    QLineEdit* edConferencia;
    QPushButton* btnAbrirCaixa;
    QPushButton* btnAlterarSaldosIniciais;
    QTableView* ExibeDados;
    QPushButton* btnFecharJanela;
    QPushButton* btnFecharCaixa;
    QPushButton* btnAdicionar;
    QPushButton* btnEditar;
    QPushButton* btnRelatorios;
    QMenu* menuRelatorios;

    void abrirCaixa();
    void fecharCaixa();
    void adicionar();
    void editar();
    void anterior();
    void editarSaldoFinal();
    void ajustarSaldosIniciais();
    void verificarEstado();

    // How the closing text reaches the printer (the thermal window when it exists); tests watch it.
    static std::function<void(QWidget* pai, const QString& origem, const QString& texto)> imprimirTexto;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    void destravarCampo(QLineEdit* e);
    void gravarCampoEditado();
    void carregarPeriodo(int codigo);
    void carregarLancamentos();
    void pintarStatus(const QString& texto, const QColor& cor);
    void relatorio(int tipo);
    Dataset* m_lancamentos;
    int m_periodo = 0;
    Dinheiro m_saldoFinalMostrado;
    bool m_aberto = false;
    bool m_editandoSaldo = false;
    QLineEdit* m_campoEditado = nullptr; // a date or the observation unlocked by a double-click
    bool m_mostrado = false;
};

// The closing printout: the thermal print window with the ready-made text.
void imprimirTextoSimples(QWidget* pai, const QString& origem, const QString& texto);
