#pragma once
// Entry point of the list import tool for the dispatcher.
class QWidget;

void abrirImportarDadosLista(QWidget* pai);
