/*
 * Opens the receivables windows through the templates shared with payables, and each function only
 * names its window type. Receiving one instalment also passes tabelaReceber() for the permission
 * and the still-owed check.
 */
#include "finance/gui/AbrirReceber.h"

#include "finance/gui/AbrirParcelasJanelas.h"
#include "finance/gui/uModuloReceberCliente.h"
#include "finance/gui/uModuloReceberEditar.h"
#include "finance/gui/uModuloReceberParcelas.h"
#include "finance/gui/uModuloReceberReceber.h"

bool abrirReceberParcelas(QWidget* pai) { return abrirPlanoParcelas<TformModuloReceberParcelas>(pai); }
bool abrirReceberEditar(QWidget* pai, int codigo) { return abrirEditorParcela<TformModuloReceberEditar>(pai, codigo); }
bool abrirReceberReceber(QWidget* pai, int codigo)
{
    return abrirQuitarParcela<TformModuloReceberReceber>(tabelaReceber(), pai, codigo);
}
bool abrirReceberCliente(QWidget* pai, int cliente) { return abrirQuitarParceiro<TformModuloReceberCliente>(pai, cliente); }
