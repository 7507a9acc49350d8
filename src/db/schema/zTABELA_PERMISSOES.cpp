/*
 * Returns the PERMISSOES definition, keyed by PER_CODIGO: each row ties a required employee code
 * and a PER_ACAO of up to 100 characters to an optional PER_PERMISSAO.
 */
#include "db/schema/DefinicaoTabela.h"

const DefinicaoTabela& zTABELA_PERMISSOES()
{
    static const DefinicaoTabela d{QStringLiteral("PERMISSOES"), QStringLiteral("PER_CODIGO"), true,
        QStringLiteral("sp_gen_permissoes_id"),
        {
            QStringLiteral("PER_CODIGO INTEGER NOT NULL"),
            QStringLiteral("PER_FUNCIONARIO INTEGER NOT NULL"),
            QStringLiteral("PER_ACAO VARCHAR(100) CHARACTER SET WIN1252 NOT NULL COLLATE WIN_PTBR"),
            QStringLiteral("PER_PERMISSAO VARCHAR(100)CHARACTER SET WIN1252 COLLATE WIN_PTBR"),
        }};
    return d;
}
