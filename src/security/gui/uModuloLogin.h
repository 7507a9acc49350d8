#pragma once
// The login window: who works with the program from now on.
#include "security/Login.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class TformModuloLogin : public QDialog {
    Q_OBJECT
public:
    // desabilitarAutoLogin: a user switch fills the fields but never presses "Entrar" itself,
    // and a wrong attempt leaves automatic login as it is.
    explicit TformModuloLogin(QWidget* parent = nullptr, bool desabilitarAutoLogin = false);
    ~TformModuloLogin() override;

    // Reads the employees (repairing the table when needed) and fills the fields for an
    // automatic login. Abandonar: the program is restarting or cannot go on; do not show.
    Login::Abertura preparar();
    bool login() const { return m_regras.logado(); }
    bool cancelado() const { return m_cancelado; }
    bool Desabilitar_AutoLogin() const { return m_regras.desabilitarAutoLogin(); }

    QComboBox* ed_funcionario;
    QLineEdit* ed_senha;
    QPushButton* bntEntrar;
    QPushButton* bntCancelar;
    QTimer* TimerAutoLogin;

public slots:
    void reject() override;  // Esc and the title bar's close: only "Cancelar" leaves unlogged

protected:
    void showEvent(QShowEvent* e) override;

private:
    void entrar();
    void cancelar();
    void aoDispararTimer();

    Login m_regras;
    QLabel* m_suporte;
    bool m_cancelado = false;
};

// The start-up and "Troca de Usuário..." call this. True when someone logged in. False when the
// program must stop: "Cancelar" (the program has already been told to end), a restart after a
// repair, or an employees table that cannot be read.
bool executarLogin(QWidget* pai, bool desabilitarAutoLogin);
