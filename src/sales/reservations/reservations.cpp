/*
 * Posts, reads, redates and deletes reservations, keeping ARTIKLI.REZERVIRANO in step with the
 * posted lines. Lines wait in a temporary table under the program instance's code; posting adds
 * their quantities to the articles, moves them to the permanent table and empties the temporary
 * one. Deleting runs the other way, taking the quantities off before the lines go. Posting and
 * deleting each run in one transaction, so header, lines and reserved quantities change together.
 */
#include "sales/reservations/reservations.h"

#include "core/multiuser.h"
#include "core/numbering.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"

#include <QSqlQuery>

namespace velto::sales {

namespace {

const QString reservationPostingFailed = QStringLiteral("Greška kod knjiženja rezervacije");

bool postoji(db::Database &db, int skladiste, int godina, int broj)
{
    // Selecting the constant 1 means a found row gives a valid value whatever its columns hold.
    return db
        .scalar(QStringLiteral("SELECT 1 FROM REZERVACIJE WHERE SKLADISTE = ? AND GODINA = ? "
                               "AND \"BROJ REZERVACIJE\" = ?"),
            { skladiste, godina, broj })
        .isValid();
}

// The article's reserved quantity moved by the amount; false when the
// article is gone.
bool reserve(db::Database &db, int artikal, double kolicina)
{
    // In SQL, NULL plus a number is NULL, so an article never reserved has to count as 0: NULL
    // moved by 5 becomes 5. A negative amount releases, so 12 moved by -5 becomes 7.
    return db.exec(QStringLiteral("UPDATE ARTIKLI SET REZERVIRANO = COALESCE(REZERVIRANO, 0) + ? WHERE SIFRA = ?"),
                 { kolicina, artikal })
               .numRowsAffected()
        > 0;
}

// The article and quantity of each line the statement reads.
QList<std::pair<int, double>> quantities(db::Database &db, const QString &sql, const QVariantList &values)
{
    // The rows are read to the end into a list first, so callers can update articles on the same
    // connection with no query still open.
    QSqlQuery lines = db.exec(sql, values);
    QList<std::pair<int, double>> read;
    while (lines.next())
        read.append({ lines.value(0).toInt(), lines.value(1).toDouble() });
    return read;
}

} // namespace

NepostojecaRezervacija::NepostojecaRezervacija(int broj)
    : Error(QStringLiteral("Ne postoji proknjižena rezervacija broj %1").arg(broj))
{ }

int NoviBrojRezervacije(db::Database &db, int skladiste, int godina)
{
    return core::NoviBroj(db, core::Dokument::Rezervacija, skladiste, godina);
}

// Returns the number actually used, which can differ from the one typed, so the caller has to go
// on with the returned one.
int KnjiziRezervaciju(db::Database &db, const NovaRezervacija &r)
{
    bool isNumber = false;
    // Spaces around the number are accepted, so " 7 " gives 7, while an empty field or "7a" leaves
    // isNumber false and is refused before the transaction begins.
    const int typed = r.brojUPolju.trimmed().toInt(&isNumber);
    // A number below 1 would be a document no list proposes or finds.
    if (!isNumber || typed < 1)
        throw Error(QStringLiteral("Nije ispravno upisan broj !"));
    db::Transaction transaction(db);
    core::ProvjeriSifruDokumenta(db, r.multiuser);
    // A typed number is kept if it is free. If 15 is already posted for this warehouse and year,
    // the reservation takes a new number instead of failing.
    const int broj = postoji(db, r.skladiste, r.godina, typed) ? NoviBrojRezervacije(db, r.skladiste, r.godina) : typed;
    core::postingStep(reservationPostingFailed, [&] {
        db.exec(QStringLiteral("INSERT INTO REZERVACIJE (SKLADISTE, GODINA, \"BROJ REZERVACIJE\", DATUM, "
                               "\"SIFRA PARTNERA\", \"UVJET PRODAJE\") VALUES (?, ?, ?, ?, ?, ?)"),
            { r.skladiste, r.godina, broj, db::isoDate(r.datum), r.kupac, r.uvjetProdaje });
        // An article missing from ARTIKLI stops the posting here, before commit, so no line is
        // posted without its quantity being reserved.
        for (const auto &[artikal, kolicina] : quantities(db,
                 QStringLiteral("SELECT SIFRA_ARTIKLA, KOLICINA FROM STAVKE_REZERVACIJA_PRIVREMENO "
                                "WHERE Multiuser_sifra = ?"),
                 { r.multiuser }))
            if (!reserve(db, artikal, kolicina))
                throw Error(QStringLiteral("Artikal šifre %1 ne postoji.").arg(artikal));
        // The lines still carry the number shown when they were entered. This has to run before
        // the copy below, which takes the number from these rows: lines entered under 15 but
        // posted as 16 would otherwise be filed under 15.
        db.exec(
            QStringLiteral("UPDATE STAVKE_REZERVACIJA_PRIVREMENO SET BROJ_REZERVACIJE = ? WHERE Multiuser_sifra = ?"),
            { broj, r.multiuser });
        // Warehouse and year also come from the temporary rows, so the lines must have been
        // entered under the same ones as the header.
        db.exec(
            QStringLiteral("INSERT INTO STAVKE_REZERVACIJA (SKLADISTE, GODINA, BROJ_REZERVACIJE, SIFRA_ARTIKLA, "
                           "KOLICINA, TIP_OPOREZIVANJA) SELECT SKLADISTE, GODINA, BROJ_REZERVACIJE, SIFRA_ARTIKLA, "
                           "KOLICINA, TIP_OPOREZIVANJA FROM STAVKE_REZERVACIJA_PRIVREMENO WHERE Multiuser_sifra = ?"),
            { r.multiuser });
        // Posting picks lines by instance code alone, so any left here would be reserved and
        // posted again with the instance's next reservation.
        db.exec(QStringLiteral("DELETE FROM STAVKE_REZERVACIJA_PRIVREMENO WHERE Multiuser_sifra = ?"), { r.multiuser });
    });
    transaction.commit();
    return broj;
}

QList<int> brojeviRezervacija(db::Database &db, int skladiste, int godina)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"BROJ REZERVACIJE\" FROM REZERVACIJE WHERE SKLADISTE = ? "
                                         "AND GODINA = ? ORDER BY \"BROJ REZERVACIJE\""),
        { skladiste, godina });
    QList<int> brojevi;
    while (q.next())
        brojevi << q.value(0).toInt();
    return brojevi;
}

