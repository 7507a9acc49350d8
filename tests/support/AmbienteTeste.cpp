#include "support/AmbienteTeste.h"

#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "db/CriarBanco.h"
#include "db/Dataset.h"
#include "db/PastaTravas.h"
#include "db/TformBanco.h"
#include "db/TformBancoExclusivo.h"
#include "db/Transacao.h"
#include "db/funcaoQuery.h"
#include "db/schema/funcaoVerificarTabelasFrameWork.h"
#include "documents/gui/TformRelatorios.h"
#include "platform/EncerramentoPorSinal.h"
#include "platform/Ganchos.h"
#include "support/JanelaTeste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>

namespace {
const QString nomeBanco = QStringLiteral("TESTE.FDB");
const QString nomeTemp = QStringLiteral("temp.db");

// A new start: nothing of the previous case survives in the program's own state. The hooks are
// put back when a case ends, so that a test program's init() may plug its own before the case.
void reiniciarEstado(const QString& pasta)
{
    fecharConexoes();
    programaReiniciar(pasta);
    datasetEsquecerEstruturas();
    objetosCriados().clear();
}

// The database files every case copies, created once per test program in a folder of their own.
struct BancoPreparado {
    QTemporaryDir dir;
    bool ok = false;
    QString erro;

    explicit BancoPreparado(bool vazio)
    {
        reiniciarEstado(dir.path());
        ok = prepararBancoNovo(dir.filePath(nomeBanco), true, &erro);
        fecharConexoes();
        // A throwaway database need not wait for the disk at every commit; the copies inherit it.
        ok = ok && escritaAssincrona(dir.filePath(nomeBanco));
        if (ok && !vazio) {
            const ResultadoCriarBanco r = criarEAtualizarBanco();
            ok = r.ok;
            erro = r.erro;
        }
        reiniciarEstado(QString());
    }

    bool escritaAssincrona(const QString& arquivo)
    {
        QProcess gfix;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA"));
        gfix.setProcessEnvironment(ambiente);
        gfix.setProcessChannelMode(QProcess::MergedChannels);
        gfix.start(QStringLiteral("gfix"), {QStringLiteral("-write"), QStringLiteral("async"), arquivo});
        if (!gfix.waitForFinished(60000) || gfix.exitStatus() != QProcess::NormalExit || gfix.exitCode() != 0) {
            erro = QStringLiteral("gfix: ") + QString::fromLocal8Bit(gfix.readAll()) + gfix.errorString();
            return false;
        }
        return true;
    }
};

const BancoPreparado& preparado(bool vazio)
{
    // Built on first use, inside the first case that needs it; kept until the program ends.
    static std::unique_ptr<BancoPreparado> completo, semTabelas;
    std::unique_ptr<BancoPreparado>& p = vazio ? semTabelas : completo;
    if (!p)
        p = std::make_unique<BancoPreparado>(vazio);
    return *p;
}

bool copiar(const QString& de, const QString& para, QString* erro)
{
    QFile f(de);
    if (f.copy(para))
        return true;
    *erro = QStringLiteral("%1 -> %2: %3").arg(de, para, f.errorString());
    return false;
}
} // namespace

void falharEmAvisos()
{
    static QString ultimoCaso;
    const QString caso = QString::fromUtf8(QTest::currentTestFunction()) + QLatin1Char('/')
        + QString::fromUtf8(QTest::currentDataTag());
    if (caso == ultimoCaso)
        return;
    ultimoCaso = caso;
    // The offscreen platform the tests run on says what it cannot do (raise, grab the keyboard,
    // size hints) whenever a window asks; that is the test platform talking, not the program.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support )")));
}

AmbienteTeste::AmbienteTeste(Banco banco)
{
    falharEmAvisos();
    esquecerSinalEncerramento();
    // The engine's locks stay off the machine's shared folder (CTest sets FIREBIRD_LOCK too).
    prepararPastaTravasFirebird(QDir::temp().filePath(QStringLiteral("vv-testes-") + qEnvironmentVariable("USER")));
    reiniciarEstado(m_dir.path());
    if (banco == Banco::Nenhum) {
        m_ok = true;
        return;
    }
    const BancoPreparado& pronto = preparado(banco == Banco::Vazio);
    programaReiniciar(m_dir.path());
    if (!pronto.ok) {
        m_erro = pronto.erro;
        return;
    }
    if (!copiar(QDir(pronto.dir.path()).filePath(nomeBanco), arquivoBanco(), &m_erro)
        || !copiar(QDir(pronto.dir.path()).filePath(nomeTemp), m_dir.filePath(nomeTemp), &m_erro))
        return;
    funcaoConfigINIGravar(QStringLiteral("Banco_Dados"), QStringLiteral("Database"), arquivoBanco(), configLocal());
    configurarBanco(ConfigBanco::deConfigLocal());
    m_ok = conectarBanco(&m_erro) && abrirConexaoTemp(&m_erro);
}

AmbienteTeste::~AmbienteTeste()
{
    encerrarEsperasDeJanela();
    if (transacaoAberta() && !QTest::currentTestFailed())
        QTest::qFail("o caso terminou com uma transação aberta", __FILE__, __LINE__);
    m_exclusivo.reset();
    m_banco.reset();
    // The report holders live as long as the program; what a case loaded into them goes.
    formRelatorios()->limpar();
    formModuloRelatorios()->limpar();
    reiniciarEstado(QString());
    ganchosReiniciar();
}

QString AmbienteTeste::arquivoBanco() const { return m_dir.filePath(nomeBanco); }

TformBanco* AmbienteTeste::criarHolders()
{
    m_banco = std::make_unique<TformBanco>();
    // The holder reconfigures the connection from config-local.ini; reconnect to the same file.
    conectarBanco(&m_erro);
    m_exclusivo = std::make_unique<TformBancoExclusivo>(m_banco.get());
    m_exclusivo->abrirTodos(&m_erro);
    return m_banco.get();
}

int AmbienteTeste::inserirFuncionario(const QString& nome, const QString& senha, int status)
{
    const int codigo = funcaoProximoCodigo(QStringLiteral("GEN_FUNCIONARIOS_ID"));
    QSqlQuery q(banco());
    q.prepare(QStringLiteral("INSERT INTO FUNCIONARIOS (FUN_CODIGO, FUN_NOME, FUN_SENHA, FUN_STATUS) VALUES (?, ?, ?, ?)"));
    q.addBindValue(codigo);
    q.addBindValue(nome);
    q.addBindValue(senha);
    q.addBindValue(status);
    return q.exec() ? codigo : -1;
}

void AmbienteTeste::logar(int codigo, const QString& nome)
{
    programa().funcionarioCodigo = codigo;
    programa().funcionarioNome = nome;
}
