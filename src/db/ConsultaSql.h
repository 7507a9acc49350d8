#pragma once
// A statement with its bound values, ready for Dataset::setSql.
#include <QString>
#include <QVariantList>

struct ConsultaSql {
    QString sql;
    QVariantList parametros;
};
