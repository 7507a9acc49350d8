#pragma once
// The contact fields every registry record dialog has (clients, suppliers, employees): telephone,
// fax, mobile and e-mail, and the postal address. A dialog inherits them, creates each group where
// its Tab order wants it, and shows and stores them in the columns <prefixo>_TELEFONE ...
// <prefixo>_PAIS of its record.
class Dataset;
class GradeCampos;
class QComboBox;
class QLineEdit;
class QString;
class QWidget;

struct CamposContato {
    QLineEdit *ed_telefone = nullptr, *ed_fax = nullptr, *ed_celular = nullptr, *ed_email = nullptr;
    QLineEdit *ed_logadouro = nullptr, *ed_numero = nullptr, *ed_complemento = nullptr, *ed_bairro = nullptr,
              *ed_cep = nullptr, *ed_cidade = nullptr;
    QComboBox* ed_estado = nullptr;
    QLineEdit* ed_pais = nullptr;

    // Telephone, fax, mobile and e-mail, in this Tab order; the client's goes telephone, mobile, fax.
    void criarTelefones(QWidget* pai, const char* nomeTelefone = "ed_telefone", bool celularAntesDoFax = false);
    // Street, number, complement, district, CEP, city, state and country, in this Tab order.
    void criarEndereco(QWidget* pai, int maxComplemento);
    // The address on the grid: street, number, complement; district, CEP, city, state; country.
    void gradeEndereco(GradeCampos& g, int colunasLogradouro = 4, const char* rotuloCidade = "Cidade",
        int colunasPais = 2) const;

    void mostrarContato(const Dataset& d, const char* prefixo);
    void copiarContato(Dataset& d, const char* prefixo) const;
    // Entering an empty address field brings the setting <chave>_BAIRRO, _CEP, _CIDADE, _ESTADO or
    // _PAIS; false when w is none of them.
    bool entrouNoEndereco(QWidget* w, const QString& chave);
};
