#pragma once
// ".:: Fornecedores - Pesquisa ::.": the registry search over qFornecedores, with the supplier
// record dialog and the supplier list.
#include "registries/gui/uPesquisaRegistro.h"

class TformModuloFornecedoresPesquisa final : public TformPesquisaRegistro {
    Q_OBJECT
public:
    explicit TformModuloFornecedoresPesquisa(QWidget* pai = nullptr);
    ~TformModuloFornecedoresPesquisa() override;

    void ListaSimplificada();

protected:
    void abrirCadastro(bool novo) override;
    std::optional<QString> bloqueioExclusao(int codigo, QString* erro) override;
    ResultadoExclusao excluir(int codigo, QString* aviso, QString* erro) override;
};
