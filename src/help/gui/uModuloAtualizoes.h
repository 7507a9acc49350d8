#pragma once
// Update check: the maker's update page, told the program's name, version and build date.
#include "help/gui/JanelaPaginaSite.h"
#include "help/funcaoEnderecosAjuda.h"

class TformModuloAtualizoes : public JanelaPaginaSite {
    Q_OBJECT
public:
    explicit TformModuloAtualizoes(const QString& dataAntiga = dataAntigaPadrao(), QWidget* pai = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void montarPagina();
    QString m_dataAntiga;
    bool m_montada = false;
};

void abrirAtualizacoes(QWidget* pai, const QString& dataAntiga = dataAntigaPadrao());
