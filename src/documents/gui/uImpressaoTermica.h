#pragma once
// The thermal print window: previews a plain text laid out for a receipt printer, lets the clerk
// change the columns, margins, font and printer (remembered per origin in config.ini), and
// prints it through the platform's print stand-in. A failed print job keeps the window open.
#include <QDialog>
#include <QFont>
#include <functional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;

class TformImpressaoTermica : public QDialog {
    Q_OBJECT
public:
    explicit TformImpressaoTermica(QWidget* parent = nullptr);
    ~TformImpressaoTermica() override;

    // Set by the caller before exec().
    QString OrigemID;
    QString tipoImpressao;
    std::function<QString(int colunas, const QString& tipo)> funcaoGerarTexto;
    QString textoSimplesDireto;

    int tamanhoColunaImpressao = 42;
    int impressorapadrao = -1; // index in the system's printer list; -1: the default printer

    // Loads the settings and shows the preview; with "auto" it prints at once and returns
    // without showing the window when the job went through.
    int exec() override;
    void done(int r) override;

    void carregarConfiguracoes();
    void gerarPreVisualizacao();
    // Sends the preview to the chosen printer; closes the window when the job went through,
    // otherwise says why and stays open.
    bool imprimir();
    void escolherImpressora();
    void escolherFonte();
    void mostrarConfiguracoes();
    QString impressoraEscolhida() const; // empty: the system's default

    QPlainTextEdit* memo1 = nullptr;
    QGroupBox* GroupBoxPreVisualizacao = nullptr;
    QGroupBox* GroupBoxConfiguracoes = nullptr;
    QSlider* TrackBarColunas = nullptr;
    QComboBox* comboMargens = nullptr;
    QLabel* lbimpressora = nullptr;
    QPushButton* bntAjustarFonte = nullptr;
    QPushButton* bntEscolherImpressora = nullptr;
    QPushButton* bntFechar = nullptr;
    QPushButton* bntImprimir = nullptr;
    QAction* acEscolherImpressoraPadrao = nullptr;
    QAction* acEscolherFontePadrao = nullptr;
    QAction* acAjustarColunas = nullptr;
    QAction* acTrocarImpressora = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void colunasMudaram(int valor);
    void margensMudaram(int indice);
    void aplicarFonte(const QFont& f);

    QFont m_fonte;
    QString m_nomeImpressora;
    bool m_carregando = false;
};
