#pragma once
// The per-employee layout files under configs/ and the rules for reading them back: window
// position and size (config-forms.ini), the columns a user chose to see (…colunas.ini) and the
// whole column layout of a grid (…Columns.rpc). No widgets here: the window side converts.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class IniFile;

QString pastaConfigs();
// configs/<employee>config-forms.ini
QString arquivoPosicoesFormulario(int funcionario);
// configs/<employee><grid's parent>colunas.ini
QString arquivoColunasPersonalizadas(int funcionario, const QString& pai);
// configs/<version><employee><window><grid>Columns.rpc: a new version never reads an old layout.
QString arquivoPosicoesDBGrid(const QString& versao, int funcionario, const QString& janela, const QString& grade);

enum class EstadoJanela { Normal, Maximizada, Minimizada };

struct PosicaoJanela {
    int largura = 0;
    int altura = 0;
    int esquerda = 0;
    int topo = 0;
    EstadoJanela estado = EstadoJanela::Normal;
    bool operator==(const PosicaoJanela&) const = default;
};

// Where the window reopens: the designed position with the saved values applied. Small saved
// sizes are ignored (a window is never reopened smaller than 801 × 601 from the file), a
// negative edge becomes 0, and any value that is not a number keeps the whole design.
PosicaoJanela posicaoRestaurada(const IniFile& ini, const QString& secao, const PosicaoJanela& projetada);
// A minimized window keeps the WindowState it had.
void posicaoGravar(IniFile& ini, const QString& secao, const PosicaoJanela& atual);

// Saved choice for column `indice`: true shown ("-1"), false hidden ("0"), empty when the file
// says nothing usable (the column keeps its designed visibility).
std::optional<bool> colunaVisivelSalva(const IniFile& ini, const QString& secao, int indice);
void colunasVisiveisGravar(IniFile& ini, const QString& secao, const QVector<bool>& visiveis);
// The columns a window passes as never hidden (field names, any case).
bool campoNaoOcultavel(const QString& campo, const QStringList& camposFixos);

enum class Alinhamento { Padrao, Esquerda, Centro, Direita }; // Padrao: as the grid's model says

struct ColunaGrade {
    QString campo;
    QString titulo;
    int largura = 0;
    Alinhamento alinhamento = Alinhamento::Padrao;
    bool visivel = true;
    bool operator==(const ColunaGrade&) const = default;
};

// Columns in display order. Reading returns nothing for a damaged file.
QByteArray colunasGradeSerializar(const QVector<ColunaGrade>& colunas);
std::optional<QVector<ColunaGrade>> colunasGradeLer(const QByteArray& dados);
bool colunasGradeGravarArquivo(const QString& caminho, const QVector<ColunaGrade>& colunas);
std::optional<QVector<ColunaGrade>> colunasGradeLerArquivo(const QString& caminho);
