/*
 * Checks how a posted receiving note is carried into the book of incoming invoices. The fixture
 * writes the supplier, the notes, their items and tax groups straight into a temporary company.
 * pripremiPrijenosUKnjiguURA then sums the items by tax rate and works out due date and ordinal,
 * while PrenesiUKnjiguURA opens the entry window filled with such amounts. That window is modal,
 * so a test has to register what it will read and click before making the call. The saved row is
 * then compared with the note's own amounts.
 */
#include "books/incominginvoices.h"
#include "core/numberformat.h"
#include "db/error.h"
#include "db/transaction.h"
#include "purchasing/incominginvoicehandover.h"
#include "purchasing/receivingnoteposting.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include <map>
#include <vector>

using namespace velto;

namespace {

constexpr int skladistePrijenosa = 1;
constexpr int godinaPrijenosa = 2024;
constexpr int prenesenaPrimka = 4;
const QDate datumDokumenta(2024, 1, 10);

class Handover : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The delay of 30 days is what turns the document date of 10 January into a due date of 9
        // February.
        dobavljac = static_cast<int>(db().insert(
            QStringLiteral("INSERT INTO PARTNERI (NAZIV, Dobavljac, ODGODA) VALUES ('Agro d.o.o.', -1, 30)")));
        // The posted note and the one after it.
        for (int broj : { prenesenaPrimka, prenesenaPrimka + 1 })
            db().exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", TIP_PRIMKE) "
                                     "VALUES (?, ?, ?, 1)"),
                { skladistePrijenosa, godinaPrijenosa, broj });
    }

    db::Database &db() { return company.db(); }

    // The tax group of this rate, made on first use; the template's "PDV"
    // is the one of 25 %.
    int group(double stopa)
    {
        // Several groups may share a rate; the lowest code is taken, so repeated calls with one
        // rate give the same group.
        const QVariant found = db().scalar(QStringLiteral("SELECT SIFRA FROM GRUPE_POREZA WHERE STOPA = ? "
                                                          "ORDER BY SIFRA"),
            { stopa });
        if (!found.isNull())
            return found.toInt();
        return static_cast<int>(db().insert(QStringLiteral("INSERT INTO GRUPE_POREZA (NAZIV, STOPA) VALUES (?, ?)"),
            { QStringLiteral("Stopa %1").arg(stopa), stopa }));
    }

    // The group's code is not checked, which lets a test make an article whose tax group does not
    // exist.
    int article(int grupaPoreza)
    {
        return static_cast<int>(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_P) VALUES (?, ?)"),
            { QStringLiteral("Artikal %1").arg(++articles), grupaPoreza }));
    }

    // The gross invoice value is written as twice the net, so a sum taken from the wrong column
    // would come out doubled. The line counter runs on over both notes, so no ordinal repeats.
    void line(const char *tip, int sifra, double netto, int broj = prenesenaPrimka)
    {
        db().exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, "
                                 "NETTO_FAKTURNA_VRIJEDNOST, FAKTURNA_VRIJEDNOST, RBR_STAVKE) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            { skladistePrijenosa, godinaPrijenosa, broj, QLatin1String(tip), sifra, netto, netto * 2, ++lines });
    }

    // Reads the company anew at each call, so a test can change a rate, a delay or the book and
    // ask again.
    purchasing::IncomingInvoiceHandover handover()
    {
        return purchasing::pripremiPrijenosUKnjiguURA(
            db(), skladistePrijenosa, godinaPrijenosa, prenesenaPrimka, dobavljac, datumDokumenta);
    }

    // Stands for the note as its window posted it: the supplier's name and document number come
    // from here, while the items are read from the company.
    purchasing::NewReceivingNote note()
    {
        purchasing::NewReceivingNote n;
        n.skladiste = skladistePrijenosa;
        n.godina = godinaPrijenosa;
        n.sifraDobavljaca = dobavljac;
        n.dobavljac = QStringLiteral("Agro d.o.o.");
        n.dokumentDobavljaca = QStringLiteral("R-15/2024");
        n.datumDokumentaDobavljaca = datumDokumenta;
        return n;
    }

    int entries() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM KNJIGE_ULAZNIH_RACUNA")).toInt(); }

    test::TempCompany company;
    int dobavljac = 0;
    int articles = 0;
    int lines = 0;
};

