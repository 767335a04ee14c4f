/*
 * Fills the new company's code lists from the old one. prenesiSifarnike copies tables, in many
 * cases after removing rows the new database already has, and then sets what belongs to the new
 * year. prenesiPartnere copies the partners by chosen columns and checks their delivery methods
 * against NACINI_ISPORUKE, so it has to run after prenesiSifarnike has filled that table.
 */
#include "yearend/yearendcodelists.h"

#include "db/database.h"
#include "db/streamedrows.h"
#include "db/tablerows.h"
#include "yearend/yearendtransfer.h"

namespace velto::yearend {

void prenesiSifarnike(db::Database &stara, db::Database &nova, int godina)
{
    const auto empty = [&](const char *table) { db::emptyTable(nova, QLatin1String(table)); };
    const auto copy = [&](const char *table) { db::copyTable(stara, nova, QLatin1String(table)); };
    // The rows the new company came with go first, so the copied ones cannot clash with them.
    empty("Konfiguracija");
    copy("Konfiguracija");
    // Must follow the copy: what it writes would be lost if the table were emptied afterwards.
    UpisiKonfiguracijuPrijenosa(nova, godina, false);
    copy("AMBALAZA");
    copy("GRUPE_A");
    empty("GRUPE_POREZA");
    copy("GRUPE_POREZA");
    // Just makes room by name; the partners themselves are carried by prenesiPartnere.
    nova.exec(QStringLiteral("DELETE FROM PARTNERI WHERE NAZIV IN (?, ?)"),
              {dobavljacPrijenosa, QStringLiteral("Kupac u maloprodaji")});
    copy("PLANER");
    empty("PODACI_FIRME");
    copy("PODACI_FIRME");
    // The copy brings the old company's year along, so the new one is set after it.
    nova.exec(QStringLiteral("UPDATE PODACI_FIRME SET AktualnaGodina = ?"), {godina});
    copy("SKLADISTA");
    copy("USLUGE");
    // Emptied without a copy: no exchange rates are carried over.
    empty("VALUTE_TECAJ");
    // Removes one currency, not the whole table, before the old company's currencies arrive.
    nova.exec(QStringLiteral("DELETE FROM VALUTE WHERE SIFRA = 1"));
    copy("VALUTE");
    empty("NACINI_ISPORUKE");
    copy("NACINI_ISPORUKE");
    empty("CJENICI");
    copy("CJENICI");
    empty("TIPOVI_KARTICA");
    copy("TIPOVI_KARTICA");
    nova.exec(QStringLiteral("DELETE FROM KORISNICI WHERE Username = 'admin'"));
    copy("KORISNICI");
    for (const char *table : {"KPI_TIPOVI_UPISA", "KONTAKTI_TIPOVI_UPISA"}) {
        // Row 1 stays as the new company has it. The same condition on the copy keeps the old row
        // 1 out, so it cannot arrive twice.
        nova.exec(QStringLiteral("DELETE FROM %1 WHERE SIFRA <> 1").arg(QLatin1String(table)));
        db::copyTable(stara, nova, QLatin1String(table), QStringLiteral("SIFRA <> 1"));
    }
}

void prenesiPartnere(db::Database &stara, db::Database &nova)
{
    // Used for both the SELECT and the batch, so the values line up by position. SIFRA is among
    // them: partners keep their codes, unlike articles.
    const QStringList columns{
        QStringLiteral("SIFRA"),      QStringLiteral("NAZIV"),         QStringLiteral("ADRESA"),
        QStringLiteral("MJESTO"),     QStringLiteral("TELEFON"),       QStringLiteral("OIB"),
        QStringLiteral("\"MB/JMBG\""), QStringLiteral("ZIRO_RACUN"),   QStringLiteral("OSTALO"),
        QStringLiteral("RABAT"),      QStringLiteral("ODGODA"),        QStringLiteral("IZABRAN"),
        QStringLiteral("Kupac"),      QStringLiteral("Dobavljac"),     QStringLiteral("NacinIsporuke"),
        QStringLiteral("Cjenik")};
    db::StreamedRows rows = stara.readForward(
        QStringLiteral("SELECT %1 FROM PARTNERI ORDER BY SIFRA").arg(columns.join(QStringLiteral(", "))));
    db::RowBatch batch(nova, QStringLiteral("PARTNERI"), columns);
    while (rows.next()) {
        QVariantList row;
        for (int i = 0; i < columns.size(); ++i)
            row << rows.value(i);
        batch.add(row);
    }
    batch.finish();
    // A delivery method that is not in the new company's list becomes NULL, so no partner refers
    // to a code that does not exist there.
    nova.exec(QStringLiteral("UPDATE PARTNERI SET NacinIsporuke = NULL WHERE NacinIsporuke IS NOT NULL AND "
                             "NOT EXISTS (SELECT 1 FROM NACINI_ISPORUKE N WHERE N.SIFRA = PARTNERI.NacinIsporuke)"));
}

} // namespace velto::yearend
