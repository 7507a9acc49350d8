// Every guarded action inside a window, over one table: an employee who has every grant but the
// action's is refused with the permission message and nothing opens; with the grant back, the
// same action gets past its guard. (The dispatcher's own entries are checked over the dispatcher
// table in tst_inicial.) The questions that delete, move money or close get "Não" as default.
#include "app/gui/uModuloBackup.h"
#include "base/Dinheiro.h"
#include "base/Programa.h"
#include "db/Transacao.h"
#include "db/funcaoQuery.h"
#include "finance/CaixaControle.h"
#include "finance/LocacaoCaixa.h"
#include "finance/Parcelas.h"
#include "finance/gui/uModuloCaixaControle.h"
#include "finance/gui/uModuloCaixaControleHistorico.h"
#include "finance/gui/uModuloCaixaLivro.h"
#include "finance/gui/uModuloPagar.h"
#include "finance/gui/uModuloReceber.h"
#include "registries/gui/uModuloClientesGrupos.h"
#include "registries/gui/uModuloClientesPesquisa.h"
#include "registries/gui/uModuloFornecedoresPesquisa.h"
#include "registries/gui/uModuloFuncionariosPesquisa.h"
#include "security/AcoesPermissao.h"
#include "security/funcaoVerificarPermissao.h"
#include "store/gui/uFilmesPesquisa.h"
#include "store/gui/uGeneros.h"
#include "store/gui/uLocacaoPesquisar.h"
#include "store/gui/uLocacoesAtraso.h"
#include "store/gui/uPrecos.h"
#include "support/AmbienteTeste.h"
#include "support/CatalogoFilmes.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using Fabrica = std::function<QWidget*()>;
using Acao = std::function<void(QWidget*)>;

// One row of the table: its name is the test's data tag, janela builds the window, permissao names
// the grant checked, and executar performs the action on the built window.
struct AcaoGuardada {
    const char* nome;
    Fabrica janela;
    const char* permissao;
    Acao executar;
};

// The arguments are captured by value, so each call of the returned factory builds a new window;
// this lets the static table serve every test row.
template <class T, class... A>
Fabrica criar(A... args)
{
    return [=] { return static_cast<QWidget*>(new T(args...)); };
}

// Turns a member function of the window class into an Acao by casting the QWidget back to T; the
// row's factory must therefore build a T.
template <class T>
Acao chamar(void (T::*metodo)())
{
    return [metodo](QWidget* w) { (static_cast<T*>(w)->*metodo)(); };
}

// For actions reached only by a shortcut such as F2, a key press on the window stands in for a
// method call.
Acao teclar(Qt::Key k)
{
    return [k](QWidget* w) { QTest::keyClick(w, k); };
}

