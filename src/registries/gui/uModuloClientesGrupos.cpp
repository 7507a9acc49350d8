/*
 * Adapts the shared list-editing window to the client groups in qClientesGrupo. It supplies the
 * window's texts, a code/name form, the grid column labels and its own search rules. The base
 * class drives the flow and calls back here: mostrarLinha fills the two edits from the current
 * row, copiarParaLinha writes the name back, consultaPesquisa picks the query, and linhaEmUso and
 * excluirLinha check and delete by CLI_GRUPO_ID. The search button is rewired to PesquisarGrupos,
 * which refuses an empty text, and Enter in the search text takes the same path through
 * eventFilter. m_aberto, set in aoMostrar, separates the opening list from later searches.
 */
#include "registries/gui/uModuloClientesGrupos.h"

#include "db/funcaoConfig.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "platform/Plataforma.h"
#include "registries/ClientesGrupos.h"
#include "widgets/EstiloEdicao.h"

#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {
TformListaEdicao::Textos textosGrupos()
{
    // The fields are set by position, so their order must follow the member order of
    // TformListaEdicao::Textos.
    TformListaEdicao::Textos t{QStringLiteral("PesquisarGruposDeClientes"), QStringLiteral("CadastrarGruposDeClientes"),
        QStringLiteral("ExcluirGruposDeClientes"),
        QStringLiteral("Não é possível excluir. Pois existem clientes cadastrados com este grupo."),
        QStringLiteral("Deseja selecionar o grupo/categoria "),
        QStringLiteral("Nenhum grupo/categoria foi encontrado, realize uma nova pesquisa!"),
        QStringLiteral("Certifique se realmente há um grupo/categoria selecionado!"), QStringLiteral("CLI_GRUPO_NOME")};
    t.nomeEntreAspas = false;
    t.legenda = QStringLiteral("Mensagem");
    return t;
}
} // namespace

TformModuloClientesGrupos::TformModuloClientesGrupos(bool edicao, QWidget* pai)
    : TformListaEdicao(formBanco()->qClientesGrupo, edicao, textosGrupos(), pai)
{
    setObjectName(QStringLiteral("formModuloClientesGrupos"));
    setWindowTitle(QStringLiteral(".:: Grupos de Clientes ::."));
    ComboCampo = new QComboBox(this);
    ComboCampo->setObjectName(QStringLiteral("ComboCampo"));
    ComboCampo->addItems({QStringLiteral("CÓDIGO"), QStringLiteral("NOME")});
    // NOME is the default until aoMostrar sets the field from the saved configuration.
    ComboCampo->setCurrentIndex(1);
    areaPesquisa->addWidget(new QLabel(QStringLiteral("Campo"), this));
    areaPesquisa->addWidget(ComboCampo);
    codigo = new QLineEdit(this);
    codigo->setObjectName(QStringLiteral("codigo"));
    // The code comes from the row and is never typed here: it is read-only, skipped by Tab and
    // painted as read-only.
    codigo->setReadOnly(true);
    codigo->setFocusPolicy(Qt::NoFocus);
    pintarSomenteLeitura(codigo, true);
    nome = new QLineEdit(this);
    nome->setObjectName(QStringLiteral("nome"));
    nome->setMaxLength(25);
    maiusculas(nome);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Código"), codigo);
    f->addRow(QStringLiteral("Nome do Grupo de Clientes"), nome);
    areaDados->addLayout(f);
    m_dados->setRotulo(QStringLiteral("CLI_GRUPO_ID"), QStringLiteral("Código"));
    m_dados->setRotulo(QStringLiteral("CLI_GRUPO_NOME"), QStringLiteral("Nome do Grupo"));
    // Only these two columns show in the grid, under the labels set just above.
    m_dados->setColunas({QStringLiteral("CLI_GRUPO_ID"), QStringLiteral("CLI_GRUPO_NOME")});
    // The rewiring below runs after montar(), so disconnect(this) drops any connection from
    // bntPesquisar to this window, including one montar() may have made.
    montar();
    // The group search has its own rules (the empty-text message, the field list).
    bntPesquisar->disconnect(this);
    connect(bntPesquisar, &QPushButton::clicked, this, &TformModuloClientesGrupos::PesquisarGrupos);
    // This also fires when aoMostrar changes the index, so that clears the search text too.
    connect(ComboCampo, &QComboBox::currentIndexChanged, this, [this](int i) {
        TextoPesquisa->clear();
        // The old validator is deleted before a new one is set, so TextoPesquisa owns at most one.
        // On the first call it is null, and deleting null does nothing.
        delete TextoPesquisa->validator();
        // Index 0 (CÓDIGO) accepts only digits, such as "12". Index 1 accepts any text.
        TextoPesquisa->setValidator(i == 0 ? new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")),
                                                 TextoPesquisa)
                                           : nullptr);
        TextoPesquisa->setFocus();
    });
    setFixedSize(414, 568);
}

