/*
 * Creates and shows a top-level pop-up that is frameless, stays on top and deletes itself when it
 * closes. A single-shot timer closes it after kNotificacaoDuracaoMs, and a mouse press or key
 * press closes it sooner; its labels let mouse events through to the window. The caller chooses
 * the size, the colour (by tipo) and the texts, and posicaoNotificacao places the window inside
 * the owner's screen.
 */
#include "app/gui/funcaoExibirNotificacao.h"

#include "app/NotificacaoAparencia.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {
class JanelaNotificacao final : public QWidget {
public:
    JanelaNotificacao()
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint)
    {
        setObjectName(QStringLiteral("formNotificacao"));
        // With WA_DeleteOnClose, the timer, a click and a key all end in deletion. The timer is
        // tied to this object, so a timeout still pending is dropped along with the window.
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_ShowWithoutActivating);
        QTimer::singleShot(kNotificacaoDuracaoMs, this, &QWidget::close);
    }

protected:
    void mousePressEvent(QMouseEvent*) override { close(); }
    void keyPressEvent(QKeyEvent*) override { close(); }
};

QLabel* rotulo(QWidget* pai, const QString& texto, const QString& nome)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    // Clicks on the text close the window too.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}
} // namespace

QWidget* funcaoExibirNotificacao(QWidget* dono, const QString& tipo, const QString& titulo, int altura, int largura,
    const QString& mensagem)
{
    auto* janela = new JanelaNotificacao;
    janela->setWindowTitle(QString());
    // corNotificacao yields an optional colour. For a tipo it does not know, the default palette
    // stays and no background fill is turned on.
    if (const auto cor = corNotificacao(tipo)) {
        QPalette p = janela->palette();
        p.setColor(QPalette::Window, *cor);
        janela->setPalette(p);
        janela->setAutoFillBackground(true);
    }
    QFont fonte = janela->font();
    fonte.setPointSize(12);
    janela->setFont(fonte);

    // Uses the owner's screen if there is one, then the primary screen, then a fixed 1024×768
    // area, so the geometry can always be computed.
    QScreen* tela = (dono && dono->screen()) ? dono->screen() : QGuiApplication::primaryScreen();
    const QRect area = tela ? tela->geometry() : QRect(0, 0, 1024, 768);
    // posicaoNotificacao gives an offset inside the screen size. Adding the screen's top-left
    // corner moves that offset onto the chosen screen in a multi-screen layout.
    janela->setGeometry(QRect(area.topLeft() + posicaoNotificacao(area.size(), altura, largura), QSize(largura, altura)));

    auto* layout = new QVBoxLayout(janela);
    layout->setContentsMargins(16, 16, 16, 16);
    QLabel* t = rotulo(janela, titulo, QStringLiteral("lbTitulo"));
    QFont negrito = fonte;
    negrito.setBold(true);
    t->setFont(negrito);
    layout->addWidget(t, 0, Qt::AlignTop);
    layout->addStretch(1);
    // With no message only the title shows, held at the top by the stretch.
    if (!mensagem.isEmpty())
        layout->addWidget(rotulo(janela, mensagem, QStringLiteral("lbMensagem")), 0, Qt::AlignBottom);

    janela->show();
    if (dono)
        dono->activateWindow();
    return janela;
}
