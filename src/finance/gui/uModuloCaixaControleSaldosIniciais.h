#pragma once
// The opening balances of the payment forms other than cash, proposed from the previous period
// and booked once per period as opening-balance entries.
#include <QDialog>
#include <QList>

class QLineEdit;
class QMenu;
class QPushButton;
class QVBoxLayout;

class TformModuloCaixaControleSaldosIniciais : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloCaixaControleSaldosIniciais(QWidget* parent = nullptr);
    ~TformModuloCaixaControleSaldosIniciais() override;

    // Builds one row per form for the open period; false (after its message) when there is
    // nothing to adjust or it was already done.
    bool preparar(int periodoAberto);

    QLineEdit* edContaLancamento;
    QPushButton* btnConfirmar;
    QMenu* menuExibir;
    int qtdcriados = 0;
    QList<QLineEdit*> contas;   // "contaedit" + n
    QList<QLineEdit*> valores;  // "valorconta" + n

    void confirmar();

private:
    QVBoxLayout* m_linhas;
};
