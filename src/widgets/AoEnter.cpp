/*
 * An event filter parented to the control, so it is deleted with it: a KeyPress of Return or Enter
 * runs the action and is swallowed, so neither the control nor the default button sees it. Every
 * other event passes on.
 */
#include "widgets/AoEnter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {
class FiltroEnter final : public QObject {
public:
    FiltroEnter(QWidget* w, std::function<void()> acao) : QObject(w), m_acao(std::move(acao)) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k != Qt::Key_Return && k != Qt::Key_Enter)
            return false;
        m_acao();
        return true;
    }

private:
    std::function<void()> m_acao;
};
} // namespace

void aoEnter(QWidget* w, std::function<void()> acao) { new FiltroEnter(w, std::move(acao)); }
