/*
 * Shows the audit trail in a read-only grid, with the full row before and after the selected
 * change shown underneath. The constructor gives the dataset its column formats and captions,
 * builds the filter bar, the grid and the two text boxes, and then runs filtrar once, so the
 * window opens listing the last 30 days. filtrar turns the filter widgets into a FiltroAuditoria,
 * lets consultaAuditoria build SQL with parameters, reopens the dataset and fits the columns.
 * mostrarSelecionado reloads the two texts whenever the dataset's current row moves.
 * abrirAuditoria runs the master-only check before it builds and runs the dialog.
 */
#include "app/gui/uModuloAuditoria.h"

#include "base/Programa.h"
#include "db/Auditoria.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "platform/Plataforma.h"
#include "security/funcaoSomenteMaster.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/GradeDataset.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

TformModuloAuditoria::TformModuloAuditoria(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("formModuloAuditoria"));
    setWindowTitle(QStringLiteral(".:: ") + programa().nomeExibicao + QStringLiteral(" :: Auditoria ::."));
    // The dataset is owned by the dialog and read-only, so the grid offers no editing of audit
    // rows.
    m_registros = new Dataset(QStringLiteral("qAuditoria"), nomeConexaoBanco(), this);
    m_registros->setSomenteLeitura(true);
    m_registros->setFormato(QStringLiteral("AUD_CODIGO"), Formato::Codigo, 6);
    m_registros->setFormato(QStringLiteral("AUD_DATA"), Formato::DataHora);
    // Pairs each column name with its caption. Names are read as Latin-1, and captions are decoded
    // as UTF-8 because several carry accented letters.
    const struct {
        const char* c;
        const char* r;
    } rotulos[] = {{"AUD_CODIGO", "Código"}, {"AUD_DATA", "Data e Hora"}, {"AUD_OPERACAO", "Operação"},
        {"AUD_TABELA", "Tabela"}, {"AUD_CHAVE", "Registro"}, {"AUD_FUNCIONARIO", "Cód. Func."}, {"FUN_NOME", "Funcionário"},
        {"AUD_COMPUTADOR", "Computador"}};
    for (const auto& r : rotulos)
        m_registros->setRotulo(QString::fromLatin1(r.c), QString::fromUtf8(r.r));

    // Every date field shares this setup: day/month/year display, a calendar popup, and the dialog
    // as parent.
    const auto novaData = [this](const QDate& d) {
        auto* e = new QDateEdit(d, this);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        e->setCalendarPopup(true);
        return e;
    };
    // The default range is the 30 days up to today. If today is day 40 of a count, the start is
    // day 10.
    const QDate hoje = QDate::currentDate();
    dataInicial = novaData(hoje.addDays(-30));
    dataFinal = novaData(hoje);
    // Index 0 "TODAS" means no operation filter, and filtrar tests currentIndex() > 0 for that.
    // The real operations must therefore come after it.
    comboOperacao = new QComboBox(this);
    comboOperacao->addItem(QStringLiteral("TODAS"));
    comboOperacao->addItems(operacoesAuditoria());
    textoFiltro = new QLineEdit(this);
    textoFiltro->setPlaceholderText(QStringLiteral("tabela, registro, funcionário ou computador"));
    btnFiltrar = new QPushButton(QStringLiteral("Filtrar"), this);
    // As the default button, Filtrar is pressed by Enter anywhere in the dialog.
    btnFiltrar->setDefault(true);

    auto* filtros = new QHBoxLayout;
    filtros->addWidget(new QLabel(QStringLiteral("De"), this));
    filtros->addWidget(dataInicial);
    filtros->addWidget(new QLabel(QStringLiteral("até"), this));
    filtros->addWidget(dataFinal);
    filtros->addWidget(new QLabel(QStringLiteral("Operação"), this));
    filtros->addWidget(comboOperacao);
    filtros->addWidget(textoFiltro, 1);
    filtros->addWidget(btnFiltrar);

    grade = new QTableView(this);
    vincularGrade(grade, m_registros);
    grade->horizontalHeader()->setStretchLastSection(true);
    textoAntes = new QPlainTextEdit(this);
    textoDepois = new QPlainTextEdit(this);
    auto* detalhes = new QWidget(this);
    auto* ld = new QGridLayout(detalhes);
    ld->setContentsMargins(0, 0, 0, 0);
    ld->addWidget(new QLabel(QStringLiteral("Antes"), detalhes), 0, 0);
    ld->addWidget(new QLabel(QStringLiteral("Depois"), detalhes), 0, 1);
    // Both boxes are read-only; "antes" goes in column 0 and "depois" in column 1, under their
    // labels.
    for (QPlainTextEdit* t : {textoAntes, textoDepois}) {
        t->setReadOnly(true);
        ld->addWidget(t, 1, t == textoAntes ? 0 : 1);
    }
    auto* divisao = new QSplitter(Qt::Vertical, this);
    divisao->addWidget(grade);
    divisao->addWidget(detalhes);
    // When the splitter grows, the grid takes 3 parts of the extra height and the details take 2.
    divisao->setStretchFactor(0, 3);
    divisao->setStretchFactor(1, 2);

    auto* l = new QVBoxLayout(this);
    l->addLayout(filtros);
    l->addWidget(divisao, 1);
    resize(980, 620);

    connect(btnFiltrar, &QPushButton::clicked, this, &TformModuloAuditoria::filtrar);
    connect(textoFiltro, &QLineEdit::returnPressed, this, &TformModuloAuditoria::filtrar);
    // Every move of the current row reloads the before/after texts of that record.
    connect(m_registros, &Dataset::linhaAtualMudou, this, &TformModuloAuditoria::mostrarSelecionado);
    filtrar();
}

