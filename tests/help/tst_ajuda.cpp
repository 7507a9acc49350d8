// Help, about, contact and update windows: the addresses sent to the maker's site, the help page
// (present, missing, links), Esc, and the shipped help page's own links.
#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "help/funcaoEnderecoFabricante.h"
#include "help/funcaoEnderecosAjuda.h"
#include "help/gui/uModuloAjuda.h"
#include "help/gui/uModuloAtualizoes.h"
#include "help/gui/uModuloContato.h"
#include "help/gui/uModuloSobre.h"
#include "support/JanelaTeste.h"
#include "support/AmbienteTeste.h"
#include "support/PlataformaTeste.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <optional>
#include <QTest>
#include <QTextBrowser>

namespace {
// Platform part with no browser: opening an address always returns false, so callers must fall
// back to telling the user; sounds do nothing and commands return an empty result.
class SemNavegador final : public ISistema {
public:
    void tocarSom(const QString&) override {}
    bool abrirEndereco(const QString&) override { return false; }
    ResultadoComando executar(const QString&, const QStringList&, const QProcessEnvironment&, int) override { return {}; }
    bool iniciarDestacado(const QString&, const QStringList&) override { return false; }
};

void gravarEnderecoFabricante(const QString& valor)
{
    QFile f(programa().arquivo(configLocal()));
    // A failed QVERIFY here marks the test failed but returns only from this helper, so the caller
    // still runs its next step.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[Outras_Config]\r\nEnderecoFabricante=" + valor.toUtf8() + "\r\n");
}

} // namespace

class TstAjuda : public QObject {
    Q_OBJECT
    std::optional<AmbienteTeste> m_amb;

private slots:
    // Each test gets a new AmbienteTeste built with no database, and cleanup destroys it, so the
    // files written and the platform calls recorded by one test are not seen by the next.
    void init() { m_amb.emplace(AmbienteTeste::Banco::Nenhum); }
    void cleanup() { m_amb.reset(); }

    void contactAddressAndAboutCaption()
    {
        const QString contato = QStringLiteral(
            "https://www.vantri.com.br/softwares/formulario_contato.php?programa=Vantri Vídeo Vizerido 1.2");
        QCOMPARE(enderecoContato(), contato);
        QCOMPARE(legendaSobre(), QStringLiteral(".:: Vantri Vídeo Vizerido 1.2.0.0 :: https://www.vantri.com.br ::."));
    }

    // The update token is the MD5 of the moment as the staff read it, and follows the clock.
    void updateTokenFollowsTheClock()
    {
        // A fixed moment lets the expected token be worked out here, independently of the code
        // under test.
        const QDateTime t(QDate(2026, 12, 12), QTime(22, 38, 19));
        // The expected token is the MD5 of the "day/month/year hour:minute:second" text, rendered
        // as 32 upper-case hex digits.
        const QString token = QString::fromLatin1(
            QCryptographicHash::hash("12/12/2026 22:38:19", QCryptographicHash::Md5).toHex().toUpper());
        // The old-date argument passes through unchanged into data_antiga, and the token is the
        // last parameter.
        QCOMPARE(enderecoAtualizacao(QStringLiteral("20220718"), t),
            QStringLiteral("https://www.vantri.com.br/softwares/verificar_atualizacao.php?nome=Vantri Vídeo Vizerido"
                           "&versao=1.2&data_antiga=20220718&token=")
                + token);
        // Moving one second, and separately one day, must change the token. So both the time part
        // and the date part feed it.
        QVERIFY(tokenAtualizacao(t) != tokenAtualizacao(t.addSecs(1)));
        QVERIFY(tokenAtualizacao(t) != tokenAtualizacao(t.addDays(1)));
    }

    // The site is a setting: trailing slashes go, a bare host gets a scheme, blank means default.
    void siteAddressIsASetting()
    {
        // The trailing slash is dropped before the page path is appended, and the given http
        // scheme is kept. Only the first 50 characters are compared, which is enough to see a
        // single slash before "softwares".
        gravarEnderecoFabricante(QStringLiteral("http://loja.exemplo.com.br/"));
        QCOMPARE(enderecoContato().left(50), QStringLiteral("http://loja.exemplo.com.br/softwares/formulario_co"));
        // Surrounding spaces are trimmed, and a host without a scheme gets https.
        gravarEnderecoFabricante(QStringLiteral("  www.exemplo.com  "));
        QCOMPARE(enderecoSiteFabricante(), QStringLiteral("https://www.exemplo.com"));
        // An empty value falls back to the default site.
        gravarEnderecoFabricante(QString());
        QCOMPARE(enderecoSiteFabricante(), QStringLiteral("https://www.vantri.com.br"));
    }

