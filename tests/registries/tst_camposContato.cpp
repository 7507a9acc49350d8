// The telephones, e-mail and address every registry record dialog shares, through each of the
// three dialogs: the settings' defaults on entering the empty fields, the masked fields stored as
// digits in the registry's own columns, and the stored row shown again when it is edited.
#include "db/funcaoConfig.h"
#include "db/funcaoQuery.h"
#include "registries/gui/uModuloClientesCadastro.h"
#include "registries/gui/uModuloClientesPesquisa.h"
#include "registries/gui/uModuloFornecedoresCadastro.h"
#include "registries/gui/uModuloFornecedoresPesquisa.h"
#include "registries/gui/uModuloFuncionariosCadastro.h"
#include "registries/gui/uModuloFuncionariosPesquisa.h"
#include "support/AmbienteTeste.h"
#include "support/JanelaTeste.h"

#include <QComboBox>
#include <QLineEdit>

namespace {
// Registers one record with the contact fields filled, checks the row, then opens it again.
template <class Pesquisa, class Cadastro>
void conferir(const char* tabela, const char* prefixo, const char* chave, const std::function<void(Cadastro*)>& resto = {})
{
    // Each run gets its own environment and a login as user 1. If b.ok() fails, the helper returns
    // at once.
    AmbienteTeste b;
    QVERIFY(b.ok());
    b.criarHolders();
    b.logar(1, QStringLiteral("MESTRE"));
    // Each default is stored under the key plus its suffix, for example "formClientesCadastro" +
    // "_CEP".
    const QList<QPair<const char*, QString>> padroes{{"_BAIRRO", QStringLiteral("CENTRO")},
        {"_CEP", QStringLiteral("13.010-000")}, {"_CIDADE", QStringLiteral("CAMPINAS")}, {"_ESTADO", QStringLiteral("SP")},
        {"_PAIS", QString()}}; // an empty country that is set stays empty
    for (const auto& [sufixo, valor] : padroes)
        QVERIFY(funcaoAtualizaConfig(valor, QLatin1String(chave) + QLatin1String(sufixo)));

    Pesquisa j;
    QVERIFY(ativar(&j));
    bool salvo = false;
    quandoAbrir<Cadastro>([&](Cadastro* c) {
        c->ed_nome->setFocus();
        digitar(QStringLiteral("fulano d'avila"));
        // Defaults are filled in only when focus enters each empty field, so focus passes through
        // all five in turn.
        for (QWidget* w : {static_cast<QWidget*>(c->ed_bairro), static_cast<QWidget*>(c->ed_cep),
                 static_cast<QWidget*>(c->ed_cidade), static_cast<QWidget*>(c->ed_estado), static_cast<QWidget*>(c->ed_pais)})
            w->setFocus();
        QCOMPARE(c->ed_bairro->text(), QStringLiteral("CENTRO"));
        QCOMPARE(c->ed_cep->text(), QStringLiteral("13.010-000"));
        QCOMPARE(c->ed_cidade->text(), QStringLiteral("CAMPINAS"));
        QCOMPARE(c->ed_estado->currentText(), QStringLiteral("SP"));
        // A country setting that is set but empty stays empty.
        QCOMPARE(c->ed_pais->text(), QString());
        c->ed_telefone->setFocus();
        // Home puts the cursor at the start of the mask. "1933334444" then shows as "(19)
        // 33334444" and is stored as plain digits.
        tecla(Qt::Key_Home);
        digitar(QStringLiteral("1933334444"));
        QCOMPARE(c->ed_telefone->text(), QStringLiteral("(19) 33334444"));
        c->ed_celular->setFocus();
        tecla(Qt::Key_Home);
        digitar(QStringLiteral("19999990000"));
        c->ed_email->setFocus();
        digitar(QStringLiteral("Fulano@Exemplo.com"));
        c->ed_logadouro->setFocus();
        digitar(QStringLiteral("rua um"));
        c->ed_complemento->setFocus();
        digitar(QString(30, QLatin1Char('c')));
        // resto fills fields that only one dialog has, such as the employee password.
        if (resto)
            resto(c);
        c->SalvarCadastro();
        salvo = true;
    });
    tecla(Qt::Key_F2);
    QVERIFY(salvo);

    // The quote is doubled for SQL, so D'AVILA is matched as 'D''AVILA'.
    const QString onde = QStringLiteral(" FROM %1 WHERE %2_NOME = 'FULANO D''AVILA'").arg(QLatin1String(tabela), QLatin1String(prefixo));
    const auto coluna = [&](const char* c) {
        return funcaoValorQuery(QStringLiteral("SELECT %1_%2").arg(QLatin1String(prefixo), QLatin1String(c)) + onde);
    };
    QCOMPARE(coluna("TELEFONE"), QStringLiteral("1933334444"));
    QCOMPARE(coluna("CELULAR"), QStringLiteral("19999990000"));
    // The fax was never typed, so it is stored empty.
    QCOMPARE(coluna("FAX"), QString());
    QCOMPARE(coluna("EMAIL"), QStringLiteral("fulano@exemplo.com"));
    QCOMPARE(coluna("LOGADOURO"), QStringLiteral("RUA UM"));
    QCOMPARE(coluna("BAIRRO"), QStringLiteral("CENTRO"));
    // The mask characters are removed: "13.010-000" is stored as "13010000".
    QCOMPARE(coluna("CEP"), QStringLiteral("13010000"));
    QCOMPARE(coluna("CIDADE"), QStringLiteral("CAMPINAS"));
    QCOMPARE(coluna("ESTADO"), QStringLiteral("SP"));
    QCOMPARE(coluna("PAIS"), QString());

    // Opened again, the stored row comes back into the fields.
    Cadastro c;
    c.show();
    // Each window keeps its own complement length (15 or 25).
    QCOMPARE(coluna("COMPLEMENTO"), QString(c.ed_complemento->maxLength(), QLatin1Char('C')));
    QCOMPARE(c.ed_telefone->text(), QStringLiteral("(19) 33334444"));
    // An empty fax shows only the mask's literal characters.
    QCOMPARE(c.ed_fax->text(), QStringLiteral("() "));
    QCOMPARE(c.ed_email->text(), QStringLiteral("fulano@exemplo.com"));
    QCOMPARE(c.ed_cep->text(), QStringLiteral("13.010-000"));
    QCOMPARE(c.ed_estado->currentText(), QStringLiteral("SP"));
    QCOMPARE(c.ed_logadouro->text(), QStringLiteral("RUA UM"));
    // The reopened dialog is left through Cancelar rather than saved again.
    c.Cancelar();
}
} // namespace

class TstCamposContato : public QObject {
    Q_OBJECT
private slots:
    // Each registry runs the same check with its own table, column prefix and settings key.
    void clientes() { conferir<TformModuloClientesPesquisa, TformModuloClientesCadastro>("CLIENTES", "CLI", "formClientesCadastro"); }

    void fornecedores()
    {
        conferir<TformModuloFornecedoresPesquisa, TformModuloFornecedoresCadastro>("FORNECEDORES", "FOR",
            "formFornecedoresCadastro");
    }

    void funcionarios()
    {
        conferir<TformModuloFuncionariosPesquisa, TformModuloFuncionariosCadastro>("FUNCIONARIOS", "FUN",
            "formFuncionariosCadastro", [](TformModuloFuncionariosCadastro* c) { c->ed_senha->setText(QStringLiteral("SEGREDO")); });
    }
};

QTEST_MAIN(TstCamposContato)
#include "tst_camposContato.moc"
