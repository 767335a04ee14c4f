/*
 * Checks how a new article is validated and stored, and which tax group and currency are
 * preselected for it. Most tests take a valid article from the fixture, change one or two entries
 * and pass it to stock::upisiNoviArtikal, which returns the new code or throws OdbijeniArtikal.
 * Refusals are compared by message and field, with a row count to show that nothing was written;
 * accepted articles are read back column by column.
 */
#include "masterdata/taxgroups.h"
#include "stock/articles/articles.h"
#include "stock/articles/code128.h"
#include "support/croatiannames.h"
#include "support/tempcompany.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

using namespace velto;
using stock::NoviArtikal;
using stock::OdbijeniArtikal;
using stock::PoljeArtikla;

namespace {

using velto::test::pdv;

// Each test gets its own fixture object and company, so the row counts start from an empty
// ARTIKLI. Cases inside one test share the table.
class Artikli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The article group must exist for an article to be accepted, so its code is taken from
        // this insert.
        grupa = int(company.db().insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES ('Alati')")));
    }

    // An article that passes every check: a name, a group, the defaults.
    NoviArtikal valjan(const QString &naziv = QStringLiteral("Čekić"))
    {
        // Entries not set here keep the defaults of NoviArtikal, which pass the checks; among them
        // are the unit kom and packaging 1.
        NoviArtikal a;
        a.naziv = naziv;
        a.grupaArtikla = grupa;
        a.grupaPoreza = pdv;
        a.valuta = 1;
        return a;
    }

