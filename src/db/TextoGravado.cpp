/*
 * Checks texts before a save. caracteresForaDoBanco lists the characters the database cannot
 * store, and larguraColuna reads a column's width from its table definition. textoRecusado applies
 * both checks to each field in order and stops at the first failure.
 */
#include "db/TextoGravado.h"

#include "db/funcaoPadraoLike.h"
#include "db/schema/DefinicaoTabela.h"

#include <QRegularExpression>

QString caracteresForaDoBanco(const QString& texto)
{
    QString r;
    // Walks code points rather than UTF-16 units, so a character outside the basic plane is tested
    // and reported whole.
    for (const char32_t c : texto.toUcs4()) {
        const QString s = QString::fromUcs4(&c, 1);
        if (!textoCabeNoBanco(s) && !r.contains(s))
            r += r.isEmpty() ? s : QLatin1Char(' ') + s;
    }
    return r;
}

int larguraColuna(const QString& tabela, const QString& coluna)
{
    const DefinicaoTabela* def = definicaoTabela(tabela);
    if (!def)
        return 0;
    // Matches definitions that begin with a name followed by CHAR(n) or VARCHAR(n): "NOME
    // VARCHAR(60) ..." gives 60 for NOME, while a memo or numeric column never matches and gives
    // 0.
    static const QRegularExpression tipo(QStringLiteral("^(\\w+)\\s+(?:VAR)?CHAR\\((\\d+)\\)"), QRegularExpression::CaseInsensitiveOption);
    for (const QString& c : def->colunas) {
        const QRegularExpressionMatch m = tipo.match(c);
        if (m.hasMatch() && m.captured(1).compare(coluna, Qt::CaseInsensitive) == 0)
            return m.captured(2).toInt();
    }
    return 0;
}

std::optional<TextoRecusado> textoRecusado(const QList<TextoGravado>& campos)
{
    for (int i = 0; i < campos.size(); ++i) {
        const TextoGravado& c = campos[i];
        const QString fora = caracteresForaDoBanco(c.texto);
        if (!fora.isEmpty())
            return TextoRecusado{i, QStringLiteral("O campo \"%1\" tem caracteres que não podem ser gravados: %2\n\n"
                                                   "Troque-os ou apague-os e tente de novo.")
                                        .arg(c.rotulo, fora)};
        // The character check runs first, so a text that fails both checks is reported for its
        // characters.
        if (c.largura > 0 && c.texto.size() > c.largura)
            return TextoRecusado{i, QStringLiteral("O campo \"%1\" aceita no máximo %2 caracteres (tem %3).")
                                        .arg(c.rotulo)
                                        .arg(c.largura)
                                        .arg(c.texto.size())};
    }
    return std::nullopt;
}
