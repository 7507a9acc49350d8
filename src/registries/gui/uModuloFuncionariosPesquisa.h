#pragma once
// ".:: Funcionários Pesquisa ::.": the registry search over qFuncionarios (the password columns
// never reach the list), with the employee record dialog, the guarded delete that also spares the
// logged-in employee, and the employee list. Enter in the list is the double click (no menu).
#include "registries/gui/uPesquisaRegistro.h"

class TformModuloFuncionariosPesquisa final : public TformPesquisaRegistro {
    Q_OBJECT
public:
    explicit TformModuloFuncionariosPesquisa(QWidget* pai = nullptr);
    ~TformModuloFuncionariosPesquisa() override;

    void ListaSimplificada();

protected:
    void abrirCadastro(bool novo) override;
    std::optional<QString> bloqueioExclusao(int codigo, QString* erro) override;
    ResultadoExclusao excluir(int codigo, QString* aviso, QString* erro) override;
};
