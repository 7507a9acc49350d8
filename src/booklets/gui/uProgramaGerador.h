#pragma once
// The booklet generator's main window as this program embeds it: three buttons, the store
// open while the window is.
#include <QDialog>

class QPushButton;

class TformProgramaGerador : public QDialog {
    Q_OBJECT
public:
    explicit TformProgramaGerador(QWidget* parent = nullptr);
    ~TformProgramaGerador() override;

    QPushButton* btnCarne = nullptr;
    QPushButton* btnRecibo = nullptr;
    QPushButton* btnTroco = nullptr;

    void gerarCarne();
};
