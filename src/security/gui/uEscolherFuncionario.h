#pragma once
// A small list of the employees to pick one from (code and name). Enter or a double click
// picks, Esc cancels.
#include <QDialog>

class Dataset;
class QTableView;

class TformEscolherFuncionario : public QDialog {
    Q_OBJECT
public:
    explicit TformEscolherFuncionario(QWidget* parent = nullptr);
    ~TformEscolherFuncionario() override;

    bool abrir();  // false (message shown) when the employees cannot be read
    int codigo() const { return m_codigo; }
    QString nome() const { return m_nome; }
    QTableView* grade;

private:
    void escolher();
    Dataset* m_funcionarios;
    int m_codigo = 0;
    QString m_nome;
};

// Shows the list modally; true with the picked employee's code and name.
bool escolherFuncionario(QWidget* pai, int* codigo, QString* nome);
