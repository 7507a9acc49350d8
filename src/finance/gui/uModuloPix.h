#pragma once
// The charge a phone reads across the counter, and the store's Pix set-up.
#include "finance/Pix.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TformModuloPix : public QDialog {
    Q_OBJECT
public:
    TformModuloPix(const QString& payload, const Dinheiro& valor, const QString& txid, QWidget* pai = nullptr);
    QString payload() const { return m_payload; }

    QLabel* imagemQR;
    QPlainTextEdit* copiaCola;
    QPushButton* bntCopiar;
    QPushButton* bntFechar;

private:
    QString m_payload;
};

class TformModuloConfigPix : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloConfigPix(QWidget* pai = nullptr);

    QComboBox* ed_tipo;
    QLineEdit* ed_chave;
    QLineEdit* ed_nome;
    QLineEdit* ed_cidade;
    QLabel* lb_resultado; // the name and city as the payload will carry them
    QPushButton* bntSalvar;
    QPushButton* bntCancelar;

private:
    ConfigPix digitada() const;
    void mostrarResultado();
    void salvar();
};
