/*
 * Takes one employee payment. The clerk picks the employee by code or by search, sums the
 * commission between two dates, and enters the salary, commission and extra costs. After
 * validation and a confirmation a payment code is reserved, and a confirmation dialog receives the
 * payment. m_funcionario holds the employee read for the current code and is empty when no
 * employee was read. m_procurando keeps the not-found offer from firing again while a message or
 * the search holds the focus. The fechar flag lets closeEvent skip its discard question once a
 * payment has gone through.
 */
#include "finance/gui/uModuloFuncionariosPagar.h"

#include "finance/gui/ReceberGui.h"
#include "finance/gui/uModuloFuncionariosPagarConfirmar.h"
#include "platform/Plataforma.h"
#include "widgets/CampoData.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/EscolherRegistro.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/PersistenciaJanela.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString kMensagem = QStringLiteral("Mensagem");

// Display-only fields are read-only and take no focus, so Tab moves only between the editable
// fields.
QLineEdit* campoSoLeitura(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}


// True only for a key press of Return or the keypad Enter.
bool tecladoEnter(const QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int k = static_cast<const QKeyEvent*>(e)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}
} // namespace

TformModuloFuncionariosPagar::TformModuloFuncionariosPagar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formModuloFuncionariosPagar"));
    setWindowTitle(QStringLiteral("Funcionários - Realizar Pagamento"));
    montar();
    // adotarLayouts runs after montar, once every widget exists.
    adotarLayouts(this);
}

TformModuloFuncionariosPagar::~TformModuloFuncionariosPagar() { desligarFilhos(this); }

