/*
 * Writes a year of postings through raw SQLite inserts, the same rows on each run because prices,
 * dates and customers all follow from the row's number. generateYear calls one function per area.
 * Invoice and receipt lines take their goods from lotOf, which recomputes a lot instead of reading
 * it back. Totals are summed from the lines first, then go to the trade book, the header, the
 * payment and its closing, so these agree to the cent. A payment and its closing are tied by the
 * row id SQLite gave the payment, so the order of those inserts matters.
 */
#include "fullyear.h"

#include "rawinsert.h"

#include "core/amountinwords.h"
#include "ledgers/invoicepaymentrows.h"

#include <QDate>
#include <QTime>

#include <cmath>

namespace velto::bench {

namespace {

// Rounds to two decimals, halves away from zero: 0.5525 becomes 0.55. Sums of doubles pick up tiny
// binary remainders, so totals pass through here again after adding up, and the running stock
// value after each step.
double cents(double amount)
{
    return std::round(amount * 100) / 100;
}

// The text form is yyyy-MM-dd, which sorts as the dates themselves do.
QString iso(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

// The n-th of `count` documents spread evenly over the working year.
QDate dayOf(int n, int count)
{
    // Integer division keeps the offset between 0 and 359 days, so document 1 falls on 2 January
    // and the last one on 27 December. Dates never go back as n grows, which keeps document
    // numbers and dates in the same order.
    return QDate(FullYear::year, 1, 2).addDays(qint64(n - 1) * 360 / count);
}

QDate atMostYearEnd(const QDate &date)
{
    // Payments are dated some days after their document: one of 27 December paid 15 days later
    // would land in January, while its row is stored under this year. The cap keeps date and year
    // column together.
    return std::min(date, QDate(FullYear::year, 12, 31));
}

struct Lot
{
    // Goes into BROJ_PRIMKE of the lines. Size::linesPerNote lots in a row share one number, so it
    // takes the article as well to tell them apart.
    qint64 broj;
    qint64 artikal;
    double nabavna;
    // Price before tax; the callers round it to cents and add the 25 percent themselves.
    double prodajna;
};

// A lot as the company's generator made it (company.cpp).
Lot lotOf(qint64 index, const Size &size)
{
    // Purchase prices run from 1.0 to 50.9 in steps of 0.1 and start over every 500 lots. Index 7
    // gives 1.7 and a selling price of 2.21. The price is never zero, which the margin percentage
    // in the callers divides by. These formulas have to stay equal to the company generator's, or
    // the lines would carry prices their lots do not have.
    const double nabavna = 1.0 + double(index % 500) / 10;
    return { 1 + index / Size::linesPerNote, 1 + index % size.articles, nabavna, nabavna * 1.3 };
}

void invoices(sqlite3 *db, const Size &size)
{
    // Customers get the numbers 20001 to 22000, while their names count from 1, so the loops below
    // take firstCustomer off again to spell the same name.
    Insert customer(db, "INSERT INTO PARTNERI (SIFRA, NAZIV, MJESTO, OIB, Kupac) VALUES (?, ?, 'Split', ?, -1)");
    for (int c = 0; c < FullYear::customers; ++c)
        customer(1, FullYear::firstCustomer + c)(2, QStringLiteral("Kupac %1 d.o.o.").arg(c + 1))(
            3, QStringLiteral("%1").arg(20000000000LL + c))
            .run();

    // The header as the invoice window posts it, its payments and its
    // cancellation marked on it after.
    Insert header(db, "INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", SKIDA, PLACENO, DATUM, "
                      "\"SIFRA PARTNERA\", \"UVJET PRODAJE\", \"ISPORUKA NAZIV\", \"ISPORUKA MJESTO\", "
                      "\"ROK PLACANJA\", \"DOSPIJECE RACUNA\", \"NACIN PLACANJA\", \"POZIV NA BROJ\", \"VEC PLACENO\", "
                      "IZMJENA_CIJENA, RBR_TK, KORISNIK, DATUM_I_VRIJEME_KNJIZENJA, STORNO, DATUM_STORNA, STORNO_RBR_TK, "
                      "RBR_STORNO_DOKUMENTA) VALUES (1, ?, ?, ?, -1, 0, ?, ?, 2, ?, 'Split', 30, ?, 'virmanom', ?, ?, "
                      "0, ?, 'admin', ?, ?, ?, ?, ?)");
    // The quantity is fixed at 1 and the discount at 0, so unit price and line value are the same
    // number and are bound twice.
    Insert line(db, "INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, "
                    "KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS, CIJENA_BEZ_RABATA, "
                    "VRIJEDNOST_BEZ_RABATA, \"RABAT_%\", RABAT_IZNOS, CIJENA_, VRIJEDNOST_, GRUPA_POREZA, \"POREZ_%\", "
                    "POREZ_IZNOS, UKUPNO_, RBR_STAVKE, TIP_OPOREZIVANJA) "
                    "VALUES (1, ?, ?, ?, 'ART', ?, ?, 1, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, 'PDV', 25, ?, ?, ?, 10)");
    Insert book(db, "INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, BROJ_DOKUMENTA, "
                    "DATUM, OPIS, NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST, PRODAJA_POREZ, PRODAJA_UKUPNO, STANJE_ROBE) "
                    "VALUES (1, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?)");
    Insert payment(db, "INSERT INTO UPLATE (Skladiste, Godina, Partner, Tip, Datum, Opis, Iznos) "
                       "VALUES (1, ?, ?, 'virmanom', ?, ?, ?)");
    Insert closing(db, "INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, Datum, "
                       "\"Opis dokumenta\", Iznos, \"Sifra uplate\") VALUES (1, ?, ?, ?, 'virmanom', ?, ?, ?, ?)");

    // Row number of the trade book, shared by invoices and cancellations, so it runs ahead of the
    // invoice number: invoice 25 takes row 25, its cancellation row 26, and invoice 26 then takes
    // row 27.
    int rbr = 0;
    int stornoOrdinal = 0;
    int statement = 0;
    // Running stock value of the trade book. It starts at zero with no purchases entered here, so
    // sales take it below zero.
    double stanje = 0;
    for (int i = 1; i <= FullYear::invoices; ++i) {
        const QDate datum = dayOf(i, FullYear::invoices);
        const int kupac = FullYear::firstCustomer + i % FullYear::customers;
        const QString kupacNaziv = QStringLiteral("Kupac %1 d.o.o.").arg(kupac - FullYear::firstCustomer + 1);
        // The totals are the sums of the lines, as the cards sum them.
        double vrijednost = 0;
        double porez = 0;
        for (int k = 0; k < FullYear::linesPerInvoice; ++k) {
            // Steps through the lots 7919 at a time and wraps at their count, so neighbouring
            // lines draw on lots far apart. The product reaches about 2.4 billion for the last
            // invoices, more than an int holds, hence the qint64.
            const Lot lot = lotOf((qint64(i) * FullYear::linesPerInvoice + k) * 7919 % size.lots(), size);
            const double cijena = cents(lot.prodajna);
            // Tax is rounded per line and then summed, not worked out from the invoice total. A
            // price of 2.21 gives 0.55 tax and a line total of 2.76.
            const double porezStavke = cents(cijena * 0.25);
            line(1, FullYear::ira)(2, FullYear::year)(3, i)(4, lot.artikal)(5, lot.broj)(6, lot.nabavna)(
                7, lot.nabavna)(8, cents((cijena - lot.nabavna) / lot.nabavna * 100))(9, cents(cijena - lot.nabavna))(
                10, cijena)(11, cijena)(12, cijena)(13, cijena)(14, porezStavke)(15, cijena + porezStavke)(16, k + 1)
                .run();
            vrijednost += cijena;
            porez += porezStavke;
        }
        vrijednost = cents(vrijednost);
        porez = cents(porez);
        const double ukupno = cents(vrijednost + porez);
        // Cancelled invoices end in 25 or 75 and paid ones in 1, 2 or 3, so no invoice is both.
        const bool storno = FullYear::isCancelled(i);
        const bool placen = FullYear::isPaid(i);

        const int rbrRacuna = ++rbr;
        stanje = cents(stanje - vrijednost);
        book(1, FullYear::year)(2, rbrRacuna)(3, QStringLiteral("%1RAČUN").arg(FullYear::ira))(4, i)(5, iso(datum))(
            6, QStringLiteral("RAČUN %1 %2").arg(i).arg(kupacNaziv))(
            7, vrijednost)(8, porez)(9, ukupno)(10, stanje)
            .run();
        int rbrStorna = 0;
        if (storno) {
            // Cancelled on the day it was made, its negating row next.
            rbrStorna = ++rbr;
            ++stornoOrdinal;
            // Gives back what the invoice took, so the stock value after the pair is what it was
            // before the invoice.
            stanje = cents(stanje + vrijednost);
            book(1, FullYear::year)(2, rbrStorna)(3, QStringLiteral("STORNO RAČUNA"))(4, i)(5, iso(datum))(
                6, QStringLiteral("Storno računa %1").arg(i))(7, -vrijednost)(8, -porez)(9, -ukupno)(10, stanje)
                .run();
        }
        // Written after the lines and book rows because it stores what they produced: the total as
        // the amount paid, and the book row numbers of the invoice and of its cancellation, 0 when
        // there is none.
        header(1, FullYear::ira)(2, FullYear::year)(3, i)(4, iso(datum))(5, kupac)(6, kupacNaziv)(
            7, iso(datum.addDays(30)))(8, QString::number(i))(9, placen ? ukupno : 0.0)(10, rbrRacuna)(
            11, iso(datum) + QStringLiteral(" 10:00:00"))(12, storno ? -1 : 0)(13, storno ? iso(datum) : QString())(
            14, rbrStorna)(15, storno ? stornoOrdinal : 0)
            .run();
        if (placen) {
            const QDate dan = atMostYearEnd(datum.addDays(15));
            const QString opis = QStringLiteral("Izvod %1").arg(++statement);
            payment(1, FullYear::year)(2, kupac)(3, iso(dan))(4, opis)(5, ukupno).run();
            // The last row id is still that of the payment just run. Another insert on this
            // connection between the two statements would tie the closing to the wrong row.
            closing(1, FullYear::ira)(2, FullYear::year)(3, i)(4, iso(dan))(5, opis)(6, ukupno)(
                7, qint64(sqlite3_last_insert_rowid(db)))
                .run();
        }
    }
}

// The company and its warehouses as a shop fills them in before it
// prints: the name and address heading every receipt and report.
void companyDetails(sqlite3 *db)
{
    exec(db, "UPDATE PODACI_FIRME SET NAZIV = 'Trgovina Jadran d.o.o.', ADRESA = 'Obala 12', MJESTO = 'Split', "
             "OIB = '12345678903', \"MB/JMBG\" = '0123456', TELEFON = '021 123 456', ZIRO_RACUN = "
             "'HR1210010051863000160'");
    exec(db, "UPDATE SKLADISTA SET ADRESA = 'Obala 12, Split' WHERE ADRESA IS NULL");
}

// The shop's receipts as the till posts them: a cash sale under the first
// sales condition to the till's anonymous customer (partner 1), its lines
// off the main warehouse's lots, its row in the shop's trade book and its
// cash payment with the payment's closing of the receipt.
void retailReceipts(sqlite3 *db, const Size &size)
{
    // The statement below spells the shop's number as a literal; changing the constant alone stops
    // the build here.
    static_assert(FullYear::receiptShop == 3);
    exec(db, "INSERT INTO SKLADISTA (SIFRA, NAZIV, ADRESA, MALOPRODAJA, SKLADISTE_ZALIHA) "
             "VALUES (3, 'Prodavaonica na rivi', 'Riva 5, Split', -1, 1)");
    // The header is selected from partner 1 and the company's details, so both must exist: with
    // either missing, the select gives no row and nothing is inserted. Numbered parameters let one
    // value fill several columns; ?5 is the document, delivery and due date at once.
    Insert header(db, "INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", SKIDA, NAKNADNO_SKIDANJE, PLACENO, "
                      "DATUM, \"SIFRA PARTNERA\", \"UVJET PRODAJE\", \"ISPORUKA NAZIV\", \"ISPORUKA ADRESA\", "
                      "\"ISPORUKA MJESTO\", \"DATUM ISPORUKE\", \"NACIN ISPORUKE\", \"ROBU PREUZEO\", NARUDZBENICA, "
                      "OTPREMNICA, \"ROK PLACANJA\", \"DOSPIJECE RACUNA\", \"NACIN PLACANJA\", \"POZIV NA BROJ\", "
                      "\"VEC PLACENO\", \"DODATNI TEKST\", ZIRO_RACUN, IZMJENA_CIJENA, MALOPRODAJNA_MEDUSKLADISNICA, "
                      "MALOPRODAJNA_PRIMKA, RBR_TK, KORISNIK, DATUM_I_VRIJEME_KNJIZENJA, STORNO) "
                      "SELECT ?1, ?2, ?3, ?4, -1, 0, -1, ?5, P.SIFRA, 1, P.NAZIV, P.ADRESA, P.MJESTO, ?5, 'osobno', "
                      "'', '', ?6, 0, ?5, 'gotovinom', ?6, 0, '', F.ZIRO_RACUN, 0, 0, 0, ?7, 'admin', ?8, 0 "
                      "FROM PARTNERI P CROSS JOIN PODACI_FIRME F WHERE P.SIFRA = 1");
    Insert line(db, "INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, "
                    "KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS, CIJENA_BEZ_RABATA, "
                    "VRIJEDNOST_BEZ_RABATA, \"RABAT_%\", RABAT_IZNOS, CIJENA_, VRIJEDNOST_, GRUPA_POREZA, \"POREZ_%\", "
                    "POREZ_IZNOS, UKUPNO_, RBR_STAVKE, TIP_OPOREZIVANJA) "
                    "VALUES (?, ?, ?, ?, 'ART', ?, ?, 1, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, 'PDV', 25, ?, ?, ?, 10)");
    Insert book(db, "INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, BROJ_DOKUMENTA, "
                    "DATUM, OPIS, NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST, PRODAJA_POREZ, PRODAJA_UKUPNO, STANJE_ROBE) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?)");
    Insert payment(db, "INSERT INTO UPLATE (Skladiste, Godina, Partner, Tip, Datum, Opis, Iznos) "
                       "VALUES (?, ?, 1, 'gotovina', ?, ?, ?)");
    Insert closing(db, "INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, Datum, "
                       "\"Opis dokumenta\", Iznos, \"Sifra uplate\") VALUES (?, ?, ?, ?, 'gotovina', ?, ?, ?, ?)");
    double stanje = 0;
    for (int i = 1; i <= FullYear::receipts; ++i) {
        // dayOf counts in FullYear::year, and the year taken off matches receiptYear, which is
        // stored beside this date.
        const QDate datum = dayOf(i, FullYear::receipts).addYears(-1);
        double vrijednost = 0;
        double porez = 0;
        for (int k = 0; k < FullYear::linesPerReceipt; ++k) {
            // The same walk over the lots as for invoices, with a larger step. The product passes
            // 20 billion, so it too needs the 64-bit arithmetic.
            const Lot lot = lotOf((qint64(i) * FullYear::linesPerReceipt + k) * 104729 % size.lots(), size);
            const double cijena = cents(lot.prodajna);
            const double porezStavke = cents(cijena * 0.25);
            line(1, FullYear::receiptShop)(2, FullYear::ira)(3, FullYear::receiptYear)(4, i)(5, lot.artikal)(6, lot.broj)(7, lot.nabavna)(
                8, lot.nabavna)(9, cents((cijena - lot.nabavna) / lot.nabavna * 100))(10, cents(cijena - lot.nabavna))(
                11, cijena)(12, cijena)(13, cijena)(14, cijena)(15, porezStavke)(16, cijena + porezStavke)(17, k + 1)
                .run();
            vrijednost += cijena;
            porez += porezStavke;
        }
        vrijednost = cents(vrijednost);
        porez = cents(porez);
        const double ukupno = cents(vrijednost + porez);
        stanje = cents(stanje - vrijednost);
        // No receipt is cancelled, so each has one book row and its own number serves as the row
        // number.
        book(1, FullYear::receiptShop)(2, FullYear::receiptYear)(3, i)(4, QStringLiteral("%1RAČUN").arg(FullYear::ira))(5, i)(
            6, iso(datum))(7, QStringLiteral("RAČUN %1 Maloprodaja").arg(i))(8, vrijednost)(9, porez)(10, ukupno)(11, stanje)
            .run();
        // The till's receipts of a day come one after another from its opening.
        const QString vrijeme = QTime(8, 0).addSecs(i % 280 * 120).toString(Qt::ISODate);
        // Times lie between 08:00 and 17:18, two minutes apart. A day holds at most 278 receipts
        // and there are 280 slots, so no two receipts of a day share a time.
        header(1, FullYear::receiptShop)(2, FullYear::ira)(3, FullYear::receiptYear)(4, i)(5, iso(datum))(
            6, QString::number(i))(7, i)(8, iso(datum) + u' ' + vrijeme)
            .run();
        const QString opis = ledgers::opisNaplate(i);
        payment(1, FullYear::receiptShop)(2, FullYear::receiptYear)(3, iso(datum))(4, opis)(5, ukupno).run();
        // Takes the payment's row id straight after its insert, as the invoices do.
        closing(1, FullYear::receiptShop)(2, FullYear::ira)(3, FullYear::receiptYear)(4, i)(5, iso(datum))(6, opis)(
            7, ukupno)(8, qint64(sqlite3_last_insert_rowid(db)))
            .run();
    }
}

void incomingInvoices(sqlite3 *db, const Size &size)
{
    Insert entry(db, "INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\", \"Račun broj\", \"Račun datum\", "
                     "\"Šifra dobavljača\", \"Tip računa\", Osnovica25, PretporezUkupno25, PretporezOdbiti25, "
                     "\"Iznos računa sa porezom\", \"Dospijeće\") VALUES (?, ?, ?, ?, ?, ?, 'R-1', ?, ?, ?, ?, ?)");
    Insert payment(db, "INSERT INTO UPLATE_URA (Godina, Partner, Tip, Datum, Opis, Iznos) "
                       "VALUES (?, ?, 'virmanom', ?, ?, ?)");
    Insert part(db, "INSERT INTO PLACANJA (URA, GODINA, \"Redni broj knjige UFA\", Tip, Datum, \"Opis dokumenta\", "
                    "Iznos, \"Svrha doznake\", \"Sifra uplate URA\") VALUES (?, ?, ?, 'virmanom', ?, ?, ?, ?, ?)");
    for (int r = 1; r <= FullYear::incomingInvoices; ++r) {
        const QDate datum = dayOf(r, FullYear::incomingInvoices);
        // Suppliers are the partners numbered from 1001 up, taken in turn.
        const int dobavljac = 1001 + r % size.partners();
        // The remainder is taken before the multiplication. Invoice 4 has a base of 112.68, tax of
        // 28.17 and a total of 140.85.
        const double osnovica = cents(100 + r % 997 * 3.17);
        const double pretporez = cents(osnovica * 0.25);
        entry(1, FullYear::ura)(2, FullYear::year)(3, r)(4, QStringLiteral("UR-%1").arg(r))(5, iso(datum))(
            6, dobavljac)(7, osnovica)(8, pretporez)(9, pretporez)(10, osnovica + pretporez)(
            11, iso(datum.addDays(30)))
            .run();
        // Every second invoice paid in full.
        if (r % 2 == 0 && r / 2 <= FullYear::supplierPayments) {
            // Reached for even numbers only, while r / 2 is within supplierPayments; with 10000
            // invoices that gives exactly 5000 payments. Invoice 4 of 2 January is paid on 22
            // January by "Nalog 2".
            const QDate dan = atMostYearEnd(datum.addDays(20));
            const QString opis = QStringLiteral("Nalog %1").arg(r / 2);
            payment(1, FullYear::year)(2, dobavljac)(3, iso(dan))(4, opis)(5, osnovica + pretporez).run();
            part(1, FullYear::ura)(2, FullYear::year)(3, r)(4, iso(dan))(5, opis)(6, osnovica + pretporez)(
                7, QStringLiteral("Plaćanje računa UR-%1").arg(r))(8, qint64(sqlite3_last_insert_rowid(db)))
                .run();
        }
    }
}

void kpiAndCash(sqlite3 *db)
{
    Insert kpi(db, "INSERT INTO KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS (GODINA, \"REDNI BROJ\", "
                   "\"NADNEVAK PRIMITKA / IZDATKA\", \"BROJ TEMELJNICE\", \"OPIS ISPRAVA\", \"PRIMICI U GOTOVINI\", "
                   "\"PDV U PRIMICIMA\", \"UKUPNI PRIMICI\", \"IZDACI U GOTOVINI\", \"PDV U IZDACIMA\", "
                   "\"UKUPNO DOPUSTENI IZDACI\", TIP_UPISA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)");
    for (int n = 1; n <= FullYear::kpiRows; ++n) {
        const double iznos = cents(10 + n % 997 * 1.13);
        // The amount includes its tax, and 25 percent on the net is a fifth of the gross: 123.00
        // holds 24.60 on a net of 98.40.
        const double pdv = cents(iznos * 0.2);
        // Every third row is an expenditure, the others are receipts. The columns of the other
        // side are filled with 0.
        const bool primitak = n % 3 != 0;
        kpi(1, FullYear::year)(2, n)(3, iso(dayOf(n, FullYear::kpiRows)))(4, QStringLiteral("T-%1").arg(n))(
            5, primitak ? QStringLiteral("Utržak %1").arg(n) : QStringLiteral("Račun dobavljača %1").arg(n))(
            6, primitak ? iznos : 0.0)(7, primitak ? pdv : 0.0)(8, primitak ? iznos : 0.0)(9, primitak ? 0.0 : iznos)(
            10, primitak ? 0.0 : pdv)(11, primitak ? 0.0 : iznos)
            .run();
    }
    Insert in(db, "INSERT INTO BLAGAJNA_UPLATNICE (SKLADISTE, GODINA, BROJ, Datum, \"Od koga\", Za, Iznos, Slovima) "
                  "VALUES (1, ?, ?, ?, ?, ?, ?, ?)");
    Insert out(db, "INSERT INTO BLAGAJNA_ISPLATNICE (SKLADISTE, GODINA, BROJ, Datum, Kome, Za, Iznos, Slovima) "
                   "VALUES (1, ?, ?, ?, ?, ?, ?, ?)");
    // Half the vouchers are paid in and half paid out, each kind numbered from 1 in its own table.
    // An odd cashVouchers would lose one.
    const int each = FullYear::cashVouchers / 2;
    for (int n = 1; n <= each; ++n) {
        const double iznos = cents(20 + n % 389 * 2.5);
        // Both vouchers of a round carry the same amount, so it is put into words once.
        const QString slovima = core::IznosSlovima(iznos, QStringLiteral("EUR"));
        const QString datum = iso(dayOf(n, each));
        in(1, FullYear::year)(2, n)(3, datum)(4, QStringLiteral("Prodavaonica"))(5, QStringLiteral("Utržak"))(
            6, iznos)(7, slovima)
            .run();
        out(1, FullYear::year)(2, n)(3, datum)(4, QStringLiteral("Dobavljač %1 d.o.o.").arg(1 + n % 50))(
            5, QStringLiteral("Plaćanje robe"))(6, iznos)(7, slovima)
            .run();
    }
}

void bills(sqlite3 *db, const Size &size)
{
    // The products stand below the last article, which the composite
    // sale's benchmark makes its own product.
    Insert bill(db, "INSERT INTO SASTAVNICE (SIFRA_ARTIKLA) VALUES (?)");
    Insert part(db, "INSERT INTO STAVKE_SASTAVNICA (SIFRA_SASTAVNICE, SIFRA_DIJELA, KOLICINA) VALUES (?, ?, ?)");
    for (int b = 0; b < FullYear::bills; ++b) {
        // Products run down from articles - 1 to articles - 500, while parts are taken from 1 to
        // articles - 1000. The ranges do not meet, so no product is a part of another. This needs
        // more than 1000 articles.
        bill(1, size.articles - 1 - b).run();
        // Kept in a variable because each part inserted below changes the last row id.
        const qint64 sifra = sqlite3_last_insert_rowid(db);
        for (int p = 0; p < FullYear::partsPerBill; ++p)
            part(1, sifra)(2, qint64(1 + (qint64(b) * FullYear::partsPerBill + p) * 37 % (size.articles - 1000)))(
                3, double(1 + p % 3))
                .run();
    }
}

} // namespace

void generateYear(sqlite3 *db, Size size)
{
    // Has to come before the receipts, whose headers copy the company's account number from the
    // row updated here.
    companyDetails(db);
    invoices(db, size);
    retailReceipts(db, size);
    incomingInvoices(db, size);
    kpiAndCash(db);
    bills(db, size);
}

} // namespace velto::bench
