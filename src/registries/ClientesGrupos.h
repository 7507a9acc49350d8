#pragma once
// Client groups: the dialog's search, the name rule, the "used by a client" guard and the delete.
#include "db/ConsultaSql.h"
#include "db/ResultadoExclusao.h"

#include <optional>

class Transacao;

// Search field of the group dialog.
enum class CampoGrupo { Codigo, Nome };

// Every group by name (the order the record's list and the client search use).
ConsultaSql consultaGruposPorNome();
// CÓDIGO: that code only (text that is not a code finds nothing); NOME: names containing the text.
ConsultaSql consultaGrupos(CampoGrupo campo, const QString& texto);
// formClientesGrupos_ORDENAR: "NOME" (or a missing key) keeps NOME; any other value picks CÓDIGO.
CampoGrupo campoGrupoDaConfig(bool existe, const QString& valor);
// The name to store: trimmed, in capitals; empty means the name is missing.
QString nomeGrupoValido(const QString& digitado);
// Some client is in the group; nothing when the database fails (*erro says why).
std::optional<bool> grupoEmUso(Transacao& t, int codigo, QString* erro);
std::optional<bool> grupoEmUso(int codigo, QString* erro);
// Locks the group, checks that no client uses it and deletes it, in one transaction.
ResultadoExclusao excluirGrupo(int codigo, QString* erro);

