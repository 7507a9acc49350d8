#include "store/gui/CamposBalcao.h"

#include "base/Dinheiro.h"
#include "base/Programa.h"
#include "platform/Plataforma.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

QColor corBotaoBalcao() { return QColor(240, 240, 240); }

QLineEdit* campoLeitura(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QString valorSemMoeda(const Dinheiro& d) { return d.moeda().mid(3); }

void avisoBalcao(const QString& texto) { mensagem(Icone::Aviso, programa().legendaMensagem(), texto); }

QLineEdit* campoCodigoFilme(QWidget* pai, const QString& dica)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QStringLiteral("ed_codigo_filme"));
    e->setPlaceholderText(dica);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), e));
    e->setProperty(kEnterProprio, true);
    return e;
}
