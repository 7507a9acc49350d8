#pragma once
// ".:: ... :: Cadastro de Cliente ::.": shows and edits the current row of qClientes, which the
// client search put into insert or edit state. A save stores it and closes (F5) or starts the
// next client (F6, maintenance only); every other way out discards the pending changes.
#include "registries/gui/CamposContato.h"

#include <QDialog>

class CampoDocumento;
class Dataset;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

class TformModuloClientesCadastro final : public QDialog, public CamposContato {
    Q_OBJECT
public:
    explicit TformModuloClientesCadastro(const QString& tituloTabela = {}, QWidget* pai = nullptr);
    ~TformModuloClientesCadastro() override;

    QString TituloTabela;
    bool fechar = false;

    QTabWidget* paginas;
    QLineEdit *ed_codigo, *ed_nome, *ed_fantasia, *ed_doc_fin, *ed_doc_id, *ed_nascimento, *ed_empresa, *ed_salario,
        *ed_limite, *ed_nome_pai, *ed_nome_mae, *ed_conjugue, *ed_data_cadastro, *ed_data_alteracao, *edNaturalidade;
    QComboBox *ed_sexo, *ed_civil, *ed_grupo, *ed_casa, *ed_profissao, *edNacionalidade;
    QCheckBox *checaativo, *checaApelidoMesmoNome;
    QPlainTextEdit* ed_obs;
    QLabel *Label1, *foto;
    QToolButton* Image1;
    QPushButton *bntCancelar, *bntSalvarCadastro, *bntSalvarNovo;

    void SalvarCadastro();
    void SalvarNovo();
    void Cancelar();
    void escolherFoto();
    void abrirGrupos();

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void montarPrincipal(QWidget* p);
    void carregarGrupos();
    void mostrarRegistro();
    void copiarParaRegistro();
    bool validarAntesDeGravar();
    bool gravar(const QString& primeiraLinhaErro);
    void aplicarMesmoNome();
    void sairDoNome();
    void entrouNoCampo(QWidget* w);
    QString legenda() const { return QStringLiteral("Mensagem"); }

    Dataset* m_clientes;
    CampoDocumento* m_documento;
    QByteArray m_foto;
    bool m_fotoAlterada = false;
    bool m_mostrado = false;
    bool m_carregando = false;
};
