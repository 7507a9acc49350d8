/*
 * Converts between bytes and text in six encodings and reads or writes line lists through them. In
 * decodificarTexto a leading byte-order mark overrides the chosen encoding. ANSI and UTF-7 are
 * converted by hand here, and the other encodings through Qt. lerArquivoTexto decodes a whole
 * file, refuses it when control characters appear, and splits it with linhasDoTexto;
 * gravarArquivoTexto joins lines with CR LF and writes through QSaveFile, so a failed write keeps
 * the old file.
 */
#include "base/ArquivoTexto.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

const QStringList& nomesCodificacoes()
{
    // Each name's position equals its enum value; codificacaoDoNome and the error message of
    // lerArquivoTexto both rely on that.
    static const QStringList n{QStringLiteral("UTF-8"), QStringLiteral("ANSI"), QStringLiteral("ASCII"),
        QStringLiteral("Unicode"), QStringLiteral("Big Endian Unicode"), QStringLiteral("UTF-7")};
    return n;
}

Codificacao codificacaoDoNome(const QString& nome)
{
    const int i = nomesCodificacoes().indexOf(nome);
    // A name not in the list, an empty one included, falls back to UTF-8.
    return i < 0 ? Codificacao::Utf8 : Codificacao(i);
}

namespace {
// Windows-1252 between 0x80 and 0x9F; the five holes keep their byte value, as Windows does.
constexpr char16_t kCp1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
    0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodificarAnsi(const QByteArray& b)
{
    QString r;
    r.reserve(b.size());
    for (const char ch : b) {
        const auto u = static_cast<unsigned char>(ch);
        // Bytes below 0x80 and from 0xA0 up map to the same code point; only 0x80 to 0x9F go
        // through the table.
        r += QChar(u >= 0x80 && u < 0xA0 ? kCp1252[u - 0x80] : char16_t(u));
    }
    return r;
}

QByteArray codificarAnsi(const QString& s, bool soAscii)
{
    QByteArray r;
    r.reserve(s.size());
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        char saida = '?';
        // One byte comes out per UTF-16 unit. ASCII always passes. In ANSI mode 0xA0 to 0xFF also
        // pass as they are, and other characters are found by a linear search of the table.
        // Anything else becomes '?', so a surrogate pair gives two.
        if (u < 0x80 || (!soAscii && u >= 0xA0 && u <= 0xFF))
            saida = char(u);
        else if (!soAscii)
            for (int i = 0; i < 32; ++i)
                if (kCp1252[i] == u) {
                    saida = char(0x80 + i);
                    break;
                }
        r += saida;
    }
    return r;
}

const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Returns a base64 digit's value, or -1 for any other byte, which ends a UTF-7 run.
int valorBase64(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// RFC 2152: "+" opens a run of UTF-16 in modified base64, closed by "-" (absorbed) or by any
// other character; "+-" is a plus sign.
QString decodificarUtf7(const QByteArray& b)
{
    QString r;
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (b[i] != '+') {
            r += QChar(char16_t(static_cast<unsigned char>(b[i])));
            continue;
        }
        if (i + 1 < b.size() && b[i + 1] == '-') {
            r += QLatin1Char('+');
            ++i;
            continue;
        }
        // Each digit adds six bits; whenever 16 are gathered, the top 16 form one UTF-16 unit and
        // the leftover bits are dropped at the end of the run. Example: +AGE- reads digits 0, 6,
        // 4, 18 bits in all, and the top 16 give 0x61, "a".
        quint32 bits = 0;
        int nbits = 0;
        ++i;
        for (; i < b.size(); ++i) {
            const int v = valorBase64(b[i]);
            if (v < 0)
                break;
            bits = (bits << 6) | quint32(v);
            nbits += 6;
            if (nbits >= 16) {
                nbits -= 16;
                r += QChar(char16_t((bits >> nbits) & 0xFFFF));
            }
        }
        if (i < b.size() && b[i] != '-')
            --i; // the character that closed the run is text
    }
    return r;
}

// These characters are written as themselves; all others except '+' go into a base64 run.
bool diretoUtf7(char16_t c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || QStringView(u"'(),-./:?").contains(QChar(c));
}

QByteArray codificarUtf7(const QString& s)
{
    QByteArray r;
    for (qsizetype i = 0; i < s.size();) {
        const char16_t c = s[i].unicode();
        if (c == u'+') {
            r += "+-";
            ++i;
            continue;
        }
        if (diretoUtf7(c)) {
            r += char(c);
            ++i;
            continue;
        }
        // A run gathers the following characters that need encoding, 16 bits each, and writes a
        // digit whenever six bits are ready; leftover bits are padded with zeros into one last
        // digit. Example: á (0xE1) gives +AOE-.
        r += '+';
        quint32 bits = 0;
        int nbits = 0;
        for (; i < s.size() && s[i] != QLatin1Char('+') && !diretoUtf7(s[i].unicode()); ++i) {
            bits = (bits << 16) | s[i].unicode();
            nbits += 16;
            while (nbits >= 6) {
                nbits -= 6;
                r += kBase64[(bits >> nbits) & 0x3F];
            }
        }
        if (nbits > 0)
            r += kBase64[(bits << (6 - nbits)) & 0x3F];
        // A '-' closes every run, even before a character that could not be taken for a digit;
        // decodificarUtf7 absorbs it.
        r += '-';
    }
    return r;
}
} // namespace

