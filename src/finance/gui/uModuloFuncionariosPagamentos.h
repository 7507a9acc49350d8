#pragma once
// The employee payments list over the shared payments query: by employee, between two payment
// days or all; the remarks of a payment, its voucher, the simple list report and the delete
// (which leaves the cash book entry for the clerk to remove by hand).
#include "db/ConsultaSql.h"

#include <QDialog>

class Dataset;
class QDateEdit;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableView;

class TformModuloFuncionariosPagamentos : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloFuncionariosPagamentos(QWidget* parent = nullptr);
    ~TformModuloFuncionariosPagamentos() override;

    QLineEdit* edFuncionario;
    QPushButton* bntPesquisarFuncionario;
    QDateEdit* datainicial;
    QDateEdit* datafinal;
    QPushButton* bntPesquisarDatas;
    QTableView* ExibeDados;
    QPlainTextEdit* ed_obs;
    QPushButton* bntSalvarObs;
    QPushButton* bntExibirTodos;
    QPushButton* bntImprimirComprovante;
    QPushButton* bntCancelamento;
    QPushButton* bntRelatorios;
    QMenu* menuRelatorios;

    Dataset* pagamentos() const;

    void exibirTodos();
    void filtrarDatas();
    void filtrarFuncionario();
    void salvarObservacoes();
    void imprimirComprovante();
    void listaSimplificada();
    void cancelarPagamento();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void montar();
    bool filtrar(const ConsultaSql& c);
    void mostrarObs();
    void semResultado();
};
