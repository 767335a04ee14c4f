/*
 * Reads what customers owe and writes their payments, closings and opening balances. The invoice
 * key leads to two sums, the total from STAVKE_RACUNA and the collected amount from NAPLATA, and
 * the open debt and the overpayment checks are worked out from these instead of a stored balance.
 * Each writing function opens one transaction, makes its database checks inside it and commits
 * last, so a thrown refusal leaves nothing behind. Where a receipt for the book is prepared, it is
 * returned to the caller and not written here.
 */
#include "ledgers/customerpayments.h"

#include "books/incominginvoices.h"
#include "core/cashtakings.h"
#include "core/money.h"
#include "core/numberformat.h"
#include "db/columnlimits.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"
#include "ledgers/invoicepaymentrows.h"

#include <QSqlQuery>

namespace velto::ledgers {

namespace {

// The order is that of the placeholders in the queries that use it: warehouse, IRA, year, number.
// A query with its conditions in another order would silently look up a different invoice.
QVariantList keyValues(const KljucRacuna &r)
{
    return { r.skladiste, r.ira, r.godina, r.broj };
}

// The invoice's customer and whether it is a retail one.
struct PlaceniRacun
{
    int partner = 0;
    bool maloprodajni = false;
    bool storniran = false;
};

// Throws when the key finds no row, so callers can use the result without checking. A sales
// condition of 1 marks the invoice as retail.
PlaceniRacun placeniRacun(db::Database &db, const KljucRacuna &racun)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"SIFRA PARTNERA\", \"UVJET PRODAJE\", STORNO FROM RACUNI "
                                         "WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? AND \"BROJ RACUNA\" = ?"),
        keyValues(racun));
    if (!q.next())
        throw Error(QStringLiteral("Ne postoji proknjiženi račun broj %1").arg(racun.broj));
    return { q.value(0).toInt(), q.value(1).toInt() == 1, db::isYes(q.value(2)) };
}

// The invoice to be paid; a cancelled one is refused.
PlaceniRacun racunZaNaplatu(db::Database &db, const KljucRacuna &racun)
{
    const PlaceniRacun placeni = placeniRacun(db, racun);
    if (placeni.storniran)
        throw RefusedPayment(RefusedPayment::Reason::Cancelled, cancelledInvoiceMessage);
    return placeni;
}

// The invoice's amount with VAT to its amount without; an invoice without
// a tax base is carried untaxed.
double faktorRacuna(db::Database &db, const KljucRacuna &racun)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT SUM(UKUPNO_), SUM(VRIJEDNOST_) FROM STAVKE_RACUNA WHERE SKLADISTE = ? "
                                         "AND IRA = ? AND GODINA = ? AND BROJ_RACUNA = ?"),
        keyValues(racun));
    // A sum query gives one row even without lines; its sums are then null and read as 0, which
    // leads to the factor 1 below.
    q.next();
    const double osnovica = q.value(1).toDouble();
    // Lines of 125 with tax on a base of 100 give 1.25. The test for 0 also keeps the division
    // defined.
    return osnovica == 0 ? 1 : q.value(0).toDouble() / osnovica;
}

// These fragments are pasted into larger queries and work only where RACUNI is named R and, for
// the text, SKLADISTA is named K.
const QString invoiceText = QStringLiteral("CAST(R.\"BROJ RACUNA\" AS TEXT) || '/' || CAST(R.GODINA AS TEXT) || '-' "
                                          "|| K.NAZIV");

// The total of the invoice R (null without lines) and what its closings
// collected (null without closings), each along its index.
const QString invoiceTotal = QStringLiteral("(SELECT SUM(S.UKUPNO_) FROM STAVKE_RACUNA S WHERE S.SKLADISTE = R.SKLADISTE "
                                            "AND S.IRA = R.IRA AND S.GODINA = R.GODINA "
                                            "AND S.BROJ_RACUNA = R.\"BROJ RACUNA\")");
// Total and collected are separate subqueries because joining both tables to R would repeat each
// line once per closing and inflate the sums.
const QString invoiceCollected = QStringLiteral("(SELECT SUM(N.Iznos) FROM NAPLATA N WHERE N.\"Skladište\" = R.SKLADISTE "
                                                "AND N.IRA = R.IRA AND N.Godina = R.GODINA "
                                                "AND N.\"Broj računa\" = R.\"BROJ RACUNA\")");

