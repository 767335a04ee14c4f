/*
 * Reads the rights of users from KORISNICI and keeps its right columns complete. redKorisnika
 * fetches the whole row, imaPravo reads one column from it, and korisnikImaPravo joins the two
 * with a fresh query at each call, not from the program state. pravaKorisnika is the source of the
 * column names: stupciPrava takes its list from there, and DopuniStupcePrava adds those the table
 * lacks. It has to run before code that writes these columns, since an older company may not have
 * them.
 */
#include "state/userrights.h"

#include "db/catalog.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/transaction.h"
#include "db/values.h"
#include "state/programstate.h"


namespace velto {

// Pairs a column with a pointer to a bool member, so that a loop over the table can fill the
// rights through state().*pravo without naming each field. The column texts must be spelled as in
// pravaKorisnika: DopuniStupcePrava adds no others, and imaPravo reads a missing column as a right
// not given.
const QList<PravoStanja> &pravaStanja()
{
    static const QList<PravoStanja> table = {
        { QStringLiteral("Vidljive nabavne cijene"), &ProgramState::VidljiveNabavneCijene },
        { QStringLiteral("Dozvoljena promjena cijene"), &ProgramState::DozvoljenaPromjenaCijene },
        { QStringLiteral("Dozvoljen Z kase"), &ProgramState::DozvoljenZKase },
        { pravoKnjizenja, &ProgramState::DozvoljenoKnjizenje },
    };
    return table;
}

// stupac is the name in the database, written without Croatian marks, and natpis is only its
// caption. A new row here is enough for DopuniStupcePrava to add the column to older companies.
// Changing an existing stupac does the same: the table gains a new column that is 0 for everyone
// but admin, and the rights given under the old name are no longer read.
const QList<PravoKorisnika> &pravaKorisnika()
{
    // clang-format off
    static const QList<PravoKorisnika> table = {
        {QStringLiteral("Sifarnici"), QStringLiteral("Šifarnici")},
        {pravoKnjizenja, QStringLiteral("Knjiženje")},
        {QStringLiteral("Primka"), QStringLiteral("Primka")},
        {pravoRacuna, QStringLiteral("Račun")},
        {QStringLiteral("POS"), QStringLiteral("POS kasa")},
        {QStringLiteral("Otpremnica"), QStringLiteral("Otpremnica")},
        {QStringLiteral("Izmjena cijena"), QStringLiteral("Izmjena cijena")},
        {QStringLiteral("Meduskladisnica"), QStringLiteral("Međuskladišnica")},
        {QStringLiteral("Povratnica dobavljacu"), QStringLiteral("Povratnica dobavljaču")},
        {QStringLiteral("Radni nalog"), QStringLiteral("Radni nalog")},
        {QStringLiteral("Radni nalog dorada"), QStringLiteral("Radni nalog dorada")},
        {QStringLiteral("Specifikacija"), QStringLiteral("Specifikacija")},
        {QStringLiteral("Rashod"), QStringLiteral("Rashod")},
        {QStringLiteral("Odjava"), QStringLiteral("Odjava")},
        {QStringLiteral("Ponuda"), QStringLiteral("Ponuda")},
        {QStringLiteral("Predracun"), QStringLiteral("Predračun")},
        {QStringLiteral("Narudzbenica"), QStringLiteral("Narudžbenica")},
        {QStringLiteral("Rezervacija"), QStringLiteral("Rezervacija")},
        {QStringLiteral("Inventura"), QStringLiteral("Inventura")},
        {QStringLiteral("Dopis"), QStringLiteral("Dopis")},
        {QStringLiteral("Prijenos"), QStringLiteral("Prijenos")},
        {QStringLiteral("Promjene"), QStringLiteral("Promjene")},
        {QStringLiteral("URA IRA"), QStringLiteral("URA i IRA")},
        {QStringLiteral("Obrt"), QStringLiteral("Obrt")},
        {QStringLiteral("Knjiga popisa"), QStringLiteral("Knjiga popisa")},
        {QStringLiteral("Rekapitulacije"), QStringLiteral("Rekapitulacije")},
        {QStringLiteral("Blagajnicki izvjestaj"), QStringLiteral("Blagajnički izvještaj")},
        {QStringLiteral("Kartice artikala"), QStringLiteral("Kartice artikala")},
        {QStringLiteral("Prodaja"), QStringLiteral("Prodaja")},
        {QStringLiteral("Dodatni ispisi"), QStringLiteral("Dodatni ispisi")},
        {QStringLiteral("Saldakonti kupaca"), QStringLiteral("Saldakonti kupaca")},
        {QStringLiteral("Saldakonti dobavljaca"), QStringLiteral("Saldakonti dobavljača")},
        {QStringLiteral("Grafikoni"), QStringLiteral("Grafikoni")},
        {QStringLiteral("Cjenici"), QStringLiteral("Cjenici")},
        {QStringLiteral("Stanje na skladistu"), QStringLiteral("Stanje na skladištu")},
        {QStringLiteral("Vidljive nabavne cijene"), QStringLiteral("Vidljive nabavne cijene")},
        {QStringLiteral("Dozvoljena promjena cijene"), QStringLiteral("Dozvoljena promjena cijene")},
        {QStringLiteral("Dozvoljen Z kase"), QStringLiteral("Dozvoljen Z kase")},
        {QStringLiteral("Brisanje racuna"), QStringLiteral("Brisanje računa")},
    };
    // clang-format on
    return table;
}

const QStringList &stupciPrava()
{
    // The lambda runs once, on the first call, and later calls return the same list.
    static const QStringList columns = [] {
        QStringList names;
        for (const PravoKorisnika &pravo : pravaKorisnika())
            names << pravo.stupac;
        return names;
    }();
    return columns;
}

// SELECT * keeps the query valid for a company that lacks a right column, which imaPravo then
// notices in the record. With "Ana" stored, "ana" finds the row by its key, but the comparison
// after it gives nullopt.
std::optional<QSqlRecord> redKorisnika(db::Database &db, const QString &korisnik)
{
    // The look-up ignores letter case; the name must match exactly all the same.
    QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM KORISNICI WHERE %1 = %2")
                              .arg(db::croatianKey(QStringLiteral("Username")), db::croatianKey(QStringLiteral("?"))),
        { korisnik });
    if (!q.next() || q.value(QStringLiteral("Username")).toString() != korisnik)
        return std::nullopt;
    return q.record();
}

