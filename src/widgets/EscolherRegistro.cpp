#include "widgets/EscolherRegistro.h"

#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "platform/Ganchos.h"

bool podeEscolherCliente() { return bool(ganchos().escolherCliente) && formBanco(); }
bool podeEscolherFornecedor() { return bool(ganchos().escolherFornecedor) && formBanco(); }
bool podeEscolherFuncionario() { return bool(ganchos().escolherFuncionario); }

bool escolherClienteCodigoNome(QWidget* pai, int* codigo, QString* nome)
{
    if (!podeEscolherCliente() || !ganchos().escolherCliente(pai))
        return false;
    const Dataset* q = formBanco()->qClientes;
    if (q->vazio())
        return false;
    *codigo = q->valor(QStringLiteral("CLI_CODIGO")).toInt();
    *nome = q->valor(QStringLiteral("CLI_NOME")).toString();
    return *codigo > 0;
}

bool escolherFuncionarioCodigoNome(QWidget* pai, int* codigo, QString* nome)
{
    int c = 0;
    QString n;
    if (!podeEscolherFuncionario() || !ganchos().escolherFuncionario(pai, &c, &n) || c <= 0)
        return false;
    *codigo = c;
    *nome = n;
    return true;
}

bool escolherFornecedorCodigoNome(QWidget* pai, int* codigo, QString* nome)
{
    if (!podeEscolherFornecedor() || !ganchos().escolherFornecedor(pai))
        return false;
    const Dataset* q = formBanco()->qFornecedores;
    if (q->vazio())
        return false;
    *codigo = q->valor(QStringLiteral("FOR_CODIGO")).toInt();
    *nome = q->valor(QStringLiteral("FOR_NOME")).toString();
    return *codigo > 0;
}
