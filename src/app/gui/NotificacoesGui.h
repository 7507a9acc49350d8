#pragma once
// Installs the pop-up window as the program's notification stand-in. Called by main().
void notificacoesGuiInstalar();
