#pragma once
// "Backup/Restauração...": a backup into a file the user chooses, a safe restore, and the folder
// that receives a copy of every automatic backup.
#include <QDialog>

struct ConfigBanco;
class QLineEdit;
class QPushButton;

class TformModuloBackup : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloBackup(QWidget* parent = nullptr);

    QPushButton* btnBackup;
    QPushButton* btnRestaurar;
    QLineEdit* edCaminhoBackupAutomatico;
    QPushButton* btnEscolherPasta;

    void fazerBackup();
    void restaurar();
    void escolherPasta();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

void abrirBackup(QWidget* pai);
// The safe restore with its progress dialog; on success says where the old database went and restarts
// the program, on failure says why and reconnects. Also used by the connection settings window.
bool restaurarEReiniciar(const ConfigBanco& cfg, const QString& arquivo);
