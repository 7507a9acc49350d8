/*
 * Builds the database connection dialog, fills its six fields from the Banco_Dados section of the
 * local settings file, and lets the user test, save or restore. testar opens a throwaway
 * connection from configDosCampos under a unique name and closes it again. confirmar runs that
 * test silently first, writes the six keys only when it passed, then restarts the program, or ends
 * it when the file could not be written. restaurar asks for confirmation and a backup file,
 * remembers the file's folder under Backup/Ultima_Pasta, and hands both to restaurarEReiniciar.
 * abrirConfigBanco shows the dialog and then, if the shared database is still closed, the server
 * status window.
 */
#include "app/gui/uModuloConfigBanco.h"

#include "app/gui/uModuloBackup.h"
#include "app/gui/uModuloFirebirdStatus.h"
#include "base/IniFile.h"
#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "db/funcaoReiniciarPrograma.h"
#include "platform/Plataforma.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

namespace {
// Section of the local settings file that holds all six connection keys; the constructor reads it
// and confirmar writes it.
const QString secao = QStringLiteral("Banco_Dados");

// Title of every message box of this dialog: display name, file version and a fixed suffix.
QString legenda() { return programa().nomeExibicao + QLatin1Char(' ') + programa().versaoArquivo + QStringLiteral(" -  Mensagem"); }

// Falls back to padrao when a key is missing or empty, so a first start shows usable values; a key
// saved empty reads the same as an absent one.
QString ou(const QString& v, const QString& padrao) { return v.isEmpty() ? padrao : v; }
} // namespace

