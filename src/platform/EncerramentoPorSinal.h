#pragma once
// SIGTERM, SIGINT and SIGHUP close the main window the normal way (with its backup) instead of
// being swallowed. The database client library puts its own handlers in when it connects: they
// shut its engine down from a thread of their own, which spins forever against a detach running
// on the main thread (a restart after a repair closes its connections) and leaves the database
// locked. So ours are taken back after every connect and before every disconnect.
#include <functional>

void instalarEncerramentoPorSinal(std::function<void()> aoReceber);
// When the main window is gone: the signals end the program again, as by default.
void removerEncerramentoPorSinal();
// Puts back what was installed above (ours, or the default), over the client library's handlers.
void retomarSinaisEncerramento();
// One of the signals arrived since the program started (whoever was listening).
bool sinalEncerramentoRecebido();
// Forgets a signal received (tests).
void esquecerSinalEncerramento();
// Once the program is ending: if the teardown has not finished within the given time, the process
// ends there with the given code. The embedded engine's detach can spin forever on its shared
// monitoring memory when another process used the same database (a restarted copy, a tool),
// holding the file; nothing is left to save at that point.
// Does nothing until the program itself allowed it (never in tests, which share the process).
void limitarEncerramento(int segundos, int codigoSaida = 0);
void permitirLimiteEncerramento();
