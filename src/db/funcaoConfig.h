#pragma once
// Store-wide settings in CONFIGURACOES (key/value, keys compared without case). Reading a key
// that has no row creates it.
#include <QString>

// How long a value may be: templates (the overdue reminder) run to hundreds of characters.
inline constexpr int kTamanhoValorConfig = 2000;

QString funcaoPegaConfig(const QString& chave);
bool funcaoAtualizaConfig(const QString& valor, const QString& chave);
// Reads a key only when its row exists (the search windows' own defaults); never creates it.
QString lerConfigSeExistir(const QString& chave, bool* existe = nullptr);
// The search and record windows' own defaults (formClientesPesquisa_CAMPO, formClientesCadastro_GRUPO,
// ...): a missing key is created with an empty value and the description "DESCRICAO-FACILITA-PESQUISA"
// (*existia false). Errors read as an empty value.
QString funcaoPegaConfigPesquisa(const QString& chave, bool* existia = nullptr);
