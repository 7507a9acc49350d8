#pragma once
// Expressions of the templates: the text between brackets in "Total: [SOMA(Caixa.CAIXA_ENTRADA)|moeda]".
// Fields are Dataset.CAMPO, variables a bare name (valorporextenso, PAGINA, PAGINAS, DATA, HORA,
// LINHA); numbers, 'texts', + - * /, comparisons, SE(c; a; b) and the totals SOMA, CONTAGEM,
// MEDIA, MINIMO, MAXIMO over the rows in scope. Compiled once when the template is read.
#include "documents/relatorio/FormatarValor.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>

struct No;
using NoPtr = std::shared_ptr<const No>;

struct No {
    enum Tipo { Numero, Texto, Campo, Variavel, Funcao, Binario, Negativo };
    Tipo tipo = Numero;
    double numero = 0;
    QString texto;        // literal, variable name, function name (upper case) or operator
    QString fonte, campo; // Campo: dataset and field as written
    QVector<NoPtr> args;
};

// Where a band is: the row of the main dataset it prints (position in the printed rows), the
// rows its totals cover [inicio, fim), and the page.
struct ContextoLinha {
    int posicao = -1;
    int inicio = 0;
    int fim = 0;
    int pagina = 0;
    int paginas = 0;
};

class AmbienteExpressao {
public:
    virtual ~AmbienteExpressao() = default;
    virtual QVariant valorCampo(const No& campo, int posicao) const = 0;
    virtual QString textoCampo(const No& campo, int posicao) const = 0;
    virtual Formato formatoCampo(const No& campo) const = 0;
    virtual QVariant variavel(const QString& nome, const ContextoLinha& ctx) const = 0;
};

NoPtr compilarExpressao(const QString& texto, QString* erro);
QVariant avaliar(const No& no, const AmbienteExpressao& amb, const ContextoLinha& ctx);
Formato formatoInferido(const No& no, const AmbienteExpressao& amb);
// Numbers as numbers, dates as dates, texts without regard to case.
int compararValores(const QVariant& a, const QVariant& b);
// Every field referenced by the expression (for checking names and opening datasets).
void camposReferidos(const No& no, QVector<const No*>* saida);

struct ParteTexto {
    QString literal;
    NoPtr expr;
    FormatoTexto formato;
    bool formatoExplicito = false;
};

// A text with embedded [expressions]; "[[" writes a literal bracket.
struct TextoModelo {
    QVector<ParteTexto> partes;
    QString original;
    bool vazio() const { return partes.isEmpty(); }
};

bool compilarTexto(const QString& texto, TextoModelo* saida, QString* erro);
QString avaliarTexto(const TextoModelo& t, const AmbienteExpressao& amb, const ContextoLinha& ctx);
