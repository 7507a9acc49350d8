/*
 * Brings the main Firebird database, and two more connections that use SQLite syntax, up to the
 * program's schema at start-up. For the main database, each DefinicaoTabela goes through
 * funcaoTabelaExiste, which probes the catalog and, when the table is absent, has
 * funcaoCriarTabela send the statements comandosCriacao builds, one at a time, with a warning for
 * each that fails. funcaoCorrigirBancoFramework runs the framework check first and only then adds
 * missing columns, one index and wider text columns. Everything created is appended to the
 * process-wide list objetosCriados. The SQLite tables go through executarTodos, which stops at the
 * first failure.
 */
#include "db/schema/funcaoVerificarTabelasFrameWork.h"

#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/funcaoConfig.h"
#include "db/funcaoQuery.h"
#include "db/schema/DefinicaoTabela.h"
#include "platform/Plataforma.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Built once, on the first call, from the static definitions. definicaoTabela searches this list
// before the video-store one, and funcaoVerificarTabelasFrameWork creates the tables in this
// order.
const QList<const DefinicaoTabela*>& tabelasFramework()
{
    static const QList<const DefinicaoTabela*> t{&zTABELA_CAIXA(), &zTABELA_CAIXA_CONTROLE(), &zTABELA_CLIENTES(),
        &zTABELA_CLIENTES_GRUPO(), &zTABELA_CONFIGURACOES(), &zTABELA_EMPRESA(), &zTABELA_FORNECEDORES(),
        &zTABELA_FUNCIONARIOS(), &zTABELA_FUNCIONARIOS_PAGAMENTOS(), &zTABELA_PAGAR(), &zTABELA_PERMISSOES(),
        &zTABELA_RECEBER()};
    return t;
}

// AUDITORIA comes before RESERVAS, so on a new database the audit table is created first. The
// framework check creates none of these tables.
const QList<const DefinicaoTabela*>& tabelasLocadora()
{
    static const QList<const DefinicaoTabela*> t{&zTABELA_FILMES(), &zTABELA_GENEROS(), &zTABELA_PRECOS(),
        &zTABELA_LOCACOES(), &zTABELA_AUDITORIA(), &zTABELA_RESERVAS()};
    return t;
}

// Shows the text in a message box titled with the application title and no icon. It is called once
// per failing creation step, so one numbered table can raise up to five boxes.
void avisar(const QString& texto) { mensagem(Icone::Nenhum, programa().tituloAplicacao, texto); }
} // namespace

// Linear search with an exact, case-sensitive match on the name: "FILMES" finds its definition,
// while "filmes" returns nullptr.
const DefinicaoTabela* definicaoTabela(const QString& nome)
{
    for (const auto* lista : {&tabelasFramework(), &tabelasLocadora()})
        for (const DefinicaoTabela* t : *lista)
            if (t->nome == nome)
                return t;
    return nullptr;
}

// A function-local static, so it collects names across every check made in the process; nothing in
// this file ever clears it.
QStringList& objetosCriados()
{
    static QStringList o;
    return o;
}

// Example for PRECOS: CREATE GENERATOR GEN_PRECOS_ID; CREATE TABLE PRECOS with one column per
// line; ALTER TABLE PRECOS ADD CONSTRAINT PK_PRECOS PRIMARY KEY (PRE_CODIGO); trigger PRECOS_BI;
// procedure sp_gen_precos_id. A table with numerada false gets only the CREATE TABLE and the key,
// two statements instead of five.
QStringList comandosCriacao(const DefinicaoTabela& t)
{
    // The trigger and procedure bodies use lower-cased names, yet they still match the upper-case
    // generator, because unquoted Firebird identifiers are not case-sensitive.
    const QString c = t.codigo.toLower();
    const QString n = t.nome.toLower();
    QStringList r;
    if (t.numerada)
        r << QStringLiteral("CREATE GENERATOR GEN_%1_ID;").arg(t.nome);
    r << QStringLiteral("CREATE TABLE %1 (\n    ").arg(t.nome) + t.colunas.join(QStringLiteral(",\n    "))
            + QStringLiteral("\n);");
    r << QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT PK_%1 PRIMARY KEY (%2);").arg(t.nome, t.codigo);
    if (t.numerada) {
        // The trigger fills the key only when the insert leaves it NULL. A code that the program
        // supplies is kept, and the generator does not advance.
        r << QStringLiteral("CREATE OR ALTER TRIGGER %1_BI FOR %1\nACTIVE BEFORE INSERT POSITION 0\nas\nbegin\n"
                            "  if (new.%2 is null) then\n    new.%2 = gen_id(gen_%3_id,1);\nend")
                 .arg(t.nome, c, n);
        // Hands out the next code without inserting a row. It uses the same generator as the
        // trigger, so both draw from one sequence.
        r << QStringLiteral("create procedure %1\nreturns (id integer)\nas\nbegin\n  id = gen_id(gen_%2_id, 1);\n"
                            "  suspend;\nend")
                 .arg(t.procedimento, n);
    }
    return r;
}

