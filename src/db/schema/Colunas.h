/*
 * Gives each column of the main database one compile-time name, grouped in a namespace per table,
 * and repeats every pair in colunasDeclaradas so a test can hold them against the real tables.
 * Each constant is an inline constexpr QLatin1StringView over a literal equal to its own
 * identifier, so it allocates nothing, has a single definition across all translation units and
 * never dangles. SQL is built by putting these names into the statement text, since a bound "?"
 * carries only values; taking names only from here keeps that text to known columns. A new column
 * needs both its constant and its pair in colunasDeclaradas.
 */
#pragma once
// Column names of the main database, one namespace per table, so that a misspelt name fails to
// compile. They follow the definitions in zTABELA_*.cpp (a test checks that every name here is
// a column of its table).
#include <QLatin1StringView>
#include <QList>
#include <utility>

namespace cFILMES {
// Identifier and text must stay equal: code reads the identifier, the engine reads the text, and a
// text that is no longer a column still compiles and fails only when its statement runs. Texts are
// in capitals, the form in which the engine stores unquoted names and the form
// funcaoFirebirdVerificarCamposTabelas compares with =. The view holds only a pointer and a
// length, 12 for "FILME_CODIGO". Twelve names for FILMES, all listed under "FILMES".
inline constexpr QLatin1StringView FILME_CODIGO{"FILME_CODIGO"};
inline constexpr QLatin1StringView FILME_QTD{"FILME_QTD"};
inline constexpr QLatin1StringView FILME_TIPO{"FILME_TIPO"};
inline constexpr QLatin1StringView FILME_GENERO{"FILME_GENERO"};
inline constexpr QLatin1StringView FILME_DUB_LEG{"FILME_DUB_LEG"};
// As the <column> of a contains search, FILME_TITULO + likeContem(padraoContem(texto)) gives
// "FILME_TITULO LIKE CAST(? AS VARCHAR(n) ...) COLLATE WIN_PTBR ESCAPE '\'" with the pattern bound
// to the "?"; the column name is text in the statement, the searched value never is.
inline constexpr QLatin1StringView FILME_TITULO{"FILME_TITULO"};
inline constexpr QLatin1StringView FILME_PRECO{"FILME_PRECO"};
inline constexpr QLatin1StringView FILME_ANO{"FILME_ANO"};
inline constexpr QLatin1StringView FILME_DIRETOR{"FILME_DIRETOR"};
inline constexpr QLatin1StringView FILME_ELENCO{"FILME_ELENCO"};
inline constexpr QLatin1StringView FILME_SINOPSE{"FILME_SINOPSE"};
inline constexpr QLatin1StringView FILME_FOTO{"FILME_FOTO"};
} // namespace cFILMES

namespace cGENEROS {
// GEN_NOME is the one name declared for GENEROS and its only pair in colunasDeclaradas; GENEROS
// has no *_CODIGO name here.
inline constexpr QLatin1StringView GEN_NOME{"GEN_NOME"};
} // namespace cGENEROS

namespace cPRECOS {
// Three names for PRECOS, all with the PRE_ prefix; PRE_VALOR and cCONFIGURACOES::VALOR are
// separate constants with different texts, so neither stands in for the other.
inline constexpr QLatin1StringView PRE_CODIGO{"PRE_CODIGO"};
inline constexpr QLatin1StringView PRE_NOME{"PRE_NOME"};
inline constexpr QLatin1StringView PRE_VALOR{"PRE_VALOR"};
} // namespace cPRECOS

namespace cLOCACOES {
// Nine names for LOCACOES. LOC_CLIENTE and LOC_FILME are plain column names; nothing in this
// header ties them to cCLIENTES or cFILMES, so any join is written out by the query that uses
// them.
inline constexpr QLatin1StringView LOC_CODIGO{"LOC_CODIGO"};
inline constexpr QLatin1StringView LOC_CLIENTE{"LOC_CLIENTE"};
inline constexpr QLatin1StringView LOC_FILME{"LOC_FILME"};
inline constexpr QLatin1StringView LOC_DT_LOCACAO{"LOC_DT_LOCACAO"};
inline constexpr QLatin1StringView LOC_DT_DEVOLUCAO{"LOC_DT_DEVOLUCAO"};
inline constexpr QLatin1StringView LOC_STATUS{"LOC_STATUS"};
inline constexpr QLatin1StringView LOC_F_LOCACAO{"LOC_F_LOCACAO"};
inline constexpr QLatin1StringView LOC_F_DEVOLUCAO{"LOC_F_DEVOLUCAO"};
inline constexpr QLatin1StringView LOC_F_EDICAO{"LOC_F_EDICAO"};
} // namespace cLOCACOES