    void contactWindowOpensThePageInTheBrowser()
    {
        // The recording platform stores each address it is asked to open in p.enderecos and each
        // message in p.mensagens.
        PlataformaTeste& p = m_amb->plataforma;
        TformModuloContato w;
        QCOMPARE(w.windowTitle(), QStringLiteral(".:: Opções de Contato ::."));
        QCOMPARE(w.endereco(), enderecoContato());
        QVERIFY(w.link()->text().contains(QStringLiteral("Acessar Página de Contato Online")));
        QVERIFY(w.navegador()->toPlainText().contains(enderecoContato()));
        capturarSePedido(&w, "contato");
        // Activating the label's link opens the stored contact address exactly once. Because
        // opening succeeds, no message is shown.
        emit w.link()->linkActivated(QStringLiteral("abrir"));
        QCOMPARE(p.enderecos, QStringList{enderecoContato()});
        QVERIFY(p.mensagens.isEmpty());
        // The home-page action reports success and opens the bare site, with no path.
        QVERIFY(abrirPaginaInicialPrograma());
        QCOMPARE(p.enderecos.last(), QStringLiteral("https://www.vantri.com.br"));
    }

    void withoutABrowserTheAddressIsShown()
    {
        PlataformaTeste& p = m_amb->plataforma;
        TformModuloContato w;
        SemNavegador semNavegador;
        plataformaInstalar(Plataforma{nullptr, nullptr, &semNavegador, nullptr});
        // Opening fails, and the warning includes the full address so the user can reach it by
        // hand.
        QVERIFY(!w.abrirNoNavegador());
        QCOMPARE(p.mensagens.size(), 1);
        QCOMPARE(p.mensagens[0].icone, Icone::Aviso);
        QVERIFY(p.mensagens[0].texto.contains(enderecoContato()));
        // "Página Inicial do Programa..." says so too, never silent.
        QVERIFY(!abrirPaginaInicialPrograma());
        // The home-page action also produces a message, with the site address at its end.
        QCOMPARE(p.mensagens.size(), 2);
        QVERIFY(p.mensagens[1].texto.startsWith(QStringLiteral("Não foi possível abrir o navegador")));
        QVERIFY(p.mensagens[1].texto.endsWith(QStringLiteral("https://www.vantri.com.br")));
    }

    void updateWindowMakesItsTokenWhenShown()
    {
        PlataformaTeste& p = m_amb->plataforma;
        // The constructor only takes the old date; the token is made later, when the window is
        // shown.
        TformModuloAtualizoes w(QStringLiteral("20220718"));
        QCOMPARE(w.windowTitle(), QStringLiteral(".:: Atualizações ::."));
        QVERIFY(w.findChild<QTextBrowser*>(QStringLiteral("WebBrowser1")));
        // Because the token follows the clock to the second, show() may build it in either second
        // around the call. Reading the clock before and after accepts both.
        const QDateTime antes = QDateTime::currentDateTime();
        w.show();
        const QDateTime depois = QDateTime::currentDateTime();
        QVERIFY(w.endereco() == enderecoAtualizacao(QStringLiteral("20220718"), antes)
            || w.endereco() == enderecoAtualizacao(QStringLiteral("20220718"), depois));
        // Whatever the moment, the address ends in exactly 32 upper-case hex digits.
        QVERIFY(QRegularExpression(QStringLiteral("&token=[0-9A-F]{32}$")).match(w.endereco()).hasMatch());
        QVERIFY(w.link()->text().contains(QStringLiteral("Verificar Atualização Online")));
        capturarSePedido(&w, "atualizacoes");
        emit w.link()->linkActivated(QStringLiteral("abrir"));
        // The link opens exactly the address that was made when the window was shown.
        QCOMPARE(p.enderecos, QStringList{w.endereco()});
    }

