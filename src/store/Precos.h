#pragma once
// Rental price classes: the list filter, the "used by a film" guard and the delete.
#include "db/ConsultaSql.h"
#include "db/ResultadoExclusao.h"

#include <QStringList>
#include <optional>

class Transacao;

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
// Whether a film uses the price class; nothing (with *erro) when the database fails.
std::optional<bool> precoEmUso(Transacao& t, int codigo, QString* erro);
std::optional<bool> precoEmUso(int codigo, QString* erro = nullptr);
// Deletes the price class unless a film uses it (checked again under a lock on its row).
ResultadoExclusao excluirPreco(int codigo, QString* erro, const QString& conexao = QString());