using RateSums = std::map<int, std::pair<double, double>>; // rate: base, input tax

// The equal sizes and the search for each expected rate together prove that no other rate is
// present. ASSERT_NE leaves only this helper, before a missing rate could be dereferenced.
void expectSums(const RateSums &actual, const RateSums &expected)
{
    EXPECT_EQ(actual.size(), expected.size());
    for (const auto &[rate, sums] : expected) {
        SCOPED_TRACE(rate);
        const auto found = actual.find(rate);
        ASSERT_NE(found, actual.end());
        EXPECT_NEAR(found->second.first, sums.first, 1e-9);
        EXPECT_NEAR(found->second.second, sums.second, 1e-9);
    }
}

// The note's net invoice values by the rate of each article's tax group:
// the base at 0 %, the base and input tax at every other rate, and the
// total with tax.
TEST_F(Handover, SumsTheNoteByRate)
{
    struct Line
    {
        const char *tip;
        double stopa; // of the article's tax group; -1 an article that is gone, -2 a group that is gone
        double netto;
    };
    // In the packaging case the untaxed base is 30 - 10 + 40 = 60, the 25 % goods give 100 + 25,
    // and the total is 185. With three rates the bases make 193.23 and the taxes 0.855 + 9.633 +
    // 25.5075 = 35.9955, together 229.2255. A service adds neither to a base nor to the total.
    const struct
    {
        const char *name;
        std::vector<Line> lines;
        double osnovica0;
        RateSums poStopama;
        double ukupno;
    } cases[] = {
        { "10 % only", { { "ART", 10, 100 }, { "ART", 10, 50.5 } }, 0, { { 10, { 150.5, 15.05 } } }, 165.55 },
        { "today's 5, 13 and 25 %, each with its base and tax",
            { { "ART", 5, 17.10 }, { "ART", 13, 74.10 }, { "ART", 25, 102.03 } }, 0,
            { { 5, { 17.10, 0.855 } }, { 13, { 74.10, 9.633 } }, { 25, { 102.03, 25.5075 } } }, 229.2255 },
        { "22 % and 23 % beside each other", { { "ART", 22, 100 }, { "ART", 23, 200 } }, 0,
            { { 22, { 100, 22 } }, { 23, { 200, 46 } } }, 368 },
        { "packaging, returned packaging included, is untaxed",
            { { "ART", 25, 100 }, { "AMB", 0, 30 }, { "AMP", 0, -10 }, { "ART", 0, 40 } }, 60,
            { { 25, { 100, 25 } } }, 185 },
        { "an article or tax group that is gone counts nowhere",
            { { "ART", -1, 100 }, { "ART", -2, 70 }, { "ART", 10, 50 } }, 0, { { 10, { 50, 5 } } }, 55 },
        { "services count nowhere", { { "USL", 0, 80 }, { "ART", 25, 100 } }, 0, { { 25, { 100, 25 } } }, 125 },
        { "an empty note", {}, 0, {}, 0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Never committed: all cases write to the same note, so each one's items must be gone
        // before the next. The last case, an empty note, would otherwise find the items of those
        // before it.
        db::Transaction work(db());
        for (const Line &l : c.lines) {
            int sifra = 0;
            // Packaging and services take a fixed code and ignore the rate given. For articles, -1
            // becomes a code that no article has and -2 an article pointing to a group that does
            // not exist.
            if (QLatin1String(l.tip) != u"ART")
                sifra = 1;
            else if (l.stopa == -1)
                sifra = 999999;
            else if (l.stopa == -2)
                sifra = article(999999);
            else
                sifra = article(group(l.stopa));
            line(l.tip, sifra, l.netto);
        }
        // Another note's lines do not count.
        line("ART", article(group(10)), 1000, prenesenaPrimka + 1);

        const purchasing::IncomingInvoiceHandover h = handover();
        EXPECT_NEAR(h.osnovica0, c.osnovica0, 1e-9);
        expectSums(h.poStopama, c.poStopama);
        EXPECT_NEAR(h.ukupno, c.ukupno, 1e-9);
    }
}

// A rate the book has no columns for is refused, not left to the total.
TEST_F(Handover, RefusesARateTheBookHasNoColumnsFor)
{
    // A line at a rate the book does hold stands beside the refused one: the whole note is
    // refused, not just the 24 % part.
    line("ART", article(test::pdv), 100);
    line("ART", article(group(24)), 100);
    try {
        handover();
        FAIL() << "a rate of 24 % was handed over";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Knjiga ulaznih računa nema stupce za stopu poreza 24%: primka se ne "
                                              "može prenijeti u knjigu ulaznih računa."));
    }
}

