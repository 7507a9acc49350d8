#pragma once
// "Config. de Conexão...": the six connection keys of config-local.ini, a connection test,
// a restore, and a restart with the new settings. Also shown after a failed start.
#include <QDialog>

struct ConfigBanco;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class TformModuloConfigBanco : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloConfigBanco(QWidget* parent = nullptr);

    QLineEdit* ed_Database;
    QPushButton* btnDatabase;
    QLineEdit* ed_HostName;
    QLineEdit* ed_Password;
    QLineEdit* ed_Port;
    QLineEdit* ed_User;
    QComboBox* ed_Protocol;
    QPushButton* btnTestar;
    QPushButton* btnConfirmar;
    QPushButton* btnCancelar;
    QPushButton* btnRestaurar;
    QCheckBox* chkZip;

    // "Testar Conexão": true when a connection with the fields' values opened.
    bool testar(bool avisarSucesso = true);
    // "Confirmar": test, write the keys, say so and restart. False when nothing was written.
    bool confirmar();
    void restaurar();
    // The fields as connection settings.
    ConfigBanco configDosCampos() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool m_mostrado = false;
};

// Shown modally; when the program is still not connected on closing, the server status window
// follows (the caller then ends the program).
void abrirConfigBanco(QWidget* pai);
