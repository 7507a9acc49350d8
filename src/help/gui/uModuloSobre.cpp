/*
 * Builds the modal About dialog, stacked top to bottom in a fixed-size layout: the logo chosen by
 * logoPrograma, the name-and-version line enlarged and bold, the maker's site as grey selectable
 * text, and one close button. abrirSobre creates the dialog on the stack and blocks in exec until
 * it closes.
 */
#include "help/gui/uModuloSobre.h"

#include "base/Programa.h"
#include "help/funcaoEnderecoFabricante.h"
#include "help/funcaoEnderecosAjuda.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The logo the store may have replaced in the program folder, else the one that ships.
QPixmap logoPrograma()
{
    QPixmap p;
    const QString local = programa().arquivo(QStringLiteral("logo.jpg"));
    // A local file that fails to load leaves p null, so the embedded resource is tried next. If
    // both fail, the null pixmap is returned and the constructor sets no image.
    if (QFileInfo::exists(local))
        p.load(local);
    if (p.isNull())
        p.load(QStringLiteral(":/logo.jpg"));
    return p;
}
} // namespace

TformModuloSobre::TformModuloSobre(QWidget* pai)
    : QDialog(pai)
    , lb_nome(new QLabel(this))
    , imagem(new QLabel(this))
{
    setWindowTitle(legendaSobre());
    setModal(true);
    imagem->setObjectName(QStringLiteral("imagem"));
    const QPixmap logo = logoPrograma();
    if (!logo.isNull())
        imagem->setPixmap(logo.scaled(480, 300, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    imagem->setAlignment(Qt::AlignCenter);

    lb_nome->setObjectName(QStringLiteral("lb_nome"));
    lb_nome->setText(textoNomeVersao());
    lb_nome->setAlignment(Qt::AlignCenter);
    QFont f = lb_nome->font();
    // Half again the inherited size: 10 pt becomes 15 pt.
    f.setPointSizeF(f.pointSizeF() * 1.5);
    f.setBold(true);
    lb_nome->setFont(f);

    auto* site = new QLabel(enderecoSiteFabricante(), this);
    site->setAlignment(Qt::AlignCenter);
    site->setTextInteractionFlags(Qt::TextSelectableByMouse);
    site->setStyleSheet(QStringLiteral("color: #555555;"));

    auto* botoes = new QDialogButtonBox(this);
    // The button has the reject role, so both it and Esc end exec through reject.
    QPushButton* fechar = botoes->addButton(QStringLiteral("Fechar"), QDialogButtonBox::RejectRole);
    fechar->setDefault(true);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 14);
    layout->setSpacing(10);
    layout->addWidget(imagem);
    layout->addWidget(lb_nome);
    layout->addWidget(site);
    layout->addWidget(botoes);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void abrirSobre(QWidget* pai)
{
    TformModuloSobre janela(pai);
    janela.exec();
}
