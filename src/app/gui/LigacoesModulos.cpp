/*
 * Fills the shared hook table returned by ganchos() with closures bound to the main window, after
 * installing the pop-up notifications. Each closure holds a QPointer, so a hook that fires after
 * the window is destroyed sees null instead of a dangling pointer.
 */
#include "app/gui/LigacoesModulos.h"

#include "app/gui/Despachante.h"
#include "app/gui/FundoImagem.h"
#include "app/gui/NotificacoesGui.h"
#include "app/gui/uInicial.h"
#include "app/gui/uModuloConfigBanco.h"
#include "base/Programa.h"
#include "help/gui/uModuloContato.h"
#include "platform/Ganchos.h"
#include "security/gui/uModuloLogin.h"

#include <QPointer>

void ligarModulos(TformInicial* janela)
{
    notificacoesGuiInstalar();
    QPointer<TformInicial> j(janela);
    Ganchos& g = ganchos();
    // The only difference between login and user switch is the flag passed to executarLogin: false
    // for login, true for a switch.
    g.fazerLogin = [j] { return executarLogin(j, false); };
    g.trocarUsuario = [j] { return executarLogin(j, true); };
    // Every closed-register refusal leads to "Controle de Caixa..." through the dispatcher.
    g.abrirControleCaixa = [j] {
        // Does nothing when the window is gone or has no dispatcher yet.
        if (j && j->despachante())
            j->despachante()->executar(QStringLiteral("MenuControleCaixa"));
    };
    g.abrirContato = [j] { abrirContato(j); };
    g.abrirConfigConexao = [j] { abrirConfigBanco(j); };
    g.aoTrocarImagemFundo = [j] {
        if (j)
            j->ImgFundo->carregar(programa().arquivo(QStringLiteral("logo.jpg")));
    };
}
