#pragma once
// "Preços": keeps the rental price classes; in picking mode (e_edicao false) a click picks one.
#include "widgets/ListaEdicao.h"

class QComboBox;
class QLineEdit;

class TformPrecos final : public TformListaEdicao {
    Q_OBJECT
public:
    explicit TformPrecos(bool edicao, QWidget* pai = nullptr);

    QLineEdit* codigo;
    QLineEdit* nome;
    QLineEdit* valor;
    QComboBox* ComboCampo;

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
    void ajustarFiltroDigitos();
};
