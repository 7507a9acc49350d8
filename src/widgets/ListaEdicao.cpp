/*
 * Builds the list-and-edit dialog's widgets in the constructor and lays them out only when a
 * subclass calls montar(), after it has filled areaDados and areaPesquisa. Everything else is
 * driven from the Dataset. The buttons move the dialog between two states: browsing, where the
 * edits and Salvar/Cancelar are off, and editing, where only Cancelar is on and Salvar wakes on
 * the first change. Each action checks the permission first, then calls the dataset, then the
 * subclass hooks mostrarLinha, copiarParaLinha, linhaEmUso and excluirLinha. The first show checks
 * the search permission, opens the list and calls aoMostrar; done() cancels any pending insert or
 * edit.
 */
#include "widgets/ListaEdicao.h"
#include "widgets/funcaoCamposPadrao.h"

#include "base/Programa.h"
#include "db/Dataset.h"
#include "db/funcaoQuery.h"
#include "platform/Plataforma.h"
#include "security/funcaoVerificarPermissao.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/GradeDataset.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Only creates and wires the widgets. The layouts areaDados and areaPesquisa get no parent here;
// montar() adopts them into the group boxes when it lays everything out.
TformListaEdicao::TformListaEdicao(Dataset* dados, bool edicao, Textos textos, QWidget* pai)
    : QDialog(pai), e_edicao(edicao), m_dados(dados), m_textos(std::move(textos))
{
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    TextoPesquisa = new QLineEdit(this);
    TextoPesquisa->setObjectName(QStringLiteral("TextoPesquisa"));
    TextoPesquisa->setPlaceholderText(QStringLiteral("Digite os critérios da sua busca..."));
    TextoPesquisa->setProperty(kEnterProprio, true);
    maiusculas(TextoPesquisa);
    auto botao = [this](const char* nome, const char* texto) { return novoBotao(this, nome, texto); };
    bntPesquisar = botao("bntPesquisar", "Pesquisar...");
    bntAdicionar = botao("bntAdicionar", "Adicionar");
    bntEditar = botao("bntEditar", "Editar");
    bntSalvar = botao("bntSalvar", "Salvar");
    bntExcluir = botao("bntExcluir", "Excluir");
    bntCancelar = botao("bntCancelar", "Cancelar");
    areaDados = new QVBoxLayout;
    areaPesquisa = new QHBoxLayout;

    connect(bntPesquisar, &QPushButton::clicked, this, &TformListaEdicao::Pesquisar);
    connect(bntAdicionar, &QPushButton::clicked, this, &TformListaEdicao::Adicionar);
    connect(bntEditar, &QPushButton::clicked, this, &TformListaEdicao::Editar);
    connect(bntSalvar, &QPushButton::clicked, this, &TformListaEdicao::Salvar);
    connect(bntExcluir, &QPushButton::clicked, this, &TformListaEdicao::Excluir);
    connect(bntCancelar, &QPushButton::clicked, this, &TformListaEdicao::Cancelar);
    connect(DBGrid1, &QTableView::clicked, this, &TformListaEdicao::selecionarLinha);
    // Both filters feed eventFilter. Enter on the search runs Pesquisar, Enter on the grid runs
    // selecionarLinha, and Up/Down on the search move the current row.
    TextoPesquisa->installEventFilter(this);
    DBGrid1->installEventFilter(this);
}

void TformListaEdicao::montar()
{
    vincularGrade(DBGrid1, m_dados);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    auto* dadosBox = new QGroupBox(QStringLiteral("Dados"), this);
    dadosBox->setLayout(areaDados);
    auto* pesquisaBox = new QGroupBox(QStringLiteral("Pesquisa"), this);
    auto* lp = new QHBoxLayout(pesquisaBox);
    lp->addLayout(areaPesquisa);
    lp->addWidget(TextoPesquisa, 1);
    lp->addWidget(bntPesquisar);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {bntAdicionar, bntEditar, bntSalvar, bntExcluir, bntCancelar})
        botoes->addWidget(b);
    auto* l = new QVBoxLayout(this);
    l->addWidget(pesquisaBox);
    l->addWidget(DBGrid1, 1);
    l->addWidget(dadosBox);
    l->addLayout(botoes);
    // Typing in any edit enables Salvar only while the dataset is inserting or editing. This is
    // what wakes the Salvar that estadoEditando left disabled.
    for (QLineEdit* e : edits())
        connect(e, &QLineEdit::textEdited, this, [this] {
            if (m_dados->emEdicao())
                bntSalvar->setEnabled(true);
        });
    // Enter walks the edits, then lands on Salvar (or Cancelar while Salvar is off).
    setTabOrder(TextoPesquisa, bntPesquisar);
    setTabOrder(bntPesquisar, DBGrid1);
    QWidget* anterior = DBGrid1;
    for (QLineEdit* e : edits()) {
        setTabOrder(anterior, e);
        anterior = e;
    }
    for (QPushButton* b : {bntSalvar, bntCancelar, bntAdicionar, bntEditar, bntExcluir}) {
        setTabOrder(anterior, b);
        anterior = b;
    }
    AplicarEventosPadrao(this, true);
    // Starts in the browsing state: the edits are closed and there is nothing to save or cancel.
    habilitarEdits(false);
    bntSalvar->setEnabled(false);
    bntCancelar->setEnabled(false);
    // While browsing, the edits follow the current row, whether it moved by a click or by Up/Down
    // on the search. While editing they are left alone, so typed values are not overwritten by the
    // row.
    connect(m_dados, &Dataset::linhaAtualMudou, this, [this] {
        if (!m_dados->emEdicao())
            mostrarLinha();
    });
}

