/*
 * Parses and evaluates the bracketed expressions of report templates. Analisador reads one token
 * ahead and builds an immutable tree of No nodes by recursive descent, with precedence rising from
 * comparacao through soma and termo to fator. compilarExpressao turns a parse with any error or
 * leftover text into nullptr plus a message. avaliar walks the tree against an AmbienteExpressao
 * for one ContextoLinha, and the totals evaluate their argument again for every row in [inicio,
 * fim). compilarTexto splits a template text into literals and compiled expressions, each with an
 * optional "|format", and avaliarTexto joins their results.
 */
#include "documents/relatorio/Expressao.h"

#include <QDate>
#include <cmath>

namespace {
// A Fim token marks the end of the text and is also the state after each reset.
struct Token {
    enum Tipo { Fim, Numero, Texto, Ident, Op } tipo = Fim;
    QString s;
    double n = 0;
};

class Analisador {
public:
    // Reading the first token here keeps m_tok holding the current lookahead from the start.
    explicit Analisador(const QString& t) : m_t(t) { avancar(); }

    NoPtr expressao()
    {
        NoPtr e = comparacao();
        return e;
    }
    bool fim() const { return m_tok.tipo == Token::Fim; }
    // The parse does not stop when this is set, but fator then returns empty nodes, and any set
    // message makes compilarExpressao drop the whole tree.
    QString erro;

private:
    // Reads exactly one token into m_tok and leaves m_i just past it.
    void avancar()
    {
        while (m_i < m_t.size() && m_t[m_i].isSpace())
            ++m_i;
        m_tok = Token{};
        if (m_i >= m_t.size())
            return;
        const QChar c = m_t[m_i];
        if (c.isDigit()) {
            int j = m_i;
            while (j < m_t.size() && (m_t[j].isDigit() || m_t[j] == QLatin1Char('.')))
                ++j;
            m_tok.tipo = Token::Numero;
            m_tok.n = m_t.mid(m_i, j - m_i).toDouble();
            m_i = j;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            int j = m_i;
            while (j < m_t.size() && (m_t[j].isLetterOrNumber() || m_t[j] == QLatin1Char('_')))
                ++j;
            m_tok.tipo = Token::Ident;
            m_tok.s = m_t.mid(m_i, j - m_i);
            m_i = j;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            QString s;
            int j = m_i + 1;
            bool fechou = false;
            while (j < m_t.size()) {
                if (m_t[j] == c) {
                    if (j + 1 < m_t.size() && m_t[j + 1] == c) {
                        s += c;
                        j += 2;
                        continue;
                    }
                    fechou = true;
                    ++j;
                    break;
                }
                s += m_t[j++];
            }
            if (!fechou)
                erro = QStringLiteral("texto sem aspas de fechamento");
            m_tok.tipo = Token::Texto;
            m_tok.s = s;
            m_i = j;
        } else {
            // Two-character operators are tried first so "<=" is not read as "<" followed by "=";
            // "!=" is stored as "<>" so the rest of the parser sees one form.
            static const QStringList duplos = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("!=")};
            const QString dois = m_t.mid(m_i, 2);
            m_tok.tipo = Token::Op;
            if (duplos.contains(dois)) {
                m_tok.s = dois == QLatin1String("!=") ? QStringLiteral("<>") : dois;
                m_i += 2;
            } else {
                m_tok.s = QString(c);
                ++m_i;
            }
        }
    }
    bool op(const char* s) const { return m_tok.tipo == Token::Op && m_tok.s == QLatin1String(s); }
    NoPtr binario(const QString& o, NoPtr a, NoPtr b)
    {
        auto n = std::make_shared<No>();
        n->tipo = No::Binario;
        n->texto = o;
        n->args = {a, b};
        return n;
    }
    // Allows at most one comparison: in "a = b = c" the second "= c" stays unread and
    // compilarExpressao reports leftover text.
    NoPtr comparacao()
    {
        NoPtr a = soma();
        for (const char* o : {"=", "<>", "<", ">", "<=", ">="}) {
            if (op(o)) {
                const QString s = m_tok.s;
                avancar();
                return binario(s, a, soma());
            }
        }
        return a;
    }
    // Operators of the same level group to the left: 10 - 3 - 2 is (10 - 3) - 2 = 5.
    NoPtr soma()
    {
        NoPtr a = termo();
        while (op("+") || op("-")) {
            const QString s = m_tok.s;
            avancar();
            a = binario(s, a, termo());
        }
        return a;
    }
    NoPtr termo()
    {
        NoPtr a = fator();
        while (op("*") || op("/")) {
            const QString s = m_tok.s;
            avancar();
            a = binario(s, a, fator());
        }
        return a;
    }
    NoPtr fator()
    {
        auto n = std::make_shared<No>();
        if (!erro.isEmpty())
            return n;
        // A unary minus applies only to the next factor, so -2 * 3 is (-2) * 3.
        if (op("-")) {
            avancar();
            n->tipo = No::Negativo;
            n->args = {fator()};
            return n;
        }
        if (op("(")) {
            avancar();
            NoPtr e = expressao();
            // The token is consumed even when it is not ")", and the error is kept.
            if (!op(")"))
                erro = QStringLiteral("falta \")\"");
            avancar();
            return e;
        }
        if (m_tok.tipo == Token::Numero) {
            n->tipo = No::Numero;
            n->numero = m_tok.n;
            avancar();
            return n;
        }
        if (m_tok.tipo == Token::Texto) {
            n->tipo = No::Texto;
            n->texto = m_tok.s;
            avancar();
            return n;
        }
        if (m_tok.tipo == Token::Ident) {
            const QString nome = m_tok.s;
            avancar();
            if (op(".")) {
                avancar();
                if (m_tok.tipo != Token::Ident) {
                    erro = QStringLiteral("falta o nome do campo depois de \"%1.\"").arg(nome);
                    return n;
                }
                n->tipo = No::Campo;
                n->fonte = nome;
                n->campo = m_tok.s;
                avancar();
                return n;
            }
            // Arguments may be separated by "," or ";". Upper-casing the name lets soma( match
            // SOMA. An unknown name is reported only after its arguments have been read.
            if (op("(")) {
                avancar();
                n->tipo = No::Funcao;
                n->texto = nome.toUpper();
                while (!op(")")) {
                    // Also ends the loop after an error, because fator then consumes nothing and
                    // the loop would not advance.
                    if (m_tok.tipo == Token::Fim || !erro.isEmpty()) {
                        erro = QStringLiteral("falta \")\" em %1(").arg(nome);
                        return n;
                    }
                    n->args << expressao();
                    if (op(",") || op(";"))
                        avancar();
                    else if (!op(")")) {
                        erro = QStringLiteral("esperado \",\" ou \")\" em %1(").arg(nome);
                        return n;
                    }
                }
                avancar();
                static const QStringList conhecidas = {QStringLiteral("SOMA"), QStringLiteral("CONTAGEM"),
                    QStringLiteral("MEDIA"), QStringLiteral("MINIMO"), QStringLiteral("MAXIMO"), QStringLiteral("SE"),
                    QStringLiteral("MAIUSCULAS"), QStringLiteral("DOCUMENTO"), QStringLiteral("TELEFONE")};
                if (!conhecidas.contains(n->texto))
                    erro = QStringLiteral("função desconhecida: %1").arg(nome);
                return n;
            }
            // A bare name with no "." or "(" after it is a variable, left to the environment to
            // resolve.
            n->tipo = No::Variavel;
            n->texto = nome;
            return n;
        }
        erro = m_tok.tipo == Token::Fim ? QStringLiteral("expressão incompleta")
                                       : QStringLiteral("símbolo inesperado \"%1\"").arg(m_tok.s);
        return n;
    }

