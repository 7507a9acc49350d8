/*
 * Each call loads the whole file again and, for a write, saves it back, so no state is kept
 * between calls.
 */
#include "base/funcaoConfigINI.h"

#include "base/IniFile.h"
#include "base/Programa.h"

QString funcaoConfigINILer(const QString& secao, const QString& chave, const QString& arquivo,
    const QString& padrao)
{
    IniFile ini(programa().arquivo(arquivo));
    if (!ini.carregar())
        return padrao;
    return ini.ler(secao, chave, padrao);
}

bool funcaoConfigINIGravar(const QString& secao, const QString& chave, const QString& valor,
    const QString& arquivo)
{
    IniFile ini(programa().arquivo(arquivo));
    // A file that cannot be read is left untouched, and the write reports failure.
    if (!ini.carregar())
        return false;
    ini.gravar(secao, chave, valor);
    return ini.salvar();
}
