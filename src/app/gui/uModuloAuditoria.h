#pragma once
// "Auditoria...": the audit trail for the master employee, filtered by dates, operation and text;
// the selected record's row before and after the change beside the list. Nothing here deletes.
#include <QDialog>

class Dataset;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

class TformModuloAuditoria : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloAuditoria(QWidget* pai = nullptr);
    ~TformModuloAuditoria() override;

    QDateEdit *dataInicial, *dataFinal;
    QComboBox* comboOperacao;
    QLineEdit* textoFiltro;
    QPushButton* btnFiltrar;
    QTableView* grade;
    QPlainTextEdit *textoAntes, *textoDepois;
    Dataset* registros() const { return m_registros; }

    void filtrar();

private:
    void mostrarSelecionado();
    Dataset* m_registros;
};

// Opens the window modally for the master employee; anyone else gets the master-only refusal.
void abrirAuditoria(QWidget* pai);
