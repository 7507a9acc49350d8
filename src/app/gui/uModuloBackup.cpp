/*
 * Offers three actions, each gated by a permission check first: a manual backup into a file the
 * user picks, a restore from a chosen file, and the folder that receives copies of the automatic
 * backups. The folder last used for a backup or restore, and the automatic-copy folder, are kept
 * in the local configuration under the "Backup" section. A backup runs executarBackupGbak and then
 * verifies the new file, reconnecting to the database once whichever way it ends. A restore hands
 * over to restaurarEReiniciar, which reconnects and reports on failure, or restarts the program on
 * success. abrirBackup reconnects again after the dialog if the connection is still closed.
 */
#include "app/gui/uModuloBackup.h"

#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/BackupAoSair.h"
#include "db/Conexao.h"
#include "db/Restauracao.h"
#include "db/funcaoBackup.h"
#include "db/funcaoReiniciarPrograma.h"
#include "platform/Plataforma.h"
#include "security/funcaoVerificarPermissao.h"

#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString secao = QStringLiteral("Backup");

// Falls back to the home folder while no folder has been stored yet (an empty value).
QString ultimaPasta()
{
    const QString p = funcaoConfigINILer(secao, QStringLiteral("Ultima_Pasta"), configLocal());
    return p.isEmpty() ? QDir::homePath() : p;
}

// Stores the folder, not the file: choosing file b.fbk inside folder A stores A.
void lembrarPasta(const QString& arquivo)
{
    funcaoConfigINIGravar(secao, QStringLiteral("Ultima_Pasta"), QFileInfo(arquivo).absolutePath(), configLocal());
}

// Used after every backup or restore attempt. A failure only shows a message, and the caller
// carries on.
void reconectar()
{
    QString erro;
    if (!conectarBanco(&erro))
        mensagem(Icone::Erro, programa().legendaMensagem(),
            textoErroTecnico(QStringLiteral("ATENÇÃO: Não foi possível reconectar ao banco de dados."), erro));
}
} // namespace

TformModuloBackup::TformModuloBackup(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formModuloBackup"));
    setWindowTitle(QStringLiteral(".:: Opções de Backup ::."));
    btnBackup = new QPushButton(QStringLiteral("Realizar copia de segurança do Banco de Dados (Backup)"), this);
    btnBackup->setObjectName(QStringLiteral("btnBackup"));
    btnRestaurar = new QPushButton(QStringLiteral("Restaurar copia de segurança do Banco de Dados (Restore)"), this);
    btnRestaurar->setObjectName(QStringLiteral("btnRestaurar"));
    auto* rotulo = new QLabel(QStringLiteral("Fazer uma Copia do Backup Automático para a seguinte pasta:"), this);
    edCaminhoBackupAutomatico = new QLineEdit(this);
    edCaminhoBackupAutomatico->setObjectName(QStringLiteral("edCaminhoBackupAutomatico"));
    edCaminhoBackupAutomatico->setReadOnly(true);
    edCaminhoBackupAutomatico->setMinimumWidth(360);
    btnEscolherPasta = new QPushButton(QStringLiteral("Escolher Pasta"), this);
    btnEscolherPasta->setObjectName(QStringLiteral("btnEscolherPasta"));
    // With auto-default off, Enter can't set off a backup or a restore by accident.
    for (QPushButton* b : {btnBackup, btnRestaurar, btnEscolherPasta}) {
        b->setAutoDefault(false);
        b->setMinimumHeight(34);
    }
    // A double click on the caption or on the path box opens the folder choice, the same as the
    // button (see eventFilter).
    rotulo->installEventFilter(this);
    edCaminhoBackupAutomatico->installEventFilter(this);

    auto* l = new QVBoxLayout(this);
    l->addWidget(btnBackup);
    l->addWidget(btnRestaurar);
    l->addSpacing(12);
    l->addWidget(rotulo);
    auto* linha = new QGridLayout;
    linha->addWidget(edCaminhoBackupAutomatico, 0, 0);
    linha->addWidget(btnEscolherPasta, 0, 1);
    l->addLayout(linha);

    connect(btnBackup, &QPushButton::clicked, this, &TformModuloBackup::fazerBackup);
    connect(btnRestaurar, &QPushButton::clicked, this, &TformModuloBackup::restaurar);
    connect(btnEscolherPasta, &QPushButton::clicked, this, &TformModuloBackup::escolherPasta);
    // The box is read-only; only escolherPasta changes it and the stored value.
    edCaminhoBackupAutomatico->setText(funcaoConfigINILer(secao, QStringLiteral("CaminhoAutomatico"), configLocal()));
    btnBackup->setFocus();
}

bool TformModuloBackup::eventFilter(QObject* o, QEvent* e)
{
    // Reacts to a double click on either watched widget, but still passes the event to the base
    // filter, so the event isn't consumed.
    if (e->type() == QEvent::MouseButtonDblClick)
        escolherPasta();
    return QDialog::eventFilter(o, e);
}

void TformModuloBackup::escolherPasta()
{
    // Every automatic backup is copied there: the same grant as making one.
    if (!verificarPermissaoOuAvisar(QStringLiteral("RealizarBackupDoBancoDeDados"), programa().legendaMensagem()))
        return;
    // Uses a save-file dialog to pick a folder: the user goes to a folder and accepts the
    // suggested placeholder name, and only the folder part of the answer is kept.
    const QString escolhido = plataforma().dialogos->salvarArquivo(QStringLiteral("Escolher Pasta"),
        QDir(ultimaPasta()).filePath(QStringLiteral("ESCOLHA UMA PASTA E CLIQUE EM SALVAR")), QString());
    if (escolhido.isEmpty()) {
        edCaminhoBackupAutomatico->clear(); // the stored folder stays
        return;
    }
    // For example, "A/ESCOLHA UMA PASTA E CLIQUE EM SALVAR" keeps A.
    const QString pasta = QFileInfo(escolhido).absolutePath();
    edCaminhoBackupAutomatico->setText(pasta);
    funcaoConfigINIGravar(secao, QStringLiteral("CaminhoAutomatico"), pasta, configLocal());
}

