#pragma once
// "Filmes Pesquisa": lists, filters and orders the films; manages them (editar true) or lets
// another window pick one (editar false), leaving it the current row of qFilmes.
#include <QDialog>

class Dataset;
class QComboBox;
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
    QMenu* menuGrade;       // Enter in the list
    QMenu* menuRelatorios;

    void Pesquisar();
    void ExibirTodos();
    void Cadastrar();
    void Editar();
    void Apagar();
    void Relatorios();
    void ListaSimplificada();
    // Double click, F3 and "Fechar e Continuar...".
    void duploClique();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void campoMudou();
    void aplicarConfiguracoes();
    void abrir(const QString& sql, const QVariantList& parametros);
    void mensagemSemResultado();
    QString legenda() const;

    Dataset* m_filmes;
    bool m_mostrado = false;
    bool m_escolhido = false;
};
