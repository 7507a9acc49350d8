#pragma once
// The search window every registry shares (clients, suppliers, employees): it lists, filters and
// orders the rows of the registry's shared dataset by rewriting its SQL; in maintenance mode
// (ModoPesquisa 0) it registers, edits, deletes and prints them, in picking mode (1) a double
// click (or F3) picks the current row (ItemSelecionado = 1) and closes. A registry gives its
// search table, grid, settings keys, permissions and texts, and overrides the few hooks below.
#include "db/ConsultaSql.h"
#include "db/ResultadoExclusao.h"
#include "registries/CondicaoPesquisa.h"

#include <QDialog>
#include <functional>
#include <optional>

class CargaPorPartes;
class Dataset;
class QComboBox;
class QCompleter;
class QDateEdit;
class QGridLayout;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

struct ConfiguracaoPesquisa {
    QString nomeJanela;                          // object name: the key of its saved layout
    QString tituloTabela;                        // TituloTabela when the caller leaves it empty
    QList<QPair<QString, QString>> grade;        // grid columns and their titles, in order
    QString chaveConfig;                         // "formClientesPesquisa": _CAMPO, _ORDENAR, _FORMA
    QString permissaoPesquisar, permissaoCadastrar, permissaoExcluir;
    QString colunaCodigo;
    QString colunaCadastro, colunaAlteracao;     // dated by a new record and by every edit
    QString erroPesquisar;                       // first line of a failed search's message
    bool enterNaGradeEscolhe = false;            // Enter in the list: the double click instead of the menu
    QString tituloPerguntaExcluir = QStringLiteral("Confirmar Exclusão");
    // The caption and the delete's texts, when fixed; a registry whose texts change overrides the hooks.
    QString titulo, perguntaExcluir, textoExcluido, erroExcluir;
};

class TformPesquisaRegistro : public QDialog {
    Q_OBJECT
public:
    ~TformPesquisaRegistro() override;

    QString TituloTabela;
    QString TituloTabelaPlural;
    int ModoPesquisa = 0;
    int ItemSelecionado = 0;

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
    void duploClique();
    // Column widths from the titles and the rows on screen (never every row of a long list).
    void bntAjustaDBGrid();

protected:
    TformPesquisaRegistro(const DefinicaoPesquisa& definicao, const ConfiguracaoPesquisa& configuracao, Dataset* dados,
        QWidget* pai);

    // The window's caption, once TituloTabela and TituloTabelaPlural have their defaults.
    virtual QString titulo() const { return m_configuracao.titulo; }
    // Opens what the list needs besides its own dataset (lookups, categories), before it opens.
    virtual void prepararAbertura() {}
    // The search with a typed text; by default the field's condition and the ordering.
    virtual ConsultaSql consultaComTexto(int campo, const QString& texto, int ordenar, bool descendente) const;
    // The search without a text (a category, say); nothing: show every row.
    virtual std::optional<ConsultaSql> consultaSemTexto() const { return std::nullopt; }
    // Suggestions of the search text for a field.
    virtual QStringList sugestoesDoCampo(const QString&) const { return {}; }
    // The record dialog, on the dataset already in insert or edit state; new rows get their
    // defaults in valoresNovoRegistro first.
    virtual void valoresNovoRegistro() {}
    virtual void abrirCadastro(bool novo) = 0;
    // Why the row cannot be deleted (a warning text, empty when it can); nothing on a failure.
    virtual std::optional<QString> bloqueioExclusao(int codigo, QString* erro) = 0;
    // The guarded delete; *aviso gets the warning when another till made the row used meanwhile.
    virtual ResultadoExclusao excluir(int codigo, QString* aviso, QString* erro) = 0;
    virtual QString perguntaExcluir() const { return m_configuracao.perguntaExcluir; }
    virtual QString textoExcluido() const { return m_configuracao.textoExcluido; }
    virtual QString erroExcluir() const { return m_configuracao.erroExcluir; }

    // A leading filter of the options box (the client categories), left of the search field.
    void adicionarFiltro(const QString& rotulo, QWidget* filtro);
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // Shows the first rows of the search at once and more as the list is scrolled to its end:
    // a register of 100,000 clients opens as fast as one of a hundred.
    void abrir(const ConsultaSql& c);
    // Reports print what the search found, not the first screen: every row is read (with progress
    // and "Cancelar"), `imprimir` runs, then the first rows come back. False when cancelled.
    bool relatorioDaPesquisa(const std::function<void()>& imprimir);
    // The current search without the limit of the rows shown.
    ConsultaSql consultaDaPesquisa() const;
    QString legenda() const { return QStringLiteral("Mensagem"); }
    static QString textoSemResultado();

    const DefinicaoPesquisa& m_definicao;
    const ConfiguracaoPesquisa m_configuracao;
    Dataset* m_dados;

private:
    void campoMudou();
    bool campoData() const;
    // Reopens after a save, staying on the saved row even when it now sorts beyond the rows shown.
    void reabrirNoRegistro();

    CargaPorPartes* m_carga;

    QGridLayout* m_opcoes;
    bool m_mostrado = false;
};
