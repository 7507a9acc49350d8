#pragma once
// Rental price classes: the list filter, the "used by a film" guard and the delete.
#include "db/ConsultaSql.h"
#include "db/ResultadoExclusao.h"

#include <QStringList>
#include <optional>

// The search fields of the prices list, in the order the list shows them.
enum class CampoPreco { Codigo, Nome, Valor };
QStringList camposPesquisaPrecos(); // "CÓDIGO", "NOME", "VALOR"
// The field chosen by the formPrecos_ORDENAR setting: "NOME", "VALOR", anything else CÓDIGO.
CampoPreco campoPrecoDaConfig(const QString& valor);

ConsultaSql consultaPrecos();
// CÓDIGO and VALOR match exactly, NOME contains the text; an empty text lists every class.
ConsultaSql consultaPrecos(CampoPreco campo, const QString& texto);
// "5", "5,50", "R$ 5,50" -> 5.5; nothing for a text that is not an amount.
std::optional<double> lerValorPreco(const QString& texto);
// Throws ErroBanco when the database fails.
bool precoEmUso(int codigo);
ResultadoExclusao excluirPreco(int codigo, QString* erro);