    const QString m_t;
    int m_i = 0;
    Token m_tok;
};

// Only real numeric types count, and Bool does too (true is 1); a string such as "12" is not a
// number here.
bool ehNumero(const QVariant& v, double* d)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::Bool:
        *d = v.toDouble();
        return true;
    default:
        return false;
    }
}

} // namespace

// Tries the cases in order: both values numeric; both dates; either one null, compared as strings,
// with null and "" equal; both convertible to double, so "10" > "9"; and otherwise a
// case-insensitive locale comparison.
int compararValores(const QVariant& a, const QVariant& b)
{
    double x = 0, y = 0;
    if (ehNumero(a, &x) && ehNumero(b, &y))
        return x < y ? -1 : (x > y ? 1 : 0);
    if (a.typeId() == QMetaType::QDate && b.typeId() == QMetaType::QDate)
        return a.toDate() < b.toDate() ? -1 : (a.toDate() > b.toDate() ? 1 : 0);
    if (a.isNull() || b.isNull()) {
        const QString sa = a.toString(), sb = b.toString();
        return sa.isEmpty() && sb.isEmpty() ? 0 : QString::compare(sa, sb);
    }
    bool oka = false, okb = false;
    x = a.toDouble(&oka);
    y = b.toDouble(&okb);
    if (oka && okb)
        return x < y ? -1 : (x > y ? 1 : 0);
    return QString::localeAwareCompare(a.toString().toLower(), b.toString().toLower());
}

