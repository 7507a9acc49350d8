/*
 * Lays out plain receipt text and keeps the thermal printer settings per origin in the program's
 * config.ini. The text helpers cut, centre and repeat strings, and aplicarMargensTermicas pads the
 * finished text. lerConfigImpressaoTermica reads and checks one origin's printer, columns, margins
 * and font. Each gravar function loads the file, changes its keys and saves it, using the same
 * section names and style bits that the reader expects.
 */
#include "documents/TextoTermico.h"

#include "base/IniFile.h"
#include "base/Programa.h"
#include "base/funcaoConfigINI.h"

#include <QRegularExpression>

// With largura 4 and "abcdefghij" the pieces are "abcd", "efgh" and "ij"; mode 1 gives
// "\r\nefgh\r\nij", mode 2 "abcd", and any other mode acts as mode 0. Empty text yields one empty
// piece, so mode 2 still has a first piece.
QString funcaoQuebraLinha(int largura, const QString& texto, int modo)
{
    if (largura <= 0)
        return texto;
    QStringList pecas;
    for (qsizetype i = 0; i < texto.size(); i += largura)
        pecas << texto.mid(i, largura);
    if (pecas.isEmpty())
        pecas << QString();
    const QString crlf = QStringLiteral("\r\n");
    switch (modo) {
    case 1: return crlf + pecas.mid(1).join(crlf);
    case 2: return pecas.first();
    default: return pecas.join(crlf);
    }
}

QString funcaoCentralizarTexto(int largura, const QString& texto, const QString& preencher)
{
    if (texto.size() >= largura)
        return texto;
    // Integer division: a gap of 11 gives 5 fill characters on each side, one short of largura.
    const QString lado = funcaoRepetirTexto(int((largura - texto.size()) / 2), preencher);
    return lado + texto + lado;
}

QString funcaoRepetirTexto(int vezes, const QString& texto)
{
    return vezes > 0 ? texto.repeated(vezes) : QString();
}

QString aplicarMargensTermicas(const QString& texto, int margem)
{
    static const QRegularExpression quebra(QStringLiteral("\r\n|\n|\r"));
    QStringList linhas = texto.split(quebra);
    // The margin is clamped to 0..5, so 9 acts as 5. At 0 the lines are left alone, but breaks
    // still become LF; margin 2 turns "ab\r\ncd" into "  ab  \n  cd  ".
    const QString m = funcaoRepetirTexto(qBound(0, margem, kMargensTermicasMaximo), QStringLiteral(" "));
    if (!m.isEmpty())
        for (QString& l : linhas)
            l = m + l + m;
    return linhas.join(QLatin1Char('\n'));
}

namespace {
std::optional<int> digitos(const QString& texto)
{
    // One to nine digits and no sign, so the largest value, 999999999, still fits in an int and
    // toInt cannot overflow.
    static const QRegularExpression so(QStringLiteral("^\\d{1,9}$"));
    const QString t = texto.trimmed();
    if (!so.match(t).hasMatch())
        return std::nullopt;
    return t.toInt();
}
} // namespace

int colunasTermicasDoGuardado(const QString& guardado)
{
    const auto n = digitos(guardado);
    if (!n || *n < kColunasTermicasMinimo || *n > kColunasTermicasGuardadoMaximo)
        return kColunasTermicasPadrao;
    return qMin(*n, kColunasTermicasMaximo);
}

QString secaoImpressoraTermica(const QString& origem) { return QStringLiteral("ImpressoraTermicaPadrao") + origem; }
QString secaoFonteTermica(const QString& origem) { return QStringLiteral("ImpressoraTermicaFonte") + origem; }

