// "Auditoria...": only the master opens it; the filters narrow the list and the selected record
// shows its row before and after.
#include "app/gui/uModuloAuditoria.h"
#include "base/Dinheiro.h"
#include "db/Dataset.h"
#include "finance/CaixaControle.h"
#include "security/funcaoSomenteMaster.h"
#include "security/funcaoVerificarPermissao.h"
#include "support/AmbienteTeste.h"
#include "support/JanelaTeste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

class TstAuditoriaJanela : public QObject {
    Q_OBJECT
private slots:
    void masterFiltersAndSeesBeforeAndAfter()
    {
        // The setup produces exactly two audit records: the till opening by employee 1 and the
        // permission granted to JOAO.
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        amb.inserirFuncionario(QStringLiteral("MESTRE"));
        const int joao = amb.inserirFuncionario(QStringLiteral("JOAO"));
        amb.logar(1, QStringLiteral("MESTRE"));
        QVERIFY(abrirCaixaControle(Dinheiro::deReais(20), QStringLiteral("x"), 1, nullptr));
        QVERIFY(gravarPermissao(joao, QStringLiteral("ExcluirClientes"), true));

        TformModuloAuditoria j;
        j.show();
        // The window shows every record on opening, with the newest one current.
        QCOMPARE(j.registros()->quantidade(), 2);
        // Newest first: the permission change, then the opening.
        QCOMPARE(j.registros()->valor(QStringLiteral("AUD_OPERACAO")).toString(), QStringLiteral("PERMISSÃO"));
        // The permission record keeps its before and after values as words, not as a flag.
        QCOMPARE(j.textoAntes->toPlainText(), QStringLiteral("negada"));
        QCOMPARE(j.textoDepois->toPlainText(), QStringLiteral("concedida"));
        QCOMPARE(j.registros()->valor(QStringLiteral("FUN_NOME")).toString(), QStringLiteral("MESTRE"));

        // The operation filter takes effect only when filtrar runs.
        j.comboOperacao->setCurrentText(QStringLiteral("ABERTURA DE CAIXA"));
        j.filtrar();
        QCOMPARE(j.registros()->quantidade(), 1);
        QVERIFY(j.textoAntes->toPlainText().isEmpty());
        // The opening has nothing before it, and its after text lists fields with values: the 20
        // reais opening appears as CAI_SALDOINICIAL: 20.
        QVERIFY(j.textoDepois->toPlainText().contains(QStringLiteral("CAI_SALDOINICIAL: 20")));

        // Index 0 clears the operation filter, so only the text filter narrows the list.
        j.comboOperacao->setCurrentIndex(0);
        j.textoFiltro->setText(QStringLiteral("%"));
        j.filtrar();
        QCOMPARE(j.registros()->quantidade(), 0); // typed literally, not as a wildcard
        // Lowercase "permiss" still finds the "PERMISSÃO" record.
        j.textoFiltro->setText(QStringLiteral("permiss"));
        j.filtrar();
        QCOMPARE(j.registros()->quantidade(), 1);
        capturarSePedido(&j, "auditoria");
    }

    void onlyTheMasterOpensIt()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        amb.inserirFuncionario(QStringLiteral("MESTRE"));
        // The logged-in employee is JOAO, not the master inserted first.
        amb.logar(amb.inserirFuncionario(QStringLiteral("JOAO")), QStringLiteral("JOAO"));
        abrirAuditoria(nullptr); // refused before any window shows
        // The only message is the master-only text.
        QCOMPARE(amb.plataforma.textos(), QStringList{textoSomenteMaster()});
    }
};

QTEST_MAIN(TstAuditoriaJanela)
#include "tst_auditoriaJanela.moc"
