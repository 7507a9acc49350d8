#pragma once
// What a list window adopts in one call: its position and size, the columns its employee chose,
// the grid's column layout and ordering by a click on a title, restored now and saved when the
// window closes. Everything is kept per employee (the one logged in at each save).
//
//     vincularGrade(ExibeDados, qClientes);
//     adotarLayouts(this, ExibeDados, qClientes, {QStringLiteral("CLI_NOME")});
#include <QObject>
#include <QPointer>
#include <QStringList>

class Dataset;
class QMenu;
class QTableView;
class QWidget;

struct OpcoesLayout {
    bool posicao = true;  // window position, size and state
    bool colunas = true;  // column chooser on the title's context menu
    bool layout = true;   // order, widths, titles, alignment and visibility of the columns
    bool ordenar = true;  // a click on a title orders the dataset's rows
};

class PersistenciaJanela : public QObject {
    Q_OBJECT
public:
    // Lives as a child of the window. Bind the grid to its dataset before adopting.
    PersistenciaJanela(QWidget* janela, QTableView* grade, Dataset* dataset, const QStringList& camposFixos,
        OpcoesLayout opcoes);

    QMenu* menuTitulo() const { return m_menu; }
    void gravar(); // what closing the window does

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void prepararGrade();
    void tituloClicado(int coluna);
    void atualizarIndicador();

    QWidget* m_janela;
    QPointer<QTableView> m_grade;
    QPointer<Dataset> m_dataset;
    QStringList m_fixos;
    OpcoesLayout m_opcoes;
    QMenu* m_menu = nullptr;
    int m_colunasPreparadas = 0;
};

// The window passes its grid and dataset only when it has a list; a window without one keeps
// just its position: adotarLayouts(this).
PersistenciaJanela* adotarLayouts(QWidget* janela, QTableView* grade = nullptr, Dataset* dataset = nullptr,
    const QStringList& camposFixos = {}, OpcoesLayout opcoes = {});
