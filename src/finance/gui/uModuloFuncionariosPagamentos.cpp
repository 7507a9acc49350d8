/*
 * Lists employee payments through the payments Dataset reached via formBanco. filtrar refills it
 * with one of the finance module's queries: all payments, those between two dates, one employee's,
 * or a single payment. The remarks box follows the dataset, because each time the dataset opens or
 * its current row changes, mostrarObs copies that row's FPAG_OBS. Saving remarks, deleting and
 * printing a voucher all act on the current row's FPAG_CODIGO and then reopen or refilter the
 * dataset. A program-caused show sets the dates to the current month and reloads the employees and
 * the full list.
 */
#include "finance/gui/uModuloFuncionariosPagamentos.h"

#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "documents/gui/AbrirRelatorios.h"
#include "finance/FuncionariosPagar.h"
#include "finance/gui/CaixaGui.h"
#include "platform/Plataforma.h"
#include "registries/Empresa.h"
#include "security/gui/AbrirPedirSenha.h"
#include "widgets/CampoData.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/EscolherRegistro.h"
#include "widgets/GradeDataset.h"
#include "widgets/PersistenciaJanela.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QCursor>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const QString kMensagem = QStringLiteral("Mensagem");
const QString kCliqueFuncionario = QStringLiteral("CLIQUE AQUI PARA ALTERAR O FUNCIONARIO...");
// Shown whenever an action needs a row and the list is empty.
const QString kSemResultado = QStringLiteral("Nenhum resultado foi encontrado. Reveja os critérios da sua busca!");

// Buttons are built with autoDefault off so that Enter in a field never presses one; keyPressEvent
// also swallows Enter.
QPushButton* botao(QWidget* pai, const char* nome, const char* texto)
{
    auto* b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

} // namespace

TformModuloFuncionariosPagamentos::TformModuloFuncionariosPagamentos(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formModuloFuncionariosPagamentos"));
    setWindowTitle(QStringLiteral("Funcionários - Pagamentos"));
    montar();
}

TformModuloFuncionariosPagamentos::~TformModuloFuncionariosPagamentos() { desligarFilhos(this); }

// The dataset is not owned by this window; every filter here closes it and reopens it with a new
// query.
Dataset* TformModuloFuncionariosPagamentos::pagamentos() const { return formBanco()->qFuncionariosPagamentos; }

