// The receipt windows: the thermal print window printing through the print stand-in (keys,
// printer choice, columns, margins, a failed job, automatic printing) and the payment receipt
// end to end; the A4 receipt's numbering, its refusals and its confirmation.
#include "base/PastaPrograma.h"
#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "booklets/GeradorDados.h"
#include "db/funcaoQuery.h"
#include "documents/ReciboReceber.h"
#include "documents/TextoTermico.h"
#include "documents/gui/AbrirRecibos.h"
#include "documents/gui/TformVisualizarRelatorio.h"
#include "documents/gui/uImpressaoTermica.h"
#include "documents/gui/uModuloRecibo.h"
#include "support/AmbienteTeste.h"
#include "support/JanelaTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSqlQuery>

namespace {
// Text generator handed to the print window: a rule of as many '=' as the requested columns, then
// CRLF and "FIM"; the second argument is ignored. With 80 columns it gives 80 '=' then "\r\nFIM",
// which the preview then shows with a plain "\n".
QString textoDe(int colunas, const QString&)
{
    return QString(colunas, QLatin1Char('=')) + QStringLiteral("\r\nFIM");
}

// Returns the first column of the first row of a query on the generator connection, or an empty
// QVariant when the query fails or returns no row, so toInt() yields 0 in those cases.
QVariant gerador(const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(nomeConexaoGerador()));
    if (!q.exec(sql) || !q.next())
        return {};
    return q.value(0);
}

// Reads one key from the INI file given by configIni(), so the tests can check what the windows
// saved.
QString ini(const char* secao, const char* chave)
{
    return funcaoConfigINILer(QString::fromLatin1(secao), QString::fromLatin1(chave), configIni());
}
} // namespace

