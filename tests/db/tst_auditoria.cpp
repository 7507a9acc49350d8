// The audit trail: each audited change leaves one row, written in its own transaction, with who,
// which till and the row before and after; a change rolled back leaves none; secrets stay out.
#include "base/Dinheiro.h"
#include "base/Programa.h"
#include "db/Auditoria.h"
#include "db/Conexao.h"
#include "db/Transacao.h"
#include "db/funcaoQuery.h"
#include "finance/CaixaControle.h"
#include "finance/CaixaLivro.h"
#include "finance/LocacaoCaixa.h"
#include "registries/Funcionarios.h"
#include "security/funcaoVerificarPermissao.h"
#include "store/Locacao.h"
#include "support/AmbienteTeste.h"
#include "support/CatalogoFilmes.h"

#include <QSqlQuery>
#include <QSysInfo>
#include <QTest>

namespace {
// Linha holds one AUDITORIA row as read back. The text columns come back as strings and the
// employee column as an int, which defaults to 0 when a Linha is built without one.
struct Linha {
    QString operacao, tabela, chave, antes, depois, computador;
    int funcionario = 0;
};

// auditoria() returns every audit row ordered by AUD_CODIGO, so index 0 is the oldest row and
// last() the newest. The tests take its size before an action and compare it with the size after.
QList<Linha> auditoria()
{
    QList<Linha> r;
    QSqlQuery q(banco());
    q.exec(QStringLiteral("SELECT AUD_OPERACAO, AUD_TABELA, AUD_CHAVE, AUD_ANTES, AUD_DEPOIS, AUD_COMPUTADOR, "
                          "AUD_FUNCIONARIO FROM AUDITORIA ORDER BY AUD_CODIGO"));
    // The seven values are taken by position, 0 to 6, in the SELECT's column order, and fill
    // Linha's members in declaration order. Changing the SELECT or the struct means changing both.
    while (q.next())
        r << Linha{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
            q.value(4).toString(), q.value(5).toString(), q.value(6).toInt()};
    return r;
}

// MESTRE (1) logged in; film 1 with copies, client ANA; the register open with 50,00.
struct Loja {
    AmbienteTeste amb;
    // cliente keeps ANA's code for locar(). periodo keeps the opened register period, or 0 when
    // the opening returned nothing.
    int cliente = 0, periodo = 0;
    Loja()
    {
        amb.inserirFuncionario(QStringLiteral("MESTRE"));
        // logar is given 1 with the name. The tests then expect every audit row to carry
        // funcionario 1.
        amb.logar(1, QStringLiteral("MESTRE"));
        inserirGenero(QStringLiteral("ACAO"));
        // Film 1 is priced at 5.0 under LANCAMENTO. That price later shows up as CAIXA_ENTRADA: 5
        // and in the 55 balance.
        inserirFilme({1, QStringLiteral("MATRIX"), QStringLiteral("ACAO"), inserirPreco(QStringLiteral("LANCAMENTO"), 5.0), 10});
        cliente = inserirCliente(QStringLiteral("ANA"));
        // value_or(0) turns a failed opening into 0, which the tests catch with periodo > 0. The
        // opening writes the first audit row.
        periodo = abrirCaixaControle(Dinheiro::deReais(50), QStringLiteral("x"), 1, nullptr).value_or(0);
    }
    // locar rents film 1 to ANA with the chosen form of payment and hands back the rental result
    // as it is.
    std::optional<ResultadoLocacao> locar(FormaRecebimento forma) { return locarFilme(cliente, 1, forma); }
};
} // namespace

class TstAuditoria : public QObject {
    Q_OBJECT
private slots:
    // Four actions leave three rows: the opening, the cancellation and the entry's deletion. The
    // rental itself is expected to add none.
    void registerOpeningCancelledRentalAndDeletedEntryEachLeaveOneRow()
    {
        Loja l;
        QVERIFY(l.amb.ok() && l.periodo > 0);
        QList<Linha> a = auditoria();
        QCOMPARE(a.size(), 1);
        QCOMPARE(a[0].operacao, QStringLiteral("ABERTURA DE CAIXA"));
        // An opening has no before-image: antes is empty and depois holds the new register row.
        QVERIFY(a[0].antes.isEmpty());
        QVERIFY2(a[0].depois.contains(QStringLiteral("CAI_SALDOINICIAL: 50")), qPrintable(a[0].depois));
        QCOMPARE(a[0].funcionario, 1);
        // The till is the host name cut to 60 characters, so a longer name is expected stored
        // truncated.
        QCOMPARE(a[0].computador, QSysInfo::machineHostName().left(60));

        const auto locacao = l.locar(FormaRecebimento::NaLocacao);
        QVERIFY(locacao && locacao->lancamento > 0);
        QString erro;
        QVERIFY2(cancelarLocacoes(locacao->locacoes, &erro), qPrintable(erro));
        // The deletion receives the Transacao that emTransacao opened, so its audit row is written
        // with that work.
        QVERIFY2(emTransacao([&](Transacao& t, QString* e) { return apagarLancamentoCaixa(t, locacao->lancamento, e); }, &erro),
            qPrintable(erro));
        a = auditoria();
        QCOMPARE(a.size(), 3);
        QCOMPARE(a[1].operacao, QStringLiteral("CANCELAMENTO"));
        QCOMPARE(a[1].tabela, QStringLiteral("LOCACOES"));
        // The key of a cancelled rental is its code as text. Here that is the first code of the
        // rental.
        QCOMPARE(a[1].chave, QString::number(locacao->locacoes.first()));
        QVERIFY2(a[1].antes.contains(QStringLiteral("LOC_FILME: 1")), qPrintable(a[1].antes));
        // A cancellation keeps only the before-image.
        QVERIFY(a[1].depois.isEmpty());
        QCOMPARE(a[2].operacao, QStringLiteral("EXCLUSÃO"));
        QCOMPARE(a[2].tabela, QStringLiteral("CAIXA"));
        QVERIFY2(a[2].antes.contains(QStringLiteral("CAIXA_ENTRADA: 5")), qPrintable(a[2].antes));
    }

