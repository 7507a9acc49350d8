#pragma once
// Driving real windows from tests: keys go to whatever has the focus, as a clerk's would, and
// modal windows opened by the code under test are handled once they show up.
#include <QApplication>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

// Typing into the focused control.
// After a modal window closes the platform hands the focus back asynchronously.
inline QWidget* focoAtual()
{
    (void)QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 1000);
    return QApplication::focusWidget();
}

inline void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QWidget* w = focoAtual();
    QVERIFY2(w, "nenhum controle com o foco");
    QTest::keyClick(w, k, m);
}

inline void digitar(const QString& texto)
{
    QWidget* w = focoAtual();
    QVERIFY2(w, "nenhum controle com o foco");
    QTest::keyClicks(w, texto);
}

inline QString nomeDoFoco()
{
    QWidget* w = focoAtual();
    return w ? w->objectName() : QString();
}

// Runs `acao` once `procurar` finds a window; a window not found within `prazoMs` fails the case
// and closes the modal window in its way, so that the case ends instead of hanging.
void esperarJanela(std::function<QWidget*()> procurar, std::function<void(QWidget*)> acao, const QString& oQue,
    int prazoMs);

// Runs `acao` on the first visible top-level window of type T that shows up (a modal dialog
// opened by exec(), a pop-up menu).
template <class T>
void quandoAbrir(std::function<void(T*)> acao, int prazoMs = 10000)
{
    esperarJanela(
        [] () -> QWidget* {
            const auto janelas = QApplication::topLevelWidgets();
            for (QWidget* w : janelas) {
                auto* j = qobject_cast<T*>(w);
                if (j && j->isVisible())
                    return j;
            }
            return nullptr;
        },
        [acao](QWidget* w) { acao(static_cast<T*>(w)); }, QString::fromLatin1(T::staticMetaObject.className()), prazoMs);
}

// Runs `acao` on the next modal window shown, whatever its type.
void quandoAbrirModal(std::function<void(QWidget*)> acao, int prazoMs = 10000);

// Fails the case for every window still awaited and stops waiting (the test environment calls
// it when the case ends).
void encerrarEsperasDeJanela();

inline bool ativar(QWidget* w)
{
    w->show();
    QApplication::setActiveWindow(w);
    return QTest::qWaitForWindowActive(w);
}

// Only when VV_CAPTURAS names a folder: pictures to look at the layouts by eye.
void capturarSePedido(QWidget* w, const QString& nome);
inline void capturarSePedido(QWidget* w, const char* nome) { capturarSePedido(w, QString::fromUtf8(nome)); }
