#pragma once
// Money held exactly: a whole number of ten-thousandths of a real. Amounts are parsed from
// text without passing through floating point, added and multiplied exactly, rounded only by
// name (to the cent; to 0,05 with ties to even) and turned into a double or a decimal text
// only where the database or a legacy helper wants one.
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <compare>
#include <optional>

class Dinheiro {
public:
    static constexpr qint64 Escala = 10000; // ten-thousandths per real

    constexpr Dinheiro() = default;
    static constexpr Dinheiro deDezMilesimos(qint64 v) { return Dinheiro(v); }
    static constexpr Dinheiro deCentavos(qint64 c) { return Dinheiro(c * 100); }
    static constexpr Dinheiro deReais(qint64 r) { return Dinheiro(r * Escala); }
    // A value read from the database or an old helper: rounded to the nearest ten-thousandth
    // (to the cent from 10^11 on, where a double holds no more).
    static Dinheiro deDouble(double v);
    // NULL and invalid read as zero; doubles, integers and decimal texts ("12.34") convert.
    static Dinheiro doBanco(const QVariant& v);
    // "1234,56", "1.234,56", "R$ 1.234,56", "12.5", "-3,2", " 7 ": digits with at most four
    // decimals after one ',' or '.'; when both appear the last one is the decimal mark and the
    // others group thousands. Empty text is nothing; so is anything that is not a number.
    static std::optional<Dinheiro> doTexto(const QString& texto);
    // What a clerk types in a money field: "." only groups thousands (in threes), "," is the
    // decimal mark with at most two decimals, at most what DECIMAL(15,2) holds. "1.500" is
    // 1.500,00; "12,345", "1.50" and "12a" are nothing (the field says so).
    static std::optional<Dinheiro> digitado(const QString& texto);

    constexpr qint64 dezMilesimos() const { return m_v; }
    // Whole cents, rounded half away from zero.
    qint64 centavos() const;
    double paraDouble() const { return double(m_v) / double(Escala); }
    // What a DECIMAL(15,2) parameter receives: the amount rounded to the cent, as a double.
    QVariant paraBanco() const;

    Dinheiro arredondadoCentavos() const;      // half away from zero, as money is shown
    Dinheiro arredondado005() const;           // to 0,05, ties to even (instalment shares)
    // This amount times a percentage written as money ("12,5" percent = 12.5000), to the
    // ten-thousandth, half away from zero.
    Dinheiro percentual(const Dinheiro& porcento) const;
    // Splits into `partes` amounts rounded to the cent that add up exactly to this amount
    // (rounded to the cent): the remainder goes to the last part.
    QList<Dinheiro> dividir(int partes) const;

    // "1234,56": two decimals, decimal comma, no thousands mark, rounded to the cent.
    QString texto() const;
    // "R$ 1.234,56"
    QString moeda() const;

    constexpr bool zero() const { return m_v == 0; }
    constexpr bool negativo() const { return m_v < 0; }
    constexpr Dinheiro operator-() const { return Dinheiro(-m_v); }
    constexpr Dinheiro operator+(Dinheiro o) const { return Dinheiro(m_v + o.m_v); }
    constexpr Dinheiro operator-(Dinheiro o) const { return Dinheiro(m_v - o.m_v); }
    constexpr Dinheiro operator*(qint64 n) const { return Dinheiro(m_v * n); }
    constexpr Dinheiro& operator+=(Dinheiro o) { m_v += o.m_v; return *this; }
    constexpr Dinheiro& operator-=(Dinheiro o) { m_v -= o.m_v; return *this; }
    constexpr auto operator<=>(const Dinheiro&) const = default;

private:
    constexpr explicit Dinheiro(qint64 v) : m_v(v) {}
    qint64 m_v = 0;
};

constexpr Dinheiro operator*(qint64 n, Dinheiro d) { return d * n; }
Q_DECLARE_METATYPE(Dinheiro)
