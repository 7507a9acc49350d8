#pragma once
// Text about to be written: the database stores WIN1252 only and each column has its width, and a
// text past either is refused by the engine with a technical error after half a save. Checked
// before anything is written, naming the field and what it cannot hold.
#include <QList>
#include <QString>
#include <optional>

struct TextoGravado {
    QString rotulo;  // the field as the clerk sees it
    QString texto;
    int largura = 0; // characters the column holds; 0: no limit (a memo)
};

struct TextoRecusado {
    int indice = -1; // which field
    QString mensagem;
};

// The characters of `texto` the database's character set cannot hold, each once, in order.
QString caracteresForaDoBanco(const QString& texto);
// Width of a text column of one of the program's tables, from its definition; 0 for a memo, an
// unknown column or one that is not text.
int larguraColuna(const QString& tabela, const QString& coluna);
// The first field that cannot be stored as it is, with the sentence that says why.
std::optional<TextoRecusado> textoRecusado(const QList<TextoGravado>& campos);
