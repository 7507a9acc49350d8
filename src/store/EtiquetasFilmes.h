#pragma once
// Barcode labels for films: the text a label's Code 128 carries, and the rows a label sheet
// prints (one per label, in the order asked, after the blank places of a sheet already in use).
#include <QList>
#include <QStringList>
#include <QVariantList>
#include <optional>

// What a film's barcode carries: its code with at least six digits (an even count keeps the
// symbol short). A scanner types it back; the leading zeros read as the same code.
QString textoCodigoBarrasFilme(int codigo);
// The most digits a label carries (a nine-digit code padded to ten): the counter's code fields
// take this many, so that a scanned label never loses its last digit.
constexpr int kDigitosCodigoBarrasFilme = 10;

struct PedidoEtiquetas {
    QList<int> filmes;        // film codes, in print order
    int porFilme = 1;         // labels per film...
    bool porExemplar = false; // ...or one per copy (FILME_QTD; a film with none gets one)
    int pular = 0;            // blank places at the start of the sheet
};

constexpr int kMaximoEtiquetas = 10000;

// FILME_CODIGO, FILME_TITULO, FILME_GENERO, FILME_DUB_LEG, FILME_TIPO, CODIGO_BARRAS.
QStringList camposEtiquetas();
// Films that no longer exist are left out. Nullopt with *erro on a database failure, or when the
// labels would pass kMaximoEtiquetas (then *demais is set and *erro says so in plain words).
std::optional<QList<QVariantList>> linhasEtiquetas(const PedidoEtiquetas& p, QString* erro = nullptr,
    bool* demais = nullptr);