namespace cCAIXA {
// Nineteen names for CAIXA, the largest group after CLIENTES, FUNCIONARIOS and FORNECEDORES. Its
// prefix is CAIXA_, the whole table name, while cCAIXA_CONTROLE uses CAI_; a text search for
// "CAI_" therefore finds only the names of cCAIXA_CONTROLE.
inline constexpr QLatin1StringView CAIXA_CODIGO{"CAIXA_CODIGO"};
inline constexpr QLatin1StringView CAIXA_CONTA{"CAIXA_CONTA"};
inline constexpr QLatin1StringView CAIXA_DOCUMENTO{"CAIXA_DOCUMENTO"};
inline constexpr QLatin1StringView CAIXA_DATA{"CAIXA_DATA"};
inline constexpr QLatin1StringView CAIXA_HORA{"CAIXA_HORA"};
inline constexpr QLatin1StringView CAIXA_VCUSTO{"CAIXA_VCUSTO"};
inline constexpr QLatin1StringView CAIXA_ENTRADA{"CAIXA_ENTRADA"};
inline constexpr QLatin1StringView CAIXA_SAIDA{"CAIXA_SAIDA"};
inline constexpr QLatin1StringView CAIXA_RJUROS{"CAIXA_RJUROS"};
inline constexpr QLatin1StringView CAIXA_PJUROS{"CAIXA_PJUROS"};
inline constexpr QLatin1StringView CAIXA_VATUAL{"CAIXA_VATUAL"};
inline constexpr QLatin1StringView CAIXA_FPAGAMENTO{"CAIXA_FPAGAMENTO"};
inline constexpr QLatin1StringView CAIXA_FUNCIONARIO{"CAIXA_FUNCIONARIO"};
inline constexpr QLatin1StringView CAIXA_VCOMISSAO{"CAIXA_VCOMISSAO"};
inline constexpr QLatin1StringView CAIXA_OBS{"CAIXA_OBS"};
inline constexpr QLatin1StringView CAIXA_VPAGAMENTO{"CAIXA_VPAGAMENTO"};
// One of three *_IDCONTROLE names, with PAG_IDCONTROLE and REC_IDCONTROLE; each is its own
// constant, so a change to one table's column is made only in that table's namespace.
inline constexpr QLatin1StringView CAIXA_IDCONTROLE{"CAIXA_IDCONTROLE"};
inline constexpr QLatin1StringView CAIXA_CLIENTE{"CAIXA_CLIENTE"};
inline constexpr QLatin1StringView CAIXA_FORNECEDOR{"CAIXA_FORNECEDOR"};
} // namespace cCAIXA

namespace cCAIXA_CONTROLE {
// Nine names for CAIXA_CONTROLE, listed under that full table name; it is the namespace, not the
// CAI_ prefix, that matches the table text in colunasDeclaradas.
inline constexpr QLatin1StringView CAI_CODIGO{"CAI_CODIGO"};
inline constexpr QLatin1StringView CAI_DATAABERTURA{"CAI_DATAABERTURA"};
inline constexpr QLatin1StringView CAI_DATAFECHAMENTO{"CAI_DATAFECHAMENTO"};
inline constexpr QLatin1StringView CAI_SALDOINICIAL{"CAI_SALDOINICIAL"};
inline constexpr QLatin1StringView CAI_SALDOFINAL{"CAI_SALDOFINAL"};
inline constexpr QLatin1StringView CAI_FUNCIONARIOABRIU{"CAI_FUNCIONARIOABRIU"};
inline constexpr QLatin1StringView CAI_FUNCIONARIOFECHOU{"CAI_FUNCIONARIOFECHOU"};
inline constexpr QLatin1StringView CAI_OBS{"CAI_OBS"};
inline constexpr QLatin1StringView CAI_STATUS{"CAI_STATUS"};
} // namespace cCAIXA_CONTROLE

namespace cCLIENTES {
// Thirty-seven names for CLIENTES, the largest group here. The address names, CLI_LOGADOURO to
// CLI_PAIS, recur in cEMPRESA, cFORNECEDORES and cFUNCIONARIOS under their own prefixes; each is a
// separate constant, so renaming one table's column touches only its own namespace.
inline constexpr QLatin1StringView CLI_CODIGO{"CLI_CODIGO"};
inline constexpr QLatin1StringView CLI_NOME{"CLI_NOME"};
inline constexpr QLatin1StringView CLI_APELIDO{"CLI_APELIDO"};
inline constexpr QLatin1StringView CLI_SEXO{"CLI_SEXO"};
inline constexpr QLatin1StringView CLI_CIVIL{"CLI_CIVIL"};
inline constexpr QLatin1StringView CLI_DOC_FIN{"CLI_DOC_FIN"};
inline constexpr QLatin1StringView CLI_DOC_ID{"CLI_DOC_ID"};
inline constexpr QLatin1StringView CLI_NASCIMENTO{"CLI_NASCIMENTO"};
inline constexpr QLatin1StringView CLI_TELEFONE{"CLI_TELEFONE"};
inline constexpr QLatin1StringView CLI_FAX{"CLI_FAX"};
inline constexpr QLatin1StringView CLI_CELULAR{"CLI_CELULAR"};
inline constexpr QLatin1StringView CLI_EMAIL{"CLI_EMAIL"};
// Begins with the same text as cCLIENTES_GRUPO::CLI_GRUPO_ID and CLI_GRUPO_NOME; the CLI_ prefix
// alone does not tell CLIENTES from CLIENTES_GRUPO, so qualify with the namespace.
inline constexpr QLatin1StringView CLI_GRUPO{"CLI_GRUPO"};
inline constexpr QLatin1StringView CLI_CASA{"CLI_CASA"};
inline constexpr QLatin1StringView CLI_PROFISSAO{"CLI_PROFISSAO"};
inline constexpr QLatin1StringView CLI_EMPRESA{"CLI_EMPRESA"};
inline constexpr QLatin1StringView CLI_SALARIO{"CLI_SALARIO"};
inline constexpr QLatin1StringView CLI_LIMITE{"CLI_LIMITE"};
inline constexpr QLatin1StringView CLI_CADASTRO{"CLI_CADASTRO"};
inline constexpr QLatin1StringView CLI_ALTERACAO{"CLI_ALTERACAO"};
inline constexpr QLatin1StringView CLI_LOGADOURO{"CLI_LOGADOURO"};
inline constexpr QLatin1StringView CLI_NUMERO{"CLI_NUMERO"};
inline constexpr QLatin1StringView CLI_COMPLEMENTO{"CLI_COMPLEMENTO"};
inline constexpr QLatin1StringView CLI_BAIRRO{"CLI_BAIRRO"};
inline constexpr QLatin1StringView CLI_CEP{"CLI_CEP"};
inline constexpr QLatin1StringView CLI_CIDADE{"CLI_CIDADE"};
inline constexpr QLatin1StringView CLI_ESTADO{"CLI_ESTADO"};
inline constexpr QLatin1StringView CLI_PAIS{"CLI_PAIS"};
inline constexpr QLatin1StringView CLI_PAI{"CLI_PAI"};
inline constexpr QLatin1StringView CLI_MAE{"CLI_MAE"};
inline constexpr QLatin1StringView CLI_CONJUGUE{"CLI_CONJUGUE"};
inline constexpr QLatin1StringView CLI_OBS{"CLI_OBS"};
inline constexpr QLatin1StringView CLI_STATUS{"CLI_STATUS"};
inline constexpr QLatin1StringView CLI_FOTO{"CLI_FOTO"};
inline constexpr QLatin1StringView CLI_CREDITO{"CLI_CREDITO"};
inline constexpr QLatin1StringView CLI_NACIONALIDADE{"CLI_NACIONALIDADE"};
inline constexpr QLatin1StringView CLI_NATURALIDADE{"CLI_NATURALIDADE"};
} // namespace cCLIENTES

