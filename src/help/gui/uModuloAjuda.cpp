/*
 * A modal help window that shows ajuda.html from the program folder in a QTextBrowser with Voltar,
 * Início and Fechar. seguirLink routes each clicked link: web and mail addresses go to the system
 * browser, and anything else is resolved against the current page and opened inside the viewer.
 * When the file is missing, the view shows an explanation instead, and Início is disabled.
 */
#include "help/gui/uModuloAjuda.h"

#include "help/funcaoEnderecosAjuda.h"
#include "platform/Plataforma.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

TformModuloAjuda::TformModuloAjuda(QWidget* pai)
    : QDialog(pai)
    , NavegaAjuda(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral(".:: Índice de Ajuda ::."));
    setModal(true);
    NavegaAjuda->setObjectName(QStringLiteral("NavegaAjuda"));
    // Links are followed here: pages and anchors inside, web addresses in the computer's browser.
    NavegaAjuda->setOpenLinks(false);
    NavegaAjuda->document()->setDocumentMargin(14);
    connect(NavegaAjuda, &QTextBrowser::anchorClicked, this, &TformModuloAjuda::seguirLink);

    auto* botoes = new QDialogButtonBox(this);
    QPushButton* voltar = botoes->addButton(QStringLiteral("Voltar"), QDialogButtonBox::ActionRole);
    QPushButton* inicio = botoes->addButton(QStringLiteral("Início"), QDialogButtonBox::ActionRole);
    QPushButton* fechar = botoes->addButton(QStringLiteral("Fechar"), QDialogButtonBox::RejectRole);
    // With auto-default off on all three buttons, Enter in the page does not trigger any of them.
    for (QPushButton* b : {voltar, inicio, fechar})
        b->setAutoDefault(false);
    voltar->setEnabled(false);
    // Voltar follows the browser's history, starting disabled until there is a page to go back to.
    connect(NavegaAjuda, &QTextBrowser::backwardAvailable, voltar, &QPushButton::setEnabled);
    connect(voltar, &QPushButton::clicked, NavegaAjuda, &QTextBrowser::backward);
    connect(inicio, &QPushButton::clicked, NavegaAjuda, &QTextBrowser::home);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(NavegaAjuda, 1);
    layout->addWidget(botoes);
    resize(900, 680);

    const QString caminho = caminhoPaginaAjuda();
    // The result is kept for paginaEncontrada and decides between loading the file and showing the
    // missing-page text.
    m_encontrada = QFileInfo(caminho).isFile();
    if (m_encontrada) {
        // The first source set becomes the page that Início returns to through home().
        NavegaAjuda->setSource(QUrl::fromLocalFile(caminho), QTextDocument::HtmlResource);
    } else {
        // With no source ever set, home() has nowhere to go, so Início is disabled.
        inicio->setEnabled(false);
        NavegaAjuda->setHtml(QStringLiteral("<p style=\"font-size:large; margin:20px;\">%1</p>")
                                 .arg(textoAjudaNaoEncontrada(caminho).toHtmlEscaped()));
    }
}

void TformModuloAjuda::seguirLink(const QUrl& url)
{
    const QString esquema = url.scheme().toLower();
    if (esquema == QLatin1String("http") || esquema == QLatin1String("https") || esquema == QLatin1String("mailto")) {
        // Without a system layer these links are ignored silently, and the help page stays where
        // it was.
        if (plataforma().sistema)
            plataforma().sistema->abrirEndereco(url.toString());
        return;
    }
    // An anchor of the same page only scrolls, and "Voltar" comes back to where it was.
    NavegaAjuda->setSource(NavegaAjuda->source().resolved(url));
}

// Runs the help window modally and returns when it is closed.
void abrirAjuda(QWidget* pai)
{
    TformModuloAjuda janela(pai);
    janela.exec();
}