const QList<AcaoGuardada>& acoesGuardadas()
{
    using Cli = TformModuloClientesPesquisa;
    using For = TformModuloFornecedoresPesquisa;
    using Fun = TformModuloFuncionariosPesquisa;
    using Fil = TformFilmesPesquisa;
    using Gen = TformGeneros;
    using Pre = TformPrecos;
    using Gru = TformModuloClientesGrupos;
    using Rec = TformModuloReceber;
    using Pag = TformModuloPagar;
    using Liv = TformModuloCaixaLivro;
    using Con = TformModuloCaixaControle;
    using His = TformModuloCaixaControleHistorico;
    using Loc = TformLocacaoPesquisar;
    using Bkp = TformModuloBackup;
    using Atr = TformLocacoesAtraso;
    // Built once on first use; the _data slot and the test read the same list, so a row index
    // stays valid between them.
    static const QList<AcaoGuardada> t{
        {"clientes: cadastrar", criar<Cli>(), "CadastrarClientes", chamar(&Cli::Cadastrar)},
        {"clientes: editar", criar<Cli>(), "CadastrarClientes", chamar(&Cli::Editar)},
        {"clientes: apagar", criar<Cli>(), "ExcluirClientes", chamar(&Cli::Apagar)},
        {"fornecedores: cadastrar", criar<For>(), "CadastrarFonecedores", chamar(&For::Cadastrar)},
        {"fornecedores: editar", criar<For>(), "CadastrarFonecedores", chamar(&For::Editar)},
        {"fornecedores: apagar", criar<For>(), "ExcluirFornecedores", chamar(&For::Apagar)},
        {"funcionários: cadastrar", criar<Fun>(), "CadastrarFuncionarios", chamar(&Fun::Cadastrar)},
        {"funcionários: editar", criar<Fun>(), "CadastrarFuncionarios", chamar(&Fun::Editar)},
        {"funcionários: apagar", criar<Fun>(), "ExcluirFuncionarios", chamar(&Fun::Apagar)},
        {"filmes: cadastrar", criar<Fil>(true), "CadastrarFilmes", chamar(&Fil::Cadastrar)},
        {"filmes: editar", criar<Fil>(true), "CadastrarFilmes", chamar(&Fil::Editar)},
        {"filmes: apagar", criar<Fil>(true), "ExcluirFilmes", chamar(&Fil::Apagar)},
        {"gêneros: adicionar", criar<Gen>(true), "CadastrarGeneros", chamar(&Gen::Adicionar)},
        {"gêneros: editar", criar<Gen>(true), "CadastrarGeneros", chamar(&Gen::Editar)},
        {"gêneros: excluir", criar<Gen>(true), "ExcluirGeneros", chamar(&Gen::Excluir)},
        {"preços: adicionar", criar<Pre>(true), "CadastrarPrecos", chamar(&Pre::Adicionar)},
        {"preços: editar", criar<Pre>(true), "CadastrarPrecos", chamar(&Pre::Editar)},
        {"preços: excluir", criar<Pre>(true), "ExcluirPrecos", chamar(&Pre::Excluir)},
        {"grupos: adicionar", criar<Gru>(true), "CadastrarGruposDeClientes", chamar(&Gru::Adicionar)},
        {"grupos: editar", criar<Gru>(true), "CadastrarGruposDeClientes", chamar(&Gru::Editar)},
        {"grupos: excluir", criar<Gru>(true), "ExcluirGruposDeClientes", chamar(&Gru::Excluir)},
        {"contas a receber: adicionar (F2)", criar<Rec>(), "AdicionarEditarValoresDoContasReceber", teclar(Qt::Key_F2)},
        {"contas a pagar: adicionar (F2)", criar<Pag>(), "AdicionarEditarValoresDoContasPagar", teclar(Qt::Key_F2)},
        {"contas a receber: editar", criar<Rec>(), "AdicionarEditarValoresDoContasReceber", chamar(&Rec::editar)},
        {"contas a pagar: editar", criar<Pag>(), "AdicionarEditarValoresDoContasPagar", chamar(&Rec::editar)},
        {"contas a receber: apagar", criar<Rec>(), "ExcluirContasReceber", chamar(&Rec::apagar)},
        {"contas a pagar: apagar", criar<Pag>(), "ExcluirContasPagar", chamar(&Rec::apagar)},
        {"livro do caixa: adicionar", criar<Liv>(), "AdicionarEditarValoresNoCaixa", chamar(&Liv::adicionar)},
        {"livro do caixa: editar", criar<Liv>(), "AdicionarEditarValoresNoCaixa", chamar(&Liv::editar)},
        {"livro do caixa: apagar", criar<Liv>(), "ApagarMovimentacoesDoCaixa", chamar(&Liv::apagar)},
        {"controle de caixa: fechar", criar<Con>(), "FecharoCaixa", chamar(&Con::fecharCaixa)},
        {"controle de caixa: editar", criar<Con>(), "AdicionarEditarValoresNoCaixa", chamar(&Con::editar)},
        {"controle de caixa: adicionar", criar<Con>(), "AdicionarEditarValoresNoCaixa", chamar(&Con::adicionar)},
        {"histórico de caixas: excluir", criar<His>(), "ApagarMovimentacoesDoCaixa", chamar(&His::excluirHistorico)},
        {"locações: cancelar", criar<Loc>(), "CancelarLocacoes", chamar(&Loc::cancelarSelecionada)},
        {"locações: editar", criar<Loc>(), "CancelarLocacoes", chamar(&Loc::editarSelecionada)},
        {"locações em atraso: texto do lembrete", criar<Atr>(), "AcessarAsConfiguracoesDoSistema", chamar(&Atr::editarMensagem)},
        {"locações: devolução", criar<Loc>(), "RealizarDevolucoes", chamar(&Loc::devolucaoSelecionada)},
        {"backup: fazer", criar<Bkp>(), "RealizarBackupDoBancoDeDados", chamar(&Bkp::fazerBackup)},
        {"backup: escolher pasta", criar<Bkp>(), "RealizarBackupDoBancoDeDados", chamar(&Bkp::escolherPasta)},
        {"backup: restaurar", criar<Bkp>(), "RestaurarBackupDoBancoDeDados", chamar(&Bkp::restaurar)},
    };
    return t;
}

// The questions whose "Sim" deletes, moves money or closes the register: each defaults to "Não"
// (Enter out of habit starts nothing), with the warning icon where the till's close and balance
// edit ask for it.
struct PerguntaArriscada {
    // Row name, used as the data tag.
    const char* nome;
    Fabrica janela;
    Acao executar;
    // A piece of the question's text, matched as a substring to pick the right recorded message
    // out of all the messages.
    const char* trecho;
    // The icon the question must carry.
    Icone icone;
};

