#pragma once
// The sizes of the generated store as command-line options, shared by gerar_loja and bench_loja.
#include "GeradorLoja.h"

class QCommandLineParser;

void adicionarOpcoesTamanhos(QCommandLineParser& opcoes);
TamanhosLoja tamanhosDasOpcoes(const QCommandLineParser& opcoes);
