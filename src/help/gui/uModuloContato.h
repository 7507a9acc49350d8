#pragma once
// Questions, suggestions and compliments: the maker's contact page with the program's name and version.
#include "help/gui/JanelaPaginaSite.h"

class TformModuloContato : public JanelaPaginaSite {
    Q_OBJECT
public:
    explicit TformModuloContato(QWidget* pai = nullptr);
};

// Modal, for one use (the "Ajuda?" menu and the login).
void abrirContato(QWidget* pai);
