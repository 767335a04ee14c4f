/*
 * Exercises the book of incoming invoices on a temporary company database: ranking tax rates,
 * numbering entries, filling and accepting the entry window, and bringing an older company's
 * tables up to date. The fixture cuts the tax groups down to two, and a case then adds the rates
 * and suppliers it needs before it opens a window, because the labels and lists are expected to
 * reflect them from the start. The window cases type text into the fields, click the button and
 * read the table back with SQL, so parsing, choice of columns and storage are checked together.
 * The upgrade cases first take columns and views away, then run the upgrade twice and look at both
 * old and new entries.
 */
#include "books/incominginvoiceentrywindow.h"
#include "books/incominginvoices.h"
#include "core/numberformat.h"
#include "db/designindexes.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <vector>

using namespace velto;

namespace {

// Entries and the queries that read them back share this year, so a row is not missed because the
// two differ.
constexpr int godinaKnjige = 2024;
// The pattern writes the decimal sign as a point, while the fields show and accept a comma: a zero
// amount appears as 0,00.
const QString formatIznosa = QStringLiteral("#,##0.00");

// The cases build their own rates on the two groups the system relies on,
// "Neoporezivo" 0 and "PDV" 25, without the template's other rates.
class IncomingInvoices : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each case, so this runs against a newly made company
    // every time and no case sees the groups of another.
    void SetUp() override
    {
        db().exec(QStringLiteral("DELETE FROM GRUPE_POREZA WHERE NAZIV NOT IN ('Neoporezivo', 'PDV')"));
    }

    db::Database &db() { return company.db(); }

    // The name is read as UTF-8 because the cases pass literals such as "Snižena". The key is left
    // to the database; a case that needs a group's key uses test::pdv instead.
    void taxGroup(const char *naziv, double stopa)
    {
        db().exec(QStringLiteral("INSERT INTO GRUPE_POREZA (NAZIV, STOPA) VALUES (?, ?)"),
            { QString::fromUtf8(naziv), stopa });
    }

    // Returns the key of the new row, which the cases later compare with the supplier key stored
    // in an entry. The supplier flag is stored as -1 for true and 0 for false.
    int partner(const char *naziv, bool dobavljac)
    {
        return static_cast<int>(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Dobavljac) VALUES (?, ?)"),
            { QString::fromUtf8(naziv), dobavljac ? -1 : 0 }));
    }

    // Counts over all books and years, so 0 means that nothing at all was saved, not merely
    // nothing in the book at hand.
    int entries() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM KNJIGE_ULAZNIH_RACUNA")).toInt(); }

    // The cases call this before clicking, since they go on to check whether the window stayed
    // visible and where its focus is.
    static void show(QWidget &window)
    {
        test::activate(&window);
    }

    // Lives as long as the fixture. Windows, queries and transactions are locals of the test
    // bodies, so they are gone before the database is.
    test::TempCompany company;
};

