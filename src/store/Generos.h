#pragma once
// Film genres: the list filter, the "used by a film" guard and the delete.
#include "db/ConsultaSql.h"
#include "db/ResultadoExclusao.h"

#include <QStringList>
#include <optional>

class Transacao;

// Every genre, by name.
ConsultaSql consultaGeneros();
// Genres whose name contains the text; an empty text lists them all.
ConsultaSql consultaGeneros(const QString& texto);
// Whether a film uses the genre; nothing (with *erro) when the database fails.
std::optional<bool> generoEmUso(Transacao& t, const QString& nome, QString* erro);
std::optional<bool> generoEmUso(const QString& nome, QString* erro = nullptr);
// Deletes the genre unless a film uses it (checked again under a lock on the genre's row).
ResultadoExclusao excluirGenero(const QString& nome, QString* erro, const QString& conexao = QString());
// Distinct genre names, for the film search's suggestions.
QStringList nomesGeneros();
