#pragma once
// Key filters for money edits: only digits, one comma and a leading sign get in; Enter moves on.
#include <QObject>

class QLineEdit;

class FiltroTeclaMoeda final : public QObject {
    Q_OBJECT
public:
    enum class Modo {
        Moeda,        // every typed amount
        SaldoInicial, // opening balances: no sign, at most two decimals
    };
    FiltroTeclaMoeda(Modo modo, QObject* parent);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Modo m_modo;
};

// The filter lives as long as the edit.
void instalarFiltroMoeda(QLineEdit* edicao);
void instalarFiltroSaldoInicial(QLineEdit* edicao);
