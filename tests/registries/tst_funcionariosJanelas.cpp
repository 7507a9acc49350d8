// The employee windows driven from the keyboard: register an employee with his password, find him
// and edit him without touching the password, delete him; employee 1's e-mail rule in the dialog;
// picking in the search (Enter, double click, Esc) as the permission editor does.
#include "app/gui/TabelaDespacho.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/funcaoQuery.h"
#include "platform/Ganchos.h"
#include "registries/gui/uModuloFuncionariosCadastro.h"
#include "registries/gui/uModuloFuncionariosPesquisa.h"
#include "security/funcaoSenha.h"
#include "security/gui/funcaoAbrirPermissoes.h"
#include "security/gui/uModuloPermissoes.h"
#include "support/AmbienteTeste.h"
#include "support/JanelaTeste.h"
#include "support/PlataformaTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {
struct Loja {
    AmbienteTeste b;
    PlataformaTeste& p = b.plataforma;
    int lia = 0;
    Loja()
    {
        b.inserirFuncionario(QStringLiteral("FUNCIONARIO PADRAO"), senhaPadrao());
        lia = b.inserirFuncionario(QStringLiteral("LIA"), QStringLiteral("L1A"));
        b.criarHolders();
        b.logar(1, QStringLiteral("FUNCIONARIO PADRAO"));
    }
};

QString coluna(const char* c, const QString& nome)
{
    return funcaoValorQuery(QStringLiteral("SELECT %1 FROM FUNCIONARIOS WHERE FUN_NOME = ?").arg(QLatin1String(c)), {nome});
}
} // namespace

