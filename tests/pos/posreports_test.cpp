#include "core/numberformat.h"
#include "db/error.h"
#include "db/values.h"
#include "goldentext.h"
#include "pos/controltape.h"
#include "pos/posrecapitulations.h"
#include "pos/posreports.h"
#include "pos/posstocklists.h"
#include "pos/posturnover.h"
#include "pos/servicelines.h"
#include "reports/limits/reportperioddialog.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/receiptpostingfixture.h"
#include "tillfixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

using namespace velto;

namespace {

const QString dashes(40, u'-');
const QString stars(40, u'*');

// Lines joined, so that a failure shows the texts.
std::string joined(const QStringList &lines)
{
    return lines.join(u'\n').toStdString();
}

// A seller's line: the name in 30 columns, the amount in the last 10.
QString cutPaddedLine(const QString &naziv, const QString &iznos)
{
    return naziv.leftJustified(30, u' ') + iznos.rightJustified(10, u' ');
}

// Receipts posted at the shop's till, and the reports of its POS printer
// over them.
class PosReports : public test::ReceiptPostingTest
{
protected:
    void SetUp() override
    {
        till.db().exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = 'Trgovina Šipak d.o.o.', ADRESA = 'Ilica 12', "
                                      "MJESTO = '10000 Zagreb', OIB = '12345678903', \"MB/JMBG\" = '0123456', "
                                      "TELEFON = '01/234-5678'"));
        settings.skladiste = test::shop;
        settings.godina = test::tillYear;
        settings.lineFeedNumber = 1;
        settings.codePage = 1250;
    }

    // A posted receipt of the articles and quantities, by the seller.
    int sell(int broj, std::initializer_list<std::pair<int, double>> items,
        const QString &korisnik = QStringLiteral("blagajnik"))
    {
        for (const auto &[artikal, kolicina] : items)
            enter(artikal, kolicina, 0, broj);
        pos::ReceiptPosting p = posting(broj);
        p.korisnik = korisnik;
        return post(p);
    }

    void setInvoice(int broj, const QString &assignments, const QVariantList &values)
    {
        QVariantList all = values;
        all << test::shop << broj;
        till.db().exec(QStringLiteral("UPDATE RACUNI SET %1 WHERE SKLADISTE = ? AND \"BROJ RACUNA\" = ?").arg(assignments),
            all);
    }

    void cancel(int broj, const QDate &datum)
    {
        setInvoice(broj, QStringLiteral("STORNO = -1, DATUM_STORNA = ?"), { db::isoDate(datum) });
    }

    void pay(int broj, const char *tip, double iznos, const QVariant &tipKartice = QVariant(),
        const QDate &datum = test::tillDate)
    {
        till.db().exec(QStringLiteral("INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, Datum, "
                                      "Iznos, \"Tip kartice\") VALUES (?, 1, ?, ?, ?, ?, ?, ?)"),
            { test::shop, test::tillYear, broj, QString::fromUtf8(tip), db::isoDate(datum), iznos, tipKartice });
    }

    static pos::PosPeriod day(const QDate &od = test::tillDate, const QDate &doDana = test::tillDate)
    {
        return pos::PosPeriod::of(od, doDana);
    }

    pos::PosReportSettings settings;
};

