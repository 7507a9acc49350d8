#include "app/gui/LigacoesModulos.h"

#include "app/gui/FundoImagem.h"
#include "app/gui/Inicializacao.h"
#include "app/gui/NotificacoesGui.h"
#include "app/gui/uInicial.h"
#include "app/gui/uModuloConfig.h"
#include "base/Programa.h"
#include "help/gui/uModuloContato.h"
#include "security/Login.h"
#include "security/gui/uModuloLogin.h"

#include <QPointer>

void ligarModulos(TformInicial* janela)
{
    notificacoesGuiInstalar();
    QPointer<TformInicial> j(janela);
    Inicializacao::fazerLogin = [j] { return executarLogin(j, false); };
    Inicializacao::trocarUsuario = [j] { return executarLogin(j, true); };
    ganchosLogin().contato = [j] { abrirContato(j); };
    definirAoTrocarImagemFundo([j] {
        if (j)
            j->ImgFundo->carregar(programa().arquivo(QStringLiteral("logo.jpg")));
    });
}
