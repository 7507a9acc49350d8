#pragma once
// The backup made whenever the main window closes: automatic into the program's backups folder,
// or, when the user asks to choose, into a file he picks.
#include "db/funcaoBackup.h"

#include <optional>

QString textoPerguntaBackup();
// A failed backup said to the user, with the end of gbak's output as the technical data.
void avisarFalhaBackup(const ResultadoBackup& r);
// Runs the whole exit routine; nothing when no backup was made (the dialog was cancelled).
// Failures are shown to the user with gbak's output. Without podePerguntar (the program is being
// ended from outside) the automatic backup runs without the question.
std::optional<ResultadoBackup> funcaoBackupAoSair(bool podePerguntar = true);