// The stock list sums an article's lots of the warehouse and year; lots
// all at zero leave it out, lots that net to zero list it at 0,00.
TEST_F(PosReports, TheStockListSumsTheLotsOfTheWarehouseAndYear)
{
    auto &db = till.db();
    db.exec(QStringLiteral("UPDATE ARTIKLI SET OPIS = 'SOK-05' WHERE SIFRA = ?"), { till.sok });
    const int sol = till.article("Sol morska sitna jodirana", "3850003", test::pdv);
    const int secer = till.article("Šećer", "3850004", test::pdv);
    const int ulje = till.article("Ulje", "3850005", test::pdv);
    lot(1, till.sok, 10, 2.00);
    lot(2, till.sok, 2.5, 2.00);
    lot(1, till.kruh, 5, 1.00);
    lot(2, till.kruh, -5, 1.00);
    lot(1, sol, 1234.5, 1.00);
    lot(1, secer, 0, 1.00);
    till.lot(1, ulje, 7, 1, 2, test::store);   // another warehouse
    db.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA) "
                           "VALUES (?, ?, 9, ?, 3)"),
        { test::shop, test::tillYear - 1, ulje }); // another year

    const QStringList expected {
        QStringLiteral("Šifra     Naziv                 Količina"),
        dashes,
        QStringLiteral("          Kruh                      0,00"),
        QStringLiteral("          Sol morska sitna jod   1234,50"),
        QStringLiteral("SOK-05    Sok                      12,50"),
        QString(),
    };
    EXPECT_EQ(joined(pos::tekstStanjaNaPos(db, settings)), joined(expected));
    EXPECT_EQ(expected[0].size(), 40);
}

// New prices: one row per price-change line above the number, the lot's
// selling price with the tax of the article's group.
TEST_F(PosReports, TheNewPricesListTheLinesAboveTheNumberWithTax)
{
    auto &db = till.db();
    db.exec(QStringLiteral("UPDATE ARTIKLI SET OPIS = 'SOK-05' WHERE SIFRA = ?"), { till.sok });
    const int dugi = till.article("Sok od naranče bez šećera", "3850003", test::pdv);
    lot(1, till.sok, 10, 10.00);
    lot(2, till.kruh, 10, 1.234);
    lot(3, dugi, 1, 4.00);
    const auto line = [&](int izmjena, int primka, int artikal) {
        db.exec(QStringLiteral("INSERT INTO STAVKE_IZMJENA_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, "
                               "BROJ_PRIMKE, ARTIKAL) VALUES (?, ?, ?, ?, ?)"),
            { test::shop, test::tillYear, izmjena, primka, artikal });
    };
    line(3, 1, till.sok);
    line(4, 2, till.kruh);
    line(4, 3, dugi);
    line(5, 1, till.sok);

    const QString head = QStringLiteral("\x1b@");
    const QString title = QStringLiteral("Nove cijene artikala");
    EXPECT_EQ(joined(pos::tekstNovihCijena(db, settings, 3)),
        joined(QStringList { head, title, dashes, QStringLiteral("               Kruh                 1,23"),
            QStringLiteral("               Sok od naranče be    5,00"),
            QStringLiteral("SOK-05         Sok                 12,50"), dashes, QString() }));
    EXPECT_EQ(pos::tekstNovihCijena(db, settings, 5), (QStringList { head, title, dashes, dashes, QString() }));

    // A line whose lot is gone stops the list.
    line(6, 7, till.sok);
    EXPECT_THROW(pos::tekstNovihCijena(db, settings, 5), Error);
}

// Two receipts in two tax groups, one cancelled on the same day, and one
// of another seller the day before: the X report of the day.
class PosTurnover : public PosReports
{
protected:
    void SetUp() override
    {
        PosReports::SetUp();
        const int visa = till.db().scalar(QStringLiteral("SELECT SIFRA FROM TIPOVI_KARTICA WHERE NAZIV = 'Visa'")).toInt();
        lot(1, till.sok, 100, 2.00);
        lot(2, till.kruh, 100, 1.00);
        const int prvi = sell(1, { { till.sok, 2 }, { till.kruh, 3 } });
        pay(prvi, "gotovina", 4);
        pay(prvi, "kartica", 5, visa);
        const int drugi = sell(2, { { till.kruh, 1 } }, QStringLiteral("admin"));
        pay(drugi, "kartica", 1);
        cancel(drugi, test::tillDate);
        const int raniji = sell(3, { { till.sok, 1 } }, QStringLiteral("admin"));
        setInvoice(raniji, QStringLiteral("DATUM = ?"), { db::isoDate(test::tillDate.addDays(-1)) });
        pay(raniji, "gotovina", 2.5, QVariant(), test::tillDate.addDays(-1));
        pay(prvi, "žiro račun", 100);
    }

