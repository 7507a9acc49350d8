/*
 * A dialog base for showing a web page's description in the program. A read-only text browser
 * explains the page, and a link label sits beside the Fechar button. A subclass calls
 * definirPagina to set the text and m_endereco. Both the label's link and any anchor clicked in
 * the page lead to abrirNoNavegador, which opens m_endereco whatever anchor was clicked.
 */
#include "help/gui/JanelaPaginaSite.h"

#include "help/funcaoEnderecoFabricante.h"

#include "base/Programa.h"
#include "platform/Plataforma.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

JanelaPaginaSite::JanelaPaginaSite(const QString& legenda, const QString& nomeNavegador, const QString& textoLink,
    QWidget* pai)
    : QDialog(pai)
    , m_navegador(new QTextBrowser(this))
    , m_link(new QLabel(this))
{
    setWindowTitle(legenda);
    setModal(true);
    m_navegador->setObjectName(nomeNavegador);
    // Links are not followed inside the view; anchorClicked hands every click to abrirNoNavegador.
    m_navegador->setOpenLinks(false);
    m_navegador->setMinimumSize(520, 200);
    m_navegador->document()->setDocumentMargin(10);
    m_link->setObjectName(QStringLiteral("lb_link"));
    // The href "abrir" only makes the label clickable: the handler ignores it and opens
    // m_endereco.
    m_link->setText(QStringLiteral("<a href=\"abrir\">%1</a>").arg(textoLink.toHtmlEscaped()));
    m_link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_link->setCursor(Qt::PointingHandCursor);

    auto* botoes = new QDialogButtonBox(this);
    QPushButton* fechar = botoes->addButton(QStringLiteral("Fechar"), QDialogButtonBox::RejectRole);
    // Kept from being the default button, so that Enter in the dialog does not close it.
    fechar->setAutoDefault(false);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 10);
    layout->setSpacing(10);
    layout->addWidget(m_navegador, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(m_link);
    rodape->addStretch(1);
    rodape->addWidget(botoes);
    layout->addLayout(rodape);

    connect(m_link, &QLabel::linkActivated, this, [this] { abrirNoNavegador(); });
    connect(m_navegador, &QTextBrowser::anchorClicked, this, [this] { abrirNoNavegador(); });
    resize(620, 300);
}

void JanelaPaginaSite::definirPagina(const QString& titulo, const QString& explicacao, const QString& endereco)
{
    m_endereco = endereco;
    // The link inside the page carries the name and version in UTF-8, as a browser sends them.
    const QString codificado = QUrl(endereco).toString(QUrl::FullyEncoded);
    m_navegador->setHtml(QStringLiteral(
        "<div style=\"font-family: sans-serif;\">"
        "<h3 style=\"color:#1f4e79; margin-bottom:6px;\">%1</h3>"
        "<p>%2</p>"
        "<p style=\"margin-top:10px;\"><b>Endereço:</b><br><a href=\"%3\">%4</a></p>"
        "<p style=\"color:#555555;\">A página abre no navegador de internet do computador. Se o computador "
        "não estiver ligado à internet, ela não abrirá: anote o endereço acima e acesse-o de outro computador.</p>"
        "</div>")
                              .arg(titulo.toHtmlEscaped(), explicacao.toHtmlEscaped(), codificado.toHtmlEscaped(),
                                  endereco.toHtmlEscaped()));
}

bool JanelaPaginaSite::abrirNoNavegador()
{
    // Before definirPagina has run there is no address, so it returns false without opening
    // anything or warning.
    if (m_endereco.isEmpty())
        return false;
    return abrirEnderecoOuAvisar(m_endereco);
}
