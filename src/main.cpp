/*
 * Starts the program. Options that only print or work on the database run and exit before any
 * window is made. Otherwise the translator, the gui platform and the start-up timing are
 * installed, and the maximized start window runs the event loop. The program folder is prepared
 * before every database option, and from then on a scope guard writes the start-up log on every
 * return.
 */
#include "app/ConexaoInicial.h"
#include "app/LinhaComandoBackup.h"
#include "app/gui/LigacoesModulos.h"
#include "app/gui/MedicaoAbertura.h"
#include "app/gui/uInicial.h"
#include "base/PastaPrograma.h"
#include "base/Programa.h"
#include "base/RegistroArquivo.h"
#include "db/Conexao.h"
#include "db/CriarBanco.h"
#include "db/PastaTravas.h"
#include "platform/EncerramentoPorSinal.h"
#include "platform/gui/AplicacaoProtegida.h"
#include "platform/gui/PlataformaGui.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QTextStream>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QElapsedTimer desdeMain;
    desdeMain.start();
    // The options that only print need no display (a server without X, a script).
    for (int i = 1; i < argc; ++i)
        if ((qstrcmp(argv[i], "--criar-banco") == 0 || qstrcmp(argv[i], "--versao") == 0
                || qstrcmp(argv[i], "--backup") == 0 || qstrcmp(argv[i], "--restaurar") == 0
                || qstrcmp(argv[i], "--verificar-backup") == 0)
            && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    // Built only after the loop above, because the platform plugin is picked when the application
    // object is created. A QT_QPA_PLATFORM the user already set is never overridden.
    AplicacaoProtegida app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantri_Video_Vizerido"));
    QApplication::setApplicationVersion(programa().versaoArquivo);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));

    QCommandLineParser opcoes;
    opcoes.setApplicationDescription(QStringLiteral("Vantri Vídeo Vizerido - controle de locadora"));
    opcoes.addHelpOption();
    const QCommandLineOption pasta(QStringLiteral("pasta"), QStringLiteral("Pasta do programa."), QStringLiteral("DIR"));
    const QCommandLineOption versao(QStringLiteral("versao"), QStringLiteral("Mostra a versão e sai."));
    const QCommandLineOption criar(QStringLiteral("criar-banco"),
        QStringLiteral("Cria ou atualiza o banco de dados de config-local.ini e sai."));
    const QCommandLineOption backup(QStringLiteral("backup"),
        QStringLiteral("Faz o backup (no ARQUIVO dado depois da opção, ou na pasta backups do programa), verifica-o e sai."));
    const QCommandLineOption restaurar(QStringLiteral("restaurar"),
        QStringLiteral("Restaura o backup ARQUIVO com segurança (o banco atual é guardado) e sai."), QStringLiteral("ARQUIVO"));
    const QCommandLineOption verificar(QStringLiteral("verificar-backup"),
        QStringLiteral("Restaura o backup ARQUIVO numa cópia temporária, conta as tabelas principais e sai."),
        QStringLiteral("ARQUIVO"));
    opcoes.addOptions({pasta, versao, criar, backup, restaurar, verificar});
    opcoes.addPositionalArgument(QStringLiteral("ARQUIVO"), QStringLiteral("O arquivo de --backup (opcional)."), QStringLiteral("[ARQUIVO]"));
    // process exits by itself on --help or a bad option. --backup takes no value: its optional
    // file comes as the first positional argument.
    opcoes.process(app);

    QTextStream saida(stdout);
    // Answered before the program folder is resolved or prepared.
    if (opcoes.isSet(versao)) {
        saida << programa().nomeExibicao << ' ' << programa().versaoArquivo << '\n';
        return 0;
    }
    programa().pasta = resolverPastaPrograma(opcoes.value(pasta), QApplication::applicationDirPath());
    instalarArquivosPrograma(programa().pasta);
    prepararPastaTravasFirebird(programa().pasta);
    // Whatever way the program ends, its start-up log is kept in the program folder.
    const auto guardarRegistro = qScopeGuard([] { gravarRegistro(); });

    // Prints one "criado:" line per created item. It then ends with the error on stderr and code
    // 1, or with code 0 and a note when nothing was created.
    if (opcoes.isSet(criar)) {
        const ResultadoCriarBanco r = criarBancoDoPrograma();
        for (const QString& c : r.criados)
            saida << "criado: " << c << '\n';
        if (!r.ok) {
            QTextStream(stderr) << "ERRO: " << r.erro << '\n';
            return 1;
        }
        if (r.criados.isEmpty())
            saida << "O banco de dados já está atualizado.\n";
        return 0;
    }

    QTextStream erros(stderr);
    // value(0) gives an empty string when --backup has no file argument; each command returns its
    // own exit code.
    if (opcoes.isSet(backup))
        return linhaComandoBackup(opcoes.positionalArguments().value(0), saida, erros);
    if (opcoes.isSet(restaurar))
        return linhaComandoRestaurar(opcoes.value(restaurar), saida, erros);
    if (opcoes.isSet(verificar))
        return linhaComandoVerificarBackup(opcoes.value(verificar), saida, erros);

    QTranslator qt;
    // Qt's own dialog texts in Brazilian Portuguese. If the catalogue is not found, the
    // untranslated texts stay.
    if (qt.load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qt);
    plataformaGuiInstalar();
    instalarMedicaoAbertura(desdeMain);
    // Armed only here in the real program, so limitarEncerramento stays a no-op in tests sharing
    // the process.
    permitirLimiteEncerramento();

    TformInicial janela;
    ligarModulos(&janela);
    janela.showMaximized();
    const int codigo = QApplication::exec();
    // The exit backup is done; what is left is closing windows and connections.
    limitarEncerramento(10, codigo);
    // After this return the window, then the log guard, then the application are destroyed. If
    // that takes more than 10 seconds, the limit thread ends the process with the same code.
    return codigo;
}
