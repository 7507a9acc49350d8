/*
 * Watches the application's focus changes while the combo lives. Only a move from the combo or its
 * line edit to another control of the same window runs the action.
 */
#include "widgets/AoSairDoCombo.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

void aoSairDoCombo(QComboBox* combo, std::function<void()> acao)
{
    QObject::connect(qApp, &QApplication::focusChanged, combo, [combo, acao = std::move(acao)](QWidget* antes, QWidget* agora) {
        if ((antes == combo || antes == combo->lineEdit()) && agora && agora != combo->lineEdit()
            && agora->window() == combo->window())
            acao();
    });
}