QString TformListaEdicao::legenda() const
{
    // An empty caption in Textos falls back to the program's message caption.
    return m_textos.legenda.isEmpty() ? programa().legendaMensagem() : m_textos.legenda;
}

bool TformListaEdicao::permitido(const QString& acao) { return verificarPermissaoOuAvisar(acao, legenda()); }

void TformListaEdicao::abrirLista(const ConsultaSql& c)
{
    m_dados->setSql(c.sql, c.parametros);
    if (!m_dados->abrir())
        mensagem(Icone::Erro, legenda(), textoErroTecnico(QStringLiteral("Erro ao consultar a lista."), m_dados->ultimoErro()));
    // Runs even after a failed open, once the error message has been shown.
    mostrarLinha();
}

void TformListaEdicao::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only the first show does this work. A dialog hidden and shown again keeps its list and its
    // state.
    if (m_mostrado)
        return;
    m_mostrado = true;
    TextoPesquisa->setFocus();
    if (!permitido(m_textos.acaoPesquisar)) {
        // Queued so the rejection runs after showEvent returns, not in the middle of showing the
        // dialog.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    TextoPesquisa->clear();
    abrirLista(consultaPesquisa());
    m_dados->primeiro();
    bntSalvar->setEnabled(false);
    aoMostrar();
}

void TformListaEdicao::habilitarEdits(bool sim)
{
    for (QLineEdit* e : edits())
        e->setEnabled(sim);
}

void TformListaEdicao::estadoNavegando()
{
    habilitarEdits(false);
    TextoPesquisa->setFocus();
    bntSalvar->setEnabled(false);
    bntCancelar->setEnabled(false);
    bntEditar->setEnabled(true);
    bntAdicionar->setEnabled(true);
    bntExcluir->setEnabled(true);
}

// Adding or editing: the edits open, Salvar waits for the first change, only Cancelar stays.
void TformListaEdicao::estadoEditando()
{
    // The edits are filled from the row first: for Adicionar that is the freshly inserted row, for
    // Editar the current one.
    mostrarLinha();
    habilitarEdits(true);
    edits().first()->setFocus();
    for (QPushButton* b : {bntSalvar, bntExcluir, bntEditar, bntAdicionar})
        b->setEnabled(false);
    bntCancelar->setEnabled(true);
}

void TformListaEdicao::Adicionar()
{
    if (!permitido(m_textos.acaoCadastrar))
        return;
    // If inserir() fails, the dialog stays in the browsing state with nothing opened to cancel.
    if (!m_dados->inserir()) {
        mensagem(Icone::Erro, legenda(), QStringLiteral("Não foi possível adicionar mais um registro!"));
        return;
    }
    estadoEditando();
}

void TformListaEdicao::Editar()
{
    if (!permitido(m_textos.acaoCadastrar))
        return;
    // An empty list has no row to edit, so the focus goes back to the search for new criteria.
    if (m_dados->vazio()) {
        TextoPesquisa->setFocus();
        mensagem(Icone::Informacao, legenda(),
            QStringLiteral("Nenhum resultado foi encontrado. Reveja os critérios da sua busca!"));
        return;
    }
    if (!m_dados->editar()) {
        mensagem(Icone::Erro, legenda(), QStringLiteral("Não foi possível colocar os dados em edição!"));
        return;
    }
    estadoEditando();
}

