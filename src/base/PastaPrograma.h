#pragma once
// Finds the program folder and copies the files that ship with the program into it when missing,
// so that users can edit them (pictures, sounds, help page, report templates).
#include <QString>

// --pasta DIR, else the executable's folder when writable, else the user's data folder.
QString resolverPastaPrograma(const QString& pastaArgumento, const QString& pastaExecutavel);
// Copies every shipped file that is missing; returns how many were copied.
int instalarArquivosPrograma(const QString& pasta);