// The invoice of a row that starts with its key and text.
RacunZaUplatu racunZaUplatu(const QSqlQuery &q)
{
    // Expects columns 0 to 3 to be the key in the order of KljucRacuna and column 4 the text;
    // queries may add columns only after these.
    return { { q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt() }, q.value(4).toString() };
}

// The customer's name; one not in PARTNERI is refused.
QString kupac(db::Database &db, int partner)
{
    return nazivPartnera(db, partner, noCustomerMessage);
}

// Any mark other than "R-2", a missing one included, counts as not taxed on collections.
bool taxedOnCollections(db::Database &db)
{
    return db.scalar(QStringLiteral("SELECT OZNAKA_NA_RACUNU FROM PODACI_FIRME")).toString() == u"R-2";
}

} // namespace

// Goes past the cancellation check, so the customer of a cancelled invoice is found too.
int kupacRacuna(db::Database &db, const KljucRacuna &racun)
{
    return placeniRacun(db, racun).partner;
}

QList<RacunZaUplatu> sviRacuniZaUplatu(db::Database &db)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT R.SKLADISTE, R.IRA, R.GODINA, R.\"BROJ RACUNA\", %1 "
                                           "FROM RACUNI R JOIN SKLADISTA K ON K.SIFRA = R.SKLADISTE "
                                           "ORDER BY R.GODINA, R.\"BROJ RACUNA\"")
                                .arg(invoiceText));
    QList<RacunZaUplatu> racuni;
    while (q.next())
        racuni << racunZaUplatu(q);
    return racuni;
}

QList<RacunZaUplatu> otvoreniRacuniKupca(db::Database &db, int ira, int partner)
{
    // The total comes back as column 5 and the collected sum as column 6, after the five that
    // racunZaUplatu reads.
    QSqlQuery q = db.select(QStringLiteral("SELECT R.SKLADISTE, R.IRA, R.GODINA, R.\"BROJ RACUNA\", %1, %2, %3 "
                                           "FROM RACUNI R JOIN SKLADISTA K ON K.SIFRA = R.SKLADISTE "
                                           "WHERE R.\"SIFRA PARTNERA\" = ? AND R.IRA = ? AND R.STORNO = 0 "
                                           "ORDER BY R.GODINA, R.\"BROJ RACUNA\"")
                                .arg(invoiceText, invoiceTotal, invoiceCollected),
        { partner, ira });
    QList<RacunZaUplatu> racuni;
    while (q.next()) {
        // An invoice without lines has nothing to pay.
        if (q.value(5).isNull())
            continue;
        // Both sums are rounded to the cent first, so a total of 100 against 99.9999999 collected
        // counts as paid. Without any closing the invoice is open whatever its total, even 0.
        const bool open = q.value(6).isNull()
            || core::roundToEvenCent(q.value(5).toDouble()) > core::roundToEvenCent(q.value(6).toDouble());
        if (open)
            racuni << racunZaUplatu(q);
    }
    return racuni;
}

const QStringList &vrsteUplate()
{
    // The positions matter beyond display: primitakUplate picks the book's column by index, 0 for
    // the account and 2 for goods in kind. A reordered list would book receipts in the wrong
    // column.
    static const QStringList kinds { QStringLiteral("žiro račun"), QStringLiteral("gotovina"),
        QStringLiteral("u naravi"), cardKind, QStringLiteral("ček") };
    return kinds;
}

double ukupnoRacuna(db::Database &db, const KljucRacuna &racun)
{
    return db
        .scalar(QStringLiteral("SELECT COALESCE(SUM(UKUPNO_), 0) FROM STAVKE_RACUNA WHERE SKLADISTE = ? AND IRA = ? "
                               "AND GODINA = ? AND BROJ_RACUNA = ?"),
            keyValues(racun))
        .toDouble();
}

double naplacenoRacuna(db::Database &db, const KljucRacuna &racun)
{
    return db
        .scalar(QStringLiteral("SELECT COALESCE(SUM(Iznos), 0) FROM NAPLATA WHERE \"Skladište\" = ? AND IRA = ? "
                               "AND Godina = ? AND \"Broj računa\" = ?"),
            keyValues(racun))
        .toDouble();
}

