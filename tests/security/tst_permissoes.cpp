// Grants against a real database: the check, the editor's boxes and what "Aplicar
// Configurações" stores, the profiles and linked boxes, and the "Permissões..." entry.
#include "base/Programa.h"
#include "db/funcaoQuery.h"
#include "security/AcoesPermissao.h"
#include "security/PermissoesFuncionario.h"
#include "security/funcaoSomenteMaster.h"
#include "security/funcaoVerificarPermissao.h"
#include "security/gui/funcaoAbrirPermissoes.h"
#include "security/gui/uEscolherFuncionario.h"
#include "security/gui/uModuloPermissoes.h"
#include "support/BancoTeste.h"
#include "support/PlataformaTeste.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {
QString legenda(const QString& acao) { return acaoPermissao(acao)->legenda; }

QStringList locadora()
{
    QStringList r;
    for (const AcaoPermissao& a : acoesPermissao())
        if (a.grupo == GrupoPermissao::Locadora)
            r << a.nome;
    return r;
}

// Runs `passo` on the next modal window once it is shown.
void naProximaJanela(std::function<void(QWidget*)> passo)
{
    QTimer::singleShot(0, qApp, [passo] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            naProximaJanela(passo);
            return;
        }
        passo(w);
    });
}
} // namespace

class TstPermissoes : public QObject {
    Q_OBJECT
private slots:
    void actionTable()
    {
        const auto& acoes = acoesPermissao();
        QCOMPARE(acoes.size(), 47);
        const QStringList nomes = nomesAcoesPermissao();
        QCOMPARE(QSet<QString>(nomes.begin(), nomes.end()).size(), 47);
        QCOMPARE(locadora().size(), 13);
        int grupos = 0;
        for (const AcaoPermissao& a : acoes)
            grupos += a.grupo == GrupoPermissao::Cadastros || a.grupo == GrupoPermissao::Pesquisas
                || a.grupo == GrupoPermissao::Exclusoes;
        QCOMPARE(grupos, 33); // plus AcessoTotalAoSistema on its own: the 34 framework boxes
        QCOMPARE(acaoPermissao(QStringLiteral("AcessoTotalAoSistema"))->grupo, GrupoPermissao::Nenhum);
        QCOMPARE(legenda(QStringLiteral("CadastrarFonecedores")), QStringLiteral("Cadastrar Fornecedores"));
        QCOMPARE(legenda(QStringLiteral("AdicionarEditarValoresNoCaixa")), QStringLiteral("Adicionar/Editar  Valores no Caixa"));
        QCOMPARE(legenda(QStringLiteral("ConsultarCaixaControle")), QStringLiteral("Consultar Caixa Aberto"));
        QCOMPARE(legenda(QStringLiteral("AcessoTotalAoSistema")),
            QStringLiteral("Controle Total do Sistema (Inclusive acessar esta janela?)"));
    }

    void profilesAndLinks()
    {
        const QStringList todas = nomesAcoesPermissao();
        const QSet<QString> tudo(todas.begin(), todas.end());
        const QStringList balcao{QStringLiteral("RealizarLocacoes"), QStringLiteral("RealizarDevolucoes"),
            QStringLiteral("PesquisarLocacoes"), QStringLiteral("PesquisarFilmes"), QStringLiteral("PesquisarGeneros"),
            QStringLiteral("PesquisarPrecos")};
        QCOMPARE(perfilPermissoes(PerfilPermissao::Administrador), tudo);
        QSet<QString> gerente = tudo;
        gerente.remove(QStringLiteral("RestaurarBackupDoBancoDeDados"));
        gerente.remove(QStringLiteral("AcessarAsConfiguracoesDoSistema"));
        gerente.remove(QStringLiteral("AcessoTotalAoSistema"));
        QCOMPARE(perfilPermissoes(PerfilPermissao::Gerente), gerente);
        const QSet<QString> funcionario = perfilPermissoes(PerfilPermissao::Funcionario);
        QCOMPARE(funcionario.size(), 6 + 6);
        const QSet<QString> supervisor = perfilPermissoes(PerfilPermissao::Supervisor);
        QCOMPARE(supervisor.size(), 17 + 1 + 6); // AbriroCaixa brings ConsultarCaixaControle
        QVERIFY(supervisor.contains(QStringLiteral("ConsultarCaixaControle")));
        QVERIFY(supervisor.contains(QStringLiteral("RestaurarBackupDoBancoDeDados")));
        for (const QString& a : balcao)
            QVERIFY(funcionario.contains(a) && supervisor.contains(a) && gerente.contains(a));
        QVERIFY(!funcionario.contains(QStringLiteral("CancelarLocacoes")));
        QCOMPARE(aplicarVinculosPermissao({QStringLiteral("FecharoCaixa")}),
            (QSet<QString>{QStringLiteral("FecharoCaixa"), QStringLiteral("ConsultarCaixaControle")}));
    }

