/*
 * Declares the cancellation dialog. It holds the client code, the open and the chosen rentals as
 * two lists, and its widgets as public members; callers read cancelou() after it closes.
 */
#pragma once
#include "store/Locacao.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

// "Cancelamento de Locação": chosen open rentals of one client deleted, all or none.
class TformLocacaoCancelar final : public QDialog {
    Q_OBJECT
public:
    TformLocacaoCancelar(int cliente, QWidget* parent = nullptr);
    ~TformLocacaoCancelar() override;

    QTableWidget* ExibeDados;
    QTableWidget* DBGrid1;
    QPushButton* bntCancelarSelecionado;
    QPushButton* bntCancelarTodas;
    QPushButton* bntConfirmarCancelamento;
    QPushButton* bntFechar;
    bool cancelou() const { return m_cancelou; }

    void confirmar();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void mostrar();
    void recarregar();
    int m_cliente;
    QList<LocacaoAberta> m_abertas, m_cancelar;
    bool m_cancelou = false, m_mostrada = false;
};
