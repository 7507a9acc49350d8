/*
 * Restores and saves a window's size, position and maximized or minimized state per employee, in a
 * section named after the window's objectName. Both functions skip a window that has no
 * objectName. Reading passes the window's current geometry and state to posicaoRestaurada, then
 * applies only the values that came back different. Saving records the normal geometry when the
 * window is maximized, minimized or full screen. It then loads the file and writes the section
 * only if that load succeeded.
 */
#include "widgets/funcaoPosicoesFormulario.h"

#include "base/IniFile.h"
#include "base/Programa.h"
#include "widgets/LayoutsFormulario.h"

#include <QWidget>

void funcaoPosicoesFormularioLer(QWidget* janela)
{
    if (!janela || janela->objectName().isEmpty())
        return;
    IniFile ini(arquivoPosicoesFormulario(programa().funcionarioCodigo));
    if (!ini.carregar() || !ini.temSecao(janela->objectName()))
        return;
    // The window's values as it is now; each restored value is compared with these.
    PosicaoJanela projetada;
    projetada.largura = janela->width();
    projetada.altura = janela->height();
    projetada.esquerda = janela->x();
    projetada.topo = janela->y();
    projetada.estado = janela->isMaximized() ? EstadoJanela::Maximizada : EstadoJanela::Normal;
    const PosicaoJanela p = posicaoRestaurada(ini, janela->objectName(), projetada);
    if (p.largura != projetada.largura || p.altura != projetada.altura)
        janela->resize(p.largura, p.altura);
    // Moving only when the position changes lets a dialog without a saved place still centre.
    if (p.esquerda != projetada.esquerda || p.topo != projetada.topo)
        janela->move(p.esquerda, p.topo);
    if (p.estado != projetada.estado) {
        // The maximized and minimized flags are cleared and the other state flags kept. Only
        // Maximizada adds maximized back, so a restored Minimizada or Normal opens as a normal
        // window.
        const Qt::WindowStates s = janela->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized);
        janela->setWindowState(p.estado == EstadoJanela::Maximizada ? s | Qt::WindowMaximized : s);
    }
}

void funcaoPosicoesFormularioGravar(QWidget* janela)
{
    if (!janela || janela->objectName().isEmpty())
        return;
    PosicaoJanela p;
    const Qt::WindowStates s = janela->windowState();
    if (s & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) {
        // Keep the size it returns to, so that un-maximizing after a restart is sensible.
        QRect normal = janela->normalGeometry();
        // An empty normal geometry falls back to the current geometry.
        if (normal.isEmpty())
            normal = janela->geometry();
        // geometry() excludes the frame and pos() includes it, so this is the frame offset.
        // Example: geometry at (108,131) and pos (100,100) give (8,31); a normal rect at (208,231)
        // is then saved as (200,200), in the same terms as x() and y() in the other branch.
        const QPoint moldura = janela->geometry().topLeft() - janela->pos();
        p = {normal.width(), normal.height(), normal.x() - moldura.x(), normal.y() - moldura.y()};
    } else {
        p = {janela->width(), janela->height(), janela->x(), janela->y()};
    }
    // Minimized is checked first, so it wins when both flags are set; full screen is saved as
    // maximized.
    if (s & Qt::WindowMinimized)
        p.estado = EstadoJanela::Minimizada;
    else if (s & (Qt::WindowMaximized | Qt::WindowFullScreen))
        p.estado = EstadoJanela::Maximizada;
    IniFile ini(arquivoPosicoesFormulario(programa().funcionarioCodigo));
    if (!ini.carregar())
        return;
    posicaoGravar(ini, janela->objectName(), p);
    ini.salvar();
}
