#include "registries/gui/uModuloFuncionariosPesquisa.h"

#include "base/Programa.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/funcaoConfig.h"
#include "documents/gui/AbrirRelatorios.h"
#include "platform/Plataforma.h"
#include "registries/Funcionarios.h"
#include "registries/gui/uModuloFuncionariosCadastro.h"
#include "security/funcaoVerificarPermissao.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/GradeDataset.h"
#include "widgets/PersistenciaJanela.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const QString textoSemResultado = QStringLiteral("Nenhum resultado foi encontrado. Reveja os critérios da sua busca!");
} // namespace

TformModuloFuncionariosPesquisa::TformModuloFuncionariosPesquisa(QWidget* pai)
    : QDialog(pai), m_funcionarios(formBanco()->qFuncionarios)
{
    setObjectName(QStringLiteral("formModuloFuncionariosPesquisa"));
    setWindowTitle(QStringLiteral(".:: Funcionários Pesquisa ::."));
    QStringList campos;
    for (const CampoPesquisa& c : tabelaPesquisaFuncionarios())
        campos << c.legenda;
    auto combo = [this](const char* nome, const QStringList& itens, int atual) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nome));
        c->addItems(itens);
        c->setCurrentIndex(atual);
        return c;
    };
    ComboCampo = combo("ComboCampo", campos, 1);
    ComboOrdenar = combo("ComboOrdenar", campos, 1);
    ComboFOdernacao = combo("ComboFOdernacao", {QStringLiteral("ASC"), QStringLiteral("DESC")}, 0);
    TextoPesquisa = new QLineEdit(this);
    TextoPesquisa->setObjectName(QStringLiteral("TextoPesquisa"));
    TextoPesquisa->setPlaceholderText(QStringLiteral("Digite sua pesquisa..."));
    TextoPesquisa->setProperty(kEnterProprio, true);
    connect(TextoPesquisa, &QLineEdit::textEdited, TextoPesquisa, [this](const QString& t) {
        const QString m = ComboCampo->currentText() == QStringLiteral("E-MAIL") ? t.toLower() : t.toUpper();
        if (m != t) {
            const int pos = TextoPesquisa->cursorPosition();
            TextoPesquisa->setText(m);
            TextoPesquisa->setCursorPosition(pos);
        }
    });
    PesquisaData = new QDateEdit(this);
    PesquisaData->setObjectName(QStringLiteral("PesquisaData"));
    PesquisaData->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    PesquisaData->setCalendarPopup(true);
    PesquisaData->hide();
    // A date picked later reaches the search too, not only today's.
    connect(PesquisaData, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (campoDataFuncionario(ComboCampo->currentIndex()))
            TextoPesquisa->setText(d.toString(QStringLiteral("yyyy-MM-dd")));
    });

    bntPesquisar = novoBotao(this, "bntPesquisar", "Pesquisar...");
    bntCadastrar = novoBotao(this, "bntCadastrar", "Cadastrar");
    bntEditar = novoBotao(this, "bntEditar", "Editar");
    bntApagar = novoBotao(this, "bntApagar", "Apagar");
    bntTodos = novoBotao(this, "bntTodos", "Exibir Todos");
    bntRelatorios = novoBotao(this, "bntRelatorios", "Relatórios");
    ExibeDados = new QTableView(this);
    ExibeDados->setObjectName(QStringLiteral("ExibeDados"));

    auto* opcoes = new QGroupBox(QStringLiteral("Opções de Pesquisa..."), this);
    auto* g = new QGridLayout(opcoes);
    g->addWidget(new QLabel(QStringLiteral("Pesquisar no campo:"), opcoes), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Odernar por:"), opcoes), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("De Forma:"), opcoes), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Texto da sua pesquisa:"), opcoes), 0, 3);
    g->addWidget(ComboCampo, 1, 0);
    g->addWidget(ComboOrdenar, 1, 1);
    g->addWidget(ComboFOdernacao, 1, 2);
    auto* texto = new QHBoxLayout;
    texto->addWidget(TextoPesquisa, 1);
    texto->addWidget(PesquisaData);
    g->addLayout(texto, 1, 3);
    g->addWidget(bntPesquisar, 1, 4);
    g->setColumnStretch(3, 1);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {bntCadastrar, bntEditar, bntApagar, bntTodos})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(bntRelatorios);
    auto* l = new QVBoxLayout(this);
    l->addWidget(opcoes);
    l->addWidget(ExibeDados, 1);
    l->addLayout(botoes);

    PopRelatorios = new QMenu(this);
    PopRelatorios->setObjectName(QStringLiteral("PopRelatorios"));
    PopRelatorios->addAction(QStringLiteral("Lista Simplificada..."), this, &TformModuloFuncionariosPesquisa::ListaSimplificada);

    static const char* const colunas[][2] = {{"FUN_CODIGO", "Código"}, {"FUN_NOME", "Nome do Funcionário"},
        {"FUN_SEXO", "Sexo"}, {"FUN_CIVIL", "Estado Civil"}, {"FUN_DOC_FIN", "CPF"}, {"FUN_DOC_ID", "Identidade"},
        {"FUN_NASCIMENTO", "Dt. Nascimento"}, {"FUN_TELEFONE", "Telefone"}, {"FUN_FAX", "Fax"},
        {"FUN_CELULAR", "Celular"}, {"FUN_EMAIL", "E-mail / Login"}, {"FUN_CADASTRO", "Dt. Cadastro"},
        {"FUN_ALTERACAO", "Dt. Alteração"}, {"FUN_LOGADOURO", "Logradouro"}, {"FUN_NUMERO", "Número"},
        {"FUN_COMPLEMENTO", "Complemento"}, {"FUN_BAIRRO", "Bairro"}, {"FUN_CEP", "CEP"}, {"FUN_CIDADE", "Cidade"},
        {"FUN_ESTADO", "Estado"}, {"FUN_PAIS", "País"}, {"FUN_FUNCAO", "Função (na loja)"}, {"FUN_SALARIO", "Salário"},
        {"FUN_ADMISSAO", "Dt. Admissão"}, {"FUN_CARTEIRA", "Carteira de Trabalho"}, {"FUN_PIS", "Número do PIS"}};
    QStringList nomes;
    for (const auto& c : colunas) {
        nomes << QString::fromLatin1(c[0]);
        m_funcionarios->setRotulo(nomes.last(), QString::fromUtf8(c[1]));
    }
    // Only these: the password columns never reach the list.
    m_funcionarios->setColunas(nomes);
    vincularGrade(ExibeDados, m_funcionarios);

    connect(ComboCampo, &QComboBox::currentIndexChanged, this, &TformModuloFuncionariosPesquisa::campoMudou);
    connect(bntPesquisar, &QPushButton::clicked, this, &TformModuloFuncionariosPesquisa::Pesquisar);
    connect(bntTodos, &QPushButton::clicked, this, &TformModuloFuncionariosPesquisa::ExibirTodos);
    connect(bntCadastrar, &QPushButton::clicked, this, &TformModuloFuncionariosPesquisa::Cadastrar);
    connect(bntEditar, &QPushButton::clicked, this, &TformModuloFuncionariosPesquisa::Editar);
    connect(bntApagar, &QPushButton::clicked, this, &TformModuloFuncionariosPesquisa::Apagar);
    connect(bntRelatorios, &QPushButton::clicked, this, [this] {
        PopRelatorios->exec(bntRelatorios->mapToGlobal(QPoint(0, bntRelatorios->height())));
    });
    connect(ExibeDados, &QTableView::doubleClicked, this, &TformModuloFuncionariosPesquisa::duploClique);
    for (QWidget* w : std::initializer_list<QWidget*>{ComboCampo, ComboOrdenar, ComboFOdernacao, TextoPesquisa,
             PesquisaData, ExibeDados, bntPesquisar, bntCadastrar, bntEditar, bntApagar, bntTodos, bntRelatorios})
        w->installEventFilter(this);
    AplicarEventosPadrao(this, true);
    setTabOrder(ComboCampo, ComboOrdenar);
    setTabOrder(ComboOrdenar, ComboFOdernacao);
    setTabOrder(ComboFOdernacao, TextoPesquisa);
    setTabOrder(TextoPesquisa, bntPesquisar);
    setTabOrder(bntPesquisar, ExibeDados);
    resize(980, 560);
    adotarLayouts(this, ExibeDados, m_funcionarios, {QStringLiteral("FUN_NOME")});
}

