#pragma once
// What every measurement here shares: the median of a few runs, a statement read to the end
// straight through the driver (the engine's own cost), the process's resident memory, and the
// Markdown cells in the README's style (comma decimals).
#include "db/ConsultaSql.h"
#include "platform/Plataforma.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>

class QTableView;
class QWidget;

// Messages are recorded, questions answered with `resposta`.
class MensagensSilenciosas final : public IMensagens {
public:
    explicit MensagensSilenciosas(bool resposta = true) : m_resposta(resposta) {}
    void mostrar(Icone, const QString&, const QString& texto) override { ultima = texto; }
    bool perguntar(const QString&, const QString&) override { return m_resposta; }
    QString ultima;

private:
    bool m_resposta;
};

double mediana(QList<double> v);
// Median milliseconds of `vezes` runs of f.
double medir(const std::function<void()>& f, int vezes = 5);
// Milliseconds from f() to the grid having laid out and painted its rows.
double medirGrade(QTableView* grade, const std::function<void()>& f);
// Runs the statement and reads every column of every row; the number of rows.
int lerDireto(const ConsultaSql& c);
int lerDireto(QSqlDatabase db, const QString& sql, const QVariantList& parametros = {});
// "SELECT *" of `tabela` turned into its columns that are not blobs, as the program's datasets
// read a list (the pictures and long texts only when a row needs them).
ConsultaSql semBlobs(ConsultaSql c, const QString& tabela);
void teclarEnter(QWidget* w);

// VmRSS and VmHWM of this process, in KiB (0 where /proc is missing).
qint64 residenteKiB();
qint64 picoResidenteKiB();

// "7,5 ms", "31 ms", "2,62 s"
QString textoTempo(double ms);
// "1,4"; "n/d" when either side is missing
QString textoRazao(double programa, double direto);
// "100.000"
QString textoNumero(qint64 n);
QString textoMiB(qint64 kib);
