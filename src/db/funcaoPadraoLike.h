#pragma once
// "Contains" searches with LIKE: the typed text is matched literally, so % and _ typed by the
// clerk are not wildcards. Use with "<column> LIKE ? ESCAPE '\'" (escapeLike()).
#include <QString>

QString padraoContem(const QString& texto);
// The ESCAPE clause that goes with padraoContem.
QString escapeLike();
