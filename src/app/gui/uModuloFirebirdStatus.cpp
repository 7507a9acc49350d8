/*
 * Runs the Firebird server checks of this computer and shows each result line in a read-only box,
 * green for lines that passed and dark red for the rest, then writes the full report to the
 * program log. The checks run once by themselves after the first show and again each time the
 * button is pressed.
 */
#include "app/gui/uModuloFirebirdStatus.h"

#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/VerificacaoServidor.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TformModuloFirebirdStatus::TformModuloFirebirdStatus(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formModuloFirebirdStatus"));
    setWindowTitle(QStringLiteral(".:: Verificação de Status do Firebird ::."));
    memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("memo"));
    memo->setReadOnly(true);
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setBold(true);
    memo->setFont(f);
    memo->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #c0c0c0; color: #b00000; }"));
    memo->setMinimumSize(640, 320);
    btnVerificar = new QPushButton(QStringLiteral("Verificar Status do Sevidor de Banco de Dados Firebird..."), this);
    btnVerificar->setObjectName(QStringLiteral("btnVerificar"));
    btnVerificar->setAutoDefault(false);
    auto* l = new QVBoxLayout(this);
    l->addWidget(memo);
    l->addWidget(btnVerificar);
    connect(btnVerificar, &QPushButton::clicked, this, &TformModuloFirebirdStatus::verificar);
}

void TformModuloFirebirdStatus::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado)
        return;
    m_mostrado = true;
    // A zero timer lets the window paint first and then runs the checks, which block, from the
    // event loop; m_mostrado limits this to the first show.
    QTimer::singleShot(0, this, &TformModuloFirebirdStatus::verificar);
}

bool TformModuloFirebirdStatus::verificar()
{
    // The caption is swapped for a wait notice and repainted at once, because the checks run on
    // this thread and no events are processed until they end.
    const QString legenda = btnVerificar->text();
    btnVerificar->setText(QStringLiteral("Fazendo verificações! Aguarde..."));
    btnVerificar->repaint();
    const ResultadoVerificacao r = verificarServidorFirebird(ConfigBanco::deConfigLocal());
    btnVerificar->setText(legenda);
    memo->clear();
    for (const LinhaVerificacao& linha : r.linhas) {
        // Each line is HTML-escaped before it goes into the span, so characters such as < in a
        // message show literally.
        const QString cor = linha.tipo == LinhaVerificacao::Tipo::Ok ? QStringLiteral("#006000") : QStringLiteral("#b00000");
        memo->appendHtml(QStringLiteral("<span style=\"color:%1\">%2</span>").arg(cor, linha.texto.toHtmlEscaped()));
    }
    programa().log(r.texto());
    return r.conectado;
}

void abrirFirebirdStatus(QWidget* pai)
{
    TformModuloFirebirdStatus janela(pai);
    janela.exec();
}
