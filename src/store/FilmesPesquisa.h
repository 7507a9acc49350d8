#pragma once
// The film search: its nine fields, the condition each one builds, the ordering and the
// suggestions. Column names come only from the fixed list below; typed text is always bound.
#include "db/ConsultaSql.h"

#include <QStringList>

class Dataset;

enum class CampoFilme { Codigo, Qtd, Tipo, Genero, DubLeg, Titulo, Ano, Diretor, Elenco };

// "CÓDIGO", "QTD.", "TIPO", "GÊNERO", "DUB/LEG?", "TÍTULO DO FILME", "ANO", "DIRETOR", "ELENCO"
const QStringList& camposPesquisaFilmes();
// -1 when the caption is not one of the nine.
int indiceCampoFilme(const QString& legenda);
QString colunaCampoFilme(CampoFilme campo);
// CÓDIGO, QTD. and ANO take digits only.
bool campoFilmeSoDigitos(CampoFilme campo);
// Values offered while typing: types, genre names (read from the database), audio choices.
QStringList sugestoesCampoFilme(CampoFilme campo);

// CÓDIGO and QTD. match exactly; the other fields contain the text as typed.
ConsultaSql consultaFilmes(CampoFilme campo, const QString& texto, CampoFilme ordenar, bool descendente);
ConsultaSql consultaTodosFilmes(CampoFilme ordenar, bool descendente);

// The list's columns and their titles.
void configurarGradeFilmes(Dataset* filmes);
