/*
 * Gives keyboard accelerator letters ('&' markers) to menu-bar titles, buttons and menu actions.
 * An application-wide event filter, installed once by instalarAceleradores, runs the assignment
 * whenever a top-level window or menu is shown or activated, skipping Qt's standard dialogs. Each
 * caption becomes a Legenda with a setter. distribuir keeps markers already present, matches the
 * remaining captions to free letters with the menu bar first, and writes back only the captions
 * that changed. Menus reached from buttons or the menu bar get their own, separate letter sets.
 */
#include "widgets/Aceleradores.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <functional>

namespace {
struct Legenda {
    QString texto;
    std::function<void(const QString&)> gravar;
    int grupo = 1; // the menu bar's titles (0) choose before the buttons
};

bool letraValida(QChar c)
{
    const char l = c.toLatin1();
    // Only ASCII letters and digits qualify. Accented and non-Latin characters fail every range,
    // because toLatin1 gives them a value outside these ranges.
    return (l >= 'A' && l <= 'Z') || (l >= 'a' && l <= 'z') || (l >= '0' && l <= '9');
}

// The caption without its marker; "&&" (a drawn ampersand) stays.
QString semMarca(const QString& s)
{
    QString r;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != QLatin1Char('&')) {
            r += s[i];
        } else if (i + 1 < s.size() && s[i + 1] == QLatin1Char('&')) {
            r += QStringLiteral("&&");
            ++i;
        }
    }
    return r;
}

// Positions a marker may go before, best first: word starts, then any letter, then digits.
QList<qsizetype> candidatas(const QString& s)
{
    QList<qsizetype> inicios, letras, digitos;
    bool anteriorPalavra = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('&') && i + 1 < s.size() && s[i + 1] == QLatin1Char('&')) {
            // A drawn "&&" is skipped and counts as a word break, so the letter after it is a word
            // start.
            ++i;
            anteriorPalavra = false;
            continue;
        }
        const QChar c = s[i];
        if (letraValida(c)) {
            // Only letters start words. Digits still go to the digit list.
            if (!anteriorPalavra && c.isLetter())
                inicios << i;
            (c.isDigit() ? digitos : letras) << i;
        }
        anteriorPalavra = c.isLetterOrNumber();
    }
    // Positions can repeat, since a word start is also a letter, and opcoesDe drops the repeats.
    // For example, "Item 2 x" gives 0, 7, 0, 1, 2, 3, 7, 5, that is I, X, T, E, M, 2.
    return inicios + letras + digitos;
}

// Each caption's letters, best first, without repeats.
QList<QChar> opcoesDe(const QString& limpo)
{
    QList<QChar> r;
    for (qsizetype p : candidatas(limpo))
        if (!r.contains(limpo[p].toUpper()))
            r << limpo[p].toUpper();
    return r;
}

// A letter for as many captions as the letters allow: each takes its best free letter, and when
// none is free, one that an earlier caption can give up for another of its own. The menu bar
// settles first and keeps its letters.
void distribuir(QList<Legenda>& legendas)
{
    // Letters nobody may take or give up: existing markers, then each finished group's letters.
    QSet<QChar> fixas;
    QList<bool> feita(legendas.size(), false);
    // Letters already given, in order, win.
    for (qsizetype i = 0; i < legendas.size(); ++i) {
        const QChar l = letraAceleradora(legendas[i].texto);
        // A marker whose letter is already taken is not kept. That caption is stripped and
        // reassigned like the others.
        if (!l.isNull() && letraValida(l) && !fixas.contains(l)) {
            fixas.insert(l);
            feita[i] = true;
        }
    }
    QList<QList<QChar>> opcoes;
    for (const Legenda& l : legendas)
        opcoes << opcoesDe(semMarca(l.texto));
    QHash<QChar, qsizetype> dono;
    QHash<qsizetype, QChar> letra;
    // Tries a free option first. Otherwise it takes a letter whose owner can move to another of
    // its own options. vistas stops a letter from being tried twice in one search, which bounds
    // the recursion.
    std::function<bool(qsizetype, QSet<QChar>&)> tentar = [&](qsizetype i, QSet<QChar>& vistas) {
        for (QChar l : opcoes[i])
            if (!fixas.contains(l) && !dono.contains(l)) {
                dono.insert(l, i);
                letra.insert(i, l);
                return true;
            }
        for (QChar l : opcoes[i]) {
            if (fixas.contains(l) || vistas.contains(l))
                continue;
            vistas.insert(l);
            if (tentar(dono.value(l), vistas)) {
                dono.insert(l, i);
                letra.insert(i, l);
                return true;
            }
        }
        return false;
    };
    // After each group, its letters become fixed, so buttons (group 1) can never take a letter
    // from a menu-bar title.
    for (int grupo : {0, 1}) {
        for (qsizetype i = 0; i < legendas.size(); ++i)
            if (!feita[i] && legendas[i].grupo == grupo) {
                QSet<QChar> vistas;
                tentar(i, vistas);
            }
        for (auto it = dono.cbegin(); it != dono.cend(); ++it)
            fixas.insert(it.key());
        dono.clear();
    }
    for (qsizetype i = 0; i < legendas.size(); ++i) {
        if (feita[i])
            continue;
        const QString limpo = semMarca(legendas[i].texto);
        QString novo = limpo;
        // A caption left without a letter is still written without its marker if its old marker
        // was a duplicate.
        if (letra.contains(i))
            for (qsizetype p : candidatas(limpo))
                if (limpo[p].toUpper() == letra.value(i)) {
                    novo = limpo.left(p) + QLatin1Char('&') + limpo.mid(p);
                    break;
                }
        // Only changed captions are written, so later passes over the same window set nothing.
        if (novo != legendas[i].texto)
            legendas[i].gravar(novo);
    }
}

