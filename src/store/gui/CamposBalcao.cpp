#include "store/gui/CamposBalcao.h"

#include "base/Dinheiro.h"
#include "base/Programa.h"
#include "platform/Plataforma.h"

#include <QLineEdit>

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
