/*
 * Dialog that turns a fixed list of film codes into a label request and opens the label report on
 * the rows it yields. The constructor builds the controls and wires them. visualizar runs from the
 * button or from F5. It fills a PedidoEtiquetas from the controls and asks linhasEtiquetas for
 * rows. Then it either shows a message and keeps the dialog open, or opens the report and accepts.
 * The film list is copied in at construction and is not changed afterwards.
 */
#include "store/gui/uEtiquetasFilmes.h"

#include "base/Programa.h"
#include "documents/gui/AbrirRelatorios.h"
#include "platform/Plataforma.h"
#include "store/EtiquetasFilmes.h"
#include "widgets/EstiloEdicao.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Upper bound of edInicio, so the chosen start place can never lie past the last place of one
// sheet.
constexpr int kEtiquetasPorFolha = 21; // the shipped template: 3 x 7 on A4
}

TformEtiquetasFilmes::TformEtiquetasFilmes(const QList<int>& filmes, QWidget* pai) : QDialog(pai), m_filmes(filmes)
{
    setObjectName(QStringLiteral("formEtiquetasFilmes"));
    setWindowTitle(QStringLiteral("Etiquetas com Código de Barras"));

    // Singular wording for one film; otherwise %L1 prints the count with the current locale's
    // digit grouping.
    rotuloFilmes = new QLabel(filmes.size() == 1 ? QStringLiteral("1 filme escolhido.")
                                                 : QStringLiteral("%L1 filmes escolhidos.").arg(filmes.size()),
        this);
    rotuloFilmes->setObjectName(QStringLiteral("rotuloFilmes"));
    opPorFilme = new QRadioButton(QStringLiteral("Etiquetas por filme:"), this);
    opPorFilme->setObjectName(QStringLiteral("opPorFilme"));
    // Both radio buttons share this dialog as parent, so they are auto-exclusive and checking one
    // unchecks the other.
    opPorFilme->setChecked(true);
    edPorFilme = new QSpinBox(this);
    edPorFilme->setObjectName(QStringLiteral("edPorFilme"));
    edPorFilme->setRange(1, 100);
    opPorExemplar = new QRadioButton(QStringLiteral("Uma por exemplar (quantidade do cadastro)"), this);
    opPorExemplar->setObjectName(QStringLiteral("opPorExemplar"));
    edInicio = new QSpinBox(this);
    edInicio->setObjectName(QStringLiteral("edInicio"));
    edInicio->setRange(1, kEtiquetasPorFolha);
    edInicio->setToolTip(QStringLiteral("Numa folha já usada, a primeira etiqueta livre (contando da esquerda para a "
                                        "direita, de cima para baixo)."));
    bntVisualizar = novoBotao(this, "bntVisualizar", "Visualizar [F5]");
    bntCancelar = novoBotao(this, "bntCancelar", "Cancelar");
    bntVisualizar->setDefault(true);

    auto* g = new QGridLayout;
    g->addWidget(opPorFilme, 0, 0);
    g->addWidget(edPorFilme, 0, 1);
    g->addWidget(opPorExemplar, 1, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Começar na etiqueta:"), this), 2, 0);
    g->addWidget(edInicio, 2, 1);
    g->setColumnStretch(0, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(bntVisualizar);
    botoes->addWidget(bntCancelar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(rotuloFilmes);
    l->addLayout(g);
    l->addStretch();
    l->addLayout(botoes);

    // Checking "one per copy" unchecks opPorFilme, whose toggled(false) disables the count box;
    // checking it again re-enables it.
    connect(opPorFilme, &QRadioButton::toggled, edPorFilme, &QWidget::setEnabled);
    connect(bntVisualizar, &QPushButton::clicked, this, &TformEtiquetasFilmes::visualizar);
    connect(bntCancelar, &QPushButton::clicked, this, &QDialog::reject);
    edPorFilme->setFocus();
    resize(420, 160);
}

void TformEtiquetasFilmes::keyPressEvent(QKeyEvent* e)
{
    // F5 is caught here for the whole dialog; every other key goes to QDialog, so Esc still
    // rejects and Enter still presses the default button.
    if (e->key() == Qt::Key_F5) {
        visualizar();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TformEtiquetasFilmes::visualizar()
{
    PedidoEtiquetas p;
    p.filmes = m_filmes;
    // The per-film count is always sent, even when porExemplar is set.
    p.porFilme = edPorFilme->value();
    p.porExemplar = opPorExemplar->isChecked();
    // Places to leave blank on the sheet: start 1 gives 0, start 5 gives 4 skipped places before
    // the first label.
    p.pular = edInicio->value() - 1;
    QString erro;
    bool demais = false;
    // An empty result means failure. demais marks a request refused as too large, shown as a
    // warning with its own text; any other failure is shown as a read error with the technical
    // detail.
    const auto linhas = linhasEtiquetas(p, &erro, &demais);
    if (!linhas) {
        mensagem(demais ? Icone::Aviso : Icone::Erro, programa().legendaMensagem(),
            demais ? erro : textoErroTecnico(QStringLiteral("Erro ao ler os filmes."), erro));
        return;
    }
    // The skipped places count among the rows, so a size equal to pular means not one real label:
    // start 5 with no films found gives 4 rows and this message.
    if (linhas->size() == p.pular) {
        mensagem(Icone::Informacao, programa().legendaMensagem(),
            QStringLiteral("Nenhum resultado foi encontrado. Reveja os critérios da sua busca!"));
        return;
    }
    // The report gets the rows and the label field list; the dialog then closes with accept.
    abrirRelatorioModuloLinhas(QStringLiteral("relatorios\\FilmesEtiquetas.fr3"), this, QStringLiteral("Etiquetas"),
        camposEtiquetas(), *linhas);
    accept();
}
