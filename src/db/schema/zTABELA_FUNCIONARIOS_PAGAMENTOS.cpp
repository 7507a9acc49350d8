/*
 * Returns the FUNCIONARIOS_PAGAMENTOS definition, keyed by FPAG_CODIGO. Every column except
 * FPAG_OBS is NOT NULL: each row must carry the employee, the payment date and time, an initial
 * and a final date, and the three amounts, which default to 0 when an insert leaves them out.
 */
#include "db/schema/DefinicaoTabela.h"

const DefinicaoTabela& zTABELA_FUNCIONARIOS_PAGAMENTOS()
{
    static const DefinicaoTabela d{QStringLiteral("FUNCIONARIOS_PAGAMENTOS"), QStringLiteral("FPAG_CODIGO"), true,
        QStringLiteral("sp_gen_funcionarios_pagamentos_"),
        {
            QStringLiteral("FPAG_CODIGO INTEGER NOT NULL"),
            QStringLiteral("FPAG_FUNCIONARIO INTEGER NOT NULL"),
            QStringLiteral("FPAG_DATA_PAG DATE NOT NULL"),
            QStringLiteral("FPAG_HORA_PAG TIME NOT NULL"),
            QStringLiteral("FPAG_DT_INICIAL DATE NOT NULL"),
            QStringLiteral("FPAG_DT_FINAL DATE NOT NULL"),
            QStringLiteral("FPAG_SALARIO DECIMAL(15,2) DEFAULT 0 NOT NULL"),
            QStringLiteral("FPAG_COMISSAO DECIMAL(15,2) DEFAULT 0 NOT NULL"),
            QStringLiteral("FPAG_CUSTO DECIMAL(15,2) DEFAULT 0 NOT NULL"),
            QStringLiteral("FPAG_OBS BLOB SUB_TYPE 1 SEGMENT SIZE 80"),
        }};
    return d;
}
