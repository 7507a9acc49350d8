#pragma once
// A named date box as every window types dates: dd/mm/yyyy with the calendar pop-up.
class QDateEdit;
class QWidget;

QDateEdit* novoCampoData(QWidget* pai, const char* nome);