    QStringList text(bool sviProdavaci, const pos::PosPeriod &period = day())
    {
        return pos::tekstPrometaUMaloprodaji(
            till.db(), settings, period, { false, sviProdavaci, QStringLiteral("blagajnik") });
    }
};

TEST_F(PosTurnover, TheDaysTurnoverOfAllSellersReadsAsTheGoldenText)
{
    const QStringList lines = text(true);
    EXPECT_EQ(lines.join(u'\n').toStdString(), test::goldenText("turnover-report.txt").join(u'\n').toStdString());
    for (const QString &line : lines)
        EXPECT_LE(line.size(), 40) << line.toStdString();
}

TEST_F(PosTurnover, OneSellerGetsOnlyTheirInvoicesAndPaymentsAndNoSellerList)
{
    const QStringList lines = text(false);
    EXPECT_EQ(lines[7], QStringLiteral("Promet u maloprodaji - blagajnik"));
    EXPECT_FALSE(lines.contains(QStringLiteral("STORNO RAČUNI"))); // the cancelled receipt is admin's
    EXPECT_FALSE(lines.contains(QStringLiteral("Prodavač                           Iznos")));
    const qsizetype payments = lines.indexOf(QStringLiteral("Po načinima plaćanja"));
    ASSERT_GT(payments, 0);
    EXPECT_EQ(lines.mid(payments + 2, 2),
        (QStringList { QStringLiteral("gotovina:                           4,00"),
            QStringLiteral("kartica Visa:                       5,00") }));
}

// Admin's receipt of the day before, cancelled today: it counts in the
// sales of its own day and is taken out by today's cancellations.
TEST_F(PosTurnover, ACancellationCountsByItsOwnDate)
{
    cancel(3, test::tillDate);
    const QDate before = test::tillDate.addDays(-1);
    const auto totalOf = [](const QStringList &lines) {
        return lines[lines.indexOf(QStringLiteral("UKUPNO PO SVIM GRUPAMA POREZA")) + 3];
    };
    const QStringList dayBefore = text(true, day(before, before));
    EXPECT_EQ(totalOf(dayBefore), QStringLiteral("UKUPNO :                            3,00"));
    EXPECT_FALSE(dayBefore.contains(QStringLiteral("STORNO RAČUNI")));
    const QStringList today = text(true);
    EXPECT_EQ(totalOf(today), QStringLiteral("UKUPNO :                            6,00"));
    EXPECT_TRUE(today.contains(QStringLiteral("UKUPNO PDV:                        -2,50")));
    EXPECT_EQ(totalOf(text(true, day(before))), QStringLiteral("UKUPNO :                            9,00"));
}

// A day without receipts: the heading, zero totals and the empty sections.
TEST_F(PosTurnover, ADayWithoutReceiptsHasZeroTotals)
{
    const QStringList lines = text(true, day(test::tillDate.addDays(5), test::tillDate.addDays(5)));
    EXPECT_EQ(joined(lines.mid(10)),
        joined(QStringList { dashes, stars, QStringLiteral("UKUPNO PO SVIM GRUPAMA POREZA"),
            QStringLiteral("OSNOVICA :                          0,00"),
            QStringLiteral("POREZ :                             0,00"),
            QStringLiteral("UKUPNO :                            0,00"), QString(),
            QStringLiteral("Prodavač                           Iznos"), dashes, QString(),
            QStringLiteral("Po načinima plaćanja"), dashes, QString() }));
}