double dugRacuna(db::Database &db, const KljucRacuna &racun)
{
    return otvorenoRacuna(ukupnoRacuna(db, racun), naplacenoRacuna(db, racun));
}

void provjeriUplatu(const UplataKupca &uplata, const PorukeUplate &poruke)
{
    using Reason = RefusedPayment::Reason;
    // Kept as a lambda because the same check runs at one of two places. With both the amount and
    // the kind missing, its place decides which message the clerk sees.
    const auto nula = [&] {
        if (uplata.iznos == 0)
            throw RefusedPayment(Reason::Zero, zeroAmountMessage);
    };
    if (poruke.nulaPrijeVrste)
        nula();
    if (!vrsteUplate().contains(uplata.tip))
        throw RefusedPayment(Reason::NoKind, poruke.bezVrste);
    // The card type is looked at only for a card; for other kinds a leftover one is no reason to
    // refuse, and the recording functions drop it.
    if (uplata.tip == cardKind && uplata.tipKartice.isNull())
        throw RefusedPayment(Reason::NoCardType, poruke.bezTipaKartice);
    if (!poruke.nulaPrijeVrste)
        nula();
}

books::StavkaKpi primitakUplate(const UplataKupca &uplata, const QString &opis, double faktor,
    const QString &formatBrojeva)
{
    books::StavkaKpi stavka;
    stavka.datum = uplata.datum;
    stavka.brojTemeljnice = QStringLiteral("-");
    stavka.opis = opis;
    // A kind outside the list gives -1 and would fall to cash, so the callers run provjeriUplatu
    // beforehand.
    const int kind = vrsteUplate().indexOf(uplata.tip);
    // Bank transfers to the account, goods in kind, the rest in cash.
    const books::KpiIznos column = kind == 0 ? books::KpiIznos::PrimiciNaZiroRacun
        : kind == 2                          ? books::KpiIznos::PrimiciUNaravi
                                             : books::KpiIznos::PrimiciUGotovini;
    stavka.iznos(column) = core::asFormatted(uplata.iznos, formatBrojeva);
    // With two decimals, 9.99 at a factor of 1.25 gives 7.992, so a net of 7.99. The VAT is the
    // remainder, 2.00, and is not calculated from the rate, so that net and VAT add up to the
    // typed amount again.
    const double net = core::asFormatted(uplata.iznos / faktor, formatBrojeva);
    stavka.iznos(books::KpiIznos::UkupniPrimici) = net;
    stavka.iznos(books::KpiIznos::PdvUPrimicima) = uplata.iznos - net;
    return stavka;
}

std::optional<books::StavkaKpi> NaplatiRacun(db::Database &db, const KljucRacuna &racun, int godinaUplate,
    const UplataKupca &uplata, const QString &formatBrojeva, const PorukeUplate &poruke)
{
    // Needs nothing from the database, so a badly filled form is refused before a transaction is
    // opened.
    provjeriUplatu(uplata, poruke);
    db::Transaction transaction(db);
    const PlaceniRacun placeni = racunZaNaplatu(db, racun);
    const double ukupno = ukupnoRacuna(db, racun);
    const double naplaceno = naplacenoRacuna(db, racun);
    // The new payment is added before the comparison: with a total of 100 and 60 collected, 40
    // still fits, while 50 would make 110 and is refused.
    if (provjeriIznosNaplate(ukupno, naplaceno + uplata.iznos) == PaymentCheck::Exceeds)
        throw preplata(poruke.preplaceno, ukupno, naplaceno);
    const QVariant tipKartice = uplata.tip == cardKind ? uplata.tipKartice : QVariant();
    // Two years are passed: the second value is the year of the payment, the last that of the
    // invoice. For an invoice of 2025 paid in 2026 they are 2026 and 2025.
    upisiUplatuRacuna(db,
        { racun.skladiste, godinaUplate, racun.ira, racun.broj, placeni.partner, uplata.tip, uplata.datum, uplata.iznos,
            tipKartice, uplata.dokument, racun.godina });
    std::optional<books::StavkaKpi> kpi;
    if (taxedOnCollections(db)) {
        if (placeni.maloprodajni) {
            // Comes after the payment is written, so that the day booked again can include it. No
            // entry is returned in this case.
            core::KnjiziGotovinskiPrometUKpi(db, uplata.datum, godinaUplate, formatBrojeva);
        } else {
            kpi = primitakUplate(uplata,
                kupac(db, placeni.partner) + QStringLiteral(", rn.") + QString::number(racun.broj) + QStringLiteral("-")
                    + uplata.dokument,
                faktorRacuna(db, racun), formatBrojeva);
        }
    }
    // The returned entry is not yet in the book; the payment is committed whether or not the clerk
    // confirms that entry later.
    transaction.commit();
    return kpi;
}

