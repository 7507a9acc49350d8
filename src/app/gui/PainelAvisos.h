#pragma once
// panelAvisos: the heading "Avisos:" and six notice lines; a click asks for a refresh.
#include <QFrame>

class QLabel;

class PainelAvisos : public QFrame {
    Q_OBJECT
public:
    explicit PainelAvisos(QWidget* parent = nullptr);
    QLabel* linha(int i) const { return m_linhas[i]; }
    void definirLinha(int i, const QString& texto);

signals:
    void clicado();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QLabel* m_linhas[6];
};