    void grantValues()
    {
        PlataformaTeste p;
        BancoTeste b;
        QVERIFY(b.ok());
        const QString acao = QStringLiteral("ExcluirClientes");
        const QString certo = valorPermissao(2, acao);
        QCOMPARE(certo, funcaoMD5(QStringLiteral("2ExcluirClientes")));
        QCOMPARE(certo.size(), 32);
        struct Caso {
            const char* nome;
            int funcionario;
            QString gravado;
            bool concedida;
        };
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
            QVERIFY(funcaoExecutaQuery(QStringLiteral("DELETE FROM PERMISSOES")));
            QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO PERMISSOES (PER_FUNCIONARIO, PER_ACAO, PER_PERMISSAO) "
                                                      "VALUES (?, ?, ?)"),
                {c.funcionario, acao, c.gravado}));
            QVERIFY2(funcaoVerificarPermissao(c.funcionario, acao) == c.concedida, c.nome);
            // The editor trusts only a stored value, not the master rule.
            QVERIFY2(lerPermissoesFuncionario(c.funcionario).contains(acao) == (c.gravado == valorPermissao(c.funcionario, acao)), c.nome);
        }
        for (const QString& a : nomesAcoesPermissao())
            QVERIFY(funcaoVerificarPermissao(1, a));
    }

    void masterOnly()
    {
        PlataformaTeste p;
        QVERIFY(verificarSomenteMaster(1));
        QVERIFY(p.mensagens.isEmpty());
        QVERIFY(!verificarSomenteMaster(2));
        QCOMPARE(p.mensagens.size(), 1);
        QCOMPARE(p.mensagens[0].icone, Icone::Aviso);
        QCOMPARE(p.mensagens[0].legenda, QStringLiteral("Mensagem"));
        QCOMPARE(p.mensagens[0].texto, QStringLiteral("Você não tem permissão para fazer esta operação.\n\n"
                                                      "Somente o funcionário master. Código #01 pode fazer esta operação!"));
    }

    void editorStoresEveryBox()
    {
        PlataformaTeste p;
        BancoTeste b;
        QVERIFY(b.ok());
        b.inserirFuncionario(QStringLiteral("FUNCIONARIO PADRAO"));
        const int ze = b.inserirFuncionario(QStringLiteral("ZE"));
        QCOMPARE(ze, 2);
        // Grants stored for another employee, and a lone AbriroCaixa grant.
        gravarPermissao(ze, QStringLiteral("ExcluirClientes"), false);
        QVERIFY(funcaoExecutaQuery(QStringLiteral("UPDATE PERMISSOES SET PER_PERMISSAO = ? WHERE PER_FUNCIONARIO = ?"),
            {valorPermissao(99, QStringLiteral("ExcluirClientes")), ze}));
        gravarPermissao(ze, QStringLiteral("AbriroCaixa"), true);

        TformModuloPermissoes editor;
        editor.funcionario_sendo_editado = ze;
        editor.ed_funcionario_nome->setText(QStringLiteral("ESSAS CONFIGURAÇÕES SÃO À RESPEITO DE: ze"));
        editor.show();
        QCOMPARE(editor.ed_funcionario_nome->text(), QStringLiteral("ESSAS CONFIGURAÇÕES SÃO À RESPEITO DE: ZE"));
        QCOMPARE(editor.findChildren<QCheckBox*>().size(), 47);
        QCOMPARE(editor.findChild<QCheckBox*>(QStringLiteral("CadastrarFonecedores"))->text(),
            QStringLiteral("Cadastrar Fornecedores"));
        QCOMPARE(editor.marcadas(),
            (QSet<QString>{QStringLiteral("AbriroCaixa"), QStringLiteral("ConsultarCaixaControle")}));

        // Administrator ticks everything; Gerente after it starts from nothing.
        QTest::mouseClick(editor.bntAdministrador, Qt::LeftButton);
        QCOMPARE(editor.marcadas().size(), 47);
        QTest::mouseClick(editor.bntGerente, Qt::LeftButton);
        QVERIFY(!editor.caixa(QStringLiteral("AcessoTotalAoSistema"))->isChecked());
        QCOMPARE(editor.marcadas().size(), 44);
        // Unticking AcessoTotal changes nothing else; ticking it ticks all.
        editor.caixa(QStringLiteral("AcessoTotalAoSistema"))->click();
        QCOMPARE(editor.marcadas().size(), 47);
        editor.caixa(QStringLiteral("AcessoTotalAoSistema"))->click();
        QCOMPARE(editor.marcadas().size(), 46);
        editor.caixa(QStringLiteral("AcessoTotalAoSistema"))->click();

        QTest::mouseClick(editor.bntAplicar, Qt::LeftButton);
        QVERIFY(editor.isHidden());
        QCOMPARE(p.mensagens.size(), 1);
        QCOMPARE(p.mensagens[0].texto, QStringLiteral("Suas preferências foram salvas com sucesso!"));
        QCOMPARE(p.mensagens[0].icone, Icone::Informacao);
        QCOMPARE(p.mensagens[0].legenda, QStringLiteral("Vantri Vídeo Vizerido - Mensagem"));
        const QString contar = QStringLiteral("SELECT COUNT(*) FROM PERMISSOES WHERE PER_FUNCIONARIO = ?");
        QCOMPARE(funcaoValorQuery(contar, {ze}), QStringLiteral("47"));
        b.logar(ze);
        for (const QString& acao : nomesAcoesPermissao())
            QVERIFY2(funcaoVerificarPermissao(acao), qPrintable(acao));

        // A second apply updates: still one row per action; unticked boxes store empty text.
        TformModuloPermissoes outra;
        outra.funcionario_sendo_editado = ze;
        outra.show();
        QCOMPARE(outra.marcadas().size(), 47);
        QTest::mouseClick(outra.bntFuncionario, Qt::LeftButton);
        QVERIFY(outra.aplicar());
        QCOMPARE(funcaoValorQuery(contar, {ze}), QStringLiteral("47"));
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM PERMISSOES WHERE PER_FUNCIONARIO = ? AND "
                                                 "PER_PERMISSAO <> ''"),
                     {ze}),
            QStringLiteral("12"));
        QVERIFY(funcaoVerificarPermissao(QStringLiteral("RealizarLocacoes")));
        QVERIFY(!funcaoVerificarPermissao(QStringLiteral("ExcluirClientes")));
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT PER_PERMISSAO FROM PERMISSOES WHERE PER_FUNCIONARIO = ? AND "
                                                 "PER_ACAO = 'ExcluirClientes'"),
                     {ze}),
            QString());
    }

    void permissionsEntry()
    {
        PlataformaTeste p;
        BancoTeste b;
        QVERIFY(b.ok());
        b.inserirFuncionario(QStringLiteral("FUNCIONARIO PADRAO"));
        const int ze = b.inserirFuncionario(QStringLiteral("ZE"));
        int codigoEscolhido = 0;
        seletorFuncionarioPermissoes() = [&](QWidget*, int* c, QString* n) {
            *c = codigoEscolhido;
            *n = codigoEscolhido == 1 ? QStringLiteral("FUNCIONARIO PADRAO") : QStringLiteral("ZE");
            return codigoEscolhido != 0;
        };
        // Refused without AcessoTotalAoSistema.
        b.logar(ze);
        abrirPermissoes(nullptr);
        QCOMPARE(p.mensagens.size(), 1);
        QCOMPARE(p.mensagens[0].texto, QStringLiteral("Você não tem permissão para executar esta ação."));
        QCOMPARE(p.mensagens[0].legenda, QStringLiteral("Vantri Vídeo Vizerido 1.2.0.0 - Mensagem"));
        // The master cannot be edited, not even by himself.
        b.logar(1);
        p.limpar();
        codigoEscolhido = 1;
        abrirPermissoes(nullptr);
        QCOMPARE(p.textos(), QStringList{QStringLiteral(
            "O funcionário 1 tem que ter direito total sobre o programa, não pode ser modificado!")});
        QCOMPARE(p.mensagens[0].legenda, QStringLiteral("Vantri Vídeo Vizerido 1.2.0.0 - Mensagem"));
        // Nobody picked: nothing opens.
        p.limpar();
        codigoEscolhido = 0;
        abrirPermissoes(nullptr);
        QVERIFY(p.mensagens.isEmpty());
        // Another employee: the editor opens with his heading.
        codigoEscolhido = ze;
        QString cabecalho;
        naProximaJanela([&](QWidget* w) {
            auto* editor = qobject_cast<TformModuloPermissoes*>(w);
            QVERIFY(editor);
            cabecalho = editor->ed_funcionario_nome->text();
            QCOMPARE(editor->funcionario_sendo_editado, ze);
            QTest::mouseClick(editor->bntSupervisor, Qt::LeftButton);
            QTest::mouseClick(editor->bntAplicar, Qt::LeftButton);
        });
        abrirPermissoes(nullptr);
        QCOMPARE(cabecalho, QStringLiteral("ESSAS CONFIGURAÇÕES SÃO À RESPEITO DE: ZE"));
        QCOMPARE(lerPermissoesFuncionario(ze), perfilPermissoes(PerfilPermissao::Supervisor));
        seletorFuncionarioPermissoes() = escolherFuncionario;
    }

    void employeePicker()
    {
        PlataformaTeste p;
        BancoTeste b;
        QVERIFY(b.ok());
        b.inserirFuncionario(QStringLiteral("FUNCIONARIO PADRAO"));
        const int ze = b.inserirFuncionario(QStringLiteral("ZE"));
        naProximaJanela([](QWidget* w) {
            auto* grade = w->findChild<QTableView*>(QStringLiteral("grade"));
            QTest::keyClick(grade, Qt::Key_Down);
            QTest::keyClick(grade, Qt::Key_Return);
        });
        int codigo = 0;
        QString nome;
        QVERIFY(escolherFuncionario(nullptr, &codigo, &nome));
        QCOMPARE(codigo, ze);
        QCOMPARE(nome, QStringLiteral("ZE"));
        naProximaJanela([](QWidget* w) { QTest::keyClick(w->findChild<QTableView*>(), Qt::Key_Escape); });
        QVERIFY(!escolherFuncionario(nullptr, &codigo, &nome));
    }
};

QTEST_MAIN(TstPermissoes)
#include "tst_permissoes.moc"
