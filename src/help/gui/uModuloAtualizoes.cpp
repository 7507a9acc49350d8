/*
 * An update window built on JanelaPaginaSite: it shows the maker's update-check page for the given
 * build date. The address, with its time-based token, is built once when the window first appears,
 * and abrirAtualizacoes runs the window modally.
 */
#include "help/gui/uModuloAtualizoes.h"

TformModuloAtualizoes::TformModuloAtualizoes(const QString& dataAntiga, QWidget* pai)
    : JanelaPaginaSite(QStringLiteral(".:: Atualizações ::."), QStringLiteral("WebBrowser1"),
          QStringLiteral("Verificar Atualização Online"), pai)
    , m_dataAntiga(dataAntiga)
{
}

// The token follows the clock, so the address is made when the window appears.
void TformModuloAtualizoes::showEvent(QShowEvent* e)
{
    // Built only on the first show, so later shows keep the same address and token; building in
    // the constructor would date the token to creation rather than display.
    if (!m_montada) {
        m_montada = true;
        montarPagina();
    }
    JanelaPaginaSite::showEvent(e);
}

void TformModuloAtualizoes::montarPagina()
{
    definirPagina(QStringLiteral("Verificar atualizações"),
        QStringLiteral("A página de atualizações do fabricante informa se existe uma versão mais nova do "
                       "programa do que a instalada neste computador e como obtê-la."),
        enderecoAtualizacao(m_dataAntiga));
}

void abrirAtualizacoes(QWidget* pai, const QString& dataAntiga)
{
    TformModuloAtualizoes janela(dataAntiga, pai);
    janela.exec();
}
