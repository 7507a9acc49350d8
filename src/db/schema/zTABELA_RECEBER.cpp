/*
 * Returns the RECEBER definition, keyed by REC_CODIGO. The receipt code reads it: REC_CLIENTE is
 * joined to CLIENTES, and an instalment's remaining debt is REC_VR_TOTAL minus REC_VR_RECEBIDO,
 * with a null received amount read as 0.
 */
#include "db/schema/DefinicaoTabela.h"

const DefinicaoTabela& zTABELA_RECEBER()
{
    // REC_VR_TOTAL is the only NOT NULL amount, so the debt sum can subtract from it without
    // COALESCE; REC_VR_RECEBIDO and REC_CLIENTE may be null, and the receipt queries handle both
    // cases.
    static const DefinicaoTabela d{QStringLiteral("RECEBER"), QStringLiteral("REC_CODIGO"), true,
        QStringLiteral("sp_gen_receber_id"),
        {
            QStringLiteral("REC_CODIGO INTEGER NOT NULL"),
            QStringLiteral("REC_CONTA VARCHAR(30) CHARACTER SET WIN1252 NOT NULL COLLATE WIN_PTBR"),
            QStringLiteral("REC_PARCELA VARCHAR(5) CHARACTER SET WIN1252 COLLATE WIN_PTBR"),
            QStringLiteral("REC_DOCUMENTO VARCHAR(25) CHARACTER SET WIN1252 COLLATE WIN_PTBR"),
            QStringLiteral("REC_CLIENTE INTEGER"),
            QStringLiteral("REC_DT_EMISSAO DATE NOT NULL"),
            QStringLiteral("REC_HR_EMISSAO TIME NOT NULL"),
            QStringLiteral("REC_DT_VENCIMENTO DATE"),
            QStringLiteral("REC_DT_RECEBIMENTO DATE"),
            QStringLiteral("REC_HR_RECEBIMENTO TIME"),
            QStringLiteral("REC_VR_CUSTO DECIMAL(15,2) DEFAULT 0"),
            QStringLiteral("REC_VR_TOTAL DECIMAL(15,2) DEFAULT 0 NOT NULL"),
            QStringLiteral("REC_VR_RECEBIDO DECIMAL(15,2) DEFAULT 0"),
            QStringLiteral("REC_FUNCIONARIO INTEGER"),
            QStringLiteral("REC_COMISSAO DECIMAL(15,2) DEFAULT 0"),
            QStringLiteral("REC_OBS BLOB SUB_TYPE 1 SEGMENT SIZE 10"),
            QStringLiteral("REC_IDCONTROLE INTEGER"),
        }};
    return d;
}
