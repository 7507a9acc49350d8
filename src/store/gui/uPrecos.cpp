/*
 * Implements the price-class form on top of TformListaEdicao, which receives the qPrecos dataset,
 * the edit/pick flag and a set of names and messages ending with the PRE_NOME column. This
 * subclass supplies the fields and copies them to and from the current dataset row. It builds the
 * search query from the chosen field and the typed text. It answers the in-use check and the
 * deletion through Precos functions keyed by the row's PRE_CODIGO. The search box's validator is
 * swapped whenever the chosen field changes.
 */
#include "store/gui/uPrecos.h"

#include "base/funcaoMoeda.h"
#include "db/Dataset.h"
#include "db/TformBancoExclusivo.h"
#include "db/funcaoConfig.h"
#include "store/Precos.h"
#include "widgets/EstiloEdicao.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QTableView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace {
TformListaEdicao::Textos textosPrecos()
{
    // These texts fill TformListaEdicao::Textos by position, so their order must follow that
    // struct's member order.
    return {QStringLiteral("PesquisarPrecos"), QStringLiteral("CadastrarPrecos"), QStringLiteral("ExcluirPrecos"),
        QStringLiteral("Não é possível excluir. Pois existem filmes cadastrados com este preço."),
        QStringLiteral("Deseja selecionar o preço "),
        QStringLiteral("Nenhum preço foi encontrado, realize uma nova pesquisa!"),
        QStringLiteral("Certifique se realmente há um preço selecionado!"), QStringLiteral("PRE_NOME")};
}
} // namespace

TformPrecos::TformPrecos(bool edicao, QWidget* pai)
    : TformListaEdicao(formBancoExclusivo()->qPrecos, edicao, textosPrecos(), pai)
{
    setObjectName(QStringLiteral("formPrecos"));
    setWindowTitle(QStringLiteral("Preços"));
    codigo = new QLineEdit(this);
    codigo->setObjectName(QStringLiteral("codigo"));
    codigo->setReadOnly(true);
    codigo->setFocusPolicy(Qt::NoFocus);
    codigo->setMaximumWidth(80);
    nome = new QLineEdit(this);
    nome->setObjectName(QStringLiteral("nome"));
    nome->setMaxLength(25);
    maiusculas(nome);
    valor = new QLineEdit(this);
    valor->setObjectName(QStringLiteral("valor"));
    valor->setMaximumWidth(140);
    // Takes an optional "R$ " prefix, up to 12 digits and dots, then an optional comma with up to
    // two decimals. For example, "R$ 1.234,50" and "12,5" both match.
    valor->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(R\\$ ?)?[0-9.]{0,12}(,[0-9]{0,2})?")), valor));
    // Watched by eventFilter, so entering the field selects its text.
    valor->installEventFilter(this);
    ComboCampo = new QComboBox(this);
    ComboCampo->setObjectName(QStringLiteral("ComboCampo"));
    ComboCampo->addItems(camposPesquisaPrecos());
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Código"), codigo);
    f->addRow(QStringLiteral("Nome/Descrição do Preço"), nome);
    f->addRow(QStringLiteral("Valor"), valor);
    areaDados->addLayout(f);
    areaPesquisa->addWidget(new QLabel(QStringLiteral("Campo"), this));
    areaPesquisa->addWidget(ComboCampo);
    connect(ComboCampo, &QComboBox::currentIndexChanged, this, [this] {
        // Clearing first means text typed for one field is never left sitting under another
        // field's validator.
        TextoPesquisa->clear();
        ajustarFiltroDigitos();
        TextoPesquisa->setFocus();
    });
    m_dados->setRotulo(QStringLiteral("PRE_CODIGO"), QStringLiteral("Código"));
    m_dados->setRotulo(QStringLiteral("PRE_NOME"), QStringLiteral("Nome"));
    m_dados->setRotulo(QStringLiteral("PRE_VALOR"), QStringLiteral("Valor"));
    m_dados->setColunas({QStringLiteral("PRE_CODIGO"), QStringLiteral("PRE_NOME"), QStringLiteral("PRE_VALOR")});
    montar();
    DBGrid1->horizontalHeader()->setStretchLastSection(false);
    // Column 1 is PRE_NOME by the setColunas order, so the name takes the spare width while the
    // code and value columns keep fixed widths.
    DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    DBGrid1->setColumnWidth(0, 70);
    DBGrid1->setColumnWidth(2, 110);
    setTabOrder(ComboCampo, TextoPesquisa);
    pintarSomenteLeitura(codigo, true);
    ajustarFiltroDigitos();
    resize(520, 500);
}