// Position 0 is the rate 0, 1 the lowest rate above it (the reduced rate), 2
// the highest (the general rate), however many groups share a rate.
TEST_F(IncomingInvoices, StopaPorezaPoReduRanksTheZeroTheReducedAndTheGeneralRate)
{
    const struct
    {
        const char *name;
        std::vector<std::pair<const char *, double>> added;
        bool withoutZero;
        // Position 3 lies past the last rank and is expected to give 0, not an error.
        std::vector<double> positions; // 0, 1, 2, 3
    } cases[] = {
        { "one group each", { { "Snižena", 10 } }, false, { 0, 10, 25, 0 } },
        { "a second zero group", { { "Snižena", 10 }, { "Oslobođeno", 0 } }, false, { 0, 10, 25, 0 } },
        { "no zero group", { { "Snižena", 10 } }, true, { 0, 10, 25, 0 } },
        { "a middle rate is not ranked", { { "Snižena", 5 }, { "Srednja", 13 } }, false, { 0, 5, 25, 0 } },
        { "the general rate alone is both", {}, false, { 0, 25, 25, 0 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Never committed, so the groups of one round are gone before the next. The last round
        // depends on it: it expects 25 at position 1, but would get 5 if "Snižena" from the round
        // before had stayed.
        db::Transaction work(db());
        for (const auto &[naziv, stopa] : c.added)
            taxGroup(naziv, stopa);
        // Runs after the insertions and removes by rate, so an added zero group would go too.
        // Position 0 must still give 0 when no group has that rate.
        if (c.withoutZero)
            db().exec(QStringLiteral("DELETE FROM GRUPE_POREZA WHERE STOPA = 0"));
        for (int position = 0; position < 4; ++position)
            EXPECT_DOUBLE_EQ(books::StopaPorezaPoRedu(db(), position), c.positions[position]) << position;
    }
}

// The next number is the highest one in the book and year plus one, and 1 for an empty book. The 7
// is inserted before the 3, so the expected 8 rules out both the number of rows plus one, 3, and
// the last inserted plus one, 4.
TEST_F(IncomingInvoices, NoviRbrKnjigeUraCountsPerBookAndYear)
{
    EXPECT_EQ(books::NoviRbrKnjigeUra(db(), 1, godinaKnjige), 1);
    for (const auto &[ura, year, rbr] : { std::tuple { 1, godinaKnjige, 7 }, std::tuple { 1, godinaKnjige, 3 },
             std::tuple { 2, godinaKnjige, 40 }, std::tuple { 1, godinaKnjige + 1, 50 } })
        db().exec(QStringLiteral("INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\") VALUES (?, ?, ?)"),
            { ura, year, rbr });
    EXPECT_EQ(books::NoviRbrKnjigeUra(db(), 1, godinaKnjige), 8);
    // Book 3 has no entries, so neither the 40 of book 2 nor the 50 of the following year may
    // influence it.
    EXPECT_EQ(books::NoviRbrKnjigeUra(db(), 3, godinaKnjige), 1);
}

TEST_F(IncomingInvoices, EntryWindowOpensWithTodayR1TheSuppliersAndTheRatesInForce)
{
    taxGroup("Snižena", 13);
    partner("Žito", true);
    partner("Agro", true);
    // Not flagged as a supplier, so it must be absent from the list checked below.
    partner("Kupac d.o.o.", false);
    books::IncomingInvoiceEntryWindow window(db(), formatIznosa);
    EXPECT_EQ(window.objectName(), QStringLiteral("Form77"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Upis ulaznog računa"));
    const QString today = core::formatDate(QDate::currentDate());
    EXPECT_EQ(window.datumEdit->text(), today);
    EXPECT_EQ(window.dospijeceEdit->text(), today);
    EXPECT_EQ(window.typeCombo->currentText(), QStringLiteral("R-1"));
    EXPECT_EQ(window.typeCombo->count(), 2);
    QStringList suppliers;
    for (int i = 0; i < window.supplierCombo->count(); ++i)
        suppliers << window.supplierCombo->itemText(i);
    // The list is sorted by name, not by insertion: Žito went in first and comes last. "Prijenos
    // iz prošle godine" is not inserted here; it comes with the company.
    EXPECT_EQ(suppliers, (QStringList { "Agro", "Prijenos iz prošle godine", "Žito" }));
    // No supplier is preselected, so accepting without a choice can be refused instead of booking
    // to whichever comes first.
    EXPECT_EQ(window.supplierCombo->currentIndex(), -1);
    // The members keep 10 and 23 in their names whatever the rates are. They stand for the reduced
    // and the general rate, and only the captions follow the table, here 13% and 25%.
    EXPECT_EQ(window.osnovica10Label->text(), QStringLiteral("Osnovica 13%"));
    EXPECT_EQ(window.pretporez10Frame->title(), QStringLiteral("Pretporez 13%"));
    EXPECT_EQ(window.osnovica23Label->text(), QStringLiteral("Osnovica 25%"));
    EXPECT_EQ(window.pretporez23Frame->title(), QStringLiteral("Pretporez 25%"));
    for (const char *amount : { "TextOsnovica0", "TextOsnovica10", "TextPretporezUkupno10", "TextPretporezOdbiti10",
             "TextPretporezNeOdbiti10", "TextOsnovica23", "TextPretporezUkupno23", "TextPretporezOdbiti23",
             "TextPretporezNeOdbiti23", "TextUkupno" })
        EXPECT_EQ(test::child<QLineEdit>(&window, QLatin1String(amount))->text(), QStringLiteral("0,00")) << amount;
    // The total cannot be typed by the user. Setting its text from code still works on a disabled
    // field, which the saving case makes use of.
    EXPECT_FALSE(window.ukupnoEdit->isEnabled());
}

// "Prihvati" saves one row with the general rate's fields under the columns
// of the rate in force, and closes.
TEST_F(IncomingInvoices, PrihvatiSavesTheEntryUnderTheColumnsOfTheGeneralRate)
{
    const struct
    {
        double generalRate;
        const char *columns; // where the general rate's base goes
    } cases[] = { { 25, "25" }, { 23, "23" }, { 22, "22" } };
    // Inserted outside the transaction of the rounds, so the same key stays valid in all three.
    const int agro = partner("Agro", true);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.generalRate);
        // Undoes the entry and the changed rate after each round. Without it the later rounds
        // would find several rows with URA = 2.
        db::Transaction work(db());
        // The general rate is the highest of three ranked rates.
        taxGroup("Snižena", 10);
        // The existing group is changed instead of adding another: a remaining 25 would still be
        // the highest rate in the rounds for 23 and 22. It has to happen before the window is
        // built.
        db().exec(QStringLiteral("UPDATE GRUPE_POREZA SET STOPA = ? WHERE SIFRA = ?"), { c.generalRate, test::pdv });
        books::IncomingInvoiceEntryWindow window(db(), formatIznosa);
        window.setUra(2);
        window.setGodina(godinaKnjige);
        window.rbrEdit->setText(QStringLiteral("12"));
        window.brojEdit->setText(QStringLiteral("R-77/2024"));
        window.datumEdit->setText(QStringLiteral("10.01.2024"));
        window.supplierCombo->setShownText(QStringLiteral("Agro"));
        window.typeCombo->setCurrentIndex(1);
        // The point groups thousands and the comma marks decimals, so this must be stored as
        // 1000.5. The total below is written without grouping and has to parse just as well.
        window.osnovica0Edit->setText(QStringLiteral("1.000,5"));
        window.osnovica10Edit->setText(QStringLiteral("200"));
        window.pretporezUkupno10Edit->setText(QStringLiteral("20"));
        window.pretporezOdbiti10Edit->setText(QStringLiteral("15"));
        window.pretporezNeOdbiti10Edit->setText(QStringLiteral("5"));
        // These fields take the general rate in every round, even when it is 25 or 22; only the
        // columns they are saved to change.
        window.osnovica23Edit->setText(QStringLiteral("300"));
        window.pretporezUkupno23Edit->setText(QStringLiteral("75"));
        window.pretporezOdbiti23Edit->setText(QStringLiteral("70"));
        window.pretporezNeOdbiti23Edit->setText(QStringLiteral("5"));
        // Agrees with the other fields: 1000.5 + 200 + 20 + 300 + 75 = 1595.5.
        window.ukupnoEdit->setText(QStringLiteral("1595,5"));
        // Day and month without leading zeros are accepted, and the date is stored as 2024-02-09.
        window.dospijeceEdit->setText(QStringLiteral("9.2.2024"));
        show(window);
        window.acceptButton->click();
        EXPECT_EQ(window.result(), QDialog::Accepted);

        // Adding the three base columns gives 300 whichever one was used. A NULL in any of them
        // would make the sum NULL, which reads as 0, so the unused columns must hold zero.
        QSqlQuery row = db().exec(
            QStringLiteral("SELECT \"Račun broj\", \"Račun datum\", \"Šifra dobavljača\", \"Tip računa\", Osnovica0, "
                           "Osnovica10, PretporezUkupno10, PretporezOdbiti10, PretporezNeOdbiti10, "
                           "Osnovica22 + Osnovica23 + Osnovica25, \"Iznos računa sa porezom\", \"Dospijeće\" "
                           "FROM KNJIGE_ULAZNIH_RACUNA WHERE URA = 2 AND GODINA = ? AND \"Redni broj\" = 12"),
            { godinaKnjige });
        ASSERT_TRUE(row.next());
        EXPECT_EQ(row.value(0).toString(), QStringLiteral("R-77/2024"));
        EXPECT_EQ(row.value(1).toString(), QStringLiteral("2024-01-10"));
        EXPECT_EQ(row.value(2).toInt(), agro);
        EXPECT_EQ(row.value(3).toString(), QStringLiteral("R-2"));
        EXPECT_DOUBLE_EQ(row.value(4).toDouble(), 1000.5);
        EXPECT_DOUBLE_EQ(row.value(5).toDouble(), 200);
        EXPECT_DOUBLE_EQ(row.value(6).toDouble(), 20);
        EXPECT_DOUBLE_EQ(row.value(7).toDouble(), 15);
        EXPECT_DOUBLE_EQ(row.value(8).toDouble(), 5);
        EXPECT_DOUBLE_EQ(row.value(9).toDouble(), 300);
        EXPECT_DOUBLE_EQ(row.value(10).toDouble(), 1595.5);
        EXPECT_EQ(row.value(11).toString(), QStringLiteral("2024-02-09"));
        {
            // Every %1 is replaced by the same number, so 23 reads Osnovica23, PretporezUkupno23
            // and so on. Together with the sum above, 300 found here means that the other two base
            // columns add up to nothing.
            QSqlQuery general = db().exec(
                QStringLiteral("SELECT Osnovica%1, PretporezUkupno%1, PretporezOdbiti%1, PretporezNeOdbiti%1 "
                               "FROM KNJIGE_ULAZNIH_RACUNA WHERE URA = 2")
                    .arg(QLatin1String(c.columns)));
            ASSERT_TRUE(general.next());
            EXPECT_DOUBLE_EQ(general.value(0).toDouble(), 300);
            EXPECT_DOUBLE_EQ(general.value(1).toDouble(), 75);
            EXPECT_DOUBLE_EQ(general.value(2).toDouble(), 70);
            EXPECT_DOUBLE_EQ(general.value(3).toDouble(), 5);
        }
    }
}

// Every rate of the company has its fields, the rates between the reduced
// and the general one under their own numbers; an amount at a rate the book
// has no columns for is refused, not left out.
TEST_F(IncomingInvoices, EveryRateHasItsFieldsAndARateWithoutColumnsIsRefused)
{
    taxGroup("Niža", 5);
    taxGroup("Srednja", 13);
    taxGroup("Stara", 18);
    const int agro = partner("Agro", true);
    books::IncomingInvoiceEntryWindow window(db(), formatIznosa);
    QList<double> rates;
    for (const auto &f : window.rateFields())
        rates << f.stopa;
    // Rates come in ascending order and the zero rate is not among them, since its base has a
    // separate field.
    EXPECT_EQ(rates, (QList<double> { 5, 13, 18, 25 }));
    EXPECT_EQ(test::child<QLabel>(&window, QStringLiteral("LabelOsnovica13"))->text(), QStringLiteral("Osnovica 13%"));
    EXPECT_EQ(test::child<QGroupBox>(&window, QStringLiteral("Frame18"))->title(), QStringLiteral("Pretporez 18%"));
    // The lowest rate above zero takes the fixed reduced fields, so 5% appears under a member
    // named for 10, while 13 and 18 get widgets named after their own rate.
    EXPECT_EQ(window.osnovica10Label->text(), QStringLiteral("Osnovica 5%"));

    window.setGodina(godinaKnjige);
    window.rbrEdit->setText(QStringLiteral("1"));
    window.brojEdit->setText(QStringLiteral("R-1"));
    window.supplierCombo->setShownText(QStringLiteral("Agro"));
    window.osnovica10Edit->setText(QStringLiteral("100"));
    window.pretporezUkupno10Edit->setText(QStringLiteral("5"));
    test::child<QLineEdit>(&window, QStringLiteral("TextOsnovica13"))->setText(QStringLiteral("200"));
    test::child<QLineEdit>(&window, QStringLiteral("TextPretporezOdbiti13"))->setText(QStringLiteral("26"));
    test::child<QLineEdit>(&window, QStringLiteral("TextOsnovica18"))->setText(QStringLiteral("50"));
    show(window);
    QString message;
    // Set up ahead of the click, so that the answer is ready when the click raises the message.
    // The captured text is the title and the message joined by a bar.
    test::answerMessage(QStringLiteral("U redu"), &message);
    window.acceptButton->click();
    EXPECT_EQ(message, QStringLiteral("Velto|Knjiga ulaznih računa nema stupce za stopu poreza 18%: račun se ne može "
                                      "upisati."));
    EXPECT_TRUE(window.isVisible());
    // The valid amounts at 5% and 13% must not be saved either: the entry is refused as a whole.
    EXPECT_EQ(entries(), 0);

    // The same window is used again, so a refusal must leave it fit for another attempt. A zero at
    // a rate without columns loses nothing and does not block saving.
    test::child<QLineEdit>(&window, QStringLiteral("TextOsnovica18"))->setText(QStringLiteral("0"));
    window.acceptButton->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // What was typed into the reduced fields belongs in the columns for 5, the rate in force, and
    // Osnovica10 stays at zero despite the name of the field.
    QSqlQuery row = db().exec(QStringLiteral("SELECT Osnovica5, PretporezUkupno5, Osnovica13, PretporezOdbiti13, "
                                             "Osnovica10, \"Šifra dobavljača\" FROM KNJIGE_ULAZNIH_RACUNA"));
    ASSERT_TRUE(row.next());
    EXPECT_DOUBLE_EQ(row.value(0).toDouble(), 100);
    EXPECT_DOUBLE_EQ(row.value(1).toDouble(), 5);
    EXPECT_DOUBLE_EQ(row.value(2).toDouble(), 200);
    EXPECT_DOUBLE_EQ(row.value(3).toDouble(), 26);
    EXPECT_DOUBLE_EQ(row.value(4).toDouble(), 0);
    EXPECT_EQ(row.value(5).toInt(), agro);
}

// A company made before the book had the columns of every rate gets them,
// empty, when it is opened; its entries stay as they were.
TEST_F(IncomingInvoices, AnOlderCompanyGetsTheColumnsOfEveryRate)
{
    db().exec(QStringLiteral("INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\", Osnovica25) "
                             "VALUES (1, ?, 1, 80)"),
        { godinaKnjige });
    // Its book list did not name them either, nor did its list of paid
    // entries, which the books print.
    db().exec(QStringLiteral("DROP VIEW \"Query ulazni računi\""));
    db().exec(QStringLiteral("DROP VIEW \"Query ulazni računi plaćeno\""));
    // Recreated in its older form, naming only Osnovica25, so the upgrade has to replace a view
    // that already exists and not just add one that is missing.
    db().exec(QStringLiteral("CREATE VIEW \"Query ulazni računi plaćeno\" AS SELECT K.URA, K.GODINA AS Godina, "
                             "K.Osnovica25, PL.Iznos AS \"Plaćeno\" FROM PLACANJA PL INNER JOIN KNJIGE_ULAZNIH_RACUNA K "
                             "ON K.URA = PL.URA AND K.GODINA = PL.GODINA AND K.\"Redni broj\" = PL.\"Redni broj knjige UFA\""));
    for (const char *column : { "Osnovica5", "PretporezUkupno5", "PretporezOdbiti5", "PretporezNeOdbiti5",
             "Osnovica13", "PretporezUkupno13", "PretporezOdbiti13", "PretporezNeOdbiti13" })
        db().exec(QStringLiteral("ALTER TABLE KNJIGE_ULAZNIH_RACUNA DROP COLUMN %1").arg(QLatin1String(column)));
    // The columns come first, because the views put in place by the next call name them.
    books::DopuniStupceKnjigeUlaznihRacuna(db());
    db::addMissingDesign(db());
    books::DopuniStupceKnjigeUlaznihRacuna(db()); // a second opening finds nothing to add
    // The old entry keeps its 80 and the new columns must hold zero: 80 + 0 + 0. If they were
    // NULL, the sum would be NULL and read as 0.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Osnovica25 + Osnovica5 + PretporezNeOdbiti13 "
                                         "FROM KNJIGE_ULAZNIH_RACUNA"))
                  .toDouble(),
        80);
    // The view joins payments to entries by book, year and ordinal, so without this row it would
    // return nothing.
    db().exec(QStringLiteral("INSERT INTO PLACANJA (URA, GODINA, \"Redni broj knjige UFA\", Datum, Iznos) "
                             "VALUES (1, ?, 1, '2013-07-01', 80)"),
        { godinaKnjige });
    // Naming Osnovica5 and PretporezUkupno13 works only if the older view was replaced by one that
    // carries them.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Osnovica25 + Osnovica5 + PretporezUkupno13 "
                                         "FROM \"Query ulazni računi plaćeno\""))
                  .toDouble(),
        80);
}

