#pragma once
// Asks the logged-in employee for his password again before a sensitive deletion or edit.
#include <QDialog>

class QLineEdit;
class QPushButton;

class TformModuloPedirSenha : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloPedirSenha(QWidget* parent = nullptr);

    // Closes at once, authorised, while the employee still has the default password.
    int exec() override;
    bool autorizado() const { return m_autorizado; }

    QLineEdit* ed_senha;
    QPushButton* bntConfirmar;
    QPushButton* bntCancelar;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void confirmar();
    bool m_autorizado = false;
    bool m_conferido = false;  // the default-password rule already ran
};

#include "security/gui/AbrirPedirSenha.h" // pedirSenhaFuncionarioLogado