TformModuloConfigBanco::TformModuloConfigBanco(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formModuloConfigBanco"));
    setWindowTitle(QStringLiteral(".:: ") + programa().nomeExibicao + QLatin1Char(' ') + programa().versaoArquivo
        + QStringLiteral(" - Configuração da conexão com o Banco de Dados ::."));
    // Every line edit gets the same minimum width and an object name equal to the member it is
    // stored in.
    auto campo = [this](const QString& nome) {
        auto* e = new QLineEdit(this);
        e->setObjectName(nome);
        e->setMinimumWidth(320);
        return e;
    };
    ed_Database = campo(QStringLiteral("ed_Database"));
    btnDatabase = new QPushButton(QStringLiteral("..."), this);
    btnDatabase->setObjectName(QStringLiteral("btnDatabase"));
    btnDatabase->setFixedWidth(32);
    ed_HostName = campo(QStringLiteral("ed_HostName"));
    ed_HostName->setPlaceholderText(QStringLiteral("vazio: Firebird embutido (um caixa só)"));
    ed_Password = campo(QStringLiteral("ed_Password"));
    ed_Password->setEchoMode(QLineEdit::Password);
    ed_Port = campo(QStringLiteral("ed_Port"));
    ed_User = campo(QStringLiteral("ed_User"));
    ed_Protocol = new QComboBox(this);
    ed_Protocol->setObjectName(QStringLiteral("ed_Protocol"));
    ed_Protocol->setEditable(true);
    ed_Protocol->addItems({QStringLiteral("firebird-3.0"), QStringLiteral("firebird-2.5"), QStringLiteral("firebird")});

    auto* form = new QFormLayout;
    auto* linhaBanco = new QHBoxLayout;
    linhaBanco->addWidget(ed_Database, 1);
    linhaBanco->addWidget(btnDatabase);
    form->addRow(QStringLiteral("Banco de Dados:"), linhaBanco);
    form->addRow(QStringLiteral("Servidor:"), ed_HostName);
    form->addRow(QStringLiteral("Senha:"), ed_Password);
    form->addRow(QStringLiteral("Porta:"), ed_Port);
    form->addRow(QStringLiteral("Usuário:"), ed_User);
    form->addRow(QStringLiteral("Protocolo:"), ed_Protocol);

    // The help texts of each field, as tool tips.
    ed_Database->setToolTip(QStringLiteral("Este é o caminho do arquivo de dados no servidor\n\nO padrão é: ")
        + programa().caminhoBancoPadrao());
    ed_HostName->setToolTip(QStringLiteral("Este é o endereço do servidor, o Nome do Computador onde está o banco de "
                                           "dados ou o IP (se for fixo).\n\nSe o banco de dados ficar neste mesmo "
                                           "computador, pode colocar \"127.0.0.1\"."));
    ed_Port->setToolTip(QStringLiteral("Este é a porta que o Firebird está utilizando. Por padrão ele utiliza a porta 3050, "
                                       "não mude a menos que saiba o que esteja fazendo."));
    ed_User->setToolTip(QStringLiteral("Este é o usuário de acesso ao banco de dados. O padrão é SYSDBA."));
    ed_Password->setToolTip(QStringLiteral("Este é a senha de acesso ao banco de dados."));
    ed_Protocol->setToolTip(QStringLiteral("Esta é a versão do Firebird instalada. É recomendável usar sempre a útlima!"));

    btnTestar = new QPushButton(QStringLiteral("Testar Conexão"), this);
    btnTestar->setObjectName(QStringLiteral("btnTestar"));
    btnConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnRestaurar = new QPushButton(QStringLiteral("Restaurar copia de segurança do Banco de Dados (Restore)"), this);
    btnRestaurar->setObjectName(QStringLiteral("btnRestaurar"));
    chkZip = new QCheckBox(QStringLiteral("Arquivo compactado (*.zip)?"), this);
    chkZip->setObjectName(QStringLiteral("chkZip"));
    // Auto-default is turned off on every button, so pressing Enter in a field does not trigger
    // whichever button is focused-default, such as the restore.
    for (QPushButton* b : {btnDatabase, btnTestar, btnConfirmar, btnCancelar, btnRestaurar})
        b->setAutoDefault(false);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnTestar);
    botoes->addStretch();
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnCancelar);
    auto* l = new QVBoxLayout(this);
    l->addLayout(form);
    l->addLayout(botoes);
    l->addSpacing(8);
    l->addWidget(btnRestaurar);
    l->addWidget(chkZip);

    // The picker starts in the folder of the current path; the field changes only when a file was
    // chosen and exists, so cancelling keeps the typed path.
    connect(btnDatabase, &QPushButton::clicked, this, [this] {
        const QString f = plataforma().dialogos->abrirArquivo(QStringLiteral("Banco de Dados"),
            QFileInfo(ed_Database->text()).absolutePath(), QStringLiteral("Banco de Dados (*.FDB *.fdb)"));
        if (!f.isEmpty() && QFileInfo::exists(f))
            ed_Database->setText(f);
    });
    connect(btnTestar, &QPushButton::clicked, this, [this] { testar(); });
    connect(btnConfirmar, &QPushButton::clicked, this, &TformModuloConfigBanco::confirmar);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnRestaurar, &QPushButton::clicked, this, &TformModuloConfigBanco::restaurar);

    // Missing or empty keys take defaults: the program's default database path, the default
    // password of ConfigBanco, port 0, user SYSDBA and protocol firebird-2.5.
    IniFile ini(programa().arquivo(configLocal()));
    ini.carregar();
    ed_Database->setText(ou(ini.ler(secao, QStringLiteral("Database")), programa().caminhoBancoPadrao()));
    // Empty means the embedded engine here: writing "127.0.0.1" back would switch a single till
    // to a server it does not have.
    ed_HostName->setText(ini.ler(secao, QStringLiteral("HostName")));
    ed_Password->setText(ou(ini.ler(secao, QStringLiteral("Password")), ConfigBanco{}.senhaPadrao()));
    // The default "0" passes the integer check in testar, so an untouched port field does not
    // block the test.
    ed_Port->setText(ou(ini.ler(secao, QStringLiteral("Port")), QStringLiteral("0")));
    ed_User->setText(ou(ini.ler(secao, QStringLiteral("User")), QStringLiteral("SYSDBA")));
    // On an editable combo, setCurrentText also shows a saved protocol that is not one of the
    // three listed items.
    ed_Protocol->setCurrentText(ou(ini.ler(secao, QStringLiteral("Protocol")), QStringLiteral("firebird-2.5")));
    ed_Database->setFocus();
}

