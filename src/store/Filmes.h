#pragma once
// The film record's rules: the proposed code, the duplicate checks, the default type, the
// delete guard and the film's own rentals. Database failures are thrown as ErroBanco.
#include "db/ConsultaSql.h"
#include "db/ResultadoExclusao.h"

#include <QStringList>

// Highest code plus one; 1 for an empty catalogue.
int proximoCodigoFilme();
bool filmeCodigoExiste(int codigo);
// The whole title under the column's collation (no case, no accents), not a part of it.
bool filmeTituloExiste(const QString& titulo);
// Any rental of the film, returned or not.
bool filmeTemLocacoes(int codigo);
// Deletes the film unless it has rentals (checked again inside the delete's transaction).
ResultadoExclusao excluirFilme(int codigo, QString* erro);

QStringList tiposFilme();    // "DVD", "VHS", "CD", "GAME", "BLU-RAY", "OUTROS"
QStringList dubLegFilme();   // "DUB/LEG", "DUB", "LEG", "NÃO"
// The type a new film starts with: the setting when it is VHS, CD, GAME or OUTROS, else DVD.
QString tipoPadraoFilme(const QString& valorConfig);

// The rentals of one film with the client's name (for the film record's "Locações" tab).
ConsultaSql consultaLocacoesDoFilme(int codigo);
