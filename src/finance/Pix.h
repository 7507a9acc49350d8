#pragma once
// Static Pix charges: the "copia e cola" text (EMV merchant-presented, BR Code), the store's key
// and receiver set-up, and the reference (txid) that ties a payment to what it pays.
// The program talks to no bank: the clerk confirms when the client's app shows the payment.
// A dynamic charge (a location URL from a payment provider instead of the key) would replace
// only the merchant account field built here.
#include "base/Dinheiro.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

inline constexpr int kMaxNomePix = 25;
inline constexpr int kMaxCidadePix = 15;
inline constexpr int kMaxTxidPix = 25;

struct DadosPix {
    QString chave;
    QString nome;   // sent as given: reduce it with reduzirTextoPix first
    QString cidade;
    std::optional<Dinheiro> valor; // none: the payer types the amount
    QString txid;   // empty: "***"
};

// The text with its CRC; nothing (with *erro) when a field breaks the format's limits.
std::optional<QString> payloadPix(const DadosPix& d, QString* erro = nullptr);

// CRC-16/CCITT-FALSE (poly 0x1021, start 0xFFFF), four upper-case hex digits.
QString crcPix(const QByteArray& dados);

// A payload read back, for checks and tests: every top-level field by its id, the merchant
// account (26) and additional data (62) templates by their sub-ids.
struct LeituraPix {
    QMap<QString, QString> campos;
    QMap<QString, QString> conta;
    QMap<QString, QString> adicionais;
    QString chave() const { return conta.value(QStringLiteral("01")); }
    QString valor() const { return campos.value(QStringLiteral("54")); }
    QString nome() const { return campos.value(QStringLiteral("59")); }
    QString cidade() const { return campos.value(QStringLiteral("60")); }
    QString txid() const { return adicionais.value(QStringLiteral("05")); }
};
// Nothing when the text is not well formed or its CRC does not match.
std::optional<LeituraPix> lerPayloadPix(const QString& texto, QString* erro = nullptr);

enum class TipoChavePix { CPF, CNPJ, Telefone, Email, Aleatoria };
// "CPF", "CNPJ", "TELEFONE", "E-MAIL", "CHAVE ALEATÓRIA", in the enum's order.
const QStringList& tiposChavePix();
// The key in the form the payload carries (digits for CPF/CNPJ, +55... for a telephone, lower
// case for e-mail and random keys); nothing when it fails its kind's check.
std::optional<QString> chavePixValida(TipoChavePix tipo, const QString& digitada);

// Accents dropped, upper case, only letters, digits and single blanks, cut to `maximo`.
QString reduzirTextoPix(const QString& texto, int maximo);

struct ConfigPix {
    TipoChavePix tipo = TipoChavePix::Aleatoria;
    QString chave;
    QString nome;
    QString cidade;
};
// The set-up as it will be used (key normalised, name and city reduced), or the plain reason
// it is refused.
std::optional<ConfigPix> configPixValida(const ConfigPix& digitada, QString* motivo);

// Settings table (Pix_TIPO, Pix_CHAVE, Pix_NOME, Pix_CIDADE).
ConfigPix lerConfigPix();
bool gravarConfigPix(const ConfigPix& c, QString* erro);

// References a bank statement line can be matched with.
QString txidLocacao(int codigoLocacao);
QString txidParcela(int codigoParcela);
// The booklet generator's instalments live in its own store: their own prefix keeps them apart.
QString txidCarne(int codigoParcela);
// What has no single code yet (a rental not written, several instalments of a client): the
// client and the minute stand in ("LOCC12T2612131945"); the cash entry keeps it as its document.
QString txidCliente(const QString& tipo, int cliente, const QDateTime& quando);

// What an instalment's coupon carries: the charge for what is still owed on it; empty when nothing
// is owed or the set-up is not valid (the coupon then prints no QR).
QString pixDaParcela(const ConfigPix& c, const Dinheiro& total, const Dinheiro& recebido, const QString& txid);

// An amount field as typed ("R$ 12,50", "12,5"), to the cent; zero when it is not money.
Dinheiro valorDigitadoPix(const QString& texto);

// The charge for `valor` with the stored set-up; nothing while the set-up is not valid or the
// amount cannot be carried.
std::optional<QString> cobrancaPix(const ConfigPix& c, const Dinheiro& valor, const QString& txid,
    QString* erro = nullptr);