void TformModuloBackup::fazerBackup()
{
    const QString legenda = programa().legendaMensagem();
    if (!verificarPermissaoOuAvisar(QStringLiteral("RealizarBackupDoBancoDeDados"), legenda))
        return;
    // The suggested name is built from the display name, the version and today's date, with no
    // extension.
    const QString nome = nomeBackupSemExtensao(programa().nomeExibicao, programa().versao, QDate::currentDate());
    QString arquivo = plataforma().dialogos->salvarArquivo(QStringLiteral("Salvar backup"),
        QDir(ultimaPasta()).filePath(nome), filtroBackup());
    if (arquivo.isEmpty())
        return;
    // ".fbk" is added only when the name has no suffix at all; any other suffix stays as typed.
    if (QFileInfo(arquivo).suffix().isEmpty())
        arquivo += QStringLiteral(".fbk");
    lembrarPasta(arquivo);
    // The connection settings are read from the local configuration on each run.
    const ResultadoBackup r = executarBackupGbak(ConfigBanco::deConfigLocal(), arquivo);
    // A cancellation is reported as information, using the routine's own text, not as an error.
    if (r.cancelado) {
        reconectar();
        mensagem(Icone::Informacao, legenda, r.erro);
        return;
    }
    if (!r.ok) {
        reconectar();
        avisarFalhaBackup(r);
        return;
    }
    // Copy made, the same tills keep working: only the check of the new file remains.
    const ResultadoRestauracao v = verificarBackup(ConfigBanco::deConfigLocal(), arquivo);
    // This single reconnect serves all three outcomes of the check below.
    reconectar();
    // The file was still written, so a cancelled check is a warning that names the file.
    if (v.cancelado) {
        mensagem(Icone::Aviso, legenda,
            QStringLiteral("O backup foi gravado em ") + arquivo + QStringLiteral(", mas a verificação dele foi cancelada."));
        return;
    }
    if (!v.ok) {
        mensagem(Icone::Erro, legenda,
            textoErroTecnico(QStringLiteral("ATENÇÃO: O backup foi gravado em ") + arquivo
                    + QStringLiteral(", mas a verificação dele falhou:\n") + v.erro,
                v.saida));
        return;
    }
    // On success, the row summary from the check follows the file path.
    mensagem(Icone::Informacao, legenda,
        QStringLiteral("Backup realizado e verificado com sucesso:\n") + arquivo + QLatin1Char('\n') + resumoLinhas(v.linhas));
}

void TformModuloBackup::restaurar()
{
    const QString legenda = programa().legendaMensagem();
    if (!verificarPermissaoOuAvisar(QStringLiteral("RestaurarBackupDoBancoDeDados"), legenda))
        return;
    // Only .fbk backups or zipped backups are offered.
    const QString arquivo = plataforma().dialogos->abrirArquivo(QStringLiteral("Restaurar backup"), ultimaPasta(),
        QStringLiteral("Backup do ") + programa().nomeExibicao + QLatin1Char(' ') + programa().versao
            + QStringLiteral(" (*.fbk);;Backup Zipado (*.zip)"));
    if (arquivo.isEmpty())
        return;
    lembrarPasta(arquivo);
    // The result is ignored here: on success the program restarts, and on failure the message has
    // already been shown.
    restaurarEReiniciar(ConfigBanco::deConfigLocal(), arquivo);
}

bool restaurarEReiniciar(const ConfigBanco& cfg, const QString& arquivo)
{
    const QString legenda = programa().legendaMensagem();
    // ok is false for three cases: a cancellation, a refusal with empty output, and a technical
    // failure that carries its output.
    const ResultadoRestauracao r = restaurarBackupSeguro(cfg, arquivo);
    if (!r.ok) {
        // Reconnects before any message, whichever failure it was.
        reconectar();
        if (r.cancelado)
            mensagem(Icone::Informacao, legenda, r.erro);
        else if (r.saida.isEmpty()) // a refusal says all there is to say
            mensagem(Icone::Erro, legenda, QStringLiteral("ATENÇÃO: ") + r.erro);
        else
            mensagem(Icone::Erro, legenda, textoErroTecnico(QStringLiteral("ATENÇÃO: ") + r.erro, r.saida));
        return false;
    }
    mensagem(Icone::Informacao, legenda,
        QStringLiteral("Backup restaurado com sucesso.")
            + (r.anterior.isEmpty() ? QString()
                                    : QStringLiteral(" O banco de dados anterior foi guardado em:\n") + r.anterior)
            + QStringLiteral("\n\nO programa será aberto novamente. Verifique se saiu tudo como planejado!"));
    // The restart comes only after the success message, so the user is told before the program
    // goes away.
    funcaoReiniciarPrograma();
    return true;
}

void abrirBackup(QWidget* pai)
{
    // Modal, on the stack; the reconnect check below runs only after it has closed.
    TformModuloBackup janela(pai);
    janela.exec();
    // Closing reconnects, whatever happened inside.
    if (!banco().isOpen())
        reconectar();
}
