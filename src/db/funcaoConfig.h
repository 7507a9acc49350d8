#pragma once
// Store-wide settings in CONFIGURACOES (key/value, keys compared without case). Reading a key
// that has no row creates it.
#include <QString>

QString funcaoPegaConfig(const QString& chave);
bool funcaoAtualizaConfig(const QString& valor, const QString& chave);
// Reads a key only when its row exists (the search windows' own defaults); never creates it.
QString lerConfigSeExistir(const QString& chave, bool* existe = nullptr);
