#pragma once
// ".:: Cadastro de Fornecedores ::.": shows and edits the current row of qFornecedores, which the
// supplier search put into insert or edit state. A save stores it and closes (F5) or starts the
// next supplier (F6); every other way out discards the pending changes.
#include "registries/gui/CamposContato.h"

#include <QDialog>

class CampoDocumento;
class Dataset;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TformModuloFornecedoresCadastro final : public QDialog, public CamposContato {
    Q_OBJECT
public:
    explicit TformModuloFornecedoresCadastro(QWidget* pai = nullptr);
    ~TformModuloFornecedoresCadastro() override;

    bool fechar = false;

    QLineEdit *ed_codigo, *ed_nome, *ed_fantasia, *ed_doc_fin, *ed_doc_id, *DBEdit10, *DBEdit11;
    QPlainTextEdit* ed_obs;
    QCheckBox *checaativo, *checaApelidoMesmoNome;
    QLabel* Label1;
    QPushButton *bntCancelar, *bntSalvarCadastro, *bntSalvarNovo;

    void SalvarCadastro();
    void SalvarNovo();
    void Cancelar();

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void montar();
    void mostrarRegistro();
    void copiarParaRegistro();
    bool validarAntesDeGravar();
    bool gravar(const QString& primeiraLinhaErro);
    void aplicarMesmoNome();
    void sairDoNome();
    void entrouNoCampo(QWidget* w);
    int codigoAtual() const;
    QString legenda() const { return QStringLiteral("Mensagem"); }

    Dataset* m_fornecedores;
    CampoDocumento* m_documento;
    bool m_mostrado = false;
    bool m_carregando = false;
};
