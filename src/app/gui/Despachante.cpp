/*
 * Runs menu entries by name from its own copy of the dispatch table. executar checks, in order:
 * availability, each permission action, the cash register, the optional report notice and the
 * record pick, then calls the entry's abrir. After the module returns normally, the main window's
 * callbacks chosen by depois refresh it. definirAbertura plugs modules in later and emits
 * disponibilidadeMudou so buttons can re-check disponivel.
 */
#include "app/gui/Despachante.h"

#include "app/gui/TabelaDespacho.h"
#include "base/Programa.h"
#include "db/funcaoQuery.h"
#include "finance/funcaoCaixaSaldo.h"
#include "platform/Ganchos.h"
#include "platform/Plataforma.h"
#include "security/funcaoVerificarPermissao.h"

#include <QWidget>
#include <exception>

// Parented to the window so it is freed with it. The table is copied, so each dispatcher can have
// its modules plugged in separately.
Despachante::Despachante(QWidget* janela) : QObject(janela), m_janela(janela), m_entradas(tabelaDespacho()) {}

QString Despachante::legenda(Legenda l)
{
    const Programa& p = programa();
    switch (l) {
    case Legenda::A: return p.legendaMensagemVersao();
    // The same caption as Legenda::A but with two blanks before "Mensagem".
    case Legenda::A2: return p.nomeExibicao + QLatin1Char(' ') + p.versaoArquivo + QStringLiteral(" -  Mensagem");
    case Legenda::B: return QStringLiteral("Mensagem");
    case Legenda::C: return p.legendaMensagem();
    }
    // Reached only for a value outside the enumerators.
    return p.legendaMensagem();
}

QString Despachante::textoAvisoRelatorio()
{
    return QStringLiteral("Será o relatório com todos os dados, caso queira filtrar entre na pesquisa, faça sua busca e "
                          "clique em Relatórios escolhendo a opção desejada.");
}

const EntradaDespacho* Despachante::entrada(const QString& nome) const
{
    for (const EntradaDespacho& e : m_entradas)
        if (e.nome == nome)
            return &e;
    return nullptr;
}

bool Despachante::disponivel(const QString& nome) const
{
    const EntradaDespacho* e = entrada(nome);
    // An unknown name, or an entry with no module yet, is never available.
    if (!e || !e->abrir)
        return false;
    switch (e->escolha) {
    case Escolha::Nenhuma: return true;
    // An entry that picks a client needs the client search hook to be installed.
    case Escolha::Cliente: return bool(ganchos().escolherCliente);
    case Escolha::Fornecedor: return bool(ganchos().escolherFornecedor);
    }
    return false;
}

void Despachante::definirAbertura(const QString& nome, Abertura abrir)
{
    for (EntradaDespacho& e : m_entradas)
        if (e.nome == nome)
            e.abrir = std::move(abrir);
    emit disponibilidadeMudou();
}

bool Despachante::escolher(const EntradaDespacho& e)
{
    switch (e.escolha) {
    case Escolha::Nenhuma: return true;
    case Escolha::Cliente: return ganchos().escolherCliente(m_janela);
    case Escolha::Fornecedor: return ganchos().escolherFornecedor(m_janela);
    }
    return false;
}

void Despachante::executar(const QString& nome)
{
    const EntradaDespacho* achada = entrada(nome);
    // Unknown or unavailable names are ignored without a message.
    if (!achada || !disponivel(nome))
        return;
    const EntradaDespacho e = *achada; // the table may be replugged while the module runs
    if (!e.log.isEmpty())
        programa().log(e.log);
    try {
        for (const QString& acao : e.acoes)
            if (!verificarPermissaoOuAvisar(acao, legenda(e.recusa)))
                return;
        // Another till may have opened or closed the register: ask the database, not the flag.
        if (e.caixa)
            funcaoCaixaVerificarAberto();
        if (e.caixa && !programa().caixaAberto) {
            mensagem(Icone::Aviso, QStringLiteral("Mensagem"),
                QStringLiteral("O Caixa encontra-se fechado no momento, para realizar lançamentos faça a abertura do "
                               "caixa."));
            // The cash control entry runs instead, through executar, with its own checks.
            executar(QStringLiteral("MenuControleCaixa"));
            return;
        }
        if (e.avisoRelatorio)
            mensagem(Icone::Informacao, legenda(e.legendaAviso), textoAvisoRelatorio());
        // A cancelled pick stops the run before the module opens.
        if (!escolher(e))
            return;
        e.abrir(*this);
    } catch (const std::exception& erro) {
        mensagem(Icone::Erro, programa().legendaMensagem(),
            textoErroTecnico(QStringLiteral("Ocorreu um erro inesperado."), QString::fromLocal8Bit(erro.what())));
        return;
    }
    // The refresh happens only after the module finished without throwing.
    if (e.depois == Depois::StatusECaption && atualizarStatus)
        atualizarStatus();
    if (e.depois == Depois::AvisosEBotoes && atualizarAvisos)
        atualizarAvisos();
}