void TformModuloFuncionariosPagamentos::montar()
{
    Dataset* d = pagamentos();
    // Each entry holds a field name, a header text and a display format. Code columns pass 3 as
    // the third setFormato argument and all others pass 0, and the array order becomes the column
    // order given to setColunas.
    const struct {
        const char* campo;
        const char* rotulo;
        Formato formato;
    } colunas[] = {{"FPAG_FUNCIONARIO", "Código", Formato::Codigo}, {"FUNCIONARIO_NOME", "Nome do Funcionário", Formato::Nenhum},
        {"FPAG_DATA_PAG", "Dt. Pagamento", Formato::Data}, {"FPAG_HORA_PAG", "Hr. Pagamento", Formato::Hora},
        {"FPAG_DT_INICIAL", "Dt. Inicial", Formato::Data}, {"FPAG_DT_FINAL", "Dt. Final", Formato::Data},
        {"FPAG_SALARIO", "Salário", Formato::Moeda}, {"FPAG_COMISSAO", "Comissão", Formato::Moeda},
        {"FPAG_CUSTO", "Custos Extras", Formato::Moeda}};
    QStringList campos;
    for (const auto& c : colunas) {
        const QString campo = QString::fromLatin1(c.campo);
        d->setRotulo(campo, QString::fromUtf8(c.rotulo));
        d->setFormato(campo, c.formato, c.formato == Formato::Codigo ? 3 : 0);
        campos << campo;
    }

    auto* boxFuncionario = new QGroupBox(QStringLiteral("Pesquisar por Funcionário..."), this);
    // The box is read-only and starts with the prompt text. A mouse release on it runs the same
    // employee search as the button, through eventFilter.
    edFuncionario = new QLineEdit(kCliqueFuncionario, boxFuncionario);
    edFuncionario->setObjectName(QStringLiteral("edFuncionario"));
    edFuncionario->setReadOnly(true);
    edFuncionario->setCursor(Qt::PointingHandCursor);
    edFuncionario->installEventFilter(this);
    bntPesquisarFuncionario = botao(boxFuncionario, "bntPesquisarFuncionario", "Pesquisar...");
    auto* lf = new QHBoxLayout(boxFuncionario);
    lf->addWidget(edFuncionario, 1);
    lf->addWidget(bntPesquisarFuncionario);

    auto* boxDatas = new QGroupBox(QStringLiteral("Filtro entre Datas..."), this);
    datainicial = novoCampoData(boxDatas, "datainicial");
    datafinal = novoCampoData(boxDatas, "datafinal");
    bntPesquisarDatas = botao(boxDatas, "bntPesquisarDatas", "Pesquisar...");
    auto* ld = new QHBoxLayout(boxDatas);
    ld->addWidget(datainicial);
    ld->addWidget(new QLabel(QStringLiteral("até"), boxDatas));
    ld->addWidget(datafinal);
    ld->addWidget(bntPesquisarDatas);

    ExibeDados = new QTableView(this);
    ExibeDados->setObjectName(QStringLiteral("ExibeDados"));

    auto* boxObs = new QGroupBox(QStringLiteral("Observações"), this);
    ed_obs = new QPlainTextEdit(boxObs);
    ed_obs->setObjectName(QStringLiteral("ed_obs"));
    ed_obs->setTabChangesFocus(true);
    bntSalvarObs = botao(boxObs, "bntSalvarObs", "Salvar Observações");
    auto* lo = new QVBoxLayout(boxObs);
    lo->addWidget(ed_obs, 1);
    lo->addWidget(bntSalvarObs, 0, Qt::AlignRight);

    bntExibirTodos = botao(this, "bntExibirTodos", "Exibir Todos");
    bntImprimirComprovante = botao(this, "bntImprimirComprovante", "Imprimir Comprovante");
    bntCancelamento = botao(this, "bntCancelamento", "Entorno/Cancelamento");
    bntRelatorios = botao(this, "bntRelatorios", "Relatórios");
    menuRelatorios = new QMenu(this);
    menuRelatorios->addAction(QStringLiteral("Lista Simplificada..."), this, &TformModuloFuncionariosPagamentos::listaSimplificada);
    auto* barra = new QHBoxLayout;
    barra->addWidget(bntExibirTodos);
    barra->addWidget(bntImprimirComprovante);
    barra->addWidget(bntCancelamento);
    barra->addStretch(1);
    barra->addWidget(bntRelatorios);

    auto* filtros = new QHBoxLayout;
    filtros->addWidget(boxFuncionario, 3);
    filtros->addWidget(boxDatas, 2);
    auto* meio = new QHBoxLayout;
    meio->addWidget(ExibeDados, 3);
    meio->addWidget(boxObs, 1);
    auto* l = new QVBoxLayout(this);
    l->addLayout(filtros);
    l->addLayout(meio, 1);
    l->addLayout(barra);

    AplicarEventosPadrao(this, true);
    vincularGrade(ExibeDados, d);
    d->setColunas(campos);
    adotarLayouts(this, ExibeDados, d, {QStringLiteral("FUNCIONARIO_NOME")});

    // Both signals refresh the remarks: opening covers every refilter and reopen, and a row change
    // covers moving through the table.
    connect(d, &Dataset::linhaAtualMudou, this, &TformModuloFuncionariosPagamentos::mostrarObs);
    connect(d, &Dataset::aberto, this, &TformModuloFuncionariosPagamentos::mostrarObs);
    connect(bntPesquisarFuncionario, &QPushButton::clicked, this, &TformModuloFuncionariosPagamentos::filtrarFuncionario);
    connect(bntPesquisarDatas, &QPushButton::clicked, this, &TformModuloFuncionariosPagamentos::filtrarDatas);
    connect(bntSalvarObs, &QPushButton::clicked, this, &TformModuloFuncionariosPagamentos::salvarObservacoes);
    connect(bntExibirTodos, &QPushButton::clicked, this, &TformModuloFuncionariosPagamentos::exibirTodos);
    connect(bntImprimirComprovante, &QPushButton::clicked, this, &TformModuloFuncionariosPagamentos::imprimirComprovante);
    connect(bntCancelamento, &QPushButton::clicked, this, &TformModuloFuncionariosPagamentos::cancelarPagamento);
    // The reports menu pops up at the mouse position.
    connect(bntRelatorios, &QPushButton::clicked, this, [this] { menuRelatorios->popup(QCursor::pos()); });
    resize(980, 540);
}

