/*
 * Carries articles, and the data that hang on them, from the old company's database to the new one
 * under new codes. prenesiArtikle writes the articles and their vehicle data and returns a map
 * from old code to new. prenesiSastavnice needs that map, so it runs second, and it builds a
 * similar map of the bills before it writes their parts. Vehicle data, bills and parts whose
 * article is not in the map are left out.
 */
#include "yearend/yearendarticles.h"

#include "db/database.h"
#include "db/streamedrows.h"
#include "db/tablerows.h"

#include <optional>

namespace velto::yearend {

QHash<qint64, qint64> prenesiArtikle(db::Database &stara, db::Database &nova)
{
    QHash<qint64, qint64> noveSifre;
    // Column 0 is the old code, used for the order and the map but not written; columns 1 to 13
    // are the values that are carried. The loop below relies on this order.
    db::StreamedRows rows = stara.readForward(QStringLiteral(
        "SELECT SIFRA, NAZIV, JED_M, GRUPA_A, GRUPA_P, MIN_ZAL, OPIS, NAPOMENA, PAKOVANJE, CIJENA_U_VALUTI, VALUTA, "
        "\"CARINA%\", BARKOD, BarCodeString FROM ARTIKLI ORDER BY SIFRA"));
    // The columns the new company's articles are written in; REZERVIRANO
    // starts at 0, as nothing is reserved in the new year yet.
    const QStringList stupci{QStringLiteral("NAZIV"), QStringLiteral("JED_M"), QStringLiteral("GRUPA_A"),
                             QStringLiteral("GRUPA_P"), QStringLiteral("MIN_ZAL"), QStringLiteral("OPIS"),
                             QStringLiteral("REZERVIRANO"), QStringLiteral("NAPOMENA"), QStringLiteral("PAKOVANJE"),
                             QStringLiteral("CIJENA_U_VALUTI"), QStringLiteral("VALUTA"), QStringLiteral("\"CARINA%\""),
                             QStringLiteral("BARKOD"), QStringLiteral("BarCodeString")};
    const qsizetype rezervirano = stupci.indexOf(QStringLiteral("REZERVIRANO"));
    const QString insert = QStringLiteral("INSERT INTO ARTIKLI (%1) VALUES (%2)")
                               .arg(stupci.join(QStringLiteral(", ")),
                                    QStringList(stupci.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    // A file adds one prepared row at a time fastest. A server pays a round
    // trip for each statement: there the first article takes the code the
    // new company gives next, and the rest are written many to a statement
    // under the codes that follow it, as one by one they would get them.
    const bool poJedan = !nova.onServer();
    // Stays empty for a file, and on a server until the first article is in, so it also tells
    // whether the first code is known yet.
    std::optional<db::RowBatch> articles;
    qint64 novaSifra = 0;
    while (rows.next()) {
        QVariantList values;
        for (int i = 1; i < 14; ++i)
            values << rows.value(i);
        // The 13 values read have no REZERVIRANO. The 0 goes in at index 6 and moves NAPOMENA and
        // the rest up by one, so that all 14 match stupci.
        values.insert(rezervirano, 0);
        if (poJedan || !articles) {
            novaSifra = nova.insert(insert, values);
            // From here on the codes are given explicitly, so SIFRA joins the columns, in front.
            if (!poJedan)
                articles.emplace(nova, QStringLiteral("ARTIKLI"), QStringList{QStringLiteral("SIFRA")} + stupci);
        } else {
            // If the first article got 41, the next ones are written as 42, 43 and so on. This
            // holds as long as nothing else adds articles to the new company meanwhile.
            values.prepend(++novaSifra);
            articles->add(values);
        }
        noveSifre.insert(rows.value(0).toLongLong(), novaSifra);
    }
    // The articles are completed before the vehicle rows that refer to them are written.
    if (articles)
        articles->finish();
    // The same list serves the SELECT and the batch, so position i means the same column in both.
    // The names come quoted, hence the quotes in the search for SIFRA below.
    const QStringList vozila = db::sharedColumns(stara, nova, QStringLiteral("ARTIKLI_VOZILA"));
    db::StreamedRows podaci = stara.readForward(
        QStringLiteral("SELECT %1 FROM ARTIKLI_VOZILA ORDER BY SIFRA").arg(vozila.join(QStringLiteral(", "))));
    int sifra = 0;
    while (sifra < vozila.size() && vozila.at(sifra).compare(QStringLiteral("\"SIFRA\""), Qt::CaseInsensitive) != 0)
        ++sifra;
    db::RowBatch batch(nova, QStringLiteral("ARTIKLI_VOZILA"), vozila);
    while (podaci.next()) {
        const auto it = noveSifre.constFind(podaci.value(sifra).toLongLong());
        if (it == noveSifre.constEnd())
            continue; // of an article that is gone
        QVariantList row;
        // Just the article code is translated; the other columns pass through as read.
        for (int i = 0; i < vozila.size(); ++i)
            row << (i == sifra ? QVariant(*it) : podaci.value(i));
        batch.add(row);
    }
    batch.finish();
    return noveSifre;
}

void prenesiSastavnice(db::Database &stara, db::Database &nova, const QHash<qint64, qint64> &artikli)
{
    QHash<qint64, qint64> sastavnice;
    db::StreamedRows bills
        = stara.readForward(QStringLiteral("SELECT SIFRA_SASTAVNICE, SIFRA_ARTIKLA FROM SASTAVNICE ORDER BY SIFRA_SASTAVNICE"));
    while (bills.next()) {
        const auto artikl = artikli.constFind(bills.value(1).toLongLong());
        if (artikl == artikli.constEnd())
            continue;
        // Bills go in one at a time because each one's new code is needed for its parts.
        sastavnice.insert(bills.value(0).toLongLong(),
                          nova.insert(QStringLiteral("INSERT INTO SASTAVNICE (SIFRA_ARTIKLA) VALUES (?)"), {*artikl}));
    }
    db::StreamedRows parts = stara.readForward(QStringLiteral("SELECT SIFRA_SASTAVNICE, SIFRA_DIJELA, KOLICINA FROM STAVKE_SASTAVNICA "
                                                "ORDER BY SIFRA_SASTAVNICE, SIFRA_DIJELA"));
    db::RowBatch batch(nova, QStringLiteral("STAVKE_SASTAVNICA"),
                   {QStringLiteral("SIFRA_SASTAVNICE"), QStringLiteral("SIFRA_DIJELA"), QStringLiteral("KOLICINA")});
    while (parts.next()) {
        const auto bill = sastavnice.constFind(parts.value(0).toLongLong());
        const auto dio = artikli.constFind(parts.value(1).toLongLong());
        // A part is an article too, so both codes are translated. If either has no new code, this
        // part is dropped while the bill keeps its others.
        if (bill != sastavnice.constEnd() && dio != artikli.constEnd())
            batch.add({*bill, *dio, parts.value(2)});
    }
    batch.finish();
}

} // namespace velto::yearend
