/*
 * Builds and checks Pix charge strings in tag-length-value form: each field is a two-digit id, a
 * two-digit length and the value, fields may nest, and the string ends with a CRC over everything
 * before it. cobrancaPix is the entry point for charges. It runs configPixValida, which normalizes
 * the stored key, name and city, then payloadPix, which checks sizes, assembles the fields and
 * appends crcPix. lerPayloadPix walks the same layout back with lerCampos and recomputes the CRC.
 * The receiver's settings are kept under four Pix_ config keys, with the key type stored as its
 * kTipos label.
 */
#include "finance/Pix.h"

#include "base/funcaoRemoverAcentos.h"
#include "db/funcaoConfig.h"
#include "registries/funcaoCNPJCPF.h"
#include "registries/funcaoSoNumeros.h"
#include "registries/funcaoVerificarEmail.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
// The key lives inside field 26 next to the 18 characters of the GUI sub-field.
constexpr int kMaxChavePix = 99 - 18 - 4;
// Field 54 carries at most 13 characters ("9999999999.99").
constexpr int kMaxValorPix = 13;

// Always returns false, so a check can report its error and fail in one expression; erro may be
// null.
bool falhar(QString* erro, const QString& texto)
{
    if (erro)
        *erro = texto;
    return false;
}

// The length goes between id and value, zero-padded to two digits: campo("00", "01") gives
// "000201". Values stay under 100 characters only because of the callers' limits.
QString campo(const char* id, const QString& valor)
{
    return QString::fromLatin1(id) + QStringLiteral("%1").arg(valor.size(), 2, 10, QLatin1Char('0')) + valor;
}

// Every field is counted in characters: only printable ASCII keeps that equal to bytes.
bool asciiImprimivel(const QString& s)
{
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

// Checks run in the order empty, too long, then characters, so the first rule that fails names the
// error.
bool textoCabe(const QString& s, int maximo, const QString& nome, QString* erro)
{
    if (s.isEmpty())
        return falhar(erro, nome + QStringLiteral(" vazio"));
    if (s.size() > maximo)
        return falhar(erro, nome + QStringLiteral(" com mais de %1 caracteres").arg(maximo));
    if (!asciiImprimivel(s))
        return falhar(erro, nome + QStringLiteral(" com caracteres fora do padrão"));
    return true;
}

std::optional<QString> valorPix(const Dinheiro& v, QString* erro)
{
    const qint64 c = v.centavos();
    if (c <= 0) {
        falhar(erro, QStringLiteral("valor deve ser maior que zero"));
        return std::nullopt;
    }
    // Cents become "units.cents": 1234 gives "12.34" and 5 gives "0.05". The 13-character limit
    // admits at most 999999999999 cents.
    const QString t = QStringLiteral("%1.%2").arg(c / 100).arg(c % 100, 2, 10, QLatin1Char('0'));
    if (t.size() > kMaxValorPix) {
        falhar(erro, QStringLiteral("valor grande demais para o Pix"));
        return std::nullopt;
    }
    return t;
}

// Splits "IILLvalue..." into its fields; false on a short or overlong length.
bool lerCampos(const QString& texto, QMap<QString, QString>* out, QList<QPair<QString, int>>* posicoes = nullptr)
{
    // Reads fields back to back until the text is used up, so an empty text gives no fields and
    // succeeds. Each field needs four header characters and its whole value, else false. A
    // repeated id keeps its last value in out, while posicoes records every occurrence in order.
    int i = 0;
    while (i < texto.size()) {
        if (i + 4 > texto.size())
            return false;
        const QString id = texto.mid(i, 2);
        bool ok = false;
        const int n = texto.mid(i + 2, 2).toInt(&ok);
        if (!ok || id.size() != 2 || !id[0].isDigit() || !id[1].isDigit() || i + 4 + n > texto.size())
            return false;
        if (posicoes)
            posicoes->append({id, i});
        out->insert(id, texto.mid(i + 4, n));
        i += 4 + n;
    }
    return true;
}

// These labels are in TipoChavePix order: configPixValida, lerConfigPix and gravarConfigPix
// convert between label and enum by index, so the two orders must match.
const QString kTipos[] = {QStringLiteral("CPF"), QStringLiteral("CNPJ"), QStringLiteral("TELEFONE"),
    QStringLiteral("E-MAIL"), QStringLiteral("CHAVE ALEATÓRIA")};
} // namespace