namespace {
int comparar(const QVariant& a, const QVariant& b) { return compararValores(a, b); }

// For every row r in [inicio, fim), sets posicao to r and evaluates the first argument, skipping
// null results. MEDIA over 2, null and 4 counts n = 2 and gives 6 / 2 = 3.
QVariant agregar(const No& no, const AmbienteExpressao& amb, const ContextoLinha& ctx)
{
    const QString& f = no.texto;
    ContextoLinha c = ctx;
    if (f == QLatin1String("CONTAGEM") && no.args.isEmpty())
        return qMax(0, ctx.fim - ctx.inicio);
    if (no.args.isEmpty())
        return {};
    double soma = 0;
    int n = 0;
    QVariant melhor;
    for (int r = ctx.inicio; r < ctx.fim; ++r) {
        c.posicao = r;
        const QVariant v = avaliar(*no.args[0], amb, c);
        if (v.isNull() || !v.isValid())
            continue;
        ++n;
        if (f == QLatin1String("MINIMO") || f == QLatin1String("MAXIMO")) {
            // MINIMO and MAXIMO use the same ordering as the comparison operators; on ties the
            // first value is kept.
            if (!melhor.isValid() || (f == QLatin1String("MINIMO") ? comparar(v, melhor) < 0 : comparar(v, melhor) > 0))
                melhor = v;
        } else
            soma += v.toDouble();
    }
    if (f == QLatin1String("CONTAGEM"))
        return n;
    if (f == QLatin1String("SOMA"))
        return soma;
    if (f == QLatin1String("MEDIA"))
        return n ? QVariant(soma / n) : QVariant();
    return melhor;
}
} // namespace

// On failure it returns nullptr and, when erro is given, sets it to "[text]: message".
NoPtr compilarExpressao(const QString& texto, QString* erro)
{
    Analisador a(texto);
    NoPtr e = a.expressao();
    if (a.erro.isEmpty() && !a.fim())
        a.erro = QStringLiteral("sobra texto na expressão");
    if (!a.erro.isEmpty()) {
        if (erro)
            *erro = QStringLiteral("[%1]: %2").arg(texto, a.erro);
        return nullptr;
    }
    return e;
}

