/*
 * Stores payments to suppliers and ties them to the incoming invoices they close. UPLATE_URA holds
 * a payment as a whole, and PLACANJA holds the parts of it applied to entries of
 * KNJIGE_ULAZNIH_RACUNA, linked by "Sifra uplate URA". What is paid of an entry and what is used
 * of a payment are therefore both sums over PLACANJA. The writing functions commit as their last
 * database step, so a refusal thrown on the way never reaches the commit. For an R-2 firm, new
 * payments also yield a book entry, which is returned to the caller and not stored here.
 */
#include "ledgers/supplierpayments.h"

#include "books/incominginvoices.h"
#include "core/money.h"
#include "core/numberformat.h"
#include "core/taxedprices.h"
#include "db/columnlimits.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"

#include <QSqlQuery>

#include <algorithm>
#include <tuple>

namespace velto::ledgers {

namespace {

// The sums of the entry's columns ending in each of the book's rates.
QString sumOfRates(const char *prefix)
{
    // For the prefix K.Osnovica this gives K.Osnovica5 + K.Osnovica10 and so on up to
    // K.Osnovica25. The text goes straight into the SQL, so the prefix must be a fixed column
    // name. Rate 0 is not among them; the caller adds that base itself.
    QStringList columns;
    for (int rate : { 5, 10, 13, 22, 23, 25 })
        columns << QLatin1String(prefix) + QString::number(rate);
    return columns.join(u" + ");
}

// The expenditure column of a kind of payment.
books::KpiIznos izdatakPoVrsti(const QString &tip)
{
    // Chosen by position in tipoviPlacanja, so reordering that list would move payments to other
    // columns of the book. Every kind after the first two counts as paid in kind.
    return tip == tipoviPlacanja[0] ? books::KpiIznos::IzdaciPutemZiroRacuna
        : tip == tipoviPlacanja[1]  ? books::KpiIznos::IzdaciUGotovini
                                    : books::KpiIznos::IzdaciUNaravi;
}

// The window's text for an entry that is not there.
QString noEntryMessage(const PorukePlacanja &poruke, int redniBroj)
{
    return poruke.bezRacuna.isEmpty()
        ? QStringLiteral("Ulazni račun pod rednim brojem %1 nije upisan.").arg(redniBroj)
        : poruke.bezRacuna;
}

} // namespace

// The kind is checked before the amount, so when both are wrong the clerk is told of the kind
// first. The kind must match an entry of tipoviPlacanja exactly.
void provjeriPlacanje(const QString &tip, double iznos, const PorukePlacanja &poruke)
{
    using Reason = RefusedPayment::Reason;
    if (!tipoviPlacanja.contains(tip))
        throw RefusedPayment(Reason::NoKind, poruke.bezVrste);
    if (core::sameAmount(iznos, 0))
        throw RefusedPayment(Reason::Zero, poruke.nula);
}

// With a total of 100 and 60 paid, an amount of 40 passes; 50 would make 110 and is refused with a
// text naming the 40 still open.
void provjeriPreplatu(double ukupno, double placeno, double iznos, const PorukePlacanja &poruke)
{
    if (preplacuje(ukupno, placeno + iznos))
        throw preplata(poruke.preplaceno, ukupno, placeno);
}

// Gives 0 both for an entry that is not there and for one paid up, so a 0 does not show that the
// entry exists.
double dugUlaznogRacuna(db::Database &db, int ura, int godina, int redniBroj)
{
    const QVariant ukupno = db.scalar(QStringLiteral("SELECT \"Iznos računa sa porezom\" FROM KNJIGE_ULAZNIH_RACUNA "
                                                     "WHERE URA = ? AND GODINA = ? AND \"Redni broj\" = ?"),
        { ura, godina, redniBroj });
    if (!ukupno.isValid())
        return 0;
    return otvorenoRacuna(ukupno.toDouble(), books::placenoPoUlaznomRacunu(db, ura, godina, redniBroj));
}

// Writes the payment as two rows: the whole in UPLATE_URA and, for the same amount, its part in
// PLACANJA. The supplier is taken from the entry itself, so the payment cannot be booked to
// another partner, and its year is the entry's. Returns the key of the PLACANJA row, not that of
// the payment.
int UpisiPlacanjeUlaznogRacuna(db::Database &db, const PlacanjeUlaznogRacuna &p, const PorukePlacanja &poruke)
{
    provjeriPlacanje(p.tip, p.iznos, poruke);
    db::checkDate(QStringLiteral("PLACANJA"), QStringLiteral("Datum"), p.datum);
    db::checkText(QStringLiteral("PLACANJA"), QStringLiteral("Opis dokumenta"), p.dokument);
    db::checkText(QStringLiteral("PLACANJA"), QStringLiteral("Svrha doznake"), p.svrhaDoznake);
    db::Transaction transaction(db);
    QSqlQuery entry = db.exec(QStringLiteral("SELECT \"Iznos računa sa porezom\", \"Šifra dobavljača\" "
                                             "FROM KNJIGE_ULAZNIH_RACUNA "
                                             "WHERE URA = ? AND GODINA = ? AND \"Redni broj\" = ?"),
        { p.ura, p.godina, p.redniBroj });
    if (!entry.next())
        throw RefusedPayment(RefusedPayment::Reason::NoInvoice, noEntryMessage(poruke, p.redniBroj));
    const double ukupno = entry.value(0).toDouble();
    const QVariant dobavljac = entry.value(1);
    provjeriPreplatu(ukupno, books::placenoPoUlaznomRacunu(db, p.ura, p.godina, p.redniBroj), p.iznos, poruke);
    const QVariant datum = db::isoDate(p.datum);
    // This row has to be inserted first, because its key links the PLACANJA row below to it.
    const qint64 uplata = db.insert(
        QStringLiteral("INSERT INTO UPLATE_URA (Godina, Partner, Tip, Datum, Opis, Iznos) VALUES (?, ?, ?, ?, ?, ?)"),
        { p.godina, dobavljac, p.tip, datum, p.dokument, p.iznos });
    const qint64 dio = db.insert(QStringLiteral("INSERT INTO PLACANJA (URA, GODINA, \"Redni broj knjige UFA\", Tip, "
                                                "Datum, \"Opis dokumenta\", Iznos, \"Svrha doznake\", "
                                                "\"Sifra uplate URA\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { p.ura, p.godina, p.redniBroj, p.tip, datum, p.dokument, p.iznos, p.svrhaDoznake, uplata });
    transaction.commit();
    return static_cast<int>(dio);
}

void ObrisiUplatuDobavljacu(db::Database &db, qint64 sifraUplate)
{
    db::Transaction transaction(db);
    // A DELETE that matches no row raises no error, so a payment already gone has to be looked for
    // explicitly.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM UPLATE_URA WHERE Sifra = ?"), { sifraUplate }).isValid())
        throw Error(supplierPaymentGoneMessage);
    // The parts go with their payment, and the entries they closed are open again by those
    // amounts: a payment of 100 split 60 and 40 reopens two entries. Left behind, the parts would
    // still count as paid.
    db.exec(QStringLiteral("DELETE FROM PLACANJA WHERE \"Sifra uplate URA\" = ?"), { sifraUplate });
    db.exec(QStringLiteral("DELETE FROM UPLATE_URA WHERE Sifra = ?"), { sifraUplate });
    transaction.commit();
}

std::optional<books::StavkaKpi> PlatiIZatvoriUlazniRacun(
    db::Database &db, const PlacanjeUlaznogRacuna &placanje, const QString &formatBrojeva)
{
    // Spans both the payment and the preparation of its book entry, so an error in the latter is
    // thrown before this commit. UpisiPlacanjeUlaznogRacuna opens a transaction of its own on the
    // same database inside this one, so the code relies on db::Transaction nesting.
    db::Transaction transaction(db);
    UpisiPlacanjeUlaznogRacuna(db, placanje, porukeZatvaranjaUlaznogRacuna);
    std::optional<books::StavkaKpi> kpi;
    if (tvrtkaR2(db))
        kpi = pripremiPlacanjeZaKpi(db, placanje, formatBrojeva);
    transaction.commit();
    return kpi;
}

// The inner SELECT names the total and the paid sum so that the outer one can subtract them;
// COALESCE makes an entry without payments count as 0 paid rather than giving an empty debt. The
// debt is the plain difference, so it is negative for an overpaid entry.
// otvoreniUlazniRacuniDobavljaca reads the columns by position and the later-closing dialog by
// name, so both depend on this list.
QSqlQuery ulazniRacuniDobavljaca(db::Database &db, int partner)
{
    return db.select(QStringLiteral("SELECT Godina, URA, \"Redni broj\", Broj, Datum, \"Ukupno:\", \"Plaćeno:\", "
                                    "\"Ukupno:\" - \"Plaćeno:\" AS \"Dug:\" FROM (SELECT K.GODINA AS Godina, K.URA, "
                                    "K.\"Redni broj\", K.\"Račun broj\" AS Broj, K.\"Račun datum\" AS Datum, "
                                    "COALESCE(K.\"Iznos računa sa porezom\", 0) AS \"Ukupno:\", "
                                    "COALESCE((SELECT SUM(P.Iznos) FROM PLACANJA P WHERE P.URA = K.URA "
                                    "AND P.GODINA = K.GODINA AND P.\"Redni broj knjige UFA\" = K.\"Redni broj\"), 0) "
                                    "AS \"Plaćeno:\" FROM KNJIGE_ULAZNIH_RACUNA K "
                                    "WHERE K.\"Šifra dobavljača\" = ? AND K.\"Redni broj\" > 0) R "
                                    "ORDER BY Broj, Godina, URA, \"Redni broj\""),
        { partner });
}

QList<UlazniRacunZaPlacanje> otvoreniUlazniRacuniDobavljaca(db::Database &db, int partner)
{
    QList<UlazniRacunZaPlacanje> racuni;
    QSqlQuery q = ulazniRacuniDobavljaca(db, partner);
    while (q.next()) {
        // The row starts with the book and then the year, while the query gives the year first,
        // hence the swapped positions 1 and 0. The label reads like "17/3 - Rbr.5".
        UlazniRacunZaPlacanje r { q.value(1).toInt(), q.value(0).toInt(), q.value(2).toInt(),
            q.value(3).toString() + QStringLiteral(" - Rbr.") + QString::number(q.value(2).toInt()),
            q.value(5).toDouble(), q.value(6).toDouble() };
        // Compared in cents, so a remainder below a cent does not keep an invoice open: 100.00
        // against 99.999 paid counts as settled.
        if (core::roundToEvenCent(r.ukupno) > core::roundToEvenCent(r.placeno))
            racuni << r;
    }
    // Replaces the query's order by invoice number with one by book, entry number and then year.
    std::sort(racuni.begin(), racuni.end(), [](const UlazniRacunZaPlacanje &a, const UlazniRacunZaPlacanje &b) {
        return std::tie(a.ura, a.redniBroj, a.godina) < std::tie(b.ura, b.redniBroj, b.godina);
    });
    return racuni;
}

// Records a payment not yet applied to any invoice: no PLACANJA row is written, so the whole
// amount stays available to ZatvoriUlazniRacunUplatom. The partner, the amount and the kind are
// checked in that order, and the name read by the first check also goes into the book entry's
// description.
std::optional<books::StavkaKpi> UpisiUplatuDobavljacu(
    db::Database &db, int godina, int partner, const UpisanaUplata &u, const QString &formatBrojeva)
{
    using Reason = RefusedPayment::Reason;
    db::Transaction transaction(db);
    const QString naziv = nazivPartnera(db, partner, noCustomerMessage);
    if (u.iznos == 0)
        throw RefusedPayment(Reason::Zero, zeroAmountMessage);
    if (!tipoviPlacanja.contains(u.tip))
        throw RefusedPayment(Reason::NoKind, noKindMessage);
    db::checkDate(QStringLiteral("UPLATE_URA"), QStringLiteral("Datum"), u.datum);
    db::checkText(QStringLiteral("UPLATE_URA"), QStringLiteral("Opis"), u.dokument);
    db.exec(QStringLiteral("INSERT INTO UPLATE_URA (Godina, Partner, Tip, Datum, Opis, Iznos) VALUES (?, ?, ?, ?, ?, ?)"),
        { godina, partner, u.tip, db::isoDate(u.datum), u.dokument, u.iznos });
    std::optional<books::StavkaKpi> kpi;
    if (tvrtkaR2(db)) {
        books::StavkaKpi s;
        s.datum = u.datum;
        s.brojTemeljnice = QStringLiteral("-");
        s.opis = naziv + u'-' + u.dokument;
        s.iznos(izdatakPoVrsti(u.tip)) = u.iznos;
        // The net is rounded as the number format shows it, and the VAT is what remains, so the
        // two add up to the amount paid: a net of 100.00 out of 125.00 leaves 25.00.
        const double osnovica = core::asFormatted(core::cijenaBezPoreza(u.iznos, books::StopaPorezaPoRedu(db, 2)), formatBrojeva);
        s.iznos(books::KpiIznos::UkupnoDopustenIzdaci) = osnovica;
        s.iznos(books::KpiIznos::PdvUIzdacima) = u.iznos - osnovica;
        kpi = s;
    }
    transaction.commit();
    return kpi;
}

void UpisiPocetnoStanjeDobavljaca(db::Database &db, int godina, int partner, const QDate &datum,
    const QString &opis, double iznos, bool duguje)
{
    db::Transaction transaction(db);
    // Called only for its refusal of an unknown partner; the name is not needed.
    nazivPartnera(db, partner, noCustomerMessage);
    if (iznos == 0)
        throw RefusedPayment(RefusedPayment::Reason::Zero, zeroAmountMessage);
    db::checkDate(QStringLiteral("DOBAVLJACI POCETNO STANJE"), QStringLiteral("Datum"), datum);
    db::checkText(QStringLiteral("DOBAVLJACI POCETNO STANJE"), QStringLiteral("Opis"), opis);
    // Exactly one of the two columns takes the amount and the other gets 0: 500 with duguje set is
    // stored as Duguje 500 and Potražuje 0.
    db.exec(QStringLiteral("INSERT INTO \"DOBAVLJACI POCETNO STANJE\" (Partner, GODINA, Datum, Opis, Duguje, "
                           "\"Potražuje\") VALUES (?, ?, ?, ?, ?, ?)"),
        { partner, godina, db::isoDate(datum), opis, duguje ? iznos : 0.0, duguje ? 0.0 : iznos });
    transaction.commit();
}

// SUM over no rows is NULL, so a payment that has closed nothing yet has an empty "Zatvoreno:"
// rather than 0.
QSqlQuery uplateDobavljaca(db::Database &db, int partner)
{
    return db.select(QStringLiteral("SELECT U.Datum, U.Opis, U.Iznos AS \"Iznos:\", "
                                    "(SELECT SUM(P.Iznos) FROM PLACANJA P WHERE P.\"Sifra uplate URA\" = U.Sifra) "
                                    "AS \"Zatvoreno:\", U.Sifra, U.Tip FROM UPLATE_URA U WHERE U.Partner = ? "
                                    "ORDER BY U.Datum, U.Sifra"),
        { partner });
}

// Applies a part of an earlier payment to an invoice by adding a PLACANJA row; the payment's own
// row is not changed. For a payment of 300 with 200 already used, 100 can still be applied, and
// 120 is refused as not covered even if the invoice has room for it.
void ZatvoriUlazniRacunUplatom(db::Database &db, int ura, int godina, int redniBroj, qint64 sifraUplate, double iznos)
{
    db::Transaction transaction(db);
    // COALESCE turns an empty total into 0, so an invalid result can only mean that the entry is
    // not there.
    const QVariant ukupno = db.scalar(QStringLiteral("SELECT COALESCE(\"Iznos računa sa porezom\", 0) FROM "
                                                     "KNJIGE_ULAZNIH_RACUNA WHERE URA = ? AND GODINA = ? "
                                                     "AND \"Redni broj\" = ?"),
        { ura, godina, redniBroj });
    if (!ukupno.isValid())
        throw RefusedPayment(RefusedPayment::Reason::NoInvoice, porukeZatvaranjaUlaznogRacuna.bezRacuna);
    QSqlQuery q = db.exec(QStringLiteral("SELECT U.Tip, U.Datum, U.Opis, U.Iznos, "
                                         "(SELECT SUM(P.Iznos) FROM PLACANJA P WHERE P.\"Sifra uplate URA\" = U.Sifra) "
                                         "FROM UPLATE_URA U WHERE U.Sifra = ?"),
        { sifraUplate });
    // The 3 and 4 are the positions of the amount and the used sum in the SELECT above. A missing
    // payment is refused here, so past this call the query stands on its row and the kind, date
    // and description can be copied from it.
    provjeriZatvaranje(
        ostatakIzReda(q, 3, 4), ukupno.toDouble(), books::placenoPoUlaznomRacunu(db, ura, godina, redniBroj), iznos);
    db.exec(QStringLiteral("INSERT INTO PLACANJA (URA, GODINA, \"Redni broj knjige UFA\", Tip, Datum, "
                           "\"Opis dokumenta\", Iznos, \"Sifra uplate URA\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        { ura, godina, redniBroj, q.value(0), q.value(1), q.value(2), iznos, sifraUplate });
    transaction.commit();
}

// Decides whether a payment yields an entry for the book. The mark must be exactly "R-2"; without
// a row in PODACI_FIRME the answer is no.
bool tvrtkaR2(db::Database &db)
{
    return db.scalar(QStringLiteral("SELECT OZNAKA_NA_RACUNU FROM PODACI_FIRME")).toString() == u"R-2";
}

// Splits one payment over the book's columns in the proportions of the invoice it pays. The LEFT
// JOIN keeps an entry whose supplier is not in PARTNERI, with an empty name in the description.
books::StavkaKpi pripremiPlacanjeZaKpi(db::Database &db, const PlacanjeUlaznogRacuna &p, const QString &formatBrojeva)
{
    QSqlQuery entry = db.exec(QStringLiteral("SELECT K.\"Iznos računa sa porezom\", K.Osnovica0 + %1, %2, %3, %4, "
                                             "P.NAZIV, K.\"Račun broj\" FROM KNJIGE_ULAZNIH_RACUNA K "
                                             "LEFT JOIN PARTNERI P ON P.SIFRA = K.\"Šifra dobavljača\" "
                                             "WHERE K.URA = ? AND K.GODINA = ? AND K.\"Redni broj\" = ?")
                                  .arg(sumOfRates("K.Osnovica"), sumOfRates("K.PretporezUkupno"),
                                      sumOfRates("K.PretporezOdbiti"), sumOfRates("K.PretporezNeOdbiti")),
        { p.ura, p.godina, p.redniBroj });
    if (!entry.next())
        throw Error(QStringLiteral("Ulazni račun pod rednim brojem %1 nije upisan.").arg(p.redniBroj));
    // The net part of the payment follows the invoice's ratio of bases to total: with bases of 100
    // in a total of 125, a payment of 50 has 40 net and 10 VAT. Formatting and reading it back
    // rounds it to the decimals of the format. A total of 0 is kept out of the division.
    const double ukupno = entry.value(0).toDouble();
    const double osnovice = entry.value(1).toDouble();
    const double pretporez = entry.value(2).toDouble();
    const double odbiti = core::shareOf(entry.value(3).toDouble(), pretporez);
    const double neOdbiti = core::shareOf(entry.value(4).toDouble(), pretporez);
    // Without bases the whole amount is net: there is no VAT to take out.
    const double neto = osnovice == 0 || ukupno == 0
        ? p.iznos
        : core::readNumber(core::formatNumber(p.iznos * osnovice / ukupno, formatBrojeva)).value_or(p.iznos);

    books::StavkaKpi s;
    s.datum = p.datum;
    s.brojTemeljnice = QStringLiteral("-");
    s.opis = entry.value(5).toString() + QStringLiteral(", rn.") + entry.value(6).toString() + u'-' + p.dokument;
    s.iznos(izdatakPoVrsti(p.tip)) = p.iznos;
    s.iznos(books::KpiIznos::PdvUIzdacima) = core::round2(odbiti * (p.iznos - neto));
    s.iznos(books::KpiIznos::IzdaciIzCl19) = core::round2(neOdbiti * p.iznos);
    // Taken as the remainder, so that the three columns add up to the payment: with the 10 of VAT
    // wholly deductible and nothing non-deductible, 50 leaves 40 here.
    s.iznos(books::KpiIznos::UkupnoDopustenIzdaci)
        = core::round2(p.iznos - s.iznos(books::KpiIznos::PdvUIzdacima) - s.iznos(books::KpiIznos::IzdaciIzCl19));
    return s;
}

void ObrisiPlacanjeUlaznogRacuna(db::Database &db, int sifra, bool iUplatuDobavljacu)
{
    db::Transaction transaction(db);
    // Without the flag only this part is deleted; a payment it belongs to stays in UPLATE_URA with
    // that amount free to close another invoice.
    if (iUplatuDobavljacu)
        books::obrisiDijelovePlacanja(db, QStringLiteral("Sifra = ?"), { sifra });
    else
        db.exec(QStringLiteral("DELETE FROM PLACANJA WHERE Sifra = ?"), { sifra });
    transaction.commit();
}

} // namespace velto::ledgers