// The rate is the article's group's now, not one kept with the item.
TEST_F(Handover, TakesTheRateOfTheArticlesGroupAtTheHandOver)
{
    // After the update two groups stand at 25 %. The sums are kept by rate and not by group, so a
    // single entry of 100 with 25 tax is expected, and none for 10 %.
    const int snizena = group(10);
    line("ART", article(snizena), 100);
    db().exec(QStringLiteral("UPDATE GRUPE_POREZA SET STOPA = 25 WHERE SIFRA = ?"), { snizena });
    const purchasing::IncomingInvoiceHandover h = handover();
    expectSums(h.poStopama, { { 25, { 100, 25 } } });
    EXPECT_DOUBLE_EQ(h.ukupno, 125);
}

TEST_F(Handover, DueDateFollowsTheSuppliersDelayAndTheOrdinalTheBook)
{
    // January has 31 days, so 30 days after 10 January is 9 February; a delay of 0 leaves the
    // document date.
    const struct
    {
        QVariant odgoda;
        QDate dospijece;
    } cases[] = {
        { 30, QDate(2024, 2, 9) }, { 0, datumDokumenta },
        { QVariant(QMetaType::fromType<int>()), datumDokumenta }, // no delay is none
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.odgoda.toString().toStdString());
        db().exec(QStringLiteral("UPDATE PARTNERI SET ODGODA = ? WHERE SIFRA = ?"), { c.odgoda, dobavljac });
        EXPECT_EQ(handover().dospijece, c.dospijece);
    }

    // An empty book starts at 1. Of the rows added next only number 41 is in book 1 of this year;
    // 90 belongs to book 2 and 95 to the year before, so the next ordinal is 42.
    EXPECT_EQ(handover().redniBroj, 1);
    db().exec(QStringLiteral("INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\") VALUES (1, ?, 41), "
                             "(2, ?, 90), (1, ?, 95)"),
        { godinaPrijenosa, godinaPrijenosa, godinaPrijenosa - 1 });
    EXPECT_EQ(handover().redniBroj, 42);

    // Neither an unknown supplier nor an invalid document date can give a due date, so both throw.
    EXPECT_THROW(purchasing::pripremiPrijenosUKnjiguURA(
                     db(), skladistePrijenosa, godinaPrijenosa, prenesenaPrimka, 999999, datumDokumenta),
        Error);
    EXPECT_THROW(purchasing::pripremiPrijenosUKnjiguURA(
                     db(), skladistePrijenosa, godinaPrijenosa, prenesenaPrimka, dobavljac, QDate()),
        Error);
}

