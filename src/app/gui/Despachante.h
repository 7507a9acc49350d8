#pragma once
// The module dispatcher: every menu entry and quick-access button runs one line of its table
// (permission, open cash period, report notice, picking a record, then the module, modal and
// used once).
#include "app/gui/EntradaDespacho.h"

#include <QDialog>
#include <QObject>

class QWidget;

class Despachante : public QObject {
    Q_OBJECT
public:
    explicit Despachante(QWidget* janela);
    QWidget* janela() const { return m_janela; }

    const QList<EntradaDespacho>& entradas() const { return m_entradas; }
    const EntradaDespacho* entrada(const QString& nome) const;
    // Whether the entry can run: its module exists (and the search it picks from).
    bool disponivel(const QString& nome) const;
    // Plugs a module into its line of the table.
    void definirAbertura(const QString& nome, Abertura abrir);
    void executar(const QString& nome);

    // Set by the main window.
    std::function<void()> fechar;
    std::function<void()> atualizarStatus;
    std::function<void()> atualizarAvisos;     // notices and the quick-access box's visibility
    std::function<void()> aposTrocaUsuario;

    static QString legenda(Legenda l);
    static QString textoAvisoRelatorio();

signals:
    void disponibilidadeMudou();

private:
    bool escolher(const EntradaDespacho& e);
    QWidget* m_janela;
    QList<EntradaDespacho> m_entradas;
};

// A module window for one use: created, prepared, shown modally and freed when it closes.
template <class Janela, class Preparar>
void abrirModal(QWidget* pai, Preparar preparar)
{
    Janela janela(pai);
    preparar(janela);
    janela.exec();
}
