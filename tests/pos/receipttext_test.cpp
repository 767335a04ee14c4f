/*
 * Posts small sales at a test till, prints them with pos::tekstPosRacuna and compares the lines
 * with expected text, down to single columns. Most tests follow one path: lots are put in stock,
 * lines are entered, the receipt is posted, rows are adjusted by SQL where the till offers no
 * direct way, and the text is read back. The fixture holds the shop's data, the print settings and
 * the helpers for services and payments. Entries must come before the posting, while payments and
 * later changes need the number it returns. A final test, outside the fixture, checks that the
 * receipt queries use indexes.
 */
#include "core/money.h"
#include "core/numberformat.h"
#include "db/error.h"
#include "goldentext.h"
#include "pos/entryline.h"
#include "pos/tilllines.h"
#include "pos/postextlayout.h"
#include "pos/receipttext.h"
#include "pos/servicelines.h"
#include "support/queryplans.h"
#include "support/receiptpostingfixture.h"

using namespace velto;

namespace {

// Posted till receipts of a shop whose company and warehouse are filled
// in, printed as the POS printer's text.
class ReceiptText : public test::ReceiptPostingTest
{
protected:
    void SetUp() override
    {
        // The mark R-1 ends the receipt's first line, after the company name. The place must be
        // filled in too, since a receipt without it throws instead of printing.
        till.db().exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = 'Trgovina Šipak d.o.o.', ADRESA = 'Ilica 12', "
                                      "MJESTO = '10000 Zagreb', OIB = '12345678903', \"MB/JMBG\" = '0123456', "
                                      "TELEFON = '01/234-5678', OZNAKA_NA_RACUNU = 'R-1'"));
        // Only the shop's own warehouse gets an address. Printing throws when it is null, so every
        // test that reads a receipt of this shop depends on it.
        till.db().exec(
            QStringLiteral("UPDATE SKLADISTA SET ADRESA = 'Ulica Đure Basaričeka 5' WHERE SIFRA = ?"), { test::shop });
        settings.sifraSkladista = test::shop;
        settings.codePage = 1250;
        settings.lineFeedNumber = 2;
        settings.dodatniTekst = QStringLiteral("Hvala na kupnji!");
        settings.podnozje = QStringLiteral("Cijene su u eurima.");
    }

    // Returns the new row's key, which addService takes as the line's service.
    int service(const char *naziv, double cijena)
    {
        return int(till.db().insert(
            QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M, CIJENA, GRUPA_P) VALUES (?, 'kom', ?, ?)"),
            { QString::fromUtf8(naziv), cijena, test::pdv }));
    }

    // Puts the service on the still open receipt, so it must be called before post(). The default
    // broj suits a test's first receipt; a later one has to pass its own number.
    void addService(int usluga, double kolicina, double popust = 0, int broj = 1)
    {
        pos::ServiceLine line;
        line.usluga = usluga;
        line.kolicina = kolicina;
        line.popust = popust;
        db::Transaction transaction(till.db());
        pos::UpisiUslugu(till.db(), receipt(broj), line);
        transaction.commit();
    }

    // Writes the payment row directly, so nothing compares the amount with the receipt's total.
    // The table's name cannot be a bound value and goes in through arg(), while the rest is bound.
    // Pass NAPLATA_DETALJNO for a receipt held in the detailed tables.
    void pay(int broj, const char *tip, double iznos, const char *table = "NAPLATA")
    {
        till.db().exec(QStringLiteral("INSERT INTO %1 (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, Iznos) "
                                      "VALUES (?, 1, ?, ?, ?, ?)")
                           .arg(QLatin1String(table)),
            { test::shop, test::tillYear, broj, QString::fromUtf8(tip), iznos });
    }

    // Reads the receipt anew at each call, with the settings as they then stand, so a test may
    // change a row or a setting and print the same number again. With detaljno it looks only in
    // the detailed tables, otherwise only in the ordinary ones.
    QStringList text(int broj, bool detaljno = false)
    {
        return pos::tekstPosRacuna(till.db(), { detaljno, test::shop, 1, test::tillYear, broj }, settings);
    }

    // Juice with its bottles and a code, bread with a discount, and a
    // service: 25 % and 0 % tax, paid in cash and by card.
    int postMixedReceipt()
    {
        till.db().exec(QStringLiteral("UPDATE ARTIKLI SET OPIS = 'SOK-05' WHERE SIFRA = ?"), { till.sok });
        lot(1, till.sok, 10, 2.00);
        lot(2, till.kruh, 10, 1.00);
        enter(till.sok, 2);
        enter(till.kruh, 3);
        addService(service("Dostava na kućnu adresu", 4.00), 1, 5);
        // The update below needs the rows that posting writes. It can take UKUPNO_ from the value
        // without tax because bread is taxed at 0 %: 3 at 1,00 is 3,00, the discount 0,30 and the
        // total 2,70.
        const int broj = post(posting());
        // The bread's discount, given after the posting: the till posts an
        // article below its lot's price only with a price change.
        till.db().exec(
            QStringLiteral("UPDATE STAVKE_RACUNA SET \"RABAT_%\" = 10, RABAT_IZNOS = VRIJEDNOST_BEZ_RABATA * 0.1, "
                           "VRIJEDNOST_ = VRIJEDNOST_BEZ_RABATA * 0.9, CIJENA_ = CIJENA_BEZ_RABATA * 0.9, "
                           "UKUPNO_ = VRIJEDNOST_BEZ_RABATA * 0.9 WHERE TIP_STAVKE = 'ART' AND SIFRA = ?"),
            { till.kruh });
        // The card comes first and the cash in two rows, so the golden text also settles how the
        // order of payments and a repeated kind are printed.
        pay(broj, "kartica", 5.00);
        pay(broj, "gotovina", 4.00);
        pay(broj, "gotovina", 1.00);
        return broj;
    }

    // Each test runs on a fresh fixture, so what one changes here never reaches another.
    pos::PosReceiptSettings settings;
};