void funcaoCriarTabela(const DefinicaoTabela& t)
{
    const QStringList comandos = comandosCriacao(t);
    // The step labels are built with the same numerada branches as comandosCriacao, so etapas[i]
    // names comandos[i]. Reordering one list without the other mislabels the warnings or indexes
    // past the end of the list.
    QStringList etapas;
    if (t.numerada)
        etapas << QStringLiteral("GENERATOR");
    etapas << QStringLiteral("CREATE") << QStringLiteral("PRIMARY");
    if (t.numerada)
        etapas << QStringLiteral("TIGER") << QStringLiteral("PROCEDURE");
    for (int i = 0; i < comandos.size(); ++i) {
        QSqlQuery q(banco());
        // A failed step is reported and the following steps still run. Only a successful CREATE
        // step records the table in objetosCriados.
        if (q.exec(comandos[i])) {
            if (etapas[i] == QStringLiteral("CREATE"))
                objetosCriados() << QStringLiteral("tabela ") + t.nome;
            continue;
        }
        avisar(QStringLiteral("AVISO: Ocorreu um erro ao verificar %1 da tabela %2!").arg(etapas[i], t.nome));
    }
    // Called after every creation attempt, whatever the outcome of its steps.
    datasetEsquecerEstruturas();
}

bool funcaoTabelaExiste(const DefinicaoTabela& t)
{
    QSqlQuery q(banco());
    // The name is bound as a parameter and compared with RDB$RELATION_NAME, so it must be given as
    // the definitions write it, in upper case.
    q.prepare(QStringLiteral("SELECT RDB$RELATION_NAME QTDE FROM RDB$RELATIONS WHERE RDB$RELATION_NAME=?;"));
    q.addBindValue(t.nome);
    if (!q.exec())
        return false; // a failing probe says "missing" and creates nothing
    // Returns true only when the catalog row exists. After a creation the result is still false,
    // so a caller cannot tell "created" from "probe failed".
    if (q.next())
        return true;
    // Releases the probe's result before the creation statements run on the same connection.
    q.finish();
    funcaoCriarTabela(t);
    return false;
}

void funcaoVerificarTabelasFrameWork()
{
    // The results are ignored; a table that cannot be created shows up only through the warnings.
    for (const DefinicaoTabela* t : tabelasFramework())
        funcaoTabelaExiste(*t);
}

