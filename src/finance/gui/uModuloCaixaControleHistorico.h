#pragma once
// The history of cash control periods: filters by date (opening or closing) and employee, opening
// a past period read-only, and the master's delete of a closed period.
#include "finance/CaixaControle.h"

#include <QDialog>

class Dataset;
class QDateEdit;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableView;

class TformModuloCaixaControleHistorico : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloCaixaControleHistorico(QWidget* parent = nullptr);

    QDateEdit* datainicial;
    QDateEdit* datafinal;
    QPushButton* btnFiltrarDatas;
    QRadioButton* radioAbertura;
    QRadioButton* radioFechamento;
    QLineEdit* edFuncionarioAbertura;
    QLineEdit* edFuncionarioFechamento;
    QTableView* ExibeDados;
    QMenu* menuGrade;
    QPushButton* btnFecharJanela;
    QPushButton* btnExibirTudo;

    bool filtrardata = true;
    int funcionarioAbertura = 0, funcionarioFechamento = 0;
    Dataset* periodos() const { return m_periodos; }

    void aplicar();
    void exibirTudo();
    void abrirHistorico();
    void excluirHistorico();
    // Picks the opening or closing employee of the filter; a cancelled pick means any.
    void escolherFuncionario(QLineEdit* caixa);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Dataset* m_periodos;
};
