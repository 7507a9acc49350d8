/*
 * Builds a benchmark store database on disk and hands out working copies of it. garantirLoja names
 * the file from TamanhosLoja::chave. When the file is missing, it prepares a new database under a
 * temporary name and runs gerar to fill the tables stage by stage, each stage batching a prepared
 * insert through a Lote. It then moves the generators, ensures the indexes and refreshes index
 * statistics before renaming the file into place. Each stage's random stream has a fixed seed, so
 * equal sizes yield equal rows relative to the generation date. abrirCopiaLoja copies the kept
 * file, writes a config-local.ini naming the copy and connects to it.
 */
#include "GeradorLoja.h"
#include "Medicao.h"

#include "base/Programa.h"
#include "base/PastaPrograma.h"
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "db/CriarBanco.h"
#include "db/schema/Indices.h"
#include "db/schema/funcaoVerificarTabelasFrameWork.h"
#include "finance/CaixaLivro.h"
#include "security/funcaoRepararFuncionarios.h"
#include "store/FilmeCapa.h"

#include <QBuffer>
#include <QFileInfo>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <array>
#include <cstdio>

namespace {
// Bump when the generated rows change, so kept files of the old shape are not reused.
constexpr int versaoGerador = 1;
// Rows per transaction: one transaction for a million rows makes the engine keep a huge undo log.
constexpr int linhasPorTransacao = 50000;

// Word pools indexed by rnd.bounded with their exact lengths (20, 8, 20, 16, 7 and 4 entries);
// adding or removing an entry needs the matching bound changed at each use.
const char* const palavras[] = {"AMOR", "GUERRA", "NOITE", "CIDADE", "SEGREDO", "VIAGEM", "ULTIMO", "PERIGO", "MAR",
    "SOMBRA", "FOGO", "TEMPO", "CAMINHO", "SONHO", "VINGANCA", "MISTERIO", "HEROI", "ESTRELA", "RIO", "CORACAO"};
const char* const generos[] = {"ACAO", "AVENTURA", "COMEDIA", "DRAMA", "TERROR", "ROMANCE", "FICCAO", "INFANTIL"};
const char* const nomes[] = {"ANA", "BRUNO", "CARLA", "DANIEL", "EDUARDA", "FELIPE", "GABRIELA", "HUGO", "IARA", "JOAO",
    "KARINA", "LUCAS", "MARIA", "NICOLAS", "OLIVIA", "PEDRO", "RAFAELA", "SERGIO", "TATIANA", "VITOR"};
const char* const sobrenomes[] = {"SILVA", "SANTOS", "OLIVEIRA", "SOUZA", "LIMA", "PEREIRA", "COSTA", "RODRIGUES",
    "ALMEIDA", "NASCIMENTO", "FERREIRA", "CARVALHO", "GOMES", "MARTINS", "ROCHA", "RIBEIRO"};
const char* const contasCaixa[] = {"LOCACAO", "DEVOLUCAO", "RECEBIMENTO", "DESCONTOS", "FORNECEDOR", "SALARIO", "VENDAS"};
const char* const contasReceber[] = {"LOCACAO", "VENDAS", "MULTA", "CARNE"};

QString latin(const char* s) { return QString::fromLatin1(s); }

// One prepared insert run row after row, committed every so many rows.
class Lote {
public:
    // Starts a transaction on banco() and prepares the statement once; the caller binds each row's
    // values through q() in placeholder order, then calls gravar.
    Lote(const char* oQue, const QString& sql, QString* erro) : m_oQue(oQue), m_sql(sql), m_erro(erro), m_q(banco())
    {
        banco().transaction();
        m_q.prepare(m_sql);
    }
    // Finishes the query before ending the transaction, then commits the rows since the last batch
    // boundary, or rolls them back if a gravar failed; batches already committed inside gravar
    // stay.
    ~Lote()
    {
        m_q.finish();
        if (m_ok)
            banco().commit();
        else
            banco().rollback();
    }
    QSqlQuery& q() { return m_q; }
    // Executes the bound row; on failure it writes "label: driver error" to *m_erro and marks the
    // batch failed, so the destructor rolls back. With linhasPorTransacao 50000, row 50000 commits
    // rows 1 to 50000 and row 50001 opens the next transaction.
    bool gravar()
    {
        if (!m_q.exec()) {
            *m_erro = QStringLiteral("%1: %2").arg(latin(m_oQue), m_q.lastError().text());
            return m_ok = false;
        }
        if (++m_linhas % linhasPorTransacao == 0) {
            m_q.finish();
            banco().commit();
            banco().transaction();
            // A fresh query is assigned into the member and prepared again; callers holding the
            // reference from q() keep working, because that reference names the member, not the
            // old query.
            m_q = QSqlQuery(banco());
            m_q.prepare(m_sql);
        }
        return true;
    }

private:
    // Label prefixed to error messages; kept as a pointer, so it must outlive the Lote, as string
    // literals do.
    const char* m_oQue;
    QString m_sql;
    QString* m_erro;
    QSqlQuery m_q;
    // Successful executions so far; drives the commit every linhasPorTransacao rows.
    int m_linhas = 0;
    // Cleared on the first failed exec; chooses commit or rollback in the destructor.
    bool m_ok = true;
};

// Runs one unprepared statement on banco(); on failure the message starts with the statement text,
// so it shows which insert or DDL failed.
bool executar(const QString& sql, QString* erro)
{
    QSqlQuery q(banco());
    if (q.exec(sql))
        return true;
    *erro = QStringLiteral("%1: %2").arg(sql, q.lastError().text());
    return false;
}

// Encodes an image as JPEG at quality 85 into memory; these bytes become the client photos.
QByteArray jpeg(const QImage& img)
{
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPEG", 85);
    return b;
}

// Fills the small lookup tables in one transaction: the eight genres, prices 1 to 5 valued 1.5 ×
// code (code 3 gets 4.5), three client groups, one company row and t.funcionarios employees with
// salary 1500. Codes are given explicitly, which is why acertarGeradores moves the generators
// afterwards.
bool gerarCadastros(const TamanhosLoja& t, QString* erro)
{
    banco().transaction();
    for (const char* g : generos)
        if (!executar(QStringLiteral("INSERT INTO GENEROS (GEN_NOME) VALUES ('%1')").arg(latin(g)), erro))
            return false;
    for (int i = 1; i <= 5; ++i)
        if (!executar(QStringLiteral("INSERT INTO PRECOS (PRE_CODIGO, PRE_NOME, PRE_VALOR) VALUES (%1, 'PRECO %1', %2)")
                     .arg(i)
                     .arg(1.5 * i),
                erro))
            return false;
    // The std::array indexed by i − 1 maps codes 1 to 3 onto the group names; clients later draw
    // their group as 1 + rnd.bounded(3).
    for (int i = 1; i <= 3; ++i)
        if (!executar(QStringLiteral("INSERT INTO CLIENTES_GRUPO (CLI_GRUPO_ID, CLI_GRUPO_NOME) VALUES (%1, '%2')")
                     .arg(i)
                     .arg(latin(std::array{"VIP", "COMUM", "ESTUDANTE"}[i - 1])),
                erro))
            return false;
    if (!executar(QStringLiteral("INSERT INTO EMPRESA (EMP_NOME, EMP_APELIDO, EMP_DOC_FIN, EMP_TELEFONE, EMP_LOGADOURO, "
                                 "EMP_NUMERO, EMP_BAIRRO, EMP_CEP, EMP_CIDADE, EMP_ESTADO, EMP_PAIS) VALUES ('LOCADORA "
                                 "ESTRELA LTDA', 'Vídeo Estrela', '12.345.678/0001-90', '(11) 3333-4444', 'Rua das Flores', "
                                 "'100', 'Centro', '01000-000', 'São Paulo', 'SP', 'Brasil')"),
            erro))
        return false;
    // With funcionarios 0 no employee is inserted here; garantirLoja then adds the default one.
    for (int i = 1; i <= t.funcionarios; ++i)
        if (!executar(QStringLiteral("INSERT INTO FUNCIONARIOS (FUN_CODIGO, FUN_NOME, FUN_SALARIO) VALUES (%1, "
                                     "'FUNCIONARIO %1', 1500)")
                     .arg(i),
                erro))
            return false;
    return banco().commit();
}

// Inserts t.filmes films with codes 1 to N from a seed-42 stream, so every run with the same size
// gives the same titles, genres and prices. A solid 400×600 image, passed through escalarCapa and
// capaJpeg, becomes one cover shared by the first 50 films.
bool gerarFilmes(const TamanhosLoja& t, QString* erro)
{
    QImage img(400, 600, QImage::Format_RGB32);
    img.fill(QColor(30, 60, 120));
    const QByteArray capa = capaJpeg(escalarCapa(img));
    const QStringList tipos{QStringLiteral("DVD"), QStringLiteral("VHS"), QStringLiteral("BLU-RAY")};
    const QStringList dub{QStringLiteral("DUB"), QStringLiteral("LEG"), QStringLiteral("DUB/LEG")};
    QRandomGenerator rnd(42);
    Lote l("filme", QStringLiteral("INSERT INTO FILMES (FILME_CODIGO, FILME_QTD, FILME_TIPO, FILME_GENERO, FILME_DUB_LEG, "
                                   "FILME_TITULO, FILME_PRECO, FILME_ANO, FILME_DIRETOR, FILME_ELENCO, FILME_SINOPSE, "
                                   "FILME_FOTO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        erro);
    QSqlQuery& q = l.q();
    for (int i = 1; i <= t.filmes; ++i) {
        q.addBindValue(i);
        q.addBindValue(1 + rnd.bounded(5));
        q.addBindValue(tipos[rnd.bounded(3)]);
        q.addBindValue(latin(generos[rnd.bounded(8)]));
        q.addBindValue(dub[rnd.bounded(3)]);
        // Two random words plus the code zero-padded to six digits, for example "MAR FOGO 000042"
        // for film 42, so titles stay unique.
        q.addBindValue(QStringLiteral("%1 %2 %3")
                           .arg(latin(palavras[rnd.bounded(20)]), latin(palavras[rnd.bounded(20)]))
                           .arg(i, 6, 10, QLatin1Char('0')));
        q.addBindValue(1 + rnd.bounded(5));
        // bounded(75) gives 0 to 74, so years run from 1950 to 2024.
        q.addBindValue(QString::number(1950 + rnd.bounded(75)));
        q.addBindValue(QStringLiteral("DIRETOR %1").arg(rnd.bounded(2000)));
        q.addBindValue(QStringLiteral("ATOR %1, ATRIZ %2").arg(rnd.bounded(5000)).arg(rnd.bounded(5000)));
        q.addBindValue(QStringLiteral("Sinopse do filme %1.").arg(i));
        // Films past the 50th get a null typed as QByteArray, so every row binds the same type to
        // this placeholder.
        q.addBindValue(i <= 50 ? QVariant(capa) : QVariant(QMetaType(QMetaType::QByteArray)));
        if (!l.gravar())
            return false;
    }
    return true;
}

// Inserts t.clientes clients from a seed-7 stream; photos cycle through the eight images by code
// modulo 8, so client 9 shares client 1's picture.
bool gerarClientes(const TamanhosLoja& t, QString* erro)
{
    // A handful of photos, so the blobs are not all one value.
    QList<QByteArray> fotos;
    for (int i = 0; i < 8; ++i) {
        QImage img(200, 150, QImage::Format_RGB32);
        // Red and blue grow with i (red 90 to 230, blue 60 to 130), giving eight distinct JPEGs.
        img.fill(QColor(90 + 20 * i, 120, 60 + 10 * i));
        fotos << jpeg(img);
    }
    QRandomGenerator rnd(7);
    Lote l("cliente", QStringLiteral("INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME, CLI_APELIDO, CLI_DOC_FIN, CLI_TELEFONE, "
                                     "CLI_GRUPO, CLI_NASCIMENTO, CLI_SALARIO, CLI_LIMITE, CLI_CIDADE, CLI_ESTADO, "
                                     "CLI_CADASTRO, CLI_FOTO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        erro);
    QSqlQuery& q = l.q();
    for (int i = 1; i <= t.clientes; ++i) {
        // The name ends with the code padded to six digits, so names are unique; the nickname
        // column below takes its first 50 characters.
        const QString nome = QStringLiteral("%1 %2 %3 %4")
                                 .arg(latin(nomes[rnd.bounded(20)]), latin(sobrenomes[rnd.bounded(16)]),
                                     latin(sobrenomes[rnd.bounded(16)]))
                                 .arg(i, 6, 10, QLatin1Char('0'));
        q.addBindValue(i);
        q.addBindValue(nome);
        q.addBindValue(nome.left(50));
        // 10000000000 + code padded to 11 digits, for example 10000000007 for client 7, unique per
        // client.
        q.addBindValue(QStringLiteral("%1").arg(10000000000LL + i, 11, 10, QLatin1Char('0')));
        // "61" followed by 900000000 + code, for example 61900000007 for client 7.
        q.addBindValue(QStringLiteral("61%1").arg(900000000 + i));
        q.addBindValue(1 + rnd.bounded(3));
        // The day is capped at 28, so every month yields a valid date; birth years run from 1950
        // to 2004.
        q.addBindValue(QDate(1950 + rnd.bounded(55), 1 + rnd.bounded(12), 1 + rnd.bounded(28)));
        q.addBindValue(1000.0 + rnd.bounded(5000));
        q.addBindValue(1000.0);
        q.addBindValue(QStringLiteral("BRASILIA"));
        q.addBindValue(QStringLiteral("DF"));
        // Registration falls within 2000 days after the fixed start date.
        q.addBindValue(QDate(2020, 1, 1).addDays(rnd.bounded(2000)));
        q.addBindValue(fotos[i % fotos.size()]);
        if (!l.gravar())
            return false;
    }
    return true;
}

// Every rental points to one client and one film, and both counts are used as bounds below, so it
// does nothing when either is zero.
bool gerarLocacoes(const TamanhosLoja& t, const QDate& hoje, QString* erro)
{
    if (t.clientes == 0 || t.filmes == 0)
        return true;
    QRandomGenerator rnd(11);
    Lote l("locação", QStringLiteral("INSERT INTO LOCACOES (LOC_CODIGO, LOC_CLIENTE, LOC_FILME, LOC_DT_LOCACAO, "
                                     "LOC_DT_DEVOLUCAO, LOC_STATUS, LOC_F_LOCACAO) VALUES (?, ?, ?, ?, ?, ?, 1)"),
        erro);
    QSqlQuery& q = l.q();
    for (int i = 1; i <= t.locacoes; ++i) {
        // The newest 1 % are still out, one copy each of different films.
        const bool aberta = i > t.locacoes - t.locacoes / 100;
        // Dates run oldest to newest. Rental i is (N − i)·1500/N days back, plus one, so code 1
        // falls 1500 days back and the last falls yesterday. The product is taken in 64 bits
        // because N × 1500 exceeds int above about 1.43 million rentals.
        const QDate d = hoje.addDays(-int(qint64(t.locacoes - i) * 1500 / t.locacoes) - 1);
        q.addBindValue(i);
        q.addBindValue(1 + rnd.bounded(t.clientes));
        // Open rentals take films in code order (1 + i mod filmes), so with enough films each open
        // copy is a different film; returned ones pick at random.
        q.addBindValue(aberta ? 1 + (i % t.filmes) : 1 + rnd.bounded(t.filmes));
        q.addBindValue(d);
        q.addBindValue(d.addDays(2));
        q.addBindValue(aberta ? 0 : -1);
        if (!l.gravar())
            return false;
    }
    return true;
}

// Builds t.periodos daily cash periods ending today, then t.caixa entries spread over them. The
// period Lote lives in its own block, so it commits and is destroyed before the entries' Lote
// opens a transaction on the same connection.
bool gerarCaixa(const TamanhosLoja& t, const QDate& hoje, QString* erro)
{
    if (t.periodos == 0)
        return true;
    {
        Lote l("caixa", QStringLiteral("INSERT INTO CAIXA_CONTROLE (CAI_CODIGO, CAI_DATAABERTURA, CAI_DATAFECHAMENTO, "
                                       "CAI_SALDOINICIAL, CAI_SALDOFINAL, CAI_FUNCIONARIOABRIU, CAI_FUNCIONARIOFECHOU, "
                                       "CAI_OBS, CAI_STATUS) VALUES (?, ?, ?, 100, 100, 1, 1, 'bench', ?)"),
            erro);
        QSqlQuery& p = l.q();
        for (int i = 1; i <= t.periodos; ++i) {
            // Period i opens (periodos − i) days before today, so the last period is today's; it
            // alone stays open, with no closing time and status 0.
            const QDate d = hoje.addDays(i - t.periodos);
            const bool aberto = i == t.periodos;
            p.addBindValue(i);
            p.addBindValue(QDateTime(d, QTime(8, 0)));
            p.addBindValue(aberto ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(QDateTime(d, QTime(20, 0))));
            p.addBindValue(aberto ? 0 : 1);
            if (!l.gravar())
                return false;
        }
    }
    const QStringList formas = formasPagamento();
    // Kept at least 1, so rnd.bounded gets a positive bound when no employees are generated; every
    // entry then names employee 1.
    const int funcionarios = qMax(1, t.funcionarios);
    // A fresh generator for this stage, so its rows do not depend on how many draws earlier stages
    // made.
    QRandomGenerator rnd(7);
    Lote l("lançamento", QStringLiteral("INSERT INTO CAIXA (CAIXA_CODIGO, CAIXA_CONTA, CAIXA_DOCUMENTO, CAIXA_DATA, "
                                        "CAIXA_HORA, CAIXA_VCUSTO, CAIXA_ENTRADA, CAIXA_SAIDA, CAIXA_RJUROS, CAIXA_PJUROS, "
                                        "CAIXA_VATUAL, CAIXA_FPAGAMENTO, CAIXA_FUNCIONARIO, CAIXA_VCOMISSAO, CAIXA_OBS, "
                                        "CAIXA_IDCONTROLE) VALUES (?, ?, '*', ?, ?, 0, ?, ?, 0, 0, 0, ?, ?, ?, 'bench', ?)"),
        erro);
    QSqlQuery& q = l.q();
    for (int i = 1; i <= t.caixa; ++i) {
        // Entries fill the periods in code order. With 200000 entries and 700 periods, entries 1
        // to 286 go to period 1 (285·700/200000 = 0), entry 287 goes to period 2, and the last
        // goes to period 700.
        const int periodo = 1 + int(qint64(i - 1) * t.periodos / t.caixa);
        // Three in four entries are income (bounded(4) ≠ 0), the rest outgoings; the amount, 0.01
        // to 200.00, goes into only one of the two columns.
        const bool entra = rnd.bounded(4) != 0;
        const double valor = (1 + rnd.bounded(20000)) / 100.0;
        q.addBindValue(i);
        q.addBindValue(latin(contasCaixa[rnd.bounded(7)]));
        // An entry carries its period's day, the same day that period opened.
        q.addBindValue(hoje.addDays(periodo - t.periodos));
        // Times run from 08:00 to 19:59.
        q.addBindValue(QTime(8 + rnd.bounded(12), rnd.bounded(60)));
        q.addBindValue(entra ? valor : 0.0);
        q.addBindValue(entra ? 0.0 : valor);
        q.addBindValue(formas[rnd.bounded(formas.size())]);
        q.addBindValue(1 + rnd.bounded(funcionarios));
        // qRound rounds to the cent: 123.45 × 5 = 617.25, which rounds to 617, giving 6.17.
        q.addBindValue(entra ? qRound(valor * 5) / 100.0 : 0.0); // 5 % commission on what came in
        q.addBindValue(periodo);
        if (!l.gravar())
            return false;
    }
    return true;
}

// Inserts t.receber receivables for random clients from a seed-13 stream, issued within the last
// 1095 days and due 30 to 180 days later; the document number is "NF" followed by the code.
bool gerarReceber(const TamanhosLoja& t, const QDate& hoje, QString* erro)
{
    if (t.clientes == 0)
        return true;
    QRandomGenerator rnd(13);
    Lote l("parcela", QStringLiteral("INSERT INTO RECEBER (REC_CODIGO, REC_CONTA, REC_PARCELA, REC_DOCUMENTO, REC_CLIENTE, "
                                     "REC_DT_EMISSAO, REC_HR_EMISSAO, REC_DT_VENCIMENTO, REC_VR_TOTAL, REC_VR_RECEBIDO, "
                                     "REC_VR_CUSTO, REC_FUNCIONARIO, REC_COMISSAO) "
                                     "VALUES (?, ?, ?, ?, ?, ?, '10:00', ?, ?, ?, 0, 1, 0)"),
        erro);
    QSqlQuery& r = l.q();
    for (int i = 1; i <= t.receber; ++i) {
        const QDate emissao = hoje.addDays(-rnd.bounded(1095));
        const QDate vencimento = emissao.addDays(30 * (1 + rnd.bounded(6)));
        const double total = (500 + rnd.bounded(50000)) / 100.0;
        const int sorte = rnd.bounded(3);
        r.addBindValue(i);
        r.addBindValue(latin(contasReceber[rnd.bounded(4)]));
        // The installment shows as one of "01/06" to "06/06", drawn on its own for each row.
        r.addBindValue(QStringLiteral("%1/06").arg(1 + rnd.bounded(6), 2, 10, QLatin1Char('0')));
        r.addBindValue(QStringLiteral("NF%1").arg(i));
        r.addBindValue(1 + rnd.bounded(t.clientes));
        r.addBindValue(emissao);
        r.addBindValue(vencimento);
        r.addBindValue(total);
        // A third received, some partly, the rest nothing (NULL).
        r.addBindValue(sorte == 0 ? QVariant(total) : sorte == 1 && i % 2 ? QVariant(total / 2) : QVariant());
        if (!l.gravar())
            return false;
    }
    return true;
}

// Every stage numbers its rows from 1, so each row count is also the highest code used; setting
// each generator to it makes ids the program draws next start just after the generated rows.
bool acertarGeradores(const TamanhosLoja& t, QString* erro)
{
    const std::pair<const char*, int> geradores[] = {{"GEN_CLIENTES_ID", t.clientes}, {"GEN_LOCACOES_ID", t.locacoes},
        {"GEN_CAIXA_ID", t.caixa}, {"GEN_CAIXA_CONTROLE_ID", t.periodos}, {"GEN_RECEBER_ID", t.receber},
        {"GEN_FUNCIONARIOS_ID", t.funcionarios}, {"GEN_PRECOS_ID", 5}, {"GEN_CLIENTES_GRUPO_ID", 3}};
    for (const auto& [nome, valor] : geradores)
        if (!executar(QStringLiteral("SET GENERATOR %1 TO %2").arg(latin(nome)).arg(valor), erro))
            return false;
    return true;
}

// The indexes were made on empty tables; a real store's statistics reflect its rows.
bool atualizarEstatisticas(QString* erro)
{
    QStringList indices;
    QSqlQuery q(banco());
    // Lists the indexes whose system flag is null or 0, with names trimmed of trailing padding.
    q.exec(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    while (q.next())
        indices << q.value(0).toString();
    // The names are collected first and the cursor is closed before any SET STATISTICS runs on the
    // same connection.
    q.finish();
    for (const QString& i : indices)
        if (!executar(QStringLiteral("SET STATISTICS INDEX \"%1\"").arg(i), erro))
            return false;
    return true;
}

bool gerar(const TamanhosLoja& t, QString* erro)
{
    const QDate hoje = QDate::currentDate();
    QElapsedTimer c;
    c.start();
    // Prints only successful stages. c.restart resets the clock, so each figure covers the time
    // since the previous print. It returns ok so that each stage call can sit inside the || chain.
    const auto etapa = [&](const char* oQue, bool ok) {
        if (ok)
            std::printf("  %-28s %6.1f s\n", oQue, c.restart() / 1000.0);
        std::fflush(stdout);
        return ok;
    };
    // Short-circuit: the first failing stage stops all later ones and leaves its message in *erro.
    if (!etapa("cadastros", gerarCadastros(t, erro)) || !etapa("filmes", gerarFilmes(t, erro))
        || !etapa("clientes", gerarClientes(t, erro)) || !etapa("locações", gerarLocacoes(t, hoje, erro))
        || !etapa("caixa", gerarCaixa(t, hoje, erro)) || !etapa("contas a receber", gerarReceber(t, hoje, erro))
        || !acertarGeradores(t, erro))
        return false;
    // The clock was last restarted after the receivables stage, so the final figure also covers
    // acertarGeradores and this index step.
    for (const QString& f : garantirIndices())
        std::printf("índice: %s\n", qPrintable(f));
    return etapa("índices e estatísticas", atualizarEstatisticas(erro));
}

} // namespace

// All seven sizes are zero, overriding the header's defaults; soFilmes starts from it.
TamanhosLoja TamanhosLoja::vazia() { return TamanhosLoja{0, 0, 0, 0, 0, 0, 0}; }

TamanhosLoja TamanhosLoja::soFilmes(int filmes)
{
    TamanhosLoja t = vazia();
    t.filmes = filmes;
    return t;
}

// With the default sizes this gives v1-c100000-f50000-l1000000-x200000-p700-r100000-e15; every
// size and versaoGerador take part, so any change yields another file name.
QString TamanhosLoja::chave() const
{
    return QStringLiteral("v%1-c%2-f%3-l%4-x%5-p%6-r%7-e%8")
        .arg(versaoGerador)
        .arg(clientes)
        .arg(filmes)
        .arg(locacoes)
        .arg(caixa)
        .arg(periodos)
        .arg(receber)
        .arg(funcionarios);
}

// Numbers use textoNumero's grouping, for example 100000 becomes 100.000.
QString TamanhosLoja::descricao() const
{
    return QStringLiteral("%1 clientes, %2 filmes, %3 locações, %4 lançamentos em %5 caixas, %6 parcelas a receber")
        .arg(textoNumero(clientes), textoNumero(filmes), textoNumero(locacoes), textoNumero(caixa), textoNumero(periodos),
            textoNumero(receber));
}

// An empty or unset VV_BENCH_DADOS falls back to vv-bench inside the system temp folder.
QString pastaDadosBench()
{
    const QString p = qEnvironmentVariable("VV_BENCH_DADOS");
    return p.isEmpty() ? QDir::tempPath() + QStringLiteral("/vv-bench") : p;
}

QString arquivoLoja(const TamanhosLoja& t)
{
    return pastaDadosBench() + QStringLiteral("/loja-") + t.chave() + QStringLiteral(".fdb");
}

// Reuse depends only on a file existing under the key name; its contents are not checked. erro
// must be non-null.
QString garantirLoja(const TamanhosLoja& t, QString* erro, bool* gerado)
{
    const QString arquivo = arquivoLoja(t);
    if (gerado)
        *gerado = false;
    if (QFileInfo::exists(arquivo))
        return arquivo;
    QDir().mkpath(pastaDadosBench());
    // Generated under another name and renamed at the end: an interrupted run leaves nothing to reuse.
    const QString parcial = arquivo + QStringLiteral(".parcial");
    // Removes a partial file left by an interrupted run before building anew.
    QFile::remove(parcial);
    // A throwaway program folder for the generation run, removed when this QTemporaryDir goes out
    // of scope.
    QTemporaryDir pasta;
    programaReiniciar(pasta.path());
    std::printf("Gerando %s\n", qPrintable(t.descricao()));
    QElapsedTimer c;
    c.start();
    // prepararBancoNovo creates the schema in the .parcial file; gerar runs only if that worked.
    bool ok = prepararBancoNovo(parcial, false, erro) && gerar(t, erro);
    // Without employees of its own it is a new store's database, which comes with the default one.
    ok = ok && (t.funcionarios > 0 || inserirFuncionarioPadrao(erro));
    // Connections close before the rename, whatever the outcome, so the file is not held open when
    // it is renamed or removed, and the caller finds no connection open.
    fecharConexoes();
    ok = ok && QFile::rename(parcial, arquivo);
    if (!ok) {
        QFile::remove(parcial);
        // When no step wrote a message, as when only the rename fails, a generic one naming the
        // target file is set.
        if (erro->isEmpty())
            *erro = QStringLiteral("não foi possível gravar %1").arg(arquivo);
        return {};
    }
    // Shifting right by 20 turns bytes into whole MiB, for example 3,500,000 bytes becomes 3.
    std::printf("  gerado em %.0f s: %s (%lld MiB)\n\n", c.elapsed() / 1000.0, qPrintable(arquivo),
        QFileInfo(arquivo).size() >> 20);
    if (gerado)
        *gerado = true;
    return arquivo;
}

// Overwrites pasta's config-local.ini with the database path in native separators, Criar_Banco=nao
// and ChecaSomConexao=nao; if the file cannot be opened, nothing is written and nothing is
// reported.
void gravarConfigLocal(const QString& pasta, const QString& arquivo)
{
    QFile f(pasta + QStringLiteral("/config-local.ini"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(QStringLiteral("[Banco_Dados]\nDatabase=%1\nCriar_Banco=nao\n[Outras_Config]\nChecaSomConexao=nao\n")
                    .arg(QDir::toNativeSeparators(arquivo))
                    .toUtf8());
}
// Deletes any earlier LOJA.FDB first, because QFile::copy does not overwrite; the copy is then
// made owner read-write, whatever the kept file's permissions.
QString copiarLoja(const QString& arquivo, const QString& pasta)
{
    const QString copia = pasta + QStringLiteral("/LOJA.FDB");
    QFile::remove(copia);
    if (!QFile::copy(arquivo, copia))
        return {};
    QFile(copia).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return copia;
}

// Order matters. The program is reset to pasta and its files installed, then config-local.ini is
// written, before ConfigBanco::deConfigLocal builds the configuration. Only then are the main and
// temporary connections opened, with the temporary tables checked last.
bool abrirCopiaLoja(const QString& arquivo, const QString& pasta, QString* erro)
{
    const QString copia = copiarLoja(arquivo, pasta);
    if (copia.isEmpty()) {
        *erro = QStringLiteral("não foi possível copiar %1 para %2").arg(arquivo, pasta);
        return false;
    }
    programaReiniciar(pasta);
    instalarArquivosPrograma(pasta);
    gravarConfigLocal(pasta, copia);
    configurarBanco(ConfigBanco::deConfigLocal());
    return conectarBanco(erro) && abrirConexaoTemp(erro) && funcaoVerificarTabelasTemporarias(nomeConexaoTemp(), erro);
}
