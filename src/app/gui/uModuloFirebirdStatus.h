#pragma once
// The database-server status window: runs the checks of this computer and prints what it found.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TformModuloFirebirdStatus : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloFirebirdStatus(QWidget* parent = nullptr);

    QPlainTextEdit* memo;
    QPushButton* btnVerificar;

    // Runs every check again; true when the database connected.
    bool verificar();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool m_mostrado = false;
};

void abrirFirebirdStatus(QWidget* pai);
