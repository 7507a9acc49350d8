#pragma once
// The embedded engine's lock folder must belong to the user running the program: a folder
// shared by several users belongs to whoever came first, and the others' engine is refused.
#include <QString>

// Unless FIREBIRD_LOCK is set already (a test, an administrator), points it at
// $XDG_RUNTIME_DIR/vantri-firebird, or <program folder>/.firebird-travas when the session has no
// runtime folder of this user, and makes the folder private. Must run before the first
// connection (the engine reads it once); child processes (gbak) inherit it. Returns the folder.
QString prepararPastaTravasFirebird(const QString& pastaPrograma);
// The lock folder the engine uses: FIREBIRD_LOCK, else its shared default.
QString pastaTravasFirebird();
