// The spreadsheet export, written with libxlsxwriter.
#include "documents/relatorio/DocumentoRelatorio.h"
#include "documents/relatorio/ExportarRelatorio.h"
#include "documents/relatorio/FormatarValor.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTime>
#include <filesystem>
#include <system_error>
#include <xlsxwriter.h>

namespace {
// The message always names the final file, even when the failure happened on the temporary one.
ResultadoExportacao falhaXlsx(const QString& arquivo, const QString& motivo)
{
    ResultadoExportacao r;
    r.erro = QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, motivo);
    return r;
}

// Excel keeps at most 32767 characters in a cell.
QByteArray textoCelula(const QString& s) { return s.left(32767).toUtf8(); }

// Sheet names: at most 31 characters, none of []:*?/\ .
QByteArray nomePlanilha(const QString& titulo)
{
    // Each forbidden character becomes a space; simplified() then collapses runs of spaces and
    // trims the ends before the cut to 31, so "Vendas: Norte" becomes "Vendas Norte".
    static const QRegularExpression proibidos(QStringLiteral("[\\[\\]:*?/\\\\]"));
    QString n = titulo;
    n.replace(proibidos, QStringLiteral(" "));
    n = n.simplified().left(31);
    // A title that is empty, or only spaces and forbidden characters, would give an empty name, so
    // a fixed name is used instead.
    return (n.isEmpty() ? QStringLiteral("Relatório") : n).toUtf8();
}

// Writes typed cells into one worksheet and keeps one lxw_format per number-format code, so a
// column of a thousand currency cells adds a single format to the workbook.
class Planilha {
public:
    Planilha(lxw_workbook* livro, lxw_worksheet* folha) : m_livro(livro), m_folha(folha) {}

    lxw_format* formatoNumero(const QByteArray& codigo)
    {
        // The reference into the hash inserts a null entry on the first lookup of a code, which
        // the following test then fills.
        lxw_format*& f = m_formatos[codigo];
        if (!f) {
            f = workbook_add_format(m_livro);
            format_set_num_format(f, codigo.constData());
        }
        return f;
    }

    // Writes a cell as a number, date or time when the value converts to the cell's format; in
    // every other case it falls back to the display text already in c.texto.
    lxw_error escrever(lxw_row_t linha, lxw_col_t coluna, const CelulaDetalhe& c)
    {
        const QVariant& v = c.valor;
        // A valid but null value leaves the cell blank, while an invalid variant still writes
        // whatever text the cell carries.
        if (!v.isValid() || v.isNull())
            return c.valor.isValid() ? LXW_NO_ERROR : texto(linha, coluna, c.texto);
        bool ok = false;
        Formato formato = c.formato;
        if (formato == Formato::Nenhum) // a date column without a format of its own is still a date
            formato = v.typeId() == QMetaType::QDate ? Formato::Data
                : v.typeId() == QMetaType::QDateTime ? Formato::DataHora
                : v.typeId() == QMetaType::QTime     ? Formato::Hora
                                                     : Formato::Nenhum;
        switch (formato) {
        case Formato::Moeda: {
            const double n = v.toDouble(&ok);
            if (ok)
                return worksheet_write_number(m_folha, linha, coluna, n, formatoNumero("\"R$\" #,##0.00;-\"R$\" #,##0.00"));
            break;
        }
        case Formato::Numero: {
            const double n = v.toDouble(&ok);
            if (ok)
                return worksheet_write_number(m_folha, linha, coluna, n, formatoNumero("#,##0.00"));
            break;
        }
        // Only whole numbers pass: with digitos 5 the code becomes "00000", so 42 shows as 00042;
        // 4.5, or a value that is not a number, is written as text.
        case Formato::Codigo: {
            const double n = v.toDouble(&ok);
            if (ok && n == double(qint64(n)))
                return worksheet_write_number(m_folha, linha, coluna, n,
                    formatoNumero(c.digitos > 0 ? QByteArray(c.digitos, '0') : QByteArray("0")));
            break;
        }
        case Formato::Data:
        case Formato::DataHora: {
            // A plain QDate is taken as midnight of that day, so Data and DataHora share the same
            // write.
            const QDateTime dt = v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
            // Excel date serials start in 1900, so invalid or earlier dates go out as their text.
            if (dt.isValid() && dt.date().year() >= 1900) {
                lxw_datetime x{dt.date().year(), dt.date().month(), dt.date().day(), dt.time().hour(),
                    dt.time().minute(), double(dt.time().second())};
                return worksheet_write_datetime(m_folha, linha, coluna, &x,
                    formatoNumero(formato == Formato::Data ? "dd/mm/yyyy" : "dd/mm/yyyy hh:mm"));
            }
            break;
        }
        case Formato::Hora: {
            const QTime t = v.toTime();
            if (t.isValid())
                return worksheet_write_number(m_folha, linha, coluna, t.msecsSinceStartOfDay() / 86400000.0,
                    formatoNumero("hh:mm:ss"));
            break;
        }
        case Formato::Nenhum:
            // A value that counts as numeric and has no format is written as a bare number with no
            // number format.
            if (valorNumerico(v))
                return worksheet_write_number(m_folha, linha, coluna, v.toDouble(), nullptr);
            break;
        }
        return texto(linha, coluna, c.texto);
    }

    // An empty string writes nothing and counts as success, so the cell stays blank.
    lxw_error texto(lxw_row_t linha, lxw_col_t coluna, const QString& s, lxw_format* f = nullptr)
    {
        if (s.isEmpty())
            return LXW_NO_ERROR;
        return worksheet_write_string(m_folha, linha, coluna, textoCelula(s).constData(), f);
    }

private:
    lxw_workbook* m_livro;
    lxw_worksheet* m_folha;
    QHash<QByteArray, lxw_format*> m_formatos;
};
} // namespace