// After the posting: the entry of book 1 opens filled from the note, and
// "Prihvati" saves it with the note's own amounts. A sum the company's
// number format shows whole reads in it, as the zeros beside it do; one
// with more decimals shows them all.
TEST_F(Handover, OpensTheEntryFilledFromTheNoteAndPrihvatiSavesIt)
{
    // Tax at 10 % on 100.125 is 10.0125 and at 25 % on 33.333 is 8.33325. With 12 of untaxed
    // packaging the total is 163.80375, more decimals than the number format has.
    line("ART", article(group(10)), 100.125);
    line("ART", article(test::pdv), 33.333);
    line("AMB", 1, 12);
    std::map<QString, QString> shown;
    // Registered before the call, which returns only once the entry is closed; the click on
    // Command1 saves and closes it. The boxes have to be read inside, while the window still
    // exists.
    test::whenModalShown([&shown](QWidget *window) {
        EXPECT_EQ(window->objectName(), QStringLiteral("Form77"));
        for (QLineEdit *field : window->findChildren<QLineEdit *>())
            shown[field->objectName()] = field->text();
        // The combo boxes are read on their own, since the loop above collects line edits only.
        shown[QStringLiteral("DBCombo1")] = test::child<QComboBox>(window, QStringLiteral("DBCombo1"))->currentText();
        shown[QStringLiteral("Combo1")] = test::child<QComboBox>(window, QStringLiteral("Combo1"))->currentText();
        test::child<QPushButton>(window, QStringLiteral("Command1"))->click();
    });
    purchasing::PrenesiUKnjiguURA(nullptr, db(), note(), prenesenaPrimka, QStringLiteral("#,##0.00"));

    // The 25 % amounts appear in the boxes whose names end in 23, and are saved in the columns
    // ending in 25.
    const std::map<QString, QString> expected {
        { "TextRbr", "1" },
        { "TextBroj", "R-15/2024" },
        { "TextDatum", "10.01.2024" },
        { "TextDospijece", "09.02.2024" },
        { "DBCombo1", "Agro d.o.o." },
        { "Combo1", "R-1" },
        { "TextOsnovica0", "12,00" },
        { "TextOsnovica10", "100,125" },
        { "TextPretporezUkupno10", "10,0125" },
        { "TextPretporezOdbiti10", "10,0125" },
        { "TextPretporezNeOdbiti10", "0,00" },
        { "TextOsnovica23", "33,333" },
        { "TextPretporezUkupno23", "8,33325" },
        { "TextPretporezOdbiti23", "8,33325" },
        { "TextPretporezNeOdbiti23", "0,00" },
        { "TextUkupno", "163,80375" },
    };
    // A box the window does not have yields an empty text here and so fails the comparison under
    // its own name.
    for (const auto &[field, text] : expected)
        EXPECT_EQ(shown[field], text) << field.toStdString();

    QSqlQuery row = db().exec(QStringLiteral("SELECT URA, GODINA, \"Redni broj\", \"Šifra dobavljača\", Osnovica10, "
                                             "PretporezUkupno25, \"Iznos računa sa porezom\", \"Dospijeće\" "
                                             "FROM KNJIGE_ULAZNIH_RACUNA"));
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toInt(), 1);
    EXPECT_EQ(row.value(1).toInt(), godinaPrijenosa);
    EXPECT_EQ(row.value(2).toInt(), 1);
    EXPECT_EQ(row.value(3).toInt(), dobavljac);
    // Stored with all their decimals, not rounded to the two of the number format.
    EXPECT_DOUBLE_EQ(row.value(4).toDouble(), 100.125);
    EXPECT_DOUBLE_EQ(row.value(5).toDouble(), 8.33325);
    EXPECT_DOUBLE_EQ(row.value(6).toDouble(), 163.80375);
    EXPECT_EQ(row.value(7).toString(), QStringLiteral("2024-02-09"));
    // Accepting once makes exactly one entry.
    EXPECT_FALSE(row.next());
}

