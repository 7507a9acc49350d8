/*
 * Declares the client search window on top of TformPesquisaRegistro. It exposes the category combo
 * and three list actions publicly, along with the protected overrides the base calls for queries,
 * suggestions, new-row defaults, the record dialog and deletion. The private category helpers come
 * last. m_receber stays null until the first receivables list is requested.
 */
#pragma once
// The client search: the registry search over qClientes, with the client categories as a filter,
// the client record dialog and the client lists.
#include "registries/gui/uPesquisaRegistro.h"

class TformModuloClientesPesquisa final : public TformPesquisaRegistro {
    Q_OBJECT
public:
    explicit TformModuloClientesPesquisa(QWidget* pai = nullptr);
    ~TformModuloClientesPesquisa() override;

    // Index 0 is all categories; the remaining items come from qClientesGrupo.
    QComboBox* clientes_grupos;

    void ListaSimplificada();
    void ListaSimplificadaEndereco();
    void ListaContasReceber();

protected:
    QString titulo() const override;
    void prepararAbertura() override;
    ConsultaSql consultaComTexto(int campo, const QString& texto, int ordenar, bool descendente) const override;
    std::optional<ConsultaSql> consultaSemTexto() const override;
    QStringList sugestoesDoCampo(const QString& campo) const override;
    void valoresNovoRegistro() override;
    void abrirCadastro(bool novo) override;
    std::optional<QString> bloqueioExclusao(int codigo, QString* erro) override;
    ResultadoExclusao excluir(int codigo, QString* aviso, QString* erro) override;
    QString perguntaExcluir() const override;
    QString textoExcluido() const override;
    QString erroExcluir() const override;

private:
    void preencherCategorias();
    std::optional<int> grupoEscolhido() const;

    Dataset* m_receber = nullptr;
};
