#pragma once
// Which quick-access buttons an employee sees (config.ini "<code>BotoesTelaInicial") and where
// they go in the box. The widgets are built by the main window from these answers.
#include <QList>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

struct EntradaAcessoRapido {
    QString nome;    // the menu entry's name, also the key in config.ini
    QString legenda; // the menu entry's caption
    int imagem;      // index in the 32-pixel image list
};

// The nineteen entries that can become buttons, in their order.
const QList<EntradaAcessoRapido>& entradasAcessoRapido();
QString secaoBotoes(int funcionario);

// Names shown for the employee, in list order; nothing when config.ini has no section for him
// (the box then keeps its design-time buttons). Anything but "0" counts as shown.
std::optional<QStringList> botoesDoFuncionario(int funcionario);
// Whether each entry's box starts ticked in the customisation dialog.
bool botaoMarcado(int funcionario, const QString& nome);
// "Salvar": -1 for ticked, 0 for unticked, one key per entry.
bool gravarBotoes(int funcionario, const QMap<QString, bool>& marcados);

struct GeometriaBotoes {
    QList<QRect> botoes;
    int alturaCaixa = 0;
};
GeometriaBotoes geometriaBotoes(int larguraCaixa, int quantidade);
// The customisation dialog: width 250, 17 pixels per entry plus 160.
QSize tamanhoDialogoPersonalizar(int quantidade);
