// Receipt rules: the thermal receipt text at 42 and 32 columns, what it reads from the
// database (document line, what the client still owes), the thermal layout helpers, column and
// margin rules and settings per origin, and the A4 receipt's store, numbering, checks and templates.
#include "base/IniFile.h"
#include "base/PastaPrograma.h"
#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "booklets/GeradorDados.h"
#include "booklets/ReciboA4.h"
#include "db/funcaoQuery.h"
#include "documents/ReciboReceber.h"
#include "documents/TextoTermico.h"
#include "documents/relatorio/DocumentoRelatorio.h"
#include "documents/relatorio/ExportarRelatorio.h"
#include "support/AmbienteTeste.h"

#include <QSqlQuery>
#include <QTest>

namespace {
// Blank padding for the expected centred lines of a thermal receipt.
QString sp(int n) { return QString(n, QLatin1Char(' ')); }
// A separator line of the given width, as the receipt prints between its blocks.
QString tracos(int n) { return QString(n, QLatin1Char('-')); }

// Issuer with every field filled and a fixed print time, so the IMPRESSO EM line can be compared
// exactly; only the store name varies between tests.
EmissorRecibo emissor(const QString& nome)
{
    EmissorRecibo e;
    e.nome = nome;
    e.logradouro = QStringLiteral("RUA A");
    e.numero = QStringLiteral("10");
    e.bairro = QStringLiteral("CENTRO");
    e.cep = QStringLiteral("01001-000");
    e.cidade = QStringLiteral("SAO PAULO");
    e.estado = QStringLiteral("SP");
    e.telefone = QStringLiteral("1133334444");
    e.atendente = QStringLiteral("JOAO");
    e.programa = QStringLiteral("Vantri Vídeo Vizerido 1.2.0.0");
    e.site = QStringLiteral("https://www.vantri.com.br");
    e.impressoEm = QDateTime(QDate(2026, 12, 13), QTime(9, 5, 3));
    return e;
}

// Inserts an active client (status 1) with the next code of the client generator and the document
// text exactly as given. On a failed insert it warns and returns -1, which the callers catch by
// asking for a code above 0.
int cliente(const QString& nome, const QString& doc)
{
    const int codigo = funcaoProximoCodigo(QStringLiteral("GEN_CLIENTES_ID"));
    QString erro;
    if (!funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME, CLI_DOC_FIN, CLI_STATUS) VALUES (?, ?, ?, 1)"),
            {codigo, nome, doc}, &erro)) {
        qWarning("%s", qPrintable(erro));
        return -1;
    }
    return codigo;
}

// Inserts a receivable of account LOCACAO dated now. total is a comma-decimal text turned into the
// database form of Dinheiro, and it must parse because the optional is dereferenced. recebido goes
// in unchanged, so an empty QVariant stores NULL, and an empty cliente leaves the receivable
// without a client.
int receber(const QVariant& cliente, const char* total, const QVariant& recebido)
{
    const int codigo = funcaoProximoCodigo(QStringLiteral("GEN_RECEBER_ID"));
    QString erro;
    if (!funcaoExecutaQuery(QStringLiteral("INSERT INTO RECEBER (REC_CODIGO, REC_CONTA, REC_CLIENTE, REC_DT_EMISSAO, "
                                           "REC_HR_EMISSAO, REC_VR_TOTAL, REC_VR_RECEBIDO, REC_OBS) VALUES (?, 'LOCACAO', ?, "
                                           "CURRENT_DATE, CURRENT_TIME, ?, ?, 'LOCAÇÃO DE FILMES')"),
            {codigo, cliente, Dinheiro::doTexto(QString::fromLatin1(total))->paraBanco(), recebido}, &erro)) {
        qWarning("%s", qPrintable(erro));
        return -1;
    }
    return codigo;
}

// Runs one query on the generator store's connection and returns the first column of its first
// row. When the query fails or returns no row it gives an invalid QVariant, which toInt reads as
// 0.
QVariant gerador(const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(nomeConexaoGerador()));
    if (!q.exec(sql) || !q.next())
        return {};
    return q.value(0);
}

