// The row exports besides the Excel workbook: an OpenDocument spreadsheet (zipped with minizip,
// the zip library the Excel writer itself uses),
// a plain XML of the printed rows and a dBase table (written with shapelib). All take the
// detail band's cells as the spreadsheet does: values with their formats where a column prints
// one expression, the printed text otherwise.
#include "base/Dinheiro.h"
#include "documents/relatorio/DocumentoRelatorio.h"
#include "documents/relatorio/ExportarRelatorio.h"
#include "documents/relatorio/FormatarValor.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QSaveFile>
#include <QStringEncoder>
#include <QTime>
#include <QXmlStreamWriter>
#include <minizip/zip.h>
#include <shapefil.h>

namespace {
ResultadoExportacao falhaArquivo(const QString& arquivo, const QString& motivo = {})
{
    // Without a reason the message only names the file; with one, such as the text a QSaveFile
    // reports, the reason follows a colon.
    return ResultadoExportacao::falhou(motivo.isEmpty()
            ? QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(arquivo)
            : QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, motivo));
}

// A file written beside its destination takes its place only when whole; a failed one goes.
ResultadoExportacao colocarNoLugar(bool ok, const QString& temporario, const QString& arquivo,
    const ProgressoExportacao& p, int n)
{
    // QFile::rename does not replace an existing file, so the old destination is removed first and
    // the rename must then succeed for the export to count.
    if (ok) {
        QFile::remove(arquivo);
        ok = QFile::rename(temporario, arquivo);
    }
    // Any failure, whether in writing or in the rename, deletes the temporary file and reports the
    // destination's name rather than the temporary one.
    if (!ok) {
        QFile::remove(temporario);
        return falhaArquivo(arquivo);
    }
    // The final progress call reports n of n, so a progress display reaches its end even when n is
    // not a multiple of the 500-row step.
    if (p)
        p(n, n);
    return ResultadoExportacao::gravado(arquivo);
}

// What a cell holds once its format is applied.
struct ValorCelula {
    enum Tipo { Texto, Moeda, Numero, Inteiro, Data, DataHora, Hora } tipo = Texto;
    QString decimal; // numbers: "1234.56", exact for money (no double on the way)
    QDateTime quando;
};

// Turns one detail cell into a typed value: the cell's format decides the kind, and a value that
// does not fit that kind leaves the cell as Texto, written from its printed text alone.
ValorCelula valorCelula(const CelulaDetalhe& c)
{
    ValorCelula r;
    const QVariant& v = c.valor;
    // A cell with no value (the column prints more than one expression) or a null value stays
    // Texto.
    if (!v.isValid() || v.isNull())
        return r;
    Formato formato = c.formato;
    // With no format given, only date and time values are promoted, e.g. a QDate becomes
    // Formato::Data; every other type falls to the Nenhum branch below.
    if (formato == Formato::Nenhum)
        formato = v.typeId() == QMetaType::QDate ? Formato::Data
            : v.typeId() == QMetaType::QDateTime ? Formato::DataHora
            : v.typeId() == QMetaType::QTime     ? Formato::Hora
                                                 : Formato::Nenhum;
    // Goes through Dinheiro::doBanco and its text, turning any comma into a point so that readers
    // get a decimal point.
    const auto decimal = [](const QVariant& x) { return Dinheiro::doBanco(x).texto().replace(QLatin1Char(','), QLatin1Char('.')); };
    switch (formato) {
    case Formato::Moeda:
    case Formato::Numero:
        // A string counts only when it parses as a double, so a money column holding "abc" stays
        // text while "12.5" becomes a number.
        if (valorNumerico(v) || v.typeId() == QMetaType::QString) {
            bool ok = false;
            v.toString().toDouble(&ok);
            if (ok || valorNumerico(v)) {
                r.tipo = formato == Formato::Moeda ? ValorCelula::Moeda : ValorCelula::Numero;
                r.decimal = decimal(v);
            }
        }
        break;
    // Codes become integers when the value converts to a long long: a string "00123" gives 123,
    // while "A12" stays text.
    case Formato::Codigo: {
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        if (ok) {
            r.tipo = ValorCelula::Inteiro;
            r.decimal = QString::number(n);
        }
        break;
    }
    case Formato::Data:
    case Formato::DataHora: {
        // A bare date is taken at the start of its day in local time, so Data and DataHora both
        // carry a QDateTime.
        const QDateTime dt = v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
        if (dt.isValid()) {
            r.tipo = formato == Formato::Data ? ValorCelula::Data : ValorCelula::DataHora;
            r.quando = dt;
        }
        break;
    }
    case Formato::Hora:
        // Only the time part is ever read back, so the fixed date here just gives the QDateTime a
        // valid day.
        if (v.toTime().isValid()) {
            r.tipo = ValorCelula::Hora;
            r.quando = QDateTime(QDate(1899, 12, 30), v.toTime());
        }
        break;
    case Formato::Nenhum:
        // Unformatted numbers still export as numbers: floating types go through the decimal text,
        // integers keep their own digits.
        if (valorNumerico(v)) {
            r.tipo = ValorCelula::Numero;
            r.decimal = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float ? decimal(v) : v.toString();
        }
        break;
    }
    return r;
}

