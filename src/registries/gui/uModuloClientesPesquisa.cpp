#include "registries/gui/uModuloClientesPesquisa.h"

#include "base/Programa.h"
#include "db/funcaoConfig.h"
#include "widgets/GradeDataset.h"
#include "widgets/PersistenciaJanela.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/funcaoQuery.h"
#include "documents/gui/AbrirRelatorios.h"
#include "platform/Plataforma.h"
#include "registries/Clientes.h"
#include "registries/ClientesGrupos.h"
#include "registries/gui/uModuloClientesCadastro.h"
#include "security/funcaoVerificarPermissao.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/funcaoCamposPadrao.h"
#include "widgets/DesligarFilhos.h"

#include <QComboBox>
#include <QCompleter>
#include <QCursor>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringListModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QAbstractItemView>
#include <QFontMetrics>
#include <algorithm>

namespace {
const QString textoSemResultado = QStringLiteral("Nenhum resultado foi encontrado. Reveja os critérios da sua busca!");

bool ehData(const QString& campo)
{
    return campo == QStringLiteral("DT. NASCIMENTO") || campo == QStringLiteral("DT. CADASTRO")
        || campo == QStringLiteral("DT. ALTERAÇÃO");
}
} // namespace

TformModuloClientesPesquisa::TformModuloClientesPesquisa(QWidget* pai)
    : QDialog(pai), m_clientes(formBanco()->qClientes)
{
    setObjectName(QStringLiteral("formModuloClientesPesquisa"));
    auto combo = [this](const char* nome, const QStringList& itens) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nome));
        c->addItems(itens);
        return c;
    };
    QStringList campos, ordens;
    for (const CampoPesquisa& c : tabelaPesquisaClientes())
        campos << c.legenda;
    for (const auto& o : ordenacoesClientes())
        ordens << o.first;
    clientes_grupos = combo("clientes_grupos", {QStringLiteral("TODAS AS CATEGORIAS")});
    ComboCampo = combo("ComboCampo", campos);
    ComboCampo->setCurrentIndex(1);
    ComboOrdenar = combo("ComboOrdenar", ordens);
    ComboOrdenar->setCurrentIndex(-1);
    ComboFOdernacao = combo("ComboFOdernacao", {QStringLiteral("ASC"), QStringLiteral("DESC")});
    TextoPesquisa = new QLineEdit(this);
    TextoPesquisa->setObjectName(QStringLiteral("TextoPesquisa"));
    TextoPesquisa->setPlaceholderText(QStringLiteral("Digite sua pesquisa..."));
    TextoPesquisa->setProperty("vvEnterProprio", true);
    TextoPesquisa->setProperty("enterProprio", true);
    sugestoes = new QCompleter(new QStringListModel(this), this);
    sugestoes->setCaseSensitivity(Qt::CaseInsensitive);
    TextoPesquisa->setCompleter(sugestoes);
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
    connect(PesquisaData, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (PesquisaData->isVisible() || ehData(ComboCampo->currentText()))
            TextoPesquisa->setText(d.toString(QStringLiteral("yyyy-MM-dd")));
    });

    auto botao = [this](const char* nome, const char* texto) { return novoBotao(this, nome, texto); };
    bntPesquisar = botao("bntPesquisar", "Pesquisar...");
    bntCadastrar = botao("bntCadastrar", "Cadastrar");
    bntEditar = botao("bntEditar", "Editar");
    bntApagar = botao("bntApagar", "Apagar");
    bntTodos = botao("bntTodos", "Exibir Todos");
    bntRelatorios = botao("bntRelatorios", "Relatórios");
    ExibeDados = new QTableView(this);
    ExibeDados->setObjectName(QStringLiteral("ExibeDados"));

    auto* opcoes = new QGroupBox(QStringLiteral("Opções de Pesquisa..."), this);
    auto* g = new QGridLayout(opcoes);
    g->addWidget(new QLabel(QStringLiteral("Na seguinte categoria:"), opcoes), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Pesquisar no campo:"), opcoes), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Odernar por:"), opcoes), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("De Forma:"), opcoes), 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Texto da sua pesquisa:"), opcoes), 0, 4);
    g->addWidget(clientes_grupos, 1, 0);
    g->addWidget(ComboCampo, 1, 1);
    g->addWidget(ComboOrdenar, 1, 2);
    g->addWidget(ComboFOdernacao, 1, 3);
    auto* texto = new QHBoxLayout;
    texto->addWidget(TextoPesquisa, 1);
    texto->addWidget(PesquisaData);
    g->addLayout(texto, 1, 4);
    g->addWidget(bntPesquisar, 1, 5);
    g->setColumnStretch(4, 1);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {bntCadastrar, bntEditar, bntApagar, bntTodos})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(bntRelatorios);
    auto* l = new QVBoxLayout(this);
    l->addWidget(opcoes);
    l->addWidget(ExibeDados, 1);
    l->addLayout(botoes);

    PopMenu = new QMenu(this);
    PopMenu->setObjectName(QStringLiteral("PopMenu"));
    PopMenu->addAction(QStringLiteral("Fechar e Continuar..."), this, &QDialog::reject);
    PopMenu->addAction(QStringLiteral("Cadastrar..."), this, &TformModuloClientesPesquisa::Cadastrar);
    PopMenu->addAction(QStringLiteral("Editar..."), this, &TformModuloClientesPesquisa::Editar);
    PopMenu->addAction(QStringLiteral("Apagar..."), this, &TformModuloClientesPesquisa::Apagar);
    PopMenu->addAction(QStringLiteral("Exibir Todos..."), this, &TformModuloClientesPesquisa::ExibirTodos);
    PopMenu->addAction(QStringLiteral("Relatórios..."), this, &TformModuloClientesPesquisa::Relatorios);
    PopRelatorios = new QMenu(this);
    PopRelatorios->setObjectName(QStringLiteral("PopRelatorios"));
    PopRelatorios->addAction(QStringLiteral("Lista Simplificada..."), this, &TformModuloClientesPesquisa::ListaSimplificada);
    PopRelatorios->addAction(QStringLiteral("Lista Simplificada com Endereços..."), this,
        &TformModuloClientesPesquisa::ListaSimplificadaEndereco);
    PopRelatorios->addAction(QStringLiteral("Lista de Contas a Receber..."), this, &TformModuloClientesPesquisa::ListaContasReceber);
    PopRelatorios->addAction(QStringLiteral("Lista Detalhada..."))->setVisible(false);
    PopRelatorios->addAction(QStringLiteral("Ficha Completa.."))->setVisible(false);

    const QStringList colunas{QStringLiteral("CLI_CODIGO"), QStringLiteral("CLI_NOME"), QStringLiteral("CLI_APELIDO"),
        QStringLiteral("CLI_SEXO"), QStringLiteral("CLI_CIVIL"), QStringLiteral("CLI_DOC_FIN"), QStringLiteral("CLI_DOC_ID"),
        QStringLiteral("CLI_NASCIMENTO"), QStringLiteral("CLI_TELEFONE"), QStringLiteral("CLI_FAX"),
        QStringLiteral("CLI_CELULAR"), QStringLiteral("CLI_EMAIL"), QStringLiteral("GRUPO_NOME"), QStringLiteral("CLI_CASA"),
        QStringLiteral("CLI_PROFISSAO"), QStringLiteral("CLI_EMPRESA"), QStringLiteral("CLI_SALARIO"),
        QStringLiteral("CLI_LIMITE"), QStringLiteral("CLI_CADASTRO"), QStringLiteral("CLI_ALTERACAO"),
        QStringLiteral("CLI_LOGADOURO"), QStringLiteral("CLI_NUMERO"), QStringLiteral("CLI_COMPLEMENTO"),
        QStringLiteral("CLI_BAIRRO"), QStringLiteral("CLI_CEP"), QStringLiteral("CLI_CIDADE"), QStringLiteral("CLI_ESTADO"),
        QStringLiteral("CLI_PAIS"), QStringLiteral("CLI_PAI"), QStringLiteral("CLI_MAE"), QStringLiteral("CLI_CONJUGUE")};
    const char* rotulos[] = {"Código", "Nome / Razão Social", "Apelido / Nome Fantasia", "Sexo", "Estado Civil", "CPF/CNPJ",
        "ID/IE", "Dt. Nascimento", "Telefone", "Fax", "Celular", "E-mail", "Grupo Nome", "Tipo de Casa", "Profissão",
        "Empresa", "Salário", "Limite de Crédito", "Dt. Cadastro", "Dt. Alteração", "Logradouro", "Número", "Complemento",
        "Bairro", "CEP", "Município", "Estado", "País", "Nome do pai", "Nome da mãe", "Conjugue"};
    for (int i = 0; i < colunas.size(); ++i)
        m_clientes->setRotulo(colunas[i], QString::fromUtf8(rotulos[i]));
    m_clientes->setColunas(colunas);
    vincularGrade(ExibeDados, m_clientes);

    connect(ComboCampo, &QComboBox::currentIndexChanged, this, &TformModuloClientesPesquisa::campoMudou);
    connect(bntPesquisar, &QPushButton::clicked, this, &TformModuloClientesPesquisa::Pesquisar);
    connect(bntTodos, &QPushButton::clicked, this, &TformModuloClientesPesquisa::ExibirTodos);
    connect(bntCadastrar, &QPushButton::clicked, this, &TformModuloClientesPesquisa::Cadastrar);
    connect(bntEditar, &QPushButton::clicked, this, &TformModuloClientesPesquisa::Editar);
    connect(bntApagar, &QPushButton::clicked, this, &TformModuloClientesPesquisa::Apagar);
    connect(bntRelatorios, &QPushButton::clicked, this, &TformModuloClientesPesquisa::Relatorios);
    connect(ExibeDados, &QTableView::doubleClicked, this, &TformModuloClientesPesquisa::duploClique);
    connect(clientes_grupos, &QComboBox::activated, this, [this] {
        // Choosing a category filters at once.
        TextoPesquisa->clear();
        Pesquisar();
    });
    for (QWidget* w : std::initializer_list<QWidget*>{clientes_grupos, ComboCampo, ComboOrdenar, ComboFOdernacao,
             TextoPesquisa, PesquisaData, ExibeDados, bntPesquisar, bntCadastrar, bntEditar, bntApagar, bntTodos, bntRelatorios})
        w->installEventFilter(this);
    AplicarEventosPadrao(this, true);
    setTabOrder(clientes_grupos, ComboCampo);
    setTabOrder(ComboCampo, ComboOrdenar);
    setTabOrder(ComboOrdenar, ComboFOdernacao);
    setTabOrder(ComboFOdernacao, TextoPesquisa);
    setTabOrder(TextoPesquisa, bntPesquisar);
    setTabOrder(bntPesquisar, ExibeDados);
    resize(1000, 600);
    adotarLayouts(this, ExibeDados, m_clientes, {QStringLiteral("CLI_NOME")});
}

