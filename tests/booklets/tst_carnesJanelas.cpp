// The generator windows from the keyboard: the booklet form filled from a client of the store,
// refused with 121 instalments, the models' fields, the instalment editor, and the promissory
// notes printed to a text file through the preview, each with the words of its own value.
#include "base/PastaPrograma.h"
#include "base/funcaoConfigINI.h"
#include "booklets/GeradorDados.h"
#include "booklets/gui/uGeradorCarnes.h"
#include "booklets/gui/uGeradorCarnesEditar.h"
#include "booklets/gui/uProgramaGerador.h"
#include "db/funcaoQuery.h"
#include "documents/gui/TformVisualizarRelatorio.h"
#include "support/AmbienteTeste.h"
#include "support/JanelaTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>

namespace {
// Builds a list from UTF-8 literals so expected rows can hold accented text.
QStringList lista(std::initializer_list<const char*> textos)
{
    QStringList r;
    for (const char* t : textos)
        r << QString::fromUtf8(t);
    return r;
}

// First column of each row on the generator connection; a failed query reads as no rows.
QStringList coluna(const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(nomeConexaoGerador()));
    QStringList r;
    if (q.exec(sql))
        while (q.next())
            r << q.value(0).toString();
    return r;
}

// Reads a key from the "Carnes" section of configIni(), where the form keeps the model and
// interval chosen.
QString ini(const char* chave)
{
    return funcaoConfigINILer(QStringLiteral("Carnes"), QString::fromLatin1(chave), configIni());
}
} // namespace

class TstCarnesJanelas : public QObject {
    Q_OBJECT
private slots:
    // The windows open the generator connection; this closes it even after a failed check.
    void cleanup() { fecharGeradorDados(); }

