#include "finance/gui/AbrirReceber.h"

#include "base/Programa.h"
#include "finance/Parcelas.h"
#include "finance/Receber.h"
#include "finance/gui/CaixaGui.h"
#include "finance/gui/uModuloReceberCliente.h"
#include "finance/gui/uModuloReceberEditar.h"
#include "finance/gui/uModuloReceberParcelas.h"
#include "finance/gui/uModuloReceberReceber.h"
#include "platform/Plataforma.h"
#include "security/funcaoVerificarPermissao.h"

bool abrirReceberParcelas(QWidget* pai)
{
    TformModuloReceberParcelas janela(pai);
    janela.exec();
    return janela.foi_salvo;
}

bool abrirReceberEditar(QWidget* pai, int codigo)
{
    TformModuloReceberEditar janela(pai);
    if (codigo > 0) {
        if (!janela.prepararEditar(codigo))
            return false;
    } else {
        janela.prepararAdicionar();
    }
    janela.exec();
    return janela.foi_salvo;
}

bool abrirReceberReceber(QWidget* pai, int codigo)
{
    if (!verificarPermissaoOuAvisar(tabelaReceber().acaoReceber, QStringLiteral("Mensagem")))
        return false;
    if (!programa().caixaAberto) {
        recusarCaixaFechado(true);
        return false;
    }
    const auto p = lerParcela(tabelaReceber(), codigo);
    if (!p)
        return false;
    if (p->dados.recebido >= p->dados.total) {
        mensagem(Icone::Aviso, QStringLiteral("Mensagem"), textoJaRecebida(tabelaReceber()));
        return false;
    }
    TformModuloReceberReceber janela(pai);
    if (!janela.preparar(codigo))
        return false;
    janela.exec();
    return janela.fechar;
}

bool abrirReceberCliente(QWidget* pai, int cliente)
{
    if (!programa().caixaAberto) {
        recusarCaixaFechado(true);
        return false;
    }
    TformModuloReceberCliente janela(pai);
    if (!janela.preparar(cliente))
        return false;
    janela.exec();
    return janela.fechar;
}
