/*
 * Returns the PAGAR definition, keyed by PAG_CODIGO from sp_gen_pagar_id. Only the key, PAG_CONTA
 * and the emission date and time are required; the due date, payment date and time, supplier,
 * employee and PAG_IDCONTROLE may be null, and the three amounts default to 0.
 */
#include "db/schema/DefinicaoTabela.h"

const DefinicaoTabela& zTABELA_PAGAR()
{
    // PAG_DOCUMENTO allows 10 characters, while the document columns of RECEBER and CAIXA allow
    // 25.
    static const DefinicaoTabela d{QStringLiteral("PAGAR"), QStringLiteral("PAG_CODIGO"), true,
        QStringLiteral("sp_gen_pagar_id"),
        {
            QStringLiteral("PAG_CODIGO INTEGER NOT NULL"),
            QStringLiteral("PAG_CONTA VARCHAR(30) CHARACTER SET WIN1252 NOT NULL COLLATE WIN_PTBR"),
            QStringLiteral("PAG_PARCELA VARCHAR(5) CHARACTER SET WIN1252 COLLATE WIN_PTBR"),
            QStringLiteral("PAG_DOCUMENTO VARCHAR(10) CHARACTER SET WIN1252 COLLATE WIN_PTBR"),
            QStringLiteral("PAG_FORNECEDOR INTEGER"),
            QStringLiteral("PAG_DT_EMISSAO DATE NOT NULL"),
            QStringLiteral("PAG_HR_EMISSAO TIME NOT NULL"),
            QStringLiteral("PAG_DT_VENCIMENTO DATE"),
            QStringLiteral("PAG_DT_PAGAMENTO DATE"),
            QStringLiteral("PAG_HR_PAGAMENTO TIME"),
            QStringLiteral("PAG_VR_CUSTO DECIMAL(15,2) DEFAULT 0"),
            QStringLiteral("PAG_VR_TOTAL DECIMAL(15,2) DEFAULT 0"),
            QStringLiteral("PAG_VR_PAGO DECIMAL(15,2) DEFAULT 0"),
            QStringLiteral("PAG_OBS BLOB SUB_TYPE 1 SEGMENT SIZE 10"),
            QStringLiteral("PAG_FUNCIONARIO INTEGER"),
            QStringLiteral("PAG_IDCONTROLE INTEGER"),
        }};
    return d;
}
