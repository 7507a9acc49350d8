// The client windows driven from the keyboard: register a client with a CPF and a group, find
// it and pick it; the group picker that only changes the group after "Sim"; picking closed with Esc.
#include "base/Dinheiro.h"
#include "db/funcaoConfig.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/funcaoQuery.h"
#include "widgets/CargaPorPartes.h"
#include "registries/gui/AbrirClientes.h"
#include "registries/gui/uModuloClientesCadastro.h"
#include "registries/gui/uModuloClientesGrupos.h"
#include "registries/gui/uModuloClientesPesquisa.h"
#include "registries/gui/uModuloEmpresa.h"
#include "support/AmbienteTeste.h"
#include "support/JanelaTeste.h"
#include "support/PlataformaTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {
// Inserts a group under a generator code and returns that code. The insert's result is not checked
// here.
int grupo(const QString& nome)
{
    const int codigo = funcaoProximoCodigo(QStringLiteral("GEN_CLIENTES_GRUPO_ID"));
    funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES_GRUPO (CLI_GRUPO_ID, CLI_GRUPO_NOME) VALUES (?, ?)"), {codigo, nome});
    return codigo;
}

// A logged-in test environment with two groups, VIP and COMUM, created before criarHolders and
// logar run. Their codes are kept for the database checks.
struct Loja {
    AmbienteTeste b;
    // The reference is bound to b's platform, whose notifications, queued answers and progress the
    // tests read. b is declared first, so it is built before the reference is bound.
    PlataformaTeste& p = b.plataforma;
    int vip = 0, comum = 0;
    Loja()
    {
        vip = grupo(QStringLiteral("VIP"));
        comum = grupo(QStringLiteral("COMUM"));
        b.criarHolders();
        b.logar(1, QStringLiteral("MESTRE"));
    }
};
} // namespace

class TstClientesJanelas : public QObject {
    Q_OBJECT
private slots:
    void cadastrarPesquisarEEscolher()
    {
        Loja l;
        QVERIFY(l.b.ok());
        TformModuloClientesPesquisa j;
        j.TituloTabela = QStringLiteral("Cliente");
        QVERIFY(ativar(&j));
        QCOMPARE(j.windowTitle(), QStringLiteral(".:: Vantri Vídeo Vizerido :: Clientes -> Pesquisa ::."));
        QCOMPARE(j.clientes_grupos->currentText(), QStringLiteral("TODAS AS CATEGORIAS"));
        // The 3 items are the two groups plus "TODAS AS CATEGORIAS".
        QCOMPARE(j.clientes_grupos->count(), 3);
        // The search keys were created for the settings dialog.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT DESCRICAO FROM CONFIGURACOES WHERE CHAVE = 'formClientesPesquisa_CAMPO'")),
            QStringLiteral("DESCRICAO-FACILITA-PESQUISA"));

