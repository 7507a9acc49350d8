/*
 * Parses the report template XML into a ModeloRelatorio, using a single-use Leitor that wraps a
 * QXmlStreamReader. ler checks the <relatorio> root and its page attributes, then reads each band
 * element through lerBanda, which lays out its elements and shares "*" column widths.
 * completarColunas finally derives column titles and aligns elements to detail columns. Styles
 * cascade: root attributes form the base, each band copies and overrides it, and each element
 * copies and overrides its band's. The first error stops parsing and is kept in erro with its line
 * number.
 */
#include "documents/relatorio/LeitorModelo.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {
// Attribute values are trimmed. An absent attribute reads as empty text, which most callers treat
// as "keep the default".
QString atr(const QXmlStreamAttributes& a, const char* nome) { return a.value(QLatin1String(nome)).toString().trimmed(); }

// Only "sim", "true" and "1" are true, compared case-sensitively; anything else, "Sim" included,
// is false.
bool sim(const QString& v) { return v == QLatin1String("sim") || v == QLatin1String("true") || v == QLatin1String("1"); }

class Leitor {
public:
    explicit Leitor(const QByteArray& dados) : x(dados) {}

    bool ler(ModeloRelatorio* m)
    {
        // Skips the prolog, comments and whitespace up to the first start element, which must be
        // the root.
        while (!x.atEnd() && !x.isStartElement())
            x.readNext();
        if (x.name() != QLatin1String("relatorio")) {
            falhar(QStringLiteral("o arquivo não começa com <relatorio>"));
            return false;
        }
        const auto a = x.attributes();
        m->titulo = atr(a, "titulo");
        // Upper-casing lets "a4", "carta" and "210x297" match; the custom form is then split on
        // the upper-case X.
        const QString papel = atr(a, "papel").toUpper();
        if (papel.isEmpty() || papel == QLatin1String("A4")) {
            m->papel = QSizeF(210, 297);
            m->idPapel = QPageSize::A4;
        } else if (papel == QLatin1String("A5")) {
            m->papel = QSizeF(148, 210);
            m->idPapel = QPageSize::A5;
        } else if (papel == QLatin1String("CARTA")) {
            m->papel = QSizeF(215.9, 279.4);
            m->idPapel = QPageSize::Letter;
        } else if (papel == QLatin1String("OFICIO") || papel == QLatin1String("OFÍCIO")) {
            m->papel = QSizeF(215.9, 355.6);
            m->idPapel = QPageSize::Legal;
        } else {
            // Example: "100x150" becomes "100X150", giving a 100 by 150 mm page. "100x10" fails
            // the 20 mm minimum, and a size without two numbers fails too.
            const QStringList p = papel.split(QLatin1Char('X'));
            bool ok1 = false, ok2 = false;
            if (p.size() == 2)
                m->papel = QSizeF(p[0].toDouble(&ok1), p[1].toDouble(&ok2));
            if (!ok1 || !ok2 || m->papel.width() < 20 || m->papel.height() < 20)
                return falhar(QStringLiteral("papel desconhecido \"%1\" (use A4, A5, Carta, Oficio ou LARGURAxALTURA em mm)").arg(papel));
            m->idPapel = QPageSize::Custom;
        }
        // An absent orientation, or "retrato", keeps the default portrait.
        const QString ori = atr(a, "orientacao").toLower();
        if (ori == QLatin1String("paisagem"))
            m->orientacao = QPageLayout::Landscape;
        else if (!ori.isEmpty() && ori != QLatin1String("retrato"))
            return falhar(QStringLiteral("orientação deve ser retrato ou paisagem"));
        const QString mg = atr(a, "margens");
        if (!mg.isEmpty()) {
            QVector<double> v;
            // Values are separated by spaces, commas or semicolons, so decimals need a point.
            // "10,5" reads as two values and is rejected for being neither one nor four.
            for (const QString& s : mg.split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts)) {
                bool ok = false;
                v << s.toDouble(&ok);
                if (!ok || v.last() < 0)
                    return falhar(QStringLiteral("margens inválidas \"%1\"").arg(mg));
            }
            // One value sets all four margins. Four values are taken as left, top, right, bottom,
            // in QMarginsF order.
            if (v.size() == 1)
                m->margens = QMarginsF(v[0], v[0], v[0], v[0]);
            else if (v.size() == 4)
                m->margens = QMarginsF(v[0], v[1], v[2], v[3]);
            else
                return falhar(QStringLiteral("margens: escreva uma medida ou quatro (esquerda cima direita baixo)"));
        }
        // Root style attributes such as fonte, tamanho and cor form the style every band starts
        // from.
        EstiloTexto base;
        if (!lerEstilo(a, &base, nullptr))
            return false;
        // The usable width is fixed before any band is read, because flexible columns are sized
        // from it. Example: A4 portrait with 12 mm side margins gives 210 - 24 = 186 mm, and
        // landscape gives 297 - 24 = 273 mm.
        m_largura = m->larguraUtil();
        if (m_largura < 10)
            return falhar(QStringLiteral("as margens não deixam espaço na página"));