QString crcPix(const QByteArray& dados)
{
    // A CRC-16 taken bit by bit, most significant bit first, from 0xFFFF with polynomial 0x1021,
    // and printed as four upper-case hex digits.
    quint16 crc = 0xFFFF;
    for (const char b : dados) {
        crc ^= quint16(quint8(b)) << 8;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return QStringLiteral("%1").arg(crc, 4, 16, QLatin1Char('0')).toUpper();
}

std::optional<QString> payloadPix(const DadosPix& d, QString* erro)
{
    // Key (up to 99 - 18 - 4 = 77), name and city must be non-empty printable ASCII within their
    // limits; this also keeps toLatin1 below from losing characters.
    if (!textoCabe(d.chave, kMaxChavePix, QStringLiteral("chave"), erro)
        || !textoCabe(d.nome, kMaxNomePix, QStringLiteral("nome"), erro)
        || !textoCabe(d.cidade, kMaxCidadePix, QStringLiteral("cidade"), erro))
        return std::nullopt;
    static const QRegularExpression txidOk(QStringLiteral("^[A-Za-z0-9]{1,25}$"));
    // An empty txid is allowed and is written as "***" in sub-field 05 of field 62.
    if (!d.txid.isEmpty() && !txidOk.match(d.txid).hasMatch()) {
        falhar(erro, QStringLiteral("referência (txid) deve ter só letras e números, até %1").arg(kMaxTxidPix));
        return std::nullopt;
    }
    QString valor;
    if (d.valor) {
        const auto v = valorPix(*d.valor, erro);
        if (!v)
            return std::nullopt;
        valor = *v;
    }
    QString t = campo("00", QStringLiteral("01"))
        + campo("26", campo("00", QStringLiteral("br.gov.bcb.pix")) + campo("01", d.chave))
        + campo("52", QStringLiteral("0000")) + campo("53", QStringLiteral("986"));
    // Field 54 is left out entirely when there is no valor.
    if (!valor.isEmpty())
        t += campo("54", valor);
    t += campo("58", QStringLiteral("BR")) + campo("59", d.nome) + campo("60", d.cidade)
        + campo("62", campo("05", d.txid.isEmpty() ? QStringLiteral("***") : d.txid)) + QStringLiteral("6304");
    return t + crcPix(t.toLatin1());
}

std::optional<LeituraPix> lerPayloadPix(const QString& texto, QString* erro)
{
    LeituraPix l;
    QList<QPair<QString, int>> posicoes;
    if (!lerCampos(texto, &l.campos, &posicoes)) {
        falhar(erro, QStringLiteral("campos mal formados"));
        return std::nullopt;
    }
    // The string must open with field 00 holding "01" and close with field 63 holding four
    // characters.
    if (posicoes.isEmpty() || posicoes.first().first != QStringLiteral("00")
        || l.campos.value(QStringLiteral("00")) != QStringLiteral("01")) {
        falhar(erro, QStringLiteral("não começa pelo indicador de formato"));
        return std::nullopt;
    }
    if (posicoes.last().first != QStringLiteral("63") || l.campos.value(QStringLiteral("63")).size() != 4) {
        falhar(erro, QStringLiteral("sem CRC no fim"));
        return std::nullopt;
    }
    // The CRC is recomputed over everything except its four digits, header "6304" included, and
    // compared as upper-case hex, so a lower-case CRC is refused.
    if (crcPix(texto.left(texto.size() - 4).toLatin1()) != l.campos.value(QStringLiteral("63"))) {
        falhar(erro, QStringLiteral("CRC não confere"));
        return std::nullopt;
    }
    // A missing field 26 or 62 reads as empty and passes; only malformed contents fail.
    if (!lerCampos(l.campos.value(QStringLiteral("26")), &l.conta)
        || !lerCampos(l.campos.value(QStringLiteral("62")), &l.adicionais)) {
        falhar(erro, QStringLiteral("subcampos mal formados"));
        return std::nullopt;
    }
    return l;
}

const QStringList& tiposChavePix()
{
    static const QStringList t(std::begin(kTipos), std::end(kTipos));
    return t;
}

std::optional<QString> chavePixValida(TipoChavePix tipo, const QString& digitada)
{
    const QString s = digitada.trimmed();
    switch (tipo) {
    case TipoChavePix::CPF:
    case TipoChavePix::CNPJ: {
        // Separators as printed are fine; anything else is not a document number.
        static const QRegularExpression doc(QStringLiteral("^[0-9./\\- ]+$"));
        const QString n = funcaoSoNumeros(s);
        // One digit repeated passes the check digits but is nobody's number: no bank holds it as a key.
        const bool repetido = !n.isEmpty() && n.count(n.front()) == n.size();
        const bool ok = doc.match(s).hasMatch() && !repetido
            && (tipo == TipoChavePix::CPF ? ValidarCPF(n) : ValidarCNPJ(n));
        return ok ? std::optional<QString>(n) : std::nullopt;
    }
    case TipoChavePix::Telefone: {
        static const QRegularExpression tel(QStringLiteral("^\\+?[0-9() \\-]+$"));
        if (!tel.match(s).hasMatch())
            return std::nullopt;
        QString n = funcaoSoNumeros(s);
        // Without a leading '+', 10 or 11 digits are taken as national and get 55 in front. The
        // result must then be 55, two digits from 1 to 9 and 8 or 9 more, and it is returned with
        // a '+'.
        if (!s.startsWith(QLatin1Char('+')) && (n.size() == 10 || n.size() == 11))
            n.prepend(QStringLiteral("55")); // typed without the country code
        static const QRegularExpression br(QStringLiteral("^55[1-9]{2}[0-9]{8,9}$"));
        return br.match(n).hasMatch() ? std::optional<QString>(QLatin1Char('+') + n) : std::nullopt;
    }
    case TipoChavePix::Email: {
        const QString e = s.toLower();
        // The address is lower-cased and bounded by the same 77-character key limit as the
        // payload.
        return e.size() <= kMaxChavePix && funcaoVerificarEmail(e) ? std::optional<QString>(e) : std::nullopt;
    }
    case TipoChavePix::Aleatoria: {
        static const QRegularExpression uuid(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
        // Accepted in either case and returned lower-case in the 8-4-4-4-12 hex layout.
        const QString u = s.toLower();
        return uuid.match(u).hasMatch() ? std::optional<QString>(u) : std::nullopt;
    }
    }
    return std::nullopt;
}

QString reduzirTextoPix(const QString& texto, int maximo)
{
    // After that call and upper-casing, only A–Z and 0–9 are kept, and each run of other
    // characters becomes one space, never at the start: "Rua.. 12" gives "RUA 12". The cut comes
    // before the trim, so a cut that ends on a space leaves no trailing blank.
    const QString base = funcaoRemoverAcentos(texto).toUpper();
    QString r;
    for (const QChar c : base) {
        const bool letra = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        if (letra)
            r.append(c);
        else if (!r.isEmpty() && !r.endsWith(QLatin1Char(' ')))
            r.append(QLatin1Char(' '));
    }
    return r.left(maximo).trimmed();
}

std::optional<ConfigPix> configPixValida(const ConfigPix& digitada, QString* motivo)
{
    ConfigPix c = digitada;
    const auto chave = chavePixValida(c.tipo, c.chave);
    if (!chave) {
        falhar(motivo, QStringLiteral("A chave Pix não é válida para o tipo %1.").arg(tiposChavePix().at(int(c.tipo))));
        return std::nullopt;
    }
    c.chave = *chave;
    c.nome = reduzirTextoPix(c.nome, kMaxNomePix);
    c.cidade = reduzirTextoPix(c.cidade, kMaxCidadePix);
    // Checked after reduction, so a name made only of punctuation counts as empty.
    if (c.nome.isEmpty()) {
        falhar(motivo, QStringLiteral("Informe o nome de quem recebe o Pix."));
        return std::nullopt;
    }
    if (c.cidade.isEmpty()) {
        falhar(motivo, QStringLiteral("Informe a cidade de quem recebe o Pix."));
        return std::nullopt;
    }
    return c;
}

ConfigPix lerConfigPix()
{
    ConfigPix c;
    const int tipo = tiposChavePix().indexOf(lerConfigSeExistir(QStringLiteral("Pix_TIPO")));
    // A missing or unknown stored label falls back to Aleatoria.
    c.tipo = tipo < 0 ? TipoChavePix::Aleatoria : TipoChavePix(tipo);
    c.chave = lerConfigSeExistir(QStringLiteral("Pix_CHAVE"));
    c.nome = lerConfigSeExistir(QStringLiteral("Pix_NOME"));
    c.cidade = lerConfigSeExistir(QStringLiteral("Pix_CIDADE"));
    return c;
}

bool gravarConfigPix(const ConfigPix& c, QString* erro)
{
    // The && chain stops at the first write that fails.
    const bool ok = funcaoAtualizaConfig(tiposChavePix().at(int(c.tipo)), QStringLiteral("Pix_TIPO"))
        && funcaoAtualizaConfig(c.chave, QStringLiteral("Pix_CHAVE"))
        && funcaoAtualizaConfig(c.nome, QStringLiteral("Pix_NOME"))
        && funcaoAtualizaConfig(c.cidade, QStringLiteral("Pix_CIDADE"));
    return ok || falhar(erro, QStringLiteral("Não foi possível gravar as configurações do Pix."));
}

// Each txid is a letter prefix plus the code, so txidParcela(42) gives "REC42"; payloadPix accepts
// a txid only while it is alphanumeric and at most 25 characters long.
QString txidLocacao(int codigoLocacao) { return QStringLiteral("LOC%1").arg(codigoLocacao); }
QString txidParcela(int codigoParcela) { return QStringLiteral("REC%1").arg(codigoParcela); }
QString txidCarne(int codigoParcela) { return QStringLiteral("CAR%1").arg(codigoParcela); }
QString txidCliente(const QString& tipo, int cliente, const QDateTime& quando)
{
    // Built from tipo, "C", the client code, "T" and ten digits of the moment to the minute; tipo
    // must be letters and digits for payloadPix to take it.
    return tipo + QStringLiteral("C%1T%2").arg(cliente).arg(quando.toString(QStringLiteral("yyMMddHHmm")));
}

QString pixDaParcela(const ConfigPix& c, const Dinheiro& total, const Dinheiro& recebido, const QString& txid)
{
    // Charges only what is still open. A fully received instalment gives a zero amount, which
    // valorPix refuses, so the result is empty, as for any other failure.
    return cobrancaPix(c, total - recebido, txid).value_or(QString());
}

Dinheiro valorDigitadoPix(const QString& texto)
{
    QString t = texto;
    // The currency sign and spaces are removed before parsing; unreadable text gives a default
    // Dinheiro, which is then rounded to the cent.
    t.remove(QStringLiteral("R$")).remove(QLatin1Char(' '));
    return Dinheiro::doTexto(t).value_or(Dinheiro()).arredondadoCentavos();
}

std::optional<QString> cobrancaPix(const ConfigPix& c, const Dinheiro& valor, const QString& txid, QString* erro)
{
    // The payload is built from the normalized copy, not from the settings as typed.
    const auto v = configPixValida(c, erro);
    if (!v)
        return std::nullopt;
    return payloadPix(DadosPix{v->chave, v->nome, v->cidade, valor, txid}, erro);
}
