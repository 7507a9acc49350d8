// The print choice of the widget-backed stand-in: the dialog's print-to-file is kept under a name
// that says where the print goes, and printing to that name writes the PDF.
#include "platform/Plataforma.h"
#include "platform/gui/PlataformaGui.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

class TstImpressaoGui : public QObject {
    Q_OBJECT
private slots:
    void arquivoPdfEscolhidoTemNomeEImprime()
    {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("recibo.pdf"));
        QPrinter escolhida;
        escolhida.setOutputFormat(QPrinter::PdfFormat);
        escolhida.setOutputFileName(arquivo);
        const QString destino = destinoDaImpressora(escolhida);
        QCOMPARE(destino, QStringLiteral("Arquivo PDF: ") + arquivo);

        // The kept name points the next dialog (and the print) at the same file.
        QPrinter outra;
        apontarImpressora(outra, destino);
        QCOMPARE(outra.outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(outra.outputFileName(), arquivo);

        plataformaGuiInstalar();
        QString erro;
        QVERIFY2(plataforma().impressao->imprimirTexto(destino, QFont(), QStringLiteral("RECIBO\nR$ 1,00"), &erro), qPrintable(erro));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(4) == "%PDF");
    }
};

QTEST_MAIN(TstImpressaoGui)
#include "tst_impressaoGui.moc"
