#include "db/BackupAoSair.h"

#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "platform/Plataforma.h"

#include <QDir>
#include <QFileInfo>

namespace {
void avisarFalha(const ResultadoBackup& r)
{
    QString saida = r.saida.trimmed();
    const QStringList linhas = saida.split(QLatin1Char('\n'));
    if (linhas.size() > 15) // the end of gbak's verbose output says what went wrong
        saida = linhas.mid(linhas.size() - 15).join(QLatin1Char('\n'));
    mensagem(Icone::Erro, programa().legendaMensagem(),
        textoErroTecnico(QStringLiteral("ATENÇÃO: Não foi possível realizar o backup do banco de dados.\n") + r.erro,
            saida));
}

ResultadoBackup automatico()
{
    const QString copia = funcaoConfigINILer(QStringLiteral("Backup"), QStringLiteral("CaminhoAutomatico"), configLocal());
    return executarBackupGbak(ConfigBanco::deConfigLocal(), caminhoBackupAutomatico(programa().pasta, QDate::currentDate()),
        copia);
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
    return executarBackupGbak(ConfigBanco::deConfigLocal(), arquivo);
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
        avisarFalha(*r);
    return r;
}
