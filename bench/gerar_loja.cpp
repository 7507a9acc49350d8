// Generates (once) the store-scale database bench_loja measures on, and prints where it is kept.
//   gerar_loja [--clientes N] [--filmes N] [--locacoes N] [--caixa N] [--periodos N] [--receber N]
//              [--funcionarios N] [--novo]
#include "GeradorLoja.h"
#include "OpcoesLoja.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the photos and covers are drawn as images
    QCommandLineParser opcoes;
    opcoes.setApplicationDescription(QStringLiteral("Gera o banco de medição do tamanho de uma loja (guardado em $VV_BENCH_DADOS "
                                                    "ou /tmp/vv-bench) e mostra onde ficou."));
    opcoes.addHelpOption();
    const QCommandLineOption novo(QStringLiteral("novo"), QStringLiteral("Gera de novo mesmo se já existir."));
    opcoes.addOption(novo);
    adicionarOpcoesTamanhos(opcoes);
    opcoes.process(app);
    const TamanhosLoja t = tamanhosDasOpcoes(opcoes);
    if (opcoes.isSet(novo))
        QFile::remove(arquivoLoja(t));
    QString erro;
    bool gerado = false;
    const QString arquivo = garantirLoja(t, &erro, &gerado);
    if (arquivo.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(erro));
        return 1;
    }
    std::printf("%s%s\n", qPrintable(arquivo), gerado ? "" : " (já existia)");
    return 0;
}
