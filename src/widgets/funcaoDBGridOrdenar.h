#pragma once
// A click on a column title orders the rows already fetched by that column: ascending first,
// the other way on the next click on the same title. The current row moves to the first.
#include <QString>

class Dataset;

// False when nothing was ordered (dataset closed, empty, being edited, or an unknown field).
bool funcaoDBGridOrdenar(Dataset* dataset, const QString& campo);