void funcaoCorrigirBancoFramework()
{
    // Tables come first so that every ALTER below finds its table; a table created just now still
    // goes through the column checks.
    funcaoVerificarTabelasFrameWork();
    struct Coluna {
        const char* tabela;
        const char* coluna;
        const char* tipo;
    };
    static const Coluna colunas[] = {
        {"CAIXA", "CAIXA_IDCONTROLE", "INTEGER"},
        {"CAIXA", "CAIXA_FUNCIONARIO", "INTEGER"},
        {"RECEBER", "REC_FUNCIONARIO", "INTEGER"},
        {"RECEBER", "REC_IDCONTROLE", "INTEGER"},
        {"PAGAR", "PAG_FUNCIONARIO", "INTEGER"},
        {"PAGAR", "PAG_IDCONTROLE", "INTEGER"},
        {"CAIXA", "CAIXA_CLIENTE", "INTEGER"},
        {"CAIXA", "CAIXA_FORNECEDOR", "INTEGER"},
        {"CLIENTES", "CLI_CREDITO", "DECIMAL(15,2)"},
        {"CLIENTES", "CLI_NACIONALIDADE", "VARCHAR(100)"},
        {"CLIENTES", "CLI_NATURALIDADE", "VARCHAR(100)"},
        // Salted password hashes; FUN_SENHA (20 characters) is too short to hold one.
        {"FUNCIONARIOS", "FUN_SENHA_HASH", "VARCHAR(128)"},
        // Cash counted in the drawer at closing; empty when the clerk did not count it.
        {"CAIXA_CONTROLE", "CAI_SALDOCONTADO", "DECIMAL(15,2)"},
        // What the drawer should have held at that close: the history shows the difference as it was then.
        {"CAIXA_CONTROLE", "CAI_DINHEIROESPERADO", "DECIMAL(15,2)"},
    };
    bool mudou = false;
    for (const Coluna& c : colunas) {
        const QString tabela = QString::fromLatin1(c.tabela);
        const QString coluna = QString::fromLatin1(c.coluna);
        // Columns already present are skipped. A failing ALTER is passed over without a message,
        // and because the column is still missing it is tried again on the next call.
        if (funcaoFirebirdVerificarCamposTabelas(coluna, tabela, banco()))
            continue;
        if (funcaoExecutaQuery(QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(tabela, coluna, QString::fromLatin1(c.tipo)))) {
            objetosCriados() << QStringLiteral("coluna ") + tabela + QLatin1Char('.') + coluna;
            mudou = true;
        }
    }
    // The cash book lists newest first a screenful at a time: a descending index on the code
    // lets the first rows come without sorting the whole range.
    if (!valorQuery(QStringLiteral("SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IX_CAIXA_CODIGO_DESC'")).isValid()
        && funcaoExecutaQuery(QStringLiteral("CREATE DESCENDING INDEX IX_CAIXA_CODIGO_DESC ON CAIXA (CAIXA_CODIGO)")))
        objetosCriados() << QStringLiteral("indice IX_CAIXA_CODIGO_DESC");
    // Longer profession names than the first files could hold (the suggestions go up to 99), and
    // settings that hold a text template (the overdue reminder) past the first files' 100.
    const auto alargar = [&mudou](const char* tabela, const char* coluna, int tamanho) {
        const QString t = QString::fromLatin1(tabela), c = QString::fromLatin1(coluna);
        const QVariant atual = valorQuery(QStringLiteral(
            "SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = "
            "RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = ? AND RF.RDB$FIELD_NAME = ?"), {t, c});
        const QString tipo = QStringLiteral("ALTER TABLE %1 ALTER %2 TYPE VARCHAR(%3)").arg(t, c).arg(tamanho);
        // Widens a column only when its length is known, not NULL and smaller than the target:
        // CLI_PROFISSAO at 100 becomes VARCHAR(110), while at 110 or more nothing runs. The form
        // with character set and collation is tried first, and the bare type only if that fails.
        if (atual.isValid() && !atual.isNull() && atual.toInt() < tamanho
            && (funcaoExecutaQuery(tipo + QStringLiteral(" CHARACTER SET WIN1252 COLLATE WIN_PTBR")) || funcaoExecutaQuery(tipo))) {
            objetosCriados() << QStringLiteral("coluna %1.%2 VARCHAR(%3)").arg(t, c).arg(tamanho);
            mudou = true;
        }
    };
    alargar("CLIENTES", "CLI_PROFISSAO", 110);
    alargar("CONFIGURACOES", "VALOR", kTamanhoValorConfig);
    // Only the added and widened columns set mudou; creating the descending index on its own
    // leaves it false.
    if (mudou)
        datasetEsquecerEstruturas();
}

void funcaoVerificarTabelasLocadora()
{
    // Creates whichever of FILMES, GENEROS, PRECOS, LOCACOES, AUDITORIA and RESERVAS are missing.
    for (const DefinicaoTabela* t : tabelasLocadora())
        funcaoTabelaExiste(*t);
    // "BLU-RAY" has 7 characters; files made with VARCHAR(6) could not store it.
    const QVariant tamanho = valorQuery(QStringLiteral(
        "SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = "
        "RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = 'FILMES' AND RF.RDB$FIELD_NAME = 'FILME_TIPO'"));
    // A stored length of 6 is below 7, so the column is altered. A new file already has 7 from its
    // definition and is left alone, and a length that cannot be read changes nothing.
    if (tamanho.isValid() && !tamanho.isNull() && tamanho.toInt() < 7
        && funcaoExecutaQuery(QStringLiteral("ALTER TABLE FILMES ALTER FILME_TIPO TYPE VARCHAR(7)")))
        datasetEsquecerEstruturas();
}

