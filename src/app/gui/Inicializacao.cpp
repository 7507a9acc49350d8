/*
 * Runs the start-up steps in a fixed order: reports window, connection, schema checks and the
 * temporary database, cash state, the store's tables, status caption, configuration, login, then
 * the post-login refresh. Each failure shows a message where one is given and returns false. The
 * time is measured in two spans that leave out the wait at the login screen.
 */
#include "app/gui/Inicializacao.h"

#include "app/ConexaoInicial.h"
#include "app/gui/uInicial.h"
#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/TformBancoExclusivo.h"
#include "db/funcaoQuery.h"
#include "db/schema/Indices.h"
#include "db/schema/funcaoVerificarTabelasFrameWork.h"
#include "documents/gui/TformRelatorios.h"
#include "finance/funcaoCaixaSaldo.h"
#include "platform/Ganchos.h"
#include "platform/Plataforma.h"
#include "store/gui/AbrirReservas.h"

#include <QElapsedTimer>

Inicializacao::Inicializacao(TformInicial* janela) : QObject(janela), m_janela(janela) {}

bool Inicializacao::conectarEAtualizar()
{
    // Parented to the main window, which owns it.
    new TformBanco(m_janela); // reads the connection settings; connecting is ours
    // Any result other than Conectado ends the start-up.
    if (conectarBancoInicial(ganchos().abrirConfigConexao) != ResultadoConexaoInicial::Conectado)
        return false;
    // Set before the schema checks, so conectou stays true even if the temporary database fails
    // below.
    m_conectou = true;
    funcaoVerificarTabelasFrameWork();
    funcaoCorrigirBancoFramework();
    funcaoVerificarTabelasLocadora();
    garantirIndices();
    QString erro;
    // The temporary connection must open before its tables are checked; a failed open skips the
    // check.
    if (!abrirConexaoTemp(&erro) || !funcaoVerificarTabelasTemporarias(nomeConexaoTemp(), &erro)) {
        mensagem(Icone::Erro, programa().legendaMensagemVersao(),
            textoErroTecnico(QStringLiteral("Não foi possível abrir o arquivo temporário temp.db."), erro));
        return false;
    }
    return true;
}

bool Inicializacao::executar()
{
    QElapsedTimer relogio;
    relogio.start();
    formRelatorios();
    if (!conectarEAtualizar())
        return false;
    // The cash state is read before login and again after it.
    funcaoCaixaVerificarAberto();

    auto* exclusivo = new TformBancoExclusivo(formBanco(), m_janela);
    QString erro;
    if (!exclusivo->abrirTodos(&erro)) {
        mensagem(Icone::Erro, programa().legendaMensagemVersao(),
            textoErroTecnico(QStringLiteral("Não foi possível abrir as tabelas da locadora."), erro));
        return false;
    }
    m_janela->atualizarStatusECaption();
    formBanco()->qConfiguracoes->abrir();
    // The first span ends here, before the login screen.
    m_duracaoMs = relogio.elapsed();

    programa().log(QStringLiteral("Eu vou chamar o formulário de LOGIN padrão do framework"));
    // A missing login hook counts as a failed login.
    if (!ganchos().fazerLogin || !ganchos().fazerLogin())
        return false;
    // Restarted so the time spent at the login screen is not counted.
    relogio.restart();
    funcaoCaixaVerificarAberto();
    // Holds that lapsed while the program was closed pass on before anyone rents.
    expirarReservasAoIniciar();
    // Notices first, then the box's visibility, then its buttons for the employee now logged in.
    m_janela->atualizarAvisos();
    m_janela->atualizarVisibilidadeAcessoRapido();
    m_janela->carregarBotoes();
    m_duracaoMs += relogio.elapsed();
    programa().log(QStringLiteral("Inicialização concluída em %1 ms (sem contar o login).").arg(m_duracaoMs));
    return true;
}
