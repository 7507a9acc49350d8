#pragma once
// Pieces every registry record dialog shares (clients, suppliers, employees): the field grid, the
// e-mail in small letters, the "same name" box, the defaults taken on entering an empty field and
// the warnings and refusals about a repeated name or document.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class Dataset;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QLineEdit;
class QWidget;
struct TabelaCadastro;

// A named edit, at most `maximo` characters (0: no limit) or shaped by a mask of digits; typed
// letters become capitals.
QLineEdit* novoCampo(QWidget* pai, const char* nome, int maximo = 0, const char* mascara = nullptr);
// The record's code and dates: shown, never typed in nor reached by Tab.
QLineEdit* campoSomenteLeitura(QWidget* pai, const char* nome);
// A named list with nothing chosen; an editable one never adds what is typed to its items.
QComboBox* novaLista(QWidget* pai, const char* nome, const QStringList& itens, bool editavel = false);

// Labelled fields laid out left to right, six columns a line.
class GradeCampos {
public:
    GradeCampos(QWidget* pai, QGridLayout* grade) : m_pai(pai), m_grade(grade) {}
    void add(const char* rotulo, QWidget* campo, int colunas = 1);
    void novaLinha();
    int linha() const { return m_linha; }

private:
    QWidget* m_pai;
    QGridLayout* m_grade;
    int m_linha = 0, m_coluna = 0;
};
// Two widgets side by side as one field (the document and its label, two check boxes).
QWidget* ladoALado(QWidget* pai, QWidget* esquerda, QWidget* direita);

void emailMinusculas(QLineEdit* email);
// "Same name" checked: the trade name is skipped by Tab and painted like the window.
void aplicarMesmoNome(QCheckBox* mesmoNome, QLineEdit* fantasia);
// On entering an empty field: the setting's value (digits only in a masked field), selected so
// that typing replaces it.
void preencherPadrao(QLineEdit* campo, const QString& chave);
// The country: the setting, or "BRASIL" when it cannot be read.
void preencherPais(QLineEdit* campo, const QString& chave);
// Leaving the name of a new record: the warning when another has it (a failed look-up is quiet).
void avisarNomeRepetido(const TabelaCadastro& t, const QString& nome, const QString& legenda);
// The save's document check: false (the user told, the focus on the field) when the document is on
// another row and duplicates are not accepted, or when the check failed.
bool documentoPodeSerGravado(const TabelaCadastro& t, const QString& digitos, int codigo, QLineEdit* campo,
    const QString& legenda);

// A plain edit of the record and its column. Digits: only the digits are stored (a masked phone
// or CEP); dates read and show as dd/MM/yyyy; money as "1.234,56".
enum class TipoCampo { Texto, Digitos, Data, Dinheiro };
struct LigacaoCampo {
    QLineEdit* edit;
    QByteArray coluna;
    TipoCampo tipo = TipoCampo::Texto;
};
// Text as stored: trimmed, and NULL when nothing is left.
QVariant textoOuNulo(const QString& t);
// The current row's values into the edits.
void mostrarCampos(const Dataset& d, const QList<LigacaoCampo>& campos);
// Before a save: the first date (an impossible day such as 31/02) or amount that does not read as
// one gets its message and the focus, and the answer is false. Empty fields pass.
bool camposDigitadosValidos(const QList<LigacaoCampo>& campos, const QString& legenda);
// The edits into the current row; a column is set only when its value changes.
void copiarCampos(Dataset& d, const QList<LigacaoCampo>& campos);

// The record dialog's button bar: "Cancelar" on the left, "Salvar Cadastro [F5]" and "Salvar
// Cadastro e Cadastrar Novo [F6]" on the right, each clicking into its function.
struct BotoesCadastro {
    QPushButton *cancelar, *salvar, *salvarNovo;
    QHBoxLayout* barra;
};
BotoesCadastro botoesCadastro(QWidget* pai, const std::function<void()>& cancelar, const std::function<void()>& salvar,
    const std::function<void()>& salvarNovo);