TEST_F(ReceiptText, AMixedReceiptReadsAsTheGoldenText)
{
    // The lines are compared as one joined text, so a failure shows the whole receipt and not just
    // the first differing line.
    const QStringList lines = text(postMixedReceipt());
    const QStringList expected = test::goldenText("retail-receipt.txt");
    EXPECT_EQ(lines.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    // The width is checked apart from the golden text, so a line that is too long fails even if
    // the golden file holds it as well. QString counts characters here, not UTF-8 bytes, so č or đ
    // takes one column.
    for (const QString &line : lines)
        EXPECT_LE(line.size(), pos::posReportWidth) << line.toStdString();
}

// The totals and the payments name the domestic currency, currency 1 of
// the company's table: the euro of a new company, the kuna of a company
// from before, each label kept to its 18 columns.
TEST_F(ReceiptText, TotalsAndPaymentsNameTheCompanysDomesticCurrency)
{
    lot(2, till.kruh, 10, 1.00);
    enter(till.kruh, 2);
    const int broj = post(posting());
    pay(broj, "gotovina", 1.50);
    pay(broj, "žiro račun", 0.50);
    // The payment's name gives way to the currency within the 18 columns. Beside "Pl. ", "EUR" and
    // " :" there is room for 8 letters, so "žiro račun" becomes "žiro rač"; "kn" leaves room for
    // 9, hence "žiro raču". Shorter labels are filled with blanks on the left.
    const struct
    {
        const char *valuta; // none: as the template has it
        QStringList lines;
    } cases[] = {
        { nullptr,
            { "      UKUPNO EUR :                  2,00", "Pl. gotovina EUR :                  1,50",
                "Pl. žiro rač EUR :                  0,50" } },
        { "kn",
            { "       UKUPNO kn :                  2,00", " Pl. gotovina kn :                  1,50",
                "Pl. žiro raču kn :                  0,50" } },
    };
    // The template's case must stay first, because the renamed currency is not put back. Both
    // cases print the same posted receipt, so the name is taken from VALUTE at printing and not
    // kept with the receipt.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.valuta ? c.valuta : "template");
        if (c.valuta)
            till.db().exec(QStringLiteral("UPDATE VALUTE SET NAZIV = ? WHERE SIFRA = 1"), { QString::fromUtf8(c.valuta) });
        const QStringList lines = text(broj);
        for (const QString &line : c.lines)
            EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << lines.join(u'\n').toStdString();
    }
    // With currency 1 gone, printing must fail rather than leave the labels without a currency.
    till.db().exec(QStringLiteral("DELETE FROM VALUTE WHERE SIFRA = 1"));
    EXPECT_THROW(text(broj), Error);
}

