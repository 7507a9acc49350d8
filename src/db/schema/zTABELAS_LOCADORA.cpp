/*
 * Defines the video-store tables as static DefinicaoTabela values. Each is built on its first call
 * and returned by reference, so the pointers the schema lists keep stay valid. The column texts go
 * into CREATE TABLE exactly as written, joined by comandosCriacao.
 */
#include "db/schema/DefinicaoTabela.h"

// The video-store tables. FILMES codes are chosen by the program; PRECOS and LOCACOES codes
// come from their generators like the framework tables. FILME_TIPO holds 7 characters so that
// "BLU-RAY" fits (older files had 6; the start-up check widens them).

const DefinicaoTabela& zTABELA_FILMES()
{
    // With numerada false, only the CREATE TABLE and the primary key on FILME_CODIGO are sent, so
    // every insert must supply the code itself.
    static const DefinicaoTabela d{QStringLiteral("FILMES"), QStringLiteral("FILME_CODIGO"), false, QString(),
        {
            QStringLiteral("FILME_CODIGO INTEGER NOT NULL"),
            QStringLiteral("FILME_QTD INTEGER NOT NULL"),
            QStringLiteral("FILME_TIPO VARCHAR(7) CHARACTER SET WIN1252 NOT NULL COLLATE WIN_PTBR"),
            QStringLiteral("FILME_GENERO VARCHAR(25) CHARACTER SET WIN1252 NOT NULL COLLATE WIN_PTBR"),
            QStringLiteral("FILME_DUB_LEG VARCHAR(7) CHARACTER SET WIN1252 NOT NULL COLLATE WIN_PTBR"),
            QStringLiteral("FILME_TITULO VARCHAR(100) CHARACTER SET WIN1252 NOT NULL COLLATE WIN_PTBR"),
            QStringLiteral("FILME_PRECO INTEGER NOT NULL"),
            QStringLiteral("FILME_ANO VARCHAR(4) CHARACTER SET WIN1252 COLLATE WIN_PTBR"),
            QStringLiteral("FILME_DIRETOR VARCHAR(100) CHARACTER SET WIN1252 COLLATE WIN_PTBR"),
            QStringLiteral("FILME_ELENCO VARCHAR(500) CHARACTER SET WIN1252 COLLATE WIN_PTBR"),
            QStringLiteral("FILME_SINOPSE BLOB SUB_TYPE 1 SEGMENT SIZE 80"),
            QStringLiteral("FILME_FOTO BLOB SUB_TYPE 0 SEGMENT SIZE 16384"),
        }};
    return d;
}

const DefinicaoTabela& zTABELA_GENEROS()
{
    // The genre name is its own primary key, so the same name cannot be stored twice. Like FILMES,
    // GENEROS gets no generator, trigger or procedure.
    static const DefinicaoTabela d{QStringLiteral("GENEROS"), QStringLiteral("GEN_NOME"), false, QString(),
        {QStringLiteral("GEN_NOME VARCHAR(25) CHARACTER SET WIN1252 NOT NULL COLLATE WIN_PTBR")}};
    return d;
}

const DefinicaoTabela& zTABELA_PRECOS()
{
    // Numbered: a new database gets GEN_PRECOS_ID, the trigger PRECOS_BI and the procedure
    // sp_gen_precos_id, whose 16 characters fit within the 31 allowed.
    static const DefinicaoTabela d{QStringLiteral("PRECOS"), QStringLiteral("PRE_CODIGO"), true,
        QStringLiteral("sp_gen_precos_id"),
        {
            QStringLiteral("PRE_CODIGO INTEGER NOT NULL"),
            QStringLiteral("PRE_NOME VARCHAR(25) CHARACTER SET WIN1252 NOT NULL COLLATE WIN_PTBR"),
            QStringLiteral("PRE_VALOR DECIMAL(15,2) NOT NULL"),
        }};
    return d;
}

const DefinicaoTabela& zTABELA_LOCACOES()
{
    // LOC_CODIGO comes from GEN_LOCACOES_ID whenever an insert leaves it NULL. LOC_STATUS is
    // indexed on its own and also together with the film and with the client.
    static const DefinicaoTabela d{QStringLiteral("LOCACOES"), QStringLiteral("LOC_CODIGO"), true,
        QStringLiteral("sp_gen_locacoes_id"),
        {
            QStringLiteral("LOC_CODIGO INTEGER NOT NULL"),
            QStringLiteral("LOC_CLIENTE INTEGER NOT NULL"),
            QStringLiteral("LOC_FILME INTEGER NOT NULL"),
            QStringLiteral("LOC_DT_LOCACAO DATE NOT NULL"),
            QStringLiteral("LOC_DT_DEVOLUCAO DATE NOT NULL"),
            QStringLiteral("LOC_STATUS INTEGER NOT NULL"),
            QStringLiteral("LOC_F_LOCACAO INTEGER"),
            QStringLiteral("LOC_F_DEVOLUCAO INTEGER"),
            QStringLiteral("LOC_F_EDICAO INTEGER"),
        }};
    return d;
}

// A client's place in the queue for a film. RES_STATUS: 0 waiting, 1 held (a copy set aside until
// RES_SEPARADA_ATE), 2 fulfilled, 3 cancelled, 4 expired. RES_LOCACAO is the rental that
// fulfilled it.
const DefinicaoTabela& zTABELA_RESERVAS()
{
    // Numbered like LOCACOES, through GEN_RESERVAS_ID and the trigger RESERVAS_BI. The unique
    // index UQ_RESERVAS_ATIVA gives a key only to statuses 0 and 1, so fulfilled, cancelled and
    // expired rows may repeat the same client and film.
    static const DefinicaoTabela d{QStringLiteral("RESERVAS"), QStringLiteral("RES_CODIGO"), true,
        QStringLiteral("sp_gen_reservas_id"),
        {
            QStringLiteral("RES_CODIGO INTEGER NOT NULL"),
            QStringLiteral("RES_CLIENTE INTEGER NOT NULL"),
            QStringLiteral("RES_FILME INTEGER NOT NULL"),
            QStringLiteral("RES_DATA TIMESTAMP NOT NULL"),
            QStringLiteral("RES_FUNCIONARIO INTEGER"),
            QStringLiteral("RES_STATUS INTEGER NOT NULL"),
            QStringLiteral("RES_SEPARADA_ATE DATE"),
            QStringLiteral("RES_DT_STATUS TIMESTAMP"),
            QStringLiteral("RES_LOCACAO INTEGER"),
        }};
    return d;
}