QString decodificarTexto(const QByteArray& bytes, Codificacao c)
{
    // A byte-order mark wins over c: UTF-8, UTF-16 LE and UTF-16 BE marks are recognised and
    // stripped, so a file written as Unicode reads back right even when UTF-8 was chosen.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringConverter::Utf16LE)(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringConverter::Utf16BE)(bytes.mid(2));
    switch (c) {
    case Codificacao::Utf8: return QString::fromUtf8(bytes);
    case Codificacao::Ansi: return decodificarAnsi(bytes);
    // ASCII reads each byte as Latin-1, then replaces anything above 0x7F with '?'.
    case Codificacao::Ascii: {
        QString r = QString::fromLatin1(bytes);
        for (QChar& ch : r)
            if (ch.unicode() > 0x7F)
                ch = QLatin1Char('?');
        return r;
    }
    case Codificacao::Unicode: return QStringDecoder(QStringConverter::Utf16LE)(bytes);
    case Codificacao::UnicodeBigEndian: return QStringDecoder(QStringConverter::Utf16BE)(bytes);
    case Codificacao::Utf7: return decodificarUtf7(bytes);
    }
    // Reached only for a value outside the enum.
    return QString::fromUtf8(bytes);
}

QByteArray codificarTexto(const QString& texto, Codificacao c)
{
    switch (c) {
    case Codificacao::Utf8: return texto.toUtf8();
    case Codificacao::Ansi: return codificarAnsi(texto, false);
    case Codificacao::Ascii: return codificarAnsi(texto, true);
    // The byte-order mark written here is what decodificarTexto detects, so UTF-16 files read back
    // correctly whatever encoding is chosen then.
    case Codificacao::Unicode: return QByteArray("\xFF\xFE", 2) + QStringEncoder(QStringConverter::Utf16LE)(texto);
    case Codificacao::UnicodeBigEndian:
        return QByteArray("\xFE\xFF", 2) + QStringEncoder(QStringConverter::Utf16BE)(texto);
    case Codificacao::Utf7: return codificarUtf7(texto);
    }
    return texto.toUtf8();
}

QStringList linhasDoTexto(const QString& texto)
{
    if (texto.isEmpty())
        return {};
    QString t = texto;
    // CR LF is replaced before lone CR, so one CR LF does not become two breaks. Example: a CR LF
    // b CR gives a and b, and empty text gives no lines.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList r = t.split(QLatin1Char('\n'));
    if (t.endsWith(QLatin1Char('\n')))
        r.removeLast();
    return r;
}

bool lerArquivoTexto(const QString& caminho, Codificacao c, QStringList* linhas, QString* erro, bool* naoTexto)
{
    if (naoTexto)
        *naoTexto = false;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        if (erro)
            *erro = f.errorString();
        return false;
    }
    const QByteArray bytes = f.readAll();
    // A read error after a successful open is reported as well.
    if (f.error() != QFileDevice::NoError) {
        if (erro)
            *erro = f.errorString();
        return false;
    }
    const QString texto = decodificarTexto(bytes, c);
    // A picture or a program read as text would become lines of garbage: control characters
    // (a NUL above all) never appear in a typed list.
    const bool controle = std::any_of(texto.cbegin(), texto.cend(), [](QChar ch) {
        const char16_t u = ch.unicode();
        // Tab, LF, CR, form feed and 0x1A (the DOS end-of-file mark) are allowed; any other code
        // below 0x20 refuses the file.
        return u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r' && u != u'\f' && u != 0x1A;
    });
    if (controle) {
        if (naoTexto)
            *naoTexto = true;
        if (erro)
            *erro = QStringLiteral("O arquivo não é um texto em %1 (tem caracteres de controle, como os de uma imagem ou "
                                   "de um programa). Escolha um arquivo de texto ou outra codificação.")
                        .arg(nomesCodificacoes().value(int(c)));
        return false;
    }
    if (linhas)
        *linhas = linhasDoTexto(texto);
    return true;
}

bool gravarArquivoTexto(const QString& caminho, Codificacao c, const QStringList& linhas, QString* erro)
{
    QSaveFile f(caminho);
    // Every line, the last one included, ends with CR LF; an empty list writes an empty file,
    // which linhasDoTexto reads back as no lines.
    QString texto = linhas.join(QStringLiteral("\r\n"));
    if (!linhas.isEmpty())
        texto += QStringLiteral("\r\n");
    // QSaveFile writes to a temporary file and replaces the target only on commit; if any step
    // fails, the old file stays and errorString is reported.
    if (!f.open(QIODevice::WriteOnly) || f.write(codificarTexto(texto, c)) < 0 || !f.commit()) {
        if (erro)
            *erro = f.errorString();
        return false;
    }
    return true;
}
