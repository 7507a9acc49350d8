#pragma once
// What the rental and return windows build the same way.
#include <QColor>
#include <QString>

class Dinheiro;
class QLineEdit;
class QWidget;

QColor corBotaoBalcao();
// The film code field ("ed_codigo_filme"): digits only, Enter handled by the window (add the
// film, pick its rental). A barcode scanner types into it like a keyboard.
QLineEdit* campoCodigoFilme(QWidget* pai, const QString& dica);
// A shown-only field: read-only and out of the Tab order.
QLineEdit* campoLeitura(QWidget* pai, const char* nome);
// "#,##0.00": the amount without the currency sign.
QString valorSemMoeda(const Dinheiro& d);
// A warning with the program's caption.
void avisoBalcao(const QString& texto);
