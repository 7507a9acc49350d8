#pragma once
// Plain text for narrow receipt printers: the layout helpers the text generators use, the
// column and margin rules of the thermal print window, and its settings per origin in
// config.ini ("receber" for receipts, "caixafechamento" for the cash closing, empty for the
// bare section names).
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

// Pieces of `largura` characters joined by CR LF, regardless of words. Mode 0: all pieces;
// 1: all but the first (the result starts with CR LF); 2: only the first.
QString funcaoQuebraLinha(int largura, const QString& texto, int modo = 0);
// Shorter than `largura`: trunc((largura - length) / 2) fills before and after; else unchanged.
QString funcaoCentralizarTexto(int largura, const QString& texto, const QString& preencher = QStringLiteral(" "));
QString funcaoRepetirTexto(int vezes, const QString& texto);

// The text's lines (CR LF, LF or CR) with `margem` blanks before and after each, joined by LF.
QString aplicarMargensTermicas(const QString& texto, int margem);

inline constexpr int kColunasTermicasPadrao = 42;
inline constexpr int kColunasTermicasMinimo = 20;
inline constexpr int kColunasTermicasMaximo = 80;   // the slider stops here
inline constexpr int kColunasTermicasGuardadoMaximo = 99;
inline constexpr int kMargensTermicasMaximo = 5;
// The column count a stored TamanhoColuna gives once on the slider: digits from 20 to 99 are
// taken (and 81..99 stop at 80); anything else gives 42.
int colunasTermicasDoGuardado(const QString& guardado);

// What config.ini holds for one origin.
struct ConfigImpressaoTermica {
    std::optional<int> indiceImpressora; // PrinterIndex
    QString nomeImpressora;              // PrinterName: the index alone moves when printers come and go
    int colunas = kColunasTermicasPadrao;
    std::optional<int> margens;          // 0..5
    bool automatico = false;             // "auto" of the bare section
    std::optional<QFont> fonte;          // only when a face name is stored
};
QString secaoImpressoraTermica(const QString& origem);
QString secaoFonteTermica(const QString& origem);
ConfigImpressaoTermica lerConfigImpressaoTermica(const QString& origem);
// The stored printer among the installed ones: by its name when one is stored (a name no longer
// installed gives nothing), else by the stored index when it is in range.
std::optional<int> impressoraTermicaGuardada(const ConfigImpressaoTermica& c, const QStringList& instaladas);
bool gravarImpressoraTermica(const QString& origem, int indice, const QString& nome);
bool gravarColunasTermicas(const QString& origem, int colunas);
bool gravarMargensTermicas(const QString& origem, int margens);
bool gravarFonteTermica(const QString& origem, const QFont& fonte);
