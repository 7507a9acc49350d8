/*
 * Implements the platform's message, file-dialog and printing services on Qt widgets, and
 * registers them together with the progress dialog. Every box and dialog is parented to the modal
 * widget on screen, or else to the active window, so it opens above whatever dialog is already up.
 * A print destination is kept as a plain string: either a printer name, or the "Arquivo PDF: "
 * prefix followed by a file path. destinoDaImpressora and apontarImpressora convert between that
 * string and a QPrinter setup. The installed service objects are function-local statics that live
 * until the program exits.
 */
#include "platform/gui/PlataformaGui.h"

#include "platform/Plataforma.h"
#include "platform/gui/ProgressoGui.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace {
// Prefix that marks a destination as a PDF file. apontarImpressora strips exactly its length, so
// both directions must use this one constant.
const QString kArquivoPdf = QStringLiteral("Arquivo PDF: ");
} // namespace

// Inverse of apontarImpressora: a PDF printer yields the prefix plus its output file, and any
// other printer yields its name. Storing this string and pointing a printer at it again restores
// the same choice.
QString destinoDaImpressora(const QPrinter& impressora)
{
    if (impressora.outputFormat() == QPrinter::PdfFormat)
        return kArquivoPdf + impressora.outputFileName();
    return impressora.printerName();
}

// Example: "Arquivo PDF: C:/r.pdf" sets PdfFormat with output file "C:/r.pdf". "HP" selects that
// native printer, and "" selects the system default.
void apontarImpressora(QPrinter& impressora, const QString& destino)
{
    if (destino.startsWith(kArquivoPdf)) {
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(destino.mid(kArquivoPdf.size()));
        return;
    }
    // Native format is set explicitly, so a QPrinter that was pointed at a PDF file earlier goes
    // back to a real device.
    impressora.setOutputFormat(QPrinter::NativeFormat);
    // The default printer name may itself be empty when no printer is installed.
    impressora.setPrinterName(destino.isEmpty() ? QPrinterInfo::defaultPrinterName() : destino);
}

