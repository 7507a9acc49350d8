#pragma once
// A long list read in parts: the first rows of the search at once, the next batch when the grid
// is scrolled to its end, every row on demand (reports print what the search found). The number
// of rows of the whole search comes from COUNT(*), asked only when someone wants it.
#include "db/ConsultaSql.h"

#include <QObject>
#include <optional>

class Dataset;
class QTableView;

class CargaPorPartes final : public QObject {
    Q_OBJECT
public:
    static constexpr int kPrimeiraLeva = 300;
    static constexpr int kProximaLeva = 1000;

    CargaPorPartes(Dataset* dados, QTableView* grade, QObject* pai);

    // Opens the first rows of c; false with the dataset's error (ultimoErro()).
    bool abrir(const ConsultaSql& c);
    // The next batch, when the last one came full.
    void buscarMais();
    void carregarTodos();
    // The same with a progress dialog that offers "Cancelar"; false when cancelled or on an error,
    // and the first rows are shown again.
    bool carregarTodosComProgresso(const QString& titulo);
    // After a save: the rows from just before the one whose `coluna` holds `chave`, found by its
    // place in the search (one count on the server) instead of reading every row up to it. False
    // when the row is no longer in the search or the statement cannot be placed; the first rows
    // are then shown.
    bool abrirNaLinha(const QString& coluna, const QVariant& chave);
    // Rows of the search before the first one held (0 unless opened at a row).
    int inicio() const { return m_inicio; }
    // Back to the first rows (after a report read every row): the memory goes back with them.
    void voltarAoInicio();
    // Every row of the search is held.
    bool completo() const;
    const ConsultaSql& consulta() const { return m_consulta; }
    // Rows of the whole search (nothing when the count fails); remembered until the next abrir().
    std::optional<int> total();
    // A row was added or removed: the remembered count goes (linhasMudaram() tells who shows it).
    void recontar();

signals:
    // The rows held changed (a new search, a further batch).
    void linhasMudaram();

private:
    void aplicarLimite();
    Dataset* m_dados;
    ConsultaSql m_consulta;
    int m_limite = 0;
    int m_inicio = 0;
    std::optional<int> m_total;
};

// "SELECT COUNT(*)" over the rows of a statement, its final ORDER BY left out.
ConsultaSql consultaContagem(const ConsultaSql& c);
// The place (1 = first) of the row whose `coluna` equals the last parameter, for a statement
// "SELECT * FROM ... ORDER BY ...": nothing when the statement has another shape.
std::optional<ConsultaSql> consultaPosicao(const ConsultaSql& c, const QString& coluna, const QVariant& chave);
