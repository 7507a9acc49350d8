#include "db/schema/DefinicaoTabela.h"

// The audit trail: one row per deletion, cancellation, register opening or closing, manual balance
// edit or permission change, written in the transaction of the change. Nothing deletes from it.
const DefinicaoTabela& zTABELA_AUDITORIA()
{
    static const DefinicaoTabela d{QStringLiteral("AUDITORIA"), QStringLiteral("AUD_CODIGO"), true,
        QStringLiteral("sp_gen_auditoria_id"),
        {
            QStringLiteral("AUD_CODIGO INTEGER NOT NULL"),
            QStringLiteral("AUD_DATA TIMESTAMP NOT NULL"),
            QStringLiteral("AUD_FUNCIONARIO INTEGER"),
            QStringLiteral("AUD_COMPUTADOR VARCHAR(60) CHARACTER SET WIN1252 COLLATE WIN_PTBR"),
            QStringLiteral("AUD_OPERACAO VARCHAR(30) CHARACTER SET WIN1252 NOT NULL COLLATE WIN_PTBR"),
            QStringLiteral("AUD_TABELA VARCHAR(31) CHARACTER SET WIN1252 NOT NULL COLLATE WIN_PTBR"),
            QStringLiteral("AUD_CHAVE VARCHAR(60) CHARACTER SET WIN1252 COLLATE WIN_PTBR"),
            QStringLiteral("AUD_ANTES BLOB SUB_TYPE 1 SEGMENT SIZE 80"),
            QStringLiteral("AUD_DEPOIS BLOB SUB_TYPE 1 SEGMENT SIZE 80"),
        }};
    return d;
}
