/*
 * Declares TformLocacao, a Qt dialog built for one client code (kept in m_cliente) in which films
 * are looked up by code, added to a list and paid for. The film found for the code being typed
 * sits in m_filme until it is added to m_lista. total_locacao and the money edits hold the amounts
 * shown. The widgets are public members, and adicionarFilme, escolherFilmeDaLista, retirarFilme
 * and confirmar are public so other code can drive the dialog. Callers read the m_confirmada flag
 * through confirmada() once it closes.
 */
#pragma once
// "Locação de Filmes": films added by code to one client's list, the payment choice and its
// money fields, and the confirmation that writes everything in one transaction.
#include "base/Dinheiro.h"
#include "finance/LocacaoCaixa.h"
#include "store/Locacao.h"

#include <QDialog>
#include <optional>

// Forward declarations keep the Qt widget headers out of every file that includes this one, since
// the members below are only pointers to these types.
class QButtonGroup;
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

class TformLocacao final : public QDialog {
    Q_OBJECT
public:
    explicit TformLocacao(int cliente, QWidget* parent = nullptr);
    ~TformLocacao() override;

    QLineEdit* ed_codigo_filme;
    QLineEdit* ed_genero;
    QLineEdit* ed_dub_leg;
    QLineEdit* ed_titulo;
    QLineEdit* ed_preco;
    QLineEdit* ed_preco_codigo;
    QLineEdit* ed_qtd;
    QToolButton* ImageFilmePesquisa;
    QPushButton* bntAdicionar;
    QTableWidget* ExibeDados;
    QPushButton* bntApagarFilme;
    QLineEdit* ed_codigo_cliente;
    QLineEdit* ed_nome_cliente;
    QLineEdit* DBEdit5;
    QLineEdit* ed_saldo_devedor;
    QDateEdit* ed_data_locacao;
    QDateEdit* ed_data_devolucacao;
    QGroupBox* RadioRecebimento;
    QRadioButton* opcoes[3];
    QGroupBox* GrupoFinanceiro;
    QLineEdit* edReceberAgora;
    QLineEdit* edValorDevido;
    QComboBox* ed_pagamento;
    QComboBox* edContaLacamento;
    QLineEdit* ed_documento;
    QCheckBox* ChecaTermo;
    QPushButton* bntConfirmarLocacao;
    QPushButton* bntCancelarEdicao;
    QAction* acRetirarFilme; // the list's pop-up entry, Delete

    Dinheiro total_locacao;
    bool cliente_sem_limite = false;
    bool confirmada() const { return m_confirmada; }

    bool adicionarFilme();
    void escolherFilmeDaLista();
    void retirarFilme();
    void confirmar();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void montar();
    void carregarCliente();
    void procurarFilme();
    void recalcularTotal();
    void escolherForma(int escolha);
    void limparEscolha();
    void ajustarTabDaEscolha();
    void sairDoRecebido();
    std::optional<FormaRecebimento> escolha() const;
    void imprimirTermo();

    int m_cliente = 0;
    QString m_nomeCliente;
    std::optional<FilmeLocacao> m_filme; // the film whose code is typed
    QList<FilmeLocacao> m_lista;         // ascending film code
    QButtonGroup* m_grupo = nullptr;
    bool m_confirmada = false;
    bool m_mostrada = false;
    QString m_avisoLimite;
};
