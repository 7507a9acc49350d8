#pragma once
// The booklet generator's own store: gerador_dados.db3 (SQLite) in the program folder, on its
// own connection. It holds the payer (the first CLIENTES row is reused for every booklet and
// every receipt opened empty), the instalments of the last booklet, the A4 receipts and a
// company record. The tables are created when the file lacks them.
#include "base/Dinheiro.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

class Transacao;

QString nomeConexaoGerador();
// Opens the store (creating the file and its tables when missing); opening it again is harmless.
bool abrirGeradorDados(QString* erro);
void fecharGeradorDados();

// A payer row of the generator's CLIENTES (codigo 0: not stored yet).
struct PagadorGerador {
    int codigo = 0;
    QString nome, docFin, docId, logradouro, numero, complemento, bairro, cep, cidade, estado, av1, av2;
};

// A RECIBOS row (codigo 0: not stored yet).
struct ReciboGerador {
    int codigo = 0;
    int numero = 0;
    Dinheiro valor;
    int cliente = 0;
    QString extenso;
    QDate data;
    QString referente;
};

// The highest receipt number + 1, or 1 when there is none.
std::optional<int> proximoNumeroRecibo(QString* erro);
// The first payer row, or nothing stored (codigo 0) when the table is empty.
std::optional<PagadorGerador> primeiroPagadorGerador(QString* erro);
// Inside `t`: updates the payer's row (codigo > 0 and still there) or adds one and fills codigo.
bool gravarPagadorGerador(Transacao& t, PagadorGerador& pagador, QString* erro);
// Stores the payer (a new row when its codigo is 0, else that row) and the receipt pointing at
// it (likewise) in one transaction; fills both codes. Saving again updates the same rows.
bool gravarReciboGerador(PagadorGerador& pagador, ReciboGerador& recibo, QString* erro);
std::optional<ReciboGerador> lerReciboGerador(int codigo, QString* erro);

// Active clients of the main database, for the payer name lists.
std::optional<QStringList> nomesClientesAtivos(QString* erro);
// The active client of the main database with this name (case aside): its document and
// address as a payer (codigo stays 0); nothing stored when there is no such client.
std::optional<std::optional<PagadorGerador>> clienteAtivoComoPagador(const QString& nome, QString* erro);
