#pragma once
// The store's own texts sent to clients (the overdue reminder, the reservation notice), with
// their placeholders and the text one makes for a client as it is typed. Kept in the shared
// settings, so every till sends the same text.
#include <QDialog>
#include <functional>

struct ClienteEmAtraso;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// One editable text: its settings key, the program's own text, the window's title and help, and
// what it makes for the selected client (empty: no preview).
struct ModeloMensagem {
    QString chave, padrao, titulo, ajuda;
    std::function<QString(const QString& modelo)> exemplo;
};

class TformMensagemLembrete : public QDialog {
    Q_OBJECT
public:
    // `exemplo`: the client the preview is made for (none: no preview).
    explicit TformMensagemLembrete(const ClienteEmAtraso* exemplo, QWidget* pai = nullptr);
    TformMensagemLembrete(const ModeloMensagem& modelo, QWidget* pai = nullptr);

    QPlainTextEdit* edMensagem;
    QLabel* lbExemplo;
    QPushButton *btnSalvar, *btnPadrao, *btnCancelar;

    void salvar();

private:
    void mostrarExemplo();
    ModeloMensagem m_modelo;
};

// The text the store set under `chave`, or the program's own when none was set.
QString modeloDaLoja(const QString& chave, const QString& padrao);
// The reminder text the store set, or the program's own when none was set.
QString modeloLembreteDaLoja();
