#pragma once
// The change calculator: sale and amount handed over, the change in large type. Books nothing.
#include <QDialog>

class QLabel;
class QLineEdit;

class TformModuloCalcularTroco : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloCalcularTroco(QWidget* parent = nullptr);
    ~TformModuloCalcularTroco() override;

    QLineEdit* edVenda;
    QLineEdit* edRecebido;
    QLabel* lbVendaRecebido;
    QLabel* lb_troco;

    void atualizarTroco();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

void abrirCalcularTroco(QWidget* pai);
