/*
 * Keeps the film genres in the shared qGeneros through TformListaEdicao, which supplies the list,
 * search, permission and deletion flow. This file adds its texts, the single name field and the
 * hooks that move the name between field and row, search, check use and delete.
 */
#include "store/gui/uGeneros.h"

#include "db/Dataset.h"
#include "db/TformBancoExclusivo.h"
#include "store/Generos.h"
#include "widgets/EstiloEdicao.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QTableView>

namespace {
// The order follows TformListaEdicao::Textos: search, register and delete permission names, then
// the messages, then the column GEN_NOME.
TformListaEdicao::Textos textosGeneros()
{
    return {QStringLiteral("PesquisarGeneros"), QStringLiteral("CadastrarGeneros"), QStringLiteral("ExcluirGeneros"),
        QStringLiteral("Não é possível excluir. Pois existem filmes cadastrados com este gênero."),
        QStringLiteral("Deseja selecionar o gênero "),
        QStringLiteral("Nenhum gênero foi encontrado, realize uma nova pesquisa!"),
        QStringLiteral("Certifique se realmente há um gênero selecionado!"), QStringLiteral("GEN_NOME")};
}
} // namespace

TformGeneros::TformGeneros(bool edicao, QWidget* pai)
    : TformListaEdicao(formBancoExclusivo()->qGeneros, edicao, textosGeneros(), pai)
{
    setObjectName(QStringLiteral("formGeneros"));
    setWindowTitle(QStringLiteral("Gêneros"));
    nome = new QLineEdit(this);
    nome->setObjectName(QStringLiteral("nome"));
    nome->setMaxLength(25);
    maiusculas(nome);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Nome do Gênero"), nome);
    areaDados->addLayout(f);
    m_dados->setRotulo(QStringLiteral("GEN_NOME"), QStringLiteral("Gênero"));
    m_dados->setColunas({QStringLiteral("GEN_NOME")});
    montar();
    resize(430, 480);
}

QList<QLineEdit*> TformGeneros::edits() const { return {nome}; }

void TformGeneros::mostrarLinha() { nome->setText(m_dados->texto(QStringLiteral("GEN_NOME"))); }

// The name is trimmed and upper-cased, so " drama " is stored as "DRAMA"; a blank name returns
// false and leaves the row unchanged.
bool TformGeneros::copiarParaLinha()
{
    const QString n = nome->text().trimmed().toUpper();
    if (n.isEmpty())
        return false;
    m_dados->setValor(QStringLiteral("GEN_NOME"), n);
    return true;
}

ConsultaSql TformGeneros::consultaPesquisa() const { return consultaGeneros(TextoPesquisa->text()); }

// Use and deletion are keyed by the genre name, not by a code.
std::optional<bool> TformGeneros::linhaEmUso(QString* erro) const
{
    return generoEmUso(m_dados->texto(QStringLiteral("GEN_NOME")), erro);
}

ResultadoExclusao TformGeneros::excluirLinha(QString* erro)
{
    return excluirGenero(m_dados->texto(QStringLiteral("GEN_NOME")), erro);
}