TEST_F(ReceiptText, ANamedCustomerGetsTheMarkAndTheCustomerBlock)
{
    const int kupac = till.customer("Obrt Horvat", QVariant());
    till.db().exec(QStringLiteral("UPDATE PARTNERI SET ADRESA = 'Vukovarska cesta 123, zgrada B, treći kat', "
                                  "MJESTO = 'Split', OIB = '98765432106' WHERE SIFRA = ?"),
        { kupac });
    // Longer than the 36 columns the first line has for the name, so the cut can be seen.
    till.db().exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = ?"),
        { QStringLiteral("Trgovačko društvo s vrlo dugim nazivom za račun d.o.o.") });
    lot(2, till.kruh, 10, 1.00);
    enter(till.kruh, 1);
    pos::ReceiptPosting p = posting();
    p.kupac = kupac;
    const int broj = post(p);
    // The seconds are there to show that they are dropped: 09:05:30 prints as 09:05.
    till.db().exec(QStringLiteral("UPDATE RACUNI SET DATUM_I_VRIJEME_KNJIZENJA = '2026-12-17 09:05:30'"));
    settings.ispisVremena = true;
    settings.dodatniTekst.clear();
    settings.lineFeedNumber = 0;

    const QStringList lines = text(broj);
    ASSERT_GE(lines.size(), 14);
    // left(36) ends inside "nazivom", so the literal's own "R-1" is cut off too. The mark expected
    // is the one appended after it: a blank in column 36, counted from 0, and the mark from column
    // 37.
    EXPECT_EQ(
        lines[0], QStringLiteral("Trgovačko društvo s vrlo dugim nazivom R-1").left(36).leftJustified(36) + " R-1");
    EXPECT_EQ(lines[0].mid(37), QStringLiteral("R-1"));
    EXPECT_EQ(lines[8], QStringLiteral("RAČUN br.:%1 Datum:17.12.2026  09:05").arg(broj));
    EXPECT_EQ(lines[9], QStringLiteral("Prodavač:blagajnik"));
    EXPECT_EQ(lines[10], QStringLiteral("Kupac:Obrt Horvat"));
    // Six blanks, the first 34 characters of the address, then a comma and the place with no blank
    // between. The cut falls inside "treći", after "tr".
    EXPECT_EQ(lines[11], QStringLiteral("      Vukovarska cesta 123, zgrada B, tr,Split"));
    EXPECT_EQ(lines[12], QStringLiteral("  OIB:98765432106"));
    // The label is printed even with nothing to follow it.
    EXPECT_EQ(lines[13], QStringLiteral("   MB:"));
    // No discount: the short column head and the single total.
    EXPECT_EQ(lines[14], QStringLiteral("Rbr.Naziv                 Šifra"));
    EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("Popust EUR :")));
    // An empty additional text is a line of 20 blanks; no feed follows
    // the foot line.
    EXPECT_EQ(lines[lines.size() - 2], QString(20, u' '));
    EXPECT_EQ(lines.last(), settings.podnozje);

    // A short company name stands padded to 36 before its mark.
    till.db().exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = 'Šipak obrt'"));
    EXPECT_EQ(text(broj)[0], QStringLiteral("Šipak obrt") + QString(26, u' ') + QStringLiteral(" R-1"));
}

