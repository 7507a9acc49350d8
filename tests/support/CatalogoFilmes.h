#pragma once
// Small film-catalogue fixtures written straight into the test database.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

enum class FormaRecebimento;
struct ResultadoLocacao;

struct FilmeTeste {
    int codigo;
    QString titulo;
    QString genero = QStringLiteral("ACAO");
    int preco = 1;
    int qtd = 1;
    QString tipo = QStringLiteral("DVD");
    QString dubLeg = QStringLiteral("DUB");
    QString ano;
    QString diretor;
    QString elenco;
    QByteArray foto;
};

bool inserirGenero(const QString& nome);
// Returns the new price class code (-1 on error).
int inserirPreco(const QString& nome, double valor);
bool inserirFilme(const FilmeTeste& f);
int inserirCliente(const QString& nome);
// status 0 = still out, -1 = returned.
bool inserirLocacao(int cliente, int filme, int status, const QDate& data = QDate(2026, 1, 10));
// One film rented through the counter's rule by employee 1, due in two days, worth `centavos`.
std::optional<ResultadoLocacao> locarFilme(int cliente, int filme, FormaRecebimento forma, int centavos = 500);