        // Each band reader consumes its element up to its end tag, so this loop sees only the
        // root's direct children, in any order. readNextStartElement returns false at </relatorio>
        // or on an XML error.
        while (x.readNextStartElement()) {
            const QStringView n = x.name();
            if (n == QLatin1String("titulo")) {
                if (!lerBanda(&m->titulo_, TipoBanda::Titulo, base))
                    return false;
            } else if (n == QLatin1String("cabecalhoPagina")) {
                if (!lerBanda(&m->cabecalhoPagina, TipoBanda::CabecalhoPagina, base))
                    return false;
            } else if (n == QLatin1String("cabecalhoColunas")) {
                if (!lerBanda(&m->cabecalhoColunas, TipoBanda::CabecalhoColunas, base))
                    return false;
            } else if (n == QLatin1String("detalhe")) {
                const auto d = x.attributes();
                // The detail band needs a dataset name. It becomes fontePrincipal, which
                // fontesReferidas lists first.
                m->fontePrincipal = atr(d, "dataset");
                if (m->fontePrincipal.isEmpty())
                    return falhar(QStringLiteral("<detalhe> precisa de dataset=\"...\""));
                const QString reg = atr(d, "registros").toLower();
                if (reg == QLatin1String("atual"))
                    m->registroAtual = true;
                else if (!reg.isEmpty() && reg != QLatin1String("todos"))
                    return falhar(QStringLiteral("registros deve ser todos ou atual"));
                if (!lerBanda(&m->detalhe, TipoBanda::Detalhe, base))
                    return false;
            } else if (n == QLatin1String("grupo")) {
                GrupoModelo g;
                g.textoExpressao = atr(x.attributes(), "expressao");
                // Surrounding brackets are optional: "[Filmes.GENERO]" and "Filmes.GENERO" compile
                // to the same expression.
                if (g.textoExpressao.startsWith(QLatin1Char('[')) && g.textoExpressao.endsWith(QLatin1Char(']')))
                    g.textoExpressao = g.textoExpressao.mid(1, g.textoExpressao.size() - 2);
                QString e;
                g.expressao = compilarExpressao(g.textoExpressao, &e);
                // compilarExpressao gives a null pointer on failure. An empty expression gets its
                // own message; other failures pass on the compiler's message.
                if (!g.expressao)
                    return falhar(g.textoExpressao.isEmpty() ? QStringLiteral("<grupo> precisa de expressao=\"Dataset.CAMPO\"") : e);
                const bool nova = sim(atr(x.attributes(), "novaPagina"));
                g.ordenar = sim(atr(x.attributes(), "ordenar"));
                while (x.readNextStartElement()) {
                    if (x.name() == QLatin1String("cabecalho")) {
                        if (!lerBanda(&g.cabecalho, TipoBanda::CabecalhoGrupo, base))
                            return false;
                    } else if (x.name() == QLatin1String("rodape")) {
                        if (!lerBanda(&g.rodape, TipoBanda::RodapeGrupo, base))
                            return false;
                    } else
                        return falhar(QStringLiteral("dentro de <grupo> só cabem <cabecalho> e <rodape>"));
                }
                // novaPagina may be written on <grupo> or on its <cabecalho>, and OR-ing here
                // keeps either one. lerBanda only sets the flag when the attribute is present, so
                // the header's value is not reset.
                g.cabecalho.novaPagina = g.cabecalho.novaPagina || nova;
                m->grupos << g;
            } else if (n == QLatin1String("resumo")) {
                if (!lerBanda(&m->resumo, TipoBanda::Resumo, base))
                    return false;
            } else if (n == QLatin1String("rodapePagina")) {
                if (!lerBanda(&m->rodapePagina, TipoBanda::RodapePagina, base))
                    return false;
            } else
                return falhar(QStringLiteral("elemento desconhecido <%1>").arg(n.toString()));
        }
        // readNextStartElement also stops on malformed XML, so the loop ending does not by itself
        // mean success.
        if (x.hasError())
            return falhar(x.errorString());
        // Groups split detail rows, so a template with groups but no <detalhe> is rejected.
        if (!m->grupos.isEmpty() && !m->detalhe.existe)
            return falhar(QStringLiteral("grupos precisam de uma banda <detalhe>"));
        // Runs last because it needs the finished detail band and every other band.
        completarColunas(m);
        return true;
    }

    QString erro;