    // Counts the whole table, so a row written by a refused article would show up whatever its
    // content.
    int count() { return company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ARTIKLI")).toInt(); }

    QSqlRecord row(int sifra)
    {
        // EXPECT is used because ASSERT needs a function returning void. If the row is missing,
        // the failure is recorded and the test goes on.
        QSqlQuery q = company.db().exec(QStringLiteral("SELECT * FROM ARTIKLI WHERE SIFRA = ?"), { sifra });
        EXPECT_TRUE(q.next());
        return q.record();
    }

    // The refusal of the article, or none when it was stored.
    std::optional<OdbijeniArtikal> refusal(const NoviArtikal &a)
    {
        // An accepted article really is stored, so a call that returns nullopt also adds a row.
        // Exceptions of another type pass through and fail the test.
        try {
            stock::upisiNoviArtikal(company.db(), a);
        } catch (const OdbijeniArtikal &refused) {
            return refused;
        }
        return std::nullopt;
    }

    test::TempCompany company;
    int grupa = 0;
};

// Each case breaks a valid article. Texts one character over the limit are refused: 256 for the
// name, 21 for the code and barcode, 51 for the note, 4 for the unit. Cases with two bad entries
// fix the order of the checks, as only the first failure is reported.
TEST_F(Artikli, RefusesTheFirstFailedCheckInItsOrderAndWritesNothing)
{
    const struct
    {
        // Edits the valid article in place, so a case states only what makes it invalid.
        std::function<void(NoviArtikal &)> change;
        PoljeArtikla polje;
        const char *message;
    } cases[] = {
        { [](NoviArtikal &a) { a.naziv.clear(); }, PoljeArtikla::Naziv, "Naziv je duži od 255 znakova ili nije upisan" },
        { [](NoviArtikal &a) { a.naziv = QString(256, u'n'); }, PoljeArtikla::Naziv,
            "Naziv je duži od 255 znakova ili nije upisan" },
        { [](NoviArtikal &a) { a.opis = QString(21, u's'); }, PoljeArtikla::Opis, "Šifra je duža od 20 znakova" },
        { [](NoviArtikal &a) { a.napomena = QString(51, u'x'); }, PoljeArtikla::Napomena,
            "Napomena je duža od 50 znakova" },
        // The note before the unit, the duty before the barcode: check
        // order, not screen order.
        { [](NoviArtikal &a) { a.napomena = QString(51, u'x'); a.jedinicaMjere.clear(); }, PoljeArtikla::Napomena,
            "Napomena je duža od 50 znakova" },
        { [](NoviArtikal &a) { a.carina = QStringLiteral("x"); a.barkod = QString(21, u'1'); }, PoljeArtikla::Carina,
            "Carina % mora biti upisana kao broj (možete upisati i nulu)" },
        { [](NoviArtikal &a) { a.carina.clear(); }, PoljeArtikla::Carina,
            "Carina % mora biti upisana kao broj (možete upisati i nulu)" },
        { [](NoviArtikal &a) { a.barkod = QString(21, u'1'); }, PoljeArtikla::Barkod, "Barkod je duži od 20 znakova" },
        { [](NoviArtikal &a) { a.jedinicaMjere.clear(); }, PoljeArtikla::JedinicaMjere,
            "Jedinica mjere je duža od 3 znaka ili nije upisana" },
        { [](NoviArtikal &a) { a.jedinicaMjere = QStringLiteral("komd"); }, PoljeArtikla::JedinicaMjere,
            "Jedinica mjere je duža od 3 znaka ili nije upisana" },
        { [](NoviArtikal &a) { a.cijenaUValuti.clear(); }, PoljeArtikla::CijenaUValuti,
            "Cijena u valuti mora biti upisana kao broj (možete upisati i nulu)" },
        { [](NoviArtikal &a) { a.minimalnaZaliha = QStringLiteral("pet"); }, PoljeArtikla::MinimalnaZaliha,
            "Minimalna zaliha mora biti upisana kao broj (možete upisati i nulu)" },
        { [](NoviArtikal &a) { a.pakovanje.clear(); }, PoljeArtikla::Pakovanje, "Pakovanje mora biti upisano kao broj" },
        { [](NoviArtikal &a) { a.valuta = 999; }, PoljeArtikla::Valuta, "Valuta nije ispravno upisana" },
        { [](NoviArtikal &a) { a.valuta = QStringLiteral("kn"); }, PoljeArtikla::Valuta,
            "Valuta nije ispravno upisana" },
        // The currency before the groups.
        { [](NoviArtikal &a) { a.valuta.clear(); a.grupaArtikla.clear(); }, PoljeArtikla::Valuta,
            "Valuta nije ispravno upisana" },
        { [](NoviArtikal &a) { a.grupaArtikla.clear(); }, PoljeArtikla::GrupaArtikla,
            "Grupa artikla nije ispravno upisana" },
        { [](NoviArtikal &a) { a.grupaArtikla = 424242; }, PoljeArtikla::GrupaArtikla,
            "Grupa artikla nije ispravno upisana" },
        { [](NoviArtikal &a) { a.grupaPoreza.clear(); }, PoljeArtikla::GrupaPoreza,
            "Grupa poreza nije ispravno upisana" },
        { [](NoviArtikal &a) { a.grupaPoreza = 2; }, PoljeArtikla::GrupaPoreza, "Grupa poreza nije ispravno upisana" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        NoviArtikal a = valjan();
        c.change(a);
        const auto refused = refusal(a);
        // Stops here if the article was accepted, since the lines below dereference the refusal.
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->message(), QString::fromUtf8(c.message));
        EXPECT_EQ(refused->polje(), c.polje);
        // Must hold after each case: a refusal comes before anything is inserted.
        EXPECT_EQ(count(), 0);
    }
}

// The name, code, note and unit have exactly the longest permitted length, the counterpart of the
// refusals above.
TEST_F(Artikli, StoresEveryEntryWithTheCode128TextOfItsBarcode)
{
    NoviArtikal a = valjan(QString(255, u'A'));
    a.opis = QString(20, u'S');
    a.barkod = QStringLiteral("AB12");
    a.jedinicaMjere = QStringLiteral("pak");
    // Numbers are typed with a decimal comma, and the minimum stock may be negative: this is
    // stored as -2.5.
    a.minimalnaZaliha = QStringLiteral("-2,5");
    a.pakovanje = QStringLiteral("12");
    a.napomena = QString(50, u'N');
    a.carina = QStringLiteral("3,5");
    // The dot groups thousands and the comma starts the decimals, so this is stored as 1234.56.
    a.cijenaUValuti = QStringLiteral("1.234,56");

    const int sifra = stock::upisiNoviArtikal(company.db(), a);
    const QSqlRecord r = row(sifra);
    EXPECT_EQ(r.value("NAZIV").toString(), a.naziv);
    EXPECT_EQ(r.value("OPIS").toString(), a.opis);
    EXPECT_EQ(r.value("BARKOD").toString(), QStringLiteral("AB12"));
    EXPECT_EQ(r.value("BarCodeString").toString(), stock::Code128Tekst(QStringLiteral("AB12")));
    // Without this line the comparison above would also hold if both texts were empty.
    EXPECT_FALSE(r.value("BarCodeString").toString().isEmpty());
    EXPECT_EQ(r.value("JED_M").toString(), QStringLiteral("pak"));
    EXPECT_DOUBLE_EQ(r.value("MIN_ZAL").toDouble(), -2.5);
    EXPECT_DOUBLE_EQ(r.value("PAKOVANJE").toDouble(), 12);
    EXPECT_EQ(r.value("NAPOMENA").toString(), a.napomena);
    EXPECT_DOUBLE_EQ(r.value("CARINA%").toDouble(), 3.5);
    EXPECT_DOUBLE_EQ(r.value("CIJENA_U_VALUTI").toDouble(), 1234.56);
    EXPECT_EQ(r.value("GRUPA_A").toInt(), grupa);
    EXPECT_EQ(r.value("GRUPA_P").toInt(), pdv);
    EXPECT_EQ(r.value("VALUTA").toInt(), 1);
    EXPECT_DOUBLE_EQ(r.value("REZERVIRANO").toDouble(), 0);
    EXPECT_EQ(r.value("IZABRAN").toInt(), 0);
}

// Entries left empty are stored as NULL, not as empty text.
TEST_F(Artikli, LeavesAnEmptyCodeNoteAndBarcodeWithoutValueAndKeepsBlanksAsTyped)
{
    // A name of three blanks counts as entered: it is not trimmed before the check or before
    // storing, so the same three blanks are read back at the end.
    const int prvi = stock::upisiNoviArtikal(company.db(), valjan(QStringLiteral("   ")));
    const int drugi = stock::upisiNoviArtikal(company.db(), valjan(QStringLiteral("Kliješta")));
    for (const int sifra : { prvi, drugi }) {
        const QSqlRecord r = row(sifra);
        for (const char *column : { "OPIS", "NAPOMENA", "BARKOD", "BarCodeString" })
            EXPECT_TRUE(r.value(column).isNull()) << column;
        EXPECT_EQ(r.value("JED_M").toString(), QStringLiteral("kom"));
        EXPECT_DOUBLE_EQ(r.value("PAKOVANJE").toDouble(), 1);
    }
    EXPECT_EQ(row(prvi).value("NAZIV").toString(), QStringLiteral("   "));
}

// A character the barcode font lacks does not refuse the article. The barcode is stored as typed
// and its font text is empty.
TEST_F(Artikli, ABarcodeOutsideTheFontGetsAnEmptyText)
{
    NoviArtikal a = valjan();
    a.barkod = QStringLiteral("Č12");
    const QSqlRecord r = row(stock::upisiNoviArtikal(company.db(), a));
    EXPECT_EQ(r.value("BARKOD").toString(), QStringLiteral("Č12"));
    // Tells this case from an article without a barcode, whose BarCodeString is NULL; toString()
    // gives an empty string for both.
    EXPECT_FALSE(r.value("BarCodeString").isNull());
    EXPECT_EQ(r.value("BarCodeString").toString(), QString());
}

// The name, code and barcode must each be unique regardless of letter case. These refusals name no
// field, unlike those of the entry checks, and their message quotes the text as typed, not as
// stored.
TEST_F(Artikli, RefusesANameCodeOrBarcodeAnotherArticleHasWithoutRegardToLetterCase)
{
    NoviArtikal prvi = valjan(QStringLiteral("Odvijač"));
    prvi.opis = QStringLiteral("ODV-1");
    prvi.barkod = QStringLiteral("ab12");
    // Called directly, so a refusal of this first article would end the test as an uncaught
    // exception.
    stock::upisiNoviArtikal(company.db(), prvi);

    const struct
    {
        std::function<void(NoviArtikal &)> change;
        const char *message;
    } cases[] = {
        { [](NoviArtikal &a) { a.naziv = QStringLiteral("ODVIJAč"); }, "Artikal sa nazivom 'ODVIJAč' je već upisan." },
        { [](NoviArtikal &a) { a.opis = QStringLiteral("odv-1"); }, "Artikal sa šifrom 'odv-1' je već upisan." },
        { [](NoviArtikal &a) { a.barkod = QStringLiteral("AB12"); }, "Artikal sa barkodom 'AB12' je već upisan." },
        // The name is tested first.
        { [](NoviArtikal &a) { a.naziv = QStringLiteral("Odvijač"); a.barkod = QStringLiteral("ab12"); },
            "Artikal sa nazivom 'Odvijač' je već upisan." },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        // No stored article is named Pila, so in the code and barcode cases only the changed entry
        // can collide.
        NoviArtikal a = valjan(QStringLiteral("Pila"));
        c.change(a);
        const auto refused = refusal(a);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->message(), QString::fromUtf8(c.message));
        EXPECT_FALSE(refused->polje()); // the focus stays where it is
        // Only the first article is stored; the refused one left no row.
        EXPECT_EQ(count(), 1);
    }
    // Articles without a code or barcode never collide.
    EXPECT_FALSE(refusal(valjan(QStringLiteral("Pila"))));
    // Two articles without code and barcode are both accepted, as missing values do not count as
    // equal. With the first article that makes three.
    EXPECT_FALSE(refusal(valjan(QStringLiteral("Turpija"))));
    EXPECT_EQ(count(), 3);
}

