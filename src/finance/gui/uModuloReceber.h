#pragma once
// The receivables browser: status boxes, date ranges, searches by document, client and account,
// the instalment list (a screenful first, names from joins) in status colours, and the way to
// receiving, adding, editing, deleting, documents and lists.
#include "finance/ReceberLista.h"

#include <QDialog>
#include <functional>

class Dataset;
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QToolButton;

class TformModuloReceber : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloReceber(QWidget* parent = nullptr);
    ~TformModuloReceber() override;

    QLabel* exibindo;
    QLabel* lbNenhumResultado;
    QCheckBox* checkTodas;
    QCheckBox* checkAReceber;
    QCheckBox* checkRecebidas;
    QCheckBox* checkAtrasadas;
    QCheckBox* checkVenceHoje;
    QCheckBox* checkEmDias;
    QDateEdit* datainicial;
    QDateEdit* datafinal;
    QPushButton* btnVencimento;
    QPushButton* btnEmissao;
    QLineEdit* edDocumento;
    QPushButton* btnPesquisarDocumento;
    QLineEdit* edCliente;
    QToolButton* imgCliente;
    QComboBox* edConta;
    QToolButton* imgConta;
    QTableView* ExibeDados;
    QPushButton* btnReceber;
    QPushButton* btnAdicionar;
    QPushButton* btnEditar;
    QPushButton* btnApagar;
    QPushButton* btnDocumentos;
    QPushButton* btnExibirTodos;
    QPushButton* btnRelatorios;
    QMenu* menuAdicionar;
    QMenu* menuDocumentos;
    QMenu* menuRelatorios;
    QAction* acReciboTermico;
    QAction* acReciboA4;

    // What the buttons open in the receiving and entry windows (tests put their own in).
    struct Acoes {
        std::function<bool(QWidget* pai, int codigo)> receber;
        std::function<bool(QWidget* pai, int codigo)> editar;
        std::function<bool(QWidget* pai)> adicionarUm;
        std::function<bool(QWidget* pai)> adicionarParcelas;
    };
    static Acoes& acoes();
    static Acoes acoesPadrao();
    // The payables browser's own.
    static Acoes& acoesPagar();
    static Acoes acoesPagarPadrao();
    const TabelaParcelas& tabela() const { return m_tab; }

    Dataset* lista() const { return m_lista; }
    const FiltroReceber& filtro() const { return m_filtro; }
    OrdemReceber ordem() const { return m_ordem; }
    QString campo_filtro() const; // the status clause and the ORDER BY part
    QString exibe_filtro() const;

    void exibirTodos();
    void pesquisarVencimento() { pesquisarDatas(FiltroReceber::Busca::Vencimento); }
    void pesquisarEmissao() { pesquisarDatas(FiltroReceber::Busca::Emissao); }
    void pesquisarDocumento();
    void pesquisarCliente();
    void pesquisarConta();
    void receber();
    void editar();
    void adicionar(bool parcelas);
    void apagar();
    void abrirLinha(); // received rows: edit; pending rows: receive
    enum class Documento { Duplicata, Carne, Promissoria };
    void documentoTodos(Documento d);
    void documentoSelecionado(Documento d);
    void listaSimplificada();
    void listaAgrupada();

protected:
    // The payables browser: the same list over PAGAR, without documents.
    TformModuloReceber(const TabelaParcelas& tab, QWidget* parent);
    Acoes& acoesLado() const;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void montarFiltros(QWidget* painel);
    void montarMenus();
    void aoMarcarStatus(QCheckBox* caixa, bool marcada);
    StatusReceber statusMarcado() const;
    void pesquisarDatas(FiltroReceber::Busca busca);
    // Runs the filter; false (with the no-results label) when it found nothing.
    bool carregar(const FiltroReceber& f, const QString& texto);
    void buscarMais();
    bool vazioAvisar();
    bool podeAdicionar();
    void recarregar();
    void preencherContas();

    const TabelaParcelas& m_tab;
    Dataset* m_lista;
    FiltroReceber m_filtro;
    OrdemReceber m_ordem;
    int m_limite = 0;
    bool m_mostrado = false;
    bool m_contasPreenchidas = false;
};
