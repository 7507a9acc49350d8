/*
 * Builds the names of per-employee settings files under configs/. It reads and writes a window's
 * size, position and state as INI keys, and each grid column's shown flag as "-1" or "0". A grid's
 * column layout is kept as an indented JSON document, written through QSaveFile.
 */
#include "widgets/LayoutsFormulario.h"

#include "base/IniFile.h"
#include "base/Programa.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {
// Names come from code, but a separator in one must not move the file out of configs/.
QString parteNome(const QString& s)
{
    QString r = s;
    // "a/b" and "a\b" both become "a_b"; every other character is kept.
    r.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    return r;
}

QString emConfigs(const QString& nome) { return pastaConfigs() + QLatin1Char('/') + nome; }

// Key and state texts of the INI files; reading and writing both use these.
const QLatin1StringView chaveLargura("Width"), chaveAltura("Height"), chaveEsquerda("Left"),
    chaveTopo("Top"), chaveEstado("WindowState");
const QLatin1StringView estadoNormal("wsNormal"), estadoMaximizado("wsMaximized");

// Indexed by int(Alinhamento) both when writing and when reading back.
const char* const nomesAlinhamento[] = {"", "esquerda", "centro", "direita"};
} // namespace

QString pastaConfigs() { return programa().arquivo(QStringLiteral("configs")); }

QString arquivoPosicoesFormulario(int funcionario)
{
    // Employee 7 gives "7config-forms.ini" under configs/.
    return emConfigs(QString::number(funcionario) + QStringLiteral("config-forms.ini"));
}

QString arquivoColunasPersonalizadas(int funcionario, const QString& pai)
{
    return emConfigs(QString::number(funcionario) + parteNome(pai) + QStringLiteral("colunas.ini"));
}

QString arquivoPosicoesDBGrid(const QString& versao, int funcionario, const QString& janela, const QString& grade)
{
    // The parts are joined with no separator between them.
    return emConfigs(parteNome(versao) + QString::number(funcionario) + parteNome(janela) + parteNome(grade)
        + QStringLiteral("Columns.rpc"));
}

PosicaoJanela posicaoRestaurada(const IniFile& ini, const QString& secao, const PosicaoJanela& projetada)
{
    // A missing key stays empty. One present but non-numeric value throws away the whole saved
    // position.
    std::optional<int> valores[4];
    const QLatin1StringView chaves[4] = {chaveLargura, chaveAltura, chaveEsquerda, chaveTopo};
    for (int i = 0; i < 4; ++i) {
        if (!ini.contem(secao, chaves[i]))
            continue;
        bool ok = false;
        const int v = ini.ler(secao, chaves[i]).trimmed().toInt(&ok);
        if (!ok)
            return projetada;
        valores[i] = v;
    }
    PosicaoJanela p = projetada;
    // Widths of 800 or less and heights of 600 or less keep the designed size: 1024 by 500 saved
    // gives width 1024 with the designed height.
    if (valores[0] && *valores[0] > 800)
        p.largura = *valores[0];
    if (valores[1] && *valores[1] > 600)
        p.altura = *valores[1];
    if (valores[2])
        p.esquerda = *valores[2];
    if (valores[3])
        p.topo = *valores[3];
    // A negative left or top becomes 0.
    p.esquerda = std::max(p.esquerda, 0);
    p.topo = std::max(p.topo, 0);
    const QString estado = ini.ler(secao, chaveEstado).trimmed();
    // Any other state text keeps the designed state.
    if (estado == estadoNormal)
        p.estado = EstadoJanela::Normal;
    else if (estado == estadoMaximizado)
        p.estado = EstadoJanela::Maximizada;
    return p;
}

void posicaoGravar(IniFile& ini, const QString& secao, const PosicaoJanela& atual)
{
    ini.gravar(secao, chaveLargura, QString::number(atual.largura));
    ini.gravar(secao, chaveAltura, QString::number(atual.altura));
    ini.gravar(secao, chaveEsquerda, QString::number(atual.esquerda));
    ini.gravar(secao, chaveTopo, QString::number(atual.topo));
    // Other states write no WindowState key, so whatever the file held before stays.
    if (atual.estado == EstadoJanela::Normal)
        ini.gravar(secao, chaveEstado, estadoNormal);
    else if (atual.estado == EstadoJanela::Maximizada)
        ini.gravar(secao, chaveEstado, estadoMaximizado);
}