const QList<PerguntaArriscada>& perguntasArriscadas()
{
    using Rec = TformModuloReceber;
    using Pag = TformModuloPagar;
    using Liv = TformModuloCaixaLivro;
    using Con = TformModuloCaixaControle;
    using His = TformModuloCaixaControleHistorico;
    using Gru = TformModuloClientesGrupos;
    static const QList<PerguntaArriscada> t{
        {"contas a receber: apagar", criar<Rec>(), chamar(&Rec::apagar), "apagar definivamente esta conta", Icone::Pergunta},
        {"contas a pagar: apagar", criar<Pag>(), chamar(&Rec::apagar), "apagar definivamente esta conta", Icone::Pergunta},
        {"livro do caixa: apagar", criar<Liv>(), chamar(&Liv::apagar), "apagar definivamente esta movimenta", Icone::Pergunta},
        {"controle de caixa: fechar", criar<Con>(), chamar(&Con::fecharCaixa), "CONFIRMAÇÃO DE FECHAMENTO DE CAIXA", Icone::Aviso},
        {"controle de caixa: editar saldo final", criar<Con>(), chamar(&Con::editarSaldoFinal), "saldo final do caixa",
            Icone::Aviso},
        {"histórico de caixas: excluir", criar<His>(), chamar(&His::excluirHistorico), "excluir isso do seu hist",
            Icone::Pergunta},
        {"grupos: excluir", criar<Gru>(true), chamar(&Gru::Excluir), "deseja excluir este registro", Icone::Pergunta},
    };
    return t;
}

// One of everything the windows list, so that no action stops at an empty list first: a client
// with a rental paid later (its receivable) and one paid now (a cash entry in the open period),
// a supplier with a payable, a film with its genre and price, a client group.
bool prepararLoja(QString* erro)
{
    // The || chain stops at the first failed insert. The genre and the price are created before
    // the film, which is given the genre name and the price value returned by inserirPreco.
    if (!inserirGenero(QStringLiteral("ACAO"))
        || !inserirFilme({1, QStringLiteral("MATRIX"), QStringLiteral("ACAO"), inserirPreco(QStringLiteral("LANCAMENTO"), 5.0), 10})
        || !funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES_GRUPO (CLI_GRUPO_ID, CLI_GRUPO_NOME) VALUES (1, 'OURO')"))
        || !funcaoExecutaQuery(QStringLiteral("INSERT INTO FORNECEDORES (FOR_CODIGO, FOR_NOME, FOR_APELIDO) VALUES (1, 'DISTRIBUIDORA', 'DIST')"))) {
        *erro = QStringLiteral("cadastros");
        return false;
    }
    const int cliente = inserirCliente(QStringLiteral("ANA"));
    // The cash register is opened with R$ 50 before the rentals, so the rental paid now has an
    // open period for its cash entry.
    if (!abrirCaixaControle(Dinheiro::deReais(50), QStringLiteral("x"), 1, erro))
        return false;
    // One rental for each way of paying: paid on return makes a receivable, and paid at rental
    // makes a cash entry.
    for (FormaRecebimento forma : {FormaRecebimento::NaDevolucao, FormaRecebimento::NaLocacao})
        if (!locarFilme(cliente, 1, forma)) {
            *erro = QStringLiteral("locação");
            return false;
        }
    // The payable is written inside a transaction: R$ 80 owed to supplier 1, due in ten days,
    // entered by employee 1; it succeeds only if inserirParcela returned a value.
    return emTransacao(
        [](Transacao& t, QString* e) {
            ParcelaNova p;
            p.conta = QStringLiteral("FORNECEDORES");
            p.parcela = QStringLiteral("1/1");
            p.parceiro = 1;
            p.dtVencimento = QDate::currentDate().addDays(10);
            p.total = Dinheiro::deReais(80);
            p.funcionario = 1;
            return inserirParcela(t, tabelaPagar(), p, e).has_value();
        },
        erro);
}

// The master employee and the store above (holders not made yet); unscripted questions answered "Não".
bool prepararAmbiente(AmbienteTeste& amb, QString* erro)
{
    amb.plataforma.naoSemRoteiro = true;
    // The master must get code 1: the payable above and the login in riskyQuestionsDefaultToNo
    // both use that code.
    if (amb.inserirFuncionario(QStringLiteral("MESTRE")) != 1) {
        *erro = QStringLiteral("funcionário mestre");
        return false;
    }
    return prepararLoja(erro);
}

// Adds one int column; each row is tagged with the entry's name and holds its index in the list.
template <class Lista>
void linhasDaTabela(const Lista& lista)
{
    QTest::addColumn<int>("linha");
    for (int i = 0; i < lista.size(); ++i)
        QTest::newRow(lista.at(i).nome) << i;
}

} // namespace