TEST_F(PosTurnover, TheItemRecapitulationNetsSalesAndCancellationsBySection)
{
    // A wholesale invoice of the day and a receipt of another year.
    const int veleprodaja = sell(4, { { till.sok, 4 } });
    setInvoice(veleprodaja, QStringLiteral("\"UVJET PRODAJE\" = ?"), { test::wholesaleTerms });
    const int lani = sell(5, { { till.kruh, 7 } });
    setInvoice(lani, QStringLiteral("GODINA = ?"), { test::tillYear - 1 });
    till.db().exec(QStringLiteral("UPDATE STAVKE_RACUNA SET GODINA = ? WHERE BROJ_RACUNA = ?"),
        { test::tillYear - 1, lani });

    // A delivery sold at the till, its name cut to 15.
    const int dostava = int(till.db().insert(
        QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M, CIJENA, GRUPA_P) VALUES ('Dostava na kućnu adresu', 'kom', 4, ?)"),
        { test::pdv }));
    {
        db::Transaction transaction(till.db());
        pos::UpisiUslugu(till.db(), receipt(8), { dostava, 2, 0, {} });
        transaction.commit();
    }
    post(posting(8));

    const QStringList lines = pos::tekstRekapitulacijeRacunaPoStavkama(till.db(), settings, day());
    EXPECT_EQ(lines.mid(7, 1), QStringList { QStringLiteral("Rekapitulacija računa po stavkama") });
    const QStringList expected {
        QStringLiteral("MALOPRODAJA - ARTIKLI"),
        dashes,
        QStringLiteral("Artikal            Količina        Iznos"),
        dashes,
        QStringLiteral("Kruh                   4,00         4,00"),
        QStringLiteral("Sok                    2,00         5,00"),
        QStringLiteral("Kruh                  -1,00        -1,00"),
        dashes,
        QStringLiteral("                                    8,00"),
        QString(),
        QStringLiteral("MALOPRODAJA - USLUGE"),
        dashes,
        QStringLiteral("Usluga             Količina        Iznos"),
        dashes,
        QStringLiteral("Dostava na kućn        2,00        10,00"),
        dashes,
        QStringLiteral("                                   10,00"),
        QString(),
        QStringLiteral("VELEPRODAJA - ARTIKLI"),
        dashes,
        QStringLiteral("Artikal            Količina        Iznos"),
        dashes,
        QStringLiteral("Sok                    4,00        10,00"),
        dashes,
        QStringLiteral("                                   10,00"),
        QString(),
        QString(),
    };
    EXPECT_EQ(joined(lines.mid(10)), joined(expected));

    // A day without invoices: the heading alone.
    EXPECT_EQ(pos::tekstRekapitulacijeRacunaPoStavkama(till.db(), settings, day(test::tillDate.addDays(3))).size(),
        11);
}

TEST_F(PosTurnover, TheGroupRecapitulationSumsTheLinesByArticleGroup)
{
    const int sol = till.article("Sol", "3850003", test::pdv);
    till.db().exec(QStringLiteral("UPDATE ARTIKLI SET GRUPA_A = NULL WHERE SIFRA = ?"), { sol });
    lot(3, sol, 10, 1.00);
    sell(6, { { sol, 1 } }); // no group: left out
    // The bottles' packaging line shares its code with the juice and counts
    // in the juice's group.
    const QStringList lines = pos::tekstRekapitulacijeRacunaPoGrupama(till.db(), settings, day());
    EXPECT_EQ(joined(lines.mid(10)),
        joined(QStringList { QString(), QStringLiteral("Grupa : Pića"),
            QStringLiteral("     Osnovica        Porez       Ukupno"), dashes,
            QStringLiteral("         9,00         1,00        10,00"), QString() }));
    EXPECT_EQ(pos::tekstRekapitulacijeRacunaPoGrupama(till.db(), settings, day(test::tillDate.addDays(3))).size(), 11);
}

