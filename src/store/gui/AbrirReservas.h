#pragma once
// Entry points of reservations for the dispatcher and the other counter windows.
#include <QList>

class QWidget;
struct Reserva;

// The reservations list.
void abrirReservas(QWidget* pai);
// Queues the client for the film after checking the permission, and says what happened (his
// place in the queue, or the copy held for him at once). True when a reservation was made.
bool reservarFilme(QWidget* pai, int cliente, int filme);
// When no copy is free: "Reservar para este cliente?" for an employee who may reserve.
void oferecerReserva(QWidget* pai, int cliente, int filme);
// Lapsed holds at start-up: expired and passed on; the new holds are announced.
void expirarReservasAoIniciar();
// How many days a copy is held (setting formReservas_DIAS).
int diasReservaDaLoja();
// Tells the clerk which copies to set aside, one message per hold.
void avisarSeparadas(const QList<Reserva>& separadas);
