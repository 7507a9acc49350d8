#pragma once
// "Reservas": the waiting and held reservations by film, in queue order. Lapsed holds expire as
// it opens (their copies pass on); a reservation is cancelled, marked picked up or extended here,
// and the client told by WhatsApp with the store's text.
#include "store/Reservas.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

class TformReservas : public QDialog {
    Q_OBJECT
public:
    explicit TformReservas(QWidget* pai = nullptr);
    ~TformReservas() override;

    QTableWidget* grade;
    QPushButton *btnCancelar, *btnRetirada, *btnProrrogar, *btnWhatsApp, *btnCopiar, *btnMensagem, *btnFechar;
    const QList<Reserva>& reservas() const { return m_reservas; }
    // The selected reservation's notice, as sent.
    QString aviso() const;

    void carregar();
    void cancelar();
    void marcarRetirada();
    void prorrogar();
    void abrirWhatsApp();
    void copiarTexto();
    void editarMensagem(); // "Texto do Aviso..."

private:
    const Reserva* selecionada() const;
    void selecionarCodigo(int codigo);
    QList<Reserva> m_reservas;
};