// The receipts leave the stock as "RAČUN", the cancellation brings the
// bread back as "STORNO RAČUNA"; values are with the articles' tax.
TEST_F(PosTurnover, TheDocumentRecapitulationTotalsEachKindOfDocument)
{
    const QStringList lines = pos::tekstRekapitulacijeArtikalaPoDokumentima(till.db(), settings, day());
    EXPECT_EQ(lines[7], QStringLiteral("Rekapitulacija artikala po dokumentima"));
    const QStringList expected {
        QString(),
        QStringLiteral("Dokument : RAČUN"),
        QStringLiteral("Artikal            Količina        Iznos"),
        dashes,
        QStringLiteral("Kruh                  -4,00        -4,00"),
        QStringLiteral("Sok                   -2,00        -5,00"),
        dashes,
        QStringLiteral("                                   -9,00"),
        QString(),
        QStringLiteral("Dokument : STORNO RAČUNA"),
        QStringLiteral("Artikal            Količina        Iznos"),
        dashes,
        QStringLiteral("Kruh                   1,00         1,00"),
        dashes,
        QStringLiteral("                                    1,00"),
        QString(),
    };
    EXPECT_EQ(joined(lines.mid(10)), joined(expected));

    // Given away, the goods move without value: a kind whose total is 0
    // gets no total line before the next kind, the last kind always one.
    till.db().exec(QStringLiteral("UPDATE STAVKE_RACUNA SET CIJENA_ = 0"));
    const QStringList free = pos::tekstRekapitulacijeArtikalaPoDokumentima(till.db(), settings, day());
    EXPECT_EQ(joined(free.mid(14)),
        joined({ QStringLiteral("Kruh                  -4,00         0,00"),
            QStringLiteral("Sok                   -2,00         0,00"), QString(),
            QStringLiteral("Dokument : STORNO RAČUNA"), QStringLiteral("Artikal            Količina        Iznos"),
            dashes, QStringLiteral("Kruh                   1,00         0,00"), dashes,
            QStringLiteral("                                    0,00"), QString() }));

    // A period without movements: the heading, then a zero total.
    EXPECT_EQ(joined(pos::tekstRekapitulacijeArtikalaPoDokumentima(till.db(), settings, day(test::tillDate.addDays(3)))
                         .mid(10)),
        joined({ dashes, QStringLiteral("                                    0,00"), QString() }));
}

// While the company sums its retail receipts, the turnover, the sellers'
// totals and the payments come from the detailed tables.
TEST_F(PosTurnover, TheDetailedTablesGiveTheTurnoverAndPayments)
{
    enter(till.kruh, 5, 0, 7);
    pos::ReceiptPosting p = posting(7);
    p.sumiranje = true;
    const int broj = post(p);
    till.db().exec(QStringLiteral("INSERT INTO NAPLATA_DETALJNO (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, "
                                  "Datum, Iznos) VALUES (?, 1, ?, ?, 'gotovina', ?, 5)"),
        { test::shop, test::tillYear, broj, db::isoDate(test::tillDate) });

    const QStringList lines
        = pos::tekstPrometaUMaloprodaji(till.db(), settings, day(), { true, true, QStringLiteral("blagajnik") });
    const qsizetype totals = lines.indexOf(QStringLiteral("UKUPNO PO SVIM GRUPAMA POREZA"));
    ASSERT_GT(totals, 0);
    EXPECT_EQ(lines[totals + 3], QStringLiteral("UKUPNO :                            5,00"));
    EXPECT_EQ(lines.mid(totals + 6, 3),
        (QStringList { dashes, QStringLiteral("blagajnik                           5,00"), QString() }));
    EXPECT_EQ(lines.mid(lines.size() - 2, 2),
        (QStringList { QStringLiteral("gotovina:                           5,00"), QString() }));
}

