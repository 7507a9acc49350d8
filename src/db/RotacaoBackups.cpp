/*
 * Keeps only the newest dated daily backups. It finds files matching the fixed name pattern, sorts
 * them by the date in their names and deletes those past the number kept. The program-level call
 * does this on the backups folder with its subfolders and on the copies folder without them.
 */
#include "db/RotacaoBackups.h"

#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/funcaoBackup.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <utility>
#include <vector>

int backupsParaManter()
{
    bool ok = false;
    const int n = funcaoConfigINILer(QStringLiteral("Backup"), QStringLiteral("Manter"), configLocal(), QStringLiteral("30"))
                      .toInt(&ok);
    // A non-number, zero or negative setting falls back to 30; for example, "0" gives 30.
    return ok && n >= 1 ? n : 30;
}

QStringList apagarBackupsAntigos(const QString& pastaBackups, const QString& base, int manter, bool subpastas)
{
    // The base is escaped so it matches literally; only the date part varies.
    const QRegularExpression nome(QStringLiteral("^") + QRegularExpression::escape(base)
        + QStringLiteral("_backup_(\\d{4}_\\d{2}_\\d{2})\\.fbk$"));
    std::vector<std::pair<QDate, QString>> achados;
    QDirIterator it(pastaBackups, {QStringLiteral("*.fbk")}, QDir::Files,
        subpastas ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        const QString caminho = it.next();
        const auto m = nome.match(QFileInfo(caminho).fileName());
        if (!m.hasMatch())
            continue;
        const QDate data = QDate::fromString(m.captured(1), QStringLiteral("yyyy_MM_dd"));
        // A well-formed name with an impossible date, such as month 13, matches but is skipped, so
        // it is never deleted.
        if (data.isValid())
            achados.emplace_back(data, caminho);
    }
    std::sort(achados.begin(), achados.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList apagados;
    // Sorted newest first, so indices from manter on are the older files. For example, 35 files
    // with manter 30 deletes indices 30 to 34; a manter below 1 counts as 1.
    for (size_t i = size_t(std::max(manter, 1)); i < achados.size(); ++i)
        if (QFile::remove(achados[i].second))
            apagados << achados[i].second;
    return apagados;
}

QStringList apagarBackupsAntigosDoPrograma()
{
    const QString base = nomeBaseBackup(programa().nomeExibicao, programa().versao);
    QStringList apagados = apagarBackupsAntigos(programa().arquivo(QStringLiteral("backups")), base, backupsParaManter());
    const QString copias = funcaoConfigINILer(QStringLiteral("Backup"), QStringLiteral("CaminhoAutomatico"), configLocal()).trimmed();
    if (!copias.isEmpty())
        apagados += apagarBackupsAntigos(copias, base, backupsParaManter(), false);
    return apagados;
}
