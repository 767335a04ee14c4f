/*
 * Records a customer's payment against one posted invoice and works out what it means for the book
 * of receipts and expenditures. NaplatiRacun leads: it checks the kind, opens the transaction,
 * compares the invoice's total with what is collected, writes the payment and then, in an "R-2"
 * firm, either books the day's takings again or prepares an entry through primitakUplate. The
 * small queries before it share one invoice key and run on the caller's connection, so inside
 * NaplatiRacun they read within its transaction.
 */
#include "pos/customerpayments.h"

#include "core/cashtakings.h"
#include "core/money.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "pos/payments.h"

#include <QSqlQuery>

namespace velto::pos {

namespace {

// The order must match the placeholders of each query that takes these values: warehouse, IRA,
// year, number.
QVariantList keyValues(const KljucRacuna &r)
{
    return { r.skladiste, r.ira, r.godina, r.broj };
}

// The invoice's customer and whether it is a retail one.
struct PlaceniRacun
{
    int partner = 0;
    bool maloprodajni = false;
};

PlaceniRacun placeniRacun(db::Database &db, const KljucRacuna &racun)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"SIFRA PARTNERA\", \"UVJET PRODAJE\" FROM RACUNI WHERE SKLADISTE = ? "
                                         "AND IRA = ? AND GODINA = ? AND \"BROJ RACUNA\" = ?"),
        keyValues(racun));
    if (!q.next())
        throw Error(QStringLiteral("Ne postoji proknjiženi račun broj %1").arg(racun.broj));
    return { q.value(0).toInt(), q.value(1).toInt() == 1 };
}

// The invoice's amount with VAT to its amount without; an invoice without
// a tax base is carried untaxed.
double faktorRacuna(db::Database &db, const KljucRacuna &racun)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT SUM(UKUPNO_), SUM(VRIJEDNOST_) FROM STAVKE_RACUNA WHERE SKLADISTE = ? "
                                         "AND IRA = ? AND GODINA = ? AND BROJ_RACUNA = ?"),
        keyValues(racun));
    // A SUM without GROUP BY gives one row even for an invoice with no lines; its nulls read as 0
    // and the factor becomes 1. Lines of 125 with tax and 100 without give 1.25.
    q.next();
    const double osnovica = q.value(1).toDouble();
    return osnovica == 0 ? 1 : q.value(0).toDouble() / osnovica;
}

} // namespace

const QStringList &vrsteUplate()
{
    // primitakUplate picks the book's column by position in this list, 0 for the bank account and
    // 2 for goods in kind, so reordering it means changing that choice too.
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

void provjeriVrstuUplate(const UplataKupca &uplata)
{
    if (!vrsteUplate().contains(uplata.tip))
        throw Error(noPaymentKindMessage);
    if (uplata.tip == cardKind && uplata.tipKartice.isNull())
        throw Error(noCreditCardTypeMessage);
}

books::StavkaKpi primitakUplate(const UplataKupca &uplata, const QString &opis, double faktor,
    const QString &formatBrojeva)
{
    books::StavkaKpi stavka;
    stavka.datum = uplata.datum;
    stavka.brojTemeljnice = QStringLiteral("-");
    stavka.opis = opis;
    // A card, a cheque and also an unlisted kind (index -1) fall to the cash column; NaplatiRacun
    // rules out the last by checking the kind first.
    const int kind = vrsteUplate().indexOf(uplata.tip);
    // Bank transfers to the account, goods in kind, the rest in cash.
    const books::KpiIznos column = kind == 0 ? books::KpiIznos::PrimiciNaZiroRacun
        : kind == 2                          ? books::KpiIznos::PrimiciUNaravi
                                             : books::KpiIznos::PrimiciUGotovini;
    stavka.iznos(column) = core::asFormatted(uplata.iznos, formatBrojeva);
    // The factor must not be 0. VAT is what remains after the rounded net, so the two add up to
    // the payment: 99.99 at 1.25 under a two-decimal format gives 79.99 net and 20.00 VAT.
    const double net = core::asFormatted(uplata.iznos / faktor, formatBrojeva);
    stavka.iznos(books::KpiIznos::UkupniPrimici) = net;
    stavka.iznos(books::KpiIznos::PdvUPrimicima) = uplata.iznos - net;
    return stavka;
}

std::optional<books::StavkaKpi> NaplatiRacun(
    db::Database &db, const KljucRacuna &racun, const UplataKupca &uplata, const QString &formatBrojeva)
{
    provjeriVrstuUplate(uplata);
    db::Transaction transaction(db);
    const PlaceniRacun placeni = placeniRacun(db, racun);
    // The new payment is added to the earlier ones before comparing: 80 collected and 30 more
    // against a total of 100 makes 110, which is refused. The throw leaves before anything is
    // written.
    if (provjeriIznosNaplate(ukupnoRacuna(db, racun), naplacenoRacuna(db, racun) + uplata.iznos)
        == PaymentCheck::Exceeds)
        throw Error(invoiceOverpaidMessage);
    // A card type left over from an earlier choice is dropped when the kind is not a card.
    const QVariant tipKartice = uplata.tip == cardKind ? uplata.tipKartice : QVariant();
    upisiUplatuRacuna(db,
        { racun.skladiste, racun.godina, racun.ira, racun.broj, placeni.partner, uplata.tip, uplata.datum, uplata.iznos,
            tipKartice, uplata.dokument });
    std::optional<books::StavkaKpi> kpi;
    if (db.scalar(QStringLiteral("SELECT OZNAKA_NA_RACUNU FROM PODACI_FIRME")).toString() == u"R-2") {
        if (placeni.maloprodajni) {
            // This comes after the payment is written and on the same connection, so the day's
            // takings can include it, and a failure here undoes the payment as well.
            core::KnjiziGotovinskiPrometUKpi(db, uplata.datum, racun.godina, formatBrojeva);
        } else {
            const QString kupac
                = db.scalar(QStringLiteral("SELECT NAZIV FROM PARTNERI WHERE SIFRA = ?"), { placeni.partner }).toString();
            // The description reads like "Name, rn.12-345" for invoice 12 and document 345.
            kpi = primitakUplate(uplata,
                kupac + QStringLiteral(", rn.") + QString::number(racun.broj) + QStringLiteral("-") + uplata.dokument,
                faktorRacuna(db, racun), formatBrojeva);
        }
    }
    // The prepared entry is handed back only once the payment is committed; this function does not
    // write it to the book.
    transaction.commit();
    return kpi;
}

} // namespace velto::pos
