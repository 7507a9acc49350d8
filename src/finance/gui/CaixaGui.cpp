/*
 * Helpers shared by the cash book windows: a delegate that colours each row by its entry and exit
 * amounts, the column formats and labels, the list query and the report files.
 * mostrarRelatorioCaixa borrows formBanco()'s shared cash dataset, swaps in the report's SQL, runs
 * the report and then puts the earlier SQL and parameters back. notificarCaixa and
 * recusarCaixaFechado go through the platform's notification service and the hook that opens the
 * cash control window.
 */
#include "finance/gui/CaixaGui.h"

#include "base/Programa.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "documents/gui/AbrirRelatorios.h"
#include "finance/CaixaLivro.h"
#include "platform/Ganchos.h"
#include "platform/Plataforma.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {
class DelegadoCaixa final : public QStyledItemDelegate {
public:
    DelegadoCaixa(Dataset* d, QObject* pai) : QStyledItemDelegate(pai), m_d(d) {}

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        // The amounts are read from m_d by the index's row, so the dataset must be the one the
        // grid shows, in the same row order. Example: entry 50.00 and exit 0.00 pick the second
        // colour, and equal amounts pick the first.
        const Dinheiro entrada = Dinheiro::doBanco(m_d->valor(i.row(), QStringLiteral("CAIXA_ENTRADA")));
        const Dinheiro saida = Dinheiro::doBanco(m_d->valor(i.row(), QStringLiteral("CAIXA_SAIDA")));
        const QColor cor = entrada == saida ? QColor(255, 231, 185)
            : entrada > saida               ? QColor(213, 255, 213)
                                            : QColor(255, 191, 191);
        o->backgroundBrush = cor;
        // The selection colours are set per item as well as on the grid palette, so a selected row
        // keeps black text on the same blue.
        o->palette.setColor(QPalette::Highlight, QColor(0, 128, 255));
        o->palette.setColor(QPalette::HighlightedText, Qt::black);
    }

private:
    // Not owned, so the dataset must outlive the grid that uses this delegate.
    Dataset* m_d;
};

// Null when formBanco() does not exist, and mostrarRelatorioCaixa then does nothing.
Dataset* qCaixaCompartilhado() { return formBanco() ? formBanco()->qCaixa : nullptr; }
} // namespace

void pintarLinhasCaixa(QTableView* grade, Dataset* dataset)
{
    // The delegate is parented to the grid, so it is freed along with the grid.
    grade->setItemDelegate(new DelegadoCaixa(dataset, grade));
    QPalette p = grade->palette();
    p.setColor(QPalette::Highlight, QColor(0, 128, 255));
    p.setColor(QPalette::HighlightedText, Qt::black);
    grade->setPalette(p);
}

void configurarDatasetCaixa(Dataset* d)
{
    // Read-only. The two code columns get the Codigo format with the widths 5 and 3 as passed, and
    // the amounts get the currency format.
    d->setSomenteLeitura(true);
    d->setFormato(QStringLiteral("CAIXA_CODIGO"), Formato::Codigo, 5);
    d->setFormato(QStringLiteral("CAIXA_FUNCIONARIO"), Formato::Codigo, 3);
    d->setFormato(QStringLiteral("CAIXA_DATA"), Formato::Data);
    d->setFormato(QStringLiteral("CAIXA_HORA"), Formato::Hora);
    for (const char* c : {"CAIXA_VCUSTO", "CAIXA_ENTRADA", "CAIXA_SAIDA", "CAIXA_RJUROS", "CAIXA_PJUROS", "CAIXA_VATUAL",
             "CAIXA_VCOMISSAO"})
        d->setFormato(QString::fromLatin1(c), Formato::Moeda);
    // FUNCIONARIONOME is the join alias from consultaListaCaixa, not a column of CAIXA.
    const struct {
        const char* campo;
        const char* rotulo;
    } rotulos[] = {
        {"CAIXA_CODIGO", "Código"}, {"CAIXA_CONTA", "Conta"}, {"CAIXA_DOCUMENTO", "Documento"},
        {"CAIXA_DATA", "Dt. Emissão"}, {"CAIXA_HORA", "Hr. Emissão"}, {"CAIXA_VCUSTO", "Débito (Custo)"},
        {"CAIXA_ENTRADA", "Crédito (Entrada)"}, {"CAIXA_SAIDA", "Saída (Neutro)"}, {"CAIXA_RJUROS", "Juros Rec."},
        {"CAIXA_PJUROS", "Juros Pag."}, {"CAIXA_VATUAL", "Saldo"}, {"CAIXA_FPAGAMENTO", "Forma de Pagamento"},
        {"CAIXA_FUNCIONARIO", "Funcionario"}, {"CAIXA_VCOMISSAO", "Comissão"}, {"FUNCIONARIONOME", "Nome do Funcionario"},
        {"CAIXA_IDCONTROLE", "Caixa Controle"},
    };
    for (const auto& r : rotulos)
        d->setRotulo(QString::fromLatin1(r.campo), QString::fromUtf8(r.rotulo));
}

