/*
 * Returns the two-column CLIENTES_GRUPO definition: integer key CLI_GRUPO_ID from its own
 * generator, and a required name of at most 25 characters.
 */
#include "db/schema/DefinicaoTabela.h"

const DefinicaoTabela& zTABELA_CLIENTES_GRUPO()
{
    static const DefinicaoTabela d{QStringLiteral("CLIENTES_GRUPO"), QStringLiteral("CLI_GRUPO_ID"), true,
        QStringLiteral("sp_gen_clientes_grupo_id"),
        {
            QStringLiteral("CLI_GRUPO_ID INTEGER NOT NULL"),
            QStringLiteral("CLI_GRUPO_NOME VARCHAR(25) CHARACTER SET WIN1252 NOT NULL COLLATE WIN_PTBR"),
        }};
    return d;
}
