#pragma once
// Read and write one key of an INI file named relative to the program folder.
#include <QString>

QString funcaoConfigINILer(const QString& secao, const QString& chave, const QString& arquivo,
    const QString& padrao = {});
bool funcaoConfigINIGravar(const QString& secao, const QString& chave, const QString& valor,
    const QString& arquivo);

// The two files every part of the program uses.
inline QString configLocal() { return QStringLiteral("config-local.ini"); }
inline QString configIni() { return QStringLiteral("config.ini"); }
