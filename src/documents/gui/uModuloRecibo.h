#pragma once
// The A4 receipt: a numbered receipt for a payer, stored in the booklet generator's store and
// printed from the Recibo01/Recibo02 templates. Opened empty (it reuses the generator's first
// payer row) or pre-filled by a caller (a new payer row).
#include "booklets/GeradorDados.h"

#include <QDialog>
#include <optional>

class CampoDocumento;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TformModuloRecibo : public QDialog {
    Q_OBJECT
public:
    // Pre-filled: the payer (codigo 0) and the receipt's value, words, date and reference.
    struct Preenchido {
        PagadorGerador pagador;
        ReciboGerador recibo;
    };
    explicit TformModuloRecibo(QWidget* parent = nullptr, const std::optional<Preenchido>& dados = std::nullopt);
    ~TformModuloRecibo() override;

    bool dadosCarregados = false;

    // "CONFIRMAR E IMPRIMIR RECIBO": checks, stores payer and receipt, shows the template.
    bool confirmar();
    void sortearNumero();
    const ReciboGerador& recibo() const { return m_recibo; }
    const PagadorGerador& pagador() const { return m_pagador; }

    QComboBox* ed_nome = nullptr;
    QLineEdit* ed_doc_fin = nullptr;
    QLabel* lbDocFin = nullptr;
    QCheckBox* checkNumeroManual = nullptr;
    QLineEdit* ed_numero = nullptr;
    QLineEdit* ed_valor = nullptr;
    QLineEdit* ed_extenso = nullptr;
    QLineEdit* ed_data = nullptr;
    QLineEdit* ed_referente = nullptr;
    QComboBox* ed_modelo = nullptr;
    QPushButton* bntConfirmar = nullptr;

    void done(int r) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void sairDoNome();
    void atualizarExtenso();
    void numeroManualMudou(bool manual);

    CampoDocumento* m_documento = nullptr;
    PagadorGerador m_pagador;
    ReciboGerador m_recibo;
};
