/*
 * Checks how a company's settings are read from its Konfiguracija table into the program state:
 * which wrong values are repaired in the table and reported, which stop the reading with an error,
 * and which changes provjeriPostavkuTvrtke refuses. A test changes or deletes rows by key, calls
 * read() and compares the state, the stored value and the collected messages. The state and the
 * messages carry over from one read() to the next within a test, so messages are cleared before
 * those of a later read are counted.
 */
#include "db/error.h"
#include "state/companysettings.h"
#include "state/programstate.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace velto;

namespace {

class CompanySettings : public ::testing::Test
{
protected:
    // Changes only a row that is there: after remove() of the same key it would do nothing and
    // raise no error.
    void set(const QString &key, const QString &value)
    {
        company.db().exec(QStringLiteral("UPDATE Konfiguracija SET Vrijednost = ? WHERE Naziv = ?"), {value, key});
    }
    void remove(const QString &key)
    {
        company.db().exec(QStringLiteral("DELETE FROM Konfiguracija WHERE Naziv = ?"), {key});
    }
    // Gives a null value when the key has no row, which lets a test tell a deleted setting from
    // one written anew.
    QVariant stored(const QString &key)
    {
        return company.db().scalar(QStringLiteral("SELECT Vrijednost FROM Konfiguracija WHERE Naziv = ?"), {key});
    }
    // Collects the messages instead of showing them, so that a test can count the repairs told to
    // the user.
    void read()
    {
        UcitajPostavkeTvrtke(company.db(), s, menus, [this](const QString &text) { messages << text; });
    }

