#pragma once
// "Cadastro de Filmes": one film, on the current row of the shared films dataset. The caller
// puts the dataset into insert (novo true) or edit state; the dialog posts or cancels it.
#include <QDialog>

class Dataset;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class QWidget;

class TformFilmesCadastro final : public QDialog {
    Q_OBJECT
public:
    explicit TformFilmesCadastro(bool novoFilme, QWidget* pai = nullptr);
    ~TformFilmesCadastro() override;

    bool novo;
    bool fechar = false; // a film was saved in this dialog

    QTabWidget* abas;
    QWidget* dados_principais;
    QWidget* TabSinopse;
    QWidget* TabSheet1;
    QLineEdit* ed_codigo;
    QToolButton* bntAutoCodigo;
    QLineEdit* ed_qtd;
    QComboBox* ed_tipo;
    QComboBox* ed_genero;
    QToolButton* Image1;
    QComboBox* ed_dub_leg;
    QLineEdit* ed_titulo;
    QComboBox* ed_preco;
    QToolButton* Image2;
    QLineEdit* ed_ano;
    QLineEdit* ed_diretor;
    QPlainTextEdit* ed_elenco;
    QPlainTextEdit* ed_sinopse;
    QLabel* foto;
    QTableView* ExibeDados;
    QPushButton* bntCancelarEdicao;
    QPushButton* bntSalvarCadastro;
    QPushButton* bntSalvarNovo;

    void proporCodigo();
    void escolherGenero();
    void escolherPreco();
    void carregarCapa();
    void SalvarCadastro();
    void SalvarNovo();

    void done(int r) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void modoCodigo(bool editavel);
    void mostrarFilme();
    void preencherGeneros();
    void preencherPrecos();
    void abrirLocacoes();
    bool validar();
    bool gravar(const QString& primeiraLinhaErro);
    void aoSairCodigo();
    void aoSairTitulo();
    QString legenda() const;

    Dataset* m_filmes;
    Dataset* m_locacoes;
    QByteArray m_capa;
    bool m_capaAlterada = false;
    bool m_fechando = false;
};
