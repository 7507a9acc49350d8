#pragma once
// The counter's rules that touch no money: the film looked up by code with its price, the
// free-copy check, the due date, the late fee, the client's open rentals, and the writes on
// rental rows (rent under the film locks, return, cancel, edit). The money side of a rental and
// of a return lives in finance/LocacaoCaixa.h, which calls these inside its transaction.
#include "base/Dinheiro.h"
#include "db/ConsultaSql.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class QSqlQuery;
class Transacao;

// "Todos os exemplares deste filme já estão locados. Por isso é necessário que eles seja devolvidos primeiro!"
QString textoTodosLocados();
// "Este filme já está adicionado na lista e não há mais exemplares disponíveis!"
QString textoJaNaLista();

// A film as the rental dialog shows it.
struct FilmeLocacao {
    int codigo = 0;
    QString titulo, genero, dubLeg, precoNome;
    int preco = 0;   // price class code
    Dinheiro valor;  // the class's PRE_VALOR
    int qtd = 0;     // copies
};
// One indexed read; nothing (and *erro empty) when there is no such film.
std::optional<FilmeLocacao> buscarFilmeLocacao(int codigo, QString* erro = nullptr, const QString& conexao = QString());
// Open rentals of the film (LOC_STATUS = 0).
std::optional<int> locacoesAbertasDoFilme(int filme, QString* erro = nullptr, const QString& conexao = QString());

enum class Copia { Livre, TodosLocados, JaNaLista };
// With `abertas` copies out and `naLista` already in the list: all out refuses first; then a film
// already listed whose copies would all be taken refuses.
Copia verificarCopia(int qtd, int abertas, int naLista);

// Today + the configured days; an empty or non-integer setting gives tomorrow.
QDate dataDevolucao(const QString& valorDias, const QDate& hoje);

// The late-fee rate in percent per day; empty or unreadable gives 0.
Dinheiro taxaMulta(const QString& valorConfig);
// price / 100 x rate x whole days late; 0 when due today or later. Not rounded: the total of the
// rentals returned is rounded to the cent once.
Dinheiro multaAtraso(const Dinheiro& preco, const Dinheiro& taxa, const QDate& vencimento, const QDate& hoje);

struct LocacaoAberta {
    int codigo = 0, filme = 0;
    QString titulo;
    QDate dtLocacao, dtDevolucao;
    Dinheiro preco; // the film's current price class value
};
// One rental read from a row holding LOC_CODIGO, LOC_FILME, FILME_TITULO, LOC_DT_LOCACAO,
// LOC_DT_DEVOLUCAO and PRE_VALOR in that order, from column `primeira` on.
LocacaoAberta lerLocacaoAberta(const QSqlQuery& q, int primeira = 0);
// The client's open rentals with title and price, by rental code.
std::optional<QList<LocacaoAberta>> locacoesAbertasDoCliente(int cliente, QString* erro = nullptr,
    const QString& conexao = QString());
// The fee of these rentals, rounded to the cent.
Dinheiro multaTotal(const QList<LocacaoAberta>& locacoes, const Dinheiro& taxa, const QDate& hoje);

// Writes one open rental per film inside `t`. Films are locked in ascending code and their open
// rentals and holds for other clients counted again under the lock; when they no longer fit,
// nothing is written and *erro gets textoTodosLocados() (or textoExemplarReservado()) with the
// title. The client's reservations of these films are fulfilled. Returns the new rental codes in
// the films' order.
std::optional<QList<int>> gravarLocacoes(Transacao& t, int cliente, const QList<int>& filmes, const QDate& dtLocacao,
    const QDate& dtDevolucao, int funcionario, QString* erro);
// Marks the rentals returned, each only while still open (exactly one row each); a rental already
// returned by another till refuses the whole.
bool marcarDevolvidas(Transacao& t, const QList<int>& locacoes, int funcionario, QString* erro);
// Deletes rentals still open, all or none.
bool cancelarLocacoes(const QList<int>& locacoes, QString* erro, const QString& conexao = QString());
// "Este cliente não está com nenhum filme locado."
QString textoSemLocacoes();

// The rental search.
enum class FiltroLocacao { Abertas, Periodo, Codigo, Cliente, Filme, Todas };
// The rows with the client's name and the film's title from joins, newest first. Codes that are
// not whole numbers give nothing (the caller shows the no-result message).
std::optional<ConsultaSql> consultaLocacoes(FiltroLocacao f, const QString& texto = QString(),
    const QDate& inicio = QDate(), const QDate& fim = QDate());
// The client's open rentals for the commitment term.
ConsultaSql consultaTermoCliente(int cliente);

// The editor's row.
struct LocacaoEditada {
    int codigo = 0, cliente = 0, filme = 0;
    QDate dtLocacao, dtDevolucao;
    bool devolvida = false;
    int funcionarioEdicao = 0;
};
std::optional<LocacaoEditada> lerLocacao(int codigo, QString* erro = nullptr, const QString& conexao = QString());
// Rewrites the row. Client and film are locked and must exist, else *erro is one of these:
QString textoClienteInvalido(); // "Informe um cliente válido."
QString textoFilmeInvalido();   // "Informe um filme válido."
bool salvarLocacaoEditada(const LocacaoEditada& l, QString* erro, const QString& conexao = QString());

// The rental search's row colours: returned, within the due date (due today included), late.
enum class EstadoLocacao { Devolvida, NoPrazo, Atrasada };
EstadoLocacao estadoLocacao(int status, const QDate& vencimento, const QDate& hoje);
