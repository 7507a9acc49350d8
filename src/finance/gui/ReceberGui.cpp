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
class FormatoDinheiro final : public QObject {
public:
    FormatoDinheiro(QLineEdit* e, bool comPrefixo) : QObject(e), m_prefixo(comPrefixo) {}

protected:
    bool eventFilter(QObject* o, QEvent* ev) override
    {
        auto* e = static_cast<QLineEdit*>(o);
        if (ev->type() == QEvent::FocusIn) {
            if (e->text().startsWith(QStringLiteral("R$")))
                e->setText(e->text().mid(2).trimmed());
            QTimer::singleShot(0, e, [e] { e->selectAll(); });
        } else if (ev->type() == QEvent::FocusOut && !e->isReadOnly()) {
            const QString t = e->text().trimmed();
            const auto v = t.isEmpty() ? std::optional<Dinheiro>(Dinheiro()) : Dinheiro::doTexto(t);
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

QLineEdit* novoCampoDinheiro(QWidget* pai, const char* nome, bool pontoVirgula, bool comPrefixo)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setText(comPrefixo ? QStringLiteral("R$ 0,00") : QStringLiteral("0,00"));
    instalarFiltroMoeda(e, pontoVirgula);
    e->installEventFilter(new FormatoDinheiro(e, comPrefixo));
    return e;
}

void aplicarCheckCampo(QCheckBox* check, QWidget* campo)
{
    const bool ativo = check->isChecked();
    if (auto* e = qobject_cast<QLineEdit*>(campo))
        e->setReadOnly(!ativo);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(campo))
        p->setReadOnly(!ativo);
    else
        campo->setEnabled(ativo);
    campo->setFocusPolicy(ativo ? Qt::StrongFocus : Qt::NoFocus);
    pintarEdicao(campo, ativo ? corCampoRepouso() : QColor(240, 240, 240));
}

void restaurarCheck(QCheckBox* check, const QString& chave)
{
    QSignalBlocker b(check);
    check->setChecked(funcaoPegaConfig(chave) != QStringLiteral("false"));
}

void gravarCheck(QCheckBox* check, const QString& chave)
{
    funcaoAtualizaConfig(check->isChecked() ? QStringLiteral("true") : QStringLiteral("false"), chave);
}

QString chaveCheckDocumento(const TabelaParcelas& tab)
{
    return tab.entrada ? chaveCheckDocumento() : QStringLiteral("formModuloPagarEditarcheckDocumento");
}

bool podeEscolherParceiro(const TabelaParcelas& tab)
{
    return tab.entrada ? podeEscolherCliente() : podeEscolherFornecedor();
}

bool escolherParceiroCodigoNome(const TabelaParcelas& tab, QWidget* pai, int* codigo, QString* nome)
{
    return tab.entrada ? escolherClienteCodigoNome(pai, codigo, nome) : escolherFornecedorCodigoNome(pai, codigo, nome);
}
