#pragma once
// The instalment editor shown before printing: due date and value of each instalment of the
// booklet just generated, as the clerk types them.
#include "booklets/Carnes.h"

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TformGeradorCarnesEditar : public QDialog {
    Q_OBJECT
public:
    explicit TformGeradorCarnesEditar(QWidget* parent = nullptr);
    ~TformGeradorCarnesEditar() override;

    void irPara(int linha);
    void editar();
    // Writes the current instalment; false (said) when the value is not above zero or the store failed.
    bool gravar();
    // "FINALIZAR EDIÇÃO / IMPRIMIR": a pending edit is written, the words follow the values.
    void finalizar();
    bool emEdicao() const { return m_editando; }
    const QList<ParcelaCarne>& parcelas() const { return m_parcelas; }

    QTableWidget* grade = nullptr;
    QDateEdit* ed_dt_vencimento = nullptr;
    QLineEdit* ed_vr_total = nullptr;
    QPushButton* btnAnterior = nullptr;
    QPushButton* btnProximo = nullptr;
    QPushButton* btnEditar = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnFinalizar = nullptr;

private:
    void recarregar(int linha);
    void mostrarAtual();
    void setEditando(bool sim);

    QList<ParcelaCarne> m_parcelas;
    int m_atual = -1;
    bool m_editando = false;
};
