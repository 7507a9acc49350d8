#pragma once
// About box: the program's picture, name and file version.
#include <QDialog>

class QLabel;

class TformModuloSobre : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloSobre(QWidget* pai = nullptr);
    QLabel* lb_nome;
    QLabel* imagem;
};

void abrirSobre(QWidget* pai);
