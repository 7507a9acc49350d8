// Employee rules against a real database: what a save refuses (employee 1's e-mail rule included),
// the password written with its row and kept when left empty, names that differ only in case or
// accents, the search conditions on a small fixture, and the delete guards, also with another
// till paying the employee at the same moment.
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/funcaoQuery.h"
#include "registries/Funcionarios.h"
#include "security/AutoLogin.h"
#include "security/PermissoesFuncionario.h"
#include "security/funcaoSenha.h"
#include "support/AmbienteTeste.h"
#include "support/OutroCaixa.h"

#include <QTest>

// The enums are used as QTest data columns, which QFETCH can only do once they are registered as
// metatypes.
Q_DECLARE_METATYPE(FalhaFuncionario)
Q_DECLARE_METATYPE(MotivoBloqueioFuncionario)

namespace {
// Reads one column of one employee as text. The column is placed in the statement and the code is
// bound, so "COUNT(*)" also works, counting 0 or 1 rows for that code.
QString coluna(const char* c, int codigo)
{
    return funcaoValorQuery(QStringLiteral("SELECT %1 FROM FUNCIONARIOS WHERE FUN_CODIGO = ?").arg(QLatin1String(c)), {codigo});
}

// Edits one employee through a dataset, as the record dialog does, and saves it.
ResultadoGravacaoFuncionario salvar(int codigo, const QString& nome, const QString& senha, QString* erro)
{
    // Loads every employee ordered by code. It then edits the row with the given code, or inserts
    // a new row when the code is 0 or less. A failed open, lookup or edit returns Erro before
    // anything is written.
    Dataset d(QStringLiteral("d"), nomeConexaoBanco());
    d.setSql(QStringLiteral("SELECT * FROM FUNCIONARIOS ORDER BY FUN_CODIGO"));
    if (!d.abrir())
        return ResultadoGravacaoFuncionario::Erro;
    if (codigo > 0) {
        if (!d.localizar(QStringLiteral("FUN_CODIGO"), codigo) || !d.editar())
            return ResultadoGravacaoFuncionario::Erro;
    } else if (!d.inserir()) {
        return ResultadoGravacaoFuncionario::Erro;
    }
    d.setValor(QStringLiteral("FUN_NOME"), nome);
    // The fixed e-mail keeps employee 1's e-mail rule from refusing these saves.
    d.setValor(QStringLiteral("FUN_EMAIL"), QStringLiteral("novo@loja.com.br"));
    // The password is put on the dataset before the save, so its hash goes out in the row's own
    // post. If this step fails, nothing is written.
    if (!senhaNoRegistro(d, senha, erro))
        return ResultadoGravacaoFuncionario::Erro;
    // salvarFuncionario decides whether to call the writer. The writer posts the dataset and, on
    // failure, hands back the dataset's error.
    return salvarFuncionario(codigo, nome, senha,
        [&d](QString* e) {
            if (d.gravar())
                return true;
            *e = d.ultimoErro();
            return false;
        },
        erro);
}
} // namespace

