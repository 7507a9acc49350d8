#pragma once
// The general settings dialog: store-wide preferences of CONFIGURACOES and the per-installation
// boxes of config-local.ini.
#include <QDialog>
#include <QHash>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TformModuloConfig : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloConfig(QWidget* parent = nullptr);
    ~TformModuloConfig() override;

    QTabWidget* PageControl;      // the outer page control ("Configurações Gerais")
    QTabWidget* PageControlPadroes; // the three inner pages
    QCheckBox* formPrincipal_MENU_BOTOES;
    QCheckBox* formPrincipal_AVISOS;
    QCheckBox* ChecaSomBemVindo;
    QCheckBox* ChecaSomConexao;
    QCheckBox* ChecaPeguntarBackup;
    QCheckBox* ChecaAutoLogin;
    QComboBox* ed_funcionario_nome;
    QLineEdit* ed_funcionario_senha;
    QPushButton* bntTrocarImagem;
    QLabel* ImagemFundoWeb;       // the background picture preview
    QLineEdit* ed_grupo_nome;     // name of the default client group (read-only)
    QCheckBox* checkAceitarDuplicidadeDocFin;
    QPushButton* bntCancelar;
    QPushButton* bntConfirmar;

    // The edit or drop-down that holds a settings key (named after the key).
    QWidget* campo(const QString& chave) const { return m_campos.value(chave); }
    QString textoCampo(const QString& chave) const;

    void confirmar();
    void trocarImagem();

private:
    QWidget* paginaPrincipal();
    QWidget* paginaPesquisas();
    QWidget* paginaCadastros();
    QWidget* criarCampo(const QString& chave, QWidget* pai);
    void carregar();
    void mostrarImagem();
    void autoLoginClicado(bool marcado);
    void autoLoginDadosMudaram();
    // Keeps automatic login for the chosen employee when his password is right; says so and
    // switches it off when it is not.
    void salvarAutoLogin();
    void grupoMudou();

    QHash<QString, QWidget*> m_campos;
};

// Opens the dialog modally (the dispatcher has checked the permission).
void abrirConfiguracoesGerais(QWidget* pai);
// Called after the background picture was replaced, so the main window can load it again.
