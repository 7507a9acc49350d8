/*
 * Lists past cash periods from a read-only dataset and narrows them by a date range, applied to
 * either the opening or the closing date, and by the employee who opened and the one who closed.
 * The filter state lives in filtrardata, funcionarioAbertura and funcionarioFechamento together
 * with the widgets, and aplicar rebuilds the whole query through consultaHistoricoCaixa after
 * every filter change. A row opens modally in TformModuloCaixaControle in history mode, or it is
 * deleted after permission, master and confirmation checks.
 */
#include "finance/gui/uModuloCaixaControleHistorico.h"

#include "base/Programa.h"
#include "widgets/CampoData.h"
#include "widgets/EscolherRegistro.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/funcaoCamposPadrao.h"
#include "widgets/GradeDataset.h"
#include "widgets/PersistenciaJanela.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "finance/gui/uModuloCaixaControle.h"
#include "platform/Plataforma.h"
#include "security/funcaoSomenteMaster.h"
#include "security/funcaoVerificarPermissao.h"

#include <QCursor>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const QString kMensagem = QStringLiteral("Mensagem");
// Serves both as the field text and as the sign of "no employee filter", always paired with code
// 0.
const QString kCliqueFuncionario = QStringLiteral("CLIQUE PARA ALTERAR O FUNCIONÁRIO...");
} // namespace

