/*
 * Maps each TamanhosLoja size to a command-line option through a table of pointers-to-member, so a
 * new size needs only one table row. adicionarOpcoesTamanhos registers the options, taking their
 * defaults from a default-constructed TamanhosLoja, and tamanhosDasOpcoes reads them back after
 * parsing.
 */
#include "OpcoesLoja.h"

#include <QCommandLineParser>

namespace {
struct Opcao {
    const char* nome;
    const char* descricao;
    int TamanhosLoja::*campo;
};

const Opcao opcoesTamanho[] = {
    {"clientes", "Clientes (com foto).", &TamanhosLoja::clientes},
    {"filmes", "Filmes.", &TamanhosLoja::filmes},
    {"locacoes", "Locações (1 % em aberto).", &TamanhosLoja::locacoes},
    {"caixa", "Lançamentos no caixa.", &TamanhosLoja::caixa},
    {"periodos", "Caixas (um por dia, o último aberto).", &TamanhosLoja::periodos},
    {"receber", "Parcelas a receber.", &TamanhosLoja::receber},
    {"funcionarios", "Funcionários.", &TamanhosLoja::funcionarios},
};
} // namespace

void adicionarOpcoesTamanhos(QCommandLineParser& opcoes)
{
    const TamanhosLoja padrao;
    for (const Opcao& o : opcoesTamanho)
        opcoes.addOption(QCommandLineOption(QString::fromLatin1(o.nome), QString::fromUtf8(o.descricao), QStringLiteral("N"),
            QString::number(padrao.*o.campo)));
}

TamanhosLoja tamanhosDasOpcoes(const QCommandLineParser& opcoes)
{
    TamanhosLoja t;
    for (const Opcao& o : opcoesTamanho)
        t.*o.campo = qMax(0, opcoes.value(QString::fromLatin1(o.nome)).toInt());
    return t;
}
