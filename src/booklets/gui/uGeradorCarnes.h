#pragma once
// The booklet form: the payer, the total split into instalments by an interval, the model
// (booklet, promissory notes, duplicates) and the print. Each booklet replaces the last one in
// the generator's store.
#include "booklets/GeradorDados.h"

#include <QDialog>

class CampoDocumento;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

class TformGeradorCarnes : public QDialog {
    Q_OBJECT
public:
    explicit TformGeradorCarnes(QWidget* parent = nullptr);
    ~TformGeradorCarnes() override;

    // "CONFIRMAR E IMPRIMIR": checks, stores the payer and the instalments, optionally the
    // editor, then the preview. False when refused or when nothing could be stored.
    bool confirmar();
    void aplicarModelo(bool moverFoco);
    const PagadorGerador& pagador() const { return m_pagador; }

    QComboBox* ed_nome = nullptr;
    QLineEdit* ed_doc_fin = nullptr;
    QLabel* lbDocFin = nullptr;
    QLineEdit* ed_logradouro = nullptr;
    QLineEdit* ed_numero = nullptr;
    QLineEdit* ed_complemento = nullptr;
    QLineEdit* ed_bairro = nullptr;
    QLineEdit* ed_cep = nullptr;
    QLineEdit* ed_cidade = nullptr;
    QComboBox* ed_estado = nullptr;
    QLabel* lbEstado = nullptr;

    QLineEdit* ed_documento = nullptr;
    QLineEdit* ed_parcelas = nullptr;
    QLineEdit* ed_valor_total = nullptr;
    QLineEdit* ed_valor_parcela = nullptr;
    QDateEdit* vencimento = nullptr;
    QComboBox* Intervalo = nullptr;

    QComboBox* ed_modelo = nullptr;
    QLabel* lbAv1 = nullptr;
    QLineEdit* ed_av1 = nullptr;
    QLabel* lbAv2 = nullptr;
    QLineEdit* ed_av2 = nullptr;
    QLabel* lbId = nullptr;
    QLineEdit* ed_id = nullptr;

    QCheckBox* checkEditar = nullptr;
    QPushButton* btnConfirmar = nullptr;

    void done(int r) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void montar();
    void carregar();
    void sairDoNome();
    void atualizarValorParcela();
    void lerPagador();

    CampoDocumento* m_documento = nullptr;
    PagadorGerador m_pagador;
};