namespace {
// The modal widget comes first, so a box opened from inside a dialog stacks on that dialog and not
// on the main window. The result is null when the application has no active window.
QWidget* janelaAtiva()
{
    QWidget* w = QApplication::activeModalWidget();
    return w ? w : QApplication::activeWindow();
}

class MensagensGui final : public IMensagens {
public:
    // Shows a single OK button. Icone::Nenhum leaves the box without an icon.
    void mostrar(Icone icone, const QString& legenda, const QString& texto) override
    {
        QMessageBox box(janelaAtiva());
        box.setWindowTitle(legenda);
        box.setText(texto);
        switch (icone) {
        case Icone::Informacao: box.setIcon(QMessageBox::Information); break;
        case Icone::Aviso: box.setIcon(QMessageBox::Warning); break;
        case Icone::Erro: box.setIcon(QMessageBox::Critical); break;
        case Icone::Pergunta: box.setIcon(QMessageBox::Question); break;
        case Icone::Nenhum: break;
        }
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.exec();
    }
    bool perguntar(const QString& legenda, const QString& texto) override
    {
        // A plain question defaults to Sim.
        return perguntarCom(legenda, texto, Icone::Pergunta, true);
    }
    // Only Icone::Aviso gets the warning icon; any other value, Erro included, shows the question
    // icon. simPadrao chooses which button Enter triggers.
    bool perguntarCom(const QString& legenda, const QString& texto, Icone icone, bool simPadrao) override
    {
        QMessageBox box(janelaAtiva());
        box.setWindowTitle(legenda);
        box.setText(texto);
        box.setIcon(icone == Icone::Aviso ? QMessageBox::Warning : QMessageBox::Question);
        QPushButton* sim = box.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
        QPushButton* nao = box.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
        box.setDefaultButton(simPadrao ? sim : nao);
        // Esc and the close box act as Não, so closing the box never counts as a yes.
        box.setEscapeButton(nao);
        box.exec();
        // True only when Sim was actually pressed.
        return box.clickedButton() == sim;
    }
};

// Filters arrive in the "Descrição|*.ext" form the program uses everywhere.
QString filtroQt(const QString& filtro)
{
    if (!filtro.contains(QLatin1Char('|')))
        return filtro;
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList r;
    for (int i = 0; i + 1 < partes.size(); i += 2)
        r << partes[i].trimmed() + QStringLiteral(" (") + partes[i + 1].trimmed().replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
    return r.join(QStringLiteral(";;"));
}

class DialogosGui final : public IDialogos {
public:
    QString abrirArquivo(const QString& titulo, const QString& pasta, const QString& filtro) override
    {
        // Returns an empty string when the clerk cancels.
        return QFileDialog::getOpenFileName(janelaAtiva(), titulo, pasta, filtroQt(filtro));
    }
    QString salvarArquivo(const QString& titulo, const QString& caminhoInicial, const QString& filtro) override
    {
        return QFileDialog::getSaveFileName(janelaAtiva(), titulo, caminhoInicial, filtroQt(filtro));
    }
    QString escolherPasta(const QString& titulo, const QString& pasta) override
    {
        return QFileDialog::getExistingDirectory(janelaAtiva(), titulo, pasta);
    }
    std::optional<ArquivoTextoEscolhido> abrirArquivoTexto(const QString& titulo, const QString& filtro,
        const QStringList& codificacoes) override
    {
        return arquivoTexto(titulo, filtro, QString(), codificacoes, QFileDialog::AcceptOpen);
    }
    std::optional<ArquivoTextoEscolhido> salvarArquivoTexto(const QString& titulo, const QString& filtro,
        const QString& extensaoPadrao, const QStringList& codificacoes) override
    {
        return arquivoTexto(titulo, filtro, extensaoPadrao, codificacoes, QFileDialog::AcceptSave);
    }

private:
    // Qt's own dialog (the system one takes no extra controls) with the encoding list below the
    // file type.
    static std::optional<ArquivoTextoEscolhido> arquivoTexto(const QString& titulo, const QString& filtro,
        const QString& extensao, const QStringList& codificacoes, QFileDialog::AcceptMode modo)
    {
        QFileDialog d(janelaAtiva(), titulo, QString(), filtroQt(filtro));
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setAcceptMode(modo);
        // Opening demands an existing file; saving accepts a new name.
        d.setFileMode(modo == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        if (!extensao.isEmpty())
            d.setDefaultSuffix(extensao.startsWith(QLatin1Char('.')) ? extensao.mid(1) : extensao);
        // The dialog owns the combo, which stays valid until d goes out of scope after its text
        // has been read.
        auto* combo = new QComboBox(&d);
        combo->setObjectName(QStringLiteral("codificacao"));
        combo->addItems(codificacoes);
        // If the layout is not a grid, the combo is never placed in it. The returned encoding is
        // still whichever item is current.
        if (auto* grade = qobject_cast<QGridLayout*>(d.layout())) {
            // Uses the row after the last existing one, so the encoding list sits below the
            // file-type row.
            const int linha = grade->rowCount();
            grade->addWidget(new QLabel(QStringLiteral("Codificação:"), &d), linha, 0);
            grade->addWidget(combo, linha, 1);
        }
        // Cancel, or an accept with no file selected, gives nullopt.
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
            return std::nullopt;
        // The encoding is the combo's current text, which is empty when codificacoes was empty.
        return ArquivoTextoEscolhido{d.selectedFiles().constFirst(), combo->currentText()};
    }
};
class ImpressaoGui final : public IImpressao {
public:
    QStringList impressoras() override { return QPrinterInfo::availablePrinterNames(); }
    QString impressoraPadrao() override { return QPrinterInfo::defaultPrinterName(); }
    std::optional<QString> escolherImpressora(const QString& atual) override
    {
        QPrinter impressora;
        if (!atual.isEmpty())
            apontarImpressora(impressora, atual);
        QPrintDialog dlg(&impressora, janelaAtiva());
        if (dlg.exec() != QDialog::Accepted)
            return std::nullopt;
        return destinoDaImpressora(impressora);
    }
    std::optional<QFont> escolherFonte(const QFont& atual, int menor, int maior) override
    {
        bool ok = false;
        QFont f = QFontDialog::getFont(&ok, atual, janelaAtiva(), QString(), QFontDialog::DontUseNativeDialog);
        if (!ok)
            return std::nullopt;
        // A font sized in pixels reports a point size of -1, so only point sizes are clamped. For
        // example, 30 with a range of 8..20 becomes 20.
        if (f.pointSize() > 0)
            f.setPointSize(qBound(menor, f.pointSize(), maior));
        return f;
    }
    bool imprimirTexto(const QString& nome, const QFont& fonte, const QString& texto, QString* erro) override
    {
        const QString alvo = nome.isEmpty() ? QPrinterInfo::defaultPrinterName() : nome;
        const bool arquivo = alvo.startsWith(kArquivoPdf);
        // A PDF destination skips the printer lookup. With no default printer, or a name the
        // system does not know, the call fails before any QPrinter is built, and each case gets
        // its own message.
        if (!arquivo && (alvo.isEmpty() || QPrinterInfo::printerInfo(alvo).isNull())) {
            if (erro)
                *erro = alvo.isEmpty() ? QStringLiteral("Nenhuma impressora instalada.")
                                       : QStringLiteral("A impressora \"%1\" não está disponível.").arg(alvo);
            return false;
        }
        QPrinter impressora;
        apontarImpressora(impressora, alvo);
        impressora.setDocName(QStringLiteral("Recibo"));
        impressora.setFullPage(false);
        QPainter p;
        if (!impressora.isValid() || !p.begin(&impressora)) {
            if (erro)
                *erro = QStringLiteral("Não foi possível iniciar a impressão em \"%1\".").arg(alvo);
            return false;
        }
        // The font is rebuilt for the painter's device, so its metrics follow the printer's
        // resolution rather than the screen's.
        p.setFont(QFont(fonte, p.device()));
        const QFontMetrics fm = p.fontMetrics();
        const int altura = fm.lineSpacing();
        // Bottom of the printable area in device units. A line is drawn on the current page while
        // its baseline is not below it.
        const int limite = p.viewport().height();
        // The first baseline sits at the ascent, so the top line's glyphs start at the top of the
        // printable area.
        int y = fm.ascent();
        // CRLF is normalized first, so Windows line ends do not leave a '\r' on every line.
        const QStringList linhas = QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
        for (const QString& linha : linhas) {
            // The check runs before drawing. With ascent 40, spacing 50 and limit 1000, baselines
            // 40, 90 … 990 fit 20 lines on a page. The 21st line, at 1040, moves to a new page and
            // starts again at 40.
            if (y > limite) {
                if (!impressora.newPage()) {
                    // The painter is ended before returning, so the job is closed even on failure.
                    p.end();
                    if (erro)
                        *erro = QStringLiteral("A impressora \"%1\" recusou uma nova página.").arg(alvo);
                    return false;
                }
                y = fm.ascent();
            }
            p.drawText(0, y, linha);
            y += altura;
        }
        // end() reports whether the job was finished, which is the last point where printing can
        // fail.
        if (!p.end()) {
            if (erro)
                *erro = QStringLiteral("A impressão em \"%1\" não foi concluída.").arg(alvo);
            return false;
        }
        return true;
    }
};
} // namespace

void plataformaGuiInstalar()
{
    static MensagensGui m;
    static DialogosGui d;
    static ImpressaoGui i;
    static ProgressoGui p;
    // Passes nullptr for the third and fourth services, so this function installs nothing for
    // them.
    plataformaInstalar(Plataforma{&m, &d, nullptr, nullptr, &i, &p});
}
