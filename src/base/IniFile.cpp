/*
 * Keeps an INI file as a list of lines, each tagged with its section, so that a load, some edits
 * and a save keep comments, blank lines and headers where they were. carregar must run first,
 * since it fills the list and salvar rewrites the whole file from the list alone. achar is the one
 * lookup behind reading, testing and replacing a key.
 */
#include "base/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

IniFile::IniFile(QString caminho) : m_caminho(std::move(caminho)) {}

bool IniFile::carregar()
{
    m_linhas.clear();
    QFile f(m_caminho);
    // A missing file loads as empty and succeeds, so a first gravar followed by salvar creates it.
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray dados = f.readAll();
    QString texto = QString::fromUtf8(dados);
    if (texto.contains(QChar::ReplacementCharacter))
        texto = QString::fromLatin1(dados); // files written by older tools are Windows-1252
    QString secao;
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    for (int i = 0; i < linhas.size(); ++i) {
        QString l = linhas[i];
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
        // A file ending in a newline splits into a final empty string; dropping it keeps each load
        // and save from adding one more blank line.
        if (i == linhas.size() - 1 && l.isEmpty())
            break;
        const QString t = l.trimmed();
        Linha linha;
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            // The header name is the trimmed text between the brackets; every following line takes
            // it until the next header, and lines before any header get an empty section.
            secao = t.mid(1, t.size() - 2).trimmed();
            linha.secao = secao;
            linha.texto = l;
            linha.cabecalho = true;
        } else if (!t.startsWith(QLatin1Char(';')) && t.contains(QLatin1Char('='))) {
            // Reached only for lines that hold '=' and do not start with ';'; the key is split at
            // the first '=', so "a=b=c" gives key "a" and value "b=c".
            const int p = l.indexOf(QLatin1Char('='));
            linha.secao = secao;
            linha.chave = l.left(p).trimmed();
            // "ChecaPeguntarBackup = nao" means "nao", as every INI reader takes it.
            linha.valor = l.mid(p + 1).trimmed();
        } else {
            linha.secao = secao;
            linha.texto = l;
        }
        m_linhas.push_back(linha);
    }
    return true;
}

bool IniFile::salvar()
{
    QFileInfo info(m_caminho);
    QDir().mkpath(info.absolutePath());
    const bool novo = !info.exists();
    QSaveFile f(m_caminho);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QString texto;
    for (const Linha& l : m_linhas) {
        if (l.chave.isEmpty())
            texto += l.texto;
        else
            texto += l.chave + QLatin1Char('=') + l.valor;
        // Every line, the last one included, ends in CRLF whatever line ends the file had when it
        // was read.
        texto += QStringLiteral("\r\n");
    }
    f.write(texto.toUtf8());
    // It may hold the database password: only its owner reads it.
    if (info.fileName().compare(QStringLiteral("config-local.ini"), Qt::CaseInsensitive) == 0)
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!f.commit())
        return false;
    // novo was taken before QSaveFile wrote anything, so this second permission step applies only
    // when config-local.ini did not exist before.
    if (novo && info.fileName().compare(QStringLiteral("config-local.ini"), Qt::CaseInsensitive) == 0)
        QFile::setPermissions(m_caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

int IniFile::achar(const QString& secao, const QString& chave) const
{
    // Only the first match counts, so when a key appears twice in a section, ler returns and
    // gravar changes the earlier one.
    for (int i = 0; i < int(m_linhas.size()); ++i) {
        const Linha& l = m_linhas[size_t(i)];
        if (!l.chave.isEmpty() && l.secao.compare(secao, Qt::CaseInsensitive) == 0
            && l.chave.compare(chave, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString IniFile::ler(const QString& secao, const QString& chave, const QString& padrao) const
{
    const int i = achar(secao, chave);
    return i < 0 ? padrao : m_linhas[size_t(i)].valor;
}

bool IniFile::contem(const QString& secao, const QString& chave) const { return achar(secao, chave) >= 0; }

bool IniFile::temSecao(const QString& secao) const
{
    for (const Linha& l : m_linhas)
        if (l.cabecalho && l.secao.compare(secao, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QStringList IniFile::chaves(const QString& secao) const
{
    QStringList r;
    for (const Linha& l : m_linhas)
        if (!l.chave.isEmpty() && l.secao.compare(secao, Qt::CaseInsensitive) == 0)
            r << l.chave;
    return r;
}

void IniFile::gravar(const QString& secao, const QString& chave, const QString& valor)
{
    QString v = valor;
    // Line breaks are flattened so that one key stays on one line: "a\r\nb" becomes "a\r b" and
    // then "a b".
    v.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
    const int i = achar(secao, chave);
    if (i >= 0) {
        m_linhas[size_t(i)].valor = v;
        return;
    }
    // Append after the last line of the section, or a new section at the end.
    int ultima = -1;
    // ultima ends on the last header or key line of the section, so trailing comments and blanks
    // stay after the new key; when a section appears twice, its last occurrence receives the key.
    for (int k = 0; k < int(m_linhas.size()); ++k)
        if (m_linhas[size_t(k)].secao.compare(secao, Qt::CaseInsensitive) == 0
            && (m_linhas[size_t(k)].cabecalho || !m_linhas[size_t(k)].chave.isEmpty()))
            ultima = k;
    Linha nova;
    nova.secao = secao;
    nova.chave = chave;
    nova.valor = v;
    if (ultima >= 0) {
        m_linhas.insert(m_linhas.begin() + ultima + 1, nova);
    } else {
        // A section not yet present gets a "[secao]" header and the key appended at the end of the
        // file.
        Linha cab;
        cab.secao = secao;
        cab.texto = QLatin1Char('[') + secao + QLatin1Char(']');
        cab.cabecalho = true;
        m_linhas.push_back(cab);
        m_linhas.push_back(nova);
    }
}