void TformModuloAuditoria::filtrar()
{
    FiltroAuditoria f;
    f.inicio = dataInicial->date();
    f.fim = dataFinal->date();
    // Only a real operation sets f.operacao; "TODAS" leaves it at its default.
    if (comboOperacao->currentIndex() > 0)
        f.operacao = comboOperacao->currentText();
    f.texto = textoFiltro->text();
    const ConsultaSql c = consultaAuditoria(f);
    m_registros->setSql(c.sql, c.parametros);
    // On failure, only the error is shown: the columns aren't refitted, and the before/after boxes
    // keep what they held.
    if (!m_registros->abrir()) {
        mensagem(Icone::Erro, programa().legendaMensagem(),
            textoErroTecnico(QStringLiteral("Não foi possível ler a auditoria."), m_registros->ultimoErro()));
        return;
    }
    ajustarColunasAoConteudo(grade, m_registros);
    // Refreshes the texts for whichever row is current after the new query, so the texts of the
    // previous query don't linger.
    mostrarSelecionado();
}

void TformModuloAuditoria::mostrarSelecionado()
{
    // Clearing first means an empty result, or a record that can't be read, leaves both boxes
    // blank instead of showing the previous record.
    textoAntes->clear();
    textoDepois->clear();
    if (m_registros->vazio())
        return;
    // The full texts are fetched separately by AUD_CODIGO. An empty result from lerAuditoria
    // leaves the boxes blank.
    const auto t = lerAuditoria(m_registros->valor(QStringLiteral("AUD_CODIGO")).toInt());
    if (!t)
        return;
    textoAntes->setPlainText(t->antes);
    textoDepois->setPlainText(t->depois);
}

TformModuloAuditoria::~TformModuloAuditoria()
{
    // desligarFilhos runs here, before the QDialog base destructor deletes the child widgets.
    desligarFilhos(this);
}

void abrirAuditoria(QWidget* pai)
{
    if (!verificarSomenteMaster())
        return;
    // The dialog lives on the stack; exec() blocks until it closes, and it is destroyed on return.
    TformModuloAuditoria janela(pai);
    janela.exec();
}
