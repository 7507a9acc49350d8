/*
 * Opens the payables windows modally. The instalment windows go through the templates shared with
 * receivables, and each function here only names its window type.
 */
#include "finance/gui/AbrirPagar.h"

#include "finance/gui/AbrirParcelasJanelas.h"
#include "finance/gui/uModuloBalancoReceberPagar.h"
#include "finance/gui/uModuloPagar.h"
#include "finance/gui/uModuloPagarEditar.h"
#include "finance/gui/uModuloPagarFornecedor.h"
#include "finance/gui/uModuloPagarPagar.h"
#include "finance/gui/uModuloPagarParcelas.h"

void abrirJanelaPagar(QWidget* pai)
{
    TformModuloPagar janela(pai);
    janela.exec();
}

bool abrirPagarParcelas(QWidget* pai) { return abrirPlanoParcelas<TformModuloPagarParcelas>(pai); }
bool abrirPagarEditar(QWidget* pai, int codigo) { return abrirEditorParcela<TformModuloPagarEditar>(pai, codigo); }
// tabelaPagar() decides which permission is checked and which table the still-owed check reads.
bool abrirPagarPagar(QWidget* pai, int codigo) { return abrirQuitarParcela<TformModuloPagarPagar>(tabelaPagar(), pai, codigo); }
bool abrirPagarFornecedor(QWidget* pai, int fornecedor) { return abrirQuitarParceiro<TformModuloPagarFornecedor>(pai, fornecedor); }

void abrirBalancoReceberPagar(QWidget* pai)
{
    TformModuloBalancoReceberPagar janela(pai);
    janela.exec();
}
