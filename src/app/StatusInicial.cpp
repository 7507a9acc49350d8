#include "app/StatusInicial.h"

#include "base/EnderecoFabricante.h"
#include "base/Programa.h"
#include "db/Conexao.h"

#include <QLocale>
#include <QSqlQuery>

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
    QString digitos;
    for (const QChar c : telefone)
        if (c.isDigit())
            digitos += c;
    if (digitos.size() < 2)
        return digitos;
    return QLatin1Char('(') + digitos.left(2) + QStringLiteral(") ") + digitos.mid(2, 9);
}

int larguraPainelAjustada(int larguraTexto, int larguraBorda) { return larguraTexto + 2 * larguraBorda + 20; }

std::optional<DadosEmpresa> lerDadosEmpresa()
{
    QSqlQuery q(banco());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT * FROM EMPRESA")) || !q.next())
        return std::nullopt;
    return DadosEmpresa{q.value(QStringLiteral("EMP_APELIDO")).toString().trimmed(),
        q.value(QStringLiteral("EMP_TELEFONE")).toString().trimmed()};
}