ConfigImpressaoTermica lerConfigImpressaoTermica(const QString& origem)
{
    ConfigImpressaoTermica c;
    IniFile ini(programa().arquivo(configIni()));
    // When the file cannot be loaded, the defaults are returned: no printer, 42 columns, no
    // margins, not automatic, no font.
    if (!ini.carregar())
        return c;
    const QString s = secaoImpressoraTermica(origem);
    c.indiceImpressora = digitos(ini.ler(s, QStringLiteral("PrinterIndex")));
    c.nomeImpressora = ini.ler(s, QStringLiteral("PrinterName")).trimmed();
    c.colunas = colunasTermicasDoGuardado(ini.ler(s, QStringLiteral("TamanhoColuna")));
    // A margin above 5 is ignored rather than clamped, so margens stays empty.
    if (const auto m = digitos(ini.ler(s, QStringLiteral("Margens"))); m && *m <= kMargensTermicasMaximo)
        c.margens = *m;
    // Always read from the bare section, whatever the origin; only the exact word "true", after
    // trimming, turns it on.
    c.automatico = ini.ler(secaoImpressoraTermica(QString()), QStringLiteral("auto")).trimmed() == QStringLiteral("true");
    const QString f = secaoFonteTermica(origem);
    const QString nome = ini.ler(f, QStringLiteral("Name")).trimmed();
    if (!nome.isEmpty()) {
        QFont fonte(nome);
        if (const auto tam = digitos(ini.ler(f, QStringLiteral("Size"))); tam && *tam > 0)
            fonte.setPointSize(*tam);
        // Style bits: 1 bold, 2 italic, 4 underline, 8 strike-out, so 5 means bold and underlined.
        // A missing or zero size keeps QFont's default.
        const int estilo = digitos(ini.ler(f, QStringLiteral("Style"))).value_or(0);
        fonte.setBold(estilo & 1);
        fonte.setItalic(estilo & 2);
        fonte.setUnderline(estilo & 4);
        fonte.setStrikeOut(estilo & 8);
        fonte.setStyleHint(QFont::Monospace);
        c.fonte = fonte;
    }
    return c;
}

std::optional<int> impressoraTermicaGuardada(const ConfigImpressaoTermica& c, const QStringList& instaladas)
{
    if (!c.nomeImpressora.isEmpty()) {
        // A stored name that is gone means the index now points at some other printer.
        const qsizetype i = instaladas.indexOf(c.nomeImpressora);
        return i >= 0 ? std::optional<int>(int(i)) : std::nullopt;
    }
    // digitos never yields a negative, so only the upper bound is checked.
    if (c.indiceImpressora && *c.indiceImpressora < instaladas.size())
        return c.indiceImpressora;
    return std::nullopt;
}

namespace {
bool gravar(const QString& secao, const QList<QPair<QString, QString>>& valores)
{
    IniFile ini(programa().arquivo(configIni()));
    // Loading first keeps the keys that are not in `valores`. A failed load writes nothing and
    // returns false; otherwise the result is salvar's.
    if (!ini.carregar())
        return false;
    for (const auto& [chave, valor] : valores)
        ini.gravar(secao, chave, valor);
    return ini.salvar();
}
} // namespace

bool gravarImpressoraTermica(const QString& origem, int indice, const QString& nome)
{
    return gravar(secaoImpressoraTermica(origem),
        {{QStringLiteral("PrinterIndex"), QString::number(indice)}, {QStringLiteral("PrinterName"), nome}});
}

bool gravarColunasTermicas(const QString& origem, int colunas)
{
    return gravar(secaoImpressoraTermica(origem), {{QStringLiteral("TamanhoColuna"), QString::number(colunas)}});
}

bool gravarMargensTermicas(const QString& origem, int margens)
{
    return gravar(secaoImpressoraTermica(origem), {{QStringLiteral("Margens"), QString::number(margens)}});
}

bool gravarFonteTermica(const QString& origem, const QFont& fonte)
{
    // CharSet and Color are written as fixed values and the reader never reads them back.
    const int estilo = (fonte.bold() ? 1 : 0) | (fonte.italic() ? 2 : 0) | (fonte.underline() ? 4 : 0)
        | (fonte.strikeOut() ? 8 : 0);
    return gravar(secaoFonteTermica(origem),
        {{QStringLiteral("Name"), fonte.family()}, {QStringLiteral("CharSet"), QStringLiteral("1")},
            {QStringLiteral("Color"), QStringLiteral("#000000")},
            {QStringLiteral("Size"), QString::number(fonte.pointSize())}, {QStringLiteral("Style"), QString::number(estilo)}});
}
