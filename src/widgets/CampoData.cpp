/*
 * One factory, so every date box gets the dd/MM/yyyy format, the calendar pop-up and 120 pixels of
 * minimum width.
 */
#include "widgets/CampoData.h"

#include <QDateEdit>

QDateEdit* novoCampoData(QWidget* pai, const char* nome)
{
    auto* d = new QDateEdit(pai);
    d->setObjectName(QString::fromLatin1(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->setMinimumWidth(120);
    return d;
}
