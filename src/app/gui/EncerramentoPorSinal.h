#pragma once
// SIGTERM, SIGINT and SIGHUP close the main window the normal way (with its backup) instead of
// being swallowed: the database client library takes these signals over when it connects, so
// this is installed again once the connection is open.
#include <functional>

void instalarEncerramentoPorSinal(std::function<void()> aoReceber);
// When the main window is gone: the signals end the program again, as by default.
void removerEncerramentoPorSinal();
