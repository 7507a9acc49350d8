/*
 * Builds the form that edits one rental row, identified by its code. The constructor lays out the
 * code, the client and film fields with their names, both dates, a returned flag and the two
 * employees' names, then reads the row through lerLocacao into m_linha and fills the fields.
 * Typing or picking a code reruns mostrarNomes, and the names it finds double as the validity
 * check in confirmar. confirmar copies m_linha, overwrites the edited fields, stamps the current
 * employee and saves with salvarLocacaoEditada. A save sets fechar, so the overridden reject skips
 * its discard question.
 */
#include "store/gui/uLocacoesEditar.h"

#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/TformBancoExclusivo.h"
#include "platform/Plataforma.h"
#include "store/EtiquetasFilmes.h"
#include "store/gui/AbrirFilmes.h"
#include "store/gui/CamposBalcao.h"
#include "widgets/CampoData.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/EscolherRegistro.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Runs a query with one placeholder bound to the code as an integer and returns the first column
// of the first row. An empty or non-numeric code, a failed query or no matching row all give an
// empty string.
QString nomeDe(const QString& sql, const QString& codigo)
{
    bool ok = false;
    // "12a" or "" fail the conversion, so no query is run for them.
    const int c = codigo.toInt(&ok);
    if (!ok)
        return QString();
    QSqlQuery q(banco());
    q.prepare(sql);
    q.addBindValue(c);
    return q.exec() && q.next() ? q.value(0).toString() : QString();
}
} // namespace

TformLocacoesEditar::TformLocacoesEditar(int codigo, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formLocacoesEditar"));
    setWindowTitle(QStringLiteral("Editar Locação"));
    // Read-only fields also refuse focus, so Tab moves only between the editable ones.
    auto edicao = [this](const char* nome, bool leitura = false) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(leitura);
        if (leitura)
            e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    ed_codigo = edicao("ed_codigo", true);
    ed_cliente_codigo = edicao("ed_cliente_codigo");
    ed_cliente_nome = edicao("ed_cliente_nome", true);
    ed_filme_codigo = edicao("ed_filme_codigo");
    ed_filme_titulo = edicao("ed_filme_titulo", true);
    // The film code may come from a scanned label, up to ten digits with the zeros in front.
    for (const auto& [e, digitos] : {std::pair{ed_cliente_codigo, 9}, std::pair{ed_filme_codigo, kDigitosCodigoBarrasFilme}})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(digitos)), e));
    ImageCliente = new QToolButton(this);
    ImageCliente->setText(QStringLiteral("..."));
    // The client picker is enabled only when podeEscolherCliente allows it; typing a code still
    // works either way.
    ImageCliente->setEnabled(podeEscolherCliente());
    ImageFilme = new QToolButton(this);
    ImageFilme->setText(QStringLiteral("..."));
    ed_dt_locacao = novoCampoData(this, "ed_dt_locacao");
    ed_dt_devolucao = novoCampoData(this, "ed_dt_devolucao");
    ed_devolvido = new QComboBox(this);
    ed_devolvido->setObjectName(QStringLiteral("ed_devolvido"));
    // Index 0 is "SIM" and 1 is "NÃO". Loading and confirmar both map devolvida through this
    // order.
    ed_devolvido->addItems({QStringLiteral("SIM"), QStringLiteral("NÃO")});
    bntConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    bntConfirmar->setObjectName(QStringLiteral("bntConfirmar"));
    bntCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    bntCancelar->setObjectName(QStringLiteral("bntCancelar"));

    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Código:"), ed_codigo);
    // Each row holds a code field, a name stretched to fill the space, and a picker button.
    auto linha = [this](QWidget* a, QWidget* b, QWidget* c) {
        auto* h = new QHBoxLayout;
        h->addWidget(a);
        h->addWidget(b, 1);
        h->addWidget(c);
        return h;
    };
    f->addRow(QStringLiteral("Cliente:"), linha(ed_cliente_codigo, ed_cliente_nome, ImageCliente));
    f->addRow(QStringLiteral("Filme:"), linha(ed_filme_codigo, ed_filme_titulo, ImageFilme));
    f->addRow(QStringLiteral("Dt. Locação"), ed_dt_locacao);
    f->addRow(QStringLiteral("Dt. Devolução"), ed_dt_devolucao);
    f->addRow(QStringLiteral("Devolvido?"), ed_devolvido);
    // Who rented it and who took it back, as the row says now.
    const QString sqlFuncionario = QStringLiteral("SELECT F.FUN_NOME FROM LOCACOES L JOIN FUNCIONARIOS F "
                                                  "ON F.FUN_CODIGO = L.%1 WHERE L.LOC_CODIGO = ?");
    // Only these two fixed column names are placed into the SQL. The bound value is this rental's
    // code, and a missing employee or row leaves the field empty. These names are read once here
    // and are not refreshed by edits.
    for (const auto& [rotulo, coluna] : {std::pair{"Funcionário que Realizou a Locação:", "LOC_F_LOCACAO"},
             std::pair{"Funcionário que Realizou a Devolução:", "LOC_F_DEVOLUCAO"}}) {
        QLineEdit* e = edicao(coluna, true);
        e->setText(nomeDe(sqlFuncionario.arg(QString::fromLatin1(coluna)), QString::number(codigo)));
        f->addRow(QString::fromUtf8(rotulo), e);
    }
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(bntConfirmar);
    botoes->addWidget(bntCancelar);
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(f);
    tudo->addLayout(botoes);
    AplicarEventosPadrao(this, true);

    QString erro;
    // If the read fails, m_linha keeps its prior value, erro is not shown, and the fields display
    // that value.
    if (const auto l = lerLocacao(codigo, &erro))
        m_linha = *l;
    ed_codigo->setText(QString::number(m_linha.codigo));
    ed_cliente_codigo->setText(QString::number(m_linha.cliente));
    ed_filme_codigo->setText(QString::number(m_linha.filme));
    ed_dt_locacao->setDate(m_linha.dtLocacao);
    ed_dt_devolucao->setDate(m_linha.dtDevolucao);
    // devolvida true selects index 0, "SIM".
    ed_devolvido->setCurrentIndex(m_linha.devolvida ? 0 : 1);
    // The text signals are connected after the fields are filled, so the setText calls above start
    // no lookups; this single call shows both names.
    mostrarNomes();
    ed_cliente_codigo->setFocus();

    connect(ed_cliente_codigo, &QLineEdit::textChanged, this, &TformLocacoesEditar::mostrarNomes);
    connect(ed_filme_codigo, &QLineEdit::textChanged, this, &TformLocacoesEditar::mostrarNomes);
    // Esc in a picker changes nothing.
    connect(ImageCliente, &QToolButton::clicked, this, [this] {
        int c = 0;
        QString nome;
        if (escolherClienteCodigoNome(this, &c, &nome))
            ed_cliente_codigo->setText(QString::number(c));
    });
    connect(ImageFilme, &QToolButton::clicked, this, [this] {
        if (escolherFilme(this))
            ed_filme_codigo->setText(formBancoExclusivo()->qFilmes->valor(QStringLiteral("FILME_CODIGO")).toString());
    });
    connect(bntConfirmar, &QPushButton::clicked, this, &TformLocacoesEditar::confirmar);
    connect(bntCancelar, &QPushButton::clicked, this, &TformLocacoesEditar::reject);
}

