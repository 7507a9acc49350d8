#pragma once
// Film genres: the list filter, the "used by a film" guard and the delete.
#include "db/ConsultaSql.h"
#include "db/ResultadoExclusao.h"

#include <QStringList>

// Every genre, by name.
ConsultaSql consultaGeneros();
// Genres whose name contains the text; an empty text lists them all.
ConsultaSql consultaGeneros(const QString& texto);
// Throws ErroBanco when the database fails.
bool generoEmUso(const QString& nome);
// Deletes the genre unless a film uses it (checked again inside the delete's transaction).
ResultadoExclusao excluirGenero(const QString& nome, QString* erro);
// Distinct genre names, for the film search's suggestions.
QStringList nomesGeneros();
