/*
 * Keeps the quick-access box's buttons. Each button stores its entry name in the "entrada"
 * property, and a click passes that name to m_acionar. The box starts with eight fixed buttons.
 * carregarBotoes replaces them with the employee's list from botoesDoFuncionario, placed by
 * geometriaBotoes, and restores the eight when a later employee has no list. After every rebuild,
 * ajustarLargura widens the buttons and the box to the widest caption and moves the
 * "Personalizar..." link. m_disponivel decides each button's enabled state, both when a button is
 * made and when the predicate is replaced.
 */
#include "app/gui/CaixaAcessoRapido.h"

#include "app/BotoesAcessoRapido.h"
#include "app/gui/DialogoPersonalizarBotoes.h"
#include "app/gui/IconesAcessoRapido.h"

#include <QCommandLinkButton>
#include <QLabel>

namespace {
constexpr int larguraCaixa = 212;

// Linear search over entradasAcessoRapido by name; null when no entry has that name.
const EntradaAcessoRapido* entradaPorNome(const QString& nome)
{
    for (const EntradaAcessoRapido& e : entradasAcessoRapido())
        if (e.nome == nome)
            return &e;
    return nullptr;
}
} // namespace

CaixaAcessoRapido::CaixaAcessoRapido(std::function<void(const QString&)> acionar, QWidget* parent)
    : QGroupBox(QStringLiteral("Acesso Rápido:"), parent), m_acionar(std::move(acionar))
{
    setObjectName(QStringLiteral("formPrincipal_MENU_BOTOES"));
    setAutoFillBackground(true);
    // 369 holds eight 40-pixel buttons: the last starts at 18 + 43 × 7 = 319 and ends at 359.
    resize(larguraCaixa, 369);
    botoesIniciais();
}

// The design-time set, shown until an employee has a choice of his own.
void CaixaAcessoRapido::botoesIniciais()
{
    QFont fonte = font();
    fonte.setBold(true);
    fonte.setPixelSize(13);
    const std::pair<const char*, const char*> iniciais[8] = {
        {"MenuControleCaixa", "Controle do Caixa"}, {"MenuClientes", "Clientes"}, {"MenuFornecedores", "Fornecedores"},
        {"MenuPagar", "Contas a Pagar"}, {"MenuReceber", "Contas a Receber"}, {"MenuLocacao", "Locação"},
        {"MenuDevolucao", "Devolução"}, {"MenuFilmes", "Filmes"}};
    for (int i = 0; i < 8; ++i) {
        const QString nome = QString::fromLatin1(iniciais[i].first);
        const EntradaAcessoRapido* e = entradaPorNome(nome);
        // A name missing from the entry list still gets a button, with image 0.
        QCommandLinkButton* b = novoBotao(nome, QString::fromUtf8(iniciais[i].second), e ? e->imagem : 0, fonte);
        // Rows are 43 pixels apart (40 high plus a 3-pixel gap), starting 18 pixels down, below
        // the caption.
        b->setGeometry(5, 18 + 43 * i, width() - 10, 40);
    }
    // Resized again here because this also runs after a custom set has left the box at a different
    // height.
    resize(width(), 369);
    m_personalizada = false;
    ajustarLargura();
}

void CaixaAcessoRapido::removerBotoes()
{
    // Later, not now: this may run from a click on one of them.
    for (QCommandLinkButton* b : botoes()) {
        b->hide();
        // Detaching at once takes the button out of botoes() right away, so the new buttons and
        // ajustarLargura do not see buttons that are only waiting for deletion.
        b->setParent(nullptr);
        b->deleteLater();
    }
}

QCommandLinkButton* CaixaAcessoRapido::novoBotao(const QString& nome, const QString& texto, int imagem, QFont fonte)
{
    auto* b = new QCommandLinkButton(texto, this);
    b->setObjectName(QStringLiteral("btn") + nome);
    // setDisponivel reads this property back to re-evaluate the button.
    b->setProperty("entrada", nome);
    b->setIcon(iconeAcessoRapido(imagem));
    b->setIconSize(QSize(32, 32));
    b->setFont(fonte);
    b->setCursor(Qt::PointingHandCursor);
    // Without a predicate, every button is enabled.
    b->setEnabled(!m_disponivel || m_disponivel(nome));
    connect(b, &QCommandLinkButton::clicked, this, [this, nome] {
        if (m_acionar)
            m_acionar(nome);
    });
    b->show();
    return b;
}

