/*
 * Checks two operations on the lines of a receiving note: deleting an article line from a posted
 * note and adding a packaging line. A deletion has to change three places together, namely the
 * note's lines, the stock lot and the trade book with its running balance, or be refused and
 * change none of them. The fixture builds one posted note whose lines, lot number and book row
 * agree, and the tests vary the stock method, the quantity on hand and the later documents. Tests
 * that loop over cases share one database, so each pass first puts back what the one before may
 * have changed.
 */
#include "db/error.h"
#include "purchasing/receivingnotelines.h"
#include "receivingnotefixture.h"

using namespace velto;

namespace {

// Adds note 5 with two article lines and a three-row trade book to the common fixture. The stock
// lot is left to each test, since its number and quantity depend on the case.
class PostedLineDeletion : public test::ReceivingNotes
{
protected:
    void SetUp() override
    {
        test::ReceivingNotes::SetUp();
        // The last argument ties the note to trade-book row 2.
        postedNote(5, 1, 2);
        // The line values, 100 and 200, add up to the 300 that book row 2 records as purchased.
        postedLine(5, cokolada, 10, 100);
        postedLine(5, keks, 4, 200, 2);
        // Each balance is the previous one plus purchases minus sales: 100, then 100 + 300 = 400,
        // then 400 - 50 = 350. Row 1 comes before the note and must never change; row 3 comes
        // after it and has to follow any change to row 2.
        for (const auto &[rbr, nabava, prodaja, stanje] :
             {std::tuple{1, 100.0, 0.0, 100.0}, {2, 300.0, 0.0, 400.0}, {3, 0.0, 50.0, 350.0}})
            test::insertRow(db(), QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE"),
                            {{"SKLADISTE", 1}, {"GODINA", test::godina}, {"RBR", rbr}, {"NABAVA_VRIJEDNOST", nabava},
                             {"PRODAJA_VRIJEDNOST", prodaja}, {"STANJE_ROBE", stanje}});
        // Later documents whose lines may take goods of the note's lot.
        test::insertRow(db(), QStringLiteral("RACUNI"),
                        {{"SKLADISTE", 1}, {"IRA", 1}, {"GODINA", test::godina}, {"BROJ RACUNA", 1}});
        test::insertRow(db(), QStringLiteral("MEDUSKLADISNICE"),
                        {{"SKLADISTE", 1}, {"GODINA", test::godina}, {"BROJ_MEDUSKLADISNICE", 1}});
        test::insertRow(db(), QStringLiteral("RASHODI"), {{"SKLADISTE", 1}, {"GODINA", test::godina}, {"BROJ_RASHODA", 1}});
    }

    double lotQuantity(int broj, int sifra)
    {
        return db()
            .scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = 1 AND GODINA = ? AND BROJ_PRIMKE = ? "
                                   "AND SIFRA_ARTIKLA = ?"),
                    {test::godina, broj, sifra})
            .toDouble();
    }
    // The note counts as posted under this stock method: the deletion
    // follows the note's.
    void noteMethod(const char *metoda)
    {
        // Changes the note alone. state() still says FIFO, so a pass with another method shows
        // that the deletion goes by the method stored on the note.
        db().exec(QStringLiteral("UPDATE PRIMKE SET SkladisnaMetoda = ? WHERE \"BROJ PRIMKE\" = 5"),
                  {QString::fromUtf8(metoda)});
    }
    // Two after SetUp, one after a successful deletion.
    int lines() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_PRIMKI WHERE BROJ_PRIMKE = 5")).toInt(); }
    QVariant book(const char *column, int rbr)
    {
        return db().scalar(
            QStringLiteral("SELECT %1 FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 AND GODINA = ? AND RBR = ?")
                .arg(QLatin1String(column)),
            {test::godina, rbr});
    }
};

