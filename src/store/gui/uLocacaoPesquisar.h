#pragma once
// "Pesquisar Locações": the rental rows coloured by state, the filters, the reports, and the way
// to a new rental, a return, an edit or a cancellation of the selected row.
#include "store/Locacao.h"

#include <QDialog>
#include <functional>

class CargaPorPartes;
class Dataset;
class QDateEdit;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QToolButton;

class TformLocacaoPesquisar final : public QDialog {
    Q_OBJECT
public:
    explicit TformLocacaoPesquisar(QWidget* parent = nullptr);
    ~TformLocacaoPesquisar() override;

    QTableView* ExibeDados;
    QMenu* PopupMenu;
    QAction* PopDevolucao;
    QDateEdit* datainicial;
    QDateEdit* datafinal;
    QPushButton* bntFiltrar;
    QLineEdit* ed_codigo;
    QPushButton* bntPesquisarCodigo;
    QToolButton* ImageCliente;
    QLineEdit* ed_cliente;
    QPushButton* bntPesquisarCliente;
    QToolButton* ImageFilme;
    QLineEdit* ed_filme;
    QPushButton* bntPesquisarFilme;
    QPushButton* bntRelatorios;
    QPushButton* bntExibirTodos;
    QPushButton* bntCancelar;
    QPushButton* bntEditar;
    QPushButton* bntNovaLocacao;

    Dataset* locacoes() const { return m_dados; }
    // Runs a filter; false when it found nothing (the message was shown).
    bool filtrar(FiltroLocacao f, const QString& texto = QString());
    void cancelarSelecionada();
    void editarSelecionada();
    void devolucaoSelecionada();
    void imprimirTermo();

    // "Nova Locação" runs the main window's "Locação..." entry; set by the opener.
    std::function<void()> novaLocacao;

private:
    void montar();
    bool linhaSelecionada(int* codigo, int* cliente = nullptr, int* status = nullptr) const;
    Dataset* m_dados;
    CargaPorPartes* m_carga;
    ConsultaSql m_filtro;
};