QVariant avaliar(const No& no, const AmbienteExpressao& amb, const ContextoLinha& ctx)
{
    switch (no.tipo) {
    case No::Numero:
        return no.numero;
    case No::Texto:
        return no.texto;
    case No::Campo:
        return amb.valorCampo(no, ctx.posicao);
    case No::Variavel:
        return amb.variavel(no.texto, ctx);
    case No::Negativo:
        return -avaliar(*no.args[0], amb, ctx).toDouble();
    case No::Funcao: {
        // The condition is true when it is a nonzero number or a non-empty text, so SE(0; 'a';
        // 'b') gives 'b', and a missing third argument gives null.
        if (no.texto == QLatin1String("SE")) {
            if (no.args.size() < 2)
                return {};
            const QVariant c = avaliar(*no.args[0], amb, ctx);
            double d = 0;
            const bool verdade = ehNumero(c, &d) ? d != 0 : !c.toString().isEmpty();
            if (verdade)
                return avaliar(*no.args[1], amb, ctx);
            return no.args.size() > 2 ? avaliar(*no.args[2], amb, ctx) : QVariant();
        }
        if (no.texto == QLatin1String("MAIUSCULAS"))
            return no.args.isEmpty() ? QVariant() : QVariant(formatarValor(avaliar(*no.args[0], amb, ctx), Formato::Nenhum).toUpper());
        if (no.texto == QLatin1String("DOCUMENTO") || no.texto == QLatin1String("TELEFONE"))
            return no.args.isEmpty() ? QVariant()
                                     : QVariant(formatarRegistro(formatarValor(avaliar(*no.args[0], amb, ctx), Formato::Nenhum),
                                           no.texto == QLatin1String("DOCUMENTO") ? FormatoTexto::Documento : FormatoTexto::Telefone));
        return agregar(no, amb, ctx);
    }
    // The comparisons return a bool. Arithmetic on two nulls gives null, and a single null counts
    // as 0.
    case No::Binario: {
        const QVariant a = avaliar(*no.args[0], amb, ctx);
        const QVariant b = avaliar(*no.args[1], amb, ctx);
        const QString& o = no.texto;
        if (o == QLatin1String("="))
            return comparar(a, b) == 0;
        if (o == QLatin1String("<>"))
            return comparar(a, b) != 0;
        if (o == QLatin1String("<"))
            return comparar(a, b) < 0;
        if (o == QLatin1String(">"))
            return comparar(a, b) > 0;
        if (o == QLatin1String("<="))
            return comparar(a, b) <= 0;
        if (o == QLatin1String(">="))
            return comparar(a, b) >= 0;
        if (a.isNull() && b.isNull())
            return {};
        double x = 0, y = 0;
        const bool numA = ehNumero(a, &x) || a.isNull(), numB = ehNumero(b, &y) || b.isNull();
        // When either side is not numeric, "+" joins the two formatted texts instead of adding
        // them.
        if (o == QLatin1String("+") && !(numA && numB))
            return formatarValor(a, Formato::Nenhum) + formatarValor(b, Formato::Nenhum);
        if (o == QLatin1String("+"))
            return x + y;
        if (o == QLatin1String("-"))
            return x - y;
        if (o == QLatin1String("*"))
            return x * y;
        // Division by zero gives null, not infinity.
        if (o == QLatin1String("/"))
            return y == 0 ? QVariant() : QVariant(x / y);
        return {};
    }
    }
    return {};
}

// Picks the display format for a value printed without an explicit one. Totals and other functions
// take their first argument's format, and SE takes its second. A + or - with a Moeda side is
// Moeda, and everything else is Nenhum, so SOMA(x) * 2 prints without a currency format.
Formato formatoInferido(const No& no, const AmbienteExpressao& amb)
{
    switch (no.tipo) {
    case No::Campo:
        return amb.formatoCampo(no);
    case No::Negativo:
        return formatoInferido(*no.args[0], amb);
    case No::Funcao:
        if (no.texto == QLatin1String("CONTAGEM") || no.texto == QLatin1String("MAIUSCULAS")
            || no.texto == QLatin1String("DOCUMENTO") || no.texto == QLatin1String("TELEFONE"))
            return Formato::Nenhum;
        if (no.texto == QLatin1String("SE"))
            return no.args.size() > 1 ? formatoInferido(*no.args[1], amb) : Formato::Nenhum;
        return no.args.isEmpty() ? Formato::Nenhum : formatoInferido(*no.args[0], amb);
    case No::Binario:
        if (no.texto == QLatin1String("+") || no.texto == QLatin1String("-")) {
            const Formato a = formatoInferido(*no.args[0], amb), b = formatoInferido(*no.args[1], amb);
            if (a == Formato::Moeda || b == Formato::Moeda)
                return Formato::Moeda;
        }
        return Formato::Nenhum;
    default:
        return Formato::Nenhum;
    }
}