// Every text command of every page, page by page, so template output can be searched without
// painting it.
QStringList textos(const DocumentoRelatorio& d)
{
    QStringList t;
    for (int p = 0; p < d.paginas(); ++p)
        for (const ComandoPagina& c : d.comandosPagina(p))
            if (c.tipo == ComandoPagina::Texto)
                t << c.texto;
    return t;
}
} // namespace

class TstRecibos : public QObject {
    Q_OBJECT
private slots:
    // Several tests open the generator store; closing it after each one makes the next test's
    // opening start over.
    void cleanup() { fecharGeradorDados(); }

    // A 50-character store name in 42 columns, checking the centring of every line. Each centred
    // line gets (W − length) / 2 blanks per side, rounded down, so odd remainders come out one
    // short. For example, RUA A, N°10 is 11 characters, leaving 31 blanks split 15 and 15, a
    // 41-character line.
    void reciboEm42ColunasComNomeLongo()
    {
        // Fields in order: client, document line, form of payment, amount paid and total
        // remaining, each printed as given.
        DadosReciboReceber d{QStringLiteral("MARIA"), QStringLiteral("CPF: 111.444.777-35"), QStringLiteral("DINHEIRO"),
            QStringLiteral("R$ 40,00"), QStringLiteral("R$ 0,00")};
        const QString nome = QStringLiteral("ABCDEFGHIJ").repeated(5);
        const QString t = funcaoGerarImpressaoReceberRecibo(42, QString(), d, emissor(nome));
        QVERIFY(t.endsWith(QStringLiteral("\r\n")));
        // IMPRESSO EM, the client block, the totals and the attendant are written flush left, not
        // centred.
        const QStringList esperado{
            QString(),
            nome.left(41), // too long to centre: cut at W - 1, neither piece centred
            nome.mid(41),
            sp(15) + QStringLiteral("RUA A, N°10") + sp(15),
            sp(5) + QStringLiteral("Bairro: CENTRO - CEP: 01001-000") + sp(5),
            sp(15) + QStringLiteral("SAO PAULO/SP") + sp(15),
            sp(13) + QStringLiteral("Fone: 1133334444") + sp(13),
            QStringLiteral("IMPRESSO EM 13/12/2026 09:05:03"),
            sp(11) + QStringLiteral("RECIBO DE PAGAMENTO") + sp(11),
            tracos(42),
            QStringLiteral("Cliente: MARIA"),
            QStringLiteral("CPF: 111.444.777-35"),
            QStringLiteral("Forma: DINHEIRO"),
            QStringLiteral("Valor Pago: R$ 40,00"),
            tracos(42),
            QStringLiteral("Total Restante: R$ 0,00"),
            QString(),
            QStringLiteral("Atendente: JOAO"),
            tracos(42),
            sp(6) + QStringLiteral("* Obrigado pela Preferência! *") + sp(6),
            sp(14) + QStringLiteral("Volte Sempre!") + sp(14),
            tracos(42),
            sp(6) + QStringLiteral("Vantri Vídeo Vizerido 1.2.0.0") + sp(6),
            sp(8) + QStringLiteral("https://www.vantri.com.br") + sp(8),
            QString(),
        };
        // The first entry is empty for the blank line that opens the receipt; the last is empty
        // because the text ends with CR LF.
        QCOMPARE(t.split(QStringLiteral("\r\n")), esperado);
    }

    // In 32 columns the store name fits on one line, so up to the client line every index is one
    // below the 42-column case. The client line, 37 characters, breaks after 31 (W − 1), as the
    // long store name does.
    void reciboEm32ColunasSemRestanteNemDocumento()
    {
        DadosReciboReceber d{QStringLiteral("MARIA DA SILVA SAURO PEREIRA"), QString(), QStringLiteral("CARTÃO DE CRÉDITO"),
            QStringLiteral("R$ 1.234,50"), QString()};
        const QStringList l = funcaoGerarImpressaoReceberRecibo(32, QString(), d, emissor(QStringLiteral("LOCADORA X")))
                                  .split(QStringLiteral("\r\n"));
        QCOMPARE(l.at(1), sp(11) + QStringLiteral("LOCADORA X") + sp(11));
        QCOMPARE(l.at(7), sp(6) + QStringLiteral("RECIBO DE PAGAMENTO") + sp(6));
        QCOMPARE(l.at(8), tracos(32));
        QCOMPARE(l.at(9), QStringLiteral("Cliente: MARIA DA SILVA SAURO P"));
        QCOMPARE(l.at(10), QStringLiteral("EREIRA"));
        QCOMPARE(l.at(11), QString()); // the document line stays, empty
        QCOMPARE(l.at(12), QStringLiteral("Forma: CARTÃO DE CRÉDITO"));
        QCOMPARE(l.at(13), QStringLiteral("Valor Pago: R$ 1.234,50"));
        QCOMPARE(l.at(14), tracos(32));
        QCOMPARE(l.at(15), QStringLiteral("Atendente: JOAO")); // no "Total Restante" and no blank line
        // With 10 characters in 42 columns: 16 blanks each side.
        QCOMPARE(funcaoGerarImpressaoReceberRecibo(42, QString(), d, emissor(QStringLiteral("LOCADORA X")))
                     .split(QStringLiteral("\r\n")).at(1),
            sp(16) + QStringLiteral("LOCADORA X") + sp(16));
    }

