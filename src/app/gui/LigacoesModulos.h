#pragma once
// Connects the modules to the start-up and to each other (login, contact window, notifications,
// background picture). Called once by main() after the main window exists.
class TformInicial;

void ligarModulos(TformInicial* janela);