TformModuloCaixaControleHistorico::TformModuloCaixaControleHistorico(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formCaixaControleHistorico"));
    setWindowTitle(QStringLiteral(".:: ") + programa().nomeExibicao + QStringLiteral(" :: Histórico do Caixa ::."));
    m_periodos = new Dataset(QStringLiteral("qCaixaControleHistorico"), nomeConexaoBanco(), this);
    m_periodos->setSomenteLeitura(true);
    // The code column is shown with width 5.
    m_periodos->setFormato(QStringLiteral("CAI_CODIGO"), Formato::Codigo, 5);
    m_periodos->setFormato(QStringLiteral("CAI_DATAABERTURA"), Formato::DataHora);
    m_periodos->setFormato(QStringLiteral("CAI_DATAFECHAMENTO"), Formato::DataHora);
    m_periodos->setFormato(QStringLiteral("CAI_SALDOINICIAL"), Formato::Moeda);
    m_periodos->setFormato(QStringLiteral("CAI_SALDOFINAL"), Formato::Moeda);
    m_periodos->setFormato(QStringLiteral("CAI_SALDOCONTADO"), Formato::Moeda);
    m_periodos->setFormato(QStringLiteral("CAI_DIFERENCA"), Formato::Moeda);
    // Maps column names to their grid headers; CAI_CONFERENCIA gets a header but no money format.
    const struct {
        const char* c;
        const char* r;
    } rotulos[] = {{"CAI_CODIGO", "Código"}, {"CAI_DATAABERTURA", "Data e Hora de Abertura"},
        {"CAI_DATAFECHAMENTO", "Data e Hora de Fechamento"}, {"CAI_SALDOINICIAL", "Saldo Inicial"},
        {"CAI_SALDOFINAL", "Saldo Final"}, {"CAI_SALDOCONTADO", "Dinheiro Contado"}, {"CAI_CONFERENCIA", "Sobra/Falta"},
        {"CAI_DIFERENCA", "Diferença"}, {"NOMEABRIU", "Funcionário que abriu"}, {"NOMEFECHOU", "Funcionário que fechou"},
        {"CAI_OBS", "Observações"}};
    for (const auto& r : rotulos)
        m_periodos->setRotulo(QString::fromLatin1(r.c), QString::fromUtf8(r.r));

    auto* filtros = new QGroupBox(this);
    const auto novaData = [filtros](const char* nome) { return novoCampoData(filtros, nome); };
    datainicial = novaData("datainicial");
    datafinal = novaData("datafinal");
    const QDate hoje = QDate::currentDate();
    // The default range runs from the first of the current month to today; on the 17th, for
    // example, it covers the 1st through the 17th.
    datainicial->setDate(QDate(hoje.year(), hoje.month(), 1));
    datafinal->setDate(hoje);
    btnFiltrarDatas = new QPushButton(QStringLiteral("Filtrar Por Datas"), filtros);
    btnFiltrarDatas->setAutoDefault(false);
    radioAbertura = new QRadioButton(QStringLiteral("Abertura"), filtros);
    radioAbertura->setChecked(true);
    radioFechamento = new QRadioButton(QStringLiteral("Fechamento"), filtros);
    edFuncionarioAbertura = new QLineEdit(kCliqueFuncionario, filtros);
    edFuncionarioAbertura->setObjectName(QStringLiteral("edFuncionarioAbertura"));
    edFuncionarioFechamento = new QLineEdit(kCliqueFuncionario, filtros);
    edFuncionarioFechamento->setObjectName(QStringLiteral("edFuncionarioFechamento"));
    // The employee fields are read-only and act as buttons: the event filter opens a picker on a
    // click or a key.
    for (QLineEdit* e : {edFuncionarioAbertura, edFuncionarioFechamento}) {
        e->setReadOnly(true);
        e->setCursor(Qt::PointingHandCursor);
        e->installEventFilter(this);
    }
    auto* lf = new QHBoxLayout(filtros);
    lf->addWidget(new QLabel(QStringLiteral("Data Inicial"), filtros));
    lf->addWidget(datainicial);
    lf->addWidget(new QLabel(QStringLiteral("Data Final"), filtros));
    lf->addWidget(datafinal);
    lf->addWidget(btnFiltrarDatas);
    lf->addWidget(radioAbertura);
    lf->addWidget(radioFechamento);
    auto* lfun = new QHBoxLayout;
    lfun->addWidget(new QLabel(QStringLiteral("Funcionário fez a Abertura"), this));
    lfun->addWidget(edFuncionarioAbertura, 1);
    lfun->addWidget(new QLabel(QStringLiteral("Funcionário que fez o Fechamento"), this));
    lfun->addWidget(edFuncionarioFechamento, 1);

    auto* caixaGrade = new QGroupBox(QStringLiteral("Lista de aberturas e fechamentos do caixa"), this);
    ExibeDados = new QTableView(caixaGrade);
    ExibeDados->setObjectName(QStringLiteral("ExibeDados"));
    ExibeDados->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* lg = new QVBoxLayout(caixaGrade);
    lg->addWidget(ExibeDados);
    menuGrade = new QMenu(this);
    menuGrade->addAction(QStringLiteral("Abrir Histórico..."), this, &TformModuloCaixaControleHistorico::abrirHistorico);
    menuGrade->addAction(QStringLiteral("Excluir Histórico..."), this, &TformModuloCaixaControleHistorico::excluirHistorico);
    connect(ExibeDados, &QTableView::customContextMenuRequested, this, [this] { menuGrade->popup(QCursor::pos()); });
    connect(ExibeDados, &QTableView::doubleClicked, this, &TformModuloCaixaControleHistorico::abrirHistorico);

    btnFecharJanela = new QPushButton(QStringLiteral("Fechar Janela [ESC]"), this);
    btnFecharJanela->setAutoDefault(false);
    btnExibirTudo = new QPushButton(QStringLiteral("Exibir Tudo"), this);
    btnExibirTudo->setAutoDefault(false);
    auto* barra = new QHBoxLayout;
    barra->addWidget(btnFecharJanela);
    barra->addStretch(1);
    barra->addWidget(btnExibirTudo);

    auto* l = new QVBoxLayout(this);
    l->addWidget(filtros);
    l->addLayout(lfun);
    l->addWidget(caixaGrade, 1);
    l->addLayout(barra);

    vincularGrade(ExibeDados, m_periodos);
    // The date range only applies once this button sets filtrardata, and the dates alone do not
    // requery; after that, the radio buttons reapply at once.
    connect(btnFiltrarDatas, &QPushButton::clicked, this, [this] {
        filtrardata = true;
        aplicar();
    });
    connect(radioAbertura, &QRadioButton::clicked, this, &TformModuloCaixaControleHistorico::aplicar);
    connect(radioFechamento, &QRadioButton::clicked, this, &TformModuloCaixaControleHistorico::aplicar);
    connect(btnExibirTudo, &QPushButton::clicked, this, &TformModuloCaixaControleHistorico::exibirTudo);
    connect(btnFecharJanela, &QPushButton::clicked, this, &QDialog::reject);
    AplicarEventosPadrao(this, true);
    // Loads the list with the filters' initial values, before the columns are chosen.
    aplicar();
    m_periodos->setColunas({QStringLiteral("CAI_CODIGO"), QStringLiteral("CAI_DATAABERTURA"),
        QStringLiteral("CAI_DATAFECHAMENTO"), QStringLiteral("CAI_SALDOINICIAL"), QStringLiteral("CAI_SALDOFINAL"),
        QStringLiteral("CAI_SALDOCONTADO"), QStringLiteral("CAI_CONFERENCIA"), QStringLiteral("CAI_DIFERENCA"),
        QStringLiteral("NOMEABRIU"), QStringLiteral("NOMEFECHOU"), QStringLiteral("CAI_OBS")});
    adotarLayouts(this, ExibeDados, m_periodos, {QStringLiteral("CAI_CODIGO")});
    resize(980, 520);
}