// Only nome is handed to the base as an edit; codigo stays out.
QList<QLineEdit*> TformModuloClientesGrupos::edits() const { return {nome}; }

void TformModuloClientesGrupos::mostrarLinha()
{
    // With no row the code shows blank; otherwise it shows the display text of CLI_GRUPO_ID.
    codigo->setText(m_dados->vazio() ? QString() : m_dados->textoExibicao(QStringLiteral("CLI_GRUPO_ID")));
    nome->setText(m_dados->texto(QStringLiteral("CLI_GRUPO_NOME")));
}

bool TformModuloClientesGrupos::copiarParaLinha()
{
    // A name of blanks is a missing name: never stored as ''.
    const QString n = nomeGrupoValido(nome->text());
    // Returning false leaves CLI_GRUPO_NOME as it was.
    if (n.isEmpty())
        return false;
    m_dados->setValor(QStringLiteral("CLI_GRUPO_NOME"), n);
    return true;
}

ConsultaSql TformModuloClientesGrupos::consultaPesquisa() const
{
    // The opening list is every group by name.
    if (!m_aberto || TextoPesquisa->text().trimmed().isEmpty())
        return consultaGruposPorNome();
    // Index 0 searches by code and any other index by name, using the untrimmed text.
    return consultaGrupos(ComboCampo->currentIndex() == 0 ? CampoGrupo::Codigo : CampoGrupo::Nome, TextoPesquisa->text());
}

void TformModuloClientesGrupos::aoMostrar()
{
    m_aberto = true;
    bool existe = false;
    // existe reports whether the key is stored, so campoGrupoDaConfig can tell a missing key from
    // a stored value.
    const QString valor = funcaoPegaConfigPesquisa(QStringLiteral("formClientesGrupos_ORDENAR"), &existe);
    ComboCampo->setCurrentIndex(campoGrupoDaConfig(existe, valor) == CampoGrupo::Codigo ? 0 : 1);
    TextoPesquisa->setFocus();
}

void TformModuloClientesGrupos::PesquisarGrupos()
{
    // No search runs while a row is being edited.
    if (m_dados->emEdicao())
        return;
    // Text made only of blanks, such as "   ", counts as empty.
    if (TextoPesquisa->text().trimmed().isEmpty()) {
        mensagem(Icone::Informacao, QStringLiteral("Mensagem"), QStringLiteral("Você tem que digitar algo no campo de pesquisa!"));
        TextoPesquisa->setFocus();
        return;
    }
    Pesquisar();
}

bool TformModuloClientesGrupos::eventFilter(QObject* o, QEvent* e)
{
    if (o == TextoPesquisa && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Return or Enter runs the same checks as the button and is consumed. Every other event
        // goes to the base filter.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            PesquisarGrupos();
            return true;
        }
    }
    return TformListaEdicao::eventFilter(o, e);
}

std::optional<bool> TformModuloClientesGrupos::linhaEmUso(QString* erro) const
{
    // Both methods use the current row's CLI_GRUPO_ID as an int, and a value that is not numeric
    // becomes 0.
    return grupoEmUso(m_dados->valor(QStringLiteral("CLI_GRUPO_ID")).toInt(), erro);
}

ResultadoExclusao TformModuloClientesGrupos::excluirLinha(QString* erro)
{
    return excluirGrupo(m_dados->valor(QStringLiteral("CLI_GRUPO_ID")).toInt(), erro);
}