    void dadosDoReciboDoBanco()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        // The third client's document, 123, is neither a CPF nor a CNPJ and is expected to print
        // no document line.
        const int comCpf = cliente(QStringLiteral("ANA D'ÁVILA"), QStringLiteral("111.444.777-35"));
        const int comCnpj = cliente(QStringLiteral("LOJA"), QStringLiteral("11222333000181"));
        const int semDoc = cliente(QStringLiteral("BETO"), QStringLiteral("123"));
        // Settled with 10,98 of interest, 35,00 with nothing received (NULL), 5,00 open: owes 40,00.
        const int quitada = receber(comCpf, "100,00", Dinheiro::doTexto(QStringLiteral("110,98"))->paraBanco());
        receber(comCpf, "35,00", QVariant());
        receber(comCpf, "5,00", 0);
        // The int received values 2, 1 and 3 go in as whole reais, as the remaining totals below
        // show.
        const int outroCliente = receber(semDoc, "7,50", 2);
        const int daLoja = receber(comCnpj, "1,00", 1);
        const int semCliente = receber(QVariant(), "9,90", 3);
        QVERIFY(quitada > 0 && outroCliente > 0 && daLoja > 0 && semCliente > 0);

        QString erro;
        // The remaining total adds what each of the client's receivables still lacks. The 35,00
        // with NULL received counts whole and the 5,00 with 0 counts whole, giving 40,00; the
        // 10,98 paid above the settled total does not lower it. The amount and form of payment are
        // taken as passed.
        auto d = lerDadosReciboReceber(quitada, QStringLiteral("PIX"), QStringLiteral("R$ 110,98"), &erro);
        QVERIFY2(d, qPrintable(erro));
        QCOMPARE(d->cliente, QStringLiteral("ANA D'ÁVILA"));
        QCOMPARE(d->documento, QStringLiteral("CPF: 111.444.777-35"));
        QCOMPARE(d->formaPagamento, QStringLiteral("PIX"));
        QCOMPARE(d->valorPago, QStringLiteral("R$ 110,98"));
        QCOMPARE(d->totalRestante, QStringLiteral("R$ 40,00"));
        // The next receipt, for a client without a valid document, has an empty document line.
        d = lerDadosReciboReceber(outroCliente, QStringLiteral("DINHEIRO"), QStringLiteral("R$ 2,00"), &erro);
        QVERIFY2(d, qPrintable(erro));
        QCOMPARE(d->documento, QString());
        // 7,50 − 2 = 5,50 for this client's only receivable.
        QCOMPARE(d->totalRestante, QStringLiteral("R$ 5,50"));
        d = lerDadosReciboReceber(daLoja, QStringLiteral("DINHEIRO"), QString(), &erro);
        // A 14-digit CNPJ comes out formatted with dots, slash and dash; 1,00 − 1 leaves 0,00.
        QCOMPARE(d->documento, QStringLiteral("CPNJ: 11.222.333/0001-81"));
        QCOMPARE(d->totalRestante, QStringLiteral("R$ 0,00"));
        d = lerDadosReciboReceber(semCliente, QStringLiteral("DINHEIRO"), QString(), &erro);
        QVERIFY2(d, qPrintable(erro));
        // With no client the name is empty and the rest is 9,90 − 3 = 6,90.
        QCOMPARE(d->cliente, QString());
        QCOMPARE(d->totalRestante, QStringLiteral("R$ 6,90"));
        // An unknown code gives no data and an error naming the code.
        QVERIFY(!lerDadosReciboReceber(999999, QString(), QString(), &erro));
        QVERIFY(erro.contains(QStringLiteral("999999")));

