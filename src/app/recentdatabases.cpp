/*
 * Keeps the list of recent companies and the last warehouse of each in QSettings. Each change to
 * the list reads all three entries, rearranges them in memory and writes all three back.
 */
#include "app/recentdatabases.h"

#include <QCryptographicHash>
#include <QSettings>

namespace velto::app {

namespace {

constexpr int entries = 3;

QString key(int n)
{
    return QStringLiteral("ZadnjeBaze/Baza%1").arg(n);
}

// The result has three texts even when nothing is stored, so callers may index it without checking
// its size.
QStringList storedTexts()
{
    QSettings settings;
    QStringList list;
    for (int n = 1; n <= entries; ++n)
        list << settings.value(key(n)).toString();
    return list;
}

void store(const QStringList &list)
{
    QSettings settings;
    for (int n = 1; n <= entries; ++n)
        settings.setValue(key(n), list.value(n - 1));
}

// A company's key: its location's text may hold the separators of a
// settings key.
QString warehouseKey(const db::CompanyLocation &company)
{
    return QStringLiteral("ZadnjeSkladiste/")
        + QString::fromLatin1(
            QCryptographicHash::hash(company.text().toUtf8(), QCryptographicHash::Sha1).toHex());
}

} // namespace

QList<db::CompanyLocation> zadnjeBaze()
{
    QList<db::CompanyLocation> list;
    for (const QString &text : storedTexts())
        list << db::CompanyLocation::fromText(text);
    return list;
}

void ZapamtiZadnjuBazu(const db::CompanyLocation &company)
{
    const QString &path = company.text();
    QStringList list = storedTexts();
    if (path.isEmpty() || list[0] == path)
        return;
    // From A, B, C, recording B gives B, A, C.
    if (list[1] == path) {
        list.swapItemsAt(0, 1);
    } else {
        // Recording D gives D, A, B. Recording C gives C, A, B: the entry dropped is the old C
        // itself, so no duplicate remains.
        list.prepend(path);
        list.removeLast();
    }
    store(list);
}

void UkloniZadnjuBazu(int n)
{
    if (n < 1 || n > entries)
        return;
    QStringList list = storedTexts();
    list.removeAt(n - 1);
    // Pads the list back to three, so the last key is overwritten with an empty text.
    list.append(QString());
    store(list);
}

void ZapamtiZadnjeSkladiste(const db::CompanyLocation &company, int sifra)
{
    QSettings().setValue(warehouseKey(company), sifra);
}

std::optional<int> predlozenoSkladiste(const db::CompanyLocation &company, const QList<int> &skladista)
{
    // Tells a stored code 0 from a missing or unreadable value, for which toInt also returns 0.
    bool read = false;
    const int zadnje = QSettings().value(warehouseKey(company)).toInt(&read);
    if (read && skladista.contains(zadnje))
        return zadnje;
    if (skladista.size() == 1)
        return skladista.first();
    return std::nullopt;
}

} // namespace velto::app
