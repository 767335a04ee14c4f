/*
 * Records a payment of an incoming invoice as two linked rows, deletes it again, and works out the
 * expenditure it makes. Writing runs both checks, with the entry's total and paid sum read in
 * between, then inserts the supplier payment before the part that refers to it. The paid sum and
 * the removal of supplier payments come from the incoming invoices code, so both places count
 * payments alike. The expenditure is only computed and handed back; nothing is written for it
 * here.
 */
#include "books/incominginvoicepayments.h"

#include "books/incominginvoices.h"
#include "core/money.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"

#include <QSqlQuery>

namespace velto::books {

namespace {

// The sums of the entry's columns ending in each of the book's rates.
QString sumOfRates(const char *prefix)
{
    // The prefix carries the table alias: "K.Osnovica" gives K.Osnovica5 + K.Osnovica10 and so on
    // up to K.Osnovica25. The rates must match the book's columns, which bookRates in
    // incominginvoices.cpp lists separately.
    QStringList columns;
    for (int rate : { 5, 10, 13, 22, 23, 25 })
        columns << QLatin1String(prefix) + QString::number(rate);
    return columns.join(u" + ");
}

} // namespace

void provjeriPlacanje(const QString &tip, double iznos)
{
    if (!tipoviPlacanja.contains(tip))
        throw Error(QStringLiteral("Izaberite model plaćanja."));
    if (core::sameAmount(iznos, 0))
        throw Error(QStringLiteral("Iznos plaćanja nije upisan."));
}

void provjeriPreplatu(double ukupno, double placeno, double iznos)
{
    // Equality passes: with a total of 100.00 and 60.00 paid, 40.00 is accepted and 40.01 refused.
    // The new amount and the paid sum are added first and rounded once.
    if (core::roundToEvenCent(ukupno) < core::roundToEvenCent(iznos + placeno))
        throw Error(QStringLiteral("S ovim iznosom račun bi bio preplaćen. Nije dozvoljeno knjiženje."));
}

int UpisiPlacanjeUlaznogRacuna(db::Database &db, const PlacanjeUlaznogRacuna &p)
{
    provjeriPlacanje(p.tip, p.iznos);
    // Opened before the total and the paid sum are read, so that the check and both inserts rest
    // on the same state.
    db::Transaction transaction(db);
    QSqlQuery entry = db.exec(QStringLiteral("SELECT \"Iznos računa sa porezom\", \"Šifra dobavljača\" "
                                             "FROM KNJIGE_ULAZNIH_RACUNA "
                                             "WHERE URA = ? AND GODINA = ? AND \"Redni broj\" = ?"),
        { p.ura, p.godina, p.redniBroj });
    if (!entry.next())
        throw Error(QStringLiteral("Ulazni račun pod rednim brojem %1 nije upisan.").arg(p.redniBroj));
    const double ukupno = entry.value(0).toDouble();
    const QVariant dobavljac = entry.value(1);
    provjeriPreplatu(ukupno, placenoPoUlaznomRacunu(db, p.ura, p.godina, p.redniBroj), p.iznos);
    const QVariant datum = db::isoDate(p.datum);
    // Goes in first because the part stores its key in "Sifra uplate URA"; obrisiDijelovePlacanja
    // later finds the supplier payment through it.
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

bool tvrtkaR2(db::Database &db)
{
    return db.scalar(QStringLiteral("SELECT OZNAKA_NA_RACUNU FROM PODACI_FIRME")).toString() == u"R-2";
}

StavkaKpi pripremiPlacanjeZaKpi(db::Database &db, const PlacanjeUlaznogRacuna &p, const QString &formatBrojeva)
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
    // For a total of 125, bases of 100 and a payment of 50, the net is 50 * 100 / 125 = 40. With a
    // deductible share of 1 and no non-deductible part, VAT takes 10 and 40 is left as allowed.
    const double ukupno = entry.value(0).toDouble();
    const double osnovice = entry.value(1).toDouble();
    const double pretporez = entry.value(2).toDouble();
    const double odbiti = core::shareOf(entry.value(3).toDouble(), pretporez);
    const double neOdbiti = core::shareOf(entry.value(4).toDouble(), pretporez);
    // Without bases the whole amount is net: there is no VAT to take out.
    const double neto = osnovice == 0 || ukupno == 0
        ? p.iznos
        : core::readNumber(core::formatNumber(p.iznos * osnovice / ukupno, formatBrojeva)).value_or(p.iznos);

    StavkaKpi s;
    s.datum = p.datum;
    s.brojTemeljnice = QStringLiteral("-");
    s.opis = entry.value(5).toString() + QStringLiteral(", rn.") + entry.value(6).toString() + u'-' + p.dokument;
    // The kind is matched by its position in tipoviPlacanja, so reordering that list would move
    // amounts to other columns. A text that is neither of the first two counts as payment in kind.
    const KpiIznos poVrsti = p.tip == tipoviPlacanja[0] ? KpiIznos::IzdaciPutemZiroRacuna
        : p.tip == tipoviPlacanja[1]                    ? KpiIznos::IzdaciUGotovini
                                                        : KpiIznos::IzdaciUNaravi;
    s.iznos(poVrsti) = p.iznos;
    s.iznos(KpiIznos::PdvUIzdacima) = core::round2(odbiti * (p.iznos - neto));
    s.iznos(KpiIznos::IzdaciIzCl19) = core::round2(neOdbiti * p.iznos);
    // Taken as the remainder after the two rounded parts, so that the three columns add up to the
    // payment.
    s.iznos(KpiIznos::UkupnoDopustenIzdaci)
        = core::round2(p.iznos - s.iznos(KpiIznos::PdvUIzdacima) - s.iznos(KpiIznos::IzdaciIzCl19));
    return s;
}

void ObrisiPlacanjeUlaznogRacuna(db::Database &db, int sifra, bool iUplatuDobavljacu)
{
    db::Transaction transaction(db);
    // The helper opens no transaction of its own; the one above holds its deletes from both tables
    // together.
    if (iUplatuDobavljacu)
        obrisiDijelovePlacanja(db, QStringLiteral("Sifra = ?"), { sifra });
    else
        db.exec(QStringLiteral("DELETE FROM PLACANJA WHERE Sifra = ?"), { sifra });
    transaction.commit();
}

} // namespace velto::books
