#include "core/multiuser.h"

#include "core/freequantities.h"
#include "db/codeowners.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"

#include <QSqlQuery>

#include <QStringList>

namespace velto::core {

namespace {

QStringList tablesOf(PrivremeneStavke kind)
{
    switch (kind) {
    case PrivremeneStavke::Meduskladisnice:
        return {QStringLiteral("STAVKE_MEDUSKLADISNICA_PRIVREMENO")};
    case PrivremeneStavke::IzmjeneCijena:
        return {QStringLiteral("STAVKE_IZMJENA_CIJENA_PRIVREMENO")};
    case PrivremeneStavke::Narudzbenice:
        return {QStringLiteral("STAVKE_NARUDZBENICE_PRIVREMENO")};
    case PrivremeneStavke::Inventure:
        return {QStringLiteral("STAVKE_INVENTURA_PRIVREMENO"), QStringLiteral("INVENTURE_PRIVREMENO")};
    case PrivremeneStavke::Specifikacije:
        return {QStringLiteral("STAVKE_SPECIFIKACIJA_PRIVREMENO")};
    case PrivremeneStavke::Rezervacije:
        return {QStringLiteral("STAVKE_REZERVACIJA_PRIVREMENO")};
    case PrivremeneStavke::RadniNalozi:
        return {QStringLiteral("STAVKE_RADNIH_NALOGA_PRIVREMENO"),
                QStringLiteral("STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO")};
    case PrivremeneStavke::Racuni:
        return {QStringLiteral("STAVKE_RACUNA_PRIVREMENO")};
    case PrivremeneStavke::Primke:
        return {QStringLiteral("STAVKE_PRIMKE_PRIVREMENO")};
    case PrivremeneStavke::PovratniceDobavljacima:
        return {QStringLiteral("STAVKE_POVRATNICA_DOBAVLJACIMA_PRIVREMENO")};
    case PrivremeneStavke::Rashodi:
        return {QStringLiteral("STAVKE_RASHODA_PRIVREMENO")};
    case PrivremeneStavke::Izdatnice:
        return {QStringLiteral("STAVKE_IZDATNICA_PRIVREMENO")};
    case PrivremeneStavke::Povratnice:
        return {QStringLiteral("STAVKE_POVRATNICA_PRIVREMENO")};
    case PrivremeneStavke::Odjave:
        return {QStringLiteral("STAVKE_ODJAVA_PRIVREMENO")};
    }
    return {};
}

// Every table of temporary lines, those of windows with codes of their
// own included, and the marks of prints.
const char *const everyTemporaryTable[] = {
    "OZNAKE_ISPISA",
    "STAVKE_RACUNA_PRIVREMENO",
    "STAVKE_RACUNA_DJELATNICI_PRIVREMENO",
    "STAVKE_RACUNA_DODATNI_PODACI_PRIVREMENO",
    "STAVKE_PRIMKE_PRIVREMENO",
    "STAVKE_MALOPRODAJNE_PRIMKE_PRIVREMENO",
    "STAVKE_IZMJENA_CIJENA_PRIVREMENO",
    "STAVKE_REZERVACIJA_PRIVREMENO",
    "STAVKE_SPECIFIKACIJA_PRIVREMENO",
    "STAVKE_MEDUSKLADISNICA_PRIVREMENO",
    "STAVKE_MALOPRODAJNE_MEDUSKLADISNICE_PRIVREMENO",
    "STAVKE_INVENTURA_PRIVREMENO",
    "INVENTURE_PRIVREMENO",
    "STAVKE_RASHODA_PRIVREMENO",
    "STAVKE_ODJAVA_PRIVREMENO",
    "STAVKE_IZDATNICA_PRIVREMENO",
    "STAVKE_POVRATNICA_PRIVREMENO",
    "STAVKE_NARUDZBENICE_PRIVREMENO",
    "STAVKE_POVRATNICA_DOBAVLJACIMA_PRIVREMENO",
    "STAVKE_RADNIH_NALOGA_PRIVREMENO",
    "STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO",
    "STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO",
    "STAVKE_RADNIH_NALOGA_DORADA_USLUGE_PRIVREMENO",
};

// Every code that has a row of Multiuser or tags temporary lines.
QList<int> codesInUse(db::Database &db)
{
    QString sql = QStringLiteral("SELECT SIFRA FROM Multiuser");
    for (const char *table : everyTemporaryTable)
        sql += QStringLiteral(" UNION SELECT Multiuser_sifra FROM %1").arg(QLatin1String(table));
    QSqlQuery query = db.exec(sql);
    QList<int> codes;
    while (query.next())
        if (!query.value(0).isNull())
            codes << query.value(0).toInt();
    return codes;
}

// Gives back what the codes left: the holds of their lines, their
// temporary lines and prints' marks, and their rows of Multiuser.
void giveBackCodes(db::Database &db, const QList<int> &codes)
{
    // The lots their sales, transfer, write-off and removal lines hold get
    // back what they held; no other lot is touched.
    QStringList tables;
    for (const char *table : everyTemporaryTable)
        tables << QLatin1String(table);
    giveBackHoldsOf(db, tables, codes);
    QStringList marks;
    QVariantList values;
    for (int code : codes) {
        marks << QStringLiteral("?");
        values << code;
    }
    const QString among = marks.join(u',');
    // Table names come from the list above, never from outside.
    for (const char *table : everyTemporaryTable)
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Multiuser_sifra IN (%2)").arg(QLatin1String(table), among), values);
    db.exec(QStringLiteral("DELETE FROM Multiuser WHERE SIFRA IN (%1)").arg(among), values);
}

} // namespace

int NovaMultiuserSifra(db::Database &db)
{
    // The code is held before any other instance can see its row, so that
    // none takes it for the code of an instance that is gone.
    db::Transaction transaction(db);
    const int code = int(db.insert(QStringLiteral("INSERT INTO Multiuser DEFAULT VALUES")));
    db::holdCode(db, code);
    transaction.commit();
    return code;
}

void VratiSifreUgaslihInstanci(db::Database &db)
{
    // Under the write lock: no instance draws a code meanwhile, nor writes
    // lines under one.
    db::Transaction transaction(db);
    const QList<int> dead = db::deadCodes(db, codesInUse(db));
    if (dead.isEmpty())
        return;
    giveBackCodes(db, dead);
    transaction.commit();
}

void VratiSifreOveInstance(db::Database &db)
{
    const QList<int> own = db::codesHeldHere(db);
    if (own.isEmpty())
        return;
    db::Transaction transaction(db);
    giveBackCodes(db, own);
    transaction.commit();
    db::forgetCodes(db, own);
}

void VratiMultiuserSifru(db::Database &db, int code)
{
    db.exec(QStringLiteral("DELETE FROM Multiuser WHERE SIFRA = ?"), {code});
    db::forgetCodes(db, {code});
}

void ProvjeriSifruDokumenta(db::Database &db, int code)
{
    if (db::codesHeldHere(db).contains(code)
        && !db.scalar(QStringLiteral("SELECT 1 FROM Multiuser WHERE SIFRA = ?"), {code}).isValid())
        throw Error(QStringLiteral("Stavke dokumenta obrisane su dok je veza s bazom podataka bila prekinuta. "
                                   "Dokument nije proknjižen: zatvorite ga i upišite ponovno."));
}

void ProvjeriStavkeDokumenta(db::Database &db, PrivremeneStavke kind, int code)
{
    ProvjeriSifruDokumenta(db, code);
    // The lines' own table comes first; table names come from the list
    // above, never from outside.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Multiuser_sifra = ? LIMIT 1").arg(tablesOf(kind).first()),
                   {code})
             .isValid())
        throw Error(QStringLiteral("Dokument nema stavki."));
}

void ObrisiPrivremeneIVratiNaZalihu(db::Database &db, PrivremeneStavke kind, int code)
{
    db::Transaction transaction(db);
    giveBackHoldsOf(db, tablesOf(kind), { code });
    ObrisiPrivremene(db, kind, code);
    transaction.commit();
}

void ObrisiPrivremene(db::Database &db, PrivremeneStavke kind, int code)
{
    // Table names come from the list above, never from outside.
    for (const QString &table : tablesOf(kind))
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Multiuser_sifra = ?").arg(table), {code});
}

} // namespace velto::core
