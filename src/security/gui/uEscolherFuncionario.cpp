/*
 * Lists each employee's code and name from FUNCIONARIOS in a read-only grid and returns the one
 * picked. The constructor only builds the query and the widgets. abrir runs the query, sets the
 * column format and labels and binds the grid, and it must succeed before exec. Enter or a double
 * click on the grid calls escolher, which copies the current row's code and name and accepts.
 */
#include "security/gui/uEscolherFuncionario.h"

#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "platform/Plataforma.h"
#include "widgets/AoEnter.h"
#include "widgets/GradeDataset.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

TformEscolherFuncionario::TformEscolherFuncionario(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("formEscolherFuncionario"));
    setWindowTitle(QStringLiteral("Escolha o Funcionário"));
    m_funcionarios = new Dataset(QStringLiteral("qEscolherFuncionario"), nomeConexaoBanco(), this);
    m_funcionarios->setSql(QStringLiteral("SELECT FUN_CODIGO, FUN_NOME FROM FUNCIONARIOS ORDER BY FUN_CODIGO"));
    m_funcionarios->setSomenteLeitura(true);

    auto* dica = new QLabel(QStringLiteral("Escolha o funcionário e tecle Enter (Esc para cancelar):"), this);
    grade = new QTableView(this);
    grade->setObjectName(QStringLiteral("grade"));
    aoEnter(grade, [this] { escolher(); });
    connect(grade, &QTableView::doubleClicked, this, [this] { escolher(); });

    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(12, 12, 12, 12);
    principal->addWidget(dica);
    principal->addWidget(grade);
    resize(520, 420);
}

TformEscolherFuncionario::~TformEscolherFuncionario() = default;

bool TformEscolherFuncionario::abrir()
{
    // On a read failure the error is shown here, so callers only have to return.
    if (!m_funcionarios->abrir()) {
        mensagem(Icone::Erro, QStringLiteral("Mensagem"),
            textoErroTecnico(QStringLiteral("Erro ao listar os funcionários."), m_funcionarios->ultimoErro()));
        return false;
    }
    m_funcionarios->setFormato(QStringLiteral("FUN_CODIGO"), Formato::Codigo, 4);
    m_funcionarios->setRotulo(QStringLiteral("FUN_CODIGO"), QStringLiteral("Código"));
    m_funcionarios->setRotulo(QStringLiteral("FUN_NOME"), QStringLiteral("Nome"));
    vincularGrade(grade, m_funcionarios);
    grade->horizontalHeader()->setStretchLastSection(true);
    grade->setColumnWidth(0, 80);
    grade->setFocus();
    return true;
}

void TformEscolherFuncionario::escolher()
{
    // With no rows or no current row, Enter and double clicks do nothing and the dialog stays
    // open.
    if (m_funcionarios->vazio() || m_funcionarios->linhaAtual() < 0)
        return;
    m_codigo = m_funcionarios->valor(QStringLiteral("FUN_CODIGO")).toInt();
    m_nome = m_funcionarios->texto(QStringLiteral("FUN_NOME"));
    accept();
}

bool escolherFuncionario(QWidget* pai, int* codigo, QString* nome)
{
    TformEscolherFuncionario janela(pai);
    // abrir runs first, so a failed read never shows an empty dialog. The outputs are written only
    // when a row was accepted, so on false *codigo and *nome keep what the caller had.
    if (!janela.abrir() || janela.exec() != QDialog::Accepted)
        return false;
    *codigo = janela.codigo();
    *nome = janela.nome();
    return true;
}
