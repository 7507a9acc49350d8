#pragma once
// What the rental and return windows build the same way.
#include <QColor>
#include <QString>

class Dinheiro;
class QComboBox;
class QFormLayout;
class QGroupBox;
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

// The money part of both counter windows, built in `grupo` as rows of `formulario`: received now,
// the client's debt (red), payment form, cash account ("FILMES LOCADOS") and document ("*").
// Lengths are the cash book's, so nothing typed there can fail the write.
struct CamposRecebimentoBalcao {
    QLineEdit* receberAgora;
    QLineEdit* valorDevido;
    QComboBox* pagamento;
    QComboBox* conta;
    QLineEdit* documento;
    QFormLayout* formulario;
};
CamposRecebimentoBalcao montarRecebimentoBalcao(QGroupBox* grupo);
