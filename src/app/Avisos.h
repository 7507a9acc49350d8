#pragma once
// The six lines of the notices panel: birthdays, receivables and payables of today and of
// this month.
#include <QDate>
#include <QString>
#include <functional>

constexpr int quantidadeLinhasAvisos = 6;

// Computes the lines in order and hands each to `definir` as it is ready; stops at the first
// database error (the lines already set stay) and answers false with *erro filled.
bool funcaoAtualizarAvisos(const QDate& hoje, const std::function<void(int linha, const QString& texto)>& definir,
    QString* erro = nullptr);
// Settings key formPrincipal_AVISOS is "true".
bool avisosVisiveis();
// The quick-access box: formPrincipal_MENU_BOTOES "true", or else formInicial_MENU_BOTOES "true".
bool acessoRapidoVisivel();
