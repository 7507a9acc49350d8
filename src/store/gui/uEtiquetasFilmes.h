#pragma once
// "Etiquetas com Código de Barras": labels for the films chosen in the film search, so many per
// film or one per copy, starting at a given place of a sheet already partly used.
#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TformEtiquetasFilmes : public QDialog {
    Q_OBJECT
public:
    explicit TformEtiquetasFilmes(const QList<int>& filmes, QWidget* pai = nullptr);

    QLabel* rotuloFilmes;
    QRadioButton *opPorFilme, *opPorExemplar;
    QSpinBox *edPorFilme, *edInicio;
    QPushButton *bntVisualizar, *bntCancelar;

    void visualizar();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QList<int> m_filmes;
};