private:
    // Only the first message is kept, so readers that fail in turn up the call chain still report
    // the original cause. Returning false lets callers write return falhar(...).
    bool falhar(const QString& motivo)
    {
        if (erro.isEmpty())
            erro = QStringLiteral("linha %1: %2").arg(x.lineNumber()).arg(motivo);
        return false;
    }

    // Reads a millimetre measure into *v. An absent attribute leaves *v unchanged, so the caller's
    // default stands. Decimal commas are accepted ("2,5" reads as 2.5) and negatives are rejected.
    // With asterisco, "*" stores -1, the model's "up to the edge" width.
    bool medida(const QXmlStreamAttributes& a, const char* nome, double* v, bool asterisco = false)
    {
        const QString s = atr(a, nome);
        if (s.isEmpty())
            return true;
        if (asterisco && s == QLatin1String("*")) {
            *v = -1;
            return true;
        }
        bool ok = false;
        const double d = QString(s).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok || d < 0)
            return falhar(QStringLiteral("medida inválida %1=\"%2\"").arg(QLatin1String(nome), s));
        *v = d;
        return true;
    }

    // Accepts what QColor parses from text, such as "#E4E9F0" or a colour name. An absent
    // attribute keeps *c; an unreadable one fails.
    bool cor(const QXmlStreamAttributes& a, const char* nome, QColor* c)
    {
        const QString s = atr(a, nome);
        if (s.isEmpty())
            return true;
        QColor k(s);
        if (!k.isValid())
            return falhar(QStringLiteral("cor inválida %1=\"%2\"").arg(QLatin1String(nome), s));
        *c = k;
        return true;
    }

    // Overrides in *e only the attributes that are present, so everything else inherited from the
    // band or root is kept. The size check also runs on an inherited value. When alinhou is given,
    // it is set if a horizontal alignment was written.
    bool lerEstilo(const QXmlStreamAttributes& a, EstiloTexto* e, bool* alinhou)
    {
        if (!atr(a, "fonte").isEmpty())
            e->familia = atr(a, "fonte");
        double t = e->tamanho;
        if (!medida(a, "tamanho", &t))
            return false;
        if (t < 3 || t > 96)
            return falhar(QStringLiteral("tamanho de fonte fora de 3 a 96"));
        e->tamanho = t;
        if (!atr(a, "negrito").isEmpty())
            e->negrito = sim(atr(a, "negrito"));
        if (!atr(a, "italico").isEmpty())
            e->italico = sim(atr(a, "italico"));
        if (!atr(a, "sublinhado").isEmpty())
            e->sublinhado = sim(atr(a, "sublinhado"));
        if (!atr(a, "quebrar").isEmpty())
            e->quebrar = sim(atr(a, "quebrar"));
        if (!cor(a, "cor", &e->cor) || !medida(a, "recuo", &e->recuo))
            return false;
        const QString al = atr(a, "alinhamento").toLower();
        // Horizontal and vertical parts are kept apart, so writing only one, e.g.
        // alinhamento="direita", keeps the inherited vertical centring.
        Qt::Alignment h = e->alinhamento & Qt::AlignHorizontal_Mask;
        Qt::Alignment v = e->alinhamento & Qt::AlignVertical_Mask;
        if (!al.isEmpty()) {
            if (al == QLatin1String("esquerda"))
                h = Qt::AlignLeft;
            else if (al == QLatin1String("centro"))
                h = Qt::AlignHCenter;
            else if (al == QLatin1String("direita"))
                h = Qt::AlignRight;
            else if (al == QLatin1String("justificado"))
                h = Qt::AlignJustify;
            else
                return falhar(QStringLiteral("alinhamento deve ser esquerda, centro, direita ou justificado"));
            if (alinhou)
                *alinhou = true;
        }
        const QString va = atr(a, "vertical").toLower();
        if (!va.isEmpty()) {
            if (va == QLatin1String("topo"))
                v = Qt::AlignTop;
            else if (va == QLatin1String("meio"))
                v = Qt::AlignVCenter;
            else if (va == QLatin1String("base"))
                v = Qt::AlignBottom;
            else
                return falhar(QStringLiteral("vertical deve ser topo, meio ou base"));
        }
        e->alinhamento = h | v;
        return true;
    }

    // A borda attribute replaces the borders entirely. Its words are OR-ed, so "cima baixo" gives
    // 2 | 8 = 10, and "nenhuma" alone gives no border.
    bool lerBordas(const QXmlStreamAttributes& a, int* b)
    {
        const QString s = atr(a, "borda").toLower();
        if (s.isEmpty())
            return true;
        *b = BordaNenhuma;
        for (const QString& p : s.split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts)) {
            if (p == QLatin1String("todas"))
                *b |= BordaTodas;
            else if (p == QLatin1String("esquerda"))
                *b |= BordaEsquerda;
            else if (p == QLatin1String("cima"))
                *b |= BordaCima;
            else if (p == QLatin1String("direita"))
                *b |= BordaDireita;
            else if (p == QLatin1String("baixo"))
                *b |= BordaBaixo;
            else if (p != QLatin1String("nenhuma"))
                return falhar(QStringLiteral("borda desconhecida \"%1\"").arg(p));
        }
        return true;
    }

    // Fills *b from the current element and its children, leaving the reader at the band's end
    // tag. The band style copies the base, and each element's style copies the band's.
    bool lerBanda(BandaModelo* b, TipoBanda tipo, const EstiloTexto& base)
    {
        b->tipo = tipo;
        b->existe = true;
        const auto a = x.attributes();
        // Bands are 6 mm high unless altura says otherwise.
        b->altura = 6;
        if (!medida(a, "altura", &b->altura) || !cor(a, "fundo", &b->fundo) || !cor(a, "zebra", &b->zebra))
            return false;
        if (!atr(a, "novaPagina").isEmpty())
            b->novaPagina = sim(atr(a, "novaPagina"));
        if (!atr(a, "naPrimeira").isEmpty())
            b->naPrimeiraPagina = sim(atr(a, "naPrimeira"));
        // Only the detail band can print rows side by side. colunas is checked to lie in 1 to 20,
        // and espacoColunas is read only in that case.
        if (tipo == TipoBanda::Detalhe && !atr(a, "colunas").isEmpty()) {
            bool ok = false;
            b->colunas = atr(a, "colunas").toInt(&ok);
            if (!ok || b->colunas < 1 || b->colunas > 20)
                return falhar(QStringLiteral("colunas deve ser um número de 1 a 20"));
            if (!medida(a, "espacoColunas", &b->espacoColunas))
                return false;
        }
        EstiloTexto estilo = base;
        if (!lerEstilo(a, &estilo, nullptr))
            return false;
        // proximoX is where the next <coluna> starts. Fixed widths are added as they come;
        // flexible columns are recorded by index and sized after the loop.
        double proximoX = 0;
        QVector<int> flexiveis;
        while (x.readNextStartElement()) {
            const QStringView n = x.name();
            ElementoModelo e;
            e.estilo = estilo;
            const auto ea = x.attributes();
            if (n == QLatin1String("texto") || n == QLatin1String("coluna"))
                e.tipo = ElementoModelo::Texto;
            else if (n == QLatin1String("imagem"))
                e.tipo = ElementoModelo::Imagem;
            else if (n == QLatin1String("linha"))
                e.tipo = ElementoModelo::Linha;
            else if (n == QLatin1String("retangulo"))
                e.tipo = ElementoModelo::Retangulo;
            else if (n == QLatin1String("codigobarras"))
                e.tipo = ElementoModelo::CodigoBarras;
            else if (n == QLatin1String("codigoqr"))
                e.tipo = ElementoModelo::CodigoQR;
            else
                return falhar(QStringLiteral("elemento desconhecido <%1> na banda").arg(n.toString()));
            // A <coluna> is a text element laid out automatically: any x attribute is overwritten,
            // and it starts where the previous column ended.
            const bool coluna = n == QLatin1String("coluna");
            if (!medida(ea, "x", &e.x) || !medida(ea, "y", &e.y) || !medida(ea, "l", &e.l, true)
                || !medida(ea, "a", &e.a) || !medida(ea, "espessura", &e.espessura)
                || !lerEstilo(ea, &e.estilo, &e.alinhamentoExplicito) || !cor(ea, "fundo", &e.fundo)
                || !cor(ea, "corBorda", &e.corBorda) || !lerBordas(ea, &e.bordas))
                return false;
            e.titulo = atr(ea, "titulo");
            // nome falls back to titulo, so a column titled "Ano" can be referenced by other bands
            // with coluna="ano", since the match ignores case.
            e.nome = atr(ea, "nome").isEmpty() ? e.titulo : atr(ea, "nome");
            e.refColuna = atr(ea, "coluna");
            e.arquivo = atr(ea, "arquivo");
            // A line with no height is horizontal rather than reaching the band's bottom.
            if (e.tipo == ElementoModelo::Linha && !ea.hasAttribute(QLatin1String("a")))
                e.a = 0;
            if (coluna) {
                e.x = proximoX;
                if (!ea.hasAttribute(QLatin1String("l")))
                    return falhar(QStringLiteral("<coluna> precisa da largura l=\"...\" (ou l=\"*\")"));
                if (e.l < 0)
                    flexiveis << int(b->elementos.size());
                else
                    proximoX += e.l;
            }
            // The element's text, including text inside nested tags, is the template text. Reading
            // it also moves the reader past the end tag.
            QString texto = x.readElementText(QXmlStreamReader::IncludeChildElements);
            if (x.hasError())
                return falhar(x.errorString());
            const QString formato = atr(ea, "formato");
            texto = texto.trimmed();
            QString err;
            if (!compilarTexto(texto, &e.texto, &err))
                return falhar(err);
            // A formato on the element applies to each expression part not already marked
            // formatoExplicito; parts with their own format are left alone.
            if (!formato.isEmpty()) {
                const FormatoTexto f = lerFormato(formato);
                if (!f.valido)
                    return falhar(QStringLiteral("formato desconhecido \"%1\"").arg(formato));
                for (ParteTexto& p : e.texto.partes)
                    if (p.expr && !p.formatoExplicito) {
                        p.formato = f;
                        p.formatoExplicito = true;
                    }
            }
            b->elementos << e;
        }
        // Columns with width "*" share what the fixed ones leave.
        if (!flexiveis.isEmpty()) {
            // Example: with width 186 and columns A l=30, B l="*", C l=40, the fixed widths total
            // 70, so B gets 116. At least 10 mm is shared even when the fixed columns fill the
            // page.
            const double resto = qMax(10.0, m_largura - proximoX) / flexiveis.size();
            double deslocamento = 0;
            for (int i = 0; i < b->elementos.size(); ++i) {
                ElementoModelo& e = b->elementos[i];
                // Each element moves by the widths of the flexible columns before it. In the
                // example, B stays at x=30 and C moves from 30 to 146; non-column elements after a
                // flexible column move too.
                e.x += deslocamento;
                if (flexiveis.contains(i)) {
                    e.l = resto;
                    deslocamento += resto;
                }
            }
        }
        return true;
    }

    // Derives column titles and aligns elements that name a detail column. It needs every band
    // already read.
    void completarColunas(ModeloRelatorio* m)
    {
        QVector<const ElementoModelo*> colunas;
        // Only text elements with a title on the top row of the detail band (y under 0.5 mm)
        // become titles.
        for (const ElementoModelo& e : m->detalhe.elementos)
            if (e.tipo == ElementoModelo::Texto && !e.titulo.isEmpty() && e.y < 0.5)
                colunas << &e;
        // Column titles go into the column header band unless it draws its own.
        if (!colunas.isEmpty() && m->cabecalhoColunas.elementos.isEmpty()) {
            BandaModelo& c = m->cabecalhoColunas;
            // A missing header band is created with a default height and fill. An existing but
            // empty one keeps its own height and colours.
            if (!c.existe) {
                c.existe = true;
                c.tipo = TipoBanda::CabecalhoColunas;
                c.altura = 6.5;
                c.fundo = QColor(0xE4, 0xE9, 0xF0);
            }
            for (const ElementoModelo* d : colunas) {
                // Copying the detail element keeps its x, width and alignment, so each title sits
                // over its column.
                ElementoModelo t = *d;
                t.estilo.negrito = true;
                t.estilo.quebrar = false;
                t.estilo.cor = QColor(0x1F, 0x2D, 0x3D);
                t.fundo = QColor();
                t.bordas = BordaBaixo;
                t.espessura = 0.3;
                t.corBorda = QColor(0x5A, 0x6B, 0x80);
                t.y = 0;
                // A height of -1 makes the title fill the header band's height.
                t.a = -1;
                // Each "[" in the title is doubled before compiling, so the title is treated as
                // literal text.
                compilarTexto(QString(t.titulo).replace(QLatin1Char('['), QStringLiteral("[[")), &t.texto, nullptr);
                c.elementos << t;
            }
        }
        // Matches refColuna against the detail elements' names without regard to case, taking the
        // first match. x and width are copied, and the horizontal alignment too unless the element
        // wrote its own. An unmatched name leaves the element where it was.
        auto resolver = [&](BandaModelo& b) {
            for (ElementoModelo& e : b.elementos) {
                if (e.refColuna.isEmpty())
                    continue;
                for (const ElementoModelo& d : m->detalhe.elementos)
                    if (d.nome.compare(e.refColuna, Qt::CaseInsensitive) == 0) {
                        e.x = d.x;
                        e.l = d.l;
                        if (!e.alinhamentoExplicito)
                            e.estilo.alinhamento = (d.estilo.alinhamento & Qt::AlignHorizontal_Mask)
                                | (e.estilo.alinhamento & Qt::AlignVertical_Mask);
                        break;
                    }
            }
        };
        // The detail band itself is not resolved. The header band is resolved after its generated
        // titles were added.
        for (BandaModelo* b : {&m->titulo_, &m->cabecalhoPagina, &m->cabecalhoColunas, &m->resumo, &m->rodapePagina})
            resolver(*b);
        for (GrupoModelo& g : m->grupos) {
            resolver(g.cabecalho);
            resolver(g.rodape);
        }
    }

    QXmlStreamReader x;
    // This is the width of A4 portrait with the default margins; ler replaces it before any band
    // uses it.
    double m_largura = 186;
};
} // namespace