void UpisiPocetnoStanjeKupca(db::Database &db, int skladiste, int godina, int partner, const QDate &datum,
    const QString &opis, double iznos, bool duguje)
{
    db::Transaction transaction(db);
    // Called only for its refusal of an unknown customer; the name is not needed.
    kupac(db, partner);
    if (iznos == 0)
        throw RefusedPayment(RefusedPayment::Reason::Zero, zeroAmountMessage);
    // Date and text are checked against the table's columns before the insert, so unsuitable input
    // is stopped ahead of the write.
    db::checkDate(QStringLiteral("PARTNERI POCETNO STANJE"), QStringLiteral("Datum"), datum);
    db::checkText(QStringLiteral("PARTNERI POCETNO STANJE"), QStringLiteral("Opis"), opis);
    db.exec(QString::fromUtf8("INSERT INTO \"PARTNERI POCETNO STANJE\" (Skladiste, GODINA, Partner, Datum, Opis, Duguje, "
                              "\"Potražuje\") VALUES (?, ?, ?, ?, ?, ?, ?)"),
        { skladiste, godina, partner, db::isoDate(datum), opis, duguje ? iznos : 0.0, duguje ? 0.0 : iznos });
    transaction.commit();
}

std::optional<books::StavkaKpi> UpisiUplatuKupca(db::Database &db, int skladiste, int godina, int partner,
    const UplataKupca &uplata, const QString &formatBrojeva)
{
    db::Transaction transaction(db);
    // Fetched first because it also refuses an unknown customer, before anything about the payment
    // itself is checked.
    const QString naziv = kupac(db, partner);
    provjeriUplatu(uplata, porukeZatvaranjaRacuna);
    // The two zeros stand where NaplatiRacun passes the invoice's IRA and number, as this payment
    // belongs to no invoice.
    upisiUplatu(db,
        { skladiste, godina, 0, 0, partner, uplata.tip, uplata.datum, uplata.iznos,
            uplata.tip == cardKind ? uplata.tipKartice : QVariant(), uplata.dokument });
    std::optional<books::StavkaKpi> kpi;
    if (taxedOnCollections(db)) {
        // There are no invoice lines to take a factor from, so it comes from the rate in percent:
        // 25 gives 1.25.
        const double faktor = 1 + books::StopaPorezaPoRedu(db, 2) / 100;
        kpi = primitakUplate(uplata, naziv + QStringLiteral("-") + uplata.dokument, faktor, formatBrojeva);
    }
    transaction.commit();
    return kpi;
}

// The key as second sort column keeps payments of the same day in a stable order.
QSqlQuery uplateKupca(db::Database &db, int partner)
{
    return db.select(QStringLiteral("SELECT U.Datum, U.Opis, U.Iznos AS \"Iznos:\", "
                                    "(SELECT SUM(N.Iznos) FROM NAPLATA N WHERE N.\"Sifra uplate\" = U.Sifra) "
                                    "AS \"Zatvoreno:\", U.Sifra, U.Tip, U.\"Tip kartice\" FROM UPLATE U "
                                    "WHERE U.Partner = ? ORDER BY U.Datum, U.Sifra"),
        { partner });
}