bool imaPravo(const QSqlRecord &red, const QString &stupac)
{
    // indexOf gives -1 for a missing column, and the test stops there with false.
    const int column = red.indexOf(stupac);
    return column >= 0 && db::isYes(red.value(column));
}

bool korisnikImaPravo(db::Database &db, const QString &korisnik, const QString &stupac)
{
    const std::optional<QSqlRecord> red = redKorisnika(db, korisnik);
    // The row is tested first, because an empty optional must not be dereferenced.
    return red && imaPravo(*red, stupac);
}

void DopuniStupcePrava(db::Database &db)
{
    // A company opened only for reading keeps what it has; the rights it
    // lacks stay not given.
    if (db.readOnly())
        return;
    const QStringList missing = db::missingColumns(db, QStringLiteral("KORISNICI"), stupciPrava());
    if (missing.isEmpty())
        return;
    // One transaction ties each new column to its grant. Were a column kept without its UPDATE,
    // the next run would no longer find it missing and admin would stay without the right.
    db::Transaction transaction(db);
    for (const QString &column : missing) {
        // DEFAULT 0 fills the rows already there, as NOT NULL demands. The name goes through
        // sqlName because some contain a space, such as URA IRA.
        db.exec(
            QStringLiteral("ALTER TABLE KORISNICI ADD COLUMN %1 INTEGER NOT NULL DEFAULT 0").arg(db::sqlName(column)));
        // The administrator grants every right: a right he lacked too could
        // be given by nobody.
        db.exec(QStringLiteral("UPDATE KORISNICI SET %1 = ? WHERE Username = ?").arg(db::sqlName(column)),
                {db::Yes, administrator});
    }
    // Comes after the loop, so that with two columns missing all four statements are committed
    // together.
    transaction.commit();
}

} // namespace velto