void TformListaEdicao::Salvar()
{
    if (!permitido(m_textos.acaoCadastrar))
        return;
    // copiarParaLinha runs first, so a subclass that finds a missing field stops the save before
    // gravar. Either failure leaves the dialog editing, so the clerk can correct the fields and
    // try again.
    if (!copiarParaLinha() || !m_dados->gravar()) {
        mensagem(Icone::Informacao, legenda(),
            QStringLiteral("Descuple o transtorno, mas houve um erro ao tentar salvar!\r\n\r\n"
                           "**** Verifique se os campos estão preenchidos corretamene\r\n\r\n"
                           "**** Verifique se realmente algum dado foi modificado\r\n\r\n"
                           "**** Verifique também a sua conexão com o Banco de Dados"));
        return;
    }
    // Reopening reloads the list, so the saved row is shown as the database now has it.
    m_dados->reabrir();
    mostrarLinha();
    habilitarEdits(false);
    mensagem(Icone::Informacao, legenda(), QStringLiteral("Dados salvos com sucesso!"));
    estadoNavegando();
}

void TformListaEdicao::Cancelar()
{
    // Discards the pending insert or edit; mostrarLinha then shows whichever row the dataset is on
    // afterwards.
    m_dados->cancelar();
    mostrarLinha();
    estadoNavegando();
}

void TformListaEdicao::Excluir()
{
    if (!permitido(m_textos.acaoExcluir))
        return;
    if (m_dados->vazio()) {
        TextoPesquisa->setFocus();
        mensagem(Icone::Informacao, legenda(),
            QStringLiteral("Nenhum resultado foi encontrado. Reveja os critérios da sua busca!"));
        return;
    }
    QString erro;
    // linhaEmUso has three answers: empty when the check itself failed (erro says why), true when
    // other records use the row, and false when it is free to delete.
    const auto usado = linhaEmUso(&erro);
    if (!usado) {
        mensagem(Icone::Erro, legenda(), textoErroTecnico(QStringLiteral("Não foi possível excluir este registro!"), erro));
        return;
    }
    if (*usado) {
        mensagem(Icone::Erro, legenda(), m_textos.emUso);
        return;
    }
    // Asked only after the in-use check, so the clerk is never asked to confirm a deletion that is
    // already known to be refused.
    if (!perguntaArriscada(Consequencia::Exclui, QStringLiteral("Confirmar exclusão de dados"), QStringLiteral("Tem certeza que deseja excluir este registro?")))
        return;
    // The deletion itself can still answer EmUso, which is shown with the same text as the earlier
    // check.
    switch (excluirLinha(&erro)) {
    case ResultadoExclusao::EmUso:
        mensagem(Icone::Erro, legenda(), m_textos.emUso);
        return;
    case ResultadoExclusao::Erro:
        mensagem(Icone::Erro, legenda(), textoErroTecnico(QStringLiteral("Não foi possível excluir este registro!"), erro));
        return;
    case ResultadoExclusao::Excluido:
        break;
    }
    m_dados->reabrir();
    mostrarLinha();
    estadoNavegando();
}

void TformListaEdicao::Pesquisar()
{
    // A search would reopen the dataset under a pending insert or edit, so it waits until Salvar
    // or Cancelar.
    if (m_dados->emEdicao())
        return;
    abrirLista(consultaPesquisa());
    TextoPesquisa->setFocus();
}

void TformListaEdicao::selecionarLinha()
{
    if (m_dados->emEdicao())
        return;
    // In editing mode a row click only moves the focus to Editar. Picking a row and closing happen
    // only when e_edicao is false.
    if (e_edicao) {
        bntEditar->setFocus();
        return;
    }
    if (m_dados->vazio()) {
        mensagem(Icone::Informacao, legenda(), m_textos.nenhumEncontrado);
        TextoPesquisa->setFocus();
        return;
    }
    const QString nome = m_dados->texto(m_textos.campoNome);
    if (nome.isEmpty()) {
        mensagem(Icone::Informacao, legenda(), m_textos.certifique);
        return;
    }
    // Example: perguntaSelecionar "Deseja selecionar o gênero ", the name DRAMA and nomeEntreAspas
    // true give: Deseja selecionar o gênero "DRAMA"?
    const QString aspas = m_textos.nomeEntreAspas ? QStringLiteral("\"") : QString();
    if (pergunta(legenda(), m_textos.perguntaSelecionar + aspas + nome + aspas + QLatin1Char('?')))
        accept();
}

bool TformListaEdicao::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Returning true consumes the key, so it reaches neither the edit nor the dialog's own
        // Enter handling.
        if (enter && o == TextoPesquisa) {
            bntPesquisar->click();
            return true;
        }
        if (enter && o == DBGrid1) {
            selecionarLinha();
            return true;
        }
        // From the search text, Up and Down walk the list.
        if (o == TextoPesquisa && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && !m_dados->emEdicao()) {
            // The row change reaches the edits through the linhaAtualMudou connection made in
            // montar().
            k->key() == Qt::Key_Up ? m_dados->anterior() : m_dados->proximo();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TformListaEdicao::done(int r)
{
    // Closing never leaves a half-made row behind.
    m_dados->cancelar();
    QDialog::done(r);
}