namespace cCLIENTES_GRUPO {
// Two names, listed under "CLIENTES_GRUPO"; its _ID name stands where most other tables here have
// a *_CODIGO name.
inline constexpr QLatin1StringView CLI_GRUPO_ID{"CLI_GRUPO_ID"};
inline constexpr QLatin1StringView CLI_GRUPO_NOME{"CLI_GRUPO_NOME"};
} // namespace cCLIENTES_GRUPO

namespace cCONFIGURACOES {
// Three names with no table prefix, the only such group here; write them qualified, as
// cCONFIGURACOES::VALOR, wherever several namespaces are opened with using, so that a bare VALOR
// cannot clash or mislead.
inline constexpr QLatin1StringView CHAVE{"CHAVE"};
inline constexpr QLatin1StringView VALOR{"VALOR"};
inline constexpr QLatin1StringView DESCRICAO{"DESCRICAO"};
} // namespace cCONFIGURACOES

namespace cEMPRESA {
// Eighteen names for EMPRESA, with no *_CODIGO or other code name among them; the address names
// keep the order used in cCLIENTES.
inline constexpr QLatin1StringView EMP_NOME{"EMP_NOME"};
inline constexpr QLatin1StringView EMP_APELIDO{"EMP_APELIDO"};
inline constexpr QLatin1StringView EMP_DOC_FIN{"EMP_DOC_FIN"};
inline constexpr QLatin1StringView EMP_DOC_ID{"EMP_DOC_ID"};
inline constexpr QLatin1StringView EMP_TELEFONE{"EMP_TELEFONE"};
inline constexpr QLatin1StringView EMP_FAX{"EMP_FAX"};
inline constexpr QLatin1StringView EMP_CELULAR{"EMP_CELULAR"};
inline constexpr QLatin1StringView EMP_EMAIL{"EMP_EMAIL"};
inline constexpr QLatin1StringView EMP_LOGADOURO{"EMP_LOGADOURO"};
inline constexpr QLatin1StringView EMP_NUMERO{"EMP_NUMERO"};
inline constexpr QLatin1StringView EMP_COMPLEMENTO{"EMP_COMPLEMENTO"};
inline constexpr QLatin1StringView EMP_BAIRRO{"EMP_BAIRRO"};
inline constexpr QLatin1StringView EMP_CEP{"EMP_CEP"};
inline constexpr QLatin1StringView EMP_CIDADE{"EMP_CIDADE"};
inline constexpr QLatin1StringView EMP_ESTADO{"EMP_ESTADO"};
inline constexpr QLatin1StringView EMP_PAIS{"EMP_PAIS"};
inline constexpr QLatin1StringView EMP_SLOGAN{"EMP_SLOGAN"};
inline constexpr QLatin1StringView EMP_IMAGEM{"EMP_IMAGEM"};
} // namespace cEMPRESA