namespace {
bool executarTodos(const QString& conexao, const QStringList& comandos, QString* erro)
{
    // Passing false means the connection is not opened here, so it must already be open under that
    // name.
    QSqlDatabase db = QSqlDatabase::database(conexao, false);
    for (const QString& c : comandos) {
        QSqlQuery q(db);
        // Stops at the first failing statement, and the statements before it stay applied. erro is
        // written only when a pointer is given; an empty list returns true.
        if (!q.exec(c)) {
            if (erro)
                *erro = q.lastError().text();
            return false;
        }
    }
    return true;
}
} // namespace

bool funcaoVerificarTabelasTemporarias(const QString& conexao, QString* erro)
{
    // IF NOT EXISTS makes repeat runs harmless, but an existing table keeps its old columns, since
    // nothing here adds columns to it.
    return executarTodos(conexao,
        {
            QStringLiteral("CREATE TABLE IF NOT EXISTS RECEBER_TEMP (T_REC_CODIGO INTEGER PRIMARY KEY AUTOINCREMENT, "
                           "T_REC_CONTA VARCHAR(30) NOT NULL, T_REC_PARCELA VARCHAR(5), T_REC_DOCUMENTO VARCHAR(25), "
                           "T_REC_CLIENTE INTEGER, T_REC_DT_EMISSAO DATE NOT NULL, T_REC_HR_EMISSAO TIME NOT NULL, "
                           "T_REC_DT_VENCIMENTO DATE, T_REC_DT_RECEBIMENTO DATE, T_REC_HR_RECEBIMENTO TIME, "
                           "T_REC_VR_CUSTO DOUBLE, T_REC_VR_TOTAL DOUBLE NOT NULL, T_REC_VR_RECEBIDO DOUBLE, "
                           "T_REC_FUNCIONARIO INTEGER, T_REC_COMISSAO DOUBLE, T_REC_OBS TEXT)"),
            QStringLiteral("CREATE TABLE IF NOT EXISTS PAGAR_TEMP (T_PAG_CODIGO INTEGER PRIMARY KEY AUTOINCREMENT, "
                           "T_PAG_CONTA VARCHAR(30) NOT NULL, T_PAG_PARCELA VARCHAR(5), T_PAG_DOCUMENTO VARCHAR(25), "
                           "T_PAG_FORNECEDOR INT, T_PAG_DT_EMISSAO DATE NOT NULL, T_PAG_HR_EMISSAO TIME NOT NULL, "
                           "T_PAG_DT_VENCIMENTO DATE, T_PAG_DT_PAGAMENTO DATE, T_PAG_HR_PAGAMENTO TIME, "
                           "T_PAG_VR_CUSTO DOUBLE, T_PAG_VR_TOTAL DOUBLE NOT NULL, T_PAG_VR_PAGO DOUBLE, T_PAG_OBS TEXT)"),
            QStringLiteral("CREATE TABLE IF NOT EXISTS LOCACOES_TEMP (T_LOC_CODIGO INTEGER PRIMARY KEY AUTOINCREMENT, "
                           "T_LOC_FILME INTEGER NOT NULL, T_LOC_VALOR DOUBLE NOT NULL, T_LOC_PRECO INTEGER NOT NULL)"),
            QStringLiteral("CREATE TABLE IF NOT EXISTS DEVOLUCOES_LOCADOS_TEMP (DEV_CODIGO INTEGER PRIMARY KEY "
                           "AUTOINCREMENT, DEV_LOCACAO INTEGER NOT NULL, DEV_FILME INTEGER NOT NULL, "
                           "DEV_DT_LOCACAO DATE NOT NULL, DEV_DT_DEVOLUCAO DATE NOT NULL)"),
            QStringLiteral("CREATE TABLE IF NOT EXISTS DEVOLUCOES_DEVOLVER_TEMP (DEV_CODIGO INTEGER PRIMARY KEY "
                           "AUTOINCREMENT, DEV_LOCACAO INTEGER NOT NULL, DEV_FILME INTEGER NOT NULL, "
                           "DEV_DT_LOCACAO DATE NOT NULL, DEV_DT_DEVOLUCAO DATE NOT NULL)"),
        },
        erro);
}