// The inner query names the sums so that the outer one can subtract and filter by them. Unlike
// otvoreniRacuniKupca it keeps fully paid invoices, whose debt then shows as 0.
QSqlQuery racuniIDugoviKupca(db::Database &db, int ira, int partner)
{
    return db.select(
        QStringLiteral("SELECT Q.*, Q.\"Ukupno:\" - Q.\"Naplaćeno:\" AS \"Dugovanje:\" FROM "
                       "(SELECT R.SKLADISTE AS SifraSkladista, K.NAZIV AS Skladiste, R.GODINA AS Godina, "
                       "R.\"BROJ RACUNA\" AS Broj, R.DATUM AS Datum, %1 AS \"Ukupno:\", COALESCE(%2, 0) AS \"Naplaćeno:\" "
                       "FROM RACUNI R JOIN SKLADISTA K ON K.SIFRA = R.SKLADISTE "
                       "WHERE R.\"SIFRA PARTNERA\" = ? AND R.IRA = ? AND R.\"BROJ RACUNA\" > 0 "
                       "AND R.STORNO = 0) Q "
                       "WHERE Q.\"Ukupno:\" IS NOT NULL ORDER BY Q.Broj, Q.Godina, Q.SifraSkladista")
            .arg(invoiceTotal, invoiceCollected),
        { partner, ira });
}

void ZatvoriRacunUplatom(db::Database &db, const KljucRacuna &racun, qint64 sifraUplate, double iznos)
{
    db::Transaction transaction(db);
    // Only the refusal of a missing or cancelled invoice is wanted here, so the result is dropped.
    racunZaNaplatu(db, racun);
    QSqlQuery q = db.exec(QStringLiteral("SELECT U.Tip, U.Datum, U.Opis, U.Iznos, U.\"Tip kartice\", "
                                         "(SELECT SUM(N.Iznos) FROM NAPLATA N WHERE N.\"Sifra uplate\" = U.Sifra) "
                                         "FROM UPLATE U WHERE U.Sifra = ?"),
        { sifraUplate });
    // Columns 3 and 5 are the payment's amount and its closings: 100 with 70 used leaves 30, so
    // closing 40 is refused. There is no next() here; the reads below count on ostatakIzReda
    // having moved q to the payment's row.
    provjeriZatvaranje(ostatakIzReda(q, 3, 5), ukupnoRacuna(db, racun), naplacenoRacuna(db, racun), iznos);
    UplataRacuna zatvaranje;
    zatvaranje.skladiste = racun.skladiste;
    zatvaranje.godina = racun.godina;
    zatvaranje.ira = racun.ira;
    zatvaranje.brojRacuna = racun.broj;
    zatvaranje.tip = q.value(0).toString();
    zatvaranje.datum = db::dateFromIso(q.value(1));
    zatvaranje.opis = q.value(2).toString();
    zatvaranje.iznos = iznos;
    // A null would turn into card type 0 through toInt(), so the field is left as it is for
    // payments without a card.
    if (!q.value(4).isNull())
        zatvaranje.tipKartice = q.value(4).toInt();
    upisiZatvaranje(db, zatvaranje, sifraUplate);
    transaction.commit();
}

void ObrisiUplatu(db::Database &db, qint64 sifraUplate, const QString &formatBrojeva)
{
    db::Transaction transaction(db);
    // Read before the delete, because the year is needed afterwards for booking the takings; a
    // missing value also shows that the payment is gone.
    const QVariant godina = db.scalar(QStringLiteral("SELECT Godina FROM UPLATE WHERE Sifra = ?"), { sifraUplate });
    if (!godina.isValid())
        throw Error(paymentGoneMessage);
    // The days are found through the closings, so they must be collected before those are deleted.
    // DISTINCT lists a day once even if several retail invoices were closed on it.
    QSqlQuery retail = db.exec(QStringLiteral("SELECT DISTINCT N.Datum FROM NAPLATA N INNER JOIN RACUNI R "
                                              "ON R.SKLADISTE = N.\"Skladište\" AND R.IRA = N.IRA "
                                              "AND R.GODINA = N.Godina AND R.\"BROJ RACUNA\" = N.\"Broj računa\" "
                                              "WHERE N.\"Sifra uplate\" = ? AND R.\"UVJET PRODAJE\" = 1"),
        { sifraUplate });
    QList<QDate> days;
    while (retail.next())
        days << db::dateFromIso(retail.value(0));
    db.exec(QStringLiteral("DELETE FROM NAPLATA WHERE \"Sifra uplate\" = ?"), { sifraUplate });
    db.exec(QStringLiteral("DELETE FROM UPLATE WHERE Sifra = ?"), { sifraUplate });
    // Runs after both deletes, so that the takings are worked out without the removed closings.
    for (const QDate &day : days)
        core::KnjiziGotovinskiPrometUKpi(db, day, godina.toInt(), formatBrojeva);
    transaction.commit();
}

} // namespace velto::ledgers
