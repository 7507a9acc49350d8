#pragma once
// The list import tool: a list of names typed, pasted or loaded from a text file becomes new
// clients or suppliers, with a log of what was inserted and what was skipped.
#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TformModuloImportarDadosLista : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloImportarDadosLista(QWidget* parent = nullptr);
    ~TformModuloImportarDadosLista() override;

    // "Iniciar..": the checks, the question, the import line by line.
    void importar();
    void carregarArquivo();
    void salvarArquivo();

    QLabel* StaticText1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QComboBox* edTabela = nullptr;
    QPushButton* btnImportar = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QAction* acCarregar = nullptr;
    QAction* acSalvar = nullptr;
    QAction* acImportar = nullptr;
};
