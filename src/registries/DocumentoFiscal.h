#pragma once
// The document-number field of the registry dialogs (CPF or CNPJ): bare digits while typing,
// checked and shown in its printed form when left, stored as digits. The dialogs decide what to
// say; this only judges the text.
#include <QString>

struct AnaliseDocumento {
    enum Situacao { Vazio, Cpf, Cnpj, CpfInvalido, CnpjInvalido, Comprimento };
    Situacao situacao = Vazio;
    QString exibir;   // what the field shows after leaving it
    QString rotulo;   // "CPF", "CNPJ" or empty
    QString aviso;    // the warning to show, empty when none
    bool valido() const { return situacao == Vazio || situacao == Cpf || situacao == Cnpj; }
};

// The text as it stands in the field when it is left (the length is that of the text as typed:
// "11.222.333/0001-81" has 18 characters and gets the length warning).
AnaliseDocumento analisarDocumento(const QString& texto);

// Warnings shown by every registry dialog.
QString avisoCpfInvalido();      // "CPF inválido. Favor verificar..."
QString avisoCnpjInvalido();     // "CNPJ inválido. Favor verificar..."
QString avisoComprimentoDocumento();
