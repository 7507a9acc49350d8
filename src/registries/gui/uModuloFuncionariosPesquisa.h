#pragma once
// The employee search: lists, filters and orders the employees of qFuncionarios; in maintenance
// mode (ModoPesquisa 0) it registers, edits, deletes and prints them, in picking mode (1) a double
// click, Enter or F3 on the list picks the current employee (ItemSelecionado = 1) and closes.
#include <QDialog>

class Dataset;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

class TformModuloFuncionariosPesquisa final : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloFuncionariosPesquisa(QWidget* pai = nullptr);
    ~TformModuloFuncionariosPesquisa() override;

    int ModoPesquisa = 0;
    int ItemSelecionado = 0;

    QComboBox *ComboCampo, *ComboOrdenar, *ComboFOdernacao;
    QLineEdit* TextoPesquisa;
    QDateEdit* PesquisaData;
    QTableView* ExibeDados;
    QPushButton *bntPesquisar, *bntCadastrar, *bntEditar, *bntApagar, *bntTodos, *bntRelatorios;
    QMenu* PopRelatorios;

    void Pesquisar();
    void ExibirTodos();
    void Cadastrar();
    void Editar();
    void Apagar();
    void ListaSimplificada();
    void duploClique();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void campoMudou();
    void abrir(const QString& sql, const QVariantList& parametros);
    void ajustarColunas();
    bool listaVazia();
    QString legenda() const { return QStringLiteral("Mensagem"); }

    Dataset* m_funcionarios;
    bool m_mostrado = false;
};