void TformModuloConfigBanco::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // m_mostrado limits the first-start hint to the first show, so a dialog shown again does not
    // repeat it.
    if (m_mostrado)
        return;
    m_mostrado = true;
    // Builds the empty-backup name next to the default database: a trailing .FDB in any case is
    // removed first, so C:/X/LOJA.FDB gives C:/X/LOJA_VAZIO.fbk.
    QString vazio = programa().caminhoBancoPadrao();
    if (vazio.endsWith(QStringLiteral(".FDB"), Qt::CaseInsensitive))
        vazio.chop(4);
    vazio += QStringLiteral("_VAZIO.fbk");
    // The hint names a file to pick: only given when that file is there (here a first start
    // creates the database itself instead).
    if (!QFileInfo::exists(programa().caminhoBancoPadrao()) && !QFileInfo::exists(ed_Database->text())
        && ed_HostName->text().trimmed().isEmpty() && QFileInfo::exists(vazio)) {
        mensagem(Icone::Informacao, legenda(),
            QStringLiteral("Caso seja a primeira execução do programa clique no botão de restauração e selecione o arquivo \"")
                + vazio + QLatin1Char('"'));
    }
}

// Every field except the password is trimmed, so spaces around a host or path do not reach the
// connection, while the password keeps its spaces as typed.
ConfigBanco TformModuloConfigBanco::configDosCampos() const
{
    ConfigBanco c;
    c.protocolo = ed_Protocol->currentText().trimmed();
    c.host = ed_HostName->text().trimmed();
    c.porta = ed_Port->text().trimmed();
    c.database = ed_Database->text().trimmed();
    c.usuario = ed_User->text().trimmed();
    c.senha = ed_Password->text();
    return c;
}

bool TformModuloConfigBanco::testar(bool avisarSucesso)
{
    // The port must parse as an integer after trimming, or the test stops before any connection is
    // tried; an empty port field fails here.
    bool portaOk = false;
    ed_Port->text().trimmed().toInt(&portaOk);
    if (!portaOk) {
        mensagem(Icone::Erro, legenda(), QLatin1Char('\'') + ed_Port->text() + QStringLiteral("' não é um número inteiro válido."));
        return false;
    }
    // A fresh UUID gives the test connection a name that differs from every other connection, so
    // opening and closing it leaves the program's main connection alone.
    const QString nome = QStringLiteral("TesteConexao_") + QUuid::createUuid().toString(QUuid::Id128);
    QString erro;
    const bool ok = abrirConexaoCom(configDosCampos(), nome, &erro);
    // The test connection is closed whether it opened or not, before the result is shown.
    fecharOutraConexao(nome);
    if (!ok) {
        mensagem(Icone::Informacao, legenda(),
            QStringLiteral("Conexão mal sucedida, ocorreu o seguinte erro: \n") + erro);
        return false;
    }
    // confirmar passes false, so a test that succeeds right before saving shows no extra message.
    if (avisarSucesso)
        mensagem(Icone::Nenhum, legenda(), QStringLiteral("Conectado com sucesso!"));
    return true;
}

