#pragma once
// Runs an action on Enter (either key) in a control, instead of what the control or the window's
// standard keys would do with it. Installed after AplicarEventosPadrao, it is asked first.
#include <functional>

class QWidget;

void aoEnter(QWidget* w, std::function<void()> acao);