// The line goes, its lot loses the quantity (free quantity too) and the
// note's trade-book row its value, carried into the later rows.
TEST_F(PostedLineDeletion, LineLeavesTheNoteTheLotAndTheTradeBook)
{
    const struct
    {
        const char *method;
        int lotNumber;
    } methods[] = {{"FIFO", 5}, {"Prosječna cijena", 0}};
    for (const auto &m : methods) {
        SCOPED_TRACE(m.method);
        noteMethod(m.method);
        // Restores the starting position, because the previous pass has already taken the line,
        // the quantity and the value away. Deleting the line before adding it again leaves exactly
        // one, in the first pass too.
        db().exec(QStringLiteral("DELETE FROM NABAVE"));
        lot(m.lotNumber, cokolada, 25);
        db().exec(QStringLiteral("DELETE FROM STAVKE_PRIMKI WHERE SIFRA = ?"), {cokolada});
        postedLine(5, cokolada, 10, 100);
        db().exec(QStringLiteral("UPDATE TRGOVACKA_KNJIGA_VELEPRODAJE SET NABAVA_VRIJEDNOST = 300, STANJE_ROBE = 400 "
                                 "WHERE RBR = 2"));
        db().exec(QStringLiteral("UPDATE TRGOVACKA_KNJIGA_VELEPRODAJE SET STANJE_ROBE = 350 WHERE RBR = 3"));

        purchasing::ObrisiStavkuPrimke(db(), 1, test::godina, 5, cokolada);

        EXPECT_EQ(lines(), 1);
        // 25 in the lot less the 10 of the line.
        EXPECT_DOUBLE_EQ(lotQuantity(m.lotNumber, cokolada), 15);
        // No condition is needed, as the single lot written above is the only row in the table.
        EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT KOLICINA_PRIVREMENO FROM NABAVE")).toDouble(), 15);
        // The line's full value of 100 leaves row 2: purchases drop from 300 to 200 and the
        // balance from 400 to 300. The same 100 comes off the balance of row 3, 350 to 250, while
        // row 1 keeps its 100.
        EXPECT_DOUBLE_EQ(book("NABAVA_VRIJEDNOST", 2).toDouble(), 200);
        EXPECT_DOUBLE_EQ(book("STANJE_ROBE", 2).toDouble(), 300);
        EXPECT_DOUBLE_EQ(book("STANJE_ROBE", 3).toDouble(), 250);
        EXPECT_DOUBLE_EQ(book("STANJE_ROBE", 1).toDouble(), 100);
    }
}

