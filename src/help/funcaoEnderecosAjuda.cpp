/*
 * Builds the help windows' texts from programa() and enderecoSiteFabricante(). These are the
 * contact and update addresses, the about caption, the help file path and the missing-page
 * sentence. Every call reads the current settings again and nothing is cached.
 */
#include "help/funcaoEnderecosAjuda.h"

#include "base/Programa.h"
#include "help/funcaoEnderecoFabricante.h"
#include "security/funcaoVerificarPermissao.h"

#include <QDir>

QString enderecoContato()
{
    const Programa& p = programa();
    // The name and version are joined by a plain blank and left unencoded, as the header notes.
    return enderecoSiteFabricante() + QStringLiteral("/softwares/formulario_contato.php?programa=") + p.nomeExibicao
        + QLatin1Char(' ') + p.versao;
}

QString tokenAtualizacao(const QDateTime& momento)
{
    // The token depends only on the moment down to the second, so two calls within the same second
    // give the same token.
    return funcaoMD5(momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
}

QString enderecoAtualizacao(const QString& dataAntiga, const QDateTime& momento)
{
    // enderecoAtualizacao uses the current time by default, so each call can give a different
    // token.
    const Programa& p = programa();
    return enderecoSiteFabricante() + QStringLiteral("/softwares/verificar_atualizacao.php?nome=") + p.nomeExibicao
        + QStringLiteral("&versao=") + p.versao + QStringLiteral("&data_antiga=") + dataAntiga
        + QStringLiteral("&token=") + tokenAtualizacao(momento);
}

QString textoNomeVersao() { return programa().nomeExibicao + QLatin1Char(' ') + programa().versaoArquivo; }

QString legendaSobre()
{
    return QStringLiteral(".:: ") + textoNomeVersao() + QStringLiteral(" :: ") + enderecoSiteFabricante()
        + QStringLiteral(" ::.");
}

QString caminhoPaginaAjuda() { return programa().arquivo(programa().arquivoAjuda); }

QString textoAjudaNaoEncontrada(const QString& caminho)
{
    return QStringLiteral("A página de ajuda não foi encontrada. Ela deveria estar em: ")
        + QDir::toNativeSeparators(caminho)
        + QStringLiteral(". Feche e abra o programa de novo para que ela seja copiada para a pasta do programa.");
}
