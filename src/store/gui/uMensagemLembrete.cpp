/*
 * Builds and runs the dialog that edits one store text kept in the shared settings. A
 * ModeloMensagem carries the settings key, the program's own text, the window's title and help,
 * and an optional preview function. The reminder constructor builds that model for an overdue
 * client and hands it to the general constructor. The editor opens on the store's saved text, the
 * preview is refreshed on every edit, and Salvar writes the text back before accepting.
 */
#include "store/gui/uMensagemLembrete.h"

#include "base/Programa.h"
#include "db/funcaoConfig.h"
#include "platform/Plataforma.h"
#include "store/LocacoesAtraso.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kChaveMensagem = QStringLiteral("formLocacoesAtraso_MENSAGEM");
} // namespace

QString modeloDaLoja(const QString& chave, const QString& padrao)
{
    const QString modelo = funcaoPegaConfig(chave);
    // A stored text that is empty or only whitespace counts as not set, so the program's own text
    // is used instead.
    return modelo.trimmed().isEmpty() ? padrao : modelo;
}

QString modeloLembreteDaLoja() { return modeloDaLoja(kChaveMensagem, textoPadraoLembrete()); }

namespace {
ModeloMensagem modeloLembrete(const ClienteEmAtraso* exemplo)
{
    ModeloMensagem m{kChaveMensagem, textoPadraoLembrete(), QStringLiteral("Texto do Lembrete"),
        QStringLiteral("Escreva o texto enviado aos clientes em atraso. {nome}, {filmes}, {vencimento}, "
                       "{dias} e {multa} são trocados pelos dados de cada cliente."),
        {}};
    if (exemplo)
        m.exemplo = [exemplo](const QString& modelo) { return textoLembrete(modelo, *exemplo); };
    return m;
}
} // namespace

TformMensagemLembrete::TformMensagemLembrete(const ClienteEmAtraso* exemplo, QWidget* pai)
    : TformMensagemLembrete(modeloLembrete(exemplo), pai)
{
}

TformMensagemLembrete::TformMensagemLembrete(const ModeloMensagem& modelo, QWidget* pai) : QDialog(pai), m_modelo(modelo)
{
    setObjectName(QStringLiteral("formMensagemLembrete"));
    setWindowTitle(m_modelo.titulo);
    auto* ajuda = new QLabel(m_modelo.ajuda, this);
    ajuda->setWordWrap(true);
    edMensagem = new QPlainTextEdit(modeloDaLoja(m_modelo.chave, m_modelo.padrao), this);
    edMensagem->setObjectName(QStringLiteral("edMensagem"));
    edMensagem->setTabChangesFocus(true);
    lbExemplo = new QLabel(this);
    lbExemplo->setObjectName(QStringLiteral("lbExemplo"));
    lbExemplo->setWordWrap(true);
    lbExemplo->setTextFormat(Qt::PlainText);
    // With no preview function the label stays hidden, and its caption line is left out below.
    lbExemplo->setVisible(bool(m_modelo.exemplo));
    btnSalvar = new QPushButton(QStringLiteral("Salvar"), this);
    btnPadrao = new QPushButton(QStringLiteral("Texto Padrão"), this);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnSalvar->setDefault(true);
    auto* barra = new QHBoxLayout;
    barra->addWidget(btnPadrao);
    barra->addStretch();
    barra->addWidget(btnSalvar);
    barra->addWidget(btnCancelar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(ajuda);
    l->addWidget(edMensagem, 1);
    if (m_modelo.exemplo)
        l->addWidget(new QLabel(QStringLiteral("Como fica para o cliente selecionado:"), this));
    l->addWidget(lbExemplo);
    l->addLayout(barra);
    resize(560, 320);
    connect(edMensagem, &QPlainTextEdit::textChanged, this, &TformMensagemLembrete::mostrarExemplo);
    // This only puts the program's text into the editor. Nothing is stored until Salvar, and
    // textChanged refreshes the preview.
    connect(btnPadrao, &QPushButton::clicked, this, [this] { edMensagem->setPlainText(m_modelo.padrao); });
    connect(btnSalvar, &QPushButton::clicked, this, &TformMensagemLembrete::salvar);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Fills the preview once for the starting text, because the connection above was made after
    // the editor got its text.
    mostrarExemplo();
}

void TformMensagemLembrete::mostrarExemplo()
{
    if (m_modelo.exemplo)
        lbExemplo->setText(m_modelo.exemplo(edMensagem->toPlainText()));
}

void TformMensagemLembrete::salvar()
{
    // The program's own text is stored as nothing, so a later change of it reaches the store.
    const QString texto = edMensagem->toPlainText().trimmed();
    // The comparison is against the trimmed text, so the program's text with extra spaces around
    // it is also stored as empty. When the write fails, the dialog stays open and keeps the text.
    if (!funcaoAtualizaConfig(texto == m_modelo.padrao ? QString() : texto, m_modelo.chave)) {
        mensagem(Icone::Erro, programa().legendaMensagem(), QStringLiteral("Não foi possível salvar o texto."));
        return;
    }
    accept();
}
