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

QString modeloLembreteDaLoja()
{
    const QString modelo = funcaoPegaConfig(kChaveMensagem);
    return modelo.trimmed().isEmpty() ? textoPadraoLembrete() : modelo;
}

TformMensagemLembrete::TformMensagemLembrete(const ClienteEmAtraso* exemplo, QWidget* pai) : QDialog(pai), m_exemplo(exemplo)
{
    setObjectName(QStringLiteral("formMensagemLembrete"));
    setWindowTitle(QStringLiteral("Texto do Lembrete"));
    auto* ajuda = new QLabel(QStringLiteral("Escreva o texto enviado aos clientes em atraso. {nome}, {filmes}, {vencimento}, "
                                            "{dias} e {multa} são trocados pelos dados de cada cliente."),
        this);
    ajuda->setWordWrap(true);
    edMensagem = new QPlainTextEdit(modeloLembreteDaLoja(), this);
    edMensagem->setObjectName(QStringLiteral("edMensagem"));
    edMensagem->setTabChangesFocus(true);
    lbExemplo = new QLabel(this);
    lbExemplo->setObjectName(QStringLiteral("lbExemplo"));
    lbExemplo->setWordWrap(true);
    lbExemplo->setTextFormat(Qt::PlainText);
    lbExemplo->setVisible(exemplo != nullptr);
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
    if (exemplo)
        l->addWidget(new QLabel(QStringLiteral("Como fica para o cliente selecionado:"), this));
    l->addWidget(lbExemplo);
    l->addLayout(barra);
    resize(560, 320);
    connect(edMensagem, &QPlainTextEdit::textChanged, this, &TformMensagemLembrete::mostrarExemplo);
    connect(btnPadrao, &QPushButton::clicked, this, [this] { edMensagem->setPlainText(textoPadraoLembrete()); });
    connect(btnSalvar, &QPushButton::clicked, this, &TformMensagemLembrete::salvar);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    mostrarExemplo();
}

void TformMensagemLembrete::mostrarExemplo()
{
    if (m_exemplo)
        lbExemplo->setText(textoLembrete(edMensagem->toPlainText(), *m_exemplo));
}

void TformMensagemLembrete::salvar()
{
    // The program's own text is stored as nothing, so a later change of it reaches the store.
    const QString texto = edMensagem->toPlainText().trimmed();
    if (!funcaoAtualizaConfig(texto == textoPadraoLembrete() ? QString() : texto, kChaveMensagem)) {
        mensagem(Icone::Erro, programa().legendaMensagem(), QStringLiteral("Não foi possível salvar o texto do lembrete."));
        return;
    }
    accept();
}
