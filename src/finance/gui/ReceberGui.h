#pragma once
// What the receivable windows share: money boxes that tidy their text on leaving, the field
// check boxes that grey a field out, and the remembered check-box keys.
#include <QObject>
#include <QString>

struct TabelaParcelas;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

// A money box: right-aligned, "0,00" to start, the money key filter, its text selected on entry
// (and "R$ " dropped); on leaving, empty becomes "0,00" and the number is rewritten with two
// decimals and no thousands points (prefixed by "R$ " when comPrefixo); a text that is not a
// number says "ATENÇÃO: Valor parece inválido.".
QLineEdit* novoCampoDinheiro(QWidget* pai, const char* nome, bool comPrefixo = false);

// Ticked: the field is a tab stop in the edit colour; unticked: grey and skipped.
void aplicarCheckCampo(QCheckBox* check, QWidget* campo);

// Settings keys of the check boxes the plan window and the editor share (payables: "Documento"
// and the total's box).
inline QString chaveCheckDocumento() { return QStringLiteral("formModuloReceberEditarcheckDocumento"); }
QString chaveCheckDocumento(const TabelaParcelas& tab);
inline QString chaveCheckTotalPagar() { return QStringLiteral("formModuloPagarEditarcheckEditarSaida"); }
inline QString chaveCheckCusto() { return QStringLiteral("formModuloReceberEditarcheckEditarCusto"); }
inline QString chaveCheckComissao() { return QStringLiteral("formModuloReceberEditarcheckComissao"); }
// A stored "false" unticks; anything else ticks.
void restaurarCheck(QCheckBox* check, const QString& chave);
void gravarCheck(QCheckBox* check, const QString& chave);

// The fields the instalment plan and the instalment editor share, for what both do alike.
struct CamposParcelaJanela {
    QComboBox* conta;
    QCheckBox* checkDocumento;
    QLineEdit* documento;
    QCheckBox* checkCusto;
    QLineEdit* custo;
    QLineEdit* total;
    QCheckBox* checkTotal; // payables only, else null
    QCheckBox* checkComissao;
    QLineEdit* comissao;
    QLineEdit* funcionarioCodigo;
    QLineEdit* funcionarioNome;
    // The editor keeps a document already there when its box is unticked; the plan writes "*".
    bool manterDocumento;
};
// Each box remembers its state and greys its field; an unticked document box leaves "*".
void ligarChecksParcela(QObject* contexto, const TabelaParcelas& tab, const CamposParcelaJanela& c);
// On opening: the boxes as last left, the account list read again keeping the typed account,
// and (receivables) the employee fixed when only one may be chosen. True when it was fixed.
bool prepararCamposParcela(const TabelaParcelas& tab, const CamposParcelaJanela& c);

// The client (receivables) or supplier (payables) search in picking mode, answered as code and name.
bool podeEscolherParceiro(const TabelaParcelas& tab);
bool escolherParceiroCodigoNome(const TabelaParcelas& tab, QWidget* pai, int* codigo, QString* nome);