class TstPermissoesJanelas : public QObject {
    Q_OBJECT
private slots:
    void everyGuardedWindowActionChecksItsGrant_data() { linhasDaTabela(acoesGuardadas()); }

    void everyGuardedWindowActionChecksItsGrant()
    {
        QFETCH(int, linha);
        const AcaoGuardada& a = acoesGuardadas().at(linha);
        const QString permissao = QString::fromLatin1(a.permissao);
        // The grant must be a known action name; otherwise the loop below could not withhold it,
        // and the refusal check would test nothing.
        QVERIFY2(nomesAcoesPermissao().contains(permissao), a.permissao);

        AmbienteTeste amb;
        QVERIFY2(amb.ok(), qPrintable(amb.erro()));
        PlataformaTeste& p = amb.plataforma;
        QString erro;
        QVERIFY2(prepararAmbiente(amb, &erro), qPrintable(erro));
        const int joao = amb.inserirFuncionario(QStringLiteral("JOAO"));
        amb.criarHolders();
        // JOAO is given every known grant except the one under test, so only the action's own
        // guard can refuse him.
        for (const QString& acao : nomesAcoesPermissao())
            QVERIFY(gravarPermissao(joao, acao, acao != permissao));
        amb.logar(joao, QStringLiteral("JOAO"));

        // The window is owned by unique_ptr and destroyed at the end of the case.
        std::unique_ptr<QWidget> janela(a.janela());
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        // If the window did not stay open, the recorded messages are printed to show why.
        QVERIFY2(janela->isVisible(), qPrintable(p.textos().join(QLatin1Char('|'))));

        // Whatever the action opens once past its guard (an editor, a confirmation window) is
        // closed as soon as it shows; questions are answered "Não".
        QPointer<QWidget> sob(janela.get());
        // Counts modal windows other than the one under test that appeared while the action ran.
        int abertas = 0;
        QTimer fechar;
        // The check runs every 20 ms from the event loop, so it also fires inside the nested loop
        // of a modal dialog and closes the dialog from there.
        QObject::connect(&fechar, &QTimer::timeout, &fechar, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (m && m != sob) {
                ++abertas;
                if (auto* d = qobject_cast<QDialog*>(m))
                    d->done(QDialog::Rejected); // past any "are you sure" of the window's own reject
                else
                    m->close();
            }
        });
        fechar.start(20);

        p.mensagens.clear();
        a.executar(janela.get());
        // Without the grant, the run must record the permission message.
        QVERIFY2(p.contem(textoSemPermissao()), qPrintable(p.textos().join(QLatin1Char('|'))));
        // The refusal must also come before anything opens, so no modal window may have been seen.
        QCOMPARE(abertas, 0);

        // With the grant back, the same action must get past its guard; whatever it opens is
        // closed by the timer.
        QVERIFY(gravarPermissao(joao, permissao, true));
        p.mensagens.clear();
        if (sob)
            a.executar(janela.get());
        QVERIFY2(!p.contem(textoSemPermissao()), qPrintable(p.textos().join(QLatin1Char('|'))));
        // The timer is stopped before the window is closed, so its own closing is not counted or
        // interfered with.
        fechar.stop();
        if (sob)
            janela->close();
    }

    void riskyQuestionsDefaultToNo_data() { linhasDaTabela(perguntasArriscadas()); }

    void riskyQuestionsDefaultToNo()
    {
        QFETCH(int, linha);
        const PerguntaArriscada& a = perguntasArriscadas().at(linha);
        AmbienteTeste amb;
        QVERIFY2(amb.ok(), qPrintable(amb.erro()));
        PlataformaTeste& p = amb.plataforma;
        QString erro;
        QVERIFY2(prepararAmbiente(amb, &erro), qPrintable(erro));
        amb.criarHolders();
        // Logs in as the master created in prepararAmbiente, with code 1.
        amb.logar(1, QStringLiteral("MESTRE"));

        std::unique_ptr<QWidget> janela(a.janela());
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        p.mensagens.clear();
        a.executar(janela.get());
        const QString trecho = QString::fromUtf8(a.trecho);
        // Takes the first recorded message that is a question and contains the row's text piece.
        const auto it = std::find_if(p.mensagens.cbegin(), p.mensagens.cend(),
            [&](const MensagemRegistrada& m) { return m.pergunta && m.texto.contains(trecho); });
        QVERIFY2(it != p.mensagens.cend(), qPrintable(p.textos().join(QLatin1Char('|'))));
        // simPadrao false means "Não" is the default answer, so pressing Enter starts nothing.
        QVERIFY(!it->simPadrao);
        QCOMPARE(it->icone, a.icone);
        janela->close();
    }
};

// Creates the application object that the windows need and runs every slot, including each data
// row.
QTEST_MAIN(TstPermissoesJanelas)
#include "tst_permissoesJanelas.moc"
