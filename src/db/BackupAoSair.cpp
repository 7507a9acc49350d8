#include "db/BackupAoSair.h"

#include "base/Programa.h"
#include "base/RegistroArquivo.h"
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "db/Restauracao.h"
#include "db/RotacaoBackups.h"
#include "platform/Plataforma.h"
#include "platform/Progresso.h"

#include <QDir>
#include <QFileInfo>

void avisarFalhaBackup(const ResultadoBackup& r)
{
    const QString texto = QStringLiteral("ATENÇÃO: Não foi possível realizar o backup do banco de dados.\n") + r.erro;
    // A refused destination has nothing technical to add.
    mensagem(Icone::Erro, programa().legendaMensagem(),
        r.saida.trimmed().isEmpty() ? texto : textoErroTecnico(texto, ultimasLinhasGbak(r.saida)));
}

namespace {
// The backup on exit shows its progress but cannot be stopped: a clerk closing the store must
// not leave the day without its copy by a stray Esc.
constexpr bool kBackupAoSairCancelavel = false;

// A backup nobody can restore is worse than none: every backup on exit is proved by restoring it
// into a scratch copy, and the result goes to the log. False (r.ok false) when it failed.
bool verificarEAnotar(ResultadoBackup& r, const QString& tipo)
{
    if (!r.ok) {
        registrar(QStringLiteral("Backup ") + tipo + QStringLiteral(" falhou: ") + r.erro
            + (r.saida.isEmpty() ? QString() : QStringLiteral("\n") + r.saida));
        return false;
    }
    const ResultadoRestauracao v = verificarBackup(ConfigBanco::deConfigLocal(), r.arquivo);
    if (!v.ok) {
        registrar(QStringLiteral("Backup ") + tipo + QStringLiteral(" NÃO verificado (") + r.arquivo
            + QStringLiteral("): ") + v.erro + (v.saida.isEmpty() ? QString() : QStringLiteral("\n") + v.saida));
        r.ok = false;
        r.erro = QStringLiteral("O backup foi gravado em ") + r.arquivo + QStringLiteral(", mas a verificação dele falhou: ")
            + v.erro;
        r.saida = v.saida;
        return false;
    }
    registrar(QStringLiteral("Backup ") + tipo + QStringLiteral(" verificado: ") + resumoLinhas(v.linhas)
        + QStringLiteral(" (") + r.arquivo + QLatin1Char(')'));
    return true;
}

ResultadoBackup automatico()
{
    TarefaLonga tarefa(QStringLiteral("Backup ao fechar o programa"), kBackupAoSairCancelavel);
    const QString copia = funcaoConfigINILer(QStringLiteral("Backup"), QStringLiteral("CaminhoAutomatico"), configLocal());
    ResultadoBackup r = executarBackupGbak(ConfigBanco::deConfigLocal(),
        caminhoBackupAutomatico(programa().pasta, QDate::currentDate()), copia);
    // Only a proved backup lets the oldest copies go.
    if (!verificarEAnotar(r, QStringLiteral("automático")))
        return r;
    for (const QString& apagado : apagarBackupsAntigosDoPrograma())
        registrar(QStringLiteral("Backup antigo apagado: ") + apagado);
    return r;
}

std::optional<ResultadoBackup> escolhendoArquivo()
{
    const QString ultima = funcaoConfigINILer(QStringLiteral("Backup"), QStringLiteral("Ultima_Pasta"), configLocal());
    const QString nome = nomeBackupSemExtensao(programa().nomeExibicao, programa().versao, QDate::currentDate());
    QString arquivo = plataforma().dialogos->salvarArquivo(QStringLiteral("Salvar backup"),
        QDir(ultima.isEmpty() ? QDir::homePath() : ultima).filePath(nome), filtroBackup());
    if (arquivo.isEmpty())
        return std::nullopt;
    if (QFileInfo(arquivo).suffix().isEmpty())
        arquivo += QStringLiteral(".fbk");
    funcaoConfigINIGravar(QStringLiteral("Backup"), QStringLiteral("Ultima_Pasta"), QFileInfo(arquivo).absolutePath(),
        configLocal());
    // The program is not started again after a backup on exit, so only the first sentence applies.
    mensagem(Icone::Informacao, programa().legendaMensagem(),
        QStringLiteral("O programa será fechado e executado o procedimento de backup."));
    TarefaLonga tarefa(QStringLiteral("Backup ao fechar o programa"), kBackupAoSairCancelavel);
    ResultadoBackup r = executarBackupGbak(ConfigBanco::deConfigLocal(), arquivo);
    verificarEAnotar(r, QStringLiteral("escolhido"));
    return r;
}
} // namespace

QString textoPerguntaBackup()
{
    return QStringLiteral("Nós recomendamos que faça o backup diariamente dos seus dados.\n"
                          "Recomendamos salvar em um local fora do seu computador.\n"
                          "Assim você fica protegido caso ocorra algum problema com seu computador\n\n"
                          "Deseja escolher a pasta para salvar o seu backup?");
}

std::optional<ResultadoBackup> funcaoBackupAoSair(bool podePerguntar)
{
    programa().log(QStringLiteral("Método chamarPerguntarBackup foi acionado..."));
    const bool perguntar = podePerguntar && funcaoConfigINILer(QStringLiteral("Outras_Config"), QStringLiteral("ChecaPeguntarBackup"),
                               configLocal())
        != QStringLiteral("nao");
    std::optional<ResultadoBackup> r;
    if (perguntar && pergunta(QStringLiteral("Realizar procedimento de Backup"), textoPerguntaBackup()))
        r = escolhendoArquivo();
    else
        r = automatico();
    if (r && !r->ok)
        avisarFalhaBackup(*r);
    return r;
}
