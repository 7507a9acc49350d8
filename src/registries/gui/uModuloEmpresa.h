#pragma once
// "Dados da Empresa": edits the store's one company row (qEmpresa); the first save creates it.
// It closes only through "Salvar Cadastro" or "Cancelar" (which drops the edit).
#include <QDialog>

class CampoDocumento;
class Dataset;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TformModuloEmpresa final : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloEmpresa(QWidget* pai = nullptr);

    QLineEdit *ed_razao_social, *ed_nome_fantasia, *ed_doc_fin, *DBEdit4, *ed_telefone, *DBEdit6, *DBEdit7, *ed_email,
        *ed_logadouro, *ed_numero, *DBEdit11, *ed_bairro, *ed_cep, *ed_cidade, *ed_pais, *ed_slogan;
    QComboBox* ed_estado;
    QLabel *lb_doc_fin, *foto;
    QPushButton *bntSalvar, *bntCancelar;
    QPushButton* bntPix; // the store's Pix key and receiver, saved on their own

    void Salvar();
    void Cancelar();
    void escolherLogo();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Campo {
        QWidget* controle;
        QString coluna;
        bool digitos;
    };
    QList<Campo> m_campos;
    Dataset* m_empresa;
    CampoDocumento* m_documento;
    QByteArray m_logo;
    bool m_logoAlterado = false, m_podeFechar = false, m_mostrado = false;
};
