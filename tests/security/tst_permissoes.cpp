// Grants against a real database: the check, the editor's boxes and what "Aplicar
// Configurações" stores, the profiles and linked boxes, and the "Permissões..." entry.
#include "base/Programa.h"
#include "db/funcaoQuery.h"
#include "platform/Ganchos.h"
#include "security/AcoesPermissao.h"
#include "security/PermissoesFuncionario.h"
#include "security/funcaoSomenteMaster.h"
#include "security/funcaoVerificarPermissao.h"
#include "security/gui/funcaoAbrirPermissoes.h"
#include "security/gui/uEscolherFuncionario.h"
#include "security/gui/uModuloPermissoes.h"
#include "support/AmbienteTeste.h"
#include "support/JanelaTeste.h"
#include "support/PlataformaTeste.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
// Returns the caption of the named action from the action table; the tests pass only names that
// the table is expected to hold.
QString legenda(const QString& acao) { return acaoPermissao(acao)->legenda; }

// Collects the name of every action in the Locadora group, in table order; actionTable expects 16
// of them.
QStringList locadora()
{
    QStringList r;
    for (const AcaoPermissao& a : acoesPermissao())
        if (a.grupo == GrupoPermissao::Locadora)
            r << a.nome;
    return r;
}

// The permission editor for ZE (2), beside FUNCIONARIO PADRAO (1).
struct Editor {
    AmbienteTeste amb;
    // Binds to the platform inside amb, which works only because amb is declared first and so is
    // built before this reference.
    PlataformaTeste& p = amb.plataforma;
    int ze = 0;
    // Owns the open editor, so a second abrir() destroys the previous window before it makes a new
    // one.
    std::unique_ptr<TformModuloPermissoes> editor;
    Editor()
    {
        // Inserted first so that ZE gets code 2, which editorShowsTheStoredGrants checks.
        amb.inserirFuncionario(QStringLiteral("FUNCIONARIO PADRAO"));
        ze = amb.inserirFuncionario(QStringLiteral("ZE"));
    }
    // Shown with the heading the entry gives it (in small letters, to see it made capitals).
    TformModuloPermissoes& abrir()
    {
        // The code and heading are set before show(), because the stored grants are already
        // expected to be ticked once abrir() returns.
        editor = std::make_unique<TformModuloPermissoes>();
        editor->funcionario_sendo_editado = ze;
        editor->ed_funcionario_nome->setText(QStringLiteral("ESSAS CONFIGURAÇÕES SÃO À RESPEITO DE: ze"));
        editor->show();
        return *editor;
    }
};

// The "Permissões..." entry with FUNCIONARIO PADRAO (1) and ZE; the picker answers `escolhido`
// (0: nobody picked).
struct Entrada {
    AmbienteTeste amb;
    PlataformaTeste& p = amb.plataforma;
    int ze = 0;
    int escolhido = 0;
    Entrada()
    {
        amb.inserirFuncionario(QStringLiteral("FUNCIONARIO PADRAO"));
        ze = amb.inserirFuncionario(QStringLiteral("ZE"));
        // Replaces the global picker hook with a lambda that captures this, so each Entrada must
        // outlive every abrirPermissoes call it drives. With escolhido 1 it answers FUNCIONARIO
        // PADRAO, with any other non-zero value it answers ZE, and with 0 it returns false as if
        // nothing was picked.
        ganchos().escolherFuncionario = [this](QWidget*, int* c, QString* n) {
            *c = escolhido;
            *n = escolhido == 1 ? QStringLiteral("FUNCIONARIO PADRAO") : QStringLiteral("ZE");
            return escolhido != 0;
        };
    }
};
} // namespace

