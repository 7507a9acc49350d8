#include "widgets/DesligarFilhos.h"

#include <QObject>

void desligarFilhos(QObject* janela)
{
    if (!janela)
        return;
    const auto filhos = janela->findChildren<QObject*>();
    for (QObject* filho : filhos)
        QObject::disconnect(filho, nullptr, janela, nullptr);
}
