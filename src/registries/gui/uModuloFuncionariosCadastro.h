#pragma once
// ".:: Cadastro de Funcionários ::.": shows and edits the current row of qFuncionarios, which the
// employee search put into insert or edit state. F4/F5 store it and close, F6 stores it and starts
// the next employee; every other way out discards the pending changes. The stored password is
// never shown: the field stays empty, and left empty it keeps the password the employee has. Its
// telephone edit (ed_telefone) is the widget named "telefone".
#include "registries/gui/CamposContato.h"

#include <QDialog>

class Dataset;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TformModuloFuncionariosCadastro final : public QDialog, public CamposContato {
    Q_OBJECT
public:
    explicit TformModuloFuncionariosCadastro(QWidget* pai = nullptr);
    ~TformModuloFuncionariosCadastro() override;

    bool fechar = false;

    QLineEdit *ed_codigo, *ed_nome, *ed_doc_fin, *ed_doc_id, *ed_nascimento, *ed_dt_cadastro, *ed_dt_alteracao, *ed_funcao,
        *ed_salario, *ed_admissao, *ed_carteira, *ed_pis, *ed_senha;
    QComboBox *ed_sexo, *ed_civil;
    QCheckBox* ChecaBloqueado;
    QPlainTextEdit* ed_obs;
    QPushButton *bntCancelar, *bntSalvarCadastro, *bntSalvarNovo;

    void SalvarCadastro();
    void SalvarNovo();
    void Cancelar();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void montar();
    void mostrarRegistro();
    void copiarParaRegistro();
    // The checks and the save; false (message shown, focus on the field) when nothing was stored.
    bool gravar(bool emailDeTodos, const QString& primeiraLinhaErro, const QString& avisoSenha);
    void entrouNoCampo(QWidget* w);
    void saiuDoCpf();
    QString legenda() const { return QStringLiteral("Mensagem"); }

    Dataset* m_funcionarios;
    bool m_mostrado = false;
    bool m_carregando = false;
};
