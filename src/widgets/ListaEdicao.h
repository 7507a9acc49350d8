#pragma once
// The small list-and-edit dialogs (genres, prices): a list, the edits of one row, a search and
// the buttons Adicionar/Editar/Salvar/Excluir/Cancelar with their two states (browsing and
// editing). In picking mode a click on a row offers to pick it and close.
// Subclasses give the texts, the edits and the rules; this class keeps the flow.
#include "db/ConsultaSql.h"
#include "db/ResultadoExclusao.h"

#include <QDialog>

class Dataset;
class QLineEdit;
class QPushButton;
class QTableView;
class QBoxLayout;

class TformListaEdicao : public QDialog {
    Q_OBJECT
public:
    struct Textos {
        QString acaoPesquisar, acaoCadastrar, acaoExcluir;
        QString emUso;              // "Não é possível excluir. Pois existem filmes cadastrados com este ..."
        QString perguntaSelecionar; // "Deseja selecionar o gênero "
        QString nenhumEncontrado;   // "Nenhum gênero foi encontrado, realize uma nova pesquisa!"
        QString certifique;         // "Certifique se realmente há um gênero selecionado!"
        QString campoNome;          // GEN_NOME / PRE_NOME
        bool nomeEntreAspas = true; // the name in the pick question between double quotes
        QString legenda;            // message caption; empty: the display name + " - Mensagem"
    };

    bool e_edicao = true;

    QTableView* DBGrid1;
    QLineEdit* TextoPesquisa;
    QPushButton* bntPesquisar;
    QPushButton* bntAdicionar;
    QPushButton* bntEditar;
    QPushButton* bntSalvar;
    QPushButton* bntExcluir;
    QPushButton* bntCancelar;

    void Adicionar();
    void Editar();
    void Salvar();
    void Cancelar();
    void Excluir();
    void Pesquisar();
    // A click (or Enter) on a row of the list.
    void selecionarLinha();

    void done(int r) override;

protected:
    TformListaEdicao(Dataset* dados, bool edicao, Textos textos, QWidget* pai);
    // Subclasses build their edits into `areaDados` and search extras into `areaPesquisa`,
    // then call montar().
    void montar();
    QBoxLayout* areaDados;
    QBoxLayout* areaPesquisa;
    Dataset* m_dados;

    virtual QList<QLineEdit*> edits() const = 0;
    virtual void mostrarLinha() = 0;          // current row -> edits
    virtual bool copiarParaLinha() = 0;       // edits -> row being edited; false when something is missing
    virtual ConsultaSql consultaPesquisa() const = 0;
    virtual std::optional<bool> linhaEmUso(QString* erro) const = 0;
    virtual ResultadoExclusao excluirLinha(QString* erro) = 0;
    virtual void aoMostrar() {}
    void estadoNavegando();

    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void habilitarEdits(bool sim);
    void estadoEditando();
    void abrirLista(const ConsultaSql& c);
    bool permitido(const QString& acao);
    QString legenda() const;
    Textos m_textos;
    bool m_mostrado = false;
    bool m_carregando = false;
};