class TstPermissoes : public QObject {
    Q_OBJECT
private slots:
    void actionTable()
    {
        // Runs without a database, because only the static action table is read.
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        const auto& acoes = acoesPermissao();
        QCOMPARE(acoes.size(), 50);
        const QStringList nomes = nomesAcoesPermissao();
        // Fifty distinct names in a set shows that no action name is repeated.
        QCOMPARE(QSet<QString>(nomes.begin(), nomes.end()).size(), 50);
        QCOMPARE(locadora().size(), 16);
        int grupos = 0;
        for (const AcaoPermissao& a : acoes)
            grupos += a.grupo == GrupoPermissao::Cadastros || a.grupo == GrupoPermissao::Pesquisas
                || a.grupo == GrupoPermissao::Exclusoes;
        QCOMPARE(grupos, 33); // plus AcessoTotalAoSistema on its own: the 34 framework boxes
        QCOMPARE(acaoPermissao(QStringLiteral("AcessoTotalAoSistema"))->grupo, GrupoPermissao::Nenhum);
        // The key keeps its own spelling, while the caption shown to the user is spelled
        // differently.
        QCOMPARE(legenda(QStringLiteral("CadastrarFonecedores")), QStringLiteral("Cadastrar Fornecedores"));
        // The double space is part of the expected caption.
        QCOMPARE(legenda(QStringLiteral("AdicionarEditarValoresNoCaixa")), QStringLiteral("Adicionar/Editar  Valores no Caixa"));
        QCOMPARE(legenda(QStringLiteral("ConsultarCaixaControle")), QStringLiteral("Consultar Caixa Aberto"));
        QCOMPARE(legenda(QStringLiteral("AcessoTotalAoSistema")),
            QStringLiteral("Controle Total do Sistema (Inclusive acessar esta janela?)"));
    }