// Buttons that are parts of another control (a calendar's month buttons, a line edit's clear
// button, a grid's cell widgets) are that control's business.
bool parteDeControle(const QWidget* w, const QWidget* janela)
{
    // Walks up only as far as the window, so the window's own type never counts.
    for (const QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QCalendarWidget*>(p)
            || qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p)
            || qobject_cast<const QTabBar*>(p) || qobject_cast<const QLineEdit*>(p) || qobject_cast<const QScrollBar*>(p))
            return true;
    return false;
}

void legendasDoMenu(QMenu* menu, QList<Legenda>& legendas)
{
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && !a->text().isEmpty())
            legendas << Legenda{a->text(), [a](const QString& t) { a->setText(t); }};
}

void menusDe(QMenu* menu, QSet<QMenu*>& vistos)
{
    // vistos makes each menu handled once per call, even when submenus are shared or form a cycle.
    if (!menu || vistos.contains(menu))
        return;
    vistos.insert(menu);
    // Each menu gets its own letter set, apart from the window's and from other menus.
    atribuirAceleradores(menu);
    for (QAction* a : menu->actions())
        menusDe(a->menu(), vistos);
}

// Qt's own choosers (files, printers, fonts) come with their letters.
bool janelaDoQt(const QWidget* w)
{
    for (const char* c : {"QFileDialog", "QColorDialog", "QFontDialog", "QAbstractPrintDialog", "QPageSetupDialog",
             "QPrintPreviewDialog", "QMessageBox", "QInputDialog", "QProgressDialog"})
        if (w->inherits(c))
            return true;
    return false;
}

class VigiaAceleradores final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show && e->type() != QEvent::WindowActivate)
            return false;
        if (!o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow())
            return false;
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            atribuirAceleradores(menu);
            return false;
        }
        const Qt::WindowType tipo = w->windowType();
        // Only ordinary windows, dialogs and sheets are handled; tool tips, popups and other
        // window types are left alone.
        if ((tipo == Qt::Window || tipo == Qt::Dialog || tipo == Qt::Sheet) && !janelaDoQt(w))
            atribuirAceleradores(w);
        // Always returns false, so the event still reaches its target.
        return false;
    }
};
} // namespace

QChar letraAceleradora(const QString& legenda)
{
    // Stops one short of the end, so a trailing '&' gives no letter, and a null QChar is returned
    // when there is no marker.
    for (qsizetype i = 0; i + 1 < legenda.size(); ++i) {
        if (legenda[i] != QLatin1Char('&'))
            continue;
        if (legenda[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        // "Fi&le" gives 'L', while "A&&B" gives none.
        return legenda[i + 1].toUpper();
    }
    return {};
}

void atribuirAceleradores(QMenu* menu)
{
    if (!menu)
        return;
    QList<Legenda> legendas;
    legendasDoMenu(menu, legendas);
    distribuir(legendas);
}

void atribuirAceleradores(QWidget* janela)
{
    if (!janela)
        return;
    QList<Legenda> legendas;
    QSet<QMenu*> menus;
    for (QMenuBar* barra : janela->findChildren<QMenuBar*>())
        for (QAction* a : barra->actions())
            if (!a->isSeparator() && !a->text().isEmpty())
                legendas << Legenda{a->text(), [a](const QString& t) { a->setText(t); }, 0};
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>()) {
        // Buttons that belong to another top-level window parented here are left for that window's
        // own pass.
        if (b->window() != janela || b->text().isEmpty() || parteDeControle(b, janela))
            continue;
        legendas << Legenda{b->text(), [b](const QString& t) { b->setText(t); }};
        if (auto* pb = qobject_cast<QPushButton*>(b))
            menusDe(pb->menu(), menus);
        else if (auto* tb = qobject_cast<QToolButton*>(b))
            menusDe(tb->menu(), menus);
    }
    distribuir(legendas);
    for (QMenuBar* barra : janela->findChildren<QMenuBar*>())
        for (QAction* a : barra->actions())
            menusDe(a->menu(), menus);
}

void instalarAceleradores()
{
    // QPointer clears itself if the filter is deleted, so a later call installs a new one. Calls
    // made before a QApplication exists do nothing.
    static QPointer<QObject> vigia;
    if (vigia || !qApp)
        return;
    vigia = new VigiaAceleradores(qApp);
    qApp->installEventFilter(vigia);
}