// --- OpenDocument spreadsheet ---

QByteArray manifestoOds()
{
    // Lists the package root with its media type plus content.xml and meta.xml, the members
    // exportarOds writes after the mimetype.
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.2\">\n"
        " <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
        "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>\n"
        " <manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>\n"
        " <manifest:file-entry manifest:full-path=\"meta.xml\" manifest:media-type=\"text/xml\"/>\n"
        "</manifest:manifest>\n");
}

// Builds meta.xml holding the report title under dc:title and the creator text as meta:generator.
QByteArray metaOds(const QString& titulo)
{
    QByteArray b;
    QXmlStreamWriter x(&b);
    x.writeStartDocument();
    x.writeNamespace(QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0"), QStringLiteral("office"));
    x.writeNamespace(QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:meta:1.0"), QStringLiteral("meta"));
    x.writeNamespace(QStringLiteral("http://purl.org/dc/elements/1.1/"), QStringLiteral("dc"));
    const QString office = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
    x.writeStartElement(office, QStringLiteral("document-meta"));
    x.writeAttribute(office, QStringLiteral("version"), QStringLiteral("1.2"));
    x.writeStartElement(office, QStringLiteral("meta"));
    x.writeTextElement(QStringLiteral("http://purl.org/dc/elements/1.1/"), QStringLiteral("title"), titulo);
    x.writeTextElement(QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:meta:1.0"), QStringLiteral("generator"),
        criadorDocumentos());
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    return b;
}

// Adds one member to the open zip, stamped with the current local time; comprimir false stores it
// uncompressed (method 0).
bool gravarMembro(zipFile zip, const char* nome, const QByteArray& dados, bool comprimir)
{
    zip_fileinfo info{};
    const QDateTime agora = QDateTime::currentDateTime();
    // tm_zip follows struct tm here: the month counts from zero, so March is stored as 2.
    info.tmz_date = tm_zip{uInt(agora.time().second()), uInt(agora.time().minute()), uInt(agora.time().hour()),
        uInt(agora.date().day()), uInt(agora.date().month() - 1), uInt(agora.date().year())};
    if (zipOpenNewFileInZip(zip, nome, &info, nullptr, 0, nullptr, 0, nullptr, comprimir ? Z_DEFLATED : 0,
            comprimir ? Z_DEFAULT_COMPRESSION : 0)
        != ZIP_OK)
        return false;
    // The member is closed even when the write failed, so the zip is not left with an open entry;
    // success needs both steps.
    const bool ok = zipWriteInFileInZip(zip, dados.constData(), unsigned(dados.size())) == ZIP_OK;
    return zipCloseFileInZip(zip) == ZIP_OK && ok;
}
} // namespace

// The whole content.xml is built in memory before any file is touched, so stopping early or
// failing while building leaves the destination as it was.
ResultadoExportacao exportarOds(const DocumentoRelatorio& d, const QString& arquivo, const ProgressoExportacao& p)
{
    const QString office = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
    const QString table = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
    const QString text = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
    const QString style = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
    const QString number = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0");
    const QString fo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");

    QByteArray conteudo;
    QXmlStreamWriter x(&conteudo);
    x.writeStartDocument();
    // Every prefix is declared on the root element so that the style and table elements below
    // share them.
    const std::pair<QString, const char*> prefixos[] = {
        {office, "office"}, {table, "table"}, {text, "text"}, {style, "style"}, {number, "number"}, {fo, "fo"}};
    for (const auto& [uri, prefixo] : prefixos)
        x.writeNamespace(uri, QString::fromLatin1(prefixo));
    x.writeStartElement(office, QStringLiteral("document-content"));
    x.writeAttribute(office, QStringLiteral("version"), QStringLiteral("1.2"));

    // Number styles: money as "R$ 1.234,56", numbers with two decimals, dates dd/mm/yyyy.
    x.writeStartElement(office, QStringLiteral("automatic-styles"));
    // Writes one number style: two decimals, at least one integer digit and grouping on; the money
    // one puts the "R$" symbol and a space in front.
    const auto estiloNumero = [&](const QString& nome, bool moeda) {
        x.writeStartElement(number, moeda ? QStringLiteral("currency-style") : QStringLiteral("number-style"));
        x.writeAttribute(style, QStringLiteral("name"), nome);
        if (moeda) {
            x.writeStartElement(number, QStringLiteral("currency-symbol"));
            x.writeAttribute(number, QStringLiteral("language"), QStringLiteral("pt"));
            x.writeAttribute(number, QStringLiteral("country"), QStringLiteral("BR"));
            x.writeCharacters(QStringLiteral("R$"));
            x.writeEndElement();
            x.writeTextElement(number, QStringLiteral("text"), QStringLiteral(" "));
        }
        x.writeStartElement(number, QStringLiteral("number"));
        x.writeAttribute(number, QStringLiteral("decimal-places"), QStringLiteral("2"));
        x.writeAttribute(number, QStringLiteral("min-integer-digits"), QStringLiteral("1"));
        x.writeAttribute(number, QStringLiteral("grouping"), QStringLiteral("true"));
        x.writeEndElement();
        x.writeEndElement();
    };
    estiloNumero(QStringLiteral("N_MOEDA"), true);
    estiloNumero(QStringLiteral("N_NUMERO"), false);
    x.writeStartElement(number, QStringLiteral("date-style"));
    x.writeAttribute(style, QStringLiteral("name"), QStringLiteral("N_DATA"));
    // Slash entries become literal separators and the rest become long-form day, month and year
    // parts, giving e.g. 05/03/2024.
    for (const char* parte : {"day", "/", "month", "/", "year"}) {
        if (parte[0] == '/')
            x.writeTextElement(number, QStringLiteral("text"), QStringLiteral("/"));
        else {
            x.writeStartElement(number, QString::fromLatin1(parte));
            x.writeAttribute(number, QStringLiteral("style"), QStringLiteral("long"));
            x.writeEndElement();
        }
    }
    x.writeEndElement();
    // Each cell style points at one number style by name; C_TITULO has none and only makes the
    // header bold.
    const auto estiloCelula = [&](const QString& nome, const QString& dados, bool negrito) {
        x.writeStartElement(style, QStringLiteral("style"));
        x.writeAttribute(style, QStringLiteral("name"), nome);
        x.writeAttribute(style, QStringLiteral("family"), QStringLiteral("table-cell"));
        if (!dados.isEmpty())
            x.writeAttribute(style, QStringLiteral("data-style-name"), dados);
        if (negrito) {
            x.writeStartElement(style, QStringLiteral("text-properties"));
            x.writeAttribute(fo, QStringLiteral("font-weight"), QStringLiteral("bold"));
            x.writeEndElement();
        }
        x.writeEndElement();
    };
    estiloCelula(QStringLiteral("C_MOEDA"), QStringLiteral("N_MOEDA"), false);
    estiloCelula(QStringLiteral("C_NUMERO"), QStringLiteral("N_NUMERO"), false);
    estiloCelula(QStringLiteral("C_DATA"), QStringLiteral("N_DATA"), false);
    estiloCelula(QStringLiteral("C_TITULO"), QString(), true);
    x.writeEndElement(); // automatic-styles

    x.writeStartElement(office, QStringLiteral("body"));
    x.writeStartElement(office, QStringLiteral("spreadsheet"));
    x.writeStartElement(table, QStringLiteral("table"));
    // A report without a title still gets a sheet name.
    x.writeAttribute(table, QStringLiteral("name"), d.titulo().isEmpty() ? QStringLiteral("Relatório") : d.titulo());
    // An empty text still writes a cell, without a value type, so that later cells keep their
    // column positions.
    const auto celulaTexto = [&](const QString& t, const QString& estilo = {}) {
        x.writeStartElement(table, QStringLiteral("table-cell"));
        if (!estilo.isEmpty())
            x.writeAttribute(table, QStringLiteral("style-name"), estilo);
        if (!t.isEmpty()) {
            x.writeAttribute(office, QStringLiteral("value-type"), QStringLiteral("string"));
            x.writeTextElement(text, QStringLiteral("p"), t);
        }
        x.writeEndElement();
    };
    // The header row holds the detail band's column titles in bold, in the same left-to-right
    // order as the cells.
    x.writeStartElement(table, QStringLiteral("table-row"));
    for (const QString& t : d.titulosDetalhe())
        celulaTexto(t, QStringLiteral("C_TITULO"));
    x.writeEndElement();

    const int n = d.linhasImpressas();
    for (int i = 0; i < n; ++i) {
        // Progress is asked every 500 rows; a false answer stops here, before the temporary file
        // exists, so nothing is left behind.
        if ((i % 500) == 0 && p && !p(i, n))
            return ResultadoExportacao::interrompida();
        x.writeStartElement(table, QStringLiteral("table-row"));
        for (const CelulaDetalhe& c : d.celulasDetalhe(i)) {
            const ValorCelula v = valorCelula(c);
            if (v.tipo == ValorCelula::Texto) {
                celulaTexto(c.texto);
                continue;
            }
            x.writeStartElement(table, QStringLiteral("table-cell"));
            switch (v.tipo) {
            case ValorCelula::Moeda:
                x.writeAttribute(table, QStringLiteral("style-name"), QStringLiteral("C_MOEDA"));
                x.writeAttribute(office, QStringLiteral("value-type"), QStringLiteral("currency"));
                x.writeAttribute(office, QStringLiteral("currency"), QStringLiteral("BRL"));
                // The value is the point-decimal text from valorCelula, e.g. "1234.56", never a
                // double rendered again.
                x.writeAttribute(office, QStringLiteral("value"), v.decimal);
                break;
            case ValorCelula::Numero:
            case ValorCelula::Inteiro:
                // Only columns explicitly formatted as numbers get the two-decimal style; codes
                // and unformatted numbers show as the spreadsheet chooses.
                if (v.tipo == ValorCelula::Numero && c.formato == Formato::Numero)
                    x.writeAttribute(table, QStringLiteral("style-name"), QStringLiteral("C_NUMERO"));
                x.writeAttribute(office, QStringLiteral("value-type"), QStringLiteral("float"));
                x.writeAttribute(office, QStringLiteral("value"), v.decimal);
                break;
            case ValorCelula::Data:
            case ValorCelula::DataHora:
                x.writeAttribute(table, QStringLiteral("style-name"), QStringLiteral("C_DATA"));
                x.writeAttribute(office, QStringLiteral("value-type"), QStringLiteral("date"));
                // Both kinds use the day/month/year style, so a DataHora keeps its time in the
                // value but shows only the date.
                x.writeAttribute(office, QStringLiteral("date-value"),
                    v.tipo == ValorCelula::Data ? v.quando.date().toString(Qt::ISODate)
                                                : v.quando.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
                break;
            case ValorCelula::Hora:
                x.writeAttribute(office, QStringLiteral("value-type"), QStringLiteral("time"));
                // The time is written as an ISO 8601 duration: 14:05:09 becomes PT14H05M09S.
                x.writeAttribute(office, QStringLiteral("time-value"), v.quando.time().toString(QStringLiteral("'PT'HH'H'mm'M'ss'S'")));
                break;
            case ValorCelula::Texto:
                break;
            }
            // The printed text goes along with the typed value, as the paragraph the cell
            // displays.
            x.writeTextElement(text, QStringLiteral("p"), c.texto);
            x.writeEndElement();
        }
        x.writeEndElement();
    }
    x.writeEndElement(); // table
    x.writeEndElement(); // spreadsheet
    x.writeEndElement(); // body
    x.writeEndElement(); // document-content
    x.writeEndDocument();

    // Written beside the final name and put in place at the end: a failure leaves the old file.
    const QString temporario = arquivo + QStringLiteral(".parcial");
    // A temporary file left from an earlier attempt is cleared before the zip is created over it.
    QFile::remove(temporario);
    const QByteArray nome = QFile::encodeName(temporario);
    zipFile zip = zipOpen(nome.constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return falhaArquivo(arquivo);
    // The mimetype goes first and uncompressed, so that the file is recognised by its first bytes.
    bool ok = gravarMembro(zip, "mimetype", QByteArrayLiteral("application/vnd.oasis.opendocument.spreadsheet"), false)
        && gravarMembro(zip, "META-INF/manifest.xml", manifestoOds(), true)
        && gravarMembro(zip, "meta.xml", metaOds(d.titulo()), true)
        && gravarMembro(zip, "content.xml", conteudo, true);
    // The archive is closed even after a failed member, so its handle is released before
    // colocarNoLugar deletes the file.
    ok = zipClose(zip, nullptr) == ZIP_OK && ok;
    return colocarNoLugar(ok, temporario, arquivo, p, n);
}

// Writes the printed rows as a plain XML tree: one linha per row and one campo per cell, carrying
// its column title, a typed valor where there is one and the printed text.
ResultadoExportacao exportarXml(const DocumentoRelatorio& d, const QString& arquivo, const ProgressoExportacao& p)
{
    // QSaveFile writes to its own temporary file and replaces the destination only on commit, so a
    // stop or failure keeps the old file.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return falhaArquivo(arquivo, f.errorString());
    QXmlStreamWriter x(&f);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("relatorio"));
    x.writeAttribute(QStringLiteral("titulo"), d.titulo());
    x.writeAttribute(QStringLiteral("criador"), criadorDocumentos());
    const QStringList titulos = d.titulosDetalhe();
    const int n = d.linhasImpressas();
    for (int i = 0; i < n; ++i) {
        if ((i % 500) == 0 && p && !p(i, n)) {
            f.cancelWriting();
            return ResultadoExportacao::interrompida();
        }
        x.writeStartElement(QStringLiteral("linha"));
        const QVector<CelulaDetalhe> cs = d.celulasDetalhe(i);
        for (int c = 0; c < cs.size(); ++c) {
            x.writeStartElement(QStringLiteral("campo"));
            // A cell beyond the known titles gets an empty title attribute.
            x.writeAttribute(QStringLiteral("titulo"), c < titulos.size() ? titulos[c] : QString());
            // The value as a program reads it back: decimal point, ISO dates.
            const ValorCelula v = valorCelula(cs[c]);
            // Money, numbers and codes carry their decimal text; dates, date-times and times get
            // ISO text; plain text cells have no valor at all.
            if (!v.decimal.isEmpty())
                x.writeAttribute(QStringLiteral("valor"), v.decimal);
            else if (v.tipo == ValorCelula::Data)
                x.writeAttribute(QStringLiteral("valor"), v.quando.date().toString(Qt::ISODate));
            else if (v.tipo == ValorCelula::DataHora)
                x.writeAttribute(QStringLiteral("valor"), v.quando.toString(Qt::ISODate));
            else if (v.tipo == ValorCelula::Hora)
                x.writeAttribute(QStringLiteral("valor"), v.quando.time().toString(Qt::ISODate));
            x.writeCharacters(cs[c].texto);
            x.writeEndElement();
        }
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeEndDocument();
    // A writer error (such as a failed device write) or a failed commit reports QSaveFile's error
    // text.
    if (x.hasError() || !f.commit())
        return falhaArquivo(arquivo, f.errorString());
    if (p)
        p(n, n);
    return ResultadoExportacao::gravado(arquivo);
}

namespace {
// Hands the bytes to shapelib as they are, without its own number or date formatting; callers pass
// only ASCII digits, spaces and points.
bool gravarDireto(DBFHandle h, int linha, int campo, const QString& texto)
{
    QByteArray b = texto.toLatin1();
    return DBFWriteAttributeDirectly(h, linha, campo, b.data());
}
} // namespace

// Makes two passes over the rows: the first fixes each column's field type and width, the second
// writes the records into a temporary .dbf that replaces the destination only when complete.
ResultadoExportacao exportarDbf(const DocumentoRelatorio& d, const QString& arquivo, const ProgressoExportacao& p)
{
    const QStringList titulos = d.titulosDetalhe();
    const int n = d.linhasImpressas();
    // Field types come from the first printed row; a column whose later rows do not fit its type
    // is written as text from the start.
    const int colunas = int(titulos.size());
    // Columns start as text with width 1; the first row sets each column's type and later rows can
    // only demote it to text.
    QVector<ValorCelula::Tipo> tipos(colunas, ValorCelula::Texto);
    QVector<int> larguras(colunas, 1);
    for (int i = 0; i < n; ++i) {
        const QVector<CelulaDetalhe> cs = d.celulasDetalhe(i);
        for (int c = 0; c < colunas && c < cs.size(); ++c) {
            const ValorCelula v = valorCelula(cs[c]);
            // A later row whose type differs demotes the column unless its printed text is empty:
            // a money column with an empty cell stays money, one holding "n/d" becomes text.
            if (i == 0)
                tipos[c] = v.tipo;
            else if (tipos[c] != v.tipo && !(cs[c].texto.isEmpty()))
                tipos[c] = ValorCelula::Texto;
            // Widths follow the longest printed text, later bounded to dBase's 1 to 254 characters
            // for string fields.
            larguras[c] = qMax(larguras[c], int(cs[c].texto.size()));
        }
    }
    // The library names the file itself (its name without extension + ".dbf").
    QString base = arquivo;
    // Removing the extension gives names like "vendas_parcial.dbf" for "vendas.dbf", so the
    // library's extension handling leaves the temporary name as intended.
    if (base.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive))
        base.chop(4);
    const QString temporario = base + QStringLiteral("_parcial.dbf");
    QFile::remove(temporario);
    // Windows-1252 (code page 87 for dBase readers), as the store's database keeps its texts.
    const QByteArray nome = QFile::encodeName(temporario);
    DBFHandle h = DBFCreateEx(nome.constData(), "LDID/87");
    if (!h)
        return falhaArquivo(arquivo);
    QStringEncoder cp1252("windows-1252");
    QStringEncoder latin1(QStringConverter::Latin1);
    // Falls back to Latin-1 when no windows-1252 converter is available.
    QStringEncoder& codificar = cp1252.isValid() ? cp1252 : latin1;
    QStringList usados;
    bool ok = true;
    for (int c = 0; c < colunas && ok; ++c) {
        // dBase field names: up to 10 ASCII letters, digits or "_", unique.
        QString campo;
        // Decomposing first lets accents drop out as separate marks: "Preço unit." gives
        // "PRECO_UNIT", and other punctuation is dropped.
        for (const QChar ch : titulos[c].normalized(QString::NormalizationForm_D).toUpper())
            if ((ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) || ch.isDigit())
                campo += ch;
            else if (ch == QLatin1Char(' ') || ch == QLatin1Char('_'))
                campo += QLatin1Char('_');
        campo = campo.left(10);
        // Names that end up empty or start with a digit take the column's number: a third column
        // titled "1º lote" becomes "C3".
        if (campo.isEmpty() || campo[0].isDigit())
            campo = QStringLiteral("C%1").arg(c + 1);
        // A clash swaps the tail for a counter while staying within ten characters: a second
        // "VALOR_TOTA" becomes "VALOR_TOT2".
        for (int k = 2; usados.contains(campo); ++k)
            campo = campo.left(10 - int(QString::number(k).size())) + QString::number(k);
        usados << campo;
        const QByteArray nc = campo.toLatin1();
        switch (tipos[c]) {
        case ValorCelula::Moeda:
        case ValorCelula::Numero:
            // Money and numbers share a 19-wide field with two decimals.
            ok = DBFAddField(h, nc.constData(), FTDouble, 19, 2) >= 0;
            break;
        case ValorCelula::Inteiro:
            // Codes become an 18-digit integer field.
            ok = DBFAddField(h, nc.constData(), FTInteger, 18, 0) >= 0;
            break;
        case ValorCelula::Data:
            // Dates use dBase's 8-character YYYYMMDD field.
            ok = DBFAddField(h, nc.constData(), FTDate, 8, 0) >= 0;
            break;
        // Date-times, times and text columns are string fields holding the printed text.
        default:
            ok = DBFAddField(h, nc.constData(), FTString, qBound(1, larguras[c], 254), 0) >= 0;
            break;
        }
    }
    for (int i = 0; i < n && ok; ++i) {
        // A stop closes and deletes the temporary file; the destination is left untouched.
        if ((i % 500) == 0 && p && !p(i, n)) {
            DBFClose(h);
            QFile::remove(temporario);
            return ResultadoExportacao::interrompida();
        }
        const QVector<CelulaDetalhe> cs = d.celulasDetalhe(i);
        for (int c = 0; c < colunas && ok; ++c) {
            // Rows with fewer cells than titles fill the rest with empty cells, which are written
            // as NULL.
            const CelulaDetalhe vazia;
            const CelulaDetalhe& cel = c < cs.size() ? cs[c] : vazia;
            const ValorCelula v = valorCelula(cel);
            // Cells with neither text nor value are written as NULL instead of blanks, whatever
            // the column's type.
            if (cel.texto.isEmpty() && v.tipo == ValorCelula::Texto) {
                ok = DBFWriteNULLAttribute(h, i, c);
                continue;
            }
            switch (tipos[c]) {
            case ValorCelula::Moeda:
            case ValorCelula::Numero:
                // The decimal text goes as it is: the double would lose cents near the column's limit.
                ok = gravarDireto(h, i, c, QStringLiteral("%1").arg(v.decimal, 19));
                break;
            case ValorCelula::Inteiro:
                ok = gravarDireto(h, i, c, QStringLiteral("%1").arg(v.decimal, 18));
                break;
            case ValorCelula::Data:
                ok = gravarDireto(h, i, c, v.quando.date().toString(QStringLiteral("yyyyMMdd")));
                break;
            default: {
                // Text is cut to the longest string field and encoded for the code page declared
                // in the header.
                const QByteArray t = codificar.encode(cel.texto.left(254));
                ok = DBFWriteStringAttribute(h, i, c, t.constData());
                break;
            }
            }
        }
    }
    // The handle is closed before the rename, on success or failure alike, so that shapelib
    // releases the file first.
    DBFClose(h);
    return colocarNoLugar(ok, temporario, arquivo, p, n);
}
