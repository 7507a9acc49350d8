#pragma once
// Look and place of a pop-up notification: the background colour of each kind and the spot at
// the bottom right of the screen, above the task bar.
#include <QColor>
#include <QPoint>
#include <QSize>
#include <optional>

// "success", "danger", "warning", "info"; nothing for any other kind (the default window colour).
std::optional<QColor> corNotificacao(const QString& tipo);
// Top-left corner for a notification of the given size on a screen of the given size.
QPoint posicaoNotificacao(const QSize& tela, int altura, int largura);
// How long a notification stays up.
inline constexpr int kNotificacaoDuracaoMs = 5000;
