#include "widgets/DesligarFilhos.h"

#include <QCoreApplication>
#include <QObject>

void desligarFilhos(QObject* janela)
{
    if (!janela)
        return;
    const auto filhos = janela->findChildren<QObject*>();
    QCoreApplication* app = QCoreApplication::instance();
    for (QObject* filho : filhos) {
        QObject::disconnect(filho, nullptr, janela, nullptr);
        // Program-wide signals (focus changes while the window goes away) must not reach it either.
        if (app)
            QObject::disconnect(app, nullptr, filho, nullptr);
    }
    if (app)
        QObject::disconnect(app, nullptr, janela, nullptr);
}
