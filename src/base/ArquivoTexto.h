#pragma once
// Plain text files in the encodings the file dialogs offer: UTF-8, ANSI (Windows-1252), ASCII,
// Unicode (UTF-16 little endian), Big Endian Unicode and UTF-7. Lists are read and written one
// line per line, with CR LF between lines as the store's Windows machines expect.
#include <QByteArray>
#include <QString>
#include <QStringList>

enum class Codificacao { Utf8, Ansi, Ascii, Unicode, UnicodeBigEndian, Utf7 };

// "UTF-8", "ANSI", "ASCII", "Unicode", "Big Endian Unicode", "UTF-7", in the enum's order.
const QStringList& nomesCodificacoes();
// The encoding of a name of that list; UTF-8 for anything else.
Codificacao codificacaoDoNome(const QString& nome);

// Bytes to text. A byte-order mark at the start names the encoding itself and is dropped.
// Characters ASCII cannot hold read as '?'.
QString decodificarTexto(const QByteArray& bytes, Codificacao c);
// Text to bytes; the two UTF-16 forms start with their byte-order mark. Characters the encoding
// cannot hold (ANSI, ASCII) are written as '?'.
QByteArray codificarTexto(const QString& texto, Codificacao c);

// The lines of a text: CR LF, LF or CR end a line; a last line break adds no empty line.
QStringList linhasDoTexto(const QString& texto);

// False with *erro (the system's text) when the file cannot be read or written; a file that is not
// text in that encoding (control characters, a NUL) is refused too, with *naoTexto set.
bool lerArquivoTexto(const QString& caminho, Codificacao c, QStringList* linhas, QString* erro, bool* naoTexto = nullptr);
bool gravarArquivoTexto(const QString& caminho, Codificacao c, const QStringList& linhas, QString* erro);