// Runs each name pair through the name, the code and the barcode. A pair also says whether its two
// texts count as the same, so the test covers pairs that must be accepted as well as those that
// must be refused.
TEST_F(Artikli, NamesCodesAndBarcodesDifferingOnlyInCroatianLetterCaseAreRefused)
{
    const struct
    {
        // A pointer to member lets one loop body set whichever entry is under test.
        QString NoviArtikal::*field;
        const char *message; // %1 is the typed text
    } fields[] = {
        { &NoviArtikal::naziv, "Artikal sa nazivom '%1' je već upisan." },
        { &NoviArtikal::opis, "Artikal sa šifrom '%1' je već upisan." },
        { &NoviArtikal::barkod, "Artikal sa barkodom '%1' je već upisan." },
    };
    for (const auto &f : fields) {
        for (const auto &pair : test::croatianNamePairs) {
            SCOPED_TRACE(std::string(f.message) + ": " + pair.stored + " / " + pair.typed);
            // The names Prvi and Drugi differ, so when the code or barcode is under test the name
            // cannot cause the refusal. When the name is under test, the pair's text replaces
            // them.
            NoviArtikal stored = valjan(QStringLiteral("Prvi"));
            stored.*f.field = pair.storedText();
            // This call also stores the article that the typed one is then compared with.
            ASSERT_FALSE(refusal(stored));
            NoviArtikal typed = valjan(QStringLiteral("Drugi"));
            typed.*f.field = pair.typedText();
            const auto refused = refusal(typed);
            EXPECT_EQ(refused.has_value(), pair.same);
            if (refused) {
                EXPECT_EQ(refused->message(), QString::fromUtf8(f.message).arg(pair.typedText()));
            }
            // Empties the table for the next pair. Otherwise the second round with the name Prvi
            // would already be refused because of its name.
            company.db().exec(QStringLiteral("DELETE FROM ARTIKLI"));
        }
    }
}

