#pragma once
// Reservations: a client queues for a film that is all out and gets the first copy that comes
// back, set aside ("held") until a date. A held copy counts as taken for everyone but its client.
// Every change runs in one transaction with the film row locked, the same lock the rental writer
// and the return take, so two tills never hold or rent the same copy twice.
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

class Transacao;

enum class EstadoReserva { Aguardando = 0, Separada = 1, Cumprida = 2, Cancelada = 3, Expirada = 4 };

struct Reserva {
    int codigo = 0, cliente = 0, filme = 0;
    QString clienteNome, telefone, celular, titulo;
    QDateTime data;
    EstadoReserva estado = EstadoReserva::Aguardando;
    QDate separadaAte;
    // The number to call: the mobile when there is one, else the telephone, as "(DDD) número".
    QString contato() const;
};

// "AGUARDANDO" or "SEPARADA ATÉ dd/mm/yyyy" (and the closed states by name).
QString textoEstadoReserva(const Reserva& r);
// "Este filme está reservado para FULANO — (DDD) telefone. Separe o exemplar."
QString textoSepareExemplar(const Reserva& r);
// First line of a rental refused because the free copy is held for someone else.
QString textoExemplarReservado();
// "Este cliente já está na fila deste filme."
QString textoJaNaFila();

// The notice sent when a copy is held (setting formReservas_MENSAGEM), with {nome}, {filme} and
// {data} filled: "Seu filme {filme} chegou e está separado até {data}."
QString textoPadraoAvisoReserva();
QString textoAvisoReserva(const QString& modelo, const Reserva& r);

// Days a copy is held (setting formReservas_DIAS); empty, unreadable or below 1 gives 2.
int diasReserva(const QString& valorConfig);

// Queues the client for the film; when a copy is free it is held for him at once (*separadas
// gets it). Refuses a second active reservation of the same client for the same film.
std::optional<int> fazerReserva(int cliente, int filme, int funcionario, const QDateTime& quando, int dias,
    QList<Reserva>* separadas, QString* erro, const QString& conexao = QString());
// Cancels a waiting or held reservation with the audit trail; a held copy passes to the next
// client waiting (*separadas) or becomes free.
bool cancelarReserva(int codigo, const QDate& hoje, int dias, QList<Reserva>* separadas, QString* erro,
    const QString& conexao = QString());
// A held copy kept `dias` more days from its date (or from today when that is later).
std::optional<QDate> prorrogarReserva(int codigo, const QDate& hoje, int dias, QString* erro,
    const QString& conexao = QString());
// The client took the held copy: the reservation is fulfilled and the copy no longer set aside.
bool marcarRetirada(int codigo, QString* erro, const QString& conexao = QString());
// Holds past their date expire and their copies pass on to the next waiting clients; films whose
// free copies nobody holds while clients wait are served too. Returns the new holds.
std::optional<QList<Reserva>> expirarReservas(const QDate& hoje, int dias, QString* erro = nullptr,
    const QString& conexao = QString());

// Waiting and held reservations by film, in queue order.
std::optional<QList<Reserva>> reservasAtivas(QString* erro = nullptr, const QString& conexao = QString());
// Clients waiting per film, for the films given (films nobody waits for are left out).
std::optional<QHash<int, int>> esperasPorFilme(const QList<int>& filmes, QString* erro = nullptr,
    const QString& conexao = QString());
// SQL column giving the number waiting for the film of the row whose code is `colunaFilme`.
QString sqlEsperasDoFilme(const QString& colunaFilme);

// Copies out or held for other clients, for the rental dialog's check before adding a film.
std::optional<int> copiasOcupadas(int filme, int cliente, QString* erro = nullptr, const QString& conexao = QString());

// Building blocks of the counter, inside the caller's transaction with the film row locked.
// Refuses `pedidos` more copies for the client beside the open rentals and the copies held for
// others; *erro names the hold when it is what stands in the way.
bool conferirCopiasReservadas(Transacao& t, int filme, int qtd, const QString& titulo, int cliente, int pedidos,
    QString* erro);
// The client's active reservations of the rented films become fulfilled by those rentals
// (`locacoes` in the order of `filmes`).
bool cumprirReservas(Transacao& t, int cliente, const QList<int>& filmes, const QList<int>& locacoes, QString* erro);
// After the rentals were marked returned: each of their films is locked (ascending) and its free
// copies go to the oldest waiting clients, held until hoje + dias.
bool separarReservasDaDevolucao(Transacao& t, const QList<int>& locacoes, const QDate& hoje, int dias,
    QList<Reserva>* separadas, QString* erro);