    test::TempCompany company;
    ProgramState s;
    CompanySettingsMenus menus;
    QStringList messages;
    // Kept as text because it is compared with the stored text; the state holds the year as a
    // number.
    const QString thisYear = QString::number(QDate::currentDate().year());
};

TEST_F(CompanySettings, NewCompanyReadsWithoutRepairs)
{
    read();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_EQ(s.SkladisnaMetoda, QStringLiteral("FIFO"));
    EXPECT_GT(s.GodinaKnjizenja, 2000);
    EXPECT_TRUE(s.ZatvaranjeProzoraNakonStavke);
    EXPECT_FALSE(s.DomacaValuta.isEmpty());
}

// A method counts only in its exact spelling: lower case, an empty value and "Prosjecna cijena"
// without its "č" are each replaced by "FIFO" in the state and in the table, with one message.
// "Zadnja cijena" passes unchanged.
TEST_F(CompanySettings, WrongStockMethodIsRepairedToFifo)
{
    for (const char *value : {"fifo", "", "Prosjecna cijena"}) {
        set(QStringLiteral("Vođenje skladišta"), QString::fromUtf8(value));
        messages.clear();
        read();
        EXPECT_EQ(s.SkladisnaMetoda, QStringLiteral("FIFO")) << value;
        EXPECT_EQ(stored(QStringLiteral("Vođenje skladišta")).toString(), QStringLiteral("FIFO"));
        EXPECT_EQ(messages.size(), 1);
    }
    set(QStringLiteral("Vođenje skladišta"), QStringLiteral("Zadnja cijena"));
    read();
    EXPECT_EQ(s.SkladisnaMetoda, QStringLiteral("Zadnja cijena"));
}

TEST_F(CompanySettings, MissingOrWrongYearBecomesThisYear)
{
    set(QStringLiteral("Godina koja se knjiži"), QString());
    read();
    EXPECT_EQ(s.GodinaKnjizenja, thisYear.toInt());
    EXPECT_EQ(stored(QStringLiteral("Godina koja se knjiži")).toString(), thisYear);

    // Deleted and not just emptied: the year can be stored afterwards only if the reading inserts
    // the row, since an update would find nothing to change.
    remove(QStringLiteral("Godina koja se knjiži"));
    messages.clear();
    read();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(stored(QStringLiteral("Godina koja se knjiži")).toString(), thisYear);

    // A year no company holds, written by hand, is no year either.
    for (const char *year : {"1", "9999"}) {
        set(QStringLiteral("Godina koja se knjiži"), QString::fromLatin1(year));
        messages.clear();
        read();
        EXPECT_EQ(messages.size(), 1) << year;
        EXPECT_EQ(s.GodinaKnjizenja, thisYear.toInt()) << year;
    }

    set(QStringLiteral("Godina koja se knjiži"), QStringLiteral("2019"));
    // A past year in the accepted range is kept and not replaced by the current one.
    read();
    EXPECT_EQ(s.GodinaKnjizenja, 2019);
}

// Summing set to "DA" overrides a stored "NE" of the later deduction, in the state and in the
// table alike.
TEST_F(CompanySettings, SummedReceiptsTurnOnLaterDeduction)
{
    set(QStringLiteral("Sumiranje maloprodajnih računa"), QStringLiteral("DA"));
    set(QStringLiteral("Naknadno skidanje artikala POS"), QStringLiteral("NE"));
    read();
    EXPECT_TRUE(s.SumiranjeMaloprodajnihRacuna);
    EXPECT_TRUE(s.NaknadnoSkidanjeArtikalaPos);
    EXPECT_EQ(stored(QStringLiteral("Naknadno skidanje artikala POS")).toString(), QStringLiteral("DA"));

    // Summing is still "DA" here, yet with no row to switch on the deduction stays off. The read
    // before had set the flag to true, so false also shows that it is assigned afresh.
    remove(QStringLiteral("Naknadno skidanje artikala POS"));
    read();
    EXPECT_FALSE(s.NaknadnoSkidanjeArtikalaPos);
    EXPECT_TRUE(stored(QStringLiteral("Naknadno skidanje artikala POS")).isNull()) << "no row is added";
}

// The summing of retail receipts and the deferred deduction take their
// goods off the one lot of the average and last-price methods: a value that
// would have either run under "FIFO" is refused, whichever of the settings
// it changes, and a value that leaves them apart passes.
TEST_F(CompanySettings, SettingsTheStockMethodCannotRunAreRefused)
{
    const QString metoda = QStringLiteral("Vođenje skladišta");
    const QString sumiranje = QStringLiteral("Sumiranje maloprodajnih računa");
    const QString naknadno = QStringLiteral("Naknadno skidanje artikala POS");
    const QString noSumming = QStringLiteral("\"Sumiranje maloprodajnih računa\" nije moguće uključiti: naknadno "
                                             "sumiranje maloprodajnih računa nije podržano ako se skladište vodi po "
                                             "FIFO metodi.");
    const QString noDeferred = QStringLiteral("\"Naknadno skidanje artikala POS\" nije moguće uključiti: naknadno "
                                              "skidanje artikala nije podržano ako se skladište vodi po FIFO metodi.");
    const QString noFifoSumming = QStringLiteral("Skladište nije moguće voditi po FIFO metodi dok je uključeno "
                                                 "\"Sumiranje maloprodajnih računa\": naknadno sumiranje "
                                                 "maloprodajnih računa nije podržano ako se skladište vodi po FIFO "
                                                 "metodi.");
    const QString noFifoDeferred = QStringLiteral("Skladište nije moguće voditi po FIFO metodi dok je uključeno "
                                                  "\"Naknadno skidanje artikala POS\": naknadno skidanje artikala "
                                                  "nije podržano ako se skladište vodi po FIFO metodi.");
    // The three stored values are the starting point, and key with value is the change being
    // tried. From "FIFO" with both settings "NE", summing "DA" gives noSumming; from "Prosječna
    // cijena" the same change passes. A method counts as what the reading would make of it, so an
    // empty stored one and a new "fifo" are both treated as FIFO. With both settings on, the
    // refusal names the summing.
    const struct
    {
        const char *name;
        const char *metoda, *sumiranje, *naknadno; // as stored
        // A reference, so the names above are not copied; the temporary in the last case lives as
        // long as the table, because brace initialisation of an aggregate extends it.
        const QString &key;
        const char *value;
        QString refused; // empty: passes
    } cases[] = {
        { "summing under FIFO", "FIFO", "NE", "NE", sumiranje, "DA", noSumming },
        { "deferred deduction under FIFO", "FIFO", "NE", "NE", naknadno, "DA", noDeferred },
        { "summing under the average price", "Prosječna cijena", "NE", "NE", sumiranje, "DA", {} },
        { "deferred deduction under the last price", "Zadnja cijena", "NE", "NE", naknadno, "DA", {} },
        { "turning summing off under FIFO", "FIFO", "DA", "DA", sumiranje, "NE", {} },
        { "only DA in capitals is a yes", "FIFO", "NE", "NE", sumiranje, "da",
            QStringLiteral("Postavka \"Sumiranje maloprodajnih računa\" može biti samo \"DA\" ili \"NE\".") },
        { "a method read as FIFO", "", "NE", "NE", sumiranje, "DA", noSumming },
        { "FIFO while summing", "Prosječna cijena", "DA", "DA", metoda, "FIFO", noFifoSumming },
        { "FIFO while deferred deduction", "Zadnja cijena", "NE", "DA", metoda, "FIFO", noFifoDeferred },
        { "a method repaired to FIFO while summing", "Prosječna cijena", "DA", "NE", metoda, "fifo", noFifoSumming },
        { "FIFO with both off", "Prosječna cijena", "NE", "NE", metoda, "FIFO", {} },
        { "leaving FIFO while summing", "FIFO", "DA", "DA", metoda, "Zadnja cijena", {} },
        { "another setting under FIFO", "FIFO", "DA", "DA", QStringLiteral("Ambalaža"), "DA", {} },
    };
    // All three rows are set again in each pass, so no case depends on the one before it.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        set(metoda, QString::fromUtf8(c.metoda));
        set(sumiranje, QString::fromUtf8(c.sumiranje));
        set(naknadno, QString::fromUtf8(c.naknadno));
        // Stays empty when nothing is thrown, which is how a passing case is written in the table.
        QString refused;
        try {
            provjeriPostavkuTvrtke(company.db(), c.key, QString::fromUtf8(c.value));
        } catch (const Error &error) {
            refused = error.message();
        }
        EXPECT_EQ(refused, c.refused);
    }
}