ConsultaSql consultaListaCaixa(const ConsultaSql& clausula, int limite)
{
    ConsultaSql c;
    // Newest first by code. The clause must start with " WHERE" or be empty, and the limit binds
    // last, with 0 meaning no limit.
    c.sql = QStringLiteral(
                "SELECT CAIXA_CODIGO, CAIXA_CONTA, CAIXA_DOCUMENTO, CAIXA_DATA, CAIXA_HORA, CAIXA_VCUSTO, CAIXA_ENTRADA, "
                "CAIXA_SAIDA, CAIXA_RJUROS, CAIXA_PJUROS, CAIXA_VATUAL, CAIXA_FPAGAMENTO, F.FUN_NOME AS FUNCIONARIONOME, "
                "CAIXA_VCOMISSAO, CAIXA_FUNCIONARIO, CAIXA_IDCONTROLE, CAIXA_CLIENTE, CAIXA_FORNECEDOR, CL.CLI_NOME "
                "FROM CAIXA LEFT JOIN FUNCIONARIOS F ON F.FUN_CODIGO = CAIXA_FUNCIONARIO "
                "LEFT JOIN CLIENTES CL ON CL.CLI_CODIGO = CAIXA_CLIENTE")
        + clausula.sql + QStringLiteral(" ORDER BY CAIXA_CODIGO DESC");
    c.parametros = clausula.parametros;
    if (limite > 0) {
        c.sql += QStringLiteral(" ROWS ?");
        c.parametros << limite;
    }
    return c;
}

QString arquivoRelatorioCaixa(RelatorioCaixa r)
{
    // The paths keep their backslashes as abrirRelatorioModulo receives them; existeRelatorioCaixa
    // converts them to forward slashes only for its own file check.
    switch (r) {
    case RelatorioCaixa::Lista: return QStringLiteral("relatorios\\modulo\\CaixaLista.fr3");
    case RelatorioCaixa::Lista2: return QStringLiteral("relatorios\\modulo\\CaixaLista2.fr3");
    case RelatorioCaixa::Conta: return QStringLiteral("relatorios\\modulo\\CaixaConta.fr3");
    case RelatorioCaixa::Forma: return QStringLiteral("relatorios\\modulo\\CaixaForma.fr3");
    }
    return {};
}

bool existeRelatorioCaixa(RelatorioCaixa r)
{
    QString caminho = arquivoRelatorioCaixa(r);
    caminho.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFile::exists(programa().arquivo(caminho));
}

void mostrarRelatorioCaixa(QWidget* pai, const ConsultaSql& clausula, RelatorioCaixa r)
{
    Dataset* q = qCaixaCompartilhado();
    if (!q)
        return;
    // The employee dataset is opened if it exists and is inactive, and it is left open afterwards.
    if (formBanco()->qFuncionarios && !formBanco()->qFuncionarios->ativo())
        formBanco()->qFuncionarios->abrir();
    // The shared dataset's SQL and parameters are saved so they can be restored whatever happens
    // below.
    const QString sqlAntes = q->sql();
    const QVariantList paramAntes = q->parametros();
    std::optional<ConsultaSql> c;
    // Conta and Forma group by one column; Lista and Lista2 use the same ungrouped query and
    // differ only in their report file.
    if (r == RelatorioCaixa::Conta)
        c = consultaCaixaAgrupada(clausula, QStringLiteral("CAIXA_CONTA"));
    else if (r == RelatorioCaixa::Forma)
        c = consultaCaixaAgrupada(clausula, QStringLiteral("CAIXA_FPAGAMENTO"));
    else
        c = ConsultaSql{QStringLiteral("SELECT * FROM CAIXA") + clausula.sql + QStringLiteral(" ORDER BY CAIXA_CODIGO DESC"),
            clausula.parametros};
    q->fechar();
    q->setSql(c->sql, c->parametros);
    if (!q->abrir()) {
        mensagem(Icone::Erro, programa().legendaMensagem(),
            textoErroTecnico(QStringLiteral("Não foi possível preparar os dados do relatório."), q->ultimoErro()));
    } else {
        abrirRelatorioModulo(arquivoRelatorioCaixa(r), pai);
    }
    // The dataset is closed and restored on both paths, so its owner gets its own SQL back but has
    // to reopen the dataset.
    q->fechar();
    q->setSql(sqlAntes, paramAntes);
}

void notificarCaixa(QWidget* dono, const QString& tipo, const QString& titulo, const QString& texto)
{
    // Without a notification service, nothing is shown.
    if (plataforma().notificacoes)
        plataforma().notificacoes->exibir(dono, tipo, titulo, 90, 350, texto);
}

void recusarCaixaFechado(bool abrirControle)
{
    // The warning always comes first; the control window opens only when asked for and when the
    // hook is set.
    mensagem(Icone::Aviso, QStringLiteral("Mensagem"), textoCaixaFechado());
    if (abrirControle && ganchos().abrirControleCaixa)
        ganchos().abrirControleCaixa();
}
