#pragma once
// What other modules call to print through the video-store report holder (named datasets
// "Filmes", "Locacoes", "Clientes", ...), filled as the caller left the shared datasets.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

class Dataset;
class DocumentoRelatorio;
class QWidget;

// Loads the template (path relative to the program folder) and shows the preview modally.
void abrirRelatorioLocadora(const QString& caminhoRelativo, QWidget* pai = nullptr);
// The same through the framework holder (relatorios\modulo\...); a window's own dataset, when
// given, is offered to the template under `nomeDataset`.
void abrirRelatorioModulo(const QString& caminhoRelativo, QWidget* pai = nullptr, const QString& nomeDataset = {},
    Dataset* dataset = nullptr);
// The fields of `nomeDataset` that the template (path relative to the program folder) refers to,
// in upper case, so a caller can read only those; empty when the template cannot be read.
QStringList camposDoModelo(const QString& caminhoRelativo, const QString& nomeDataset);
// The same with rows the caller worked out in memory, offered to the template as `nomeFonte`.
void abrirRelatorioModuloLinhas(const QString& caminhoRelativo, QWidget* pai, const QString& nomeFonte,
    const QStringList& campos, const QList<QVariantList>& linhas);
// Loads a framework document template whose "Receber" rows each print their own amount in words:
// "valorporextenso" is worked out from `campoValor` of every printed row (and, as a quoted text,
// from the current row of `receber` for the rest of the page). False when the template failed
// (the user was told). Receivables (`campoValor` REC_VR_TOTAL) also get "pix": each instalment's
// Pix charge, empty while the store's Pix is not set up.
bool carregarDocumentoModuloExtenso(const QString& caminhoRelativo, Dataset* receber, const QString& campoValor);
void abrirDocumentoModuloExtenso(const QString& caminhoRelativo, Dataset* receber, const QString& campoValor,
    QWidget* pai = nullptr);
// A document already laid out (datasets and variables bound by the caller) in the preview, modally.
void mostrarDocumentoRelatorio(std::shared_ptr<DocumentoRelatorio> documento, QWidget* pai = nullptr);
