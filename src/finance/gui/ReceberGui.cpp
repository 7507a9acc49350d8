/*
 * Builds the money boxes and field check boxes that the receivable and payable instalment windows
 * share, and wires the instalment fields to them. novoCampoDinheiro adds a focus filter that drops
 * "R$" when the box is entered and rewrites the value when it is left. Each check box stores its
 * state in the settings as "true" or "false" and greys out or enables the field it guards.
 * prepararCamposParcela restores the saved states when a window opens. ligarChecksParcela then
 * saves and applies each state whenever a box is toggled.
 */
#include "finance/gui/ReceberGui.h"

#include "base/Dinheiro.h"
#include "db/funcaoConfig.h"
#include "finance/Parcelas.h"
#include "finance/gui/FiltroTeclaMoeda.h"
#include "platform/Plataforma.h"
#include "widgets/EscolherRegistro.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace {
// The line edit is the parent of this filter, so the filter is destroyed together with the box it
// formats.
class FormatoDinheiro final : public QObject {
public:
    FormatoDinheiro(QLineEdit* e, bool comPrefixo) : QObject(e), m_prefixo(comPrefixo) {}

protected:
    // This returns false on every path, so the line edit still gets its own focus events after the
    // text has been changed here.
    bool eventFilter(QObject* o, QEvent* ev) override
    {
        // The unchecked cast works because novoCampoDinheiro installs this filter only on the
        // QLineEdit it has just created.
        auto* e = static_cast<QLineEdit*>(o);
        if (ev->type() == QEvent::FocusIn) {
            if (e->text().startsWith(QStringLiteral("R$")))
                e->setText(e->text().mid(2).trimmed());
            // The selection waits for the next turn of the event loop, so it happens after the
            // line edit has finished handling its own focus-in.
            QTimer::singleShot(0, e, [e] { e->selectAll(); });
        } else if (ev->type() == QEvent::FocusOut && !e->isReadOnly()) {
            const QString t = e->text().trimmed();
            // Empty text counts as a zero amount, so it is rewritten as "0,00" (or "R$ 0,00"). Any
            // other text goes through Dinheiro::digitado, and an empty optional from it means the
            // text could not be read.
            const auto v = t.isEmpty() ? std::optional<Dinheiro>(Dinheiro()) : Dinheiro::digitado(t);
            // An unreadable value is left exactly as typed; the user only sees the message.
            if (!v)
                mensagem(Icone::Informacao, QStringLiteral("Mensagem"), QStringLiteral("ATENÇÃO: Valor parece inválido."));
            else
                e->setText((m_prefixo ? QStringLiteral("R$ ") : QString()) + v->texto());
        }
        return false;
    }

private:
    bool m_prefixo;
};
} // namespace

QLineEdit* novoCampoDinheiro(QWidget* pai, const char* nome, bool comPrefixo)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setText(comPrefixo ? QStringLiteral("R$ 0,00") : QStringLiteral("0,00"));
    // Qt runs the most recently installed filter first, so FormatoDinheiro sees each event before
    // the money key filter does.
    instalarFiltroMoeda(e);
    e->installEventFilter(new FormatoDinheiro(e, comPrefixo));
    return e;
}

void aplicarCheckCampo(QCheckBox* check, QWidget* campo)
{
    const bool ativo = check->isChecked();
    // Line and text edits stay enabled but become read-only. Any other widget is disabled instead.
    if (auto* e = qobject_cast<QLineEdit*>(campo))
        e->setReadOnly(!ativo);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(campo))
        p->setReadOnly(!ativo);
    else
        campo->setEnabled(ativo);
    // NoFocus takes an unticked field out of the Tab order.
    campo->setFocusPolicy(ativo ? Qt::StrongFocus : Qt::NoFocus);
    // Unticked fields are painted light grey (240, 240, 240); ticked fields get the normal resting
    // edit colour.
    pintarEdicao(campo, ativo ? corCampoRepouso() : QColor(240, 240, 240));
}

void restaurarCheck(QCheckBox* check, const QString& chave)
{
    // The blocker stops toggled from firing. Without it, the handlers set up by ligarChecksParcela
    // would save the value just read and repaint the field. Callers must therefore apply the state
    // themselves, as prepararCamposParcela does.
    QSignalBlocker b(check);
    check->setChecked(funcaoPegaConfig(chave) != QStringLiteral("false"));
}