namespace cFORNECEDORES {
// Twenty-one names for FORNECEDORES, ending in FOR_OBS and FOR_STATUS; the address names follow
// the same order as in cCLIENTES, and the pairs in colunasDeclaradas repeat that order.
inline constexpr QLatin1StringView FOR_CODIGO{"FOR_CODIGO"};
inline constexpr QLatin1StringView FOR_NOME{"FOR_NOME"};
inline constexpr QLatin1StringView FOR_APELIDO{"FOR_APELIDO"};
inline constexpr QLatin1StringView FOR_DOC_FIN{"FOR_DOC_FIN"};
inline constexpr QLatin1StringView FOR_DOC_ID{"FOR_DOC_ID"};
inline constexpr QLatin1StringView FOR_TELEFONE{"FOR_TELEFONE"};
inline constexpr QLatin1StringView FOR_FAX{"FOR_FAX"};
inline constexpr QLatin1StringView FOR_CELULAR{"FOR_CELULAR"};
inline constexpr QLatin1StringView FOR_EMAIL{"FOR_EMAIL"};
inline constexpr QLatin1StringView FOR_CADASTRO{"FOR_CADASTRO"};
inline constexpr QLatin1StringView FOR_ALTERACAO{"FOR_ALTERACAO"};
inline constexpr QLatin1StringView FOR_LOGADOURO{"FOR_LOGADOURO"};
inline constexpr QLatin1StringView FOR_NUMERO{"FOR_NUMERO"};
inline constexpr QLatin1StringView FOR_COMPLEMENTO{"FOR_COMPLEMENTO"};
inline constexpr QLatin1StringView FOR_BAIRRO{"FOR_BAIRRO"};
inline constexpr QLatin1StringView FOR_CEP{"FOR_CEP"};
inline constexpr QLatin1StringView FOR_CIDADE{"FOR_CIDADE"};
inline constexpr QLatin1StringView FOR_ESTADO{"FOR_ESTADO"};
inline constexpr QLatin1StringView FOR_PAIS{"FOR_PAIS"};
inline constexpr QLatin1StringView FOR_OBS{"FOR_OBS"};
inline constexpr QLatin1StringView FOR_STATUS{"FOR_STATUS"};
} // namespace cFORNECEDORES

namespace cFUNCIONARIOS {
// Twenty-nine names listed in colunasDeclaradas for FUNCIONARIOS, FUN_CODIGO to FUN_STATUS;
// FUN_SENHA and FUN_SENHA_HASH are two distinct columns with distinct constants.
inline constexpr QLatin1StringView FUN_CODIGO{"FUN_CODIGO"};
inline constexpr QLatin1StringView FUN_NOME{"FUN_NOME"};
inline constexpr QLatin1StringView FUN_SEXO{"FUN_SEXO"};
inline constexpr QLatin1StringView FUN_CIVIL{"FUN_CIVIL"};
inline constexpr QLatin1StringView FUN_DOC_FIN{"FUN_DOC_FIN"};
inline constexpr QLatin1StringView FUN_DOC_ID{"FUN_DOC_ID"};
inline constexpr QLatin1StringView FUN_NASCIMENTO{"FUN_NASCIMENTO"};
inline constexpr QLatin1StringView FUN_TELEFONE{"FUN_TELEFONE"};
inline constexpr QLatin1StringView FUN_FAX{"FUN_FAX"};
inline constexpr QLatin1StringView FUN_CELULAR{"FUN_CELULAR"};
inline constexpr QLatin1StringView FUN_EMAIL{"FUN_EMAIL"};
inline constexpr QLatin1StringView FUN_CADASTRO{"FUN_CADASTRO"};
inline constexpr QLatin1StringView FUN_ALTERACAO{"FUN_ALTERACAO"};
inline constexpr QLatin1StringView FUN_LOGADOURO{"FUN_LOGADOURO"};
inline constexpr QLatin1StringView FUN_NUMERO{"FUN_NUMERO"};
inline constexpr QLatin1StringView FUN_COMPLEMENTO{"FUN_COMPLEMENTO"};
inline constexpr QLatin1StringView FUN_BAIRRO{"FUN_BAIRRO"};
inline constexpr QLatin1StringView FUN_CEP{"FUN_CEP"};
inline constexpr QLatin1StringView FUN_CIDADE{"FUN_CIDADE"};
inline constexpr QLatin1StringView FUN_ESTADO{"FUN_ESTADO"};
inline constexpr QLatin1StringView FUN_PAIS{"FUN_PAIS"};
inline constexpr QLatin1StringView FUN_FUNCAO{"FUN_FUNCAO"};
inline constexpr QLatin1StringView FUN_SALARIO{"FUN_SALARIO"};
inline constexpr QLatin1StringView FUN_ADMISSAO{"FUN_ADMISSAO"};
inline constexpr QLatin1StringView FUN_CARTEIRA{"FUN_CARTEIRA"};
inline constexpr QLatin1StringView FUN_PIS{"FUN_PIS"};
inline constexpr QLatin1StringView FUN_SENHA{"FUN_SENHA"};
inline constexpr QLatin1StringView FUN_OBS{"FUN_OBS"};
inline constexpr QLatin1StringView FUN_STATUS{"FUN_STATUS"};
// Added by the start-up correction of older files.
inline constexpr QLatin1StringView FUN_SENHA_HASH{"FUN_SENHA_HASH"};
} // namespace cFUNCIONARIOS

namespace cFUNCIONARIOS_PAGAMENTOS {
// Ten names with the FPAG_ prefix, listed under "FUNCIONARIOS_PAGAMENTOS"; FPAG_FUNCIONARIO is a
// plain name like the others, with no link to cFUNCIONARIOS expressed here.
inline constexpr QLatin1StringView FPAG_CODIGO{"FPAG_CODIGO"};
inline constexpr QLatin1StringView FPAG_FUNCIONARIO{"FPAG_FUNCIONARIO"};
inline constexpr QLatin1StringView FPAG_DATA_PAG{"FPAG_DATA_PAG"};
inline constexpr QLatin1StringView FPAG_HORA_PAG{"FPAG_HORA_PAG"};
inline constexpr QLatin1StringView FPAG_DT_INICIAL{"FPAG_DT_INICIAL"};
inline constexpr QLatin1StringView FPAG_DT_FINAL{"FPAG_DT_FINAL"};
inline constexpr QLatin1StringView FPAG_SALARIO{"FPAG_SALARIO"};
inline constexpr QLatin1StringView FPAG_COMISSAO{"FPAG_COMISSAO"};
inline constexpr QLatin1StringView FPAG_CUSTO{"FPAG_CUSTO"};
inline constexpr QLatin1StringView FPAG_OBS{"FPAG_OBS"};
} // namespace cFUNCIONARIOS_PAGAMENTOS

