/*
 * Filters the focus events of one line edit. Entering shows only the digits. Leaving runs sair(),
 * which writes the document's kind in the label and its display form in the field. A warning sends
 * the focus back on a later event-loop turn, and the optional duplicado check can then turn the
 * label red.
 */
#include "widgets/CampoDocumento.h"

#include "db/funcaoQuery.h"
#include "platform/Plataforma.h"
#include "registries/DocumentoFiscal.h"
#include "registries/funcaoSoNumeros.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

CampoDocumento::CampoDocumento(QLineEdit* campo, QLabel* rotulo, const QString& rotuloVazio, const QString& legendaMensagem)
    : QObject(campo), m_campo(campo), m_rotulo(rotulo), m_rotuloVazio(rotuloVazio), m_legenda(legendaMensagem)
{
    // The object is a child of the field, so the filter goes away with it.
    m_campo->installEventFilter(this);
    m_rotulo->setText(m_rotuloVazio);
}

QString CampoDocumento::digitos() const { return funcaoSoNumeros(m_campo->text()); }

bool CampoDocumento::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_campo && e->type() == QEvent::FocusIn)
        m_campo->setText(digitos());
    else if (o == m_campo && e->type() == QEvent::FocusOut)
        sair();
    // Never swallows the event: the field still handles its own focus change.
    return QObject::eventFilter(o, e);
}

void CampoDocumento::sair(bool devolverFoco)
{
    const AnaliseDocumento a = analisarDocumento(m_campo->text());
    m_rotulo->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0); font-weight: bold;"));
    m_rotulo->setText(a.rotulo.isEmpty() ? m_rotuloVazio : a.rotulo);
    m_campo->setText(a.exibir);
    if (!a.aviso.isEmpty()) {
        mensagem(Icone::Aviso, m_legenda, a.aviso);
        if (devolverFoco) {
            QPointer<QLineEdit> c(m_campo);
            // Only a wrong length selects the whole text, ready to be typed over.
            const bool selecionar = a.situacao == AnaliseDocumento::Comprimento;
            // Deferred until the focus change in progress has finished. The QPointer skips the
            // call when the field was destroyed meanwhile.
            QTimer::singleShot(0, m_campo, [c, selecionar] {
                if (!c)
                    return;
                c->setFocus();
                if (selecionar)
                    c->selectAll();
            });
        }
    }
    // Runs after the format check, so "DUPLICADO." replaces whatever label that check wrote.
    if (duplicado && !digitos().isEmpty()) {
        if (duplicado(digitos())) {
            m_rotulo->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
            m_rotulo->setText(QStringLiteral("DUPLICADO."));
        }
    }
}
