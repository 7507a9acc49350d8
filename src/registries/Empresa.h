#pragma once
// The store's company record: its required columns and the check made before it is stored.
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// The columns that must hold a text (blanks alone count as empty).
const QStringList& colunasObrigatoriasEmpresa();
// The first required column that is empty in `valores` (column -> text), or an empty text.
QString campoObrigatorioVazioEmpresa(const QMap<QString, QString>& valores);

// Which of `colunas` (column -> label) the company row leaves empty, as their labels; every one
// when there is no row yet. Nothing on a read error (*erro).
std::optional<QStringList> camposVaziosEmpresa(const QList<QPair<QString, QString>>& colunas, QString* erro = nullptr);