// The code starts at column 26, counted from 0, and may fill the 14 columns to the line's end at
// 40. A discount takes the last 6 of them and leaves the code 8, so "KRUH-BIJELI-500" shrinks to
// "KRUH-BIJ". The percentage is rounded to a whole number, 12,5 to 13 %. contains() matches whole
// lines, so "1   Kruh" also proves that no blanks trail it.
TEST_F(ReceiptText, AnArticleLineShowsItsCodeAndDiscountInTheirColumns)
{
    const struct
    {
        const char *opis; // null: no code
        double rabat;
        const char *line;
    } cases[] = {
        { nullptr, 0, "1   Kruh" }, { nullptr, 10, "1   Kruh                             10%" },
        { "K1", 0, "1   Kruh                  K1" }, { "KRH", 10, "1   Kruh                  KRH        10%" },
        { "KRUH-BIJELI-500", 0, "1   Kruh                  KRUH-BIJELI-50" },
        { "KRUH-BIJELI-500", 12.5, "1   Kruh                  KRUH-BIJ   13%" },
        { nullptr, 0.00000000001, "1   Kruh" }, // below the tenth decimal: none
    };
    lot(2, till.kruh, 100, 1.00);
    int broj = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        // A null variant typed as a string stores NULL, so the case has no code at all rather than
        // an empty one.
        till.db().exec(QStringLiteral("UPDATE ARTIKLI SET OPIS = ? WHERE SIFRA = ?"),
            { c.opis ? QVariant(QString::fromLatin1(c.opis)) : QVariant(QMetaType(QMetaType::QString)), till.kruh });
        ++broj;
        enter(till.kruh, 1, 0, broj);
        // The update and the printing below go by broj, so a receipt posted under another number
        // has to stop the test here.
        ASSERT_EQ(post(posting(broj)), broj);
        // Only the percentage changes and the amounts stay as posted, so these cases say nothing
        // about totals.
        till.db().exec(
            QStringLiteral("UPDATE STAVKE_RACUNA SET \"RABAT_%\" = ? WHERE BROJ_RACUNA = ?"), { c.rabat, broj });
        const QStringList lines = text(broj);
        EXPECT_TRUE(lines.contains(QString::fromLatin1(c.line))) << lines.join(u'\n').toStdString();
    }
}

TEST_F(ReceiptText, ReturnedPackagingAloneIsListedWithoutItsHeading)
{
    lot(2, till.kruh, 10, 1.00);
    enter(till.kruh, 1);
    const int broj = post(posting());
    // Two bottles taken back at 0,40 without tax: -0,80, with 25 % tax -1,00. The receipt shows
    // the price with tax, 0,50. Line number 2 places them after the bread.
    till.db().exec(
        QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                       "BROJ_PRIMKE, KOLICINA, CIJENA_BEZ_RABATA, VRIJEDNOST_, \"POREZ_%\", UKUPNO_, RBR_STAVKE) "
                       "VALUES (?, 1, ?, ?, 'AMP', ?, 0, -2, 0.4, -0.8, 25, -1, 2)"),
        { test::shop, test::tillYear, broj, till.boca });
    const QStringList lines = text(broj);
    EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("Ambalaža:")));
    const qsizetype boca = lines.indexOf(QStringLiteral("2   Boca"));
    // indexOf gives -1 for a missing line; stopping here keeps the lookups below from reading the
    // wrong lines.
    ASSERT_GT(boca, 0);
    EXPECT_EQ(lines[boca + 1], QStringLiteral("    -2,00    25,00      0,50       -1,00"));
    EXPECT_EQ(lines[boca + 2], QString(40, u'='));
    // The returned bottles count in the total but not in the tax table.
    EXPECT_TRUE(lines.contains(QStringLiteral("      UKUPNO EUR :                  0,00")));
    // Rate, base, tax and total of the bread alone: its 1,00 is not lowered by the bottles' -1,00,
    // though UKUPNO falls to 0,00.
    EXPECT_TRUE(lines.contains(QStringLiteral("  0,00       1,00       0,00        1,00")));
}