        bool conferido = false;
        // The callback runs when F2, further below, opens the register dialog, and it drives that
        // dialog while it is open.
        quandoAbrir<TformModuloClientesCadastro>([&](TformModuloClientesCadastro* c) {
            QVERIFY(c->bntSalvarNovo->isVisible());
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_nome"));
            // The name is typed in lower case but stored in upper case, as the query on CLI_NOME =
            // 'CLIENTE EXEMPLO' later shows.
            digitar(QStringLiteral("cliente exemplo"));
            tecla(Qt::Key_Return);
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_fantasia"));
            QCOMPARE(c->ed_fantasia->text(), QStringLiteral("CLIENTE EXEMPLO")); // the suggestion, selected
            // The Returns step through fantasia, sexo and estado civil to reach the document
            // field.
            tecla(Qt::Key_Return);
            tecla(Qt::Key_Return); // sexo
            tecla(Qt::Key_Return); // estado civil
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_doc_fin"));
            digitar(QStringLiteral("12345678909"));
            tecla(Qt::Key_Return);
            // Leaving the field masks the CPF and shows the "CPF" label.
            QCOMPARE(c->ed_doc_fin->text(), QStringLiteral("123.456.789-09"));
            QCOMPARE(c->Label1->text(), QStringLiteral("CPF"));
            capturarSePedido(c, "clientesCadastro");
            c->ed_grupo->setFocus();
            // Typing "V" in the group combo selects VIP by its first letter.
            digitar(QStringLiteral("V"));
            QCOMPARE(c->ed_grupo->currentText(), QStringLiteral("VIP"));
            tecla(Qt::Key_F5);
            conferido = true;
        });
        tecla(Qt::Key_F2);
        QVERIFY(conferido);
        // Exactly one notification is expected from the save. On failure, every text is printed,
        // joined with "|".
        QVERIFY2(l.p.notificacoes.size() == 1, qPrintable(l.p.textos().join(QLatin1Char('|'))));
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT CLI_DOC_FIN FROM CLIENTES WHERE CLI_NOME = 'CLIENTE EXEMPLO'")),
            QStringLiteral("12345678909"));
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT CLI_GRUPO FROM CLIENTES WHERE CLI_NOME = 'CLIENTE EXEMPLO'")),
            QString::number(l.vip));

        QVERIFY(ativar(&j));
        j.ComboCampo->setCurrentIndex(j.ComboCampo->findText(QStringLiteral("CPF/CNPJ")));
        j.TextoPesquisa->setFocus();
        digitar(QStringLiteral("ABC12345678909"));
        // The CPF/CNPJ key filter drops the letters, so only the digits reach the field.
        QCOMPARE(j.TextoPesquisa->text(), QStringLiteral("12345678909")); // letters have no effect
        tecla(Qt::Key_Return);
        // The search fills formBanco's qClientes. Its GRUPO_NOME column carries the name of the
        // client's group.
        Dataset* clientes = formBanco()->qClientes;
        QCOMPARE(clientes->quantidade(), 1);
        QCOMPARE(clientes->texto(QStringLiteral("GRUPO_NOME")), QStringLiteral("VIP"));
        tecla(Qt::Key_Escape);
        QVERIFY(!j.isVisible());

        // Picking, as the rental does: a name search, then F3.
        quandoAbrir<TformModuloClientesPesquisa>([](TformModuloClientesPesquisa* s) {
            // escolherCliente opens the search in picking mode 1. F3 picks the row the search
            // stands on.
            QCOMPARE(s->ModoPesquisa, 1);
            digitar(QStringLiteral("exemplo"));
            tecla(Qt::Key_Return);
            tecla(Qt::Key_F3);
        });
        // A pick returns true and leaves qClientes on the chosen client.
        QVERIFY(escolherCliente(nullptr));
        QCOMPARE(clientes->texto(QStringLiteral("CLI_NOME")), QStringLiteral("CLIENTE EXEMPLO"));
        // Esc picks nothing.
        quandoAbrir<TformModuloClientesPesquisa>([](TformModuloClientesPesquisa*) { tecla(Qt::Key_Escape); });
        // Closing the search with Esc returns false.
        QVERIFY(!escolherCliente(nullptr));
    }

    // Salary, limit and birth date as people type them: "1.500" is 1.500,00 and the limit follows;
    // a third decimal or an impossible day is refused with the field's message, the focus on the
    // field, and the save waits until it is mended.
    void dinheiroEDataDigitados()
    {
        Loja l;
        QVERIFY(l.b.ok());
        funcaoPegaConfigPesquisa(QStringLiteral("formClientesCadastro_LIMITE"));
        // The key is created first, then set to 30, so the limit becomes 30% of the salary.
        QVERIFY(funcaoAtualizaConfig(QStringLiteral("30"), QStringLiteral("formClientesCadastro_LIMITE")));
        TformModuloClientesPesquisa j;
        j.TituloTabela = QStringLiteral("Cliente");
        QVERIFY(ativar(&j));
        bool conferido = false;
        quandoAbrir<TformModuloClientesCadastro>([&](TformModuloClientesCadastro* c) {
            digitar(QStringLiteral("ana"));
            // preencher replaces the field's whole content by keyboard: focus the field, select
            // all, delete, then type.
            const auto preencher = [](QLineEdit* campo, const QString& texto) {
                campo->setFocus();
                campo->selectAll();
                tecla(Qt::Key_Delete);
                digitar(texto);
            };
            // A third decimal place, letters, 31 February, and 29 February in 2001, which is not a
            // leap year.
            const struct {
                QLineEdit* campo;
                const char *texto, *aviso;
            } recusas[] = {{c->ed_salario, "12,345", "ATENÇÃO: Valor parece inválido."},
                {c->ed_salario, "mil", "ATENÇÃO: Valor parece inválido."},
                {c->ed_nascimento, "31021990", "'31/02/1990' não é uma data válida."},
                {c->ed_nascimento, "29022001", "'29/02/2001' não é uma data válida."}};
            for (const auto& r : recusas) {
                preencher(r.campo, QString::fromLatin1(r.texto));
                // Focus is moved away before F5. The save must then report exactly the field's
                // message, put the focus back on that field, and keep the dialog open.
                c->ed_nome->setFocus();
                l.p.limpar();
                tecla(Qt::Key_F5);
                QCOMPARE(l.p.textos(), QStringList{QString::fromUtf8(r.aviso)});
                QCOMPARE(nomeDoFoco(), r.campo->objectName());
                QVERIFY(c->isVisible());
                // The refused value is cleared, so it does not block the rows that follow or the
                // final save.
                r.campo->clear();
            }
            preencher(c->ed_salario, QStringLiteral("1.500"));
            c->ed_limite->setFocus();
            // "1.500" reads as 1500,00, and 30% of it, 450,00, appears when the limit field gets
            // the focus.
            QCOMPARE(c->ed_limite->text(), QStringLiteral("450,00"));
            // 2000 is a leap year, so 29 February 2000 is accepted.
            preencher(c->ed_nascimento, QStringLiteral("29022000"));
            l.p.limpar();
            tecla(Qt::Key_F5);
            conferido = true;
        });
        tecla(Qt::Key_F2);
        QVERIFY(conferido);
        QVERIFY2(l.p.notificacoes.size() == 1, qPrintable(l.p.textos().join(QLatin1Char('|'))));
        QSqlQuery q(banco());
        QVERIFY(q.exec(QStringLiteral("SELECT CLI_SALARIO, CLI_LIMITE, CLI_NASCIMENTO FROM CLIENTES WHERE CLI_NOME = 'ANA'")));
        QVERIFY(q.next());
        QCOMPARE(Dinheiro::doBanco(q.value(0)), Dinheiro::deReais(1500));
        QCOMPARE(Dinheiro::doBanco(q.value(1)), Dinheiro::deReais(450));
        QCOMPARE(q.value(2).toDate(), QDate(2000, 2, 29));
    }

    // A register longer than the first screenful: "Relatórios" shows its menu over the rows on
    // screen; a list of the search reads them all with progress and can be cancelled; an edit
    // that sorts the client far away reopens the list at it, not by reading every row.
    void listaLongaRelatoriosEEdicao()
    {
        Loja l;
        QVERIFY(l.b.ok());
        QVERIFY(banco().transaction());
        {
            QSqlQuery q(banco());
            // One transaction inserts 700 clients named CLIENTE 1000 to CLIENTE 1699. With AAA
            // PRIMEIRO they make the 701 rows that the report counts.
            QVERIFY(q.exec(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1000; BEGIN WHILE (I < 1700) DO BEGIN "
                                          "INSERT INTO CLIENTES (CLI_NOME) VALUES ('CLIENTE ' || :I); I = I + 1; END END")));
        }
        QVERIFY(banco().commit());
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES (CLI_NOME) VALUES ('AAA PRIMEIRO')")));
        TformModuloClientesPesquisa j;
        QVERIFY(ativar(&j));
        Dataset* clientes = formBanco()->qClientes;
        const int primeira = CargaPorPartes::kPrimeiraLeva;
        // Opening the search loads only the first batch of rows, not the whole table.
        QCOMPARE(clientes->quantidade(), primeira);

        int linhasNoMenu = -1;
        // The menu callback records how many rows are loaded while the menu is open. The count
        // must still be the first batch, so opening the menu reads no more rows.
        quandoAbrir<QMenu>([&](QMenu* m) {
            linhasNoMenu = clientes->quantidade();
            m->close();
        });
        j.bntRelatorios->click();
        QCOMPARE(linhasNoMenu, primeira);

        QAction* lista = j.PopRelatorios->actions().value(0);
        QCOMPARE(lista->text(), QStringLiteral("Lista Simplificada..."));
        // The report is cancelled at the second progress step: no ClientesLista is shown, and the
        // dataset is back to the first batch.
        l.p.progresso.cancelarNoPasso = 2;
        lista->trigger();
        QVERIFY(!l.p.contem(QStringLiteral("ClientesLista")));
        QCOMPARE(clientes->quantidade(), primeira);
        QVERIFY(!l.p.progresso.passosDe(QStringLiteral("Preparando o relatório")).isEmpty());
        QVERIFY(l.p.progresso.atendido);

        l.p.progresso.limpar();
        l.p.progresso.cancelarNoPasso = 0;
        lista->trigger();
        QVERIFY(l.p.contem(QStringLiteral("ClientesLista")));
        const auto passos = l.p.progresso.passosDe(QStringLiteral("Preparando o relatório"));
        QVERIFY(!passos.isEmpty());
        // The last progress step counts all 701 rows and could be cancelled.
        QCOMPARE(passos.last().total, 701);
        QVERIFY(passos.last().cancelavel);
        QCOMPARE(clientes->quantidade(), primeira); // the first rows again after the report
        l.p.limpar();

        // AAA PRIMEIRO sorts first, so it is in the first batch. Renaming it to ZZZ ULTIMO moves
        // it to the far end of the name order.
        QVERIFY(clientes->localizar(QStringLiteral("CLI_NOME"), QStringLiteral("AAA PRIMEIRO")));
        const int codigo = clientes->valor(QStringLiteral("CLI_CODIGO")).toInt();
        quandoAbrir<TformModuloClientesCadastro>([](TformModuloClientesCadastro* c) {
            c->ed_nome->setFocus();
            c->ed_nome->selectAll();
            digitar(QStringLiteral("ZZZ ULTIMO"));
            tecla(Qt::Key_F5);
        });
        j.Editar();
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT CLI_NOME FROM CLIENTES WHERE CLI_CODIGO = ?"), {codigo}),
            QStringLiteral("ZZZ ULTIMO"));
        QCOMPARE(clientes->valor(QStringLiteral("CLI_CODIGO")).toInt(), codigo);
        // After the edit the list stands on the renamed client with fewer than all 701 rows
        // loaded.
        QVERIFY2(clientes->quantidade() < 701, qPrintable(QString::number(clientes->quantidade())));
    }

    void grupoSoMudaComSim()
    {
        Loja l;
        QVERIFY(l.b.ok());
        TformModuloClientesPesquisa j;
        QVERIFY(ativar(&j));
        int passos = 0;
        quandoAbrir<TformModuloClientesCadastro>([&](TformModuloClientesCadastro* c) {
            // A 60-character name with "same name" ticked: the nickname copies the name, cut to 50
            // characters, and the tick is saved in the config as "true".
            c->ed_nome->setText(QString(60, QLatin1Char('N')));
            c->checaApelidoMesmoNome->click();
            c->ed_grupo->setCurrentIndex(c->ed_grupo->findText(QStringLiteral("COMUM")));
            // Esc in the group dialog keeps the group.
            quandoAbrir<TformModuloClientesGrupos>([](TformModuloClientesGrupos*) { tecla(Qt::Key_Escape); });
            // Image1 opens the group dialog. Esc there leaves COMUM selected.
            c->Image1->click();
            QCOMPARE(c->ed_grupo->currentText(), QStringLiteral("COMUM"));
            // "Não" keeps it too; "Sim" takes the row the list stands on.
            l.p.respostas << false;
            quandoAbrir<TformModuloClientesGrupos>([](TformModuloClientesGrupos* g) {
                g->DBGrid1->setFocus();
                // Return on a row asks whether to select that group. The queued "false" answers
                // no, and Esc then closes the dialog.
                tecla(Qt::Key_Return);
                tecla(Qt::Key_Escape);
            });
            c->Image1->click();
            QCOMPARE(c->ed_grupo->currentText(), QStringLiteral("COMUM"));
            l.p.respostas << true;
            quandoAbrir<TformModuloClientesGrupos>([](TformModuloClientesGrupos* g) {
                // The key written on the first opening is empty now: CÓDIGO is the search field.
                QCOMPARE(g->ComboCampo->currentText(), QStringLiteral("CÓDIGO"));
                g->TextoPesquisa->setFocus();
                // The list is sorted by name, COMUM then VIP, so Down moves the list to VIP, and
                // Return with a "true" answer selects it.
                tecla(Qt::Key_Down); // COMUM, VIP by name
                g->DBGrid1->setFocus();
                tecla(Qt::Key_Return);
            });
            c->Image1->click();
            QCOMPARE(c->ed_grupo->currentText(), QStringLiteral("VIP"));
            QVERIFY(ativar(c)); // the offscreen platform does not hand the focus back after a dialog
            c->ed_nome->setFocus();
            c->ed_doc_id->setFocus(); // leaving the name copies the nickname
            QCOMPARE(c->ed_fantasia->text(), QString(50, QLatin1Char('N')));
            c->bntSalvarCadastro->click();
            passos = 1;
        });
        j.bntCadastrar->click();
        QCOMPARE(passos, 1);
        // The confirmation question names the group that was picked.
        QVERIFY(l.p.contem(QStringLiteral("Deseja selecionar o grupo/categoria VIP?")));
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT CLI_GRUPO FROM CLIENTES")), QString::number(l.vip));
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT CLI_APELIDO FROM CLIENTES")), QString(50, QLatin1Char('N')));
        QCOMPARE(funcaoPegaConfig(QStringLiteral("formModuloClientesCadastroMesmoNome")), QStringLiteral("true"));
    }

    // The record dialogs show every field at the size it needs (the client's photo whole), and
    // the company's e-mail is typed and stored in lower case.
    void dialogosInteirosEEmailDaEmpresa()
    {
        Loja l;
        QVERIFY(l.b.ok());
        // A dialog counts as whole when it is at least as large as its layout's total size hint
        // and the photo's visible region covers its whole rectangle.
        const auto inteiro = [](QDialog* d, QWidget* foto) {
            const QSize precisa = d->layout()->totalSizeHint();
            QVERIFY2(d->width() >= precisa.width() && d->height() >= precisa.height(),
                qPrintable(QStringLiteral("%1: %2x%3 < %4x%5").arg(d->objectName()).arg(d->width()).arg(d->height())
                               .arg(precisa.width()).arg(precisa.height())));
            QCOMPARE(foto->visibleRegion().boundingRect(), foto->rect());
        };
        {
            TformModuloClientesPesquisa j;
            QVERIFY(ativar(&j));
            bool visto = false;
            quandoAbrir<TformModuloClientesCadastro>([&](TformModuloClientesCadastro* c) {
                visto = true;
                inteiro(c, c->foto);
                c->reject();
            });
            tecla(Qt::Key_F2);
            QVERIFY(visto);
        }
        TformModuloEmpresa e;
        QVERIFY(ativar(&e));
        inteiro(&e, e.foto);
        e.ed_email->setFocus();
        digitar(QStringLiteral("Loja@Exemplo.COM"));
        // The e-mail is lower-cased while it is typed.
        QCOMPARE(e.ed_email->text(), QStringLiteral("loja@exemplo.com"));
        // The remaining required company fields are filled so that the save can succeed.
        const std::pair<QLineEdit*, const char*> campos[] = {{e.ed_razao_social, "LOCADORA"}, {e.ed_nome_fantasia, "ESTRELA"},
            {e.ed_telefone, "11333344444"}, {e.ed_logadouro, "RUA A"}, {e.ed_numero, "1"}, {e.ed_bairro, "CENTRO"},
            {e.ed_cep, "01000000"}, {e.ed_cidade, "SAO PAULO"}, {e.ed_pais, "BRASIL"}};
        for (const auto& [campo, texto] : campos)
            campo->setText(QString::fromLatin1(texto));
        e.ed_doc_fin->setText(QStringLiteral("11.222.333/0001-81"));
        e.ed_estado->setCurrentText(QStringLiteral("SP"));
        e.ed_email->setText(QStringLiteral("Contato@Loja.COM")); // pasted: stored in lower case all the same
        e.bntSalvar->click();
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT EMP_EMAIL FROM EMPRESA")), QStringLiteral("contato@loja.com"));
    }

    // F6 with text the database cannot store: the field named, nothing written, what was typed
    // kept and the focus on the field at fault (its tab shown); once mended, F6 saves.
    void salvarNovoRecusadoGuardaODigitado()
    {
        Loja l;
        QVERIFY(l.b.ok());
        TformModuloClientesPesquisa j;
        QVERIFY(ativar(&j));
        bool conferido = false;
        quandoAbrir<TformModuloClientesCadastro>([&](TformModuloClientesCadastro* c) {
            // A failing QVERIFY or QCOMPARE returns from the callback early. The guard then
            // rejects the dialog that is still open, so the click that opened it can return.
            const auto garantia = qScopeGuard([c] { if (c->isVisible()) c->done(QDialog::Rejected); });
            // The message says "Ł" cannot be stored, and the emoji in the observations is refused
            // the same way once the name is mended.
            c->ed_nome->setText(QStringLiteral("ŁUKASZ NOWAK"));
            c->ed_obs->setPlainText(QStringLiteral("cliente antigo 😀"));
            tecla(Qt::Key_F6);
            QVERIFY2(l.p.textos().value(0).startsWith(
                         QStringLiteral("O campo \"Nome / Razão Social\" tem caracteres que não podem ser gravados: Ł")),
                qPrintable(l.p.textos().join(QLatin1Char('|'))));
            QCOMPARE(c->ed_nome->text(), QStringLiteral("ŁUKASZ NOWAK"));
            c->ed_nome->setText(QStringLiteral("LUKASZ NOWAK"));
            l.p.limpar();
            tecla(Qt::Key_F6);
            QVERIFY(l.p.textos().value(0).startsWith(QStringLiteral("O campo \"Observações\" tem caracteres")));
            // The dialog switches to tab 1, where the observations field is, so the field at fault
            // can be seen.
            QCOMPARE(c->paginas->currentIndex(), 1);
            // Neither refused attempt wrote a row.
            QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM CLIENTES")), QStringLiteral("0"));
            c->ed_obs->setPlainText(QStringLiteral("cliente antigo"));
            tecla(Qt::Key_F6);
            // A successful F6 saves and clears the form for the next client.
            QCOMPARE(c->ed_nome->text(), QString());
            conferido = true;
        });
        j.bntCadastrar->click();
        QVERIFY(conferido);
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT CLI_NOME FROM CLIENTES")), QStringLiteral("LUKASZ NOWAK"));
    }

    void empresaCancelarNaoGrava()
    {
        Loja l;
        QVERIFY(l.b.ok());
        {
            TformModuloEmpresa e;
            QVERIFY(ativar(&e));
            // A company name made only of spaces is refused with "Erro ao salvar cadastro.", and
            // the dialog stays open.
            e.ed_razao_social->setText(QStringLiteral("   "));
            e.bntSalvar->click();
            QVERIFY(l.p.contem(QStringLiteral("Erro ao salvar cadastro.")));
            QVERIFY(e.isVisible());
            e.close(); // the close box does nothing before saving or cancelling
            QVERIFY(e.isVisible());
            e.ed_razao_social->setText(QStringLiteral("LOCADORA"));
            // Cancelling closes the dialog without writing, even though the name was mended.
            // EMPRESA stays empty, and qEmpresa holds no name.
            e.bntCancelar->click();
            QVERIFY(!e.isVisible());
        }
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM EMPRESA")), QStringLiteral("0"));
        QVERIFY(formBanco()->qEmpresa->texto(QStringLiteral("EMP_NOME")).isEmpty());
    }
};

QTEST_MAIN(TstClientesJanelas)
#include "tst_clientesJanelas.moc"
