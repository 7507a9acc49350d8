/*
 * Returns the CAIXA table definition: table name, key column CAIXA_CODIGO, the flag and generator
 * name DefinicaoTabela takes, and each column as a DDL fragment in table order. Only the key and
 * CAIXA_CONTA are NOT NULL. The DECIMAL(15,2) amount columns default to 0, so an insert that
 * leaves them out stores 0 rather than null.
 */
#include "db/schema/DefinicaoTabela.h"

const DefinicaoTabela& zTABELA_CAIXA()
{
    // A function-local static, built on the first call; every later call returns a reference to
    // that same object.
    static const DefinicaoTabela d{QStringLiteral("CAIXA"), QStringLiteral("CAIXA_CODIGO"), true,
        QStringLiteral("sp_gen_caixa_id"),
        {
            QStringLiteral("CAIXA_CODIGO INTEGER NOT NULL"),
            QStringLiteral("CAIXA_CONTA VARCHAR(30) CHARACTER SET WIN1252 NOT NULL COLLATE WIN_PTBR"),
            QStringLiteral("CAIXA_DOCUMENTO VARCHAR(25) CHARACTER SET WIN1252 COLLATE WIN_PTBR"),
            QStringLiteral("CAIXA_DATA DATE"),
            QStringLiteral("CAIXA_HORA TIME"),
            QStringLiteral("CAIXA_VCUSTO DECIMAL(15,2) DEFAULT 0"),
            QStringLiteral("CAIXA_ENTRADA DECIMAL(15,2) DEFAULT 0"),
            QStringLiteral("CAIXA_SAIDA DECIMAL(15,2) DEFAULT 0"),
            QStringLiteral("CAIXA_RJUROS DECIMAL(15,2) DEFAULT 0"),
            QStringLiteral("CAIXA_PJUROS DECIMAL(15,2) DEFAULT 0"),
            QStringLiteral("CAIXA_VATUAL DECIMAL(15,2) DEFAULT 0"),
            QStringLiteral("CAIXA_FPAGAMENTO VARCHAR(30) CHARACTER SET WIN1252 COLLATE WIN_PTBR"),
            QStringLiteral("CAIXA_FUNCIONARIO INTEGER"),
            QStringLiteral("CAIXA_VCOMISSAO DECIMAL(15,2) DEFAULT 0"),
            QStringLiteral("CAIXA_OBS BLOB SUB_TYPE 1 SEGMENT SIZE 80"),
            QStringLiteral("CAIXA_VPAGAMENTO INTEGER"),
            QStringLiteral("CAIXA_IDCONTROLE INTEGER"),
            QStringLiteral("CAIXA_CLIENTE INTEGER"),
            QStringLiteral("CAIXA_FORNECEDOR INTEGER"),
        }};
    return d;
}