void TformModuloFuncionariosPagamentos::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example a restore after minimising.
    // Only a show caused by the program resets the filters and reloads, so returning to the window
    // keeps the current list.
    if (e->spontaneous())
        return;
    const QDate hoje = QDate::currentDate();
    // The range runs from day 1 of the current month to today; on day 17 it covers days 1 to 17.
    datainicial->setDate(QDate(hoje.year(), hoje.month(), 1));
    datafinal->setDate(hoje);
    // The employees dataset is closed before setSql so that the new query takes effect on the
    // following open.
    Dataset* f = formBanco()->qFuncionarios;
    f->fechar();
    f->setSql(QStringLiteral("SELECT * FROM FUNCIONARIOS ORDER BY FUN_CODIGO"));
    f->abrir();
    exibirTodos();
}

// Closes the dataset, sets the query with its parameters and reopens it. On failure it shows the
// error and returns false, and callers treat true as meaning the dataset opened.
bool TformModuloFuncionariosPagamentos::filtrar(const ConsultaSql& c)
{
    Dataset* d = pagamentos();
    d->fechar();
    d->setSql(c.sql, c.parametros);
    if (!d->abrir()) {
        mensagem(Icone::Erro, kMensagem, textoErroTecnico(QStringLiteral("Erro realizar o filtro"), d->ultimoErro(), true));
        return false;
    }
    return true;
}

void TformModuloFuncionariosPagamentos::semResultado()
{
    datainicial->setFocus();
    mensagem(Icone::Informacao, kMensagem, kSemResultado);
}

// The result is ignored, so an empty full list shows no message.
void TformModuloFuncionariosPagamentos::exibirTodos() { filtrar(consultaPagamentos()); }

void TformModuloFuncionariosPagamentos::filtrarDatas()
{
    // The no-result notice appears only when the query succeeded and returned no rows, because a
    // failed query has already shown its own error.
    if (filtrar(consultaPagamentosEntreDatas(datainicial->date(), datafinal->date())) && pagamentos()->vazio())
        semResultado();
}

// A cancelled choice resets the box to the prompt and still filters, with code 0.
void TformModuloFuncionariosPagamentos::filtrarFuncionario()
{
    int codigo = 0;
    QString nome;
    if (escolherFuncionarioCodigoNome(this, &codigo, &nome)) {
        edFuncionario->setText(nome);
    } else {
        codigo = 0;
        edFuncionario->setText(kCliqueFuncionario);
    }
    filtrar(consultaPagamentosFuncionario(codigo));
}

void TformModuloFuncionariosPagamentos::mostrarObs()
{
    Dataset* d = pagamentos();
    // An empty dataset clears the box instead of reading a field from no row.
    ed_obs->setPlainText(d->vazio() ? QString() : d->texto(QStringLiteral("FPAG_OBS")));
}

void TformModuloFuncionariosPagamentos::salvarObservacoes()
{
    Dataset* d = pagamentos();
    if (d->vazio()) {
        mensagem(Icone::Informacao, kMensagem, kSemResultado);
        return;
    }
    QString erro;
    // The remarks are written for the current row's code. The dataset is reopened only after
    // success, rerunning the same query so the grid and box show the stored text.
    if (!gravarObsPagamento(d->valor(QStringLiteral("FPAG_CODIGO")).toInt(), ed_obs->toPlainText(), &erro)) {
        mensagem(Icone::Erro, kMensagem,
            textoErroTecnico(QStringLiteral("Não foi possível salvar as observações."), erro, true));
        return;
    }
    d->reabrir();
    notificarCaixa(this, QStringLiteral("success"), QStringLiteral("OBSERVAÇÕES ATUALIZADAS"),
        QStringLiteral("Suas observações a respeito deste lançamento foram atualizadas!"));
}