    void rolledBackChangesLeaveNoRow()
    {
        Loja l;
        QVERIFY(l.amb.ok());
        const auto locacao = l.locar(FormaRecebimento::NaLocacao);
        QVERIFY(locacao);
        // The count is taken after setup and the rental, so later comparisons see only what
        // follows.
        const int antes = auditoria().size();
        QString erro;
        // The entry is deleted, then the operation fails: both the delete and its record go.
        QVERIFY(!emTransacao(
            [&](Transacao& t, QString* e) {
                if (!apagarLancamentoCaixa(t, locacao->lancamento, e))
                    return false;
                *e = QStringLiteral("desistiu");
                return false;
            },
            &erro));
        QCOMPARE(auditoria().size(), antes);
        // After the rollback, CAIXA still holds the single entry the rental made.
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM CAIXA")).toInt(), 1);
        // A balance edit refused because the balance moved meanwhile writes no record either.
        QCOMPARE(editarSaldoFinal(l.periodo, Dinheiro::deReais(1), Dinheiro::deReais(2), &erro), ResultadoEdicaoSaldo::Mudou);
        QCOMPARE(auditoria().size(), antes);
        // The balance seen is 55: the 50 opening plus the 5 rental paid at the rental. The earlier
        // call passed 1, which did not match, so it got Mudou.
        QCOMPARE(editarSaldoFinal(l.periodo, Dinheiro::deReais(55), Dinheiro::deReais(60), &erro), ResultadoEdicaoSaldo::Gravado);
        const Linha e = auditoria().last();
        QCOMPARE(e.operacao, QStringLiteral("EDIÇÃO DO SALDO"));
        QVERIFY2(e.antes.contains(QStringLiteral("CAI_SALDOFINAL: 55")) && e.depois.contains(QStringLiteral("CAI_SALDOFINAL: 60")),
            qPrintable(e.antes + QStringLiteral(" / ") + e.depois));
    }

    void permissionChangesAreRecordedOnceAndPasswordsNever()
    {
        Loja l;
        QVERIFY(l.amb.ok());
        // antes is read after JOAO exists, so only the permission rows fall inside mid(antes).
        const int joao = l.amb.inserirFuncionario(QStringLiteral("JOAO"), QStringLiteral("SEGREDO"));
        const int antes = auditoria().size();
        QVERIFY(gravarPermissao(joao, QStringLiteral("ExcluirClientes"), true));
        QVERIFY(gravarPermissao(joao, QStringLiteral("ExcluirClientes"), true)); // no change: no record
        QVERIFY(gravarPermissao(joao, QStringLiteral("ExcluirClientes"), false));
        QList<Linha> a = auditoria().mid(antes);
        QCOMPARE(a.size(), 2);
        QCOMPARE(a[0].operacao, QStringLiteral("PERMISSÃO"));
        // A permission's key is the employee code, a slash and the permission name.
        QCOMPARE(a[0].chave, QStringLiteral("%1/ExcluirClientes").arg(joao));
        // A permission's antes and depois are the words negada and concedida. They are joined with
        // '>' so one comparison checks both.
        QCOMPARE(a[0].antes + QLatin1Char('>') + a[0].depois, QStringLiteral("negada>concedida"));
        QCOMPARE(a[1].antes + QLatin1Char('>') + a[1].depois, QStringLiteral("concedida>negada"));

        QString erro;
        QCOMPARE(excluirFuncionario(joao, 1, &erro).resultado, ResultadoExclusao::Excluido);
        const Linha x = auditoria().last();
        QCOMPARE(x.tabela, QStringLiteral("FUNCIONARIOS"));
        QVERIFY(x.antes.contains(QStringLiteral("FUN_NOME: JOAO")));
        // The before-image of a deleted employee keeps the name. No column containing SENHA may
        // appear in it.
        QVERIFY2(!x.antes.contains(QStringLiteral("SENHA")), qPrintable(x.antes));
    }
};

// QTEST_MAIN runs each private slot in turn. Each slot builds its own Loja.
QTEST_MAIN(TstAuditoria)
#include "tst_auditoria.moc"