class TstRecibosJanelas : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test slot, so a generator connection opened by one test is not reused by
    // the next.
    void cleanup() { fecharGeradorDados(); }

    // With no printer stored for the "receber" origin, the window asks the platform, which answers
    // "PDF". The test checks that the choice is shown and saved, and that F6 prints with the
    // chosen font and columns and then accepts the dialog.
    void imprimeComF6NaImpressoraEscolhida()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        QVERIFY(amb.ok());
        PlataformaTeste& p = amb.plataforma;
        // Written before carregarConfiguracoes(), because the stored width is read when the
        // settings load.
        QVERIFY(funcaoConfigINIGravar(QStringLiteral("ImpressoraTermicaPadraoreceber"), QStringLiteral("TamanhoColuna"),
            QStringLiteral("90"), configIni()));
        p.impressorasEscolhidas.enqueue(QStringLiteral("PDF")); // nothing stored: the choice is offered

        TformImpressaoTermica j;
        // OrigemID and the generator are set before carregarConfiguracoes(), since the origin is
        // appended to the settings group names ("ImpressoraTermicaPadrao" + "receber") that are
        // read and written here.
        j.OrigemID = QStringLiteral("receber");
        j.funcaoGerarTexto = textoDe;
        j.carregarConfiguracoes();
        QVERIFY(ativar(&j));
        QCOMPARE(j.lbimpressora->text(), QStringLiteral("Impressão sairá em: PDF"));
        QCOMPARE(j.tamanhoColunaImpressao, 80); // 90 is accepted, the slider stops at 80
        QCOMPARE(j.GroupBoxPreVisualizacao->title(), QStringLiteral("Pré-visualização da impressão com 80 colunas."));
        QCOMPARE(j.memo1->toPlainText(), QString(80, QLatin1Char('=')) + QStringLiteral("\nFIM"));
        QCOMPARE(ini("ImpressoraTermicaPadraoreceber", "PrinterName"), QStringLiteral("PDF"));
        QCOMPARE(ini("ImpressoraTermicaPadraoreceber", "PrinterIndex"), QStringLiteral("1"));

        // Columns and margins from the settings group.
        j.acAjustarColunas->trigger();
        QVERIFY(j.GroupBoxConfiguracoes->isVisible());
        j.TrackBarColunas->setValue(32);
        // Margin index 3 pads each line with three blanks on both sides, so the 32 '=' line
        // becomes 3 + 32 + 3 = 38 characters and "FIM" becomes "   FIM   ".
        j.comboMargens->setCurrentIndex(3);
        QCOMPARE(ini("ImpressoraTermicaPadraoreceber", "Margens"), QStringLiteral("3"));
        QCOMPARE(j.memo1->toPlainText(), QStringLiteral("   ") + QString(32, QLatin1Char('=')) + QStringLiteral("   \n   FIM   "));
        // The font chosen goes to the preview and the print job, and is remembered.
        QFont f(QStringLiteral("DejaVu Sans Mono"));
        f.setPointSize(7);
        p.fontesEscolhidas.enqueue(f);
        j.bntAjustarFonte->click();
        QCOMPARE(j.memo1->font().pointSize(), 7);
        QCOMPARE(ini("ImpressoraTermicaFontereceber", "Size"), QStringLiteral("7"));

        j.memo1->setFocus();
        tecla(Qt::Key_F6);
        QCOMPARE(p.impressos.size(), 1);
        QCOMPARE(p.impressos[0].impressora, QStringLiteral("PDF"));
        QCOMPARE(p.impressos[0].fonte.pointSize(), 7);
        // The job text is the preview with one leading space and one trailing newline added; the
        // margins are already part of memo1's text.
        QCOMPARE(p.impressos[0].texto, QStringLiteral(" ") + j.memo1->toPlainText() + QStringLiteral("\n"));
        QVERIFY(!j.isVisible());
        QCOMPARE(j.result(), int(QDialog::Accepted));
        // The saved width is the slider's final 32, not the 90 written at the start.
        QCOMPARE(ini("ImpressoraTermicaPadraoreceber", "TamanhoColuna"), QStringLiteral("32"));
    }

    // A failing job shows an error, prints nothing and keeps the window open. After the failure is
    // cleared, Imprimir prints to the stored printer and closes the window.
    void trabalhoQueFalhaMantemAJanelaAberta()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        QVERIFY(amb.ok());
        PlataformaTeste& p = amb.plataforma;
        // Stored under an empty origin, which matches this window because its OrigemID is left
        // unset.
        QVERIFY(gravarImpressoraTermica(QString(), 0, QStringLiteral("Termica Balcao")));
        // A non-empty falhaImpressao makes the platform's print job fail with this text, which
        // must then appear in the error message.
        p.falhaImpressao = QStringLiteral("Impressora sem papel");

        TformImpressaoTermica j;
        j.textoSimplesDireto = QStringLiteral("FECHAMENTO DO CAIXA\r\nSALDO R$ 10,00");
        j.funcaoGerarTexto = textoDe; // a ready-made text wins over the generator
        j.carregarConfiguracoes();
        QVERIFY(ativar(&j));
        // The CRLF in the ready-made text shows as an ordinary line break in the preview.
        QCOMPARE(j.memo1->toPlainText(), QStringLiteral("FECHAMENTO DO CAIXA\nSALDO R$ 10,00"));
        tecla(Qt::Key_Return);
        QVERIFY(j.isVisible());
        QCOMPARE(p.mensagens.size(), 1);
        QCOMPARE(p.mensagens[0].icone, Icone::Erro);
        QVERIFY(p.mensagens[0].texto.contains(QStringLiteral("Impressora sem papel")));
        QVERIFY(p.impressos.isEmpty());

        p.falhaImpressao.clear();
        j.bntImprimir->click();
        QCOMPARE(p.impressos.size(), 1);
        QCOMPARE(p.impressos[0].impressora, QStringLiteral("Termica Balcao"));
        QVERIFY(!j.isVisible());
    }

    // When the printer choice is cancelled (nullopt), the name stays empty and the label names the
    // default printer. imprimir() is called without showing the window, still succeeds, and sends
    // the job with an empty printer name.
    void cancelarAEscolhaUsaAImpressoraPadrao()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        QVERIFY(amb.ok());
        PlataformaTeste& p = amb.plataforma;
        p.impressorasEscolhidas.enqueue(std::nullopt);
        TformImpressaoTermica j;
        j.funcaoGerarTexto = textoDe;
        j.carregarConfiguracoes();
        QCOMPARE(j.lbimpressora->text(), QStringLiteral("  Arquivo será impresso na impressora padrão."));
        QCOMPARE(j.impressoraEscolhida(), QString());
        QVERIFY(j.imprimir());
        QCOMPARE(p.impressos.size(), 1);
        QCOMPARE(p.impressos[0].impressora, QString());
    }

    // A payment receipt with automatic printing turned on goes straight to the printer: no window
    // needs activating and no message is shown.
    void reciboDoReceberImpressoAutomaticamente()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        PlataformaTeste& p = amb.plataforma;
        amb.logar(amb.inserirFuncionario(QStringLiteral("CAIXA 1")), QStringLiteral("CAIXA 1"));
        QVERIFY(funcaoExecutaQuery(QStringLiteral(
            "INSERT INTO EMPRESA (EMP_NOME, EMP_APELIDO, EMP_DOC_FIN, EMP_TELEFONE, EMP_LOGADOURO, EMP_NUMERO, EMP_BAIRRO, "
            "EMP_CEP, EMP_CIDADE, EMP_ESTADO, EMP_PAIS) VALUES ('LOCADORA X', 'X', '1', '1133334444', 'RUA A', '10', "
            "'CENTRO', '01001-000', 'SAO PAULO', 'SP', 'BRASIL')")));
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME, CLI_DOC_FIN) VALUES (7, 'MARIA', '11144477735')")));
        const QString parcela = QStringLiteral("INSERT INTO RECEBER (REC_CODIGO, REC_CONTA, REC_CLIENTE, REC_DT_EMISSAO, "
                                               "REC_HR_EMISSAO, REC_VR_TOTAL, REC_VR_RECEBIDO) VALUES (?, 'A', 7, CURRENT_DATE, CURRENT_TIME, ?, ?)");
        // Receivable 1 is 100 with 60 received, and receivable 2 is 20 with nothing received
        // (NULL). Both belong to client 7, so the expected "Total Restante: R$ 60,00" matches the
        // 40 left on the first plus the 20 of the second.
        QVERIFY(funcaoExecutaQuery(parcela, {1, 100, 60}));
        QVERIFY(funcaoExecutaQuery(parcela, {2, 20, QVariant()}));
        QVERIFY(gravarImpressoraTermica(QStringLiteral("receber"), 0, QStringLiteral("Termica Balcao")));
        // Margin 3 for "receber" produces the three-blank padding checked on every line below.
        QVERIFY(gravarMargensTermicas(QStringLiteral("receber"), 3));
        // With "auto" set to true in the default group, the receipt is printed without user
        // interaction, so a null parent is enough.
        QVERIFY(funcaoConfigINIGravar(QStringLiteral("ImpressoraTermicaPadrao"), QStringLiteral("auto"), QStringLiteral("true"), configIni()));

        QVERIFY(imprimirReciboReceber(nullptr, 1, QStringLiteral("DINHEIRO"), QStringLiteral("R$ 60,00"), QStringLiteral("receber")));
        QCOMPARE(p.impressos.size(), 1);
        // mid(1) removes the single leading space that the print adds, as seen in the first test.
        const QStringList linhas = p.impressos[0].texto.mid(1).split(QLatin1Char('\n'));
        // "LOCADORA X" is 10 characters; centred in 42 columns, it leaves 32 blanks, 16 on each
        // side.
        QCOMPARE(linhas.at(1), QStringLiteral("   ") + QString(16, QLatin1Char(' ')) + QStringLiteral("LOCADORA X")
                + QString(16, QLatin1Char(' ')) + QStringLiteral("   ")); // 42 columns and 3 blanks each side: 48
        QCOMPARE(linhas.at(1).size(), 48);
        QVERIFY(linhas.contains(QStringLiteral("   Cliente: MARIA   ")));
        // The CPF is stored as bare digits and printed in its punctuated form.
        QVERIFY(linhas.contains(QStringLiteral("   CPF: 111.444.777-35   ")));
        QVERIFY(linhas.contains(QStringLiteral("   Valor Pago: R$ 60,00   ")));
        QVERIFY(linhas.contains(QStringLiteral("   Total Restante: R$ 60,00   ")));
        QVERIFY(linhas.contains(QStringLiteral("   Atendente: CAIXA 1   ")));
        QVERIFY(p.mensagens.isEmpty());

        // A receivable that is gone: said, nothing printed.
        QVERIFY(!imprimirReciboReceber(nullptr, 99, QStringLiteral("DINHEIRO"), QString(), QStringLiteral("receber")));
        // Still one printed job: the call for the missing receivable added only an error message.
        QCOMPARE(p.impressos.size(), 1);
        QCOMPARE(p.mensagens.size(), 1);
        QCOMPARE(p.mensagens[0].icone, Icone::Erro);
    }

    // The A4 receipt window takes its number from stored receipts and shows it read-only. It
    // refuses a zero value, saves the receipt and the typed payer on confirmation, and remembers
    // the chosen model across openings.
    void reciboA4NumeradoRecusaValorZeroEConfirma()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        PlataformaTeste& p = amb.plataforma;
        instalarArquivosPrograma(amb.pasta());
        // The doubled quote is SQL escaping, so the stored name is ANA D'AVILA.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME, CLI_DOC_FIN, CLI_LOGADOURO, CLI_CIDADE, CLI_STATUS) "
                                                  "VALUES (5, 'ANA D''AVILA', '11144477735', 'RUA B', 'CAMPINAS', 1)")));
        {
            TformModuloRecibo j;
            QVERIFY(ativar(&j));
            QCOMPARE(j.ed_numero->text(), QStringLiteral("1"));
            QVERIFY(j.ed_numero->isReadOnly());
            QCOMPARE(j.ed_data->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_nome"));
            // The name is typed in lower case, yet the CPF of 'ANA D''AVILA' is filled in below,
            // so the name lookup does not depend on case.
            digitar(QStringLiteral("ana d'avila"));
            tecla(Qt::Key_Return); // leaving the name fills the document of the client of that name
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_doc_fin"));
            tecla(Qt::Key_Return);
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_valor"));
            QCOMPARE(j.ed_doc_fin->text(), QStringLiteral("111.444.777-35"));
            QCOMPARE(j.lbDocFin->text(), QStringLiteral("CPF"));
            digitar(QStringLiteral("0"));
            j.ed_referente->setText(QStringLiteral("SERVIÇOS"));
            j.bntConfirmar->click();
            // A zero value gives exactly one message, puts the focus back on the value field, and
            // writes no RECIBOS row.
            QCOMPARE(p.textos(), QStringList{QStringLiteral("Informe o valor do recibo")});
            QCOMPARE(p.mensagens[0].legenda, QStringLiteral("Mensagem"));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(j.ed_valor));
            QCOMPARE(gerador(QStringLiteral("SELECT COUNT(*) FROM RECIBOS")).toInt(), 0);

            j.ed_valor->setText(QStringLiteral("121,35"));
            // Setting the value fills the amount in words at once.
            QCOMPARE(j.ed_extenso->text(), QStringLiteral("cento e vinte e um reais e trinta e cinco centavos"));
            // This model index is the one later found in "modelo_selecionado" and restored when
            // the window is opened again.
            j.ed_modelo->setCurrentIndex(1);
            bool mostrou = false;
            // The handler runs when the preview opens and rejects it; the receipt dialog must stay
            // open afterwards.
            quandoAbrir<TformVisualizarRelatorio>([&mostrou](TformVisualizarRelatorio* v) {
                mostrou = true;
                v->reject();
            });
            j.bntConfirmar->click();
            QVERIFY(mostrou);
            QVERIFY(j.isVisible()); // the dialog stays open
            QCOMPARE(gerador(QStringLiteral("SELECT RECIBO_NUMERO FROM RECIBOS")).toInt(), 1);
            QCOMPARE(gerador(QStringLiteral("SELECT RECIBO_EXTENSO FROM RECIBOS")).toString(),
                QStringLiteral("cento e vinte e um reais e trinta e cinco centavos"));
            // The first client row now holds the name as typed, while its address field still
            // holds "RUA B".
            QCOMPARE(gerador(QStringLiteral("SELECT CLI_NOME FROM CLIENTES")).toString(), QStringLiteral("ana d'avila"));
            QCOMPARE(gerador(QStringLiteral("SELECT CLI_LOGADOURO FROM CLIENTES")).toString(), QStringLiteral("RUA B"));
            j.reject();
        }
        // Read after the block has destroyed the first dialog.
        QCOMPARE(ini("Recibos", "modelo_selecionado"), QStringLiteral("1"));
        QSqlQuery q(QSqlDatabase::database(nomeConexaoGerador()));
        // Moving the stored number to 57 shows that the next number comes from RECIBOS: 57 + 1
        // gives the 58 expected below.
        QVERIFY(q.exec(QStringLiteral("UPDATE RECIBOS SET RECIBO_NUMERO = 57")));

        // Opened empty again: the first payer row is reused, cleared; the next number is 58.
        TformModuloRecibo j;
        // Checked without ativar(): the number, the model and the empty payer are already set at
        // construction.
        QCOMPARE(j.ed_numero->text(), QStringLiteral("58"));
        QCOMPARE(j.ed_modelo->currentIndex(), 1);
        QCOMPARE(j.ed_nome->currentText(), QString());
        QCOMPARE(j.pagador().codigo, gerador(QStringLiteral("SELECT MIN(CLI_CODIGO) FROM CLIENTES")).toInt());
        j.checkNumeroManual->setChecked(true);
        QVERIFY(!j.ed_numero->isReadOnly());
        j.ed_numero->setText(QStringLiteral("300"));
        // Unchecking manual numbering discards the typed 300 and restores the generated 58.
        j.checkNumeroManual->setChecked(false);
        QCOMPARE(j.ed_numero->text(), QStringLiteral("58"));
        j.reject();
    }

    // A4 receipt opened from a receivable: the value is what was received, or an amount passed in.
    // With nothing received, neither the A4 nor the thermal receipt is produced.
    void reciboA4PreenchidoDoReceber()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        PlataformaTeste& p = amb.plataforma;
        instalarArquivosPrograma(amb.pasta());
        // An old record keeps its CPF with the points: still a CPF.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME, CLI_DOC_FIN) VALUES (7, 'MARIA', '111.444.777-35')")));
        const QString parcela = QStringLiteral("INSERT INTO RECEBER (REC_CODIGO, REC_CONTA, REC_CLIENTE, REC_DT_EMISSAO, "
                                               "REC_HR_EMISSAO, REC_VR_TOTAL, REC_VR_RECEBIDO, REC_OBS) VALUES "
                                               "(?, 'A', 7, CURRENT_DATE, CURRENT_TIME, ?, ?, 'PARCELA 1/3')");
        // Instalment 3 is 100 with 45.5 received; instalment 4 is 33.35 with nothing received.
        QVERIFY(funcaoExecutaQuery(parcela, {3, 100, 45.5}));
        QVERIFY(funcaoExecutaQuery(parcela, {4, 33.35, QVariant()}));
        bool conferido = false;
        // The handler runs when abrirReciboA4DoReceber opens the window. The checks are gathered
        // into one flag, which the test asserts after the call returns.
        quandoAbrir<TformModuloRecibo>([&conferido](TformModuloRecibo* j) {
            conferido = j->dadosCarregados && j->ed_nome->currentText() == QStringLiteral("MARIA")
                && j->ed_doc_fin->text() == QStringLiteral("111.444.777-35") && j->lbDocFin->text() == QStringLiteral("CPF")
                && j->ed_valor->text() == QStringLiteral("45,50")
                && j->ed_extenso->text() == QStringLiteral("quarenta e cinco reais e cinquenta centavos")
                && j->ed_referente->text() == QStringLiteral("PARCELA 1/3") && j->ed_numero->text() == QStringLiteral("1");
            // Registered inside the handler so that the preview opened by confirmar() is rejected
            // at once.
            quandoAbrir<TformVisualizarRelatorio>([](TformVisualizarRelatorio* v) { v->reject(); });
            j->confirmar();
            j->reject();
        });
        // The receipt states what was received, not the instalment's 100,00.
        abrirReciboA4DoReceber(nullptr, 3);
        QVERIFY(conferido);
        QVERIFY(p.mensagens.isEmpty());
        // A pre-filled receipt adds its own payer row.
        QCOMPARE(gerador(QStringLiteral("SELECT COUNT(*) FROM CLIENTES")).toInt(), 1);
        // The saved value is the 45.5 received.
        QCOMPARE(gerador(QStringLiteral("SELECT RECIBO_VALOR FROM RECIBOS")).toDouble(), 45.5);

        // Just received by the receiving dialog: that amount.
        quandoAbrir<TformModuloRecibo>([](TformModuloRecibo* j) {
            QCOMPARE(j->ed_valor->text(), QStringLiteral("12,00"));
            j->reject();
        });
        // An amount passed in (1200 cents) replaces the received value, so the field shows 12,00.
        abrirReciboA4DoReceber(nullptr, 3, Dinheiro::deCentavos(1200));

        // Nothing received: no receipt of either kind, a plain message each time.
        abrirReciboA4DoReceber(nullptr, 4);
        QVERIFY(!imprimirReciboRecebido(nullptr, 4, QStringLiteral("receber")));
        // Two identical warnings, one per call; neither call prints anything or adds a receipt, so
        // the count stays at 1.
        QCOMPARE(p.textos(), QStringList(2, textoReciboSemRecebimento()));
        QCOMPARE(p.mensagens[0].icone, Icone::Aviso);
        QVERIFY(p.impressos.isEmpty());
        QCOMPARE(gerador(QStringLiteral("SELECT COUNT(*) FROM RECIBOS")).toInt(), 1);

        // The thermal one of instalment 3: "Valor Pago" is the 45,50 received.
        QVERIFY(gravarImpressoraTermica(QStringLiteral("receber"), 0, QStringLiteral("Termica Balcao")));
        QVERIFY(funcaoConfigINIGravar(QStringLiteral("ImpressoraTermicaPadrao"), QStringLiteral("auto"), QStringLiteral("true"), configIni()));
        // With the printer and "auto" stored, the thermal receipt prints directly.
        QVERIFY(imprimirReciboRecebido(nullptr, 3, QStringLiteral("receber")));
        QCOMPARE(p.impressos.size(), 1);
        QVERIFY(p.impressos[0].texto.contains(QStringLiteral("Valor Pago: R$ 45,50")));
        QVERIFY(!p.impressos[0].texto.contains(QStringLiteral("100,00")));
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn, with cleanup() after each
// one.
QTEST_MAIN(TstRecibosJanelas)
#include "tst_recibosJanelas.moc"