// A day of a named seller's receipts, posted as ordinary receipts or, while
// the company sums its retail receipts, as detailed ones beside the day's
// wholesale invoice and a summary receipt of receipts already summed: the X
// report gives the seller's amount, its recapitulations the items and
// groups once each, and the control tape the receipts, either way.
TEST_F(PosReports, ANamedSellersDayIsInTheXReportWhetherTheReceiptsAreSummedOrNot)
{
    lot(1, till.sok, 100, 2.00);
    lot(2, till.kruh, 100, 1.00);
    till.db().exec(QStringLiteral("UPDATE SKLADISTA SET ADRESA = 'Ilica 1' WHERE SIFRA = ?"), { test::shop });
    int broj = 0;
    for (const bool sumiranje : { false, true }) {
        SCOPED_TRACE(sumiranje ? "summed" : "ordinary");
        const QDate dan = test::tillDate.addDays(sumiranje ? 1 : 0); // each case a day of its own
        const auto sellAs
            = [&](const QString &korisnik, std::initializer_list<std::pair<int, double>> items, bool detaljno) {
                  ++broj;
                  for (const auto &[artikal, kolicina] : items)
                      enter(artikal, kolicina, 0, broj);
                  pos::ReceiptPosting p = posting(broj);
                  p.korisnik = korisnik;
                  p.datum = dan;
                  p.sumiranje = detaljno;
                  return post(p);
              };
        const int prvi = sellAs(QStringLiteral("Ana"), { { till.sok, 2 }, { till.kruh, 3 } }, sumiranje);
        const int drugi = sellAs(QStringLiteral("Ana"), { { till.kruh, 1 } }, sumiranje);
        const int veleprodaja = sellAs(QStringLiteral("Iva"), { { till.sok, 4 } }, false);
        setInvoice(veleprodaja, QStringLiteral("\"UVJET PRODAJE\" = ?"), { test::wholesaleTerms });
        if (sumiranje) {
            // What an earlier summing run of the day left: its receipts are
            // the detailed ones, marked summed.
            till.db().exec(
                QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, "
                               "\"UVJET PRODAJE\", KORISNIK, SUMARNI) VALUES (?, 1, ?, 90, ?, 1, 'admin', -1)"),
                { test::shop, test::tillYear, db::isoDate(dan) });
            till.db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                                          "SIFRA, BROJ_PRIMKE, KOLICINA, VRIJEDNOST_, UKUPNO_) "
                                          "VALUES (?, 1, ?, 90, 'ART', ?, 2, 4, 4, 4)"),
                { test::shop, test::tillYear, till.kruh });
        }
        settings.saDetaljnima = sumiranje;
        const pos::PosPeriod period = day(dan, dan);

        const QStringList x
            = pos::tekstPrometaUMaloprodaji(till.db(), settings, period, { sumiranje, true, QStringLiteral("admin") });
        const qsizetype sellers = x.indexOf(QStringLiteral("Prodavač                           Iznos"));
        ASSERT_GT(sellers, 0) << joined(x);
        EXPECT_EQ(joined(x.mid(sellers + 2, 2)),
            joined({ cutPaddedLine(QStringLiteral("Ana"), QStringLiteral("10,00")), QString() }));

        const QStringList stavke = pos::tekstRekapitulacijeRacunaPoStavkama(till.db(), settings, period);
        EXPECT_EQ(joined(stavke.mid(10)),
            joined({ QStringLiteral("MALOPRODAJA - ARTIKLI"), dashes,
                QStringLiteral("Artikal            Količina        Iznos"), dashes,
                QStringLiteral("Kruh                   4,00         4,00"),
                QStringLiteral("Sok                    2,00         5,00"), dashes,
                QStringLiteral("                                    9,00"), QString(),
                QStringLiteral("VELEPRODAJA - ARTIKLI"), dashes,
                QStringLiteral("Artikal            Količina        Iznos"), dashes,
                QStringLiteral("Sok                    4,00        10,00"), dashes,
                QStringLiteral("                                   10,00"), QString(), QString() }));

        const QStringList grupe = pos::tekstRekapitulacijeRacunaPoGrupama(till.db(), settings, period);
        EXPECT_EQ(joined(grupe.mid(10)),
            joined(
                { QString(), QStringLiteral("Grupa : Pića"), QStringLiteral("     Osnovica        Porez       Ukupno"),
                    dashes, QStringLiteral("        19,00         3,00        22,00"), QString() }));

        pos::PosReceiptSettings receipts;
        receipts.sifraSkladista = test::shop;
        receipts.codePage = 1250;
        const pos::ControlTape tape = pos::tekstKontrolneTrake(till.db(), { dan, sumiranje, test::tillYear }, receipts);
        EXPECT_EQ(tape.receipts, 2);
        EXPECT_EQ(tape.lines.filter(QStringLiteral("Prodavač:Ana")).size(), 2);
        for (const int r : { prvi, drugi })
            EXPECT_EQ(tape.lines.filter(QStringLiteral("RAČUN br.:%1 ").arg(r)).size(), 1);
    }
}

