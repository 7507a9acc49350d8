#pragma once
// Exports of a prepared report, without widgets (the preview calls these; so do the tests).
// Each overwrites the file. `progresso` is told (done, total) and may answer false to stop.
#include <QString>
#include <QStringList>
#include <functional>

class DocumentoRelatorio;

using ProgressoExportacao = std::function<bool(int feito, int total)>;

// XLS and RTF are not written: the XLSX workbook and the ODT document stand for them (every
// office suite opens both). Ods, Xml and Dbf carry the detail rows, like Csv and Xlsx.
enum class FormatoExportacao { Pdf, Html, Csv, Xlsx, Texto, Odt, Png, Ods, Xml, Dbf, Jpeg, Tiff, Bmp, Gif };

struct ResultadoExportacao {
    bool ok = false;
    bool cancelado = false;
    QString erro;
    QStringList arquivos; // written files (PNG writes one per page)

    static ResultadoExportacao falhou(const QString& e)
    {
        ResultadoExportacao r;
        r.erro = e;
        return r;
    }
    static ResultadoExportacao interrompida()
    {
        ResultadoExportacao r;
        r.cancelado = true;
        r.erro = QStringLiteral("Exportação cancelada.");
        return r;
    }
    static ResultadoExportacao gravado(const QString& arquivo)
    {
        ResultadoExportacao r;
        r.ok = true;
        r.arquivos << arquivo;
        return r;
    }
};

ResultadoExportacao exportarPdf(const DocumentoRelatorio& d, const QString& arquivo, const ProgressoExportacao& p = {});
ResultadoExportacao exportarHtml(const DocumentoRelatorio& d, const QString& arquivo, const ProgressoExportacao& p = {});
// The printed rows of the main dataset, one line each, ";" between the columns.
ResultadoExportacao exportarCsv(const DocumentoRelatorio& d, const QString& arquivo, const ProgressoExportacao& p = {});
// The printed rows of the main dataset as an Excel workbook: a header row, then one row per
// record with numbers, money and dates as such (an accountant sums and filters them).
ResultadoExportacao exportarXlsx(const DocumentoRelatorio& d, const QString& arquivo, const ProgressoExportacao& p = {});
ResultadoExportacao exportarTexto(const DocumentoRelatorio& d, const QString& arquivo, const ProgressoExportacao& p = {});
ResultadoExportacao exportarOdt(const DocumentoRelatorio& d, const QString& arquivo, const ProgressoExportacao& p = {});
// One PNG per page: arquivo.png for a single page, arquivo_001.png, arquivo_002.png ... otherwise.
ResultadoExportacao exportarPng(const DocumentoRelatorio& d, const QString& arquivo, int dpi = 150,
    const ProgressoExportacao& p = {});
// The same in another picture format (Jpeg, Tiff, Bmp, Gif; Png).
ResultadoExportacao exportarImagens(FormatoExportacao f, const DocumentoRelatorio& d, const QString& arquivo, int dpi = 150,
    const ProgressoExportacao& p = {});
// The printed rows as an OpenDocument spreadsheet (money, numbers and dates as values).
ResultadoExportacao exportarOds(const DocumentoRelatorio& d, const QString& arquivo, const ProgressoExportacao& p = {});
// The printed rows as XML: <relatorio titulo><linha><campo titulo valor>texto</campo>...
ResultadoExportacao exportarXml(const DocumentoRelatorio& d, const QString& arquivo, const ProgressoExportacao& p = {});
// The printed rows as a dBase table (Windows-1252 texts, money and numbers with two decimals).
ResultadoExportacao exportarDbf(const DocumentoRelatorio& d, const QString& arquivo, const ProgressoExportacao& p = {});
// Whether the format writes one file per page.
bool exportacaoPorPagina(FormatoExportacao f);
ResultadoExportacao exportar(FormatoExportacao f, const DocumentoRelatorio& d, const QString& arquivo,
    const ProgressoExportacao& p = {});

// The same with the progress dialog: page by page (rows for the spreadsheet); "Cancelar" stops it
// and leaves no partial file, an older file of that name stays as it was.
ResultadoExportacao exportarComProgresso(FormatoExportacao f, const DocumentoRelatorio& d, const QString& arquivo);

// For the file dialog: "Arquivo PDF (*.pdf)" and the extension.
QString filtroExportacao(FormatoExportacao f);
QString extensaoExportacao(FormatoExportacao f);
// The brand written into PDF and document metadata.
QString criadorDocumentos();