// Collects dataset names from every expression in every band and group. Names are compared without
// regard to case, keeping the first spelling met. The detail dataset goes first even if no
// expression names it.
QStringList ModeloRelatorio::fontesReferidas() const
{
    QStringList nomes;
    auto juntar = [&](const No* n) {
        if (!n)
            return;
        QVector<const No*> cs;
        // camposReferidos collects the field nodes under n, and each node carries its dataset name
        // in fonte.
        camposReferidos(*n, &cs);
        for (const No* c : cs)
            if (!nomes.contains(c->fonte, Qt::CaseInsensitive))
                nomes << c->fonte;
    };
    auto banda = [&](const BandaModelo& b) {
        for (const ElementoModelo& e : b.elementos)
            for (const ParteTexto& p : e.texto.partes)
                juntar(p.expr.get());
    };
    for (const BandaModelo* b : {&titulo_, &cabecalhoPagina, &cabecalhoColunas, &detalhe, &resumo, &rodapePagina})
        banda(*b);
    for (const GrupoModelo& g : grupos) {
        juntar(g.expressao.get());
        banda(g.cabecalho);
        banda(g.rodape);
    }
    if (!fontePrincipal.isEmpty() && !nomes.contains(fontePrincipal, Qt::CaseInsensitive))
        nomes.prepend(fontePrincipal);
    return nomes;
}

// The model is reset before parsing. On failure it may hold what was read up to the error, and
// erro gets the reader's line-numbered message.
bool lerModeloRelatorio(const QByteArray& conteudo, ModeloRelatorio* modelo, QString* erro)
{
    Leitor l(conteudo);
    *modelo = ModeloRelatorio{};
    if (!l.ler(modelo)) {
        if (erro)
            *erro = l.erro;
        return false;
    }
    return true;
}

bool lerModeloRelatorioArquivo(const QString& caminho, ModeloRelatorio* modelo, QString* erro)
{
    QFile f(caminho);
    // Checking existence first gives a plain message instead of the open error.
    if (!f.exists()) {
        if (erro)
            *erro = QStringLiteral("o arquivo não existe");
        return false;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        if (erro)
            *erro = f.errorString();
        return false;
    }
    if (!lerModeloRelatorio(f.readAll(), modelo, erro))
        return false;
    // arquivo is set only after a successful read, because lerModeloRelatorio resets the model
    // first.
    modelo->arquivo = caminho;
    return true;
}