class TstFuncionarios : public QObject {
    Q_OBJECT
private slots:
    // guardada means a password is already stored. guardadaPadrao means the stored one is the
    // default. emailDeTodos is the setting that requires an e-mail from everyone. falha is the
    // expected first refusal.
    void oQueASalvarRecusa_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<bool>("guardada");
        QTest::addColumn<bool>("guardadaPadrao");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("emailDeTodos");
        QTest::addColumn<FalhaFuncionario>("falha");
        using F = FalhaFuncionario;
        const QString semEmail, email = QStringLiteral("dono@loja.com.br");
        // A blank name fails with Nome even though a password is given.
        QTest::newRow("sem nome") << 0 << QStringLiteral("  ") << QStringLiteral("X") << false << false << email << false << F::Nome;
        QTest::newRow("novo sem senha") << 0 << QStringLiteral("ANA") << QString() << false << false << email << false << F::Senha;
        // An existing employee with a stored password may leave the field empty.
        QTest::newRow("existente vazia mantém") << 5 << QStringLiteral("ANA") << QString() << true << false << semEmail << false << F::Nenhuma;
        QTest::newRow("existente sem nenhuma senha") << 5 << QStringLiteral("ANA") << QString() << false << false << email << false << F::Senha;
        // Employee 1 may keep the default password, or type it again ("123", passed as the default
        // below), without an e-mail.
        QTest::newRow("1 na senha padrão sem e-mail") << 1 << QStringLiteral("P") << QString() << true << true << semEmail << false << F::Nenhuma;
        QTest::newRow("1 digita a padrão sem e-mail") << 1 << QStringLiteral("P") << QStringLiteral("123") << true << false << semEmail << false << F::Nenhuma;
        // Changing employee 1's password requires a valid e-mail. "dono@x" is refused in the next
        // row.
        QTest::newRow("1 troca sem e-mail") << 1 << QStringLiteral("P") << QStringLiteral("NOVA") << true << true << semEmail << false << F::Email;
        QTest::newRow("1 troca com e-mail ruim") << 1 << QStringLiteral("P") << QStringLiteral("NOVA") << true << true << QStringLiteral("dono@x") << false << F::Email;
        QTest::newRow("1 troca com e-mail") << 1 << QStringLiteral("P") << QStringLiteral("NOVA") << true << true << email << false << F::Nenhuma;
        // When employee 1's stored password is no longer the default, even an empty field needs
        // the e-mail.
        QTest::newRow("1 já trocada, vazia, sem e-mail") << 1 << QStringLiteral("P") << QString() << true << false << semEmail << false << F::Email;
        // Other employees need an e-mail only when emailDeTodos is on, as in the next row.
        QTest::newRow("outro troca sem e-mail (F5)") << 5 << QStringLiteral("ANA") << QStringLiteral("NOVA") << true << true << semEmail << false << F::Nenhuma;
        QTest::newRow("outro troca sem e-mail (F6)") << 5 << QStringLiteral("ANA") << QStringLiteral("NOVA") << true << true << semEmail << true << F::Email;
        QTest::newRow("novo com senha sem e-mail (F6)") << 0 << QStringLiteral("ANA") << QStringLiteral("NOVA") << false << false << semEmail << true << F::Email;
        // With emailDeTodos on, a new employee on the default password still needs no e-mail.
        QTest::newRow("novo na senha padrão (F6)") << 0 << QStringLiteral("ANA") << QStringLiteral("123") << false << false << semEmail << true << F::Nenhuma;
    }

    void oQueASalvarRecusa()
    {
        QFETCH(int, codigo);
        QFETCH(QString, nome);
        QFETCH(QString, senha);
        QFETCH(bool, guardada);
        QFETCH(bool, guardadaPadrao);
        QFETCH(QString, email);
        QFETCH(bool, emailDeTodos);
        QFETCH(FalhaFuncionario, falha);
        const FichaFuncionario f{codigo, nome, senha, guardada, guardadaPadrao, email};
        // Validation runs on the form data alone, with "123" as the default password.
        QCOMPARE(validarFuncionario(f, emailDeTodos, QStringLiteral("123")), falha);
    }

    // The hash lands in the row's own statement and the plain text goes; an empty field keeps
    // the stored password; a failed save leaves the old one working; a new password ends the
    // employee's automatic logins.
    void senhaGravadaComORegistro()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        // LIA starts with password VELHA and an automatic login whose token maps back to her code.
        const int lia = b.inserirFuncionario(QStringLiteral("LIA"), QStringLiteral("VELHA"));
        QVERIFY(habilitarAutoLogin(QStringLiteral("LIA"), QStringLiteral("VELHA")));
        const QString token = lerConfigAutoLogin().token;
        QCOMPARE(conferirTokenAutoLogin(token), lia);
        const auto padrao = situacaoSenhaFuncionario(lia, QStringLiteral("123"));
        // The stored password exists and is not the default "123".
        QVERIFY(padrao && padrao->guardada && !padrao->padrao);

        QString erro;
        QCOMPARE(salvar(lia, QStringLiteral("LIA"), QStringLiteral("NOVA"), &erro), ResultadoGravacaoFuncionario::Gravado);
        // The plain-text column is left empty and only the argon2id hash is kept.
        QCOMPARE(coluna("FUN_SENHA", lia), QString());
        QVERIFY(coluna("FUN_SENHA_HASH", lia).startsWith(QStringLiteral("$argon2id$")));
        QVERIFY(conferirSenhaFuncionario(lia, QStringLiteral("NOVA")));
        QVERIFY(!conferirSenhaFuncionario(lia, QStringLiteral("VELHA")));
        // The new password invalidates the old token, which now maps to 0.
        QCOMPARE(conferirTokenAutoLogin(token), 0);

        QVERIFY(habilitarAutoLogin(QStringLiteral("LIA"), QStringLiteral("NOVA")));
        const QString token2 = lerConfigAutoLogin().token;
        const QString hash = coluna("FUN_SENHA_HASH", lia);
        // An empty field keeps the hash byte for byte while the name still changes.
        QCOMPARE(salvar(lia, QStringLiteral("LIA M"), QString(), &erro), ResultadoGravacaoFuncionario::Gravado);
        QCOMPARE(coluna("FUN_NOME", lia), QStringLiteral("LIA M"));
        QCOMPARE(coluna("FUN_SENHA_HASH", lia), hash);
        QCOMPARE(conferirTokenAutoLogin(token2), lia); // nothing changed: the login stays

        // The row does not fit: neither the name nor the password change.
        QCOMPARE(salvar(lia, QString(101, QLatin1Char('X')), QStringLiteral("OUTRA"), &erro), ResultadoGravacaoFuncionario::Erro);
        // The oversized name makes the row's own post fail. Because the hash was part of that
        // post, the password stays NOVA as well.
        QVERIFY(!erro.isEmpty());
        QCOMPARE(coluna("FUN_NOME", lia), QStringLiteral("LIA M"));
        QVERIFY(conferirSenhaFuncionario(lia, QStringLiteral("NOVA")));
        QCOMPARE(conferirTokenAutoLogin(token2), lia);

        // A new employee gets only the hash.
        QCOMPARE(salvar(0, QStringLiteral("BETO"), QStringLiteral("B3TO"), &erro), ResultadoGravacaoFuncionario::Gravado);
        // A new employee's code is read back by name, since salvar returns only a result.
        const int beto = funcaoValorQuery(QStringLiteral("SELECT FUN_CODIGO FROM FUNCIONARIOS WHERE FUN_NOME = 'BETO'")).toInt();
        QVERIFY(beto > 0);
        QCOMPARE(coluna("FUN_SENHA", beto), QString());
        QVERIFY(conferirSenhaFuncionario(beto, QStringLiteral("B3TO")));
    }

    // The name is the login: another employee may not have it, whatever the case or accents.
    void nomesRepetidos()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        const int joao = b.inserirFuncionario(QStringLiteral("JOÃO SILVA"), QStringLiteral("1"));
        const int ana = b.inserirFuncionario(QStringLiteral("ANA"), QStringLiteral("1"));
        QString erro;
        // Lower case, no accent and a trailing blank all count as the same name as "JOÃO SILVA".
        for (const QString& nome : {QStringLiteral("joão silva"), QStringLiteral("JOAO SILVA"), QStringLiteral("Joao Silva ")})
            QCOMPARE(salvar(0, nome, QStringLiteral("X"), &erro), ResultadoGravacaoFuncionario::NomeDuplicado);
        // Renaming another employee to the taken name is refused, and ANA keeps her name.
        QCOMPARE(salvar(ana, QStringLiteral("joao silva"), QString(), &erro), ResultadoGravacaoFuncionario::NomeDuplicado);
        QCOMPARE(coluna("FUN_NOME", ana), QStringLiteral("ANA"));
        // Saving JOÃO under his own name does not count as a duplicate, and a longer name is a
        // different one.
        QCOMPARE(salvar(joao, QStringLiteral("JOÃO SILVA"), QString(), &erro), ResultadoGravacaoFuncionario::Gravado);
        QCOMPARE(salvar(0, QStringLiteral("JOÃO SILVA JR"), QStringLiteral("X"), &erro), ResultadoGravacaoFuncionario::Gravado);
        // What another till writes past the check meets the unique index.
        QVERIFY(!funcaoExecutaQuery(QStringLiteral("INSERT INTO FUNCIONARIOS (FUN_NOME) VALUES ('Ana')"), {}, &erro));
        QVERIFY2(erro.contains(QStringLiteral("UQ_FUNCIONARIOS_NOME")), qPrintable(erro));
    }

    void camposDaPesquisa_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("nomes");
        // Both fixture rows have a function containing "CAIXA", so "caix" returns the two of them.
        const QStringList ambos{QStringLiteral("D'AVILA 100%"), QStringLiteral("ZECA_B")};
        // The code is matched exactly: "12" finds ZECA_B and not code 2.
        QTest::newRow("código exato") << "CÓDIGO" << "12" << QStringList{QStringLiteral("ZECA_B")};
        // Text with letters in the code field returns nothing rather than every row.
        QTest::newRow("código com letras") << "CÓDIGO" << "1 OR 1=1" << QStringList{};
        QTest::newRow("nome com apóstrofo") << "NOME" << "d'av" << QStringList{QStringLiteral("D'AVILA 100%")};
        // "0%" matches the literal "100%" in D'AVILA's name.
        QTest::newRow("% literal") << "NOME" << "0%" << QStringList{QStringLiteral("D'AVILA 100%")};
        QTest::newRow("_ literal") << "NOME" << "A_B" << QStringList{QStringLiteral("ZECA_B")};
        // The printed CPF finds the bare digits stored in the row.
        QTest::newRow("cpf impresso") << "CPF" << "123.456.789-09" << QStringList{QStringLiteral("D'AVILA 100%")};
        // A day/month/year date matches the stored 2020-03-15.
        QTest::newRow("admissão exata") << "DT. ADMISSÃO" << "15/03/2020" << QStringList{QStringLiteral("ZECA_B")};
        // An impossible date returns no rows.
        QTest::newRow("data inválida") << "DT. ADMISSÃO" << "31/02/2020" << QStringList{};
        // A comma decimal "1500,5" matches the stored 1500.50.
        QTest::newRow("salário") << "SALÁRIO" << "1500,5" << QStringList{QStringLiteral("D'AVILA 100%")};
        QTest::newRow("função contém") << "FUNÇÃO" << "caix" << ambos;
    }

    void camposDaPesquisa()
    {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QStringList, nomes);
        AmbienteTeste b;
        QVERIFY(b.ok());
        QVERIFY(funcaoExecutaQuery(QStringLiteral(
            "INSERT INTO FUNCIONARIOS (FUN_CODIGO, FUN_NOME, FUN_DOC_FIN, FUN_SALARIO, FUN_FUNCAO) "
            "VALUES (2, 'D''AVILA 100%', '12345678909', 1500.50, 'CAIXA')")));
        QVERIFY(funcaoExecutaQuery(QStringLiteral(
            "INSERT INTO FUNCIONARIOS (FUN_CODIGO, FUN_NOME, FUN_ADMISSAO, FUN_FUNCAO) "
            "VALUES (12, 'ZECA_B', '2020-03-15', 'CAIXA NOTURNO')")));
        // Scans the table of search fields for the caption. If it is missing, the QVERIFY below
        // fails instead of indexing out of range.
        int indice = -1;
        const auto& tabela = tabelaPesquisaFuncionarios();
        for (int i = 0; i < tabela.size(); ++i)
            if (tabela[i].legenda == campo)
                indice = i;
        QVERIFY(indice >= 0);
        // Uses ordering 1, ascending, so the two-row case has a fixed order.
        const ConsultaSql c = consultaFuncionarios(indice, texto, 1, false);
        // The typed text must never appear in the SQL itself, only as a bound parameter. Empty
        // text is the exception, because an empty string is contained in anything.
        QVERIFY(!c.sql.contains(texto.trimmed()) || texto.trimmed().isEmpty());
        Dataset d(QStringLiteral("d"), nomeConexaoBanco());
        d.setSql(c.sql, c.parametros);
        QVERIFY2(d.abrir(), qPrintable(d.ultimoErro()));
        QStringList achados;
        for (int i = 0; i < d.quantidade(); ++i)
            achados << d.valor(i, QStringLiteral("FUN_NOME")).toString();
        QCOMPARE(achados, nomes);
    }

    void exclusaoGuardada_data()
    {
        // uso is an insert with %1 for the employee's code that links him to one table; an empty
        // uso leaves him free. motivo is the refusal expected.
        QTest::addColumn<QString>("uso");
        QTest::addColumn<MotivoBloqueioFuncionario>("motivo");
        using M = MotivoBloqueioFuncionario;
        QTest::newRow("livre") << QString() << M::Nenhum;
        QTest::newRow("recebe") << "INSERT INTO RECEBER (REC_CONTA, REC_FUNCIONARIO, REC_DT_EMISSAO, REC_HR_EMISSAO, REC_VR_TOTAL) "
                                   "VALUES ('X', %1, CURRENT_DATE, CURRENT_TIME, 5)" << M::Receber;
        QTest::newRow("caixa") << "INSERT INTO CAIXA (CAIXA_CONTA, CAIXA_FUNCIONARIO) VALUES ('X', %1)" << M::Caixa;
        QTest::newRow("pagamento") << "INSERT INTO FUNCIONARIOS_PAGAMENTOS (FPAG_FUNCIONARIO, FPAG_DATA_PAG, FPAG_HORA_PAG, "
                                      "FPAG_DT_INICIAL, FPAG_DT_FINAL) VALUES (%1, CURRENT_DATE, CURRENT_TIME, CURRENT_DATE, CURRENT_DATE)"
                                   << M::Pagamentos;
    }

    void exclusaoGuardada()
    {
        QFETCH(QString, uso);
        QFETCH(MotivoBloqueioFuncionario, motivo);
        AmbienteTeste b;
        QVERIFY(b.ok());
        // The first employee inserted gets code 1, the one that can never be deleted.
        QCOMPARE(b.inserirFuncionario(QStringLiteral("FUNCIONARIO PADRAO")), 1);
        const int lia = b.inserirFuncionario(QStringLiteral("LIA"));
        const int caixa = b.inserirFuncionario(QStringLiteral("CAIXA"));
        // Both LIA and CAIXA get permission rows, so the test can show that only LIA's go.
        QVERIFY(gravarPermissoesFuncionario(lia, {QStringLiteral("PesquisarClientes")}));
        QVERIFY(gravarPermissoesFuncionario(caixa, {QStringLiteral("PesquisarClientes")}));
        QString erro;
        if (!uso.isEmpty())
            QVERIFY2(funcaoExecutaQuery(uso.arg(lia), {}, &erro), qPrintable(erro));
        // Deletes LIA while CAIXA is the logged-in employee.
        const ResultadoExclusaoFuncionario r = excluirFuncionario(lia, caixa, &erro);
        QVERIFY2(r.resultado != ResultadoExclusao::Erro, qPrintable(erro));
        QCOMPARE(r.motivo, motivo);
        const bool foi = motivo == MotivoBloqueioFuncionario::Nenhum;
        QCOMPARE(r.resultado, foi ? ResultadoExclusao::Excluido : ResultadoExclusao::EmUso);
        // LIA's row count is 0 after a delete and 1 after a refusal.
        QCOMPARE(coluna("COUNT(*)", lia), QString::number(foi ? 0 : 1));
        // His permission rows go with him, and only his.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM PERMISSOES WHERE PER_FUNCIONARIO = ?"), {lia}).toInt() > 0, !foi);
        QVERIFY(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM PERMISSOES WHERE PER_FUNCIONARIO = ?"), {caixa}).toInt() > 0);

        // Never employee 1, never the one logged in.
        QCOMPARE(excluirFuncionario(1, caixa, &erro).motivo, MotivoBloqueioFuncionario::Master);
        QCOMPARE(excluirFuncionario(caixa, caixa, &erro).motivo, MotivoBloqueioFuncionario::Logado);
        // CAIXA's refused delete left his row in place.
        QCOMPARE(coluna("COUNT(*)", caixa), QStringLiteral("1"));
    }

    // Another till pays the employee (locking his row first, as every writer that points at him
    // does) while the delete runs: the delete waits for it and then refuses.
    void exclusaoEnquantoOutroCaixaPaga()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        QCOMPARE(b.inserirFuncionario(QStringLiteral("FUNCIONARIO PADRAO")), 1);
        const int lia = b.inserirFuncionario(QStringLiteral("LIA"));
        QVERIFY(gravarPermissoesFuncionario(lia, {QStringLiteral("PesquisarClientes")}));
        {
            // OutroCaixa runs the given statements on another connection in its own thread, joined
            // below. It first locks LIA's row and then inserts a payment for her.
            OutroCaixa outro;
            outro.iniciar({QStringLiteral("SELECT FUN_CODIGO FROM FUNCIONARIOS WHERE FUN_CODIGO = %1 WITH LOCK").arg(lia),
                              QStringLiteral("INSERT INTO FUNCIONARIOS_PAGAMENTOS (FPAG_FUNCIONARIO, FPAG_DATA_PAG, "
                                             "FPAG_HORA_PAG, FPAG_DT_INICIAL, FPAG_DT_FINAL) VALUES (%1, CURRENT_DATE, "
                                             "CURRENT_TIME, CURRENT_DATE, CURRENT_DATE)").arg(lia)},
                400);
            QString erro;
            // The delete, made by employee 1, meets the locked row. It sees the payment and
            // refuses with Pagamentos.
            const ResultadoExclusaoFuncionario r = excluirFuncionario(lia, 1, &erro);
            QVERIFY2(r.resultado == ResultadoExclusao::EmUso, qPrintable(erro));
            QCOMPARE(r.motivo, MotivoBloqueioFuncionario::Pagamentos);
            // The other till's thread is joined before its result is read.
            outro.t.join();
            QVERIFY2(outro.ok, qPrintable(outro.erro));
        }
        // After the refusal, LIA and her permission rows are still there.
        QCOMPARE(coluna("COUNT(*)", lia), QStringLiteral("1"));
        QVERIFY(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM PERMISSOES WHERE PER_FUNCIONARIO = ?"), {lia}).toInt() > 0);
    }
};

// Generates main() for TstFuncionarios.
QTEST_MAIN(TstFuncionarios)
#include "tst_funcionarios.moc"