    void escClosesAboutContactAndUpdates()
    {
        TformModuloSobre sobre;
        TformModuloContato contato;
        TformModuloAtualizoes atualizacoes;
        QCOMPARE(sobre.windowTitle(), legendaSobre());
        QCOMPARE(sobre.lb_nome->text(), QStringLiteral("Vantri Vídeo Vizerido 1.2.0.0"));
        // The about image must have loaded a pixmap.
        QVERIFY(!sobre.imagem->pixmap().isNull());
        // Each dialog is shown and exposed before Esc is sent. The window title is the failure
        // message, so a dialog that stays open is named.
        for (QDialog* w : std::initializer_list<QDialog*>{&sobre, &contato, &atualizacoes}) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            if (w == &sobre)
                capturarSePedido(w, "sobre");
            QTest::keyClick(w, Qt::Key_Escape);
            QVERIFY2(!w->isVisible(), qPrintable(w->windowTitle()));
        }
    }

    void helpPageMissing()
    {
        // No ajuda.html has been placed in the program folder here, so the window reports the page
        // missing and names the file it looked for.
        TformModuloAjuda w;
        QCOMPARE(w.windowTitle(), QStringLiteral(".:: Índice de Ajuda ::."));
        QVERIFY(!w.paginaEncontrada());
        QVERIFY(w.NavegaAjuda->toPlainText().contains(QStringLiteral("A página de ajuda não foi encontrada")));
        QVERIFY(w.NavegaAjuda->toPlainText().contains(QStringLiteral("ajuda.html")));
        capturarSePedido(&w, "ajuda_ausente");
    }

    // The page that ships with the program: shown, its index links land on sections, web links
    // leave through the browser.
    void shippedHelpPage()
    {
        PlataformaTeste& p = m_amb->plataforma;
        // The page is copied before the window is built, because the window already reports the
        // page found right after construction. QFile::copy does not overwrite an existing file, so
        // this relies on the file being absent.
        QVERIFY(QFile::copy(QStringLiteral(":/ajuda.html"), programa().arquivo(QStringLiteral("ajuda.html"))));
        TformModuloAjuda w;
        QVERIFY(w.paginaEncontrada());
        const QString texto = w.NavegaAjuda->toPlainText();
        // These phrases confirm that the whole page loaded and that its UTF-8 accents decoded.
        for (const char* trecho : {"Controle de Caixa", "Locação", "Devolução", "F2", "Ctrl+F4", "Firebird"})
            QVERIFY2(texto.contains(QString::fromUtf8(trecho)), trecho);

        QFile f(QStringLiteral(":/ajuda.html"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        // Every id or name attribute counts as a target. Each in-page href="#..." must match one
        // of them, and the failure names the broken target.
        QSet<QString> alvos;
        for (const auto& m : QRegularExpression(QStringLiteral("(?:id|name)=\"([^\"]+)\"")).globalMatch(html))
            alvos.insert(m.captured(1));
        int links = 0;
        for (const auto& m : QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")).globalMatch(html)) {
            QVERIFY2(alvos.contains(m.captured(1)), qPrintable(m.captured(1)));
            ++links;
        }
        // At least ten in-page links are required, so a page whose index was stripped fails even
        // though none of its links is broken.
        QVERIFY(links >= 10);

        w.show();
        capturarSePedido(&w, "ajuda");
        // An in-page anchor stays inside the browser: the source fragment changes and back history
        // becomes available.
        emit w.NavegaAjuda->anchorClicked(QUrl(QStringLiteral("#devolucao")));
        QVERIFY(w.NavegaAjuda->source().fragment() == QStringLiteral("devolucao"));
        QVERIFY(w.NavegaAjuda->isBackwardAvailable());
        capturarSePedido(&w, "ajuda_devolucao");
        emit w.NavegaAjuda->anchorClicked(QUrl(QStringLiteral("https://www.vantri.com.br")));
        // The platform received only the web address, so the earlier anchor was never sent out.
        QCOMPARE(p.enderecos, QStringList{QStringLiteral("https://www.vantri.com.br")});
    }
};

// QTEST_MAIN builds the application and runs each private slot, with init before it and cleanup
// after it.
QTEST_MAIN(TstAjuda)
#include "tst_ajuda.moc"
