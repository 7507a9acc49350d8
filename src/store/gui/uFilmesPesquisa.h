#pragma once
// "Filmes Pesquisa": lists, filters and orders the films; manages them (editar true) or lets
// another window pick one (editar false), leaving it the current row of qFilmes.
#include "db/ConsultaSql.h"

#include <QDialog>

class CargaPorPartes;
class Dataset;
class QComboBox;
class QLabel;
class QCompleter;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

class TformFilmesPesquisa final : public QDialog {
    Q_OBJECT
public:
    explicit TformFilmesPesquisa(bool editarFilmes, QWidget* pai = nullptr);

    bool editar;
    // Picking mode: true once a film was picked.
    bool filmeEscolhido() const { return m_escolhido; }

    QTableView* ExibeDados;
    QComboBox* ComboCampo;
    QComboBox* ComboOrdenar;
    QComboBox* ComboFOdernacao;
    QLineEdit* TextoPesquisa;
    QCompleter* sugestoes;
    QPushButton* bntPesquisar;
    QPushButton* bntCadastrar;
    QPushButton* bntEditar;
    QPushButton* bntApagar;
    QPushButton* bntExibirTodos;
    QPushButton* bntRelatorios;
    QLabel* rotuloQuantidade; // how many films the search found
    QMenu* menuGrade;       // Enter in the list
    QMenu* menuRelatorios;

    void Pesquisar();
    void ExibirTodos();
    void Cadastrar();
    void Editar();
    void Apagar();
    void Relatorios();
    void ListaSimplificada();
    // Barcode labels for the films selected in the list (Ctrl/Shift pick several), else the current one.
    void Etiquetas();
    // "Reservar...": queues a client picked from the client search for the current film.
    void Reservar();
    QList<int> filmesSelecionados() const;
    // Double click, F3 and "Fechar e Continuar...".
    void duploClique();

    // The list holds the first rows of the search and reads on as it is scrolled.
    CargaPorPartes* carga() const { return m_carga; }
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void campoMudou();
    void aplicarConfiguracoes();
    void abrir(const ConsultaSql& c);
    void mostrarQuantidade();
    // Reopens after a save, staying on the film even when it now sorts beyond the rows shown.
    void reabrirNoFilme(const QVariant& codigo);
    void mensagemSemResultado();
    QString legenda() const;

    Dataset* m_filmes;
    CargaPorPartes* m_carga;
    bool m_mostrado = false;
    bool m_escolhido = false;
};
