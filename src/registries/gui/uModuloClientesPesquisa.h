#pragma once
// The client search: lists, filters and orders the clients of qClientes; in maintenance mode
// (ModoPesquisa 0) it registers, edits, deletes and prints them, in picking mode (1) a double
// click (or F3) picks the current client (ItemSelecionado = 1) and closes.
#include <QDialog>
#include <optional>

class Dataset;
class QComboBox;
class QCompleter;
class QDateEdit;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

class TformModuloClientesPesquisa final : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloClientesPesquisa(QWidget* pai = nullptr);
    ~TformModuloClientesPesquisa() override;

    QString TituloTabela;
    QString TituloTabelaPlural;
    int ModoPesquisa = 0;
    int ItemSelecionado = 0;

    QComboBox* clientes_grupos;
    QComboBox* ComboCampo;
    QComboBox* ComboOrdenar;
    QComboBox* ComboFOdernacao;
    QLineEdit* TextoPesquisa;
    QCompleter* sugestoes;
    QDateEdit* PesquisaData;
    QPushButton* bntPesquisar;
    QTableView* ExibeDados;
    QPushButton *bntCadastrar, *bntEditar, *bntApagar, *bntTodos, *bntRelatorios;
    QMenu* PopMenu;
    QMenu* PopRelatorios;

    void Pesquisar();
    void ExibirTodos();
    void Cadastrar();
    void Editar();
    void Apagar();
    void Relatorios();
    void ListaSimplificada();
    void ListaSimplificadaEndereco();
    void ListaContasReceber();
    void duploClique();
    // Column widths from the titles and the rows on screen (never every row of a long list).
    void bntAjustaDBGrid();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void campoMudou();
    void abrir(const QString& sql, const QVariantList& parametros);
    void preencherCategorias();
    void semResultado();
    std::optional<int> grupoEscolhido() const;
    QString legenda() const { return QStringLiteral("Mensagem"); }

    Dataset* m_clientes;
    Dataset* m_receber = nullptr;
    bool m_mostrado = false;
};
