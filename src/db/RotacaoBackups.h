#pragma once
// The automatic backups folder keeps the newest daily copies only.
#include <QString>
#include <QStringList>

// config-local.ini [Backup] Manter: how many daily backups to keep (default 30, at least 1).
int backupsParaManter();
// Deletes, under pastaBackups (and its folders with subpastas), the daily backups named base +
// "_backup_yyyy_MM_dd.fbk" older than the newest `manter`; other files are never touched.
// Returns the deleted paths.
QStringList apagarBackupsAntigos(const QString& pastaBackups, const QString& base, int manter, bool subpastas = true);
// The same on the program's own backups folder (by year) and on the folder of the copies
// (CaminhoAutomatico, its own files only: it may be any folder of the user), with the program's
// base name and the Manter setting.
QStringList apagarBackupsAntigosDoPrograma();
