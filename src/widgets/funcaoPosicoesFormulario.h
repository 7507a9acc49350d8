#pragma once
// Each employee's window position, size and state, in configs/<employee>config-forms.ini under
// a section named after the window (its objectName).
class QWidget;

// Called when the window is created; any problem with the file leaves the window as designed.
void funcaoPosicoesFormularioLer(QWidget* janela);
// Called when the window is about to close; errors are ignored.
void funcaoPosicoesFormularioGravar(QWidget* janela);