// A company made before the book of own consumption existed gets it when
// it is opened, beside a book of its own that took the code the template's
// book has now; its entries then reach the list of own consumption.
TEST_F(IncomingInvoices, AnOlderCompanyGetsTheBookOfOwnConsumption)
{
    db().exec(QStringLiteral("DELETE FROM KNJIGE_URA WHERE SIFRA > 5"));
    // The index goes before the columns of the same table are dropped.
    db().exec(QStringLiteral("DROP INDEX ULAZNI_RACUNI_VP_Knjiga"));
    for (const char *column : { "URA", "GODINA", "\"Redni broj knjige UFA\"" })
        db().exec(QStringLiteral("ALTER TABLE ULAZNI_RACUNI_VP DROP COLUMN %1").arg(QLatin1String(column)));
    db().exec(QStringLiteral("ALTER TABLE KNJIGE_URA DROP COLUMN \"Vlastita potrošnja\""));
    // Takes code 6, so the upgrade cannot assume that code is free and has to give its book
    // another one.
    db().exec(QStringLiteral("INSERT INTO KNJIGE_URA (SIFRA, NAZIV) VALUES (6, 'Zakup')"));

    books::DopuniKnjiguZaVlastituPotrosnju(db());
    books::DopuniKnjiguZaVlastituPotrosnju(db()); // a second opening finds nothing to add
    db::addMissingDesign(db());
    // The book is looked up, not assumed to have a fixed code. The check that follows must stop
    // the case, since the value is dereferenced from there on.
    const std::optional<int> book = books::knjigaZaVlastituPotrosnju(db());
    ASSERT_TRUE(book);
    EXPECT_NE(*book, 6);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT NAZIV FROM KNJIGE_URA WHERE SIFRA = ?"), { *book }).toString(),
        QStringLiteral("Ulazni računi za vlastitu potrošnju"));
    // The five books kept above, "Zakup" and one new book make 7; a second run that added another
    // would give 8.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM KNJIGE_URA")).toInt(), 7);

    partner("Agro", true);
    // The same invoice goes into both books. Only the one in the new book may reach
    // ULAZNI_RACUNI_VP, so one row is expected there, numbered after that book and not R-6.
    for (int ura : { 6, *book }) {
        books::UlazniRacun r;
        r.ura = ura;
        r.godina = godinaKnjige;
        r.redniBroj = 1;
        r.brojRacuna = QStringLiteral("R-%1").arg(ura);
        r.datum = QDate(godinaKnjige, 3, 1);
        r.dospijece = r.datum;
        r.dobavljac = QStringLiteral("Agro");
        r.tipRacuna = QStringLiteral("R-1");
        r.ukupno = 10;
        books::UpisiUlazniRacun(db(), r);
    }
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Broj FROM ULAZNI_RACUNI_VP")).toString(),
        QStringLiteral("R-%1").arg(*book));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ULAZNI_RACUNI_VP")).toInt(), 1);
}