bool funcaoVerificarTabelasGerador(const QString& conexao, QString* erro)
{
    // Follows the same pattern as the scratch tables, except that EMPRESA declares no key column,
    // unlike the other three.
    return executarTodos(conexao,
        {
            QStringLiteral(
                "CREATE TABLE IF NOT EXISTS CLIENTES (CLI_CODIGO INTEGER PRIMARY KEY AUTOINCREMENT, CLI_NOME VARCHAR(200) "
                "NOT NULL, CLI_APELIDO VARCHAR(100), CLI_SEXO VARCHAR(18), CLI_CIVIL VARCHAR(50), CLI_DOC_FIN VARCHAR(38), "
                "CLI_DOC_ID VARCHAR(50), CLI_NASCIMENTO DATE, CLI_TELEFONE VARCHAR(30), CLI_FAX VARCHAR(30), "
                "CLI_CELULAR VARCHAR(30), CLI_EMAIL VARCHAR(200), CLI_GRUPO INTEGER, CLI_CASA VARCHAR(50), "
                "CLI_PROFISSAO VARCHAR(100), CLI_EMPRESA VARCHAR(200), CLI_SALARIO DOUBLE, CLI_LIMITE DOUBLE, "
                "CLI_CADASTRO DATE, CLI_ALTERACAO DATE, CLI_LOGADOURO VARCHAR(200), CLI_NUMERO VARCHAR(30), "
                "CLI_COMPLEMENTO VARCHAR(50), CLI_BAIRRO VARCHAR(200), CLI_CEP VARCHAR(22), CLI_CIDADE VARCHAR(200), "
                "CLI_ESTADO VARCHAR(4), CLI_PAIS VARCHAR(100), CLI_PAI VARCHAR(200), CLI_MAE VARCHAR(200), "
                "CLI_CONJUGUE VARCHAR(200), CLI_OBS VARCHAR(510), CLI_STATUS INTEGER, CLI_FOTO BLOB, "
                "CLI_AV1 VARCHAR(200), CLI_AV2 VARCHAR(200))"),
            QStringLiteral(
                "CREATE TABLE IF NOT EXISTS RECEBER (REC_CODIGO INTEGER PRIMARY KEY AUTOINCREMENT, REC_CLIENTE INTEGER, "
                "REC_CONTA VARCHAR(30), REC_PARCELA VARCHAR(5), REC_DOCUMENTO VARCHAR(25), REC_DT_EMISSAO DATE NOT NULL, "
                "REC_HR_EMISSAO TIME NOT NULL, REC_DT_VENCIMENTO DATE, REC_DT_RECEBIMENTO DATE, REC_HR_RECEBIMENTO TIME, "
                "REC_VR_CUSTO DOUBLE, REC_VR_TOTAL DOUBLE NOT NULL, REC_VR_RECEBIDO DOUBLE, REC_FUNCIONARIO INTEGER, "
                "REC_COMISSAO DOUBLE, REC_OBS VARCHAR(510))"),
            QStringLiteral(
                "CREATE TABLE IF NOT EXISTS RECIBOS (RECIBO_CODIGO INTEGER PRIMARY KEY AUTOINCREMENT, RECIBO_NUMERO INTEGER, "
                "RECIBO_VALOR DOUBLE NOT NULL, RECIBO_CLIENTE INTEGER NOT NULL, RECIBO_EXTENSO VARCHAR(510) NOT NULL, "
                "RECIBO_DATA DATE NOT NULL, RECIBO_REFERENTE VARCHAR(510) NOT NULL)"),
            QStringLiteral(
                "CREATE TABLE IF NOT EXISTS EMPRESA (EMP_NOME TEXT, EMP_APELIDO TEXT, EMP_DOC_FIN TEXT, EMP_DOC_ID TEXT, "
                "EMP_TELEFONE TEXT, EMP_FAX TEXT, EMP_CELULAR TEXT, EMP_EMAIL TEXT, EMP_LOGADOURO TEXT, EMP_NUMERO TEXT, "
                "EMP_COMPLEMENTO TEXT, EMP_BAIRRO TEXT, EMP_CEP TEXT, EMP_CIDADE TEXT, EMP_PAIS TEXT, EMP_ESTADO TEXT, "
                "EMP_IMAGEM BLOB)"),
        },
        erro);
}