void TformModuloFuncionariosPesquisa::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado)
        return;
    m_mostrado = true;
    TextoPesquisa->setFocus();
    if (!verificarPermissaoOuAvisar(QStringLiteral("PesquisarFuncionarios"), legenda())) {
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    const ConsultaSql c = consultaFuncionariosPorNome();
    abrir(c.sql, c.parametros);
    const int campo = ComboCampo->findText(funcaoPegaConfigPesquisa(QStringLiteral("formFuncionariosPesquisa_CAMPO")));
    if (campo >= 0)
        ComboCampo->setCurrentIndex(campo);
    const int ordem = ComboOrdenar->findText(funcaoPegaConfigPesquisa(QStringLiteral("formFuncionariosPesquisa_ORDENAR")));
    if (ordem >= 0)
        ComboOrdenar->setCurrentIndex(ordem);
    if (funcaoPegaConfigPesquisa(QStringLiteral("formFuncionariosPesquisa_FORMA")) == QStringLiteral("DESC"))
        ComboFOdernacao->setCurrentIndex(1);
    ajustarColunas();
}

void TformModuloFuncionariosPesquisa::campoMudou()
{
    TextoPesquisa->clear();
    const bool ehData = campoDataFuncionario(ComboCampo->currentIndex());
    PesquisaData->setVisible(ehData);
    if (ehData) {
        PesquisaData->setDate(QDate::currentDate());
        TextoPesquisa->setText(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    }
}

void TformModuloFuncionariosPesquisa::abrir(const QString& sql, const QVariantList& parametros)
{
    m_funcionarios->setSql(sql, parametros);
    if (!m_funcionarios->abrir()) {
        m_funcionarios->fechar();
        mensagem(Icone::Erro, legenda(),
            textoErroTecnico(QStringLiteral("Erro ao pesquisar funcionários."), m_funcionarios->ultimoErro(), true));
    }
}

void TformModuloFuncionariosPesquisa::Pesquisar()
{
    if (TextoPesquisa->text().trimmed().isEmpty()) {
        ExibirTodos();
        TextoPesquisa->setFocus();
        return;
    }
    const ConsultaSql c = consultaFuncionarios(ComboCampo->currentIndex(), TextoPesquisa->text(),
        ComboOrdenar->currentIndex(), ComboFOdernacao->currentIndex() == 1);
    abrir(c.sql, c.parametros);
    if (m_funcionarios->vazio()) {
        TextoPesquisa->setFocus();
        mensagem(Icone::Informacao, legenda(), textoSemResultado);
    }
    ajustarColunas();
}

void TformModuloFuncionariosPesquisa::ExibirTodos()
{
    const ConsultaSql c = consultaTodosFuncionarios(ComboOrdenar->currentIndex(), ComboFOdernacao->currentIndex() == 1);
    abrir(c.sql, c.parametros);
    ajustarColunas();
    TextoPesquisa->clear();
}

void TformModuloFuncionariosPesquisa::ajustarColunas()
{
    ajustarColunasAoConteudo(ExibeDados, m_funcionarios);
    m_funcionarios->primeiro();
}

void TformModuloFuncionariosPesquisa::duploClique()
{
    if (m_funcionarios->vazio())
        return;
    if (ModoPesquisa == 1) {
        ItemSelecionado = 1;
        accept();
        return;
    }
    Editar();
}

bool TformModuloFuncionariosPesquisa::listaVazia()
{
    if (!m_funcionarios->vazio())
        return false;
    mensagem(Icone::Informacao, legenda(), textoSemResultado);
    return true;
}

void TformModuloFuncionariosPesquisa::Cadastrar()
{
    if (!verificarPermissaoOuAvisar(QStringLiteral("CadastrarFuncionarios"), legenda()))
        return;
    TformModuloFuncionariosCadastro janela(this);
    if (!m_funcionarios->inserir())
        return;
    const QDate hoje = QDate::currentDate();
    m_funcionarios->setValor(QStringLiteral("FUN_CADASTRO"), hoje);
    m_funcionarios->setValor(QStringLiteral("FUN_ALTERACAO"), hoje);
    janela.exec();
    activateWindow();
    m_funcionarios->reabrir();
    m_funcionarios->ultimo();
}

void TformModuloFuncionariosPesquisa::Editar()
{
    if (!verificarPermissaoOuAvisar(QStringLiteral("CadastrarFuncionarios"), legenda()) || listaVazia())
        return;
    TformModuloFuncionariosCadastro janela(this);
    if (!m_funcionarios->editar())
        return;
    m_funcionarios->setValor(QStringLiteral("FUN_ALTERACAO"), QDate::currentDate());
    janela.exec();
    activateWindow();
    m_funcionarios->reabrir();
}

void TformModuloFuncionariosPesquisa::Apagar()
{
    if (!verificarPermissaoOuAvisar(QStringLiteral("ExcluirFuncionarios"), legenda()) || listaVazia())
        return;
    const int codigo = m_funcionarios->valor(QStringLiteral("FUN_CODIGO")).toInt();
    const int logado = programa().funcionarioCodigo;
    const QString erroExcluir = QStringLiteral("Erro ao excluir funcionario.");
    QString erro;
    const auto m = bloqueioExclusaoFuncionario(codigo, logado, &erro);
    if (!m) {
        mensagem(Icone::Erro, legenda(), textoErroTecnico(erroExcluir, erro, true));
        return;
    }
    if (*m != MotivoBloqueioFuncionario::Nenhum) {
        mensagem(Icone::Aviso, legenda(), textoBloqueioFuncionario(*m));
        return;
    }
    if (!pergunta(legenda(), QStringLiteral("Tem certeza que deseja excluir este funcionario?")))
        return;
    const ResultadoExclusaoFuncionario r = excluirFuncionario(codigo, logado, &erro);
    switch (r.resultado) {
    case ResultadoExclusao::EmUso:
        mensagem(Icone::Aviso, legenda(), textoBloqueioFuncionario(r.motivo));
        return;
    case ResultadoExclusao::Erro:
        mensagem(Icone::Erro, legenda(), textoErroTecnico(erroExcluir, erro, true));
        return;
    case ResultadoExclusao::Excluido:
        break;
    }
    m_funcionarios->reabrir();
    mensagem(Icone::Informacao, legenda(), QStringLiteral("Funcionario excluído com sucesso!"));
}

void TformModuloFuncionariosPesquisa::ListaSimplificada()
{
    abrirRelatorioModulo(QStringLiteral("relatorios\\modulo\\FuncionariosLista.fr3"), this);
}

bool TformModuloFuncionariosPesquisa::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (k->key() == Qt::Key_F2) {
        Cadastrar();
        return true;
    }
    if (k->key() == Qt::Key_F3 || (o == ExibeDados && enter)) {
        duploClique();
        return true;
    }
    if (o == TextoPesquisa) {
        // Up and Down walk the list without leaving the search text.
        if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
            if (!m_funcionarios->vazio())
                k->key() == Qt::Key_Up ? m_funcionarios->anterior() : m_funcionarios->proximo();
            return true;
        }
        if (enter) {
            Pesquisar();
            return true;
        }
        const QString t = k->text();
        if (!t.isEmpty() && t.at(0).isPrint()
            && !teclaAceita(filtroTeclaFuncionario(ComboCampo->currentIndex()), TextoPesquisa->text(),
                TextoPesquisa->cursorPosition(), t.at(0)))
            return true;
    }
    return QDialog::eventFilter(o, e);
}

TformModuloFuncionariosPesquisa::~TformModuloFuncionariosPesquisa()
{
    desligarFilhos(this);
}