// A refused entry keeps the window open with the focus in the field to
// correct, and nothing is saved.
TEST_F(IncomingInvoices, PrihvatiRefusesAnIncompleteEntryAndOdustaniSavesNothing)
{
    partner("Agro", true);
    const struct
    {
        const char *name;
        QString broj;
        const char *dobavljac;
        QString rbr;
        QString datum;
        QString osnovica;
        const char *message;
        // Object name of the widget that must receive the focus. Each case spoils one value and
        // leaves the others valid, so the message and the field can only come from that value.
        const char *field;
    } cases[] = {
        { "no invoice number", QString(), "Agro", "1", "10.01.2024", "1",
            "Broj računa nije upisan ili je duži od 20 znakova !", "TextBroj" },
        { "21 characters", QString(21, u'9'), "Agro", "1", "10.01.2024", "1",
            "Broj računa nije upisan ili je duži od 20 znakova !", "TextBroj" },
        { "no supplier", QStringLiteral("R-1"), "", "1", "10.01.2024", "1", "Nije izabran dobavljač !", "DBCombo1" },
        { "an ordinal that is no number", QStringLiteral("R-1"), "Agro", "12a", "10.01.2024", "1",
            "Nije ispravno upisan broj !", "TextRbr" },
        { "a day that does not exist", QStringLiteral("R-1"), "Agro", "1", "31.02.2024", "1",
            "Nije ispravno upisan datum !", "TextDatum" },
        { "an amount that is no number", QStringLiteral("R-1"), "Agro", "1", "10.01.2024", "1,2,3",
            "Nije ispravno upisan broj !", "TextOsnovica0" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each round, so neither texts nor focus carry over from the previous
        // refusal.
        books::IncomingInvoiceEntryWindow window(db(), formatIznosa);
        window.setGodina(godinaKnjige);
        window.rbrEdit->setText(c.rbr);
        window.brojEdit->setText(c.broj);
        window.datumEdit->setText(c.datum);
        window.supplierCombo->setShownText(QString::fromUtf8(c.dobavljac));
        window.osnovica0Edit->setText(c.osnovica);
        show(window);
        QString message;
        test::answerMessage(QStringLiteral("U redu"), &message);
        window.acceptButton->click();
        EXPECT_EQ(message, QStringLiteral("Velto|") + QString::fromUtf8(c.message));
        EXPECT_TRUE(window.isVisible());
        // Has to stop the case when nothing has the focus, because the next line dereferences the
        // widget.
        ASSERT_TRUE(window.focusWidget());
        EXPECT_EQ(window.focusWidget()->objectName(), QLatin1String(c.field));
        EXPECT_EQ(entries(), 0);
        window.cancelButton->click();
        EXPECT_EQ(window.result(), QDialog::Rejected);
        // Counted again after cancelling, to tell a save made on closing from one made by the
        // refused click.
        EXPECT_EQ(entries(), 0);
    }
}

} // namespace
