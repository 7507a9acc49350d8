/*
 * Fills the shared site-page window with the contact page's title, explanation and address.
 * abrirContato builds it on the stack and blocks in exec, so the window lives only until it is
 * closed.
 */
#include "help/gui/uModuloContato.h"

#include "help/funcaoEnderecosAjuda.h"

TformModuloContato::TformModuloContato(QWidget* pai)
    : JanelaPaginaSite(QStringLiteral(".:: Opções de Contato ::."), QStringLiteral("NavegaContato"),
          QStringLiteral("Acessar Página de Contato Online"), pai)
{
    definirPagina(QStringLiteral("Dúvidas, sugestões, críticas e elogios"),
        QStringLiteral("Fale com o fabricante do programa pela página de contato: escreva sua mensagem e "
                       "deixe seu e-mail ou telefone para a resposta. O nome e a versão do programa já vão "
                       "junto com o endereço."),
        enderecoContato());
}

void abrirContato(QWidget* pai)
{
    TformModuloContato janela(pai);
    janela.exec();
}