    void profilesAndLinks()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        const QStringList todas = nomesAcoesPermissao();
        const QSet<QString> tudo(todas.begin(), todas.end());
        const QStringList balcao{QStringLiteral("RealizarLocacoes"), QStringLiteral("RealizarDevolucoes"),
            QStringLiteral("PesquisarLocacoes"), QStringLiteral("RealizarReservas"), QStringLiteral("PesquisarFilmes"),
            QStringLiteral("PesquisarGeneros"), QStringLiteral("PesquisarPrecos")};
        // Administrador grants all 50 actions, and Gerente grants the same minus three, which
        // gives the 47 that profilesAndTheFullAccessBox expects.
        QCOMPARE(perfilPermissoes(PerfilPermissao::Administrador), tudo);
        QSet<QString> gerente = tudo;
        gerente.remove(QStringLiteral("RestaurarBackupDoBancoDeDados"));
        gerente.remove(QStringLiteral("AcessarAsConfiguracoesDoSistema"));
        gerente.remove(QStringLiteral("AcessoTotalAoSistema"));
        QCOMPARE(perfilPermissoes(PerfilPermissao::Gerente), gerente);
        const QSet<QString> funcionario = perfilPermissoes(PerfilPermissao::Funcionario);
        // The size is written as 6 plus the 7 counter actions in balcao, and the loop below checks
        // that all 7 are in this profile.
        QCOMPARE(funcionario.size(), 6 + 7);
        const QSet<QString> supervisor = perfilPermissoes(PerfilPermissao::Supervisor);
        QCOMPARE(supervisor.size(), 17 + 1 + 7); // AbriroCaixa brings ConsultarCaixaControle
        QVERIFY(supervisor.contains(QStringLiteral("ConsultarCaixaControle")));
        QVERIFY(supervisor.contains(QStringLiteral("RestaurarBackupDoBancoDeDados")));
        for (const QString& a : balcao)
            QVERIFY(funcionario.contains(a) && supervisor.contains(a) && gerente.contains(a));
        QVERIFY(!funcionario.contains(QStringLiteral("CancelarLocacoes")));
        QVERIFY(!funcionario.contains(QStringLiteral("CancelarReservas")));
        // Linking adds the cash-control action that FecharoCaixa needs and keeps the action that
        // was given.
        QCOMPARE(aplicarVinculosPermissao({QStringLiteral("FecharoCaixa")}),
            (QSet<QString>{QStringLiteral("FecharoCaixa"), QStringLiteral("ConsultarCaixaControle")}));
    }

    void grantValues()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        const QString acao = QStringLiteral("ExcluirClientes");
        // The stored grant value is the MD5 of the employee code followed by the action name, for
        // example "2ExcluirClientes", which gives 32 characters.
        const QString certo = valorPermissao(2, acao);
        QCOMPARE(certo, funcaoMD5(QStringLiteral("2ExcluirClientes")));
        QCOMPARE(certo.size(), 32);
        struct Caso {
            const char* nome;
            int funcionario;
            QString gravado;
            bool concedida;
        };
        // Only the exact value for this employee and this action grants the action. Another code,
        // another action, lower case, plain SIM and empty text are all refused. Employee 1 is
        // granted even when the stored text is empty.
        const Caso casos[] = {
            {"right value", 2, certo, true},
            {"another employee's grant", 2, valorPermissao(3, acao), false},
            {"another action's grant", 2, valorPermissao(2, QStringLiteral("ExcluirFornecedores")), false},
            {"lower case", 2, certo.toLower(), false},
            {"plain yes", 2, QStringLiteral("SIM"), false},
            {"empty", 2, QString(), false},
            {"master without any grant", 1, QString(), true},
        };
        for (const Caso& c : casos) {
            // The table is emptied before each case so that each check sees only that case's
            // single row.
            QVERIFY(funcaoExecutaQuery(QStringLiteral("DELETE FROM PERMISSOES")));
            QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO PERMISSOES (PER_FUNCIONARIO, PER_ACAO, PER_PERMISSAO) "
                                                      "VALUES (?, ?, ?)"),
                {c.funcionario, acao, c.gravado}));
            QVERIFY2(funcaoVerificarPermissao(c.funcionario, acao) == c.concedida, c.nome);
            // The editor trusts only a stored value, not the master rule.
            QVERIFY2(lerPermissoesFuncionario(c.funcionario).value().contains(acao) == (c.gravado == valorPermissao(c.funcionario, acao)), c.nome);
        }
        // After the loop only the master's empty ExcluirClientes row is left, yet every action
        // still passes for code 1.
        for (const QString& a : nomesAcoesPermissao())
            QVERIFY(funcaoVerificarPermissao(1, a));
    }

    void masterOnly()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        PlataformaTeste& p = amb.plataforma;
        // Code 1 passes with no message. Any other code gets exactly one warning with this text.
        QVERIFY(verificarSomenteMaster(1));
        QVERIFY(p.mensagens.isEmpty());
        QVERIFY(!verificarSomenteMaster(2));
        QCOMPARE(p.mensagens.size(), 1);
        QCOMPARE(p.mensagens[0].icone, Icone::Aviso);
        QCOMPARE(p.mensagens[0].legenda, QStringLiteral("Mensagem"));
        QCOMPARE(p.mensagens[0].texto, QStringLiteral("Você não tem permissão para fazer esta operação.\n\n"
                                                      "Somente o funcionário master. Código #01 pode fazer esta operação!"));
    }

    // Grants stored for another employee are ignored; a lone AbriroCaixa grant shows with the
    // cash control it needs.
    void editorShowsTheStoredGrants()
    {
        Editor e;
        QVERIFY(e.amb.ok());
        QCOMPARE(e.ze, 2);
        // Writes the ExcluirClientes row. The UPDATE then swaps in employee 99's value for every
        // row ZE has, and at that moment that row is the only one. AbriroCaixa is granted
        // afterwards so that the UPDATE cannot overwrite it.
        gravarPermissao(e.ze, QStringLiteral("ExcluirClientes"), false);
        QVERIFY(funcaoExecutaQuery(QStringLiteral("UPDATE PERMISSOES SET PER_PERMISSAO = ? WHERE PER_FUNCIONARIO = ?"),
            {valorPermissao(99, QStringLiteral("ExcluirClientes")), e.ze}));
        gravarPermissao(e.ze, QStringLiteral("AbriroCaixa"), true);
        TformModuloPermissoes& editor = e.abrir();
        // The heading given in lower case comes back with the name in capitals.
        QCOMPARE(editor.ed_funcionario_nome->text(), QStringLiteral("ESSAS CONFIGURAÇÕES SÃO À RESPEITO DE: ZE"));
        // There is one box per action, and each box is named by its action key and labelled with
        // the action's caption.
        QCOMPARE(editor.findChildren<QCheckBox*>().size(), 50);
        QCOMPARE(editor.findChild<QCheckBox*>(QStringLiteral("CadastrarFonecedores"))->text(),
            QStringLiteral("Cadastrar Fornecedores"));
        // The foreign ExcluirClientes value is ignored, and the linked cash-control box is ticked
        // alongside AbriroCaixa.
        QCOMPARE(editor.marcadas(),
            (QSet<QString>{QStringLiteral("AbriroCaixa"), QStringLiteral("ConsultarCaixaControle")}));
    }

    void profilesAndTheFullAccessBox()
    {
        Editor e;
        QVERIFY(e.amb.ok());
        TformModuloPermissoes& editor = e.abrir();
        // Administrator ticks everything; Gerente after it starts from nothing.
        QTest::mouseClick(editor.bntAdministrador, Qt::LeftButton);
        QCOMPARE(editor.marcadas().size(), 50);
        // A profile button clears every box before it ticks its own set, so AcessoTotal, which
        // Administrador had ticked, ends up unticked.
        QTest::mouseClick(editor.bntGerente, Qt::LeftButton);
        QVERIFY(!editor.caixa(QStringLiteral("AcessoTotalAoSistema"))->isChecked());
        QCOMPARE(editor.marcadas().size(), 47);
        // Ticking AcessoTotal ticks all; unticking it changes nothing else.
        editor.caixa(QStringLiteral("AcessoTotalAoSistema"))->click();
        QCOMPARE(editor.marcadas().size(), 50);
        // Unticking it clears only itself, which leaves 49.
        editor.caixa(QStringLiteral("AcessoTotalAoSistema"))->click();
        QCOMPARE(editor.marcadas().size(), 49);
    }

    void applyStoresEveryBox()
    {
        Editor e;
        QVERIFY(e.amb.ok());
        TformModuloPermissoes& editor = e.abrir();
        QTest::mouseClick(editor.bntAdministrador, Qt::LeftButton);
        // Aplicar hides the editor, shows one information message and writes one row for every
        // box.
        QTest::mouseClick(editor.bntAplicar, Qt::LeftButton);
        QVERIFY(editor.isHidden());
        QCOMPARE(e.p.mensagens.size(), 1);
        QCOMPARE(e.p.mensagens[0].texto, QStringLiteral("Suas preferências foram salvas com sucesso!"));
        QCOMPARE(e.p.mensagens[0].icone, Icone::Informacao);
        QCOMPARE(e.p.mensagens[0].legenda, QStringLiteral("Vantri Vídeo Vizerido - Mensagem"));
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM PERMISSOES WHERE PER_FUNCIONARIO = ?"), {e.ze}),
            QStringLiteral("50"));
        // Logs in as ZE so that the one-argument check tests the logged-in employee.
        e.amb.logar(e.ze);
        for (const QString& acao : nomesAcoesPermissao())
            QVERIFY2(funcaoVerificarPermissao(acao), qPrintable(acao));
    }

    // Still one row per action; unticked boxes store empty text.
    void secondApplyUpdatesTheRows()
    {
        Editor e;
        QVERIFY(e.amb.ok());
        {
            // The reference is scoped to this block, but the window is still owned by e.editor.
            TformModuloPermissoes& primeiro = e.abrir();
            QTest::mouseClick(primeiro.bntAdministrador, Qt::LeftButton);
            QVERIFY(primeiro.aplicar());
        }
        // A second editor built directly, with no heading set, reloads the 50 grants that the
        // first editor stored.
        TformModuloPermissoes outra;
        outra.funcionario_sendo_editado = e.ze;
        outra.show();
        QCOMPARE(outra.marcadas().size(), 50);
        // The Funcionario profile ticks 13 boxes. After applying, ZE still has 50 rows, so the
        // rows were updated rather than added again.
        QTest::mouseClick(outra.bntFuncionario, Qt::LeftButton);
        QVERIFY(outra.aplicar());
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM PERMISSOES WHERE PER_FUNCIONARIO = ?"), {e.ze}),
            QStringLiteral("50"));
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM PERMISSOES WHERE PER_FUNCIONARIO = ? AND "
                                                 "PER_PERMISSAO <> ''"),
                     {e.ze}),
            QStringLiteral("13"));
        e.amb.logar(e.ze);
        QVERIFY(funcaoVerificarPermissao(QStringLiteral("RealizarLocacoes")));
        QVERIFY(!funcaoVerificarPermissao(QStringLiteral("ExcluirClientes")));
        // An unticked box stores empty text, not a missing row.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT PER_PERMISSAO FROM PERMISSOES WHERE PER_FUNCIONARIO = ? AND "
                                                 "PER_ACAO = 'ExcluirClientes'"),
                     {e.ze}),
            QString());
    }

    void permissionsEntryIsRefusedWithoutFullAccess()
    {
        Entrada e;
        QVERIFY(e.amb.ok());
        // ZE holds no grants and is logged in, so the entry refuses with one message whose caption
        // includes the version.
        e.amb.logar(e.ze);
        e.escolhido = e.ze;
        abrirPermissoes(nullptr);
        QCOMPARE(e.p.mensagens.size(), 1);
        QCOMPARE(e.p.mensagens[0].texto, QStringLiteral("Você não tem permissão para executar esta ação."));
        QCOMPARE(e.p.mensagens[0].legenda, QStringLiteral("Vantri Vídeo Vizerido 1.2.0.0 - Mensagem"));
    }

    void masterCannotBeEditedEvenByHimself()
    {
        Entrada e;
        QVERIFY(e.amb.ok());
        // Even the logged-in master is refused when the picker answers code 1.
        e.amb.logar(1);
        e.escolhido = 1;
        abrirPermissoes(nullptr);
        QCOMPARE(e.p.textos(), QStringList{QStringLiteral(
            "O funcionário 1 tem que ter direito total sobre o programa, não pode ser modificado!")});
        QCOMPARE(e.p.mensagens[0].legenda, QStringLiteral("Vantri Vídeo Vizerido 1.2.0.0 - Mensagem"));
    }

    void nobodyPickedOpensNothing()
    {
        Entrada e;
        QVERIFY(e.amb.ok());
        e.amb.logar(1);
        // With the picker cancelled, the entry ends without showing any message.
        e.escolhido = 0;
        abrirPermissoes(nullptr);
        QVERIFY(e.p.mensagens.isEmpty());
    }

    void pickedEmployeeOpensTheEditorWithHisHeading()
    {
        Entrada e;
        QVERIFY(e.amb.ok());
        e.amb.logar(1);
        e.escolhido = e.ze;
        QString cabecalho;
        // The callback runs when the editor opens modally. It checks the heading and code, then
        // applies the Supervisor profile, and Aplicar closes the editor so that abrirPermissoes
        // returns.
        quandoAbrirModal([&](QWidget* w) {
            auto* editor = qobject_cast<TformModuloPermissoes*>(w);
            QVERIFY(editor);
            cabecalho = editor->ed_funcionario_nome->text();
            QCOMPARE(editor->funcionario_sendo_editado, e.ze);
            QTest::mouseClick(editor->bntSupervisor, Qt::LeftButton);
            QTest::mouseClick(editor->bntAplicar, Qt::LeftButton);
        });
        abrirPermissoes(nullptr);
        QCOMPARE(cabecalho, QStringLiteral("ESSAS CONFIGURAÇÕES SÃO À RESPEITO DE: ZE"));
        // The stored grants match the Supervisor profile, which already includes the linked
        // cash-control action.
        QCOMPARE(lerPermissoesFuncionario(e.ze).value(), perfilPermissoes(PerfilPermissao::Supervisor));
    }

    void employeePicker()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        amb.inserirFuncionario(QStringLiteral("FUNCIONARIO PADRAO"));
        const int ze = amb.inserirFuncionario(QStringLiteral("ZE"));
        // With the two employees inserted, one Down from the starting row and then Return picks
        // ZE.
        quandoAbrirModal([](QWidget* w) {
            auto* grade = w->findChild<QTableView*>(QStringLiteral("grade"));
            QTest::keyClick(grade, Qt::Key_Down);
            QTest::keyClick(grade, Qt::Key_Return);
        });
        int codigo = 0;
        QString nome;
        QVERIFY(escolherFuncionario(nullptr, &codigo, &nome));
        QCOMPARE(codigo, ze);
        QCOMPARE(nome, QStringLiteral("ZE"));
        // Escape closes the picker, and the call then returns false.
        quandoAbrirModal([](QWidget* w) { QTest::keyClick(w->findChild<QTableView*>(), Qt::Key_Escape); });
        QVERIFY(!escolherFuncionario(nullptr, &codigo, &nome));
    }
};

QTEST_MAIN(TstPermissoes)
#include "tst_permissoes.moc"