void TformModuloFuncionariosPagar::montar()
{
    auto* boxFuncionario = new QGroupBox(QStringLiteral("Funcionário"), this);
    ed_codigo_funcionario = new QLineEdit(boxFuncionario);
    ed_codigo_funcionario->setObjectName(QStringLiteral("ed_codigo_funcionario"));
    // At most 9 digits are allowed, so toInt in the textEdited handler stays within int range, and
    // an empty box gives 0.
    ed_codigo_funcionario->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), ed_codigo_funcionario));
    ed_codigo_funcionario->setMaximumWidth(90);
    // The F9 button never takes focus, so clicking it does not make the code box lose focus and
    // start the not-found offer.
    bntPesquisarFuncionario = new QPushButton(QStringLiteral("[F9]"), boxFuncionario);
    bntPesquisarFuncionario->setObjectName(QStringLiteral("bntPesquisarFuncionario"));
    bntPesquisarFuncionario->setToolTip(QStringLiteral("Pesquisar funcionário..."));
    bntPesquisarFuncionario->setFocusPolicy(Qt::NoFocus);
    bntPesquisarFuncionario->setAutoDefault(false);
    ed_nome = campoSoLeitura(boxFuncionario, "ed_nome");
    ed_cpf = campoSoLeitura(boxFuncionario, "ed_cpf");
    ed_salario_cadastro = campoSoLeitura(boxFuncionario, "ed_salario_cadastro");
    ed_admissao = campoSoLeitura(boxFuncionario, "ed_admissao");
    ed_carteira = campoSoLeitura(boxFuncionario, "ed_carteira");
    ed_pis = campoSoLeitura(boxFuncionario, "ed_pis");
    auto* gf = new QGridLayout(boxFuncionario);
    const auto rotulo = [boxFuncionario](const char* t) { return new QLabel(QString::fromUtf8(t), boxFuncionario); };
    gf->addWidget(rotulo("Cod. Ved."), 0, 0);
    gf->addWidget(rotulo("Nome do Funcionário"), 0, 2, 1, 3);
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(ed_codigo_funcionario);
    codigo->addWidget(bntPesquisarFuncionario);
    gf->addLayout(codigo, 1, 0, 1, 2);
    gf->addWidget(ed_nome, 1, 2, 1, 3);
    gf->addWidget(rotulo("CPF"), 2, 0, 1, 2);
    gf->addWidget(rotulo("Salário"), 2, 2);
    gf->addWidget(rotulo("Admissão"), 2, 3);
    gf->addWidget(ed_cpf, 3, 0, 1, 2);
    gf->addWidget(ed_salario_cadastro, 3, 2);
    gf->addWidget(ed_admissao, 3, 3);
    gf->addWidget(rotulo("Carteira de Trabalho"), 4, 0, 1, 2);
    gf->addWidget(rotulo("PIS"), 4, 2, 1, 2);
    gf->addWidget(ed_carteira, 5, 0, 1, 2);
    gf->addWidget(ed_pis, 5, 2, 1, 2);
    gf->setColumnStretch(2, 1);
    gf->setColumnStretch(3, 1);

    auto* boxComissao = new QGroupBox(QStringLiteral("Calcular Comissão Entre as Datas:"), this);
    datainicial = novoCampoData(boxComissao, "datainicial");
    datafinal = novoCampoData(boxComissao, "datafinal");
    bntCalcularComissao = novoBotao(boxComissao, "bntCalcularComissao", "Calcular Comissão Entre as Datas");
    auto* lc = new QHBoxLayout(boxComissao);
    lc->addWidget(datainicial);
    lc->addWidget(new QLabel(QStringLiteral("até"), boxComissao));
    lc->addWidget(datafinal);
    lc->addWidget(bntCalcularComissao, 1);

    ed_salario = novoCampoDinheiro(this, "ed_salario");
    ed_comissao = novoCampoDinheiro(this, "ed_comissao");
    ed_comissao->clear(); // empty until worked out: entering it runs the calculation
    ed_extras = novoCampoDinheiro(this, "ed_extras");
    ed_obs = new QPlainTextEdit(this);
    ed_obs->setObjectName(QStringLiteral("ed_obs"));
    ed_obs->setTabChangesFocus(true);
    ed_obs->setMaximumHeight(70);
    auto* valores = new QGridLayout;
    valores->addWidget(new QLabel(QStringLiteral("Salário ($)"), this), 0, 0);
    valores->addWidget(new QLabel(QStringLiteral("Comissão ($)"), this), 0, 1);
    valores->addWidget(new QLabel(QStringLiteral("Custos Extras ($)"), this), 0, 2);
    valores->addWidget(ed_salario, 1, 0);
    valores->addWidget(ed_comissao, 1, 1);
    valores->addWidget(ed_extras, 1, 2);
    valores->addWidget(new QLabel(QStringLiteral("Observações"), this), 2, 0, 1, 3);
    valores->addWidget(ed_obs, 3, 0, 1, 3);

    bntRealizarPagamento = novoBotao(this, "bntRealizarPagamento", "Realizar Pagamento");
    bntCancelar = novoBotao(this, "bntCancelar", "Cancelar");
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(bntRealizarPagamento);
    botoes->addWidget(bntCancelar);

    auto* l = new QVBoxLayout(this);
    l->addWidget(boxFuncionario);
    l->addWidget(boxComissao);
    l->addLayout(valores);
    l->addStretch(1);
    l->addLayout(botoes);

    // Tab runs through the code, the dates, the calculate button, the three amounts and the
    // remarks, then the two buttons.
    setTabOrder(ed_codigo_funcionario, datainicial);
    setTabOrder(datainicial, datafinal);
    setTabOrder(datafinal, bntCalcularComissao);
    setTabOrder(bntCalcularComissao, ed_salario);
    setTabOrder(ed_salario, ed_comissao);
    setTabOrder(ed_comissao, ed_extras);
    setTabOrder(ed_extras, ed_obs);
    setTabOrder(ed_obs, bntRealizarPagamento);
    setTabOrder(bntRealizarPagamento, bntCancelar);
    AplicarEventosPadrao(this, true);
    // After the shared field behaviour, so that these filters see Enter and the focus first.
    for (QWidget* w : {static_cast<QWidget*>(ed_codigo_funcionario), static_cast<QWidget*>(ed_salario),
             static_cast<QWidget*>(ed_comissao), static_cast<QWidget*>(ed_extras)})
        w->installEventFilter(this);

    // Every edit reloads the employee: typing "12" reads code 1 and then code 12, and clearing the
    // box reads code 0.
    connect(ed_codigo_funcionario, &QLineEdit::textEdited, this, [this](const QString& t) { carregarFuncionario(t.toInt()); });
    connect(bntPesquisarFuncionario, &QPushButton::clicked, this, &TformModuloFuncionariosPagar::pesquisarFuncionario);
    // A positive commission moves the focus on to the salary; otherwise calcularComissao has
    // already placed the focus and shown a message.
    connect(bntCalcularComissao, &QPushButton::clicked, this, [this] {
        if (calcularComissao())
            ed_salario->setFocus();
    });
    connect(bntRealizarPagamento, &QPushButton::clicked, this, &TformModuloFuncionariosPagar::realizarPagamento);
    connect(bntCancelar, &QPushButton::clicked, this, &QWidget::close);
    resize(640, 470);
}