bool TformModuloConfigBanco::confirmar()
{
    // When the test fails, nothing is written and the dialog stays open after the error message.
    if (!testar(false))
        return false;
    const ConfigBanco c = configDosCampos();
    // The file is loaded before writing, so the saved file starts from its current contents and
    // only these six keys change.
    IniFile ini(programa().arquivo(configLocal()));
    ini.carregar();
    ini.gravar(secao, QStringLiteral("Database"), c.database);
    ini.gravar(secao, QStringLiteral("HostName"), c.host);
    ini.gravar(secao, QStringLiteral("Password"), c.senha);
    ini.gravar(secao, QStringLiteral("Port"), c.porta);
    ini.gravar(secao, QStringLiteral("User"), c.usuario);
    ini.gravar(secao, QStringLiteral("Protocol"), c.protocolo);
    const bool salvo = ini.salvar();
    // The message depends on the outcome: a restart notice when saved, otherwise the path that
    // could not be written.
    mensagem(Icone::Informacao, legenda(),
        salvo ? QStringLiteral("As novas configurações foram aplicadas e o aplicativo será reiniciado. Caso as configurações "
                               "estejam corretas o aplicativo irá funcionar corretamente!\n\nSe precisar entre em contato "
                               "com o suporte, que tentaremos resolver o seu problema. Não esqueça de consultar o manual de "
                               "ajuda antes!")
              : QStringLiteral("Não foi possível gravar ") + programa().arquivo(configLocal())
                + QStringLiteral(". O programa será fechado."));
    // accept closes the dialog before the restart or the ending call; the return value follows
    // salvo.
    accept();
    if (salvo)
        funcaoReiniciarPrograma();
    else
        funcaoEncerrarPrograma();
    return salvo;
}

void TformModuloConfigBanco::restaurar()
{
    // The fields are read before asking, so the warning names the target: host:database, or only
    // the database path when the host is empty (embedded engine).
    const ConfigBanco c = configDosCampos();
    if (!perguntaArriscada(Consequencia::Exclui, legenda(),
            QStringLiteral("ATENÇÃO: Esse procedimento irá restaurar a partir de um arquivo de backup que você tenha feito.\n\n"
                           "Certifique-se que o arquivo é realmente deste programa.\n\nO arquivo será restaurado para: ")
                + (c.host.isEmpty() ? QString() : c.host + QLatin1Char(':')) + c.database
                + QStringLiteral("\nTodos os dados contidos serão substituídos pelo do arquivo de backup.\n\n"
                                 "Está ciente deste processo e deseja prosseguir com a restauração?")))
        return;
    // The picker starts in the last backup folder stored under Backup/Ultima_Pasta, or in the home
    // folder when none is stored.
    const QString ultima = funcaoConfigINILer(QStringLiteral("Backup"), QStringLiteral("Ultima_Pasta"), configLocal());
    // chkZip only decides which file filter the picker offers: zip or fbk.
    const QString filtro = chkZip->isChecked()
        ? QStringLiteral("Backup Zipado do ") + programa().nomeExibicao + QStringLiteral(" (*.zip)")
        : QStringLiteral("Backup do ") + programa().nomeExibicao + QStringLiteral(" (*.fbk)");
    const QString arquivo = plataforma().dialogos->abrirArquivo(QStringLiteral("Restaurar backup"),
        ultima.isEmpty() ? QDir::homePath() : ultima, filtro);
    // Cancelling the picker ends here, and the stored folder stays unchanged.
    if (arquivo.isEmpty())
        return;
    funcaoConfigINIGravar(QStringLiteral("Backup"), QStringLiteral("Ultima_Pasta"), QFileInfo(arquivo).absolutePath(),
        configLocal());
    // The settings taken from the fields go to restaurarEReiniciar as they are; this path does not
    // write them to the settings file first.
    restaurarEReiniciar(c, arquivo);
}

void abrirConfigBanco(QWidget* pai)
{
    {
        // The inner block destroys the dialog before the status window can open, so the two never
        // show at the same time.
        TformModuloConfigBanco janela(pai);
        janela.exec();
    }
    // When the shared connection is still closed after the dialog, as after Cancel at a failed
    // start, the status window follows.
    if (!banco().isOpen())
        abrirFirebirdStatus(pai);
}