std::optional<bool> colunaVisivelSalva(const IniFile& ini, const QString& secao, int indice)
{
    const QString v = ini.ler(secao, QStringLiteral("coluna") + QString::number(indice)).trimmed();
    // "-1" means shown and "0" hidden. Anything else, or a missing key, gives no answer, and the
    // caller decides.
    if (v == QLatin1String("-1"))
        return true;
    if (v == QLatin1String("0"))
        return false;
    return std::nullopt;
}

void colunasVisiveisGravar(IniFile& ini, const QString& secao, const QVector<bool>& visiveis)
{
    for (int i = 0; i < visiveis.size(); ++i)
        ini.gravar(secao, QStringLiteral("coluna") + QString::number(i),
            visiveis[i] ? QStringLiteral("-1") : QStringLiteral("0"));
}

bool campoNaoOcultavel(const QString& campo, const QStringList& camposFixos)
{
    // Whole names only: a fixed CLI_NOME must not pin every column whose name is part of it.
    return !campo.isEmpty() && camposFixos.contains(campo.trimmed(), Qt::CaseInsensitive);
}

QByteArray colunasGradeSerializar(const QVector<ColunaGrade>& colunas)
{
    QJsonArray lista;
    for (const ColunaGrade& c : colunas) {
        QJsonObject o;
        o.insert(QLatin1String("campo"), c.campo);
        o.insert(QLatin1String("titulo"), c.titulo);
        o.insert(QLatin1String("largura"), c.largura);
        // Written as a name, not a number, through nomesAlinhamento.
        o.insert(QLatin1String("alinhamento"), QLatin1String(nomesAlinhamento[int(c.alinhamento)]));
        o.insert(QLatin1String("visivel"), c.visivel);
        lista.append(o);
    }
    QJsonObject raiz;
    raiz.insert(QLatin1String("colunas"), lista);
    return QJsonDocument(raiz).toJson(QJsonDocument::Indented);
}

std::optional<QVector<ColunaGrade>> colunasGradeLer(const QByteArray& dados)
{
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(dados, &erro);
    // Bad JSON, a root that is not an object, or no "colunas" array rejects the whole document.
    if (erro.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonValue lista = doc.object().value(QLatin1String("colunas"));
    if (!lista.isArray())
        return std::nullopt;
    QVector<ColunaGrade> r;
    for (const QJsonValue& v : lista.toArray()) {
        const QJsonObject o = v.toObject();
        ColunaGrade c;
        c.campo = o.value(QLatin1String("campo")).toString();
        // One column without a field or a numeric width rejects the whole list, not just that
        // column.
        if (c.campo.isEmpty() || !o.value(QLatin1String("largura")).isDouble())
            return std::nullopt;
        c.titulo = o.value(QLatin1String("titulo")).toString();
        c.largura = o.value(QLatin1String("largura")).toInt();
        // A missing "visivel" means shown; a missing title is empty.
        c.visivel = o.value(QLatin1String("visivel")).toBool(true);
        const QString a = o.value(QLatin1String("alinhamento")).toString();
        for (int i = 0; i < 4; ++i)
            if (a == QLatin1String(nomesAlinhamento[i]))
                c.alinhamento = Alinhamento(i);
        r.append(c);
    }
    return r;
}

bool colunasGradeGravarArquivo(const QString& caminho, const QVector<ColunaGrade>& colunas)
{
    // Creates the folder first. QSaveFile writes a temporary file and commit() replaces the target
    // only when every write succeeded, so a failure leaves the old layout in place.
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(colunasGradeSerializar(colunas));
    return f.commit();
}

std::optional<QVector<ColunaGrade>> colunasGradeLerArquivo(const QString& caminho)
{
    QFile f(caminho);
    // A missing or unreadable file gives no layout, just as bad content does.
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return colunasGradeLer(f.readAll());
}