void TformModuloFuncionariosPagar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    const QDate hoje = QDate::currentDate();
    // The default commission range runs from one month before today to today.
    datainicial->setDate(hoje.addMonths(-1));
    datafinal->setDate(hoje);
    ed_codigo_funcionario->setFocus();
}

void TformModuloFuncionariosPagar::carregarFuncionario(int codigo)
{
    QString erro;
    auto f = lerFuncionarioPagamento(codigo, &erro);
    // A read error is reported, but the fields below are still refreshed from whatever was
    // returned.
    if (!erro.isEmpty())
        mensagem(Icone::Erro, kMensagem, textoErroTecnico(QStringLiteral("Não foi possível ler o funcionário."), erro));
    // The new employee's code, or 0 for none, is compared with funcionario() before m_funcionario
    // is replaced.
    const bool outro = (f ? f->codigo : 0) != funcionario();
    m_funcionario = f;
    ed_nome->setText(f ? f->nome : QString());
    ed_cpf->setText(f ? f->cpf : QString());
    ed_salario_cadastro->setText(f ? f->salario.moeda() : QString());
    ed_admissao->setText(f && f->admissao.isValid() ? f->admissao.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    ed_carteira->setText(f ? f->carteira : QString());
    ed_pis->setText(f ? f->pis : QString());
    // Only a change to a found employee resets the amounts. The salary takes the registered value
    // and the commission is emptied so that entering it works it out again. Losing the employee
    // leaves the typed amounts alone.
    if (outro && f) {
        ed_salario->setText(f->salario.texto());
        ed_comissao->clear(); // another employee's commission is worked out again
    }
}

void TformModuloFuncionariosPagar::pesquisarFuncionario()
{
    int codigo = 0;
    QString nome;
    // m_procurando is held during the search so that the code box's deferred focus-out check does
    // not offer a second search.
    m_procurando = true;
    const bool escolheu = escolherFuncionarioCodigoNome(this, &codigo, &nome);
    m_procurando = false;
    if (escolheu) {
        ed_codigo_funcionario->setText(QString::number(codigo));
        carregarFuncionario(codigo);
        bntCalcularComissao->setFocus();
    } else {
        ed_codigo_funcionario->clear();
        carregarFuncionario(0);
        ed_codigo_funcionario->setFocus();
    }
}

void TformModuloFuncionariosPagar::naoLocalizado()
{
    // This guard ignores further not-found triggers while the notice is open. The flag is cleared
    // before pesquisarFuncionario, which sets it again itself.
    if (m_procurando)
        return;
    m_procurando = true;
    mensagem(Icone::Informacao, kMensagem,
        QStringLiteral("Não foi localizada nenhum funcionario com o código informado, será exibida a tela de pesquisa para "
                       "você selecionar o funcionario"));
    m_procurando = false;
    pesquisarFuncionario();
}

// Returns true only when an employee is set and the sum between the dates is positive.
bool TformModuloFuncionariosPagar::calcularComissao(bool avisarSemFuncionario)
{
    if (!m_funcionario) {
        // Without an employee there is nothing to add up.
        if (avisarSemFuncionario) {
            ed_codigo_funcionario->setFocus();
            mensagem(Icone::Informacao, kMensagem, textoSelecioneFuncionario());
        }
        return false;
    }
    QString erro;
    const auto soma = comissaoFuncionario(m_funcionario->codigo, datainicial->date(), datafinal->date(), &erro);
    if (!soma) {
        mensagem(Icone::Erro, kMensagem, textoErroTecnico(QStringLiteral("Não foi possível calcular a comissão."), erro));
        return false;
    }
    // The sum is written to the commission box even when it is zero or less, and only then is the
    // result judged.
    ed_comissao->setText(soma->texto());
    // Zero or less, compared with a default-constructed Dinheiro, sends the focus back to the
    // start date with a notice.
    if (*soma <= Dinheiro()) {
        datainicial->setFocus();
        mensagem(Icone::Informacao, kMensagem, textoSemComissao());
        return false;
    }
    return true;
}

// Maps a validation field to its box; the return after the switch covers any value outside the
// listed cases.
QLineEdit* TformModuloFuncionariosPagar::campo(CampoPagamento c) const
{
    switch (c) {
    case CampoPagamento::Funcionario: return ed_codigo_funcionario;
    case CampoPagamento::Salario: return ed_salario;
    case CampoPagamento::Comissao: return ed_comissao;
    case CampoPagamento::Extras: return ed_extras;
    }
    return ed_salario;
}

void TformModuloFuncionariosPagar::realizarPagamento()
{
    ValoresPagamento v;
    // validarPagamento judges the displayed name and the three amount texts. On failure it names
    // the box to focus and whether the notice is informational or a warning.
    const auto falha = validarPagamento({ed_nome->text(), ed_salario->text(), ed_comissao->text(), ed_extras->text()}, &v);
    if (falha) {
        campo(falha->campo)->setFocus();
        mensagem(falha->informacao ? Icone::Informacao : Icone::Aviso, kMensagem, falha->texto);
        return;
    }
    // What the clerk confirms is what gets paid: the amounts shown to the cent.
    ed_salario->setText(v.salario.texto());
    ed_comissao->setText(v.comissao.texto());
    ed_extras->setText(v.custo.texto());
    if (!perguntaArriscada(Consequencia::MoveDinheiro, kMensagem, QStringLiteral("Confirmar salvamento de dados desta conta?")))
        return;
    QString erro;
    // The code is reserved only after the clerk confirms, so a refusal uses no code.
    const auto codigo = reservarCodigoPagamento(&erro);
    if (!codigo) {
        mensagem(Icone::Erro, kMensagem, erro);
        return;
    }
    PagamentoFuncionario p;
    p.codigo = *codigo;
    p.funcionario = m_funcionario->codigo;
    p.funcionarioNome = m_funcionario->nome;
    p.inicio = datainicial->date();
    p.fim = datafinal->date();
    p.valores = v;
    p.obs = ed_obs->toPlainText();
    // The window closes after the confirmation dialog whatever that dialog's result. fechar is set
    // before accept so that closeEvent, if reached, does not ask.
    TformModuloFuncionariosPagarConfirmar confirmar(this);
    confirmar.preparar(p);
    confirmar.exec();
    fechar = true;
    accept();
}

bool TformModuloFuncionariosPagar::eventFilter(QObject* o, QEvent* e)
{
    if (o == ed_codigo_funcionario) {
        // With text in the box but no employee read, Enter starts the not-found notice and search;
        // otherwise it jumps to the calculate button. The key is consumed either way.
        if (tecladoEnter(e)) {
            if (!m_funcionario && !ed_codigo_funcionario->text().isEmpty())
                naoLocalizado();
            else
                bntCalcularComissao->setFocus();
            return true;
        }
        if (e->type() == QEvent::FocusOut) {
            const auto razao = static_cast<QFocusEvent*>(e)->reason();
            // Leaving by Tab or the mouse with a code that is nobody's: offer the search once the
            // focus has settled (not while a message or the search itself takes it away).
            if (!m_procurando && razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason)
                QTimer::singleShot(0, this, [this] {
                    // The deferred check sees where the focus ended up. Leaving for Cancel, a
                    // hidden window, or a code that has meanwhile matched an employee skips the
                    // offer.
                    if (isVisible() && !bntCancelar->hasFocus() && !m_funcionario
                        && !ed_codigo_funcionario->text().isEmpty())
                        naoLocalizado();
                });
        }
    } else if (e->type() == QEvent::FocusIn) {
        // Every other filtered object is one of the three money boxes, so the cast holds.
        auto* ed = static_cast<QLineEdit*>(o);
        if (ed->text().trimmed().isEmpty()) {
            // An empty commission box is filled by a calculation on entry, without the no-employee
            // notice. Its selection is deferred until after the box's own focus handling.
            if (ed == ed_comissao) {
                ed_comissao->setText(QStringLiteral("0,00"));
                calcularComissao(false);
                QTimer::singleShot(0, ed_comissao, [this] { ed_comissao->selectAll(); });
            } else {
                // An empty salary or extras box gets "0,00" on entry.
                ed->setText(QStringLiteral("0,00"));
            }
        }
    }
    // Events always continue to the base filter, so the boxes still receive their own focus
    // handling.
    return QDialog::eventFilter(o, e);
}

void TformModuloFuncionariosPagar::keyPressEvent(QKeyEvent* e)
{
    // Esc goes through close(), so the discard question in closeEvent still applies.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // F9 opens the employee search from anywhere in the window.
    if (e->key() == Qt::Key_F9) {
        pesquisarFuncionario();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TformModuloFuncionariosPagar::closeEvent(QCloseEvent* e)
{
    // A close before a completed payment asks first, and refusing ignores the close and keeps the
    // window open.
    if (!fechar && !perguntaArriscada(Consequencia::DescartaDigitado, kMensagem, QStringLiteral("Tem certeza que deseja cancelar? Todos os dados modificados serão perdidos!"))) {
        e->ignore();
        return;
    }
    e->accept();
    QDialog::closeEvent(e);
}
