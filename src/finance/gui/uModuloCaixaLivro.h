/*
 * The widgets are public; the load state stays private. m_clausula keeps the last WHERE clause for
 * reloads and reports, while m_limite and m_total drive the batched fetching. The three filter
 * codes hold the picked client, employee and supplier, where 0 means all.
 */
#pragma once
// The cash book window: filters, the entry list (fetched a screenful at a time), add, edit,
// delete, the balance window and the cash reports.
#include "finance/CaixaLivro.h"
#include "finance/gui/CaixaGui.h"

#include <QDialog>

class Dataset;
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTableView;
class QWidget;

class TformModuloCaixaLivro : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloCaixaLivro(QWidget* parent = nullptr);
    ~TformModuloCaixaLivro() override;

    QWidget* painelFiltros;
    QDateEdit* datainicial;
    QDateEdit* datafinal;
    QComboBox* edConta;
    QCheckBox* checkContaExata;
    QLineEdit* edDocumento;
    QComboBox* edFormaPagamento;
    QCheckBox* checFPagamentoExpressaoExata;
    QLineEdit* edOBS;
    QLineEdit* edClienteNome;
    QLineEdit* edFuncionarioNome;
    QLineEdit* edFornecedorNome;
    QPushButton* btnFiltrar;
    QLabel* lbtotal;
    QLabel* lbSemResultados;
    QTableView* ExibeDados;
    QPushButton* btnAdicionar;
    QPushButton* btnEditar;
    QPushButton* btnApagar;
    QPushButton* btnExibirTodos;
    QPushButton* btnBalanco;
    QPushButton* btnRelatorios;
    QMenu* menuRelatorios;
    QAction* acExibirFiltros;
    QAction* acDebitoCredito;

    Dataset* lista() const { return m_lista; }
    FiltroCaixaLivro filtroAtual() const;

    void filtrar();
    void adicionar();
    void editar();
    void apagar();
    void exibirTodos();
    void relatorio(RelatorioCaixa r);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void montarFiltros();
    void preencherLista(QComboBox* c);
    void carregar(const ConsultaSql& clausula);
    void buscarMais();
    void mostrarQuantidade(int total);
    bool vazioAvisar();
    void escolherFiltro(QLineEdit* caixa);
    QWidget* linhaEscolha(QLineEdit* caixa, bool disponivel);
    // Created with this window as its parent and bound to ExibeDados.
    Dataset* m_lista;
    ConsultaSql m_clausula;
    // Starts at 0 but is set to 200 by every carregar and raised by 1000 per batch.
    int m_limite = 0;
    int m_total = 0;
    int m_filtroCliente = 0, m_filtroFuncionario = 0, m_filtroFornecedor = 0;
    // Set on the first show so that the setup in showEvent runs once.
    bool m_mostrado = false;
};