void TformPrecos::aoMostrar()
{
    bool existe = false;
    const QString campo = lerConfigSeExistir(QStringLiteral("formPrecos_ORDENAR"), &existe);
    // With no saved setting, an empty string is passed and campoPrecoDaConfig picks the field. The
    // combo index is used as the CampoPreco value, so the enum's order must match
    // camposPesquisaPrecos' list.
    ComboCampo->setCurrentIndex(int(campoPrecoDaConfig(existe ? campo : QString())));
    // Called again because setCurrentIndex emits no signal when the index is already the one set.
    ajustarFiltroDigitos();
}

void TformPrecos::ajustarFiltroDigitos()
{
    // Codes take digits; a value also takes its decimal comma.
    const auto campo = CampoPreco(ComboCampo->currentIndex());
    // setValidator does not delete the previous validator, so it is deleted here before a new one
    // is set. Deleting a null validator does nothing.
    delete TextoPesquisa->validator();
    if (campo == CampoPreco::Codigo)
        TextoPesquisa->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), TextoPesquisa));
    else if (campo == CampoPreco::Valor)
        TextoPesquisa->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*(,[0-9]{0,2})?")), TextoPesquisa));
    else
        TextoPesquisa->setValidator(nullptr);
}

QList<QLineEdit*> TformPrecos::edits() const { return {nome, valor}; }

void TformPrecos::mostrarLinha()
{
    codigo->setText(m_dados->textoExibicao(QStringLiteral("PRE_CODIGO")));
    nome->setText(m_dados->texto(QStringLiteral("PRE_NOME")));
    const QVariant v = m_dados->valor(QStringLiteral("PRE_VALOR"));
    // A null value shows an empty field rather than a zero amount.
    valor->setText(v.isNull() ? QString() : funcaoNumeroParaMoeda(v.toDouble()));
}

bool TformPrecos::copiarParaLinha()
{
    const QString n = nome->text().trimmed().toUpper();
    const auto v = lerValorPreco(valor->text());
    // Refuses an empty name, a value lerValorPreco cannot read, or a negative value. On refusal
    // the dataset row is left untouched.
    if (n.isEmpty() || !v || *v < 0)
        return false;
    m_dados->setValor(QStringLiteral("PRE_NOME"), n);
    m_dados->setValor(QStringLiteral("PRE_VALOR"), *v);
    return true;
}

ConsultaSql TformPrecos::consultaPesquisa() const
{
    return consultaPrecos(CampoPreco(ComboCampo->currentIndex()), TextoPesquisa->text());
}

std::optional<bool> TformPrecos::linhaEmUso(QString* erro) const
{
    // QVariant::toInt gives 0 when PRE_CODIGO is null.
    return precoEmUso(m_dados->valor(QStringLiteral("PRE_CODIGO")).toInt(), erro);
}

ResultadoExclusao TformPrecos::excluirLinha(QString* erro)
{
    return excluirPreco(m_dados->valor(QStringLiteral("PRE_CODIGO")).toInt(), erro);
}

bool TformPrecos::eventFilter(QObject* o, QEvent* e)
{
    // Entering the value selects it, so typing replaces it.
    if (o == valor && e->type() == QEvent::FocusIn)
        QTimer::singleShot(0, valor, [this] { valor->selectAll(); });
    // Every event is passed on, so the base class's own filtering still runs.
    return TformListaEdicao::eventFilter(o, e);
}
