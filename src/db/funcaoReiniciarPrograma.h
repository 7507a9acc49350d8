#pragma once
// Ends this copy of the program and starts a new one (after the database was repaired).
#include <QString>
#include <functional>

// The Windows script that kills every running copy and starts the program again from its folder.
QString textoComandoReiniciar(const QString& executavel, const QString& pasta);
// Windows: writes comando.bat into the program folder and runs it. Elsewhere: starts a new
// detached copy with the same arguments. Closes the connections first and ends this copy.
// False if nothing could be started.
bool funcaoReiniciarPrograma();
// Leaves the event loop; tests replace the action to watch for it.
void funcaoEncerrarPrograma();
std::function<void()>& acaoEncerrarPrograma();