void TformModuloFuncionariosPagamentos::imprimirComprovante()
{
    Dataset* d = pagamentos();
    if (d->vazio()) {
        mensagem(Icone::Informacao, kMensagem, kSemResultado);
        return;
    }
    // The voucher says whom the employee was paid by and where: without them it would print a hole.
    QString erro;
    // camposVaziosEmpresa returns no value when the company data could not be read, and otherwise
    // the titles of the listed fields it found empty. Both outcomes are checked before anything
    // prints.
    const std::optional<QStringList> faltam = camposVaziosEmpresa(
        {{QStringLiteral("EMP_NOME"), QStringLiteral("Razão Social / Nome")}, {QStringLiteral("EMP_CIDADE"), QStringLiteral("Cidade")}},
        &erro);
    if (!faltam) {
        mensagem(Icone::Erro, kMensagem, textoErroTecnico(QStringLiteral("Não foi possível ler os dados da empresa."), erro, true));
        return;
    }
    // With the city missing, for example, the warning names "Cidade" and nothing is printed.
    if (!faltam->isEmpty()) {
        mensagem(Icone::Aviso, kMensagem,
            QStringLiteral("O comprovante diz de quem o funcionário recebeu, mas o cadastro da empresa está sem: %1.\n\n"
                           "Preencha os Dados da Empresa e imprima o comprovante de novo.")
                .arg(faltam->join(QStringLiteral(", "))));
        return;
    }
    // The dataset is narrowed to this one payment so the report prints a single voucher. The list
    // stays narrowed until another filter runs.
    if (!filtrar(consultaPagamento(d->valor(QStringLiteral("FPAG_CODIGO")).toInt())))
        return;
    abrirRelatorioModulo(QStringLiteral("relatorios\\modulo\\documentos\\FuncionariosRecibo.fr3"), this);
}

void TformModuloFuncionariosPagamentos::listaSimplificada()
{
    abrirRelatorioModulo(QStringLiteral("relatorios\\modulo\\FuncionariosPagamentos.fr3"), this);
}

void TformModuloFuncionariosPagamentos::cancelarPagamento()
{
    // The logged-in employee's password is asked before the row is even checked.
    if (!pedirSenhaFuncionarioLogado(this))
        return;
    Dataset* d = pagamentos();
    if (d->vazio()) {
        semResultado();
        return;
    }
    // Deletion removes only the payment record, and the question warns that the cash book entry
    // remains.
    if (!perguntaArriscada(Consequencia::Exclui, kMensagem, QStringLiteral("Tem certeza que deseja cancelar este pagamento?\n\nAVISO: Isso NÃO excluirá o "
                                            "lançamento no Livro do Caixa.\n\nVocê deve procurar por este lançamento no "
                                            "Livro do Caixa caso queira excluí-lo!")))
        return;
    QString erro;
    if (!excluirPagamento(d->valor(QStringLiteral("FPAG_CODIGO")).toInt(), &erro)) {
        mensagem(Icone::Erro, kMensagem, textoErroTecnico(QStringLiteral("Não foi possível excluir o pagamento."), erro, true));
        return;
    }
    // Reopening reruns the current filter so the deleted row disappears.
    d->reabrir();
    mensagem(Icone::Informacao, kMensagem, QStringLiteral("Este pagamento foi excluído desta lista!"));
}

bool TformModuloFuncionariosPagamentos::eventFilter(QObject* o, QEvent* e)
{
    // A mouse release on the read-only employee box acts as a click and is consumed.
    if (o == edFuncionario && e->type() == QEvent::MouseButtonRelease) {
        filtrarFuncionario();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TformModuloFuncionariosPagamentos::keyPressEvent(QKeyEvent* e)
{
    // Enter belongs to the fields; only Esc closes.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(e);
}