namespace cPAGAR {
// Sixteen names for PAGAR. They share most suffixes with cRECEBER (CONTA, PARCELA, DOCUMENTO,
// DT_EMISSAO, VR_TOTAL), but PAG_VR_PAGO sits where REC_VR_RECEBIDO does, thirteenth in each
// group, under a different suffix, and only cRECEBER has a COMISSAO name.
inline constexpr QLatin1StringView PAG_CODIGO{"PAG_CODIGO"};
inline constexpr QLatin1StringView PAG_CONTA{"PAG_CONTA"};
inline constexpr QLatin1StringView PAG_PARCELA{"PAG_PARCELA"};
inline constexpr QLatin1StringView PAG_DOCUMENTO{"PAG_DOCUMENTO"};
inline constexpr QLatin1StringView PAG_FORNECEDOR{"PAG_FORNECEDOR"};
inline constexpr QLatin1StringView PAG_DT_EMISSAO{"PAG_DT_EMISSAO"};
inline constexpr QLatin1StringView PAG_HR_EMISSAO{"PAG_HR_EMISSAO"};
inline constexpr QLatin1StringView PAG_DT_VENCIMENTO{"PAG_DT_VENCIMENTO"};
inline constexpr QLatin1StringView PAG_DT_PAGAMENTO{"PAG_DT_PAGAMENTO"};
inline constexpr QLatin1StringView PAG_HR_PAGAMENTO{"PAG_HR_PAGAMENTO"};
inline constexpr QLatin1StringView PAG_VR_CUSTO{"PAG_VR_CUSTO"};
inline constexpr QLatin1StringView PAG_VR_TOTAL{"PAG_VR_TOTAL"};
inline constexpr QLatin1StringView PAG_VR_PAGO{"PAG_VR_PAGO"};
inline constexpr QLatin1StringView PAG_OBS{"PAG_OBS"};
inline constexpr QLatin1StringView PAG_FUNCIONARIO{"PAG_FUNCIONARIO"};
inline constexpr QLatin1StringView PAG_IDCONTROLE{"PAG_IDCONTROLE"};
} // namespace cPAGAR

namespace cPERMISSOES {
// Four names for PERMISSOES, listed under that name.
inline constexpr QLatin1StringView PER_CODIGO{"PER_CODIGO"};
inline constexpr QLatin1StringView PER_FUNCIONARIO{"PER_FUNCIONARIO"};
inline constexpr QLatin1StringView PER_ACAO{"PER_ACAO"};
inline constexpr QLatin1StringView PER_PERMISSAO{"PER_PERMISSAO"};
} // namespace cPERMISSOES

namespace cRECEBER {
// Seventeen names for RECEBER, the last group, and the last run of pairs in colunasDeclaradas.
inline constexpr QLatin1StringView REC_CODIGO{"REC_CODIGO"};
inline constexpr QLatin1StringView REC_CONTA{"REC_CONTA"};
inline constexpr QLatin1StringView REC_PARCELA{"REC_PARCELA"};
inline constexpr QLatin1StringView REC_DOCUMENTO{"REC_DOCUMENTO"};
inline constexpr QLatin1StringView REC_CLIENTE{"REC_CLIENTE"};
inline constexpr QLatin1StringView REC_DT_EMISSAO{"REC_DT_EMISSAO"};
inline constexpr QLatin1StringView REC_HR_EMISSAO{"REC_HR_EMISSAO"};
inline constexpr QLatin1StringView REC_DT_VENCIMENTO{"REC_DT_VENCIMENTO"};
inline constexpr QLatin1StringView REC_DT_RECEBIMENTO{"REC_DT_RECEBIMENTO"};
inline constexpr QLatin1StringView REC_HR_RECEBIMENTO{"REC_HR_RECEBIMENTO"};
inline constexpr QLatin1StringView REC_VR_CUSTO{"REC_VR_CUSTO"};
inline constexpr QLatin1StringView REC_VR_TOTAL{"REC_VR_TOTAL"};
inline constexpr QLatin1StringView REC_VR_RECEBIDO{"REC_VR_RECEBIDO"};
inline constexpr QLatin1StringView REC_FUNCIONARIO{"REC_FUNCIONARIO"};
inline constexpr QLatin1StringView REC_COMISSAO{"REC_COMISSAO"};
inline constexpr QLatin1StringView REC_OBS{"REC_OBS"};
inline constexpr QLatin1StringView REC_IDCONTROLE{"REC_IDCONTROLE"};
} // namespace cRECEBER