void TformModuloCaixaControleHistorico::aplicar()
{
    FiltroHistoricoCaixa f;
    f.porData = filtrardata;
    f.porFechamento = radioFechamento->isChecked();
    f.inicio = datainicial->date();
    f.fim = datafinal->date();
    f.funcionarioAbertura = funcionarioAbertura;
    f.funcionarioFechamento = funcionarioFechamento;
    const ConsultaSql c = consultaHistoricoCaixa(f);
    m_periodos->fechar();
    m_periodos->setSql(c.sql, c.parametros);
    if (!m_periodos->abrir())
        mensagem(Icone::Erro, programa().legendaMensagem(),
            textoErroTecnico(QStringLiteral("Não foi possível consultar o histórico do caixa."), m_periodos->ultimoErro()));
}

// A cancelled pick resets that side to code 0 and the placeholder, so it clears the filter rather
// than keeping the old one.
void TformModuloCaixaControleHistorico::escolherFuncionario(QLineEdit* caixa)
{
    int codigo = 0;
    QString nome;
    // A cancelled pick goes back to any employee.
    if (!escolherFuncionarioCodigoNome(this, &codigo, &nome)) {
        codigo = 0;
        nome = kCliqueFuncionario;
    }
    (caixa == edFuncionarioAbertura ? funcionarioAbertura : funcionarioFechamento) = codigo;
    caixa->setText(nome);
    aplicar();
}

bool TformModuloCaixaControleHistorico::eventFilter(QObject* o, QEvent* e)
{
    if (o == edFuncionarioAbertura || o == edFuncionarioFechamento) {
        // Enter, Return, Space or a left-button release opens the picker, and the event is
        // swallowed, so the field text is never edited.
        const bool tecla = e->type() == QEvent::KeyPress
            && (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return || static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter
                || static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space);
        if (tecla || (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)) {
            escolherFuncionario(static_cast<QLineEdit*>(o));
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Clears both employees and the date filter; the dates stay as typed but are ignored until Filtrar
// Por Datas is pressed again.
void TformModuloCaixaControleHistorico::exibirTudo()
{
    funcionarioAbertura = funcionarioFechamento = 0;
    filtrardata = false;
    radioAbertura->setChecked(true);
    edFuncionarioAbertura->setText(kCliqueFuncionario);
    edFuncionarioFechamento->setText(kCliqueFuncionario);
    aplicar();
}

void TformModuloCaixaControleHistorico::abrirHistorico()
{
    if (m_periodos->vazio())
        return;
    // The history window lives on the stack, and mostrarHistorico is called before exec so that
    // its first show loads the chosen period.
    TformModuloCaixaControle janela(this);
    janela.mostrarHistorico(m_periodos->valor(QStringLiteral("CAI_CODIGO")).toInt());
    janela.exec();
}

void TformModuloCaixaControleHistorico::excluirHistorico()
{
    if (m_periodos->vazio())
        return;
    // Requires both the delete permission and the master login.
    if (!verificarPermissaoOuAvisar(QStringLiteral("ApagarMovimentacoesDoCaixa"), kMensagem) || !verificarSomenteMaster())
        return;
    // The notice states that the period's entries stay in the cash book; only the history row is
    // removed.
    mensagem(Icone::Aviso, kMensagem,
        QStringLiteral("*** AVISO IMPORTANTE ***\n\nVocê está prestes a excluir este histórico de caixa.\nEsta operação só deve "
                       "ser realizada em caso de erros ou testes de aberturas e/ou fechamentos.\n\nOs lançamentos feitos deste "
                       "caixa NÃO serão apagados, eles continuarão no LIVRO DO CAIXA.\nCaso queira apagá-los também, vá no "
                       "Livro do caixa e busque por eles."));
    if (!perguntaArriscada(Consequencia::Exclui, kMensagem, QStringLiteral("*** ATENÇÃO ***\n\nTem certeza que deseja excluir isso do seu histórico? Não será "
                                            "possível reverter esta ação...")))
        return;
    QString erro;
    if (!excluirHistoricoCaixa(m_periodos->valor(QStringLiteral("CAI_CODIGO")).toInt(), &erro))
        mensagem(Icone::Aviso, kMensagem, erro);
    // Requeries whether the delete worked or not, so the list matches the database.
    aplicar();
}

void TformModuloCaixaControleHistorico::keyPressEvent(QKeyEvent* e)
{
    // Enter is swallowed so that it does not close the dialog.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(e);
}