void gravarCheck(QCheckBox* check, const QString& chave)
{
    // The value comes first and the settings key second.
    funcaoAtualizaConfig(check->isChecked() ? QStringLiteral("true") : QStringLiteral("false"), chave);
}

namespace {
void documentoSemCheck(const CamposParcelaJanela& c)
{
    // "*" is written when the document box is unticked, unless manterDocumento is set and the
    // field already has text. For example, the editor keeps an existing "NF 12", while the plan
    // window replaces it with "*".
    if (!c.checkDocumento->isChecked() && (!c.manterDocumento || c.documento->text().trimmed().isEmpty()))
        c.documento->setText(QStringLiteral("*"));
}
} // namespace

void ligarChecksParcela(QObject* contexto, const TabelaParcelas& tab, const CamposParcelaJanela& c)
{
    // c is captured by value (it holds only pointers), and the settings key is worked out once,
    // when the connection is made. Because the connection is tied to contexto, it ends when
    // contexto is destroyed.
    QObject::connect(c.checkDocumento, &QCheckBox::toggled, contexto, [c, chave = chaveCheckDocumento(tab)] {
        gravarCheck(c.checkDocumento, chave);
        aplicarCheckCampo(c.checkDocumento, c.documento);
        documentoSemCheck(c);
    });
    // This helper wires the plain boxes, which only need to save their state and grey their field.
    const auto ligar = [contexto](QCheckBox* check, QLineEdit* campo, const QString& chave) {
        QObject::connect(check, &QCheckBox::toggled, contexto, [=] {
            gravarCheck(check, chave);
            aplicarCheckCampo(check, campo);
        });
    };
    ligar(c.checkCusto, c.custo, chaveCheckCusto());
    ligar(c.checkComissao, c.comissao, chaveCheckComissao());
    // checkTotal is null outside payables, so the total box is connected only when it exists.
    if (c.checkTotal)
        ligar(c.checkTotal, c.total, chaveCheckTotalPagar());
}

bool prepararCamposParcela(const TabelaParcelas& tab, const CamposParcelaJanela& c)
{
    restaurarCheck(c.checkDocumento, chaveCheckDocumento(tab));
    aplicarCheckCampo(c.checkDocumento, c.documento);
    documentoSemCheck(c);
    // clear() drops the current selection, so the account text is saved first and set again after
    // the list is reloaded.
    const QString conta = c.conta->currentText();
    c.conta->clear();
    c.conta->addItems(contasParcelas(tab));
    c.conta->setCurrentText(conta);
    // When the total box exists (payables), the function returns early. Cost, commission and
    // employee locking are not handled on that path.
    if (c.checkTotal) {
        restaurarCheck(c.checkTotal, chaveCheckTotalPagar());
        aplicarCheckCampo(c.checkTotal, c.total);
        return false;
    }
    restaurarCheck(c.checkCusto, chaveCheckCusto());
    restaurarCheck(c.checkComissao, chaveCheckComissao());
    aplicarCheckCampo(c.checkCusto, c.custo);
    aplicarCheckCampo(c.checkComissao, c.comissao);
    const int unico = funcionarioUnico();
    // A zero from funcionarioUnico means there is no single employee to lock in, so the employee
    // fields stay editable.
    if (!unico)
        return false;
    c.funcionarioCodigo->setText(QString::number(unico));
    c.funcionarioNome->setText(nomeFuncionario(unico));
    // The code box is locked and removed from the Tab order, so the user cannot change the
    // employee that was filled in.
    c.funcionarioCodigo->setReadOnly(true);
    c.funcionarioCodigo->setFocusPolicy(Qt::NoFocus);
    pintarSomenteLeitura(c.funcionarioCodigo, true);
    return true;
}

QString chaveCheckDocumento(const TabelaParcelas& tab)
{
    // Receivables use the shared key; payables have a separate key of their own.
    return tab.entrada ? chaveCheckDocumento() : QStringLiteral("formModuloPagarEditarcheckDocumento");
}

bool podeEscolherParceiro(const TabelaParcelas& tab)
{
    // tab.entrada picks the client side (receivables) or the supplier side (payables), the same
    // way as the picker below.
    return tab.entrada ? podeEscolherCliente() : podeEscolherFornecedor();
}

bool escolherParceiroCodigoNome(const TabelaParcelas& tab, QWidget* pai, int* codigo, QString* nome)
{
    return tab.entrada ? escolherClienteCodigoNome(pai, codigo, nome) : escolherFornecedorCodigoNome(pai, codigo, nome);
}