void TformModuloClientesPesquisa::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado)
        return;
    m_mostrado = true;
    if (TituloTabela.isEmpty())
        TituloTabela = QStringLiteral("Cliente");
    if (TituloTabelaPlural.isEmpty())
        TituloTabelaPlural = TituloTabela + QLatin1Char('s');
    setWindowTitle(QStringLiteral(".:: ") + programa().nomeExibicao + QStringLiteral(" :: ") + TituloTabelaPlural
        + QStringLiteral(" -> Pesquisa ::."));
    TextoPesquisa->setFocus();
    if (!verificarPermissaoOuAvisar(QStringLiteral("PesquisarClientes"), legenda())) {
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    Dataset* grupos = formBanco()->qClientesGrupo;
    const ConsultaSql g = consultaGruposPorNome();
    grupos->setSql(g.sql, g.parametros);
    grupos->abrir();
    const ConsultaSql c = consultaClientesPorNome();
    abrir(c.sql, c.parametros);
    preencherCategorias();
    bool existe = false;
    const QString campo = funcaoPegaConfigPesquisa(QStringLiteral("formClientesPesquisa_CAMPO"), &existe);
    if (ComboCampo->findText(campo) >= 0)
        ComboCampo->setCurrentIndex(ComboCampo->findText(campo));
    const QString ordenar = funcaoPegaConfigPesquisa(QStringLiteral("formClientesPesquisa_ORDENAR"));
    const int io = ComboOrdenar->findText(ordenar);
    if (io >= 0 && io < 28)
        ComboOrdenar->setCurrentIndex(io);
    if (funcaoPegaConfigPesquisa(QStringLiteral("formClientesPesquisa_FORMA")) == QStringLiteral("DESC"))
        ComboFOdernacao->setCurrentIndex(1);
    bntAjustaDBGrid();
}

