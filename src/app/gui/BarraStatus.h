#pragma once
// BarraStatus: four panels (program and version, the store, the long date, the clock).
#include <QStatusBar>

class QLabel;

class BarraStatus : public QStatusBar {
    Q_OBJECT
public:
    explicit BarraStatus(QWidget* parent = nullptr);
    int quantidade() const { return 4; }
    QLabel* painel(int i) const { return m_paineis[i]; }
    void definir(int i, const QString& texto);

private:
    QLabel* m_paineis[4];
};

// Fits a panel to its text (every panel but the last); errors are ignored.
void funcaoAjustaStatusBar(BarraStatus* barra, int painel);
