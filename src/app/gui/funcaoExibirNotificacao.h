#pragma once
// A small borderless pop-up at the bottom right of the screen that closes by itself after five
// seconds, or when clicked or typed into. The owner keeps the focus.
#include <QString>

class QWidget;

// tipo: "success", "danger", "warning" or "info". Answers the notification window (it frees
// itself when it closes).
QWidget* funcaoExibirNotificacao(QWidget* dono, const QString& tipo, const QString& titulo, int altura, int largura,
    const QString& mensagem);