void TformModuloClientesPesquisa::preencherCategorias()
{
    Dataset* grupos = formBanco()->qClientesGrupo;
    clientes_grupos->clear();
    clientes_grupos->addItem(QStringLiteral("TODAS AS CATEGORIAS"));
    for (int i = 0; i < grupos->quantidade(); ++i)
        clientes_grupos->addItem(itemCategoria(grupos->valor(i, QStringLiteral("CLI_GRUPO_ID")).toInt(),
            grupos->valor(i, QStringLiteral("CLI_GRUPO_NOME")).toString()));
    clientes_grupos->setCurrentIndex(0);
    grupos->primeiro();
}

std::optional<int> TformModuloClientesPesquisa::grupoEscolhido() const
{
    return clientes_grupos->currentIndex() > 0 ? grupoDoItem(clientes_grupos->currentText()) : std::nullopt;
}

void TformModuloClientesPesquisa::campoMudou()
{
    TextoPesquisa->clear();
    const QString campo = ComboCampo->currentText();
    QStringList lista;
    if (campo == QStringLiteral("ESTADO CIVIL"))
        lista = {QStringLiteral("SOLTEIRO(A)"), QStringLiteral("CASADO(A)"), QStringLiteral("SEPARADO(A)"),
            QStringLiteral("DIVORCIADO(A)"), QStringLiteral("VIÚVO(A)"), QStringLiteral("OUTRO")};
    else if (campo == QStringLiteral("TIPO DE CASA"))
        lista = {QStringLiteral("PRÓPRIA"), QStringLiteral("ALUGADA"), QStringLiteral("REPÚBLICA"), QStringLiteral("PARENTES")};
    static_cast<QStringListModel*>(sugestoes->model())->setStringList(lista);
    if (ehData(campo)) {
        PesquisaData->show();
        PesquisaData->setDate(QDate::currentDate());
        TextoPesquisa->setText(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    } else {
        PesquisaData->hide();
    }
}

void TformModuloClientesPesquisa::abrir(const QString& sql, const QVariantList& parametros)
{
    m_clientes->setSql(sql, parametros);
    if (!m_clientes->abrir()) {
        m_clientes->fechar();
        mensagem(Icone::Erro, legenda(), textoErroTecnico(QStringLiteral("Erro ao pesquisar clientes."), m_clientes->ultimoErro(), true));
    }
}

void TformModuloClientesPesquisa::semResultado()
{
    TextoPesquisa->setFocus();
    mensagem(Icone::Informacao, legenda(), textoSemResultado);
}

void TformModuloClientesPesquisa::Pesquisar()
{
    const std::optional<int> grupo = grupoEscolhido();
    if (!TextoPesquisa->text().trimmed().isEmpty()) {
        const ConsultaSql c = consultaClientes(ComboCampo->currentIndex(), TextoPesquisa->text(), grupo,
            ComboOrdenar->currentIndex(), ComboFOdernacao->currentIndex() == 1);
        abrir(c.sql, c.parametros);
        if (m_clientes->vazio())
            semResultado();
    } else if (grupo) {
        const ConsultaSql c = consultaClientesDoGrupo(*grupo);
        abrir(c.sql, c.parametros);
        TextoPesquisa->setFocus();
    } else {
        ExibirTodos();
        TextoPesquisa->setFocus();
        return;
    }
    bntAjustaDBGrid();
}

void TformModuloClientesPesquisa::ExibirTodos()
{
    const ConsultaSql c = consultaTodosClientes(ComboOrdenar->currentIndex(), ComboFOdernacao->currentIndex() == 1);
    abrir(c.sql, c.parametros);
    bntAjustaDBGrid();
    TextoPesquisa->clear();
}

void TformModuloClientesPesquisa::bntAjustaDBGrid()
{
    if (!m_clientes->ativo())
        return;
    const QFontMetrics fm(ExibeDados->font());
    const QFontMetrics fmTitulo(ExibeDados->horizontalHeader()->font());
    const QStringList colunas = m_clientes->colunas();
    // The rows that fit on screen, from the first: enough to size by, and cheap on any list.
    const int visiveis = std::min(m_clientes->quantidade(), std::max(1, ExibeDados->viewport()->height() / 18 + 1));
    for (int c = 0; c < colunas.size(); ++c) {
        int largura = fmTitulo.horizontalAdvance(m_clientes->rotulo(colunas[c]));
        for (int r = 0; r < visiveis; ++r)
            largura = std::max(largura, fm.horizontalAdvance(m_clientes->textoExibicao(r, colunas[c])));
        ExibeDados->setColumnWidth(c, largura + 10);
    }
    m_clientes->primeiro();
}

void TformModuloClientesPesquisa::duploClique()
{
    if (m_clientes->vazio())
        return;
    if (ModoPesquisa == 1) {
        ItemSelecionado = 1;
        accept();
        return;
    }
    Editar();
}

void TformModuloClientesPesquisa::Cadastrar()
{
    if (!verificarPermissaoOuAvisar(QStringLiteral("CadastrarClientes"), legenda()))
        return;
    TformModuloClientesCadastro janela(TituloTabela, this);
    if (!m_clientes->inserir())
        return;
    const QDate hoje = QDate::currentDate();
    m_clientes->setValor(QStringLiteral("CLI_CADASTRO"), hoje);
    m_clientes->setValor(QStringLiteral("CLI_ALTERACAO"), hoje);
    m_clientes->setValor(QStringLiteral("CLI_NACIONALIDADE"), QStringLiteral("BRASILEIRA"));
    janela.bntSalvarNovo->setVisible(ModoPesquisa == 0);
    janela.exec();
    activateWindow();
    m_clientes->reabrir();
    m_clientes->ultimo();
}

void TformModuloClientesPesquisa::Editar()
{
    if (!verificarPermissaoOuAvisar(QStringLiteral("CadastrarClientes"), legenda()))
        return;
    if (m_clientes->vazio()) {
        mensagem(Icone::Informacao, legenda(), textoSemResultado);
        return;
    }
    TformModuloClientesCadastro janela(TituloTabela, this);
    if (!m_clientes->editar())
        return;
    m_clientes->setValor(QStringLiteral("CLI_ALTERACAO"), QDate::currentDate());
    janela.exec();
    activateWindow();
    m_clientes->reabrir();
}

void TformModuloClientesPesquisa::Apagar()
{
    if (!verificarPermissaoOuAvisar(QStringLiteral("ExcluirClientes"), legenda()))
        return;
    if (m_clientes->vazio()) {
        mensagem(Icone::Informacao, legenda(), textoSemResultado);
        return;
    }
    const int codigo = m_clientes->valor(QStringLiteral("CLI_CODIGO")).toInt();
    const QString erroExcluir = QStringLiteral("Erro ao excluir ") + TituloTabela + QLatin1Char('.');
    auto avisar = [this](MotivoBloqueio m) {
        mensagem(Icone::Aviso, legenda(),
            m == MotivoBloqueio::Receber ? QStringLiteral("Não é possível excluir porque existem contas a receber relacionadas!")
                                         : QStringLiteral("Não é possível excluir porque existem locações em aberto relacionadas!"));
    };
    QString erroBloqueio;
    const auto m = bloqueioExclusaoCliente(codigo, &erroBloqueio);
    if (!m) {
        mensagem(Icone::Erro, legenda(), textoErroTecnico(erroExcluir, erroBloqueio, true));
        return;
    }
    if (*m != MotivoBloqueio::Nenhum) {
        avisar(*m);
        return;
    }
    if (!pergunta(QStringLiteral("Confirmar Exclusão"), QStringLiteral("Tem certeza que deseja excluir este ") + TituloTabela
                + QLatin1Char('?')))
        return;
    QString erro;
    const ResultadoExclusaoCliente r = excluirCliente(codigo, &erro);
    switch (r.resultado) {
    case ResultadoExclusao::EmUso:
        avisar(r.motivo);
        return;
    case ResultadoExclusao::Erro:
        mensagem(Icone::Erro, legenda(), textoErroTecnico(erroExcluir, erro, true));
        return;
    case ResultadoExclusao::Excluido:
        break;
    }
    m_clientes->reabrir();
    mensagem(Icone::Informacao, legenda(), TituloTabela + QStringLiteral(" excluído com sucesso!"));
}

void TformModuloClientesPesquisa::Relatorios()
{
    const bool mouseNoBotao = bntRelatorios->rect().contains(bntRelatorios->mapFromGlobal(QCursor::pos()));
    PopRelatorios->exec(mouseNoBotao ? QCursor::pos() : bntRelatorios->mapToGlobal(QPoint(0, bntRelatorios->height())));
}

void TformModuloClientesPesquisa::ListaSimplificada()
{
    abrirRelatorioModulo(QStringLiteral("relatorios\\modulo\\ClientesLista.fr3"), this);
}

void TformModuloClientesPesquisa::ListaSimplificadaEndereco()
{
    abrirRelatorioModulo(QStringLiteral("relatorios\\modulo\\ClientesListaEndereco.fr3"), this);
}

void TformModuloClientesPesquisa::ListaContasReceber()
{
    if (!m_receber) {
        m_receber = new Dataset(QStringLiteral("fastClientesReceber"), m_clientes->conexao(), this);
        m_receber->setSomenteLeitura(true);
    }
    const ConsultaSql c = consultaClientesReceber({m_clientes->sql(), m_clientes->parametros()});
    m_receber->setSql(c.sql, c.parametros);
    if (!m_receber->abrir()) {
        mensagem(Icone::Erro, legenda(), textoErroTecnico(QStringLiteral("Erro ao gerar o relatório."), m_receber->ultimoErro(), true));
        return;
    }
    abrirRelatorioModulo(QStringLiteral("relatorios\\modulo\\ClientesReceber.fr3"), this,
        QStringLiteral("fastClientesReceber"), m_receber);
}

void TformModuloClientesPesquisa::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F2:
        Cadastrar();
        return;
    case Qt::Key_F3:
        duploClique();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

bool TformModuloClientesPesquisa::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (k->key() == Qt::Key_F2 || k->key() == Qt::Key_F3) {
        keyPressEvent(k);
        return true;
    }
    // Up and Down walk the list from any control, one row per press.
    if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && o != PesquisaData
        && !(o == TextoPesquisa && sugestoes->popup()->isVisible())) {
        if (!m_clientes->vazio())
            k->key() == Qt::Key_Up ? m_clientes->anterior() : m_clientes->proximo();
        return true;
    }
    if (o == TextoPesquisa) {
        if (enter) {
            if (sugestoes->popup()->isVisible())
                sugestoes->popup()->hide();
            Pesquisar();
            return true;
        }
        const QString t = k->text();
        if (!t.isEmpty() && t.at(0).isPrint()
            && !teclaAceita(filtroTeclaCliente(ComboCampo->currentIndex()), TextoPesquisa->text(),
                TextoPesquisa->cursorPosition(), t.at(0)))
            return true;
    }
    if (o == ExibeDados && enter) {
        const QRect r = ExibeDados->visualRect(ExibeDados->currentIndex());
        PopMenu->exec(ExibeDados->viewport()->mapToGlobal(r.isValid() ? r.bottomLeft() : QPoint(0, 0)));
        return true;
    }
    return QDialog::eventFilter(o, e);
}

TformModuloClientesPesquisa::~TformModuloClientesPesquisa()
{
    desligarFilhos(this);
}
