/*
 * Returns the CONFIGURACOES definition, a key-value table keyed by the text column CHAVE.
 */
#include "db/schema/DefinicaoTabela.h"

#include "db/funcaoConfig.h"

const DefinicaoTabela& zTABELA_CONFIGURACOES()
{
    // Unlike the integer-keyed tables, the flag is false and the generator name empty; VALOR's
    // length is kTamanhoValorConfig, substituted when the static is built.
    static const DefinicaoTabela d{QStringLiteral("CONFIGURACOES"), QStringLiteral("CHAVE"), false,
        QStringLiteral(""),
        {
            QStringLiteral("CHAVE VARCHAR(100) CHARACTER SET WIN1252 NOT NULL COLLATE WIN_PTBR"),
            QStringLiteral("VALOR VARCHAR(%1) CHARACTER SET WIN1252 COLLATE WIN_PTBR").arg(kTamanhoValorConfig),
            QStringLiteral("DESCRICAO VARCHAR(255) CHARACTER SET WIN1252 COLLATE WIN_PTBR"),
        }};
    return d;
}
