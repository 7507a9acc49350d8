/*
 * Judges the text of a CPF or CNPJ field by its length and check digits, and returns how the
 * dialog should show it and which warning applies.
 */
#include "registries/DocumentoFiscal.h"

#include "registries/funcaoCNPJCPF.h"

QString avisoCpfInvalido() { return QStringLiteral("CPF inválido. Favor verificar..."); }
QString avisoCnpjInvalido() { return QStringLiteral("CNPJ inválido. Favor verificar..."); }
QString avisoComprimentoDocumento()
{
    return QStringLiteral("Se for CPF tem que ter 11 digitos e se for CNPJ tem que ter 14 digitos.\r"
                          "Preencha todos os digitos usando apenas números ou deixe em branco!");
}

AnaliseDocumento analisarDocumento(const QString& texto)
{
    AnaliseDocumento a;
    a.exibir = texto;
    // An empty field is valid and stays empty, with no warning.
    if (texto.isEmpty())
        return a;
    // 14 characters are checked as a CNPJ and 11 as a CPF; any other length gets the length
    // warning. An invalid number keeps its typed text in exibir.
    if (texto.size() == 14) {
        if (ValidarCNPJ(texto)) {
            a.situacao = AnaliseDocumento::Cnpj;
            a.exibir = FormatarCNPJCPF(texto);
            a.rotulo = QStringLiteral("CNPJ");
        } else {
            a.situacao = AnaliseDocumento::CnpjInvalido;
            a.aviso = avisoCnpjInvalido();
        }
    } else if (texto.size() == 11) {
        if (ValidarCPF(texto)) {
            a.situacao = AnaliseDocumento::Cpf;
            a.exibir = FormatarCNPJCPF(texto);
            a.rotulo = QStringLiteral("CPF");
        } else {
            a.situacao = AnaliseDocumento::CpfInvalido;
            a.aviso = avisoCpfInvalido();
        }
    } else {
        a.situacao = AnaliseDocumento::Comprimento;
        a.aviso = avisoComprimentoDocumento();
    }
    return a;
}