// Collects fields depth-first, keeps repeats and skips null children.
void camposReferidos(const No& no, QVector<const No*>* saida)
{
    if (no.tipo == No::Campo)
        saida->append(&no);
    for (const NoPtr& a : no.args)
        if (a)
            camposReferidos(*a, saida);
}

// Splits the text into literal parts and bracket parts. For "Total: [SOMA(Caixa.X)|moeda]" it
// yields the literal "Total: ", then SOMA(Caixa.X) with the format "moeda". On error, saida may
// hold the parts read so far.
bool compilarTexto(const QString& texto, TextoModelo* saida, QString* erro)
{
    saida->partes.clear();
    saida->original = texto;
    QString literal;
    int i = 0;
    while (i < texto.size()) {
        const QChar c = texto[i];
        if (c == QLatin1Char('[') && i + 1 < texto.size() && texto[i + 1] == QLatin1Char('[')) {
            literal += c;
            i += 2;
            continue;
        }
        if (c != QLatin1Char('[')) {
            literal += c;
            ++i;
            continue;
        }
        // Find the closing bracket outside quotes, and the format separator.
        int j = i + 1, barra = -1;
        QChar aspas;
        for (; j < texto.size(); ++j) {
            const QChar d = texto[j];
            if (!aspas.isNull()) {
                if (d == aspas)
                    aspas = QChar();
            } else if (d == QLatin1Char('\'') || d == QLatin1Char('"'))
                aspas = d;
            else if (d == QLatin1Char('|'))
                barra = j;
            else if (d == QLatin1Char(']'))
                break;
        }
        if (j >= texto.size()) {
            if (erro)
                *erro = QStringLiteral("falta \"]\" em: %1").arg(texto);
            return false;
        }
        // The pending literal is stored before its expression so the parts keep the order of the
        // text.
        if (!literal.isEmpty()) {
            saida->partes.append(ParteTexto{literal, nullptr, {}, false});
            literal.clear();
        }
        const QString dentro = texto.mid(i + 1, (barra >= 0 ? barra : j) - i - 1);
        ParteTexto p;
        p.expr = compilarExpressao(dentro, erro);
        if (!p.expr)
            return false;
        if (barra >= 0) {
            const QString fmt = texto.mid(barra + 1, j - barra - 1);
            p.formato = lerFormato(fmt);
            p.formatoExplicito = true;
            if (!p.formato.valido) {
                if (erro)
                    *erro = QStringLiteral("formato desconhecido \"%1\" em: %2").arg(fmt, texto);
                return false;
            }
        }
        saida->partes.append(p);
        i = j + 1;
    }
    if (!literal.isEmpty())
        saida->partes.append(ParteTexto{literal, nullptr, {}, false});
    return true;
}

// A text with no brackets comes back as stored. Otherwise an explicit format is applied to the
// value, a bare field uses the source's display text, and any other expression gets the inferred
// format.
QString avaliarTexto(const TextoModelo& t, const AmbienteExpressao& amb, const ContextoLinha& ctx)
{
    if (t.partes.size() == 1 && !t.partes[0].expr)
        return t.partes[0].literal;
    QString s;
    for (const ParteTexto& p : t.partes) {
        if (!p.expr) {
            s += p.literal;
        } else if (p.formatoExplicito) {
            s += formatarValor(avaliar(*p.expr, amb, ctx), p.formato);
        } else if (p.expr->tipo == No::Campo) {
            s += amb.textoCampo(*p.expr, ctx.posicao);
        } else {
            s += formatarValor(avaliar(*p.expr, amb, ctx), formatoInferido(*p.expr, amb));
        }
    }
    return s;
}
