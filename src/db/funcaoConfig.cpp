#include "db/funcaoConfig.h"

#include "base/Programa.h"
#include "db/Conexao.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
// Keys whose missing row starts with a value other than empty.
QString valorInicial(const QString& chave)
{
    if (chave.compare(QStringLiteral("formVendasNova_JUROS_ATRASOS"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0");
    return QString();
}

QString descricao(const QString& chave) { return QStringLiteral("Configuracoes da Chave: ") + chave; }

void registrarErro(const QString& erro)
{
    programa().log(QStringLiteral("ATENÇÃO: Não foi possível checar esta configurações!\n\nDados técnicos do erro: \" ")
        + erro + QLatin1Char('"'));
}

// The key column compares without case (WIN_PTBR), so one lookup finds any spelling.
bool ler(const QString& chave, QString* valor, bool* achou, QString* erro)
{
    QSqlQuery q(banco());
    // A statement that did not prepare (no table) is not run: its error is the one to report.
    if (!q.prepare(QStringLiteral("SELECT VALOR FROM CONFIGURACOES WHERE UPPER(CHAVE) = UPPER(?)"))) {
        *erro = q.lastError().text();
        return false;
    }
    q.addBindValue(chave);
    if (!q.exec()) {
        *erro = q.lastError().text();
        return false;
    }
    *achou = q.next();
    if (*achou)
        *valor = q.value(0).toString();
    return true;
}
} // namespace

QString funcaoPegaConfig(const QString& chave)
{
    QString valor, erro;
    bool achou = false;
    if (!ler(chave, &valor, &achou, &erro)) {
        registrarErro(erro);
        return QString();
    }
    if (achou)
        return valor;
    valor = valorInicial(chave);
    QSqlQuery q(banco());
    q.prepare(QStringLiteral("INSERT INTO CONFIGURACOES (CHAVE, VALOR, DESCRICAO) VALUES (?, ?, ?)"));
    q.addBindValue(chave);
    q.addBindValue(valor);
    q.addBindValue(descricao(chave));
    if (!q.exec()) {
        // Another till may have created the row in the meantime.
        const QString erroInsercao = q.lastError().text();
        if (ler(chave, &valor, &achou, &erro) && achou)
            return valor;
        registrarErro(erroInsercao);
        return QString();
    }
    return valor;
}

bool funcaoAtualizaConfig(const QString& valor, const QString& chave)
{
    QString atual, erro;
    bool achou = false;
    if (!ler(chave, &atual, &achou, &erro))
        return false;
    QSqlQuery q(banco());
    if (achou) {
        if (atual == valor)
            return true;
        q.prepare(QStringLiteral("UPDATE CONFIGURACOES SET VALOR = ? WHERE UPPER(CHAVE) = UPPER(?)"));
        q.addBindValue(valor);
        q.addBindValue(chave);
    } else {
        q.prepare(QStringLiteral("INSERT INTO CONFIGURACOES (CHAVE, VALOR, DESCRICAO) VALUES (?, ?, ?)"));
        q.addBindValue(chave);
        q.addBindValue(valor);
        q.addBindValue(descricao(chave));
    }
    return q.exec();
}

QString lerConfigSeExistir(const QString& chave, bool* existe)
{
    QString valor, erro;
    bool achou = false;
    if (!ler(chave, &valor, &achou, &erro))
        achou = false;
    if (existe)
        *existe = achou;
    return achou ? valor : QString();
}

QString funcaoPegaConfigPesquisa(const QString& chave, bool* existia)
{
    QString valor, erro;
    bool achou = false;
    if (existia)
        *existia = false;
    if (!ler(chave, &valor, &achou, &erro))
        return QString();
    if (existia)
        *existia = achou;
    if (achou)
        return valor;
    QSqlQuery q(banco());
    q.prepare(QStringLiteral("INSERT INTO CONFIGURACOES (CHAVE, VALOR, DESCRICAO) VALUES (?, '', 'DESCRICAO-FACILITA-PESQUISA')"));
    q.addBindValue(chave);
    q.exec(); // another till may have created it meanwhile: then it stays as that till left it
    return QString();
}
