// Importing a list of names into clients and suppliers, against a real database: duplicates in
// either column whatever their case (also within the same run), apostrophes, long lines,
// blank lines, a line the database refuses, names that differ only by accents, and the window
// with its file menu (a file that is not text refused).
#include "base/ArquivoTexto.h"
#include "db/funcaoQuery.h"
#include "registries/ImportarLista.h"
#include "registries/gui/uModuloImportarDadosLista.h"
#include "support/AmbienteTeste.h"
#include "support/JanelaTeste.h"

#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace {
// Turns UTF-8 literals into a QStringList for comparisons with expected lists.
QStringList lista(std::initializer_list<const char*> textos)
{
    QStringList r;
    for (const char* t : textos)
        r << QString::fromUtf8(t);
    return r;
}

// Runs sql on the connection named "Banco" and returns the first column of each row as text. A
// query that fails also gives an empty list, so the isEmpty checks cannot tell a failure apart
// from no rows.
QStringList linhasBanco(const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("Banco")));
    QStringList r;
    if (q.exec(sql))
        while (q.next())
            r << q.value(0).toString();
    return r;
}
} // namespace

class TstImportarLista : public QObject {
    Q_OBJECT
private slots:
    void clientesRepetidosApostrofosELinhasLongas()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        // A client that exists before the run, with both a name and a nickname, so that duplicates
        // are found in either column. The final query leaves this client out by its code.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME, CLI_APELIDO) VALUES (1000, 'Maria Souza', 'mariazinha')")));
        // A line of 150 characters: 60 'a' followed by 90 'b'.
        const QString longa = QString(60, QLatin1Char('a')) + QString(90, QLatin1Char('b'));
        // There are 11 inputs, but the empty one and the one of only spaces leave no log line,
        // which gives 9 log entries. Of those, 3 are inserts: CLIENTE UM, ANA D'ÁVILA and the long
        // line.
        const QStringList nomes{QStringLiteral("cliente um"), QStringLiteral("   Cliente Um  "), QString(), QStringLiteral("CLIENTE UM"),
            QStringLiteral("MARIA SOUZA"), QStringLiteral("Mariazinha"), QStringLiteral("ana d'ávila"), QStringLiteral("   "),
            longa, QStringLiteral("nome 李"), QStringLiteral("ANA D'ÁVILA")};
        QString erro;
        const auto r = importarLista(*tabelaImportacao(QStringLiteral("CLIENTES")), nomes, &erro);
        QVERIFY2(r, qPrintable(erro));
        // The long name is stored cut to 99 characters and uppercased: 60 A followed by 39 B.
        const QString longa99 = longa.left(99).toUpper();
        // The first six lines show trimming and uppercasing before the comparison. The two later
        // forms of "cliente um" and the existing name and nickname are all reported as duplicates.
        QCOMPARE(r->log.size(), 9);
        QCOMPARE(r->log.mid(0, 6), (QStringList{
            QStringLiteral("CLIENTE UM foi inserido com sucesso!"),
            QStringLiteral("Já existe um CLI_NOME = CLIENTE UM"),
            QStringLiteral("Já existe um CLI_NOME = CLIENTE UM"),
            QStringLiteral("Já existe um CLI_NOME = MARIA SOUZA"),
            QStringLiteral("Já existe um CLI_APELIDO = MARIAZINHA"),
            QStringLiteral("ANA D'ÁVILA foi inserido com sucesso!")}));
        QCOMPARE(r->log.at(6), longa99 + QStringLiteral(" foi inserido com sucesso!"));
        // Outside the database's character set: logged, and the run goes on.
        QVERIFY(r->log.at(7).startsWith(QStringLiteral("ERRO: #NOME 李 ")));
        // The uppercase ANA D'ÁVILA is caught against the row inserted earlier in this same run.
        QCOMPARE(r->log.at(8), QStringLiteral("Já existe um CLI_NOME = ANA D'ÁVILA"));
        QCOMPARE(r->inseridos, 3);