// Goods at today's three rates: each rate's base and input tax are shown
// under its own caption and saved under its own columns, so that the book
// holds all the input tax of the note.
TEST_F(Handover, EveryRateOfTheNoteReachesTheBook)
{
    // None of the rates is 10 %, yet 5 % goods are expected in the boxes whose names end in 10.
    line("ART", article(group(5)), 17.10);
    line("ART", article(group(13)), 74.10);
    line("ART", article(test::pdv), 102.03);
    std::map<QString, QString> shown;
    test::whenModalShown([&shown](QWidget *window) {
        for (QLineEdit *field : window->findChildren<QLineEdit *>())
            shown[field->objectName()] = field->text();
        // The captions are collected too, because the name of a box does not tell which rate it
        // holds; the label beside it does.
        for (QLabel *label : window->findChildren<QLabel *>())
            shown[label->objectName()] = label->text();
        test::child<QPushButton>(window, QStringLiteral("Command1"))->click();
    });
    purchasing::PrenesiUKnjiguURA(nullptr, db(), note(), prenesenaPrimka, QStringLiteral("#,##0.00"));

    const std::map<QString, QString> expected {
        { "LabelOsnovica10", "Osnovica 5%" },
        { "TextOsnovica10", "17,10" },
        { "TextPretporezUkupno10", "0,855" },
        { "LabelOsnovica13", "Osnovica 13%" },
        { "TextOsnovica13", "74,10" },
        { "TextPretporezUkupno13", "9,633" },
        { "TextPretporezOdbiti13", "9,633" },
        { "TextPretporezNeOdbiti13", "0,00" },
        { "LabelOsnovica23", "Osnovica 25%" },
        { "TextOsnovica23", "102,03" },
        { "TextPretporezUkupno23", "25,5075" },
    };
    for (const auto &[field, text] : expected)
        EXPECT_EQ(shown[field], text) << field.toStdString();

    // Osnovica10 and PretporezUkupno10 are read to show that they stay 0: the 5 % amounts pass
    // through the boxes named 10 but must land in the columns for 5.
    QSqlQuery row = db().exec(QStringLiteral("SELECT Osnovica5, PretporezUkupno5, PretporezOdbiti5, Osnovica13, "
                                             "PretporezUkupno13, PretporezOdbiti13, Osnovica25, PretporezUkupno25, "
                                             "Osnovica10, PretporezUkupno10, "
                                             "PretporezUkupno5 + PretporezUkupno13 + PretporezUkupno25, "
                                             "\"Iznos računa sa porezom\" FROM KNJIGE_ULAZNIH_RACUNA"));
    ASSERT_TRUE(row.next());
    // The last two are the input tax of all three rates, 0.855 + 9.633 + 25.5075 = 35.9955, and
    // the total, 193.23 + 35.9955 = 229.2255.
    const double stored[] = { 17.10, 0.855, 0.855, 74.10, 9.633, 9.633, 102.03, 25.5075, 0, 0, 35.9955, 229.2255 };
    for (int column = 0; column < 12; ++column)
        EXPECT_NEAR(row.value(column).toDouble(), stored[column], 1e-9) << column;
}

TEST_F(Handover, OdustaniSavesNothingAndAFailureOpensNoEntry)
{
    line("ART", article(test::pdv), 100);
    bool opened = false;
    test::whenModalShown([&opened](QWidget *window) {
        // Noted inside the callback, so the test can tell an entry that was opened and cancelled
        // from one that never opened; both leave the book empty.
        opened = window->objectName() == u"Form77";
        test::child<QPushButton>(window, QStringLiteral("Command2"))->click();
    });
    purchasing::PrenesiUKnjiguURA(nullptr, db(), note(), prenesenaPrimka, QStringLiteral("#,##0.00"));
    EXPECT_TRUE(opened);
    EXPECT_EQ(entries(), 0);

    // A supplier that is gone: the message, and no entry window.
    purchasing::NewReceivingNote unknown = note();
    unknown.sifraDobavljaca = 999999;
    QString message;
    // Like the entry window, the message waits for an answer, so the answer has to be arranged
    // before the call.
    test::answerMessage(QStringLiteral("U redu"), &message);
    purchasing::PrenesiUKnjiguURA(nullptr, db(), unknown, prenesenaPrimka, QStringLiteral("#,##0.00"));
    EXPECT_EQ(message, QStringLiteral("Velto|Dobavljač primke ne postoji u partnerima."));
    EXPECT_EQ(entries(), 0);

    // A rate the book cannot hold: the message, and no entry window.
    line("ART", article(group(24)), 100);
    // The 25 % line from the start of the test is still in the note, so the note now mixes a rate
    // the book holds with one it does not.
    opened = false;
    test::answerMessage(QStringLiteral("U redu"), &message);
    purchasing::PrenesiUKnjiguURA(nullptr, db(), note(), prenesenaPrimka, QStringLiteral("#,##0.00"));
    // Only the part naming the rate is compared; RefusesARateTheBookHasNoColumnsFor checks the
    // full text.
    EXPECT_TRUE(message.contains(QStringLiteral("stopu poreza 24%")));
    EXPECT_FALSE(opened);
    EXPECT_EQ(entries(), 0);
}

} // namespace