class TstFuncionariosJanelas : public QObject {
    Q_OBJECT
private slots:
    // Registers JOANA through the dialog, edits her twice (once saved, once discarded) and deletes
    // her. All of it is driven by keys sent to whichever widget has the focus, so each step
    // depends on where the previous step left the focus.
    void cadastrarEditarEApagar()
    {
        // Each test builds its own Loja, so the row counts and codes below start from the same two
        // employees every time.
        Loja l;
        QVERIFY(l.b.ok());
        TformModuloFuncionariosPesquisa j;
        QVERIFY(ativar(&j));
        QCOMPARE(j.windowTitle(), QStringLiteral(".:: Funcionários Pesquisa ::."));
        Dataset* funcionarios = formBanco()->qFuncionarios;
        // The shared dataset starts with both employees from Loja, the default one and LIA.
        QCOMPARE(funcionarios->quantidade(), 2);

        bool conferido = false;
        // The handler is registered before the key press that opens the dialog. The flag shows
        // afterwards that the handler really ran, because a handler that never runs would let the
        // test pass silently.
        quandoAbrir<TformModuloFuncionariosCadastro>([&](TformModuloFuncionariosCadastro* c) {
            capturarSePedido(c, "funcionario-cadastro");
            QCOMPARE(c->windowTitle(), QStringLiteral(".:: Cadastro de Funcionários ::."));
            QVERIFY(c->bntSalvarNovo->isVisible());
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_nome"));
            digitar(QStringLiteral("joana"));
            // Enter moves the focus field by field. The next two Enters pass over sex and marital
            // status unchanged, which puts the focus on ed_doc_fin.
            tecla(Qt::Key_Return);
            tecla(Qt::Key_Return); // sexo
            tecla(Qt::Key_Return); // estado civil
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_doc_fin"));
            digitar(QStringLiteral("12345678900"));
            tecla(Qt::Key_Return);
            // The invalid-CPF message is waited for with a 2000 ms limit rather than checked at
            // once. The focus stays on the document field, yet the number is saved later all the
            // same.
            QVERIFY(QTest::qWaitFor([&] { return l.p.contem(QStringLiteral("CPF inválido. Favor verificar...")); }, 2000));
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_doc_fin"));
            // Saving without a password is refused.
            tecla(Qt::Key_F5);
            QVERIFY(l.p.contem(QStringLiteral("ATENÇÃO: Você precisar informar a senha de acesso do funcionario")));
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_senha"));
            digitar(QStringLiteral("segredo"));
            // Typed in lowercase, the password appears in uppercase in the field, and it is hidden
            // by the echo mode.
            QCOMPARE(c->ed_senha->text(), QStringLiteral("SEGREDO"));
            QCOMPARE(c->ed_senha->echoMode(), QLineEdit::Password);
            tecla(Qt::Key_F5);
            conferido = true;
        });
        tecla(Qt::Key_F2);
        QVERIFY(conferido);
        // Only one notification is recorded over the whole registration.
        QCOMPARE(l.p.notificacoes.size(), 1);
        const int joana = coluna("FUN_CODIGO", QStringLiteral("JOANA")).toInt();
        QVERIFY(joana > 0);
        QCOMPARE(coluna("FUN_DOC_FIN", QStringLiteral("JOANA")), QStringLiteral("12345678900")); // saved all the same
        // The plain FUN_SENHA column stays empty, yet conferirSenhaFuncionario accepts SEGREDO, so
        // the password is checked from somewhere other than that column.
        QCOMPARE(coluna("FUN_SENHA", QStringLiteral("JOANA")), QString());
        QVERIFY(conferirSenhaFuncionario(joana, QStringLiteral("SEGREDO")));

        // Found by name; Enter on the list edits. The password is not shown, and left empty it stays.
        QVERIFY(ativar(&j));
        j.TextoPesquisa->setFocus();
        digitar(QStringLiteral("joa"));
        tecla(Qt::Key_Return);
        // Enter in the search text filters the shared dataset down to the single match, JOANA.
        QCOMPARE(funcionarios->quantidade(), 1);
        quandoAbrir<TformModuloFuncionariosCadastro>([&](TformModuloFuncionariosCadastro* c) {
            // The code is shown zero-padded to three digits, so code 7 would read "007".
            QCOMPARE(c->ed_codigo->text(), QStringLiteral("%1").arg(joana, 3, 10, QLatin1Char('0')));
            QCOMPARE(c->ed_senha->text(), QString());
            // The blocked check box is enabled for this employee, in contrast with employee 1 in
            // funcionario1.
            QVERIFY(c->ChecaBloqueado->isEnabled());
            c->ed_funcao->setFocus();
            digitar(QStringLiteral("caixa"));
            // F4 ends this edit, and the check after the dialog closes shows that the new function
            // was stored.
            tecla(Qt::Key_F4);
        });
        // Enter on the grid opens the dialog for the current row, so the handler must be
        // registered first.
        j.ExibeDados->setFocus();
        tecla(Qt::Key_Return);
        QCOMPARE(coluna("FUN_FUNCAO", QStringLiteral("JOANA")), QStringLiteral("CAIXA"));
        QVERIFY(conferirSenhaFuncionario(joana, QStringLiteral("SEGREDO")));

        // Esc throws the changes away.
        quandoAbrir<TformModuloFuncionariosCadastro>([](TformModuloFuncionariosCadastro*) {
            // Nothing sets the focus here, so the text goes to whatever field has it when the
            // dialog opens.
            digitar(QStringLiteral(" X"));
            tecla(Qt::Key_Escape);
        });
        j.ExibeDados->setFocus();
        tecla(Qt::Key_Return);
        // Only the row count is checked after Esc.
        QCOMPARE(coluna("COUNT(*)", QStringLiteral("JOANA")), QStringLiteral("1"));

        // The queued answer true accepts the confirmation question that the delete button asks.
        l.p.respostas << true;
        j.bntApagar->click();
        QVERIFY(l.p.contem(QStringLiteral("Funcionario excluído com sucesso!")));
        QCOMPARE(coluna("COUNT(*)", QStringLiteral("JOANA")), QStringLiteral("0"));
    }

