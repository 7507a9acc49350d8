#pragma once
// "Gráficos" of the cash balance: money in and out per day and per payment form, and films
// rented per day, for a date range; printed through the report engine or saved as a PNG.
#include "finance/GraficosCaixa.h"

#include <QDialog>
#include <QImage>

class QChartView;
class QDateEdit;
class QLabel;
class QPushButton;
class QTabWidget;

class TformGraficosCaixa : public QDialog {
    Q_OBJECT
public:
    TformGraficosCaixa(const QDate& inicio, const QDate& fim, QWidget* parent = nullptr);
    ~TformGraficosCaixa() override;

    QDateEdit* datainicial;
    QDateEdit* datafinal;
    QPushButton* bntAtualizar;
    QPushButton* bntImprimir;
    QPushButton* bntExportar;
    QPushButton* bntFechar;
    QTabWidget* abas;
    QLabel* resumo;

    enum Grafico { PorDia, PorForma, Locacoes };
    static constexpr int quantidadeGraficos = 3;
    QChartView* grafico(Grafico g) const { return m_views[g]; }

    // What the charts show now (empty before the first load that worked).
    const std::optional<GraficosCaixa>& dados() const { return m_dados; }
    // Reads the range in the date boxes and redraws; false when the range or the query failed
    // (the user was told, the charts keep what they showed).
    bool atualizar();
    // The report graficos\CaixaGraficos.fr3 in the preview.
    void imprimir();
    // The chart on the current tab as a PNG file chosen in the file dialog; false when cancelled
    // or failed (told).
    bool exportarPng();

    // A chart drawn off screen at `tamanho` logical pixels (twice as many device pixels).
    static QImage imagemGrafico(const GraficosCaixa& d, Grafico g, const QSize& tamanho);
    static QString tituloGrafico(Grafico g);
    static QString textoPeriodo(const QDate& inicio, const QDate& fim);

private:
    void mostrarDados();
    QChartView* m_views[quantidadeGraficos] = {};
    std::optional<GraficosCaixa> m_dados;
};

// Opens the window modally for the range.
void abrirGraficosCaixa(const QDate& inicio, const QDate& fim, QWidget* pai);