// Every (table, column) pair above.
inline QList<std::pair<QLatin1StringView, QLatin1StringView>> colunasDeclaradas()
{
    // Built anew on each call from the constants themselves, so a pair's column text cannot drift
    // from its constant; only the table texts are literals here and must be written in capitals as
    // the engine stores them. Each pair is (table, column), the reverse of the argument order of
    // funcaoFirebirdVerificarCamposTabelas(coluna, tabela, db), so a check over this list passes
    // .second first, then .first. Pairs come grouped by table, in the order the namespaces are
    // declared.
    return {
        {QLatin1StringView("FILMES"), cFILMES::FILME_CODIGO},
        {QLatin1StringView("FILMES"), cFILMES::FILME_QTD},
        {QLatin1StringView("FILMES"), cFILMES::FILME_TIPO},
        {QLatin1StringView("FILMES"), cFILMES::FILME_GENERO},
        {QLatin1StringView("FILMES"), cFILMES::FILME_DUB_LEG},
        {QLatin1StringView("FILMES"), cFILMES::FILME_TITULO},
        {QLatin1StringView("FILMES"), cFILMES::FILME_PRECO},
        {QLatin1StringView("FILMES"), cFILMES::FILME_ANO},
        {QLatin1StringView("FILMES"), cFILMES::FILME_DIRETOR},
        {QLatin1StringView("FILMES"), cFILMES::FILME_ELENCO},
        {QLatin1StringView("FILMES"), cFILMES::FILME_SINOPSE},
        {QLatin1StringView("FILMES"), cFILMES::FILME_FOTO},
        {QLatin1StringView("GENEROS"), cGENEROS::GEN_NOME},
        {QLatin1StringView("PRECOS"), cPRECOS::PRE_CODIGO},
        {QLatin1StringView("PRECOS"), cPRECOS::PRE_NOME},
        {QLatin1StringView("PRECOS"), cPRECOS::PRE_VALOR},
        {QLatin1StringView("LOCACOES"), cLOCACOES::LOC_CODIGO},
        {QLatin1StringView("LOCACOES"), cLOCACOES::LOC_CLIENTE},
        {QLatin1StringView("LOCACOES"), cLOCACOES::LOC_FILME},
        {QLatin1StringView("LOCACOES"), cLOCACOES::LOC_DT_LOCACAO},
        {QLatin1StringView("LOCACOES"), cLOCACOES::LOC_DT_DEVOLUCAO},
        {QLatin1StringView("LOCACOES"), cLOCACOES::LOC_STATUS},
        {QLatin1StringView("LOCACOES"), cLOCACOES::LOC_F_LOCACAO},
        {QLatin1StringView("LOCACOES"), cLOCACOES::LOC_F_DEVOLUCAO},
        {QLatin1StringView("LOCACOES"), cLOCACOES::LOC_F_EDICAO},
        {QLatin1StringView("CAIXA"), cCAIXA::CAIXA_CODIGO},
        {QLatin1StringView("CAIXA"), cCAIXA::CAIXA_CONTA},
        {QLatin1StringView("CAIXA"), cCAIXA::CAIXA_DOCUMENTO},
        {QLatin1StringView("CAIXA"), cCAIXA::CAIXA_DATA},
        {QLatin1StringView("CAIXA"), cCAIXA::CAIXA_HORA},
        {QLatin1StringView("CAIXA"), cCAIXA::CAIXA_VCUSTO},
        {QLatin1StringView("CAIXA"), cCAIXA::CAIXA_ENTRADA},
        {QLatin1StringView("CAIXA"), cCAIXA::CAIXA_SAIDA},
        {QLatin1StringView("CAIXA"), cCAIXA::CAIXA_RJUROS},
        {QLatin1StringView("CAIXA"), cCAIXA::CAIXA_PJUROS},
        {QLatin1StringView("CAIXA"), cCAIXA::CAIXA_VATUAL},
        {QLatin1StringView("CAIXA"), cCAIXA::CAIXA_FPAGAMENTO},
        {QLatin1StringView("CAIXA"), cCAIXA::CAIXA_FUNCIONARIO},
        {QLatin1StringView("CAIXA"), cCAIXA::CAIXA_VCOMISSAO},
        {QLatin1StringView("CAIXA"), cCAIXA::CAIXA_OBS},
        {QLatin1StringView("CAIXA"), cCAIXA::CAIXA_VPAGAMENTO},
        {QLatin1StringView("CAIXA"), cCAIXA::CAIXA_IDCONTROLE},
        {QLatin1StringView("CAIXA"), cCAIXA::CAIXA_CLIENTE},
        {QLatin1StringView("CAIXA"), cCAIXA::CAIXA_FORNECEDOR},
        {QLatin1StringView("CAIXA_CONTROLE"), cCAIXA_CONTROLE::CAI_CODIGO},
        {QLatin1StringView("CAIXA_CONTROLE"), cCAIXA_CONTROLE::CAI_DATAABERTURA},
        {QLatin1StringView("CAIXA_CONTROLE"), cCAIXA_CONTROLE::CAI_DATAFECHAMENTO},
        {QLatin1StringView("CAIXA_CONTROLE"), cCAIXA_CONTROLE::CAI_SALDOINICIAL},
        {QLatin1StringView("CAIXA_CONTROLE"), cCAIXA_CONTROLE::CAI_SALDOFINAL},
        {QLatin1StringView("CAIXA_CONTROLE"), cCAIXA_CONTROLE::CAI_FUNCIONARIOABRIU},
        {QLatin1StringView("CAIXA_CONTROLE"), cCAIXA_CONTROLE::CAI_FUNCIONARIOFECHOU},
        {QLatin1StringView("CAIXA_CONTROLE"), cCAIXA_CONTROLE::CAI_OBS},
        {QLatin1StringView("CAIXA_CONTROLE"), cCAIXA_CONTROLE::CAI_STATUS},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_CODIGO},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_NOME},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_APELIDO},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_SEXO},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_CIVIL},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_DOC_FIN},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_DOC_ID},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_NASCIMENTO},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_TELEFONE},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_FAX},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_CELULAR},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_EMAIL},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_GRUPO},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_CASA},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_PROFISSAO},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_EMPRESA},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_SALARIO},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_LIMITE},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_CADASTRO},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_ALTERACAO},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_LOGADOURO},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_NUMERO},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_COMPLEMENTO},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_BAIRRO},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_CEP},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_CIDADE},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_ESTADO},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_PAIS},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_PAI},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_MAE},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_CONJUGUE},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_OBS},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_STATUS},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_FOTO},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_CREDITO},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_NACIONALIDADE},
        {QLatin1StringView("CLIENTES"), cCLIENTES::CLI_NATURALIDADE},
        {QLatin1StringView("CLIENTES_GRUPO"), cCLIENTES_GRUPO::CLI_GRUPO_ID},
        {QLatin1StringView("CLIENTES_GRUPO"), cCLIENTES_GRUPO::CLI_GRUPO_NOME},
        {QLatin1StringView("CONFIGURACOES"), cCONFIGURACOES::CHAVE},
        {QLatin1StringView("CONFIGURACOES"), cCONFIGURACOES::VALOR},
        {QLatin1StringView("CONFIGURACOES"), cCONFIGURACOES::DESCRICAO},
        {QLatin1StringView("EMPRESA"), cEMPRESA::EMP_NOME},
        {QLatin1StringView("EMPRESA"), cEMPRESA::EMP_APELIDO},
        {QLatin1StringView("EMPRESA"), cEMPRESA::EMP_DOC_FIN},
        {QLatin1StringView("EMPRESA"), cEMPRESA::EMP_DOC_ID},
        {QLatin1StringView("EMPRESA"), cEMPRESA::EMP_TELEFONE},
        {QLatin1StringView("EMPRESA"), cEMPRESA::EMP_FAX},
        {QLatin1StringView("EMPRESA"), cEMPRESA::EMP_CELULAR},
        {QLatin1StringView("EMPRESA"), cEMPRESA::EMP_EMAIL},
        {QLatin1StringView("EMPRESA"), cEMPRESA::EMP_LOGADOURO},
        {QLatin1StringView("EMPRESA"), cEMPRESA::EMP_NUMERO},
        {QLatin1StringView("EMPRESA"), cEMPRESA::EMP_COMPLEMENTO},
        {QLatin1StringView("EMPRESA"), cEMPRESA::EMP_BAIRRO},
        {QLatin1StringView("EMPRESA"), cEMPRESA::EMP_CEP},
        {QLatin1StringView("EMPRESA"), cEMPRESA::EMP_CIDADE},
        {QLatin1StringView("EMPRESA"), cEMPRESA::EMP_ESTADO},
        {QLatin1StringView("EMPRESA"), cEMPRESA::EMP_PAIS},
        {QLatin1StringView("EMPRESA"), cEMPRESA::EMP_SLOGAN},
        {QLatin1StringView("EMPRESA"), cEMPRESA::EMP_IMAGEM},
        {QLatin1StringView("FORNECEDORES"), cFORNECEDORES::FOR_CODIGO},
        {QLatin1StringView("FORNECEDORES"), cFORNECEDORES::FOR_NOME},
        {QLatin1StringView("FORNECEDORES"), cFORNECEDORES::FOR_APELIDO},
        {QLatin1StringView("FORNECEDORES"), cFORNECEDORES::FOR_DOC_FIN},
        {QLatin1StringView("FORNECEDORES"), cFORNECEDORES::FOR_DOC_ID},
        {QLatin1StringView("FORNECEDORES"), cFORNECEDORES::FOR_TELEFONE},
        {QLatin1StringView("FORNECEDORES"), cFORNECEDORES::FOR_FAX},
        {QLatin1StringView("FORNECEDORES"), cFORNECEDORES::FOR_CELULAR},
        {QLatin1StringView("FORNECEDORES"), cFORNECEDORES::FOR_EMAIL},
        {QLatin1StringView("FORNECEDORES"), cFORNECEDORES::FOR_CADASTRO},
        {QLatin1StringView("FORNECEDORES"), cFORNECEDORES::FOR_ALTERACAO},
        {QLatin1StringView("FORNECEDORES"), cFORNECEDORES::FOR_LOGADOURO},
        {QLatin1StringView("FORNECEDORES"), cFORNECEDORES::FOR_NUMERO},
        {QLatin1StringView("FORNECEDORES"), cFORNECEDORES::FOR_COMPLEMENTO},
        {QLatin1StringView("FORNECEDORES"), cFORNECEDORES::FOR_BAIRRO},
        {QLatin1StringView("FORNECEDORES"), cFORNECEDORES::FOR_CEP},
        {QLatin1StringView("FORNECEDORES"), cFORNECEDORES::FOR_CIDADE},
        {QLatin1StringView("FORNECEDORES"), cFORNECEDORES::FOR_ESTADO},
        {QLatin1StringView("FORNECEDORES"), cFORNECEDORES::FOR_PAIS},
        {QLatin1StringView("FORNECEDORES"), cFORNECEDORES::FOR_OBS},
        {QLatin1StringView("FORNECEDORES"), cFORNECEDORES::FOR_STATUS},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_CODIGO},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_NOME},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_SEXO},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_CIVIL},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_DOC_FIN},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_DOC_ID},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_NASCIMENTO},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_TELEFONE},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_FAX},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_CELULAR},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_EMAIL},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_CADASTRO},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_ALTERACAO},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_LOGADOURO},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_NUMERO},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_COMPLEMENTO},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_BAIRRO},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_CEP},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_CIDADE},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_ESTADO},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_PAIS},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_FUNCAO},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_SALARIO},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_ADMISSAO},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_CARTEIRA},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_PIS},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_SENHA},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_OBS},
        {QLatin1StringView("FUNCIONARIOS"), cFUNCIONARIOS::FUN_STATUS},
        {QLatin1StringView("FUNCIONARIOS_PAGAMENTOS"), cFUNCIONARIOS_PAGAMENTOS::FPAG_CODIGO},
        {QLatin1StringView("FUNCIONARIOS_PAGAMENTOS"), cFUNCIONARIOS_PAGAMENTOS::FPAG_FUNCIONARIO},
        {QLatin1StringView("FUNCIONARIOS_PAGAMENTOS"), cFUNCIONARIOS_PAGAMENTOS::FPAG_DATA_PAG},
        {QLatin1StringView("FUNCIONARIOS_PAGAMENTOS"), cFUNCIONARIOS_PAGAMENTOS::FPAG_HORA_PAG},
        {QLatin1StringView("FUNCIONARIOS_PAGAMENTOS"), cFUNCIONARIOS_PAGAMENTOS::FPAG_DT_INICIAL},
        {QLatin1StringView("FUNCIONARIOS_PAGAMENTOS"), cFUNCIONARIOS_PAGAMENTOS::FPAG_DT_FINAL},
        {QLatin1StringView("FUNCIONARIOS_PAGAMENTOS"), cFUNCIONARIOS_PAGAMENTOS::FPAG_SALARIO},
        {QLatin1StringView("FUNCIONARIOS_PAGAMENTOS"), cFUNCIONARIOS_PAGAMENTOS::FPAG_COMISSAO},
        {QLatin1StringView("FUNCIONARIOS_PAGAMENTOS"), cFUNCIONARIOS_PAGAMENTOS::FPAG_CUSTO},
        {QLatin1StringView("FUNCIONARIOS_PAGAMENTOS"), cFUNCIONARIOS_PAGAMENTOS::FPAG_OBS},
        {QLatin1StringView("PAGAR"), cPAGAR::PAG_CODIGO},
        {QLatin1StringView("PAGAR"), cPAGAR::PAG_CONTA},
        {QLatin1StringView("PAGAR"), cPAGAR::PAG_PARCELA},
        {QLatin1StringView("PAGAR"), cPAGAR::PAG_DOCUMENTO},
        {QLatin1StringView("PAGAR"), cPAGAR::PAG_FORNECEDOR},
        {QLatin1StringView("PAGAR"), cPAGAR::PAG_DT_EMISSAO},
        {QLatin1StringView("PAGAR"), cPAGAR::PAG_HR_EMISSAO},
        {QLatin1StringView("PAGAR"), cPAGAR::PAG_DT_VENCIMENTO},
        {QLatin1StringView("PAGAR"), cPAGAR::PAG_DT_PAGAMENTO},
        {QLatin1StringView("PAGAR"), cPAGAR::PAG_HR_PAGAMENTO},
        {QLatin1StringView("PAGAR"), cPAGAR::PAG_VR_CUSTO},
        {QLatin1StringView("PAGAR"), cPAGAR::PAG_VR_TOTAL},
        {QLatin1StringView("PAGAR"), cPAGAR::PAG_VR_PAGO},
        {QLatin1StringView("PAGAR"), cPAGAR::PAG_OBS},
        {QLatin1StringView("PAGAR"), cPAGAR::PAG_FUNCIONARIO},
        {QLatin1StringView("PAGAR"), cPAGAR::PAG_IDCONTROLE},
        {QLatin1StringView("PERMISSOES"), cPERMISSOES::PER_CODIGO},
        {QLatin1StringView("PERMISSOES"), cPERMISSOES::PER_FUNCIONARIO},
        {QLatin1StringView("PERMISSOES"), cPERMISSOES::PER_ACAO},
        {QLatin1StringView("PERMISSOES"), cPERMISSOES::PER_PERMISSAO},
        {QLatin1StringView("RECEBER"), cRECEBER::REC_CODIGO},
        {QLatin1StringView("RECEBER"), cRECEBER::REC_CONTA},
        {QLatin1StringView("RECEBER"), cRECEBER::REC_PARCELA},
        {QLatin1StringView("RECEBER"), cRECEBER::REC_DOCUMENTO},
        {QLatin1StringView("RECEBER"), cRECEBER::REC_CLIENTE},
        {QLatin1StringView("RECEBER"), cRECEBER::REC_DT_EMISSAO},
        {QLatin1StringView("RECEBER"), cRECEBER::REC_HR_EMISSAO},
        {QLatin1StringView("RECEBER"), cRECEBER::REC_DT_VENCIMENTO},
        {QLatin1StringView("RECEBER"), cRECEBER::REC_DT_RECEBIMENTO},
        {QLatin1StringView("RECEBER"), cRECEBER::REC_HR_RECEBIMENTO},
        {QLatin1StringView("RECEBER"), cRECEBER::REC_VR_CUSTO},
        {QLatin1StringView("RECEBER"), cRECEBER::REC_VR_TOTAL},
        {QLatin1StringView("RECEBER"), cRECEBER::REC_VR_RECEBIDO},
        {QLatin1StringView("RECEBER"), cRECEBER::REC_FUNCIONARIO},
        {QLatin1StringView("RECEBER"), cRECEBER::REC_COMISSAO},
        {QLatin1StringView("RECEBER"), cRECEBER::REC_OBS},
        {QLatin1StringView("RECEBER"), cRECEBER::REC_IDCONTROLE},
    };
}