    // Opening the generator window opens the named connection, its button opens the booklet form,
    // and destroying the window closes and removes the connection.
    void geradorAbreOCarneEFechaALoja()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        {
            TformProgramaGerador g;
            QVERIFY(ativar(&g));
            QCOMPARE(g.windowTitle(), QStringLiteral(".:: Gerador Financeiro ::."));
            QCOMPARE(g.btnCarne->text(), QStringLiteral("Gerar Carnê"));
            QVERIFY(QSqlDatabase::database(nomeConexaoGerador(), false).isOpen());
            bool abriu = false;
            // The handler receives the booklet form when it opens and rejects it at once, so
            // click() returns.
            quandoAbrir<TformGeradorCarnes>([&abriu](TformGeradorCarnes* j) {
                abriu = true;
                j->reject();
            });
            g.btnCarne->click();
            QVERIFY(abriu);
            capturarSePedido(&g, "gerador");
        }
        // After g is destroyed the connection name is removed, not just closed.
        QVERIFY(!QSqlDatabase::contains(nomeConexaoGerador()));
    }

    void carneDoTecladoAteAImpressao()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        PlataformaTeste& p = amb.plataforma;
        instalarArquivosPrograma(amb.pasta());
        // The store row supplies the header of the printed notes, later found as "LOCADORA X" in
        // the file.
        QVERIFY(funcaoExecutaQuery(QStringLiteral(
            "INSERT INTO EMPRESA (EMP_NOME, EMP_APELIDO, EMP_DOC_FIN, EMP_TELEFONE, EMP_LOGADOURO, EMP_NUMERO, EMP_BAIRRO, "
            "EMP_CEP, EMP_CIDADE, EMP_ESTADO, EMP_PAIS) VALUES ('LOCADORA X', 'X', '1', '1133334444', 'RUA A', '10', "
            "'CENTRO', '01001-000', 'CAMPINAS', 'SP', 'BRASIL')")));
        // Client 5 is looked up by name when the name field is left; the doubled quote escapes the
        // apostrophe in SQL.
        QVERIFY(funcaoExecutaQuery(QStringLiteral(
            "INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME, CLI_DOC_FIN, CLI_LOGADOURO, CLI_NUMERO, CLI_BAIRRO, CLI_CEP, "
            "CLI_CIDADE, CLI_ESTADO, CLI_STATUS) VALUES (5, 'ANA D''AVILA', '11144477735', 'RUA B', '10', 'CENTRO', "
            "'13010-000', 'CAMPINAS', 'SP', 1)")));
        // Preselects model 1, the one with guarantor fields; the same choice must still be stored
        // when the window closes.
        QVERIFY(funcaoConfigINIGravar(QStringLiteral("Carnes"), QStringLiteral("modelo_selecionado"), QStringLiteral("1"), configIni()));

        TformGeradorCarnes j;
        QVERIFY(ativar(&j));
        // The defaults are a first due date one month from today, monthly, and zero for count and
        // total.
        QCOMPARE(j.vencimento->date(), QDate::currentDate().addMonths(1));
        QCOMPARE(j.Intervalo->currentText(), QStringLiteral("Mensal"));
        QCOMPARE(j.ed_parcelas->text(), QStringLiteral("0"));
        QCOMPARE(j.ed_valor_total->text(), QStringLiteral("0"));
        QCOMPARE(j.ed_modelo->currentText(), QStringLiteral("Promissória"));
        QVERIFY(j.ed_av1->isVisible() && j.ed_av2->isVisible() && !j.ed_id->isVisible());
        // Model 2 shows the IE field instead of the guarantors and moves focus to it.
        j.ed_modelo->setCurrentIndex(2);
        QVERIFY(j.ed_id->isVisible() && !j.ed_av1->isVisible());
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_id"));
        j.ed_modelo->setCurrentIndex(1);
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_av1"));
        digitar(QStringLiteral("JOSÉ 111.444.777-35"));

        j.ed_nome->setFocus();
        // Typed in lower case; the client is still found, and the saved payer keeps the typed
        // case.
        digitar(QStringLiteral("ana d'avila"));
        tecla(Qt::Key_Return); // leaving the name brings the client's document and address
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_doc_fin"));
        tecla(Qt::Key_Return);
        QCOMPARE(j.ed_doc_fin->text(), QStringLiteral("111.444.777-35"));
        QCOMPARE(j.ed_logradouro->text(), QStringLiteral("RUA B"));
        QCOMPARE(j.ed_cidade->text(), QStringLiteral("CAMPINAS"));
        QCOMPARE(j.ed_estado->currentText(), QStringLiteral("SP"));

        j.ed_parcelas->setFocus();
        j.ed_parcelas->selectAll();
        digitar(QStringLiteral("121"));
        tecla(Qt::Key_Return);
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_valor_total"));
        j.ed_valor_total->selectAll();
        digitar(QStringLiteral("100"));
        // 100 / 121 is 0,826; its 82 cents round up to 0,85. The preview still shows a value, and
        // only confirmation refuses.
        QCOMPARE(j.ed_valor_parcela->text(), QStringLiteral("R$ 0,85"));
        j.btnConfirmar->click();
        // The refusal is one message on the test platform. Focus goes back to the quantity field,
        // and nothing is written to RECEIVER rows.
        QCOMPARE(p.textos(), QStringList{QStringLiteral("Desculpe, mas 120 parcelas já dá 10 anos.\r\rTenho certeza que você "
                                                        "não precisa mais que isso!")});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(j.ed_parcelas));
        QVERIFY(coluna(QStringLiteral("SELECT REC_CODIGO FROM RECEBER")).isEmpty());
        // Clears the platform's record so the later empty-messages check covers only the second
        // confirmation.
        p.limpar();

        j.ed_parcelas->selectAll();
        digitar(QStringLiteral("3"));
        QCOMPARE(j.ed_valor_parcela->text(), QStringLiteral("1ª R$ 33,35, última R$ 33,30"));
        j.Intervalo->setCurrentIndex(6);
        // The interval choice reaches the ini as soon as the combo changes.
        QCOMPARE(ini("Intervalo"), QStringLiteral("6"));
        // With edit checked, confirmation opens the instalment editor before printing.
        j.checkEditar->setChecked(true);

        // The editor: the second instalment typed as 33,40; then the notes, printed to a file.
        const QString arquivo = amb.pasta() + QStringLiteral("/promissorias.txt");
        bool editou = false, imprimiu = false;
        // In the editor, three rows are shown. Selecting the next row and editing it sets the
        // second instalment to 33,40. Finalizar then opens the preview, which exports to the
        // queued file and is closed.
        quandoAbrir<TformGeradorCarnesEditar>([&](TformGeradorCarnesEditar* e) {
            editou = e->grade->rowCount() == 3;
            e->btnProximo->click();
            e->btnEditar->click();
            e->ed_vr_total->selectAll();
            QTest::keyClicks(e->ed_vr_total, QStringLiteral("33,40"));
            quandoAbrir<TformVisualizarRelatorio>([&](TformVisualizarRelatorio* v) {
                p.arquivos.enqueue(arquivo);
                imprimiu = v->exportarPara(FormatoExportacao::Texto);
                v->reject();
            });
            e->btnFinalizar->click();
        });
        j.btnConfirmar->click();
        QVERIFY(editou);
        QVERIFY(imprimiu);
        QCOMPARE(j.btnConfirmar->text(), QStringLiteral("CONFIRMAR E IMPRIMIR"));
        QVERIFY(p.mensagens.isEmpty());

        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        // The three value texts appear in instalment order, with the edited 33,40 in the middle.
        const qsizetype a = texto.indexOf(QStringLiteral("trinta e três reais e trinta e cinco centavos"));
        const qsizetype b = texto.indexOf(QStringLiteral("trinta e três reais e quarenta centavos"));
        const qsizetype c = texto.indexOf(QStringLiteral("trinta e três reais e trinta centavos"));
        QVERIFY(a >= 0 && a < b && b < c);
        QVERIFY(texto.contains(QStringLiteral("LOCADORA X")));

        // The edited value is stored as typed, 33,40, with no five-cent rounding, and its words
        // match it.
        QCOMPARE(coluna(QStringLiteral("SELECT REC_VR_TOTAL FROM RECEBER ORDER BY REC_CODIGO")),
            (lista({"33.35", "33.4", "33.3"})));
        QCOMPARE(coluna(QStringLiteral("SELECT REC_OBS FROM RECEBER ORDER BY REC_CODIGO")).at(1),
            QStringLiteral("trinta e três reais e quarenta centavos"));
        const QDate primeiro = QDate::currentDate().addMonths(1);
        // With interval index 6 the third due date is 14 days after the first, so the steps are 7
        // days.
        QCOMPARE(coluna(QStringLiteral("SELECT REC_DT_VENCIMENTO FROM RECEBER ORDER BY REC_CODIGO")).at(2),
            primeiro.addDays(14).toString(Qt::ISODate));
        // The new client row holds the typed name, the document without punctuation and the
        // guarantor exactly as typed.
        QCOMPARE(coluna(QStringLiteral("SELECT CLI_NOME || '|' || CLI_DOC_FIN || '|' || CLI_AV1 FROM CLIENTES")),
            QStringList{QStringLiteral("ana d'avila|11144477735|JOSÉ 111.444.777-35")});

        capturarSePedido(&j, "carnes");
        j.reject();
        // Viewing model 2 along the way did not change the stored choice, which is back at 1.
        QCOMPARE(ini("modelo_selecionado"), QStringLiteral("1"));
    }
};

QTEST_MAIN(TstCarnesJanelas)
#include "tst_carnesJanelas.moc"
