#pragma once
// ".:: Grupos de Clientes ::.": keeps the client groups; opened from the client record
// (e_edicao false) a click on a row offers to pick that group, and only "Sim" picks it
// (exec() answers Accepted).
#include "widgets/ListaEdicao.h"

class QComboBox;
class QLineEdit;

class TformModuloClientesGrupos final : public TformListaEdicao {
    Q_OBJECT
public:
    explicit TformModuloClientesGrupos(bool edicao, QWidget* pai = nullptr);

    QComboBox* ComboCampo;
    QLineEdit* codigo;
    QLineEdit* nome;

    // "Pesquisar..." and Enter in the search text.
    void PesquisarGrupos();

protected:
    QList<QLineEdit*> edits() const override;
    void mostrarLinha() override;
    bool copiarParaLinha() override;
    ConsultaSql consultaPesquisa() const override;
    std::optional<bool> linhaEmUso(QString* erro) const override;
    ResultadoExclusao excluirLinha(QString* erro) override;
    void aoMostrar() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool m_aberto = false;
};