        // Each new row gets its name copied into the nickname and status 1. The long name's
        // nickname is cut to 50 characters, which are all A.
        QCOMPARE(linhasBanco(QStringLiteral("SELECT CLI_NOME || '|' || CLI_APELIDO || '|' || CLI_STATUS FROM CLIENTES "
                                            "WHERE CLI_CODIGO <> 1000 ORDER BY CLI_CODIGO")),
            (QStringList{QStringLiteral("CLIENTE UM|CLIENTE UM|1"), QStringLiteral("ANA D'ÁVILA|ANA D'ÁVILA|1"),
                longa99 + QLatin1Char('|') + longa99.left(50) + QStringLiteral("|1")}));
    }

    void fornecedores()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        QString erro;
        // A table name carrying extra SQL is refused: tabelaImportacao gives an empty result.
        QVERIFY(!tabelaImportacao(QStringLiteral("CLIENTES; DROP TABLE X")));
        const auto r = importarLista(*tabelaImportacao(QStringLiteral("FORNECEDORES")),
            {QStringLiteral("Distribuidora A_B 100%"), QStringLiteral("distribuidora a_b 100%")}, &erro);
        QVERIFY2(r, qPrintable(erro));
        QCOMPARE(r->log.at(1), QStringLiteral("Já existe um FOR_NOME = DISTRIBUIDORA A_B 100%"));
        QCOMPARE(linhasBanco(QStringLiteral("SELECT FOR_NOME || '|' || FOR_APELIDO FROM FORNECEDORES")),
            QStringList{QStringLiteral("DISTRIBUIDORA A_B 100%|DISTRIBUIDORA A_B 100%")});
    }

    // The record dialog's comparison (case and accents aside) and the check made before anything
    // is written: a line the database cannot store is named.
    void semAcentoEMesmoNomeELinhaRecusada()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        // The stored name has accents and the imported one has none. They still match, and the log
        // shows the imported form uppercased.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME) VALUES (1, 'JOÃO DA SILVA')")));
        QString erro;
        const auto r = importarLista(*tabelaImportacao(QStringLiteral("CLIENTES")), {QStringLiteral("Joao da Silva")}, &erro);
        QVERIFY2(r, qPrintable(erro));
        QCOMPARE(r->log, QStringList{QStringLiteral("Já existe um CLI_NOME = JOAO DA SILVA")});
        QCOMPARE(r->inseridos, 0);

        // Accents, the euro sign and the apostrophe can all be stored, so no line is refused.
        QVERIFY(!linhaRecusada({QStringLiteral("Ana"), QStringLiteral("José € d'Ávila")}));
        // The blank line still counts in the numbering, so the refused line is number 3. It is
        // shown uppercased, followed by its unstorable characters separated by spaces.
        const auto recusa = linhaRecusada({QStringLiteral("Ana"), QString(), QStringLiteral("Łukasz 😀")});
        QVERIFY(recusa);
        QVERIFY2(recusa->startsWith(QStringLiteral("A linha 3 (ŁUKASZ 😀) tem caracteres que não podem ser gravados: Ł 😀")),
            qPrintable(*recusa));
    }

    void janela()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        PlataformaTeste& p = amb.plataforma;
        TformModuloImportarDadosLista j;
        QVERIFY(ativar(&j));
        // No table is chosen when the window opens.
        QCOMPARE(j.edTabela->currentIndex(), -1);

        // With an empty list, the import stops at a message and puts the focus back in Memo1.
        j.btnImportar->click();
        QCOMPARE(p.textos(), QStringList{QStringLiteral("A lista está vazia, copie cole no espaço ao lado a lista de nomes.")});
        QCOMPARE(nomeDoFoco(), QStringLiteral("Memo1"));
        p.limpar();

        // Typed with Enter between the names; the blank line counts in the question.
        digitar(QStringLiteral("Pedro"));
        tecla(Qt::Key_Return);
        // The second Enter leaves a blank middle line, which is why the question below counts 3
        // records.
        tecla(Qt::Key_Return);
        digitar(QStringLiteral("Paulo"));
        j.acImportar->trigger();
        QCOMPARE(p.textos(), QStringList{QStringLiteral("Escolha uma tabela para salvar a lista de nomes.")});
        QCOMPARE(nomeDoFoco(), QStringLiteral("edTabela"));
        p.limpar();

        // Index 1 is CLIENTES, as the question text shows. The queued answer false declines, and
        // nothing is written.
        j.edTabela->setCurrentIndex(1);
        p.respostas.enqueue(false);
        j.btnImportar->click();
        QCOMPARE(p.mensagens.at(0).texto,
            QStringLiteral("Tem certeza que deseja inserir 3 cadastros na tabela CLIENTES\r\rCertifique-se de que é uma lista válida!"));
        QVERIFY(linhasBanco(QStringLiteral("SELECT CLI_NOME FROM CLIENTES")).isEmpty());
        p.limpar();

        // The file menu: saved in one encoding, loaded back in the same one.
        const QString arquivo = amb.pasta() + QStringLiteral("/nomes.txt");
        // The queues supply the chosen path and encoding to the save dialog.
        // codificacoesOferecidas records the list of encodings it was offered.
        p.arquivos.enqueue(arquivo);
        p.codificacoes.enqueue(QStringLiteral("Big Endian Unicode"));
        j.acSalvar->trigger();
        QCOMPARE(p.codificacoesOferecidas, nomesCodificacoes());
        QStringList lidas;
        QVERIFY(lerArquivoTexto(arquivo, Codificacao::UnicodeBigEndian, &lidas, nullptr));
        // The blank line survives the round trip to disk.
        QCOMPARE(lidas, (lista({"Pedro", "", "Paulo"})));
        j.Memo1->clear();
        p.arquivos.enqueue(arquivo);
        p.codificacoes.enqueue(QStringLiteral("Big Endian Unicode"));
        j.acCarregar->trigger();
        QCOMPARE(j.Memo1->toPlainText(), QStringLiteral("Pedro\n\nPaulo"));
        // A file that does not exist adds an error line to the end of Memo1 instead of replacing
        // the list.
        p.arquivos.enqueue(amb.pasta() + QStringLiteral("/sumiu.txt"));
        j.acCarregar->trigger();
        QVERIFY(j.Memo1->toPlainText().endsWith(
            QStringLiteral("\nErro: O caminho: ") + amb.pasta() + QStringLiteral("/sumiu.txt não existe no seu computador!")));
        // Saving into a folder that does not exist reports the error in Memo2.
        p.arquivos.enqueue(amb.pasta() + QStringLiteral("/sem/pasta.txt"));
        j.acSalvar->trigger();
        QVERIFY(j.Memo2->toPlainText().contains(QStringLiteral("Erro ao salvar: caminho: ") + amb.pasta()));

        // A picture chosen by mistake is not loaded: the list stays as it was.
        const QString imagem = amb.pasta() + QStringLiteral("/foto.txt");
        {
            QFile f(imagem);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file has a .txt name but non-text bytes, so it is refused by its content and not
            // by its extension.
            f.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20));
        }
        const QString antes = j.Memo1->toPlainText();
        p.limpar();
        p.arquivos.enqueue(imagem);
        j.acCarregar->trigger();
        QCOMPARE(j.Memo1->toPlainText(), antes);
        // The refusal produces exactly one message.
        QCOMPARE(p.mensagens.size(), 1);
        QVERIFY2(p.mensagens[0].texto.contains(QStringLiteral("não é um texto")), qPrintable(p.mensagens[0].texto));

        // A name the database cannot store: refused before the question, nothing written.
        p.limpar();
        j.Memo1->setPlainText(QStringLiteral("Ana\nŁukasz"));
        j.btnImportar->click();
        QCOMPARE(p.mensagens.size(), 1);
        QVERIFY(p.mensagens[0].texto.startsWith(QStringLiteral("A linha 2 (ŁUKASZ)")));
        QVERIFY(linhasBanco(QStringLiteral("SELECT CLI_NOME FROM CLIENTES")).isEmpty());

        // The last line, "pedro", repeats the first line of the same run, and the blank line
        // leaves no log entry.
        j.Memo1->setPlainText(QStringLiteral("Pedro\n\nPaulo\npedro"));
        p.respostas.enqueue(true);
        j.btnImportar->click();
        QCOMPARE(p.textos().last(), QStringLiteral("Importação de Dados Finalizada - Confira o resultado abaixo!"));
        QCOMPARE(j.Memo2->toPlainText(), QStringLiteral("Resultado da Importação:\nPEDRO foi inserido com sucesso!\n"
                                                        "PAULO foi inserido com sucesso!\nJá existe um CLI_NOME = PEDRO"));
        QCOMPARE(linhasBanco(QStringLiteral("SELECT CLI_NOME FROM CLIENTES ORDER BY CLI_CODIGO")), (lista({"PEDRO", "PAULO"})));
        // A screenshot of the window is taken only when one is requested.
        capturarSePedido(&j, "importar");

        // "Cancelar" on the progress at the second name: the first one is not kept either.
        p.limpar();
        j.Memo1->setPlainText(QStringLiteral("Joao\nMaria\nJose"));
        p.respostas.enqueue(true);
        // The progress cancels at step 2. JOAO is logged as inserted, yet the table still holds
        // only PEDRO and PAULO, so the whole run is undone.
        p.progresso.cancelarNoPasso = 2;
        j.btnImportar->click();
        QCOMPARE(p.textos().last(), QStringLiteral("Importação cancelada: nenhum cadastro foi gravado."));
        QVERIFY(j.Memo2->toPlainText().endsWith(
            QStringLiteral("JOAO foi inserido com sucesso!\nImportação cancelada: nenhum cadastro foi gravado.")));
        QCOMPARE(linhasBanco(QStringLiteral("SELECT CLI_NOME FROM CLIENTES ORDER BY CLI_CODIGO")), (lista({"PEDRO", "PAULO"})));
    }
};

QTEST_MAIN(TstImportarLista)
#include "tst_importarLista.moc"