TEST_F(CompanySettings, FlagsAndMenus)
{
    set(QStringLiteral("Prodaja vozila"), QStringLiteral("da"));
    set(QStringLiteral("Ambalaža"), QStringLiteral("DA"));
    // The two missing rows act differently: without the first, windows close after an item as if
    // it were on; without the second, the employee items are hidden.
    remove(QStringLiteral("Zatvaranje prozora nakon upisa stavke"));
    remove(QStringLiteral("Djelatnici i trajanje usluga"));
    set(QStringLiteral("Word dokumenti"), QStringLiteral("DA"));
    read();
    EXPECT_FALSE(s.ProdajaVozila) << "only DA in capitals is on";
    EXPECT_TRUE(s.KoristenjeAmbalaze);
    EXPECT_TRUE(s.ZatvaranjeProzoraNakonStavke) << "a missing row is on";
    EXPECT_TRUE(menus.hideEmployeeItems);
    EXPECT_EQ(menus.wordDokumentiVisible, true);
}

// A missing method is an error, while a wrong one is repaired. The mark 1999 is still there
// afterwards, so the failure comes before the year is stored.
TEST_F(CompanySettings, MissingStockMethodReadsNothing)
{
    s.GodinaKnjizenja = 1999;
    remove(QStringLiteral("Vođenje skladišta"));
    EXPECT_THROW(read(), Error);
    EXPECT_EQ(s.GodinaKnjizenja, 1999);
}

// The currency is read after the flags: when its row is missing, the error leaves the packaging
// flag already set and the old currency "prije" in place. A caller that catches it holds a partly
// updated state.
TEST_F(CompanySettings, MissingDomesticCurrencyFailsAfterEverythingElse)
{
    s.DomacaValuta = QStringLiteral("prije");
    set(QStringLiteral("Ambalaža"), QStringLiteral("DA"));
    company.db().exec(QStringLiteral("DELETE FROM VALUTE WHERE SIFRA = 1"));
    EXPECT_THROW(read(), Error);
    EXPECT_TRUE(s.KoristenjeAmbalaze);
    EXPECT_EQ(s.DomacaValuta, QStringLiteral("prije"));
}

// Text where a warehouse number belongs is not repaired to a default, as a wrong year is, but ends
// the reading with an error.
TEST_F(CompanySettings, BadWarehouseNumberOfExternalSourceStops)
{
    set(QStringLiteral("Vanjski izvor artikala - šifra skladišta"), QStringLiteral("x"));
    EXPECT_THROW(read(), Error);
}

} // namespace
