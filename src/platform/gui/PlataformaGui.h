#pragma once
// Widget-backed stand-ins: message boxes, file dialogs. Installed by main().
void plataformaGuiInstalar();
