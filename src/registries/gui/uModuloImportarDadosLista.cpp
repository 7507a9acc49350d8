/*
 * Imports a list of names: the lines typed or pasted into Memo1 are checked and handed to
 * importarLista for the table chosen in edTabela, and each line it reports is appended to the
 * read-only log Memo2. The menu actions and the Iniciar button call the same slots. Loading
 * replaces Memo1 with a text file's lines, and saving writes Memo1's lines to a file; both use the
 * encoding picked in the platform dialog. importar runs its checks in a fixed order (empty list,
 * no table, a refused line, the confirmation) and stops at the first one that fails. It disables
 * both import triggers while importarLista runs.
 */
#include "registries/gui/uModuloImportarDadosLista.h"

#include "base/ArquivoTexto.h"
#include "base/Programa.h"
#include "platform/Plataforma.h"
#include "registries/ImportarLista.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Caption shared by most message boxes and the confirmation question.
const QString kMensagem = QStringLiteral("Mensagem");
// "Description|pattern" pairs as the platform dialogs take them; carregarArquivo appends an
// all-files pair, and saving offers only text files.
const QString kFiltro = QStringLiteral("Arquivo de Texto|*.txt");
} // namespace

TformModuloImportarDadosLista::TformModuloImportarDadosLista(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formModuloImportarDadosLista"));
    setWindowTitle(QStringLiteral(".:: Ferramenta para Importação de Clientes e Fornecedores por Lista de Texto ::."));
    resize(1033, 577);

    auto* l = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    QMenu* arquivo = menu->addMenu(QStringLiteral("Arquivo"));
    // The actions are kept as members so importar can disable acImportar together with the button.
    acCarregar = arquivo->addAction(QStringLiteral("Carregar de um arquivo..."), this, [this] { carregarArquivo(); });
    acSalvar = arquivo->addAction(QStringLiteral("Salvar o texto atual..."), this, [this] { salvarArquivo(); });
    QMenu* acoes = menu->addMenu(QStringLiteral("Ações"));
    acImportar = acoes->addAction(QStringLiteral("Iniciar Importação..."), this, [this] { importar(); });
    l->setMenuBar(menu);

    StaticText1 = new QLabel(QStringLiteral("Você pode colocar uma lista de nomes, um nome por linha, ao clicar em "
                                            "\"Iniciar\" todos estes nomes serão cadastrados como \"Clientes\" ou "
                                            "\"Fornecedores\"..."),
        this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setWordWrap(true);
    l->addWidget(StaticText1);

    auto* meio = new QHBoxLayout;
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Without wrapping, each displayed row is exactly one line of the list, so a long name cannot
    // look like two entries.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A list needs its line breaks.
    Memo1->setProperty(kEnterProprio, true);
    meio->addWidget(Memo1, 1);

    auto* config = new QGroupBox(QStringLiteral("Configurações..."), this);
    auto* lc = new QVBoxLayout(config);
    lc->addWidget(new QLabel(QStringLiteral("Salvar na tabela:"), config));
    edTabela = new QComboBox(config);
    edTabela->setObjectName(QStringLiteral("edTabela"));
    edTabela->addItems(tabelasImportacao());
    // Leaves no table chosen, so currentText() stays empty until the user picks one.
    edTabela->setCurrentIndex(-1);
    lc->addWidget(edTabela);
    btnImportar = new QPushButton(QStringLiteral("Iniciar.."), config);
    btnImportar->setObjectName(QStringLiteral("btnImportar"));
    // Not auto-default, so Enter in the dialog cannot start an import by itself.
    btnImportar->setAutoDefault(false);
    lc->addWidget(btnImportar);
    lc->addStretch();
    config->setMinimumWidth(220);
    meio->addWidget(config);
    l->addLayout(meio, 3);

    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    Memo2->setPlainText(QStringLiteral("Resultado da Importação..."));
    QPalette cinza = Memo2->palette();
    // The grey background marks the log as output only.
    cinza.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    Memo2->setPalette(cinza);
    l->addWidget(Memo2, 1);

    AplicarEventosPadrao(this, true);
    connect(btnImportar, &QPushButton::clicked, this, [this] { importar(); });
    // Focus starts in the list, where the user is expected to paste.
    Memo1->setFocus();
}

TformModuloImportarDadosLista::~TformModuloImportarDadosLista() { desligarFilhos(this); }

void TformModuloImportarDadosLista::importar()
{
    // These are the lines the checks, the count in the question and importarLista all work on.
    const QStringList linhas = linhasDoTexto(Memo1->toPlainText());
    if (linhas.isEmpty()) {
        mensagem(Icone::Informacao, kMensagem,
            QStringLiteral("A lista está vazia, copie cole no espaço ao lado a lista de nomes."));
        Memo1->setFocus();
        return;
    }
    const auto tabela = tabelaImportacao(edTabela->currentText());
    if (!tabela) {
        mensagem(Icone::Nenhum, programa().nomeExibicao, QStringLiteral("Escolha uma tabela para salvar a lista de nomes."));
        edTabela->setFocus();
        return;
    }
    // Any text returned here blocks the whole import; nothing is inserted, and the text is shown
    // as is.
    if (const auto recusa = linhaRecusada(linhas)) {
        mensagem(Icone::Aviso, kMensagem, *recusa);
        Memo1->setFocus();
        return;
    }
    // Reset before the question, so a declined import still clears the previous run's log.
    Memo2->setPlainText(QStringLiteral("Resultado da Importação:"));
    // The count is the number of lines: with 3 lines the question asks about inserting 3 cadastros
    // into tabela->tabela. Declining leaves the controls enabled and nothing stored.
    if (!perguntaNaoPadrao(kMensagem,
            QStringLiteral("Tem certeza que deseja inserir %1 cadastros na tabela %2\r\rCertifique-se de que é uma lista válida!")
                .arg(linhas.size())
                .arg(tabela->tabela)))
        return;

    // Disabled for the whole run, because the progress dialog keeps events flowing and the button
    // or menu could otherwise be used again.
    btnImportar->setEnabled(false);
    acImportar->setEnabled(false);
    QString erro;
    // The progress dialog keeps the window painted while the log grows.
    const auto r = importarLista(*tabela, linhas, &erro, [this](const QString& linha) { Memo2->appendPlainText(linha); });
    // Re-enabled on every outcome, before the result is examined.
    btnImportar->setEnabled(true);
    acImportar->setEnabled(true);
    // An empty result means a failure with nothing stored; the log says so, and the box adds the
    // technical detail from erro.
    if (!r) {
        Memo2->appendPlainText(QStringLiteral("Nenhum cadastro foi gravado."));
        mensagem(Icone::Erro, programa().legendaMensagem(),
            textoErroTecnico(QStringLiteral("Não foi possível importar a lista; nenhum cadastro foi gravado."), erro));
        return;
    }
    // A cancel also stores nothing, and it is reported both in the log and in a box.
    if (r->cancelado) {
        Memo2->appendPlainText(QStringLiteral("Importação cancelada: nenhum cadastro foi gravado."));
        mensagem(Icone::Informacao, kMensagem, QStringLiteral("Importação cancelada: nenhum cadastro foi gravado."));
        return;
    }
    // On success the per-line results are already in Memo2; the box only points there.
    mensagem(Icone::Informacao, kMensagem, QStringLiteral("Importação de Dados Finalizada - Confira o resultado abaixo!"));
}

void TformModuloImportarDadosLista::carregarArquivo()
{
    // Loading also offers all files, and the user picks the encoding used to read the file.
    const auto escolha = plataforma().dialogos->abrirArquivoTexto(QStringLiteral("Carregar de um arquivo..."),
        kFiltro + QStringLiteral("|Todos os arquivos|*.*"), nomesCodificacoes());
    if (!escolha)
        return;
    // The missing-path message is appended to the list text, so it stays in Memo1 until it is
    // removed.
    if (!QFileInfo::exists(escolha->caminho)) {
        Memo1->appendPlainText(QStringLiteral("Erro: O caminho: ") + escolha->caminho
            + QStringLiteral(" não existe no seu computador!"));
        return;
    }
    QStringList linhas;
    QString erro;
    bool naoTexto = false;
    if (!lerArquivoTexto(escolha->caminho, codificacaoDoNome(escolha->codificacao), &linhas, &erro, &naoTexto)) {
        // Said in a box: written into the list, the sentence could itself be imported.
        if (naoTexto) {
            mensagem(Icone::Aviso, kMensagem, erro);
            return;
        }
        // Other read errors are appended to the list as well, path first and then the error.
        Memo1->appendPlainText(QStringLiteral("Erro: caminho: ") + escolha->caminho);
        Memo1->appendPlainText(erro);
        return;
    }
    // A successful load replaces the whole list, one file line per text line.
    Memo1->setPlainText(linhas.join(QLatin1Char('\n')));
}

void TformModuloImportarDadosLista::salvarArquivo()
{
    const auto escolha = plataforma().dialogos->salvarArquivoTexto(QStringLiteral("Salvar o texto atual..."), kFiltro,
        QStringLiteral(".txt"), nomesCodificacoes());
    if (!escolha)
        return;
    QString erro;
    // Saves the lines as linhasDoTexto splits them, i.e. the same lines importar would use.
    if (!gravarArquivoTexto(escolha->caminho, codificacaoDoNome(escolha->codificacao), linhasDoTexto(Memo1->toPlainText()),
            &erro)) {
        // Save errors go to the log, not to the list or a box.
        Memo2->appendPlainText(QStringLiteral("Erro ao salvar: caminho: ") + escolha->caminho);
        Memo2->appendPlainText(erro);
    }
}