std::optional<ZaglavljeRezervacije> zaglavljeRezervacije(db::Database &db, int skladiste, int godina, int broj)
{
    // The left joins keep a reservation whose partner or sales condition no longer exists; its
    // name is then empty. Callers also use this result as an existence test, which an inner join
    // would make fail for such a reservation.
    QSqlQuery q = db.exec(QStringLiteral("SELECT R.DATUM, P.NAZIV, U.NAZIV FROM REZERVACIJE R "
                                         "LEFT JOIN PARTNERI P ON P.SIFRA = R.\"SIFRA PARTNERA\" "
                                         "LEFT JOIN UVJETI_PRODAJE U ON U.SIFRA = R.\"UVJET PRODAJE\" "
                                         "WHERE R.SKLADISTE = ? AND R.GODINA = ? AND R.\"BROJ REZERVACIJE\" = ?"),
        { skladiste, godina, broj });
    if (!q.next())
        return std::nullopt;
    return ZaglavljeRezervacije { db::dateFromIso(q.value(0)), q.value(1).toString(), q.value(2).toString() };
}

void ObrisiRezervaciju(db::Database &db, int skladiste, int godina, int broj)
{
    db::Transaction transaction(db);
    // Checked before anything changes, so a missing number is reported to the caller instead of
    // passing as a deletion of nothing.
    if (!postoji(db, skladiste, godina, broj))
        throw NepostojecaRezervacija(broj);
    // The values are bound by position, so their order must match the warehouse, year and number
    // placeholders in the three statements below.
    const QVariantList key { skladiste, godina, broj };
    // The quantities come from the lines themselves, so this must precede their deletion. Lines of
    // 3 and 2 lower their articles by 3 and 2. Unlike in posting, an article that is gone does not
    // stop the work, as it has no reserved quantity left to lower.
    for (const auto &[artikal, kolicina] : quantities(db,
             QStringLiteral("SELECT SIFRA_ARTIKLA, KOLICINA FROM STAVKE_REZERVACIJA "
                            "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_REZERVACIJE = ?"),
             key))
        reserve(db, artikal, -kolicina);
    // The lines go here, not through a relation a company may lack: a
    // later reservation under the same number must not find them.
    db.exec(
        QStringLiteral("DELETE FROM STAVKE_REZERVACIJA WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_REZERVACIJE = ?"),
        key);
    db.exec(
        QStringLiteral("DELETE FROM REZERVACIJE WHERE SKLADISTE = ? AND GODINA = ? AND \"BROJ REZERVACIJE\" = ?"), key);
    transaction.commit();
}

void promijeniDatumRezervacije(db::Database &db, int skladiste, int godina, int broj, const QDate &datum)
{
    // Touches the date alone, and a number that matches no reservation changes nothing and raises
    // no error.
    db.exec(QStringLiteral("UPDATE REZERVACIJE SET DATUM = ? WHERE SKLADISTE = ? AND GODINA = ? "
                           "AND \"BROJ REZERVACIJE\" = ?"),
        { db::isoDate(datum), skladiste, godina, broj });
}

// Returns the message for the first failed check, customer before sales condition, or nothing when
// both exist.
std::optional<QString> ProvjeriRezervaciju(db::Database &db, const QVariant &kupac, const QVariant &uvjetProdaje)
{
    // A table name cannot be bound as a parameter, so it is put into the text; it must stay a
    // literal from this function, while the code is bound. An empty or non-numeric choice fails on
    // isNumber and runs no query.
    const auto exists = [&db](const char *table, const QVariant &sifra) {
        bool isNumber = false;
        const int code = sifra.toString().toInt(&isNumber);
        return isNumber
            && db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE SIFRA = ?").arg(QLatin1String(table)), { code })
                   .isValid();
    };
    if (!exists("PARTNERI", kupac))
        return QStringLiteral("Nije izabran kupac !");
    if (!exists("UVJETI_PRODAJE", uvjetProdaje))
        return QStringLiteral("Nije izabran uvjet prodaje !");
    return std::nullopt;
}

void obrisiPrivremenuStavkuRezervacije(db::Database &db, int multiuser, int skladiste, int godina, int artikal)
{
    // Reserved quantities need no correction here, because a temporary line does not count towards
    // them until posting.
    db.exec(QStringLiteral("DELETE FROM STAVKE_REZERVACIJA_PRIVREMENO WHERE Multiuser_sifra = ? AND SKLADISTE = ? "
                           "AND GODINA = ? AND SIFRA_ARTIKLA = ?"),
        { multiuser, skladiste, godina, artikal });
}

} // namespace velto::sales