TEST_F(ReceiptText, TheDetailedTablesHoldTheSummedReceipts)
{
    lot(2, till.kruh, 10, 1.00);
    enter(till.kruh, 2);
    pos::ReceiptPosting p = posting();
    // This flag sends the posting to the detailed tables, which is why the payment goes to
    // NAPLATA_DETALJNO and the text is asked for with detaljno.
    p.sumiranje = true;
    const int broj = post(p);
    pay(broj, "gotovina", 2.40, "NAPLATA_DETALJNO");

    const QStringList lines = text(broj, true);
    EXPECT_TRUE(lines.contains(QStringLiteral("1   Kruh")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Pl. gotovina EUR :") + QString(18, u' ') + QStringLiteral("2,40")));
    // Not in the ordinary tables.
    EXPECT_THROW(text(broj), Error);
}

// A line charges the same on the entry line, the customer display, the line
// grid, the amount to pay, the posted line and the printed receipt alike:
// the price with tax is charged in cents, so 4 at 1,3125 is 4 at 1,31 =
// 5,24, never 5,25; a discount takes the line's total down, rounded once, so
// 10 at 1,31 less 10 % is 11,79 (1,179 a piece), never 10 at 1,18. Retail
// terms: the lot's price with its retail margin, 25 % tax.
TEST_F(ReceiptText, EveryLineChargesTheSameWhereverItIsShown)
{
    // The price with tax is the wholesale price raised by the margin and then by 25 %: 0,84 gives
    // 1,3125, charged as 1,31, and 2,1 with a margin of 10 % gives 2,8875, charged as 2,89. Seven
    // of the latter are 20,23, where the unrounded price would give 20,21. Half a piece at 1,31 is
    // 0,655 and rounds up to 0,66.
    const struct
    {
        double veleprodajna;
        double marza;
        double kolicina;
        double rabat;
        const char *cijena;   // the unit price shown before the discount
        const char *naplata;  // the unit price charged after it, as the grid shows it
        const char *ukupno;   // the line's total charged
        const char *iznos;    // the receipt's amount before the discount
    } cases[] = {
        { 0.84, 25, 4, 0, "1,31", "1,31", "5,24", "5,24" },
        { 0.84, 25, 3, 0, "1,31", "1,31", "3,93", "3,93" },
        { 0.84, 25, 0.5, 0, "1,31", "1,31", "0,66", "0,66" },
        { 3.19, 25, 1.234, 0, "4,98", "4,98", "6,15", "6,15" },
        { 2.1, 10, 7, 0, "2,89", "2,89", "20,23", "20,23" },
        { 0.84, 25, 10, 10, "1,31", "1,18", "11,79", "13,10" },
    };
    // One sale serves all the cases and is moved on to the next receipt number in each round.
    // Every round must therefore end with its receipt posted, or its line would still be open in
    // the next.
    test::TillSale sale(till.db(),
        { test::shop, test::tillYear, test::shop, test::tillDate, metoda, test::retailTerms, 0, false, true },
        { till.multiuser, 0, 0 });
    db::Database &db = till.db();
    // Hides the fixture's member of the same name: these are the till's settings for the article
    // lookup, while text() goes on using the print settings.
    pos::TillSettings settings;
    settings.skladisnaMetoda = metoda;
    int broj = 0;
    for (const auto &c : cases) {
        ++broj;
        SCOPED_TRACE(broj);
        // A new article in each round, with its own code and its own note, so that its price can
        // come from no other case's lot.
        const int artikal = till.article("Mlijeko", QByteArray::number(3860000 + broj).constData(), test::pdv);
        db.exec(QStringLiteral("UPDATE ARTIKLI SET NAZIV = ? WHERE SIFRA = ?"),
            { QStringLiteral("Mlijeko %1").arg(broj), artikal });
        postedNote(test::shop, broj, broj, { { artikal, 100, 0.5, c.veleprodajna, c.marza } });
        sale.receipt().brojRacuna = broj;
        const QString kolicina = pos::posQuantity(c.kolicina);

        EXPECT_EQ(pos::podaciArtikla(db, sale.receipt(), settings, artikal, pos::anyLot, false).priceText(),
            QString::fromLatin1(c.cijena));
        const pos::EntryResult entered = sale.enter(artikal, c.kolicina, c.rabat);
        ASSERT_EQ(entered.outcome, pos::EntryOutcome::Added) << entered.message.toStdString();
        // The display shows the amount before the discount, so the last case reads 13,10 here
        // while the grid and the amount to pay say 11,79.
        EXPECT_EQ(entered.displayLine2, kolicina + u'*' + QLatin1String(c.cijena) + u'=' + QLatin1String(c.iznos));

        // The grid and the amount to pay are read by the multiuser code, from lines not yet
        // posted, so these checks have to come before sale.post(). With one line open, its total
        // is also the whole amount to pay.
        QSqlQuery grid = db.exec(pos::lineListSql(), pos::lineListValues(sale.receipt().multiuser));
        ASSERT_TRUE(grid.next());
        EXPECT_EQ(core::formatCurrency(grid.value(QStringLiteral("Cijena")).toDouble()), QLatin1String(c.naplata));
        EXPECT_EQ(core::formatCurrency(grid.value(QStringLiteral("Ukupno")).toDouble()), QLatin1String(c.ukupno));
        EXPECT_EQ(core::formatCurrency(pos::iznosRacuna(db, sale.receipt().multiuser)), QLatin1String(c.ukupno));

        ASSERT_EQ(sale.post(), broj);
        EXPECT_EQ(core::formatCurrency(db.scalar(QStringLiteral("SELECT UKUPNO_ FROM STAVKE_RACUNA WHERE SKLADISTE = ? "
                                                               "AND GODINA = ? AND BROJ_RACUNA = ? AND TIP_STAVKE = 'ART'"),
                                             { test::shop, test::tillYear, broj })
                                         .toDouble()),
            QLatin1String(c.ukupno));
        // The four columns of 9, 9, 10 and 12 make up the 40 of the line. The amount is the one
        // before the discount, as on the display.
        const QString printed = pos::rightAligned(kolicina, 9) + pos::rightAligned(QStringLiteral("25,00"), 9)
            + pos::rightAligned(QString::fromLatin1(c.cijena), 10) + pos::rightAligned(QString::fromLatin1(c.iznos), 12);
        const QStringList lines = text(broj);
        EXPECT_TRUE(lines.contains(printed)) << printed.toStdString() << "\n" << lines.join(u'\n').toStdString();
    }
}

TEST_F(ReceiptText, WhatTheReceiptNamesMustBeThere)
{
    lot(2, till.kruh, 10, 1.00);
    enter(till.kruh, 1);
    const int broj = post(posting());
    EXPECT_NO_THROW(text(broj));
    EXPECT_THROW(text(broj + 1), Error);

    // Each repair lets the next case fail only by its own damage. The updates touch every row of
    // their table, which is harmless with the one receipt posted here.
    const struct
    {
        const char *name;
        const char *damage;
        const char *repair;
    } cases[] = {
        { "warehouse address", "UPDATE SKLADISTA SET ADRESA = NULL", "UPDATE SKLADISTA SET ADRESA = 'Ilica 1'" },
        { "company place", "UPDATE PODACI_FIRME SET MJESTO = NULL", "UPDATE PODACI_FIRME SET MJESTO = 'Zagreb'" },
        { "partner", "UPDATE RACUNI SET \"SIFRA PARTNERA\" = 9999", "UPDATE RACUNI SET \"SIFRA PARTNERA\" = 1" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        till.db().exec(QString::fromLatin1(c.damage));
        EXPECT_THROW(text(broj), Error);
        till.db().exec(QString::fromLatin1(c.repair));
    }
    // Shows that the repairs were complete, so the last failure can only come from the article
    // that is missing. That damage is not repaired and has to stay last.
    EXPECT_NO_THROW(text(broj));
    till.db().exec(QStringLiteral("UPDATE STAVKE_RACUNA SET SIFRA = 9999"));
    EXPECT_THROW(text(broj), Error);
}

TEST(ReceiptTextPlans, TheReceiptsRowsAreFoundOnIndexes)
{
    if (test::onTestServer())
        GTEST_SKIP() << "the plans of SQLite's query planner";
    test::TempCompany company;
    // The ordinary and the detailed receipts lie in different tables, so each set needs indexes of
    // its own.
    for (const bool detaljno : { false, true }) {
        SCOPED_TRACE(detaljno);
        const pos::PosReceipts receipt = pos::posRacun({ detaljno, 1, 1, 2026, 5 });
        for (const QString &sql : { pos::upitZaglavljaPosRacuna(receipt), pos::upitStavkiPosRacuna(receipt),
                 pos::upitNaplatePosRacuna(receipt) })
            EXPECT_EQ(test::fullScans(company.db(), sql, receipt.values), "") << sql.toStdString();
    }
    // An empty result means no table is read from end to end. This query takes only an article and
    // does not depend on detaljno, so one check outside the loop is enough.
    EXPECT_EQ(test::fullScans(company.db(), pos::upitAmbalazeArtikla(), { 7 }), "");
}

} // namespace
