#pragma once
// Program-wide state: who is logged in, the program folder, the open cash period, the start-up log.
#include <QString>
#include <QStringList>

struct Programa {
    QString nomeExibicao = QStringLiteral("Vantri Vídeo Vizerido");
    QString versao = QStringLiteral("1.2");                 // used in backup names and layout files
    QString versaoArquivo = QStringLiteral("1.2.0.0");      // file version shown in captions
    QString nomeExecutavel = QStringLiteral("Vantri_Video_Vizerido.exe");
    QString tituloAplicacao = QStringLiteral(".:: Vantri Controle Financeiro ::.");
    QString arquivoAjuda = QStringLiteral("ajuda.html");
    QString pasta;                                           // program folder, no trailing slash

    int funcionarioCodigo = 0;
    QString funcionarioNome;
    bool caixaAberto = false;
    int caixaControleAtual = 0;
    QStringList logInicial;                                  // the hidden start-up log

    QString caminhoBancoPadrao() const { return arquivo(QStringLiteral("VIZERIDO_DADOS.FDB")); }
    QString arquivo(const QString& relativo) const;          // program folder + relative path
    QString legendaMensagem() const { return nomeExibicao + QStringLiteral(" - Mensagem"); }
    QString legendaMensagemVersao() const
    {
        return nomeExibicao + QLatin1Char(' ') + versaoArquivo + QStringLiteral(" - Mensagem");
    }
    void log(const QString& linha) { logInicial.append(linha); }
};

Programa& programa();
// Tests start every case from a clean state in the given folder.
void programaReiniciar(const QString& pasta);
