#pragma once
// Payment booklets of the generator: the five-cent rounding, the split of a total into
// instalments that add up to it, the form's checks, writing a booklet (payer, instalments) in
// one transaction, the instalment editor's writes, and the document each model prints.
#include "booklets/GeradorDados.h"
#include "finance/Parcelas.h"

#include <QDateTime>
#include <QList>
#include <memory>
#include <optional>

class DocumentoRelatorio;

// Whole cents to a multiple of five: 1 cent past a multiple goes down, 2 to 4 go up
// (10,01 -> 10,00; 10,02 -> 10,05). Zero and below come back unchanged.
qint64 round05Centavos(qint64 centavos);
// The same on money; fractions of a cent are dropped first.
Dinheiro Round_05(const Dinheiro& valor);
// What the form previews: Round_05(total / quantidade); zero for a quantity below 1.
Dinheiro valorParcelaCarne(const Dinheiro& total, int quantidade);

// The booklet's split: five-cent shares, the first ones a step larger when the total does not
// divide evenly, and the odd cents of a total that is not a multiple of five on the first, so
// the shares add up to the total (100,00 / 3: 33,35 + 33,35 + 33,30). Nothing when the count is
// outside 1..120, the total is not above zero, or some share would be nothing.
std::optional<QList<Dinheiro>> dividirCarne(const Dinheiro& total, int quantidade);

inline constexpr int kMaximoParcelasCarne = 120;

// The form's "Valor da Parcela": the coupons' value, or the first and the last coupon's values
// when the split makes them differ ("1ª R$ 33,35, última R$ 33,30"); when the split refuses,
// the plain preview.
QString textoValorParcelaCarne(const Dinheiro& total, int quantidade);

enum class CampoCarne { Nome, Quantidade, Total, Intervalo };
struct FalhaCarne {
    CampoCarne campo;
    QString mensagem;
};
// The first field that stops "CONFIRMAR E IMPRIMIR", in the form's order. `intervalo` is the
// item index of the interval list (-1: none chosen).
std::optional<FalhaCarne> validarCarne(const QString& nome, const QString& quantidade, const QString& total,
    int intervalo);

struct DadosCarne {
    QString documento;
    int quantidade = 0;
    Dinheiro total;
    QDate primeiroVencimento;
    Intervalo intervalo = Intervalo::Mensal;
    QDateTime emissao; // invalid: now
};
struct ParcelaCarne {
    int codigo = 0; // 0 until stored
    QString parcela; // "3/10"
    QString documento;
    QDate emissao;
    QTime horaEmissao;
    QDate vencimento;
    Dinheiro valor;
    QString extenso; // the words of valor, as REC_OBS keeps them
};
// The instalments of a booklet, not stored; nothing (with *erro) when the split refuses.
std::optional<QList<ParcelaCarne>> gerarParcelasCarne(const DadosCarne& d, QString* erro);

// Replaces the booklet in the generator's store: the payer row (the first one, or a new row
// when there is none; its codigo is filled), then every instalment, in one transaction. When
// anything fails nothing changes and the previous booklet stays.
bool gravarCarne(PagadorGerador& pagador, QList<ParcelaCarne>& parcelas, QString* erro);
// The stored instalments in code order.
std::optional<QList<ParcelaCarne>> lerParcelasCarne(QString* erro);
// The editor's post: due date and value as typed (to the cent, above zero), the words with them.
bool atualizarParcelaCarne(int codigo, const QDate& vencimento, const Dinheiro& valor, QString* erro);
// "FINALIZAR EDIÇÃO / IMPRIMIR": every instalment's words rewritten from its stored value.
bool reescreverExtensoCarne(QString* erro);

// 0: "Modelo 01" (Carnes), 1: "Promissória", 2: "Duplicata"; path relative to the program folder.
QString modeloCarne(int indice);
// The template laid out over the stored instalments ("Receber", each with its payer's fields
// looked up), the payer ("Clientes") and the main database's company ("Empresa"); every coupon
// prints the words of its own value in "valorporextenso".
std::shared_ptr<DocumentoRelatorio> documentoCarne(const QString& caminhoRelativo, QString* erro);

// "AC=Acre" ... "TO=Tocantins", one per line, in the form's order.
QString siglasEstados();
