/*
 * Gate for operations reserved for employee code 1: other codes see the refusal warning and get
 * false; the no-argument form checks programa()'s logged-in employee.
 */
#include "security/funcaoSomenteMaster.h"

#include "base/Programa.h"
#include "platform/Plataforma.h"

QString textoSomenteMaster()
{
    return QStringLiteral("Você não tem permissão para fazer esta operação.") + QStringLiteral("\n\n")
        + QStringLiteral("Somente o funcionário master. Código #01 pode fazer esta operação!");
}

bool verificarSomenteMaster(int funcionario)
{
    if (funcionario == 1)
        return true;
    mensagem(Icone::Aviso, QStringLiteral("Mensagem"), textoSomenteMaster());
    return false;
}

bool verificarSomenteMaster() { return verificarSomenteMaster(programa().funcionarioCodigo); }