TEST_F(PosReports, AMissingCompanyStopsTheReports)
{
    till.db().exec(QStringLiteral("UPDATE PODACI_FIRME SET MJESTO = ''"));
    EXPECT_THROW(pos::tekstRekapitulacijeRacunaPoGrupama(till.db(), settings, day()), Error);
    till.db().exec(QStringLiteral("DELETE FROM PODACI_FIRME"));
    EXPECT_THROW(pos::tekstPrometaUMaloprodaji(till.db(), settings, day(), {}), Error);
}

// A label and its amount end in the last column; a label too long for
// both is cut, one blank kept before the amount.
TEST(PosTextLayout, ALabelledAmountEndsInTheLastColumn)
{
    const struct
    {
        const char *label;
        double value;
        const char *line;
    } cases[] = {
        { "POREZ :", 0, "POREZ :                             0,00" },
        { "UKUPNO PDV:", -1234.5, "UKUPNO PDV:                     -1234,50" },
        { "OSNOVICA Porez na potrošnju i još nešto:", 12.346, "OSNOVICA Porez na potrošnju i još  12,35" },
        { "", 7, "                                    7,00" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(pos::labelledAmount(QString::fromUtf8(c.label), c.value), QString::fromUtf8(c.line));
    }
}

// Drives the X report's dialogs: the period dialog is accepted with its
// preset (today) or cancelled, each question answered "Da" when listed.
// Returns the texts of the message boxes in turn.
QStringList drivenXReport(bool acceptPeriod, const QStringList &yesTo, const std::function<void()> &action)
{
    QStringList told;
    test::ModalWatch watch([&](QWidget *modal) {
        if (auto *period = qobject_cast<reports::ReportPeriodDialog *>(modal)) {
            told << QStringLiteral("[%1 - %2]").arg(period->fromEdit->text(), period->toEdit->text());
            (acceptPeriod ? period->acceptButton : period->cancelButton)->click();
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            told << box->text();
            test::answer(box, yesTo.contains(box->text()) ? QStringLiteral("Da") : QStringLiteral("Ne"));
        }
    });
    action();
    return told;
}

const QString stavkeQuestion = QStringLiteral("Želite li ispis rekapitulacije računa po stavkama ?");
const QStringList adminQuestions { stavkeQuestion,
    QStringLiteral("Želite li ispis rekapitulacije artikala po dokumentima ?"),
    QStringLiteral("Želite li ispis rekapitulacije računa po grupama artikala ?"),
    QStringLiteral("Želite li ispis stanja skladišta ?") };

// The X report run from the program state, its port a plain file.
class XReport : public PosTurnover
{
protected:
    void SetUp() override
    {
        PosTurnover::SetUp();
        ProgramState &s = state();
        s = ProgramState {};
        s.SifraSkladista = test::shop;
        s.GodinaKnjizenja = test::tillYear;
        s.Korisnik = QStringLiteral("admin");
        s.PosPrinter = true;
        s.PosPrinterPort = dir.filePath(QStringLiteral("lp0"));
        s.PosPrinterLineFeedNumber = 1;
        s.PosCodePage = 1250;
        QFile::remove(posFile());
    }

    void TearDown() override { state() = ProgramState {}; }

    static QString posFile() { return QDir(pos::posFolder()).filePath(pos::posFileName); }

    QByteArray port() const
    {
        QFile f(state().PosPrinterPort);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QStringList run(bool acceptPeriod, const QStringList &yesTo = {}, bool saDetaljnima = false)
    {
        return drivenXReport(
            acceptPeriod, yesTo, [&] { pos::PrometUMaloprodajiPos(nullptr, till.db(), saDetaljnima, true); });
    }

    QTemporaryDir dir;
};

TEST_F(XReport, CancellingThePeriodPrintsNothing)
{
    const QString today = core::formatDate(QDate::currentDate());
    EXPECT_EQ(run(false), QStringList { QStringLiteral("[%1 - %1]").arg(today) });
    EXPECT_FALSE(QFile::exists(posFile()));
    EXPECT_TRUE(port().isEmpty());
}

TEST_F(XReport, AdminIsOfferedTheFourReportsAndGetsThoseAnsweredYes)
{
    const QStringList told = run(true, { stavkeQuestion });
    EXPECT_EQ(told.mid(1), adminQuestions);
    // The item recapitulation was the last print on the port.
    EXPECT_TRUE(port().contains("Rekapitulacija ra")) << port().toStdString();
    EXPECT_FALSE(port().contains("Rekapitulacija artikala"));

    state().Korisnik = QStringLiteral("blagajnik");
    EXPECT_EQ(run(true).size(), 1); // the period alone
    EXPECT_TRUE(port().contains("Promet u maloprodaji"));
}

// While the company sums its receipts, the recapitulation the X report
// offers reads the detailed receipts as the report does.
TEST_F(XReport, TheItemRecapitulationOfSummedReceiptsReadsTheDetailedOnes)
{
    enter(till.kruh, 5, 0, 7);
    pos::ReceiptPosting p = posting(7);
    p.sumiranje = true;
    p.datum = QDate::currentDate();
    post(p);
    run(true, { stavkeQuestion }, true);
    EXPECT_TRUE(port().contains("Kruh                   5,00         5,00")) << port().toStdString();
}

TEST_F(XReport, WithoutAPosPrinterTheReportStaysInPosTxt)
{
    state().PosPrinter = false;
    const QStringList told = run(true, adminQuestions);
    EXPECT_EQ(told.mid(1), QStringList { pos::samoPosPrinterPrometMessage });
    QFile f(posFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Promet u maloprodaji"));
    EXPECT_TRUE(port().isEmpty());
}

TEST_F(XReport, TheNewPricesGoOnlyToAPosPrinter)
{
    state().PosPrinter = false;
    const QStringList told = drivenXReport(false, {}, [&] {
        pos::IspisNovihCijenaNaPosPrinter(nullptr, till.db(), pos::posReportPrint(state()), 0);
    });
    EXPECT_EQ(told, QStringList { pos::samoPosPrinterCijeneMessage });
    EXPECT_TRUE(QFile::exists(posFile()));
    EXPECT_TRUE(port().isEmpty());
}

// F9 at the till is the X report: anyone but admin first chooses between
// all sellers and their own turnover.
class TillXKey : public test::TillFixture
{
};

TEST_F(TillXKey, F9AsksTheSellerChoiceOfOthersThenThePeriod)
{
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    const QString today = core::formatDate(QDate::currentDate());
    const QString period = QStringLiteral("[%1 - %1]").arg(today);
    EXPECT_EQ(drivenXReport(false, {}, [] { press(Qt::Key_F9); }), QStringList { period });
    // No window manager gives the activation back offscreen.
    test::activate(till);
    state().Korisnik = QStringLiteral("blagajnik");
    EXPECT_EQ(drivenXReport(false, {}, [] { press(Qt::Key_F9); }),
        (QStringList { QStringLiteral("Želite li ukupni ispis za sve prodavače ?"), period }));
}

} // namespace
