#pragma once
// How receivable and payable windows are opened, written once for both sides: the window type
// and the table descriptor are the only differences.
#include "base/Programa.h"
#include "finance/Parcelas.h"
#include "finance/Receber.h"
#include "finance/gui/CaixaGui.h"
#include "platform/Plataforma.h"
#include "security/funcaoVerificarPermissao.h"

class QWidget;

template <class Plano>
bool abrirPlanoParcelas(QWidget* pai)
{
    Plano janela(pai);
    janela.exec();
    return janela.foi_salvo;
}

template <class Editor>
bool abrirEditorParcela(QWidget* pai, int codigo)
{
    Editor janela(pai);
    if (codigo > 0) {
        if (!janela.prepararEditar(codigo))
            return false;
    } else {
        janela.prepararAdicionar();
    }
    janela.exec();
    return janela.foi_salvo;
}

// The permission, the open register and an instalment still owed are checked first.
template <class Janela>
bool abrirQuitarParcela(const TabelaParcelas& tab, QWidget* pai, int codigo)
{
    if (!verificarPermissaoOuAvisar(tab.acaoReceber, QStringLiteral("Mensagem")))
        return false;
    if (!programa().caixaAberto) {
        recusarCaixaFechado(true);
        return false;
    }
    const auto p = lerParcela(tab, codigo);
    if (!p)
        return false;
    if (p->dados.recebido >= p->dados.total) {
        mensagem(Icone::Aviso, QStringLiteral("Mensagem"), textoJaRecebida(tab));
        return false;
    }
    Janela janela(pai);
    if (!janela.preparar(codigo))
        return false;
    janela.exec();
    return janela.fechar;
}

template <class Janela>
bool abrirQuitarParceiro(QWidget* pai, int parceiro)
{
    if (!programa().caixaAberto) {
        recusarCaixaFechado(true);
        return false;
    }
    Janela janela(pai);
    if (!janela.preparar(parceiro))
        return false;
    janela.exec();
    return janela.fechar;
}
