/*
 * Connects the reservation store to the clerk. It reads the hold length from the setting, checks
 * the permission, calls fazerReserva or expirarReservas, and turns their results into messages.
 * Holds made on the spot come back as a list of reservations, and avisarSeparadas shows one
 * message per hold.
 */
#include "store/gui/AbrirReservas.h"

#include "base/Programa.h"
#include "db/funcaoConfig.h"
#include "platform/Plataforma.h"
#include "security/funcaoVerificarPermissao.h"
#include "store/Reservas.h"
#include "store/gui/uReservas.h"

#include <QDateTime>

// The setting is read on every call, so a changed value applies to the next reservation or return;
// diasReserva turns an empty or bad value into 2.
int diasReservaDaLoja() { return diasReserva(funcaoPegaConfig(QStringLiteral("formReservas_DIAS"))); }

void avisarSeparadas(const QList<Reserva>& separadas)
{
    for (const Reserva& r : separadas)
        mensagem(Icone::Aviso, programa().legendaMensagem(), textoSepareExemplar(r));
}

void abrirReservas(QWidget* pai)
{
    TformReservas janela(pai);
    janela.exec();
}

bool reservarFilme(QWidget* pai, int cliente, int filme)
{
    Q_UNUSED(pai);
    if (!verificarPermissaoOuAvisar(QStringLiteral("RealizarReservas"), programa().legendaMensagem()))
        return false;
    QList<Reserva> separadas;
    QString erro;
    if (!fazerReserva(cliente, filme, programa().funcionarioCodigo, QDateTime::currentDateTime(), diasReservaDaLoja(),
            &separadas, &erro)) {
        // The already-queued case is told apart only by comparing the error text with
        // textoJaNaFila(); it is a plain warning, and any other failure is shown as a technical
        // error.
        if (erro == textoJaNaFila())
            mensagem(Icone::Aviso, programa().legendaMensagem(), erro);
        else
            mensagem(Icone::Erro, programa().legendaMensagem(),
                textoErroTecnico(QStringLiteral("Não foi possível fazer a reserva."), erro, true));
        return false;
    }
    if (!separadas.isEmpty()) {
        // Only the first hold in the list is shown to the clerk.
        const Reserva& r = separadas.first();
        mensagem(Icone::Informacao, programa().legendaMensagem(),
            QStringLiteral("Há um exemplar livre: ele fica separado para %1 até %2.")
                .arg(r.clienteNome, r.separadaAte.toString(QStringLiteral("dd/MM/yyyy"))));
        return true;
    }
    // If the queue cannot be read, value_or gives an empty hash and value() gives 0, so the
    // message still appears with a count of 0.
    const int naFila = esperasPorFilme({filme}).value_or(QHash<int, int>()).value(filme);
    mensagem(Icone::Informacao, programa().legendaMensagem(),
        QStringLiteral("Reserva feita. Clientes na fila deste filme: %1. O primeiro exemplar devolvido fica separado "
                       "para o mais antigo.")
            .arg(naFila));
    return true;
}

void oferecerReserva(QWidget* pai, int cliente, int filme)
{
    // The permission is checked quietly here so that an employee without it is never asked;
    // reservarFilme checks it again, this time with a warning.
    if (funcaoVerificarPermissao(QStringLiteral("RealizarReservas"))
        && pergunta(programa().legendaMensagem(), QStringLiteral("Reservar para este cliente?")))
        reservarFilme(pai, cliente, filme);
}

void expirarReservasAoIniciar()
{
    QString erro;
    const auto novas = expirarReservas(QDate::currentDate(), diasReservaDaLoja(), &erro);
    // At start-up a failure is only logged, so the program opens without an error box.
    if (novas)
        avisarSeparadas(*novas);
    else
        programa().log(QStringLiteral("Reservas: ") + erro);
}