// Writes the detail column titles in row 0 and detail row i in row i+1, then replaces the target
// file only after the workbook has closed without error.
ResultadoExportacao exportarXlsx(const DocumentoRelatorio& d, const QString& arquivo, const ProgressoExportacao& p)
{
    const QStringList titulos = d.titulosDetalhe();
    const int n = d.linhasImpressas();
    // The n detail rows plus the header row must fit within the sheet's row limit.
    if (n + 1 > LXW_ROW_MAX)
        return falhaXlsx(arquivo, QStringLiteral("o relatório tem mais linhas do que uma planilha aceita."));
    // Written beside the final name and moved over it at the end, so a failure leaves the old file.
    const QString temporario = arquivo + QStringLiteral(".parcial");
    // Clears any partial file left by an earlier attempt.
    QFile::remove(temporario);
    const QByteArray nomeArquivo = QFile::encodeName(temporario);
    lxw_workbook_options opcoes{};
    // With constant_memory on, rows must be written in increasing order, which the loop below
    // does.
    opcoes.constant_memory = LXW_TRUE; // rows go to disk as they are written: long lists stay small in memory
    lxw_workbook* livro = workbook_new_opt(nomeArquivo.constData(), &opcoes);
    if (!livro)
        return falhaXlsx(arquivo, QStringLiteral("a planilha não pôde ser criada."));
    // Closing writes the workbook to the temporary file, which is then removed, so each failure
    // after creation leaves no partial file behind.
    auto desistir = [&](const ResultadoExportacao& r) {
        workbook_close(livro);
        QFile::remove(temporario);
        return r;
    };

    // The byte arrays are kept in locals so the char pointers handed to the properties stay valid
    // until the function returns.
    const QByteArray titulo = d.titulo().toUtf8();
    const QByteArray criador = criadorDocumentos().toUtf8();
    lxw_doc_properties propriedades{};
    propriedades.title = const_cast<char*>(titulo.constData());
    propriedades.author = const_cast<char*>(criador.constData());
    propriedades.comments = const_cast<char*>(criador.constData());
    workbook_set_properties(livro, &propriedades);

    lxw_worksheet* folha = workbook_add_worksheet(livro, nomePlanilha(d.titulo()).constData());
    if (!folha)
        return desistir(falhaXlsx(arquivo, QStringLiteral("a planilha não pôde ser criada.")));
    Planilha planilha(livro, folha);
    lxw_format* cabecalho = workbook_add_format(livro);
    format_set_bold(cabecalho);
    format_set_bottom(cabecalho, LXW_BORDER_THIN);
    format_set_bg_color(cabecalho, 0xE4E9F0);

    // Widths follow the template's columns (about 1.9 mm per character), never narrower than the title.
    const QVector<double> larguras = d.largurasDetalhe();
    for (int c = 0; c < titulos.size(); ++c) {
        // Columns the template gives no width for get 30 mm. For example, 57 mm becomes 30
        // characters, and a 5-letter title needs only 7, so the width is 30.
        const double mm = c < larguras.size() ? larguras[c] : 30;
        worksheet_set_column(folha, lxw_col_t(c), lxw_col_t(c), qMax(mm / 1.9, double(titulos[c].size()) + 2), nullptr);
    }
    if (!titulos.isEmpty()) {
        // Freezes the title row and puts the filter over the title row and every data row, up to
        // row n.
        worksheet_freeze_panes(folha, 1, 0);
        worksheet_autofilter(folha, 0, 0, lxw_row_t(n), lxw_col_t(titulos.size() - 1));
    }
    for (int c = 0; c < titulos.size(); ++c)
        planilha.texto(0, lxw_col_t(c), titulos[c], cabecalho);

    for (int i = 0; i < n; ++i) {
        // The progress callback runs before row 0 and then every 500 rows; if it returns false,
        // the temporary file is discarded and the result is marked as cancelled.
        if ((i % 500) == 0 && p && !p(i, n)) {
            ResultadoExportacao r;
            r.cancelado = true;
            r.erro = QStringLiteral("Exportação cancelada.");
            return desistir(r);
        }
        const QVector<CelulaDetalhe> celulas = d.celulasDetalhe(i);
        for (int c = 0; c < celulas.size(); ++c) {
            const lxw_error e = planilha.escrever(lxw_row_t(i + 1), lxw_col_t(c), celulas[c]);
            // The first failed write stops the export and reports libxlsxwriter's message for that
            // error.
            if (e != LXW_NO_ERROR)
                return desistir(falhaXlsx(arquivo, QString::fromUtf8(lxw_strerror(e))));
        }
    }
    // Nothing is complete on disk until this close succeeds.
    const lxw_error fim = workbook_close(livro);
    if (fim != LXW_NO_ERROR) {
        QFile::remove(temporario);
        return falhaXlsx(arquivo, QString::fromUtf8(lxw_strerror(fim)));
    }
    std::error_code ec;
    // The rename replaces an existing file of that name, so the old report stays until the new one
    // is whole.
    std::filesystem::rename(nomeArquivo.toStdString(), QFile::encodeName(arquivo).toStdString(), ec);
    if (ec) {
        QFile::remove(temporario);
        return falhaXlsx(arquivo, QString::fromLocal8Bit(ec.message().c_str()));
    }
    // A final call with i equal to n reports completion.
    if (p)
        p(n, n);
    ResultadoExportacao r;
    r.ok = true;
    r.arquivos << arquivo;
    return r;
}