    // Employee 1 cannot be blocked, and leaving the default password needs a valid e-mail.
    void funcionario1()
    {
        Loja l;
        QVERIFY(l.b.ok());
        TformModuloFuncionariosPesquisa j;
        QVERIFY(ativar(&j));
        // Moving the shared dataset's current row to code 1 makes F3 on the grid open employee 1.
        QVERIFY(formBanco()->qFuncionarios->localizar(QStringLiteral("FUN_CODIGO"), 1));
        quandoAbrir<TformModuloFuncionariosCadastro>([&](TformModuloFuncionariosCadastro* c) {
            QVERIFY(!c->ChecaBloqueado->isEnabled());
            c->ed_senha->setFocus();
            digitar(QStringLiteral("nova"));
            tecla(Qt::Key_F5);
            // Once the password differs from the default, saving stops here and the focus moves to
            // the e-mail field.
            QVERIFY(l.p.contem(QStringLiteral("ATENÇÃO: Você precisa infomar um email válido para recuperar a senha caso esqueça!")));
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_email"));
            digitar(QStringLiteral("Dono@Loja.com.br"));
            tecla(Qt::Key_F5);
        });
        j.ExibeDados->setFocus();
        tecla(Qt::Key_F3);
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT FUN_EMAIL FROM FUNCIONARIOS WHERE FUN_CODIGO = 1")),
            QStringLiteral("dono@loja.com.br"));
        QVERIFY(conferirSenhaFuncionario(1, QStringLiteral("NOVA")));
        // FUN_STATUS is still "1" after the save.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT FUN_STATUS FROM FUNCIONARIOS WHERE FUN_CODIGO = 1")), QStringLiteral("1"));
    }

    // The program's employee picker is the search in picking mode: Enter or a double click pick,
    // Esc picks nothing, and the shared list holds every employee again afterwards.
    void escolherNaPesquisa()
    {
        Loja l;
        QVERIFY(l.b.ok());
        // Called for its effect: afterwards the escolherFuncionario hook must be set, as the next
        // check demands.
        tabelaDespacho();
        QVERIFY(ganchos().escolherFuncionario);
        int codigo = 0;
        QString nome;
        quandoAbrir<TformModuloFuncionariosPesquisa>([](TformModuloFuncionariosPesquisa* s) {
            // When the search is opened by the picker, ModoPesquisa is 1.
            QCOMPARE(s->ModoPesquisa, 1);
            digitar(QStringLiteral("li"));
            tecla(Qt::Key_Return);
            // "li" leaves only LIA in the grid, so Enter on the grid picks her.
            s->ExibeDados->setFocus();
            tecla(Qt::Key_Return);
        });
        QVERIFY(ganchos().escolherFuncionario(nullptr, &codigo, &nome));
        QCOMPARE(codigo, l.lia);
        QCOMPARE(nome, QStringLiteral("LIA"));
        Dataset* funcionarios = formBanco()->qFuncionarios;
        // After the pick, the shared list again holds both employees, but its current row stays on
        // the employee who was picked.
        QCOMPARE(funcionarios->quantidade(), 2);
        QCOMPARE(funcionarios->valor(QStringLiteral("FUN_CODIGO")).toInt(), l.lia);

        quandoAbrir<TformModuloFuncionariosPesquisa>([](TformModuloFuncionariosPesquisa* s) {
            // Row 0, column 1 holds the default employee's name. The double click on that cell
            // should pick employee 1.
            QCOMPARE(s->ExibeDados->model()->index(0, 1).data().toString(), QStringLiteral("FUNCIONARIO PADRAO"));
            const QRect r = s->ExibeDados->visualRect(s->ExibeDados->model()->index(0, 1));
            QTest::mouseClick(s->ExibeDados->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(s->ExibeDados->viewport(), Qt::LeftButton, {}, r.center());
            // If the double click did not close the dialog, reject makes the picker return, so the
            // test fails instead of blocking.
            if (s->isVisible()) // not picked: fail instead of waiting for ever
                s->reject();
        });
        QVERIFY(ganchos().escolherFuncionario(nullptr, &codigo, &nome));
        QCOMPARE(codigo, 1);

        quandoAbrir<TformModuloFuncionariosPesquisa>([](TformModuloFuncionariosPesquisa*) { tecla(Qt::Key_Escape); });
        // Esc makes the hook return false.
        QVERIFY(!ganchos().escolherFuncionario(nullptr, &codigo, &nome));

        // The permission editor picks through it.
        int editado = 0;
        // abrirPermissoes shows the picker first. F3 on the grid, with LIA as the only match,
        // picks her, and the permission editor then opens for her code; the inner handler records
        // that code and closes the editor with Esc.
        quandoAbrir<TformModuloFuncionariosPesquisa>([&](TformModuloFuncionariosPesquisa* s) {
            quandoAbrir<TformModuloPermissoes>([&](TformModuloPermissoes* p) {
                editado = p->funcionario_sendo_editado;
                tecla(Qt::Key_Escape);
            });
            digitar(QStringLiteral("lia"));
            tecla(Qt::Key_Return);
            s->ExibeDados->setFocus();
            tecla(Qt::Key_F3);
        });
        abrirPermissoes(nullptr);
        QCOMPARE(editado, l.lia);
    }
};

QTEST_MAIN(TstFuncionariosJanelas)
#include "tst_funcionariosJanelas.moc"
