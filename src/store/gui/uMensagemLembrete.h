#pragma once
// The store's own overdue reminder text, with its placeholders and the text it makes for one
// client as it is typed. Kept in the shared settings, so every till sends the same text.
#include <QDialog>

struct ClienteEmAtraso;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TformMensagemLembrete : public QDialog {
    Q_OBJECT
public:
    // `exemplo`: the client the preview is made for (none: no preview).
    explicit TformMensagemLembrete(const ClienteEmAtraso* exemplo, QWidget* pai = nullptr);

    QPlainTextEdit* edMensagem;
    QLabel* lbExemplo;
    QPushButton *btnSalvar, *btnPadrao, *btnCancelar;

    void salvar();

private:
    void mostrarExemplo();
    const ClienteEmAtraso* m_exemplo;
};

// The reminder text the store set, or the program's own when none was set.
QString modeloLembreteDaLoja();