// The tax group is found by its name and the currency by its code, and either default is empty
// when there is no match.
TEST_F(Artikli, PreselectsTheTaxGroupNamedPdvAndTheCurrencyOne)
{
    EXPECT_EQ(masterdata::zadanaGrupaPoreza(company.db()), pdv);
    EXPECT_EQ(stock::zadanaValuta(company.db()), 1);
    company.db().exec(QStringLiteral("UPDATE GRUPE_POREZA SET NAZIV = 'pdv' WHERE SIFRA = ?"), { pdv });
    EXPECT_EQ(masterdata::zadanaGrupaPoreza(company.db()), pdv) << "found whatever the letter case";
    // The whole name has to match: 'PDV 25' merely starts with the sought name and is not taken.
    company.db().exec(QStringLiteral("UPDATE GRUPE_POREZA SET NAZIV = 'PDV 25' WHERE SIFRA = ?"), { pdv });
    // The currency still exists under code 2, but it is not offered in place of code 1.
    company.db().exec(QStringLiteral("UPDATE VALUTE SET SIFRA = 2 WHERE SIFRA = 1"));
    EXPECT_FALSE(masterdata::zadanaGrupaPoreza(company.db()));
    EXPECT_FALSE(stock::zadanaValuta(company.db()));
}

} // namespace
