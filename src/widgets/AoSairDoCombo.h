#pragma once
// Runs an action when the focus leaves an editable combo for another control of the same
// window; the completion list taking the keys for a moment is not leaving it.
#include <functional>

class QComboBox;

void aoSairDoCombo(QComboBox* combo, std::function<void()> acao);
