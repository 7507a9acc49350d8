#pragma once
// The film record's rules: the proposed code, the duplicate checks, the default type, saving with
// its genre and price held, the delete guard and the film's own rentals. Database failures give
// nothing (or false) with *erro filled.
#include "db/ConsultaSql.h"
#include "db/ResultadoExclusao.h"

#include <QStringList>
#include <optional>

class Dataset;
class Transacao;

// Highest code plus one; 1 for an empty catalogue.
std::optional<int> proximoCodigoFilme(QString* erro = nullptr);
std::optional<bool> filmeCodigoExiste(int codigo, QString* erro = nullptr);
// The whole title under the column's collation (no case, no accents), not a part of it.
std::optional<bool> filmeTituloExiste(const QString& titulo, QString* erro = nullptr);
// Any rental of the film, returned or not.
std::optional<bool> filmeTemLocacoes(Transacao& t, int codigo, QString* erro);
std::optional<bool> filmeTemLocacoes(int codigo, QString* erro = nullptr);
// Deletes the film unless it has rentals (checked again under a lock on the film's row).
ResultadoExclusao excluirFilme(int codigo, QString* erro, const QString& conexao = QString());
// Posts the film being edited in `filmes` in one transaction that first locks its genre and price
// rows, so that neither can be deleted under it. On failure the dataset keeps the film in edit.
bool gravarFilme(Dataset* filmes, QString* erro);

QStringList tiposFilme();    // "DVD", "VHS", "CD", "GAME", "BLU-RAY", "OUTROS"
QStringList dubLegFilme();   // "DUB/LEG", "DUB", "LEG", "NÃO"
// The type a new film starts with: the setting when it is VHS, CD, GAME or OUTROS, else DVD.
QString tipoPadraoFilme(const QString& valorConfig);

// The rentals of one film with the client's name (for the film record's "Locações" tab).
ConsultaSql consultaLocacoesDoFilme(int codigo);
