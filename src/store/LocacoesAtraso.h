#pragma once
// Overdue rentals by client, and the reminder a clerk sends: the store's text with the client's
// name, films, due date, days late and fee so far, opened as a WhatsApp (wa.me) address for the
// client's mobile or copied as text.
#include "base/Dinheiro.h"
#include "store/Locacao.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

struct ClienteEmAtraso {
    int cliente = 0;
    QString nome, telefone, celular;
    QList<LocacaoAberta> locacoes; // only the late ones, oldest due first
    QDate vencimento;              // the oldest due date
    int diasAtraso = 0;            // of the oldest
    Dinheiro multa;                // the late fee so far of these rentals, to the cent
};
// Clients with rentals still out past their due date, most days late first; reads only the open
// rentals (an index), never the rental history.
std::optional<QList<ClienteEmAtraso>> locacoesEmAtraso(const QDate& hoje, const Dinheiro& taxaMulta,
    QString* erro = nullptr, const QString& conexao = QString());

// The message as the store wrote it (setting formLocacoesAtraso_MENSAGEM), with {nome}, {filmes},
// {vencimento}, {dias} and {multa} filled.
QString textoPadraoLembrete();
QString textoLembrete(const QString& modelo, const ClienteEmAtraso& c);
// https://wa.me/<55 + area code + number>?text=<text>; empty when the mobile has no area code.
// A number already starting with the country code 55 keeps it.
QString enderecoWhatsApp(const QString& celular, const QString& texto);
