#pragma once
// "Gêneros": keeps the film genres; in picking mode (e_edicao false) a click picks one.
#include "widgets/ListaEdicao.h"

class QLineEdit;

class TformGeneros final : public TformListaEdicao {
    Q_OBJECT
public:
    explicit TformGeneros(bool edicao, QWidget* pai = nullptr);

    QLineEdit* nome;

protected:
    QList<QLineEdit*> edits() const override;
    void mostrarLinha() override;
    bool copiarParaLinha() override;
    ConsultaSql consultaPesquisa() const override;
    std::optional<bool> linhaEmUso(QString* erro) const override;
    ResultadoExclusao excluirLinha(QString* erro) override;
};
