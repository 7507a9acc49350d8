/*
 * Opens three tools from one button each: the booklet form, the A4 receipt and the change
 * calculator, each as its own window over this one. The generator's store is opened when this
 * window is built and closed when it is destroyed. The booklet form, run modally from here,
 * therefore finds it already open.
 */
#include "booklets/gui/uProgramaGerador.h"

#include "booklets/GeradorDados.h"
#include "booklets/gui/uGeradorCarnes.h"
#include "documents/gui/AbrirRecibos.h"
#include "finance/gui/AbrirCaixa.h"

#include <QHBoxLayout>
#include <QPushButton>

TformProgramaGerador::TformProgramaGerador(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formProgramaGerador"));
    setWindowTitle(QStringLiteral(".:: Gerador Financeiro ::."));
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(25, 25, 25, 25);
    l->setSpacing(12);
    // A fixed dialog the size of its buttons.
    l->setSizeConstraint(QLayout::SetFixedSize);
    const auto botao = [this, l](const char* nome, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        b->setMinimumSize(150, 60);
        l->addWidget(b);
        return b;
    };
    btnCarne = botao("btnCarne", "Gerar Carnê");
    btnRecibo = botao("btnRecibo", "Gerar Recibo");
    btnTroco = botao("btnTroco", "Calcular Troco");
    connect(btnCarne, &QPushButton::clicked, this, [this] { gerarCarne(); });
    connect(btnRecibo, &QPushButton::clicked, this, [this] { abrirReciboA4(this); });
    // The receipt and change tools are opened with this window as their parent.
    connect(btnTroco, &QPushButton::clicked, this, [this] { abrirCalcularTroco(this); });

    // A store that cannot be opened is reported by the first write that needs it.
    QString erro;
    abrirGeradorDados(&erro);
    btnCarne->setFocus();
}

// The store closes with this window, after any modal child has returned.
TformProgramaGerador::~TformProgramaGerador() { fecharGeradorDados(); }

void TformProgramaGerador::gerarCarne()
{
    // Modal: gerarCarne returns only when the booklet form is closed.
    TformGeradorCarnes janela(this);
    janela.exec();
}
