/*
 * Builds the caption and status-bar texts from programa(), the maker's address and the first
 * EMPRESA row read through banco().
 */
#include "app/StatusInicial.h"

#include "base/EnderecoFabricante.h"
#include "base/Programa.h"
#include "db/Conexao.h"
#include "registries/funcaoFormatarTelefone.h"
#include "registries/funcaoSoNumeros.h"

#include <QLocale>
#include <QSqlQuery>

// The locale is fixed to Brazilian Portuguese, so day and month names do not follow the system
// language.
QString dataLonga(const QDate& data)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil)
        .toString(data, QStringLiteral("dddd', 'dd' de 'MMMM' de 'yyyy"));
}

QString textoPainelVersao() { return programa().nomeExibicao + QLatin1Char(' ') + programa().versaoArquivo; }

QString legendaInicial()
{
    return QStringLiteral(".:: ") + programa().nomeExibicao + QStringLiteral(" :: ") + enderecoFabricante()
        + QStringLiteral(" ::.");
}

QString legendaComEmpresa(const QString& apelido, const QString& telefone)
{
    return QStringLiteral(".:: ") + programa().nomeExibicao + QStringLiteral(" :: ") + apelido + QStringLiteral(" :: ")
        + telefoneParaLegenda(telefone) + QStringLiteral(" :: ") + enderecoFabricante() + QStringLiteral(" ::.");
}

QString telefoneParaLegenda(const QString& telefone)
{
    const QString digitos = funcaoSoNumeros(telefone);
    // An empty phone, or one with a single digit such as "5", is returned as it is and is not
    // formatted.
    return digitos.size() < 2 ? digitos : funcaoFormatarTelefone(digitos);
}

// For example, text 100 wide with 1-pixel borders gives 100 + 2 + 20 = 122.
int larguraPainelAjustada(int larguraTexto, int larguraBorda) { return larguraTexto + 2 * larguraBorda + 20; }

std::optional<DadosEmpresa> lerDadosEmpresa()
{
    QSqlQuery q(banco());
    q.setForwardOnly(true);
    // Only the first row is read, and the trimmed trade name and phone come back by column name.
    if (!q.exec(QStringLiteral("SELECT * FROM EMPRESA")) || !q.next())
        return std::nullopt;
    return DadosEmpresa{q.value(QStringLiteral("EMP_APELIDO")).toString().trimmed(),
        q.value(QStringLiteral("EMP_TELEFONE")).toString().trimmed()};
}
