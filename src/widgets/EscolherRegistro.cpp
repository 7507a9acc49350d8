/*
 * Each pick calls the hook that start-up placed in ganchos(). Client and supplier searches leave
 * their choice as the current row of a shared formBanco() dataset, which is read back here. The
 * employee hook hands back code and name directly.
 */
#include "widgets/EscolherRegistro.h"

#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "platform/Ganchos.h"

// These two also need formBanco(), whose datasets carry the answer.
bool podeEscolherCliente() { return bool(ganchos().escolherCliente) && formBanco(); }
bool podeEscolherFornecedor() { return bool(ganchos().escolherFornecedor) && formBanco(); }
bool podeEscolherFuncionario() { return bool(ganchos().escolherFuncionario); }

namespace {
// The row a search left its shared dataset on, as code and name.
bool codigoNomeDe(const Dataset* q, const char* colunaCodigo, const char* colunaNome, int* codigo, QString* nome)
{
    if (q->vazio())
        return false;
    *codigo = q->valor(QString::fromLatin1(colunaCodigo)).toInt();
    *nome = q->valor(QString::fromLatin1(colunaNome)).toString();
    // A code of 0 or less counts as nothing picked.
    return *codigo > 0;
}
} // namespace

bool escolherClienteCodigoNome(QWidget* pai, int* codigo, QString* nome)
{
    return podeEscolherCliente() && ganchos().escolherCliente(pai)
        && codigoNomeDe(formBanco()->qClientes, "CLI_CODIGO", "CLI_NOME", codigo, nome);
}

bool escolherFornecedorCodigoNome(QWidget* pai, int* codigo, QString* nome)
{
    return podeEscolherFornecedor() && ganchos().escolherFornecedor(pai)
        && codigoNomeDe(formBanco()->qFornecedores, "FOR_CODIGO", "FOR_NOME", codigo, nome);
}

bool escolherFuncionarioCodigoNome(QWidget* pai, int* codigo, QString* nome)
{
    // Locals take the hook's answer, so the caller's values are written only after a positive
    // code.
    int c = 0;
    QString n;
    if (!podeEscolherFuncionario() || !ganchos().escolherFuncionario(pai, &c, &n) || c <= 0)
        return false;
    *codigo = c;
    *nome = n;
    return true;
}