void CaixaAcessoRapido::setDisponivel(std::function<bool(const QString&)> disponivel)
{
    m_disponivel = std::move(disponivel);
    // Only buttons already present are re-evaluated here; later ones are checked in novoBotao.
    for (QCommandLinkButton* b : botoes())
        b->setEnabled(!m_disponivel || m_disponivel(b->property("entrada").toString()));
}

QList<QCommandLinkButton*> CaixaAcessoRapido::botoes() const
{
    // Direct children only, and only buttons, so the link label is not included.
    return findChildren<QCommandLinkButton*>(QString(), Qt::FindDirectChildrenOnly);
}

void CaixaAcessoRapido::carregarBotoes(int funcionario)
{
    // Kept so personalizar can reopen the dialog for the same employee.
    m_funcionario = funcionario;
    // No value means the employee has no saved choice. If the box still shows the initial set,
    // nothing is rebuilt.
    const std::optional<QStringList> nomes = botoesDoFuncionario(funcionario);
    if (nomes) {
        removerBotoes();
        QFont fonte = font();
        fonte.setBold(true);
        fonte.setPointSize(10);
        // The positions depend on the current width and the count; the height of the box comes
        // from the same calculation.
        const GeometriaBotoes g = geometriaBotoes(width(), int(nomes->size()));
        for (int i = 0; i < nomes->size(); ++i) {
            const EntradaAcessoRapido* e = entradaPorNome(nomes->at(i));
            novoBotao(e->nome, e->legenda, e->imagem, fonte)->setGeometry(g.botoes[i]);
        }
        resize(width(), g.alturaCaixa);
        m_personalizada = true;
        ajustarLargura();
    } else if (m_personalizada) {
        // Another employee without a choice of his own gets the initial set back.
        removerBotoes();
        botoesIniciais();
    }
    // The link is created once and reused on every reload.
    if (!m_link) {
        m_link = new QLabel(QStringLiteral("<a href=\"personalizar\" style=\"color: blue;\"><i>Personalizar...</i></a>"), this);
        m_link->setObjectName(QStringLiteral("lbPersonalizar"));
        QFont f = m_link->font();
        f.setPointSize(10);
        f.setItalic(true);
        m_link->setFont(f);
        m_link->setCursor(Qt::PointingHandCursor);
        connect(m_link, &QLabel::linkActivated, this, [this] { personalizar(); });
    }
    posicionarLink();
    // Raised because buttons created after the link would otherwise cover it.
    m_link->raise();
    m_link->show();
}

void CaixaAcessoRapido::ajustarLargura()
{
    // Starts at 212 so the box never becomes narrower than its design width.
    int largura = larguraCaixa;
    for (QCommandLinkButton* b : botoes())
        largura = qMax(largura, b->sizeHint().width() + 10);
    for (QCommandLinkButton* b : botoes())
        b->setGeometry(b->x(), b->y(), largura - 10, b->height());
    resize(largura, height());
    if (m_link)
        posicionarLink();
    emit redimensionada(); // a hidden box gets no resize event until shown
}

void CaixaAcessoRapido::posicionarLink()
{
    // On the caption line, right of the title; moved left when the text would not fit at 150.
    const int largura = m_link->sizeHint().width();
    // Example: box 212 wide, link 80 wide gives min(150, 126) = 126, so the link starts at 126
    // instead of 150.
    const int esquerda = qMin(150, width() - largura - 6);
    // The width ends the link 5 pixels before the box's right edge.
    m_link->setGeometry(esquerda, 0, width() - 10 - esquerda + 5, m_link->sizeHint().height());
}

void CaixaAcessoRapido::personalizar()
{
    // Modal. The box is rebuilt afterwards whether the dialog was saved or cancelled.
    DialogoPersonalizarBotoes dialogo(m_funcionario, window());
    dialogo.exec();
    carregarBotoes(m_funcionario);
}
