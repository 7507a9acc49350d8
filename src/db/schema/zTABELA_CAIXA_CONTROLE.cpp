/*
 * Returns the CAIXA_CONTROLE definition, keyed by CAI_CODIGO from its own generator. The opening
 * timestamp, both balances and CAI_FUNCIONARIOABRIU are NOT NULL, while the closing timestamp and
 * CAI_FUNCIONARIOFECHOU may be null, so a row can exist with only its opening side filled.
 */
#include "db/schema/DefinicaoTabela.h"

const DefinicaoTabela& zTABELA_CAIXA_CONTROLE()
{
    static const DefinicaoTabela d{QStringLiteral("CAIXA_CONTROLE"), QStringLiteral("CAI_CODIGO"), true,
        QStringLiteral("sp_gen_caixa_controle_id"),
        {
            QStringLiteral("CAI_CODIGO INTEGER NOT NULL"),
            QStringLiteral("CAI_DATAABERTURA TIMESTAMP NOT NULL"),
            QStringLiteral("CAI_DATAFECHAMENTO TIMESTAMP"),
            QStringLiteral("CAI_SALDOINICIAL DECIMAL(15,2) DEFAULT 0 NOT NULL"),
            QStringLiteral("CAI_SALDOFINAL DECIMAL(15,2) DEFAULT 0 NOT NULL"),
            QStringLiteral("CAI_FUNCIONARIOABRIU INTEGER NOT NULL"),
            QStringLiteral("CAI_FUNCIONARIOFECHOU INTEGER"),
            QStringLiteral("CAI_OBS VARCHAR(255) CHARACTER SET WIN1252"),
            QStringLiteral("CAI_STATUS INTEGER"),
        }};
    return d;
}