TformLocacoesEditar::~TformLocacoesEditar() { desligarFilhos(this); }

void TformLocacoesEditar::mostrarNomes()
{
    // Both lookups run again when either code changes.
    ed_cliente_nome->setText(
        nomeDe(QStringLiteral("SELECT CLI_NOME FROM CLIENTES WHERE CLI_CODIGO = ?"), ed_cliente_codigo->text()));
    ed_filme_titulo->setText(
        nomeDe(QStringLiteral("SELECT FILME_TITULO FROM FILMES WHERE FILME_CODIGO = ?"), ed_filme_codigo->text()));
}

void TformLocacoesEditar::confirmar()
{
    // An empty name means the code found no client: it was empty, not a number, or matched no row.
    if (ed_cliente_nome->text().isEmpty()) {
        avisoBalcao(textoClienteInvalido());
        ed_cliente_codigo->setFocus();
        return;
    }
    if (ed_filme_titulo->text().isEmpty()) {
        avisoBalcao(textoFilmeInvalido());
        ed_filme_codigo->setFocus();
        return;
    }
    // Starting from m_linha carries the fields this form does not show into the save unchanged.
    LocacaoEditada l = m_linha;
    // The conversion here matches the one nomeDe used, because a name is shown only when the code
    // converted.
    l.cliente = ed_cliente_codigo->text().toInt();
    l.filme = ed_filme_codigo->text().toInt();
    l.dtLocacao = ed_dt_locacao->date();
    l.dtDevolucao = ed_dt_devolucao->date();
    l.devolvida = ed_devolvido->currentIndex() == 0;
    // The edit is stamped with the logged-in employee, not with either employee shown in the form.
    l.funcionarioEdicao = programa().funcionarioCodigo;
    QString erro;
    if (!salvarLocacaoEditada(l, &erro)) {
        // Deleted by another till since the name was shown: the same refusal as a wrong code.
        QLineEdit* campo = erro == textoClienteInvalido() ? ed_cliente_codigo
            : erro == textoFilmeInvalido()                 ? ed_filme_codigo
                                                           : nullptr;
        // Reloading the names clears the one that no longer exists, so the field shows why the
        // save was refused.
        if (campo) {
            avisoBalcao(erro);
            mostrarNomes();
            campo->setFocus();
            return;
        }
        // Any other error shows its technical text, and the form stays open with the typed data.
        mensagem(Icone::Aviso, programa().legendaMensagem(),
            QStringLiteral("Erro ao salvar dados...\r\rDados técnicos do erro: \" ") + erro + QStringLiteral("\""));
        return;
    }
    // fechar marks the row as saved, so a later reject closes without asking.
    fechar = true;
    mensagem(Icone::Informacao, programa().legendaMensagem(), QStringLiteral("Dados salvos com sucesso!"));
    QDialog::accept();
}

void TformLocacoesEditar::reject()
{
    // Esc and the Cancelar button both come here; declining the question keeps the form open with
    // its data.
    if (!fechar
        && !perguntaArriscada(Consequencia::DescartaDigitado, programa().legendaMensagem(),
            QStringLiteral("Tem certeza que deseja cancelar? Todos os dados modificados serão perdidos!")))
        return;
    QDialog::reject();
}