        QCOMPARE(receberTemValorRecebido(quitada, &erro), std::optional<bool>(true));
        const int nada = receber(semDoc, "3,00", QVariant());
        // A NULL received value answers false, not an empty optional.
        QCOMPARE(receberTemValorRecebido(nada, &erro), std::optional<bool>(false));
    }

    void quebraCentralizaERepete()
    {
        const QString crlf = QStringLiteral("\r\n");
        // Width 4 on ten characters gives the pieces ABCD, EFGH and IJ joined by CR LF. A third
        // argument of 1 drops the first piece but keeps the CR LF after it, and 2 keeps only the
        // first piece. Text exactly as wide as W, or empty, comes back unchanged.
        QCOMPARE(funcaoQuebraLinha(4, QStringLiteral("ABCDEFGHIJ"), 0), QStringLiteral("ABCD") + crlf + QStringLiteral("EFGH") + crlf + QStringLiteral("IJ"));
        QCOMPARE(funcaoQuebraLinha(4, QStringLiteral("ABCDEFGHIJ"), 1), crlf + QStringLiteral("EFGH") + crlf + QStringLiteral("IJ"));
        QCOMPARE(funcaoQuebraLinha(4, QStringLiteral("ABCDEFGHIJ"), 2), QStringLiteral("ABCD"));
        QCOMPARE(funcaoQuebraLinha(4, QStringLiteral("ABCD"), 0), QStringLiteral("ABCD"));
        QCOMPARE(funcaoQuebraLinha(4, QString(), 0), QString());
        // (10 − 3) / 2 = 3 fill characters each side, so the result is 9 long; text as long as the
        // width gets none.
        QCOMPARE(funcaoCentralizarTexto(10, QStringLiteral("ABC"), QStringLiteral("*")), QStringLiteral("***ABC***"));
        QCOMPARE(funcaoCentralizarTexto(3, QStringLiteral("ABC")), QStringLiteral("ABC"));
        // CR LF inside counts in the length.
        QCOMPARE(funcaoCentralizarTexto(6, QStringLiteral("AB\r\nCD")), QStringLiteral("AB\r\nCD"));
        // Repeats the whole text the given number of times; 0 gives an empty string.
        QCOMPARE(funcaoRepetirTexto(3, QStringLiteral("-=")), QStringLiteral("-=-=-="));
        QCOMPARE(funcaoRepetirTexto(0, QStringLiteral("-")), QString());
    }

    // Stored column settings from 20 to 80 are kept, while 90 and 99 stop at 80. Every other case
    // tested (empty, 19, 100, letters, negative) falls back to 42.
    void colunasEMargens_data()
    {
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<int>("colunas");
        QTest::newRow("vazio") << QString() << 42;
        QTest::newRow("19") << QStringLiteral("19") << 42;
        QTest::newRow("20") << QStringLiteral("20") << 20;
        QTest::newRow("32") << QStringLiteral("32") << 32;
        QTest::newRow("80") << QStringLiteral("80") << 80;
        QTest::newRow("90 para no 80") << QStringLiteral("90") << 80;
        QTest::newRow("99") << QStringLiteral("99") << 80;
        QTest::newRow("100") << QStringLiteral("100") << 42;
        QTest::newRow("letras") << QStringLiteral("4a") << 42;
        QTest::newRow("negativo") << QStringLiteral("-40") << 42;
    }
    void colunasEMargens()
    {
        QFETCH(QString, guardado);
        QFETCH(int, colunas);
        QCOMPARE(colunasTermicasDoGuardado(guardado), colunas);
        const QString linha = tracos(42);
        // Each line gets the margin in blanks on both sides and CR LF becomes LF: 3 + 42 + 3 = 48
        // characters. With margin 0 only the line ends change. These checks do not depend on the
        // data row.
        const QStringList com3 = aplicarMargensTermicas(linha + QStringLiteral("\r\n") + linha, 3).split(QLatin1Char('\n'));
        QCOMPARE(com3, QStringList({sp(3) + linha + sp(3), sp(3) + linha + sp(3)}));
        QCOMPARE(com3.first().size(), 48);
        QCOMPARE(aplicarMargensTermicas(QStringLiteral("A\r\nB"), 0), QStringLiteral("A\nB"));
    }

    // Thermal print settings kept per origin in the settings file, with no database.
    void configuracoesPorOrigem()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        QVERIFY(amb.ok());
        const QStringList instaladas{QStringLiteral("Termica Balcao"), QStringLiteral("PDF"), QStringLiteral("Laser")};
        // With nothing stored only the column count has a value, 42, and no printer is found.
        ConfigImpressaoTermica c = lerConfigImpressaoTermica(QStringLiteral("receber"));
        QVERIFY(!c.indiceImpressora && !c.margens && !c.fonte && !c.automatico);
        QCOMPARE(c.colunas, 42);
        QVERIFY(!impressoraTermicaGuardada(c, instaladas));

        // The printer for origin receber is stored as index 1 together with its name.
        QVERIFY(gravarImpressoraTermica(QStringLiteral("receber"), 1, QStringLiteral("PDF")));
        QVERIFY(gravarColunasTermicas(QStringLiteral("receber"), 32));
        QVERIFY(gravarMargensTermicas(QStringLiteral("receber"), 2));
        QFont f(QStringLiteral("DejaVu Sans Mono"));
        f.setPointSize(8);
        f.setBold(true);
        QVERIFY(gravarFonteTermica(QStringLiteral("receber"), f));
        // Written to the bare ImpressoraTermicaPadrao section; settings for an origin live in that
        // name followed by the origin, as the caixafechamento key below shows.
        QVERIFY(funcaoConfigINIGravar(QStringLiteral("ImpressoraTermicaPadrao"), QStringLiteral("auto"), QStringLiteral("true"), configIni()));
        c = lerConfigImpressaoTermica(QStringLiteral("receber"));
        QCOMPARE(c.colunas, 32);
        QCOMPARE(c.margens, std::optional<int>(2));
        QVERIFY(c.automatico); // "auto" lives in the bare section for every origin
        QVERIFY(c.fonte);
        QCOMPARE(c.fonte->family(), QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(c.fonte->pointSize(), 8);
        QVERIFY(c.fonte->bold());
        // The stored name matches the installed list entry at index 1.
        QCOMPARE(impressoraTermicaGuardada(c, instaladas), std::optional<int>(1));
        // A printer installed before it moves the index: the name still finds it.
        QCOMPARE(impressoraTermicaGuardada(c, QStringList{QStringLiteral("Nova")} + instaladas), std::optional<int>(2));
        // Its name gone: the old index would pick another printer, so nothing is taken.
        QVERIFY(!impressoraTermicaGuardada(c, {QStringLiteral("Termica Balcao"), QStringLiteral("Laser")}));
        // Settings of an older version hold only the index.
        QVERIFY(funcaoConfigINIGravar(QStringLiteral("ImpressoraTermicaPadraocaixafechamento"), QStringLiteral("PrinterIndex"), QStringLiteral("2"), configIni()));
        c = lerConfigImpressaoTermica(QStringLiteral("caixafechamento"));
        // With only an index stored, index 2 picks Laser; when the list has just two entries that
        // index is out of range and nothing is taken.
        QCOMPARE(impressoraTermicaGuardada(c, instaladas), std::optional<int>(2));
        QVERIFY(!impressoraTermicaGuardada(c, instaladas.mid(0, 2)));
        QCOMPARE(c.colunas, 42);  // the other origin keeps its own columns
        QVERIFY(!c.fonte);
        // No origin: the bare section names.
        QVERIFY(gravarColunasTermicas(QString(), 40));
        QCOMPARE(funcaoConfigINILer(QStringLiteral("ImpressoraTermicaPadrao"), QStringLiteral("TamanhoColuna"), configIni()), QStringLiteral("40"));
        QCOMPARE(lerConfigImpressaoTermica(QString()).colunas, 40);
    }

    // Opening creates gerador_dados.db3 in the program folder; an empty store numbers from 1 and
    // answers a first payer with code 0.
    void numeracaoEGravacaoDoReciboA4()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        QString erro;
        QVERIFY2(abrirGeradorDados(&erro), qPrintable(erro));
        QVERIFY(QFile::exists(amb.pasta() + QStringLiteral("/gerador_dados.db3")));
        QCOMPARE(proximoNumeroRecibo(&erro), std::optional<int>(1));
        const auto vazio = primeiroPagadorGerador(&erro);
        QVERIFY(vazio);
        QCOMPARE(vazio->codigo, 0);

        PagadorGerador p;
        p.nome = QStringLiteral("JOSÉ D'ÁVILA");
        p.docFin = QStringLiteral("11144477735");
        ReciboGerador r;
        r.numero = 57;
        r.valor = *Dinheiro::doTexto(QStringLiteral("1234,56"));
        r.extenso = QStringLiteral("um mil, duzentos e trinta e quatro reais e cinquenta e seis centavos");
        r.data = QDate(2026, 12, 13);
        r.referente = QStringLiteral("ALUGUEL DE DEZEMBRO");
        // Saving writes the new codes back into p and r and links the receipt to the payer; the
        // next number becomes 58, one past the saved receipt.
        QVERIFY2(gravarReciboGerador(p, r, &erro), qPrintable(erro));
        QVERIFY(p.codigo > 0 && r.codigo > 0);
        QCOMPARE(r.cliente, p.codigo);
        QCOMPARE(proximoNumeroRecibo(&erro), std::optional<int>(58));
        // Confirming again saves the same rows again.
        r.referente = QStringLiteral("ALUGUEL DE DEZEMBRO E JANEIRO");
        QVERIFY2(gravarReciboGerador(p, r, &erro), qPrintable(erro));
        // Saving with the codes already set updates the rows, leaving one receipt and one client,
        // and the new referente is read back.
        QCOMPARE(gerador(QStringLiteral("SELECT COUNT(*) FROM RECIBOS")).toInt(), 1);
        QCOMPARE(gerador(QStringLiteral("SELECT COUNT(*) FROM CLIENTES")).toInt(), 1);
        const auto lido = lerReciboGerador(r.codigo, &erro);
        QVERIFY2(lido, qPrintable(erro));
        QCOMPARE(lido->valor, r.valor);
        QCOMPARE(lido->data, r.data);
        QCOMPARE(lido->referente, r.referente);
        QCOMPARE(lido->cliente, p.codigo);
        QCOMPARE(primeiroPagadorGerador(&erro)->nome, p.nome);

        // The store is opened again by the next opening, tables kept.
        fecharGeradorDados();
        QVERIFY2(abrirGeradorDados(&erro), qPrintable(erro));
        // Still 58 after closing and opening, so the numbering comes from the stored receipt.
        QCOMPARE(proximoNumeroRecibo(&erro), std::optional<int>(58));
    }

    // Each row breaks one field. Names of spaces only fail. A value that is empty, zero, below one
    // cent, negative or not a number fails. The empty date mask and an impossible date fail. 0,01
    // is the smallest value that passes.
    void conferenciaDoReciboA4_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("referente");
        QTest::addColumn<QString>("mensagem");
        const QString d = QStringLiteral("13/12/2026");
        const QString ref = QStringLiteral("SERVIÇOS");
        QTest::newRow("sem nome") << QStringLiteral("  ") << QStringLiteral("10") << d << ref << QStringLiteral("Informe o nome.");
        QTest::newRow("valor vazio") << QStringLiteral("ANA") << QString() << d << ref << QStringLiteral("Informe o valor do recibo");
        QTest::newRow("valor 0") << QStringLiteral("ANA") << QStringLiteral("0") << d << ref << QStringLiteral("Informe o valor do recibo");
        QTest::newRow("valor 0,00") << QStringLiteral("ANA") << QStringLiteral("0,00") << d << ref << QStringLiteral("Informe o valor do recibo");
        QTest::newRow("valor 0,001") << QStringLiteral("ANA") << QStringLiteral("0,001") << d << ref << QStringLiteral("Informe o valor do recibo");
        QTest::newRow("negativo") << QStringLiteral("ANA") << QStringLiteral("-5") << d << ref << QStringLiteral("Informe o valor do recibo");
        QTest::newRow("texto") << QStringLiteral("ANA") << QStringLiteral("dez") << d << ref << QStringLiteral("Informe o valor do recibo");
        QTest::newRow("data vazia") << QStringLiteral("ANA") << QStringLiteral("10") << QStringLiteral("  /  /    ") << ref << QStringLiteral("Informe a data.");
        QTest::newRow("data errada") << QStringLiteral("ANA") << QStringLiteral("10") << QStringLiteral("31/02/2026") << ref << QStringLiteral("Informe a data.");
        QTest::newRow("sem referente") << QStringLiteral("ANA") << QStringLiteral("10") << d << QString() << QStringLiteral("Informe o campo Referente.");
        QTest::newRow("certo") << QStringLiteral("ANA") << QStringLiteral("0,01") << d << ref << QString();
    }
    void conferenciaDoReciboA4()
    {
        QFETCH(QString, nome);
        QFETCH(QString, valor);
        QFETCH(QString, data);
        QFETCH(QString, referente);
        QFETCH(QString, mensagem);
        const auto f = validarReciboA4(nome, valor, data, referente);
        // An empty optional means the receipt passes, compared here as an empty message.
        QCOMPARE(f ? f->mensagem : QString(), mensagem);
    }

    void modelosDoReciboA4()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        instalarArquivosPrograma(amb.pasta());
        // The store's details come from this EMPRESA row; its city opens the date line, giving
        // CAMPINAS, 13/12/2026.
        QVERIFY(funcaoExecutaQuery(QStringLiteral(
            "INSERT INTO EMPRESA (EMP_NOME, EMP_APELIDO, EMP_DOC_FIN, EMP_TELEFONE, EMP_LOGADOURO, EMP_NUMERO, EMP_BAIRRO, "
            "EMP_CEP, EMP_CIDADE, EMP_ESTADO, EMP_PAIS) VALUES ('LOCADORA X LTDA', 'LOCADORA X', '1', '(11) 3333-4444', "
            "'RUA A', '10', 'CENTRO', '01001-000', 'CAMPINAS', 'SP', 'BRASIL')")));
        PagadorGerador p;
        p.codigo = 3;
        p.nome = QStringLiteral("JOSÉ D'ÁVILA");
        p.docFin = QStringLiteral("111.444.777-35");
        ReciboGerador r;
        r.numero = 58;
        r.valor = *Dinheiro::doTexto(QStringLiteral("121,35"));
        r.extenso = QStringLiteral("cento e vinte e um reais e trinta e cinco centavos");
        r.data = QDate(2026, 12, 13);
        r.referente = QStringLiteral("ALUGUEL");
        for (int modelo : {0, 1}) {
            QString erro;
            // Templates 0 and 1 must each fill one page with the same sentence, the receipt number
            // padded to five digits (00058) and the company name.
            const auto doc = documentoReciboA4(modeloReciboA4(modelo), p, r, &erro);
            QVERIFY2(doc, qPrintable(erro));
            QCOMPARE(doc->paginas(), 1);
            const QString tudo = textos(*doc).join(QLatin1Char('|'));
            QVERIFY2(tudo.contains(QStringLiteral("Recebi(emos) de JOSÉ D'ÁVILA, CPF/CNPJ 111.444.777-35, a importância de "
                                                  "R$ 121,35 (cento e vinte e um reais e trinta e cinco centavos)")),
                qPrintable(tudo));
            QVERIFY(tudo.contains(QStringLiteral("00058")));
            QVERIFY(tudo.contains(QStringLiteral("CAMPINAS, 13/12/2026")));
            QVERIFY(tudo.contains(QStringLiteral("LOCADORA X LTDA")));
            // VV_RELATORIO_PNG=folder: pictures of the two receipts to look at by eye.
            if (const QString pasta = qEnvironmentVariable("VV_RELATORIO_PNG"); !pasta.isEmpty())
                exportarPng(*doc, pasta + QStringLiteral("/Recibo0%1.png").arg(modelo + 1), 80);
        }
        // Template 1 is Recibo02; 7, with no template of its own, falls back to Recibo01.
        QCOMPARE(modeloReciboA4(1), QStringLiteral("relatorios\\gerador\\Recibo02.fr3"));
        QCOMPARE(modeloReciboA4(7), QStringLiteral("relatorios\\gerador\\Recibo01.fr3"));
    }
};

QTEST_MAIN(TstRecibos)
#include "tst_recibos.moc"
