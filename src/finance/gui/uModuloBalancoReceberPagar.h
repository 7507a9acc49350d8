#pragma once
// How much is still to be received and to be paid on instalments due in a span of dates, and
// what is left. Reads only.
#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

class TformModuloBalancoReceberPagar : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloBalancoReceberPagar(QWidget* parent = nullptr);
    ~TformModuloBalancoReceberPagar() override;

    double receber = 0, pagar = 0, lucro = 0;

    QDateEdit* datainicial;
    QDateEdit* datafinal;
    QPushButton* bntFiltrar;
    QLabel* status;
    QLineEdit* ed_receber;
    QLineEdit* ed_pagar;
    QLineEdit* ed_lucro;

    void filtrar();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
