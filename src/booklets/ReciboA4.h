#pragma once
// The A4 receipt: the checks before it is stored, its template by model, and the document
// the report engine lays out (datasets "Recibos", "Clientes" and the store's "Empresa",
// variable "valorporextenso").
#include "booklets/GeradorDados.h"

#include <QString>
#include <memory>
#include <optional>

class DocumentoRelatorio;
class FonteMemoria;

// The company record as it stands in the main database (one row, or none), for the documents'
// "Empresa" dataset.
std::shared_ptr<FonteMemoria> fonteEmpresaPrincipal(QString* erro);

enum class CampoReciboA4 { Nome, Valor, Data, Referente };
struct FalhaReciboA4 {
    CampoReciboA4 campo;
    QString mensagem;
};
// The first field that stops the confirmation, in the dialog's order. A value that is not a
// number, or not above zero, is refused like an empty one.
std::optional<FalhaReciboA4> validarReciboA4(const QString& nome, const QString& valor, const QString& data,
    const QString& referente);

// 0: "Modelo 01", 1: "Modelo 02" (anything else: the first).
QString modeloReciboA4(int indice);

// The template (path relative to the program folder) laid out with the payer, the receipt and
// the main database's company record; null with *erro when the template or the data fails.
std::shared_ptr<DocumentoRelatorio> documentoReciboA4(const QString& caminhoRelativo, const PagadorGerador& pagador,
    const ReciboGerador& recibo, QString* erro);