// Goods a later document took, or a stock that would go below zero, keep
// the line where it is.
TEST_F(PostedLineDeletion, RefusedWhenTheGoodsAreGone)
{
    // The first five cases hold 25 on hand, more than the 10 to be removed, so only the later
    // document can be the reason for refusal. The next two have no later document and fall short
    // with 6 and 9.5; the last has no lot to take from.
    const struct
    {
        const char *name;
        const char *method;
        int lotNumber;
        // A negative quantity means that no lot row is written at all.
        double onHand;
        const char *laterLines; // a line of a later document that took from the lot
        const char *laterNumber;
    } cases[] = {
        {"sold from the lot", "FIFO", 5, 25, "STAVKE_RACUNA", "BROJ_RACUNA"},
        {"transferred from the lot", "FIFO", 5, 25, "STAVKE_MEDUSKLADISNICA", "BROJ_MEDUSKLADISNICE"},
        {"written off from the lot", "FIFO", 5, 25, "STAVKE_RASHODA", "BROJ_RASHODA"},
        {"moved to retail from the lot", "FIFO", 5, 25, "STAVKE_MALOPRODAJNE_MEDUSKLADISNICE", "BROJ_MEDUSKLADISNICE"},
        {"counted in a stock-taking", "FIFO", 5, 25, "STAVKE_INVENTURA", "BROJ_INVENTURE"},
        {"lot below the line", "FIFO", 5, 6, nullptr, nullptr},
        {"single lot below the line", "Zadnja cijena", 0, 9.5, nullptr, nullptr},
        {"no lot at all", "Prosječna cijena", 0, -1, nullptr, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        noteMethod(c.method);
        db().exec(QStringLiteral("DELETE FROM NABAVE"));
        // Clears the later lines of the previous case, which would otherwise cause the refusal in
        // the cases that test the quantity alone.
        for (const char *table : {"STAVKE_RACUNA", "STAVKE_MEDUSKLADISNICA", "STAVKE_RASHODA",
                                  "STAVKE_MALOPRODAJNE_MEDUSKLADISNICE", "STAVKE_INVENTURA"})
            db().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        if (c.onHand >= 0)
            lot(c.lotNumber, cokolada, c.onHand);
        // Invoice lines have their own layout, with a book number, a line type and SIFRA for the
        // article; the other tables share the SIFRA_ARTIKLA form further down. The stock-taking
        // header is inserted here because SetUp does not create one.
        if (c.laterLines && QLatin1String(c.laterLines) == u"STAVKE_RACUNA")
            test::insertRow(db(), QStringLiteral("STAVKE_RACUNA"),
                            {{"SKLADISTE", 1}, {"IRA", 1}, {"GODINA", test::godina}, {"BROJ_RACUNA", 1},
                             {"TIP_STAVKE", "ART"}, {"SIFRA", cokolada}, {"BROJ_PRIMKE", 5}, {"KOLICINA", 1}});
        else if (c.laterLines && QLatin1String(c.laterLines) == u"STAVKE_INVENTURA")
            test::insertRow(db(), QStringLiteral("INVENTURE"),
                            {{"SKLADISTE", 1}, {"GODINA", test::godina}, {"BROJ_INVENTURE", 1}});
        if (c.laterLines && QLatin1String(c.laterLines) != u"STAVKE_RACUNA")
            test::insertRow(db(), QLatin1String(c.laterLines),
                            {{"SKLADISTE", 1}, {"GODINA", test::godina}, {QLatin1String(c.laterNumber), 1},
                             {"SIFRA_ARTIKLA", cokolada}, {"BROJ_PRIMKE", 5},
                             // A stock-taking counts the quantity the books hold.
                             {QLatin1String(c.laterLines) == u"STAVKE_INVENTURA" ? "KNJIZNO_KOLICINA" : "KOLICINA",
                              1}});

        // A refusal must come before any lasting change: both lines, the lot quantity and the 300
        // in the book are compared with their starting values. That is also why this loop, unlike
        // the one above, never has to restore the line or the book.
        EXPECT_THROW(purchasing::ObrisiStavkuPrimke(db(), 1, test::godina, 5, cokolada), Error);
        EXPECT_EQ(lines(), 2);
        if (c.onHand >= 0) {
            EXPECT_DOUBLE_EQ(lotQuantity(c.lotNumber, cokolada), c.onHand);
        }
        EXPECT_DOUBLE_EQ(book("NABAVA_VRIJEDNOST", 2).toDouble(), 300);
    }
}

// Another article's later sale from its own lot does not hold this line.
TEST_F(PostedLineDeletion, OtherArticlesOfTheLotDoNotCount)
{
    // The lot holds exactly the line's 10, so this also covers the limit: a lot may go down to 0,
    // just not below it.
    lot(5, cokolada, 10);
    // The sale names the same lot number 5 but the other article, so the search for later
    // documents must match on both.
    test::insertRow(db(), QStringLiteral("STAVKE_RACUNA"),
                    {{"SKLADISTE", 1}, {"IRA", 1}, {"GODINA", test::godina}, {"BROJ_RACUNA", 1}, {"TIP_STAVKE", "ART"},
                     {"SIFRA", keks}, {"BROJ_PRIMKE", 5}, {"KOLICINA", 1}});
    EXPECT_NO_THROW(purchasing::ObrisiStavkuPrimke(db(), 1, test::godina, 5, cokolada));
    EXPECT_DOUBLE_EQ(lotQuantity(5, cokolada), 0);
}

// Covers the value, the line number and the target table of a packaging line, first among an
// instance's temporary lines and then on a posted note.
TEST_F(PostedLineDeletion, PackagingLineIsWrittenAtItsPriceWithTheNextLineNumber)
{
    // The highest line number of this instance is 4, so the new line gets 5; counting the other
    // instance's 9 would give 10.
    temporaryLine(cokolada, 100, 4);
    temporaryLine(keks, 100, 9, "ART", 8); // another instance's numbering does not count
    // Note number 0 together with an instance code selects the temporary lines; a real number with
    // code 0, as used further down, selects a posted note.
    const purchasing::NoteLines temporary{test::skladiste, test::godina, 0, test::multiuserSifra};
    // The separate 12 is the note number stored on the temporary line. The negative quantity is
    // allowed and carries its sign into the values.
    purchasing::UpisiAmbalazuNaPrimku(db(), temporary, 12, gajba, -3);
    QSqlQuery row = db().exec(QStringLiteral("SELECT TIP_STAVKE, SIFRA, KOLICINA, FAKTURNA_VRIJEDNOST, NABAVNA_VRIJEDNOST, "
                                             "VRIJEDNOST, CIJENA, RBR_STAVKE, BROJ_PRIMKE FROM STAVKE_PRIMKE_PRIVREMENO "
                                             "WHERE TIP_STAVKE = 'AMB'"));
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("AMB"));
    EXPECT_EQ(row.value(1).toInt(), gajba);
    EXPECT_DOUBLE_EQ(row.value(2).toDouble(), -3);
    // The invoice, purchase and total value are all quantity times price, -3 × 2.5 = -7.5.
    for (int column : {3, 4, 5})
        EXPECT_DOUBLE_EQ(row.value(column).toDouble(), -7.5);
    EXPECT_DOUBLE_EQ(row.value(6).toDouble(), 2.5);
    EXPECT_EQ(row.value(7).toInt(), 5);
    EXPECT_EQ(row.value(8).toInt(), 12);

    // On a posted note the line joins the note's own lines.
    purchasing::UpisiAmbalazuNaPrimku(db(), {test::skladiste, test::godina, 5, 0}, 0, gajba, 2);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT RBR_STAVKE FROM STAVKE_PRIMKI WHERE BROJ_PRIMKE = 5 AND "
                                         "TIP_STAVKE = 'AMB'"))
                  .toInt(),
              3);
    // An id without a packaging row has no price to calculate with, so the call throws.
    EXPECT_THROW(purchasing::UpisiAmbalazuNaPrimku(db(), temporary, 12, gajba + 100, 1), Error);
}

} // namespace
