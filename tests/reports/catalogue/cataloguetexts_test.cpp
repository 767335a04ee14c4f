// The titles, captions, selections and status texts the menu's report rows
// fill from their limits: what the prints of these items built before the
// catalogue held them.

#include "reports/catalogue/reportcatalogue.h"
#include "reports/catalogue/reportrunner.h"

#include <QDate>

#include <gtest/gtest.h>

#include <initializer_list>

using namespace velto;

namespace {

// Holds one limit as a menu report receives it, and checks the texts that the catalogue's rows
// build from sets of such limits. Each case gathers its limits with limitsOf, looks up a row by
// item name and index, and hands both to prepareRun. Caption, selection and status are read from
// the resulting run, while the title is read from the formulas that reportRequest makes of the
// same run. The expected strings are written out whole, so a change in wording, spacing or quoting
// in a row shows up as a failure here. The cases share a few constant limits but change no state,
// so their order does not matter.
struct Limit
{
    // The key the limit is set under. It is read as Latin-1, so keep it to plain ASCII.
    const char *name;
    // What titles and captions show, exactly as given: "20.03.2007" keeps its zeros in the title,
    // while the selection of the same case says DATE(2007,3,20).
    QString text;
    // What the selection compares with. It is left empty where only the text matters: "kupac" with
    // {} adds words to the title of "m_artikli_grupe" but no condition, while "kupac" with 17
    // gives "{ZADUZENOST_AMBALAZE.SifraPartnera}=17".
    QVariant value;
};

// A limit that is not listed stays unset, and that is how a case asks for the general wording:
// "m_usluge" lists neither "kupac" nor "usluga" and expects "po raznim kupcima i raznim uslugama".
reports::LimitValues limitsOf(std::initializer_list<Limit> given)
{
    reports::LimitValues limits;
    for (const Limit &limit : given)
        limits.set(QLatin1String(limit.name), limit.text, limit.value);
    return limits;
}

TEST(CatalogueTexts, TheMenusReportsNameTheChoiceAndSelectTheLimits)
{
    // These four limits are shared, so changing one alters the expected strings of every case that
    // lists it. A case that needs another warehouse, year or date writes its own limit inline.
    const Limit skladiste1 { "skladiste", QStringLiteral("1"), 1 };
    const Limit godina2007 { "godina", QStringLiteral("2007"), 2007 };
    // The text has the day first, QDate takes year, month, day. Both must mean the same date, here
    // 5 March, or title and selection would disagree.
    const Limit od { "od", QStringLiteral("5.3.2007"), QDate(2007, 3, 5) };
    // The variable cannot be called after its key, because "do" is a C++ keyword.
    const Limit doDana { "do", QStringLiteral("12.11.2007"), QDate(2007, 11, 12) };
    // Holds both kinds of quotes: the title formula doubles only the apostrophe (O''Brien) and
    // leaves the double quotes as they are, and the caption keeps the name unchanged.
    const QString obrt = QStringLiteral("Obrt \"Ivin\" i O'Brien");
    // The fields are filled by position, and adjacent string literals join. A comma lost between a
    // selection and a following "" would therefore leave the selection as it was and the status
    // null, which silently drops the status check.
    const struct
    {
        // Read as UTF-8, since a name such as "URA_Izvještaj" is not plain ASCII.
        const char *item;
        // Tells apart rows that share an item name: "Stanje1" gives a dated title at 2 and an
        // empty one at 3.
        int index;
        reports::LimitValues limits;
        // The whole formula, not just the title. Apostrophes inside it are doubled, so a name
        // ending in one gives three in a row: Bar 'Kod Ane' ends as ''Kod Ane''', two for the name
        // and one that closes the literal.
        const char *naslov;
        // Plain text without doubled apostrophes. Its wording may differ from the title's, as in
        // "od : 5.3.2007" against "od 5.3.2007".
        const char *caption;
        // Compared character by character, so the order of conditions, the spaces around "=" and
        // "date" against "DATE" all count. Null leaves the selection unchecked.
        const char *selection;
        // Null leaves the status unchecked, while "" demands that it be empty. The texts that are
        // not empty begin with a space, which is part of what is compared.
        const char *status;
    } cases[] = {
        { "v_artikli_detaljno", 1,
            limitsOf({ skladiste1, godina2007, od, doDana, { "kupac", obrt, {} },
                { "artikl", QStringLiteral("Vijak"), {} } }),
            "NASLOV= 'Izvještaj veleprodaje od 5.3.2007 do 12.11.2007 po kupcu : Obrt \"Ivin\" i O''Brien i artiklu : "
            "Vijak'",
            "Izvještaj veleprodaje od : 5.3.2007 do 12.11.2007 po kupcu : Obrt \"Ivin\" i O'Brien i artiklu : Vijak",
            "{RACUNI.SKLADISTE} = 1 AND {RACUNI.GODINA}=2007 AND {RACUNI.DATUM} >= date(2007,3,5) AND "
            "{RACUNI.DATUM} <= date(2007,11,12)",
            "" },
        { "m_artikli_grupe", 1,
            limitsOf({ { "skladiste", QStringLiteral("2"), 2 }, godina2007, od, doDana,
                { "kupac", QStringLiteral("Ana"), {} } }),
            "NASLOV= 'Izvještaj maloprodaje od 5.3.2007 do 12.11.2007 po kupcu : Ana i raznim artiklima sortirano po "
            "grupama artikala'",
            "Izvještaj maloprodaje od : 5.3.2007 do 12.11.2007 po kupcu : Ana i raznim artiklima sortirano po grupama "
            "artikala",
            "{RACUNI.SKLADISTE} = 2 AND {RACUNI.GODINA}=2007 AND {RACUNI.DATUM} >= date(2007,3,5) AND "
            "{RACUNI.DATUM} <= date(2007,11,12)",
            "" },
        { "v_usluge", 1, limitsOf({ skladiste1, godina2007, od, doDana, { "usluga", QStringLiteral("Servis"), {} } }),
            "NASLOV= 'Izvještaj veleprodaje od 5.3.2007 do 12.11.2007 po raznim kupcima i usluzi : Servis'",
            "Izvještaj veleprodaje od : 5.3.2007 do 12.11.2007 po raznim kupcima i usluzi : Servis", nullptr, "" },
        { "m_usluge", 1, limitsOf({ skladiste1, godina2007, od, doDana }),
            "NASLOV= 'Izvještaj maloprodaje od 5.3.2007 do 12.11.2007 po raznim kupcima i raznim uslugama'",
            "Izvještaj maloprodaje od : 5.3.2007 do 12.11.2007 po raznim kupcima i raznim uslugama", nullptr, "" },
        { "Rek_prim_dob_art", 1,
            limitsOf({ skladiste1, godina2007, od, doDana, { "dobavljac", QStringLiteral("Dob"), {} } }),
            "NASLOV= 'Rekapitulacija primki od 5.3.2007 do 12.11.2007 po dobavljaču : Dob i raznim artiklima'",
            "Rekapitulacija primki od : 5.3.2007 do 12.11.2007 po dobavljaču : Dob i raznim artiklima",
            "{PRIMKE.SKLADISTE} = 1 AND {PRIMKE.GODINA}=2007 AND {PRIMKE.DATUM} >= date(2007,3,5) AND "
            "{PRIMKE.DATUM} <= date(2007,11,12)",
            "" },
        { "Rek_prim_dob_art", 1,
            limitsOf({ skladiste1, godina2007, od, doDana, { "artikl", QStringLiteral("Vijak"), {} } }),
            "NASLOV= 'Rekapitulacija primki od 5.3.2007 do 12.11.2007 po raznim dobavljačima i artiklu : Vijak'",
            "Rekapitulacija primki od : 5.3.2007 do 12.11.2007 po raznim dobavljačima i artiklu : Vijak", nullptr, "" },
        { "Dugovi_uvjet_prodaje", 1,
            limitsOf({ skladiste1, godina2007, { "od", QStringLiteral("1.1.2007"), QDate(2007, 1, 1) },
                { "do", QStringLiteral("31.3.2007"), QDate(2007, 3, 31) },
                { "uvjet", QStringLiteral("Maloprodaja"), 1 } }),
            "NASLOV= 'Izvještaj dužnika po datumima računa od 1.1.2007 do 31.3.2007 i uvjetu prodaje Maloprodaja'",
            "Dužnici po datumu računa i uvjetu prodaje 'Maloprodaja'",
            "{RACUNI.UVJET PRODAJE}=1 AND {Query dužnici1.Datum}>=DATE(2007,1,1) AND "
            "{Query dužnici1.Datum}<=DATE(2007,3,31)",
            "" },
        { "Dugovi_uvjet_prodaje", 1, limitsOf({ skladiste1, godina2007, od, doDana }),
            "NASLOV= 'Izvještaj dužnika po datumima računa od 5.3.2007 do 12.11.2007 i svim uvjetima prodaje'",
            "Dužnici po datumu računa i svim uvjetima prodaje",
            "{Query dužnici1.Datum}>=DATE(2007,3,5) AND {Query dužnici1.Datum}<=DATE(2007,11,12)", "" },
        { "Stanje1", 2,
            limitsOf({ skladiste1, godina2007, { "dan", QStringLiteral("20.03.2007"), QDate(2007, 3, 20) } }),
            "NASLOV= 'Stanje na skladištu na dan : 20.03.2007'", "Stanje na skladištu na dan : 20.03.2007",
            "{Query stanje skladišta na dan 1.SKLADISTE}=1 AND {Query stanje skladišta na dan 1.GODINA}=2007 AND "
            "{Query stanje skladišta na dan 1.DATUM}<=DATE(2007,3,20)",
            " Stanje na skladištu na dan" },
        { "Stanje1", 2,
            limitsOf({ skladiste1, godina2007, { "dan", QStringLiteral("1.4.2007"), QDate(2007, 4, 1) },
                { "grupa", QStringLiteral("Knjige O'Reilly"), 7 } }),
            "NASLOV= 'Stanje na skladištu za grupu artikla Knjige O''Reilly na dan : 1.4.2007'",
            "Stanje na skladištu za grupu artikla Knjige O'Reilly na dan : 1.4.2007",
            "{Query stanje skladišta na dan 1.SKLADISTE}=1 AND {Query stanje skladišta na dan 1.GODINA}=2007 AND "
            "{GRUPE_A.SIFRA}=7 AND {Query stanje skladišta na dan 1.DATUM}<=DATE(2007,4,1)",
            nullptr },
        // The text typed to search by stays one quoted literal, whatever
        // quotes it holds.
        { "Stanje1", 3, limitsOf({ skladiste1, godina2007, { "trazi", QStringLiteral("*O'Reilly*"), QStringLiteral("*O'Reilly*") } }),
            "NASLOV= ''", "Stanje na skladištu",
            "{ARTIKLI.NAZIV} like '*O''Reilly*' AND {NABAVE.SKLADISTE}=1 AND {NABAVE.GODINA}=2007", nullptr },
        { "Prodaja_po_art_usl_promet", 1,
            limitsOf({ skladiste1, godina2007, od, doDana, { "broj_od", QStringLiteral("3"), 3 },
                { "broj_do", QStringLiteral("40"), 40 } }),
            "NASLOV= 'Izvještaj o prodaji sortiran po najboljim artiklima / uslugama u odnosu na promet od 5.3.2007 "
            "do 12.11.2007'",
            "Izvještaj o prodaji sortiran po najboljim artiklima / uslugama u odnosu na promet",
            "{RACUNI.SKLADISTE}=1 AND {RACUNI.GODINA}=2007 AND {RACUNI.BROJ RACUNA}>=3 AND {RACUNI.BROJ RACUNA}<=40 "
            "AND {RACUNI.DATUM}>=DATE(2007,3,5) AND {RACUNI.DATUM}<=DATE(2007,11,12)",
            nullptr },
        { "Rekapitulacija_artikala_po_racunima", 1,
            limitsOf({ skladiste1, godina2007, od, doDana, { "broj_od", QStringLiteral("3"), 3 },
                { "broj_do", QStringLiteral("40"), 40 }, { "grupa", QStringLiteral("Odjeća"), 3 } }),
            "NASLOV= 'Rekapitulacija artikala po računima za grupu artikala Odjeća od 5.3.2007 do 12.11.2007'",
            "Rekapitulacija artikala po računima za grupu artikala Odjeća od 5.3.2007 do 12.11.2007",
            "{UPISI_RACUNA.SKLADISTE}=1 AND {UPISI_RACUNA.GODINA}=2007 AND {UPISI_RACUNA.BROJ}>=3 AND "
            "{UPISI_RACUNA.BROJ}<=40 AND {GRUPA_ARTIKLA.GRUPA_A}=3 AND {UPISI_RACUNA.DATUM}>=DATE(2007,3,5) AND "
            "{UPISI_RACUNA.DATUM}<=DATE(2007,11,12)",
            " Rekapitulacija artikala po računima" },
        { "Rekapitulacija_povratne_ambalaze", 1,
            limitsOf({ skladiste1, godina2007, od, doDana, { "ambalaza", QStringLiteral("Gajba pivska"), 3 } }),
            "NASLOV= 'Kartica ambalaže Gajba pivska od 5.3.2007 do 12.11.2007'", "Kartica ambalaže",
            "{KARTICA_AMBALAZE.GODINA}=2007 AND {KARTICA_AMBALAZE.SKLADISTE}=1 AND {KARTICA_AMBALAZE.AMBALAZA}=3 AND "
            "{KARTICA_AMBALAZE.DATUM}>=DATE(2007,3,5) AND {KARTICA_AMBALAZE.DATUM}<=DATE(2007,11,12)",
            " Kartica ambalaže" },
        { "Zaduzenost_ambalaze", 1,
            limitsOf({ skladiste1, godina2007, { "kupac", QStringLiteral("Bar 'Kod Ane'"), 17 } }),
            "NASLOV= 'Zaduženost ambalaže po partneru Bar ''Kod Ane'''",
            "Zaduženost ambalaže po partneru Bar 'Kod Ane'",
            "{ZADUZENOST_AMBALAZE.SKLADISTE}=1 AND {ZADUZENOST_AMBALAZE.GODINA}=2007 AND "
            "{ZADUZENOST_AMBALAZE.SifraPartnera}=17",
            " Zaduženost ambalaže po partneru Bar 'Kod Ane'" },
        // The book's name in the title, its code in the selection.
        { "IRA_ukupno", 1,
            limitsOf({ { "skladiste", QStringLiteral("3"), 3 }, { "godina", QStringLiteral("2012"), 2012 },
                { "knjiga", QStringLiteral("Računi 'A'"), 2 }, { "broj_od", QStringLiteral("1"), 1 },
                { "broj_do", QStringLiteral("250"), 250 }, { "od", QStringLiteral("1.1.2012"), QDate(2012, 1, 1) },
                { "do", QStringLiteral("31.3.2012"), QDate(2012, 3, 31) } }),
            "NASLOV= 'Računi ''A'' od 1.1.2012 do 31.3.2012'", "Računi 'A' od 1.1.2012 do 31.3.2012",
            "{Query knjiga izlaznih računa5.SKLADISTE}=3 AND {Query knjiga izlaznih računa5.IRA}=2 AND "
            "{Query knjiga izlaznih računa5.GODINA}=2012 AND {Query knjiga izlaznih računa5.BROJ}>=1 AND "
            "{Query knjiga izlaznih računa5.BROJ}<=250 AND {Query knjiga izlaznih računa5.DATUM}>=DATE(2012,1,1) AND "
            "{Query knjiga izlaznih računa5.DATUM}<=DATE(2012,3,31)",
            "" },
        { "URA_Izvještaj", 1,
            limitsOf({ skladiste1, { "godina", QStringLiteral("2012"), 2012 },
                { "knjiga", QStringLiteral("Usluge"), 2 }, { "broj_od", QStringLiteral("5"), 5 },
                { "broj_do", QStringLiteral("40"), 40 }, { "od", QStringLiteral("1.3.2012"), QDate(2012, 3, 1) },
                { "do", QStringLiteral("31.3.2012"), QDate(2012, 3, 31) } }),
            "NASLOV= 'Usluge od 1.3.2012 do 31.3.2012'", "Usluge od 1.3.2012 do 31.3.2012",
            "{KNJIGE_ULAZNIH_RACUNA.URA}=2 AND {KNJIGE_ULAZNIH_RACUNA.REDNI BROJ}>=5 AND "
            "{KNJIGE_ULAZNIH_RACUNA.REDNI BROJ}<=40 AND {KNJIGE_ULAZNIH_RACUNA.RAČUN DATUM}>=DATE(2012,3,1) AND "
            "{KNJIGE_ULAZNIH_RACUNA.RAČUN DATUM}<=DATE(2012,3,31)",
            "" },
    };
    for (const auto &c : cases) {
        // The caption labels a failure because item names repeat: "Stanje1" alone stands for three
        // cases.
        SCOPED_TRACE(c.caption);
        const reports::CatalogueRow *row = reports::menuReport(QString::fromUtf8(c.item), c.index);
        // The row is dereferenced next, so a missing one has to end the test here, and the cases
        // after it do not run. The checks below only record a failure and go on.
        ASSERT_TRUE(row) << c.item;
        const reports::ReportRun run = reports::prepareRun(*row, c.limits);
        // Comparing with a list of one also requires that the title is the only formula in the
        // request.
        EXPECT_EQ(reports::reportRequest(run).formulas, QStringList { QString::fromUtf8(c.naslov) });
        EXPECT_EQ(run.caption, QString::fromUtf8(c.caption));
        // Tests the pointer, not the text: "v_usluge" has null here and skips the comparison.
        if (c.selection) {
            EXPECT_EQ(run.selection, QString::fromUtf8(c.selection));
        }
        // An empty string is still a pointer that is not null, so a case with "" does reach the
        // comparison.
        if (c.status) {
            EXPECT_EQ(run.status, QString::fromUtf8(c.status));
        }
    }
}

} // namespace
