#pragma once
// Widget-backed stand-ins: message boxes, file dialogs. Installed by main().
void plataformaGuiInstalar();

class QPrinter;
class QString;
// The name a print choice is kept under: the printer's, or "Arquivo PDF: <file>" when the dialog's
// print-to-file was chosen (that printer has no name of its own).
QString destinoDaImpressora(const QPrinter& impressora);
// Points a printer at such a name; an empty name is the system's default printer.
void apontarImpressora(QPrinter& impressora, const QString& destino);
