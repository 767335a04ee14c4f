/*
 * Posts sales documents through KnjiziProdajniDokument into the fixture's database and reads the
 * resulting rows back with SQL. Most tests put waiting lines under a multiuser code, build a
 * document and its header fields, and hand both to post(), which returns the number given.
 * Refusals come out as exceptions, and the refusal tests compare table contents from before and
 * after to show that nothing was left behind. The number-change messages and the header field
 * checks are also tested on their own, without a posting.
 */
#include "core/multiuser.h"
#include "core/numbering.h"
#include "core/postingerror.h"
#include "db/values.h"
#include "sales/posting/postedheaders.h"
#include "sales/posting/salesposting.h"
#include "sales/salesheaderfixture.h"
#include "support/refusedwrites.h"

#include <QSqlQuery>

using namespace velto;
using core::SalesDocument;

namespace {

// The helpers are protected because each TEST_F body is a subclass of this fixture and calls them
// directly. They work on the fixture's own warehouse, year and database.
class SalesPosting : public test::SalesHeaderFixture
{
protected:
    // With the stock check of debug mode unless told otherwise.
    sales::ProknjizeniDokument post(
        const sales::ProdajniDokument &d, const sales::PoljaZaglavlja &p, bool debugMode = true)
    {
        // The user name given here is what the invoice test later reads back from KORISNIK.
        // Exceptions pass through, so the refusal tests can catch them around post().
        return sales::KnjiziProdajniDokument(
            db(), d, p, { QStringLiteral("ana"), QStringLiteral("Prosječna cijena"), 0, debugMode, skladiste });
    }

    // The lot the article lines of lines() are taken from, at their price;
    // without the receiving note that brought it, so with the stock check
    // off.
    void lot()
    {
        // The price has to agree with the lines: article 100 is sold as 2.5 pieces at 10.5, which
        // is 26.25. The lot holds 100 pieces, far more than the tests take from it. Receiving note
        // number 0 stands for the absent note.
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                 "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                                 "VALUES (?, ?, 0, 100, 100, 100, 8, 10.5)"),
            { skladiste, godina });
    }

    // Every row the posting of an offer or pro-forma may touch.
    QList<int> footprint()
    {
        // Two results are compared entry by entry, so the order of the tables has to stay the same
        // between calls but carries no other meaning.
        QList<int> rows;
        for (const char *table : { "PONUDE", "STAVKE_PONUDA", "PREDRACUNI", "STAVKE_PREDRACUNA", "RACUNI", "OTPREMNICE",
                 "STAVKE_RACUNA_PRIVREMENO", "TRGOVACKA_KNJIGA_VELEPRODAJE" })
            rows << count(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table));
        // Row counts alone would miss a posting that wrote its number onto the waiting lines and
        // then failed, since no row is added or removed. The sum of their numbers changes in that
        // case.
        rows << count(QStringLiteral("SELECT SUM(BROJ_RACUNA) FROM STAVKE_RACUNA_PRIVREMENO"));
        return rows;
    }
};

// Both table names are spliced into the SQL text with arg(), because a placeholder can bind a
// value but not a table name.
struct KindCase
{
    SalesDocument vrsta;
    const char *header;
    const char *lines;
};

// Both kinds run against the same database, and each still gets number 1, because offers and
// pro-formas are numbered in separate tables. The waiting lines are made anew in each round, since
// a posting uses them up, as the last check shows.
TEST_F(SalesPosting, OffersAndProFormasPostTheirHeaderAndEveryLineUnderTheNumber)
{
    const KindCase cases[] = { { SalesDocument::Ponuda, "PONUDE", "STAVKE_PONUDA" },
        { SalesDocument::Predracun, "PREDRACUNI", "STAVKE_PREDRACUNA" } };
    for (const KindCase &c : cases) {
        SCOPED_TRACE(c.header);
        lines();
        sales::ProdajniDokument d = document(c.vrsta, QStringLiteral("1"));
        d.situacija = 4; // offers and pro-formas keep none
        const sales::ProknjizeniDokument posted = post(d, header());
        EXPECT_EQ(posted.broj, 1);
        EXPECT_FALSE(posted.promijenjenBroj);

        // The checks below read the columns by position, so a column added in the middle of this
        // SELECT shifts every index after it. One query serves both kinds because the two header
        // tables share these column names.
        QSqlQuery h
            = db().exec(QStringLiteral("SELECT PLACENO, DATUM, \"SIFRA PARTNERA\", \"UVJET PRODAJE\", "
                                       "\"DATUM ISPORUKE\", \"DOSPIJECE RACUNA\", \"ROK PLACANJA\", OTPREMNICA, "
                                       "\"POZIV NA BROJ\", \"VEC PLACENO\", ZIRO_RACUN, \"NACIN ISPORUKE\", "
                                       "IZMJENA_CIJENA, RBR_TK, \"DODATNI TEKST\", NARUDZBENICA FROM %1 "
                                       "WHERE SKLADISTE = ? AND IRA = 1 AND GODINA = ? AND \"BROJ RACUNA\" = 1")
                            .arg(QLatin1String(c.header)),
                { skladiste, godina });
        ASSERT_TRUE(h.next());
        // Sale condition 2 leaves the document unpaid; the next test posts with condition 1 and
        // expects the opposite.
        EXPECT_FALSE(db::isYes(h.value(0)));
        EXPECT_EQ(h.value(1).toString(), QStringLiteral("2026-03-01"));
        EXPECT_EQ(h.value(2).toInt(), kupac);
        EXPECT_EQ(h.value(3).toInt(), 2);
        EXPECT_EQ(h.value(4).toString(), QStringLiteral("2026-03-01"));
        // The dates and the term agree: 1 March plus 30 days is 31 March.
        EXPECT_EQ(h.value(5).toString(), QStringLiteral("2026-03-31"));
        EXPECT_EQ(h.value(6).toInt(), 30);
        EXPECT_EQ(h.value(7).toString(), QStringLiteral("1"));
        EXPECT_EQ(h.value(8).toString(), QStringLiteral("1"));
        EXPECT_EQ(h.value(9).toDouble(), 0);
        EXPECT_EQ(h.value(10).toString(), QStringLiteral("HR1210010051863000160"));
        EXPECT_EQ(h.value(11).toString(), QStringLiteral("Dostava"));
        EXPECT_EQ(h.value(12).toInt(), 0);
        EXPECT_EQ(h.value(13).toInt(), 0); // an empty trade book
        EXPECT_EQ(h.value(14).toString(), QStringLiteral("Hvala"));
        EXPECT_EQ(h.value(15).toString(), QStringLiteral("N-7"));

        QSqlQuery l
            = db().exec(QStringLiteral("SELECT TIP_STAVKE, SIFRA, KOLICINA, VRIJEDNOST_, RBR_STAVKE, BROJ_RACUNA "
                                       "FROM %1 ORDER BY RBR_STAVKE")
                            .arg(QLatin1String(c.lines)));
        // Each row becomes one string of type, code, quantity, value, ordinal and document number,
        // so a single comparison covers order, contents and row count. For example, "AMB 7 3 31.5
        // 3 1" is 3 pieces at 10.5 on the third line of document 1.
        QStringList posted_lines;
        while (l.next())
            posted_lines << QStringLiteral("%1 %2 %3 %4 %5 %6")
                                .arg(l.value(0).toString(), l.value(1).toString(), l.value(2).toString(),
                                    l.value(3).toString(), l.value(4).toString(), l.value(5).toString());
        EXPECT_EQ(posted_lines, QStringList({ "ART 100 2.5 26.25 1 1", "USL 1 1 10.5 2 1", "AMB 7 3 31.5 3 1" }));
        EXPECT_EQ(
            count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"), { code }),
            0);
    }
}

// An offer may be posted with no lines at all, whereas an invoice or a delivery note is refused
// for that in the next test.
TEST_F(SalesPosting, OfferWithoutLinesAndCashConditionPostsPaidHeaderAlone)
{
    const sales::ProknjizeniDokument posted = post(document(SalesDocument::Ponuda, QStringLiteral("007"), 1), header());
    EXPECT_EQ(posted.broj, 7);
    EXPECT_FALSE(posted.promijenjenBroj); // 007 reads as 7
    EXPECT_TRUE(db::isYes(db().scalar(QStringLiteral("SELECT PLACENO FROM PONUDE WHERE \"BROJ RACUNA\" = 7"))));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_PONUDA")), 0);
}

// An invoice or a delivery note without a line is what is left of one
// whose lines are gone; an offer whose code another window gave back (as a
// dead instance's) has lost what was typed under it, whatever is left. Both
// are refused and write nothing.
TEST_F(SalesPosting, DocumentsWhoseLinesAreGoneAreRefusedAndWriteNothing)
{
    // The field says holds only a part of the expected message, which is why it is looked up with
    // contains() and not compared whole.
    const struct
    {
        const char *road;
        SalesDocument vrsta;
        bool givenBack;
        const char *says;
    } cases[] = {
        {"an invoice without lines", SalesDocument::Racun, false, "Dokument nema stavki."},
        {"a delivery note without lines", SalesDocument::Otpremnica, false, "Dokument nema stavki."},
        {"an offer whose code was given back", SalesDocument::Ponuda, true, "Dokument nije proknjižen"},
        {"an invoice whose code was given back", SalesDocument::Racun, true, "Dokument nije proknjižen"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.road);
        sales::ProdajniDokument d = document(c.vrsta);
        if (c.givenBack) {
            // A fresh code is used so that the fixture's own code stays registered. Its lines are
            // written first and only its Multiuser row is deleted afterwards, so the refusal comes
            // from the lost code and not from a document that never had lines.
            d.multiuserRacun = core::NovaMultiuserSifra(db());
            lines(d.multiuserRacun);
            db().exec(QStringLiteral("DELETE FROM Multiuser WHERE SIFRA = ?"), { d.multiuserRacun });
        }
        // Taken after the setup above, which itself changes the waiting lines; taken earlier, it
        // would differ even when the posting wrote nothing.
        const QList<int> before = footprint();
        try {
            post(d, header(), false);
            // ADD_FAILURE lets the run go on to the footprint comparison and the remaining cases,
            // where FAIL would leave the test at once.
            ADD_FAILURE() << "posted";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.says))) << error.message().toStdString();
        }
        EXPECT_EQ(footprint(), before);
    }
}

TEST_F(SalesPosting, RefusedLineWriteLeavesTheDatabaseAsItWas)
{
    lines();
    db().exec(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR) VALUES (?, ?, 5)"),
        { skladiste, godina });
    const QList<int> before = footprint();
    // Asking for the next number does not use it up, so it can be asked again after the failure
    // and must come out the same.
    const int nextNumber = core::NoviBrojPonude(db(), skladiste, godina, 1);
    {
        // The refusal is set on the AMB line, the third by ordinal, so that the header and the
        // lines ahead of it are at stake too and not just the first write. The enclosing block
        // ends the refusal before the second posting below, which has to succeed.
        const test::RefusedWrites refused(db(), QStringLiteral("INSERT"), QStringLiteral("STAVKE_PONUDA"),
            QStringLiteral("NEW.TIP_STAVKE = 'AMB'"), QStringLiteral("Zaključano"));
        try {
            post(document(SalesDocument::Ponuda), header());
            FAIL() << "posted";
        } catch (const core::PostingError &error) {
            // step() names the stage of the posting that failed; the database's own text,
            // "Zaključano", is not what is compared here.
            EXPECT_EQ(error.step(), QStringLiteral("Greška kod knjiženja stavki ponude"));
        }
    }
    EXPECT_EQ(footprint(), before);
    EXPECT_EQ(core::NoviBrojPonude(db(), skladiste, godina, 1), nextNumber);
    // Posting again, once the lock is gone, takes the same number.
    EXPECT_EQ(post(document(SalesDocument::Ponuda), header()).broj, nextNumber);
}

TEST_F(SalesPosting, NumberTakenByAnotherInstanceGivesTheNextAndTheReferencesFollowIt)
{
    lines();
    {
        // The row goes in through a second connection, with the same warehouse, book and year,
        // since a number is only taken within those. The block closes that connection before the
        // posting begins.
        const auto other = company.openAnother();
        other->exec(
            QStringLiteral("INSERT INTO PREDRACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\") VALUES (?, 1, ?, 3)"),
            { skladiste, godina });
    }
    // The header and the document both start from number 3. As 3 is taken, the posting gives 4,
    // and the reference still holding the proposed number moves along to 4, while text that
    // differs from it is kept.
    sales::PoljaZaglavlja p = header(QStringLiteral("3"));
    p.pozivNaBroj = QStringLiteral("ugovor 12"); // typed by the user: stays
    const sales::ProknjizeniDokument posted = post(document(SalesDocument::Predracun, QStringLiteral("3")), p);
    EXPECT_EQ(posted.broj, 4);
    EXPECT_TRUE(posted.promijenjenBroj);
    QSqlQuery h
        = db().exec(QStringLiteral("SELECT OTPREMNICA, \"POZIV NA BROJ\" FROM PREDRACUNI WHERE \"BROJ RACUNA\" = 4"));
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toString(), QStringLiteral("4"));
    EXPECT_EQ(h.value(1).toString(), QStringLiteral("ugovor 12"));
    // All three lines must carry the final number 4; any left under 3 would belong to the other
    // instance's document.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_PREDRACUNA WHERE BROJ_RACUNA = 4")), 3);
    EXPECT_EQ(sales::porukaPromijenjenogBroja(SalesDocument::Predracun, posted.broj),
        QStringLiteral("Predračun je proknjižen pod brojem 4"));
}

// The verb follows the gender of the noun: "proknjižen" for Račun, "proknjižena" for Ponuda and
// Otpremnica. The pro-forma's message is checked in the test before this one.
TEST_F(SalesPosting, ChangedNumberMessagesOfEveryKind)
{
    EXPECT_EQ(
        sales::porukaPromijenjenogBroja(SalesDocument::Racun, 12), QStringLiteral("Račun je proknjižen pod brojem 12"));
    EXPECT_EQ(sales::porukaPromijenjenogBroja(SalesDocument::Ponuda, 2),
        QStringLiteral("Ponuda je proknjižena pod brojem 2"));
    EXPECT_EQ(sales::porukaPromijenjenogBroja(SalesDocument::Otpremnica, 9),
        QStringLiteral("Otpremnica je proknjižena pod brojem 9"));
}

TEST_F(SalesPosting, InvoiceKeepsItsBookUserSituationTradeBookRowAndLines)
{
    db().exec(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR) VALUES (?, ?, 8)"),
        { skladiste, godina });
    lot();
    // The order of the books matters. The trade book starts at row 8, so book 1 adds row 9 and
    // book 2 then finds 9 as the last row; the other way round, book 2 would name row 8.
    for (const int book : { 1, 2 }) {
        SCOPED_TRACE(book);
        lines(code, book);
        // The document number equals the book number, so the line count below can bind the same
        // value for both columns.
        sales::ProdajniDokument d = document(SalesDocument::Racun, QString::number(book));
        d.ira = book;
        d.situacija = 4;
        sales::PoljaZaglavlja p = header(QString::number(book));
        // An empty delivery date must be stored as NULL and not as empty text, which the isNull()
        // check below tells apart.
        p.datumIsporuke.clear();
        post(d, p, false);
        QSqlQuery h = db().exec(QStringLiteral("SELECT SKIDA, RBR_TK, KORISNIK, SITUACIJA, \"DATUM ISPORUKE\", "
                                               "DATUM_I_VRIJEME_KNJIZENJA FROM RACUNI WHERE IRA = ?"),
            { book });
        ASSERT_TRUE(h.next());
        EXPECT_EQ(db::isYes(h.value(0)), book == 1); // book 1 takes stock, book 2 does not
        // Book 1's invoice takes its own row; book 2's moves no goods and
        // names the book's last row.
        EXPECT_EQ(h.value(1).toInt(), 9);
        EXPECT_EQ(h.value(2).toString(), QStringLiteral("ana"));
        EXPECT_EQ(h.value(3).toInt(), 4);
        EXPECT_TRUE(h.value(4).isNull());
        // The posting time changes from run to run, so only its presence is checked.
        EXPECT_FALSE(h.value(5).toString().isEmpty());
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA WHERE IRA = ? AND BROJ_RACUNA = ?"),
                      { book, book }),
            3);
    }
}

TEST_F(SalesPosting, InvoiceOfABookThatIsGoneFailsItsHeaderStep)
{
    sales::ProdajniDokument d = document(SalesDocument::Racun);
    d.ira = 77;
    // An invoice without a line would be refused with "Dokument nema stavki." and the missing book
    // would not be what is tested. A service line is enough and needs no lot.
    serviceLine();
    try {
        post(d, header());
        FAIL() << "posted";
    } catch (const core::PostingError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Ne postoji knjiga IRA sa šifrom 77."));
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RACUNI")), 0);
}

TEST_F(SalesPosting, DeliveryNoteStoresNoPaymentColumnsItsOwnPartnerColumnAndItsLines)
{
    lines();
    lot();
    sales::PoljaZaglavlja p = header();
    p.ziroRacun.clear();
    // The same text in the payment term of an invoice is refused, as the header check cases show
    // with "trideset".
    p.rokPlacanja = QStringLiteral("x"); // no check applies to a delivery note
    EXPECT_FALSE(sales::provjeriZaglavlje(SalesDocument::Otpremnica, p));
    const sales::ProknjizeniDokument posted = post(document(SalesDocument::Otpremnica), p, false);
    // The partner column is spelled with an underscore in this table and with a space in the offer
    // and pro-forma tables, so the header query used for those would not work here.
    QSqlQuery h = db().exec(QStringLiteral("SELECT SIFRA_PARTNERA, \"ISPORUKA MJESTO\", \"UVJET PRODAJE\" FROM "
                                           "OTPREMNICE WHERE BROJ_OTPREMNICE = ?"),
        { posted.broj });
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toInt(), kupac);
    EXPECT_EQ(h.value(1).toString(), QStringLiteral("Zagreb"));
    EXPECT_EQ(h.value(2).toInt(), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_OTPREMNICA WHERE BROJ_OTPREMNICE = ? AND KOLICINA > 0"),
                  { posted.broj }),
        3);
}

// An empty polje means the header must pass, and poruka is then not read. The change is a plain
// function pointer, so the lambdas in the table cannot capture anything.
struct CheckCase
{
    SalesDocument vrsta;
    void (*change)(sales::PoljaZaglavlja &);
    std::optional<sales::PoljeZaglavlja> polje;
    const char *poruka;
};

// Each case starts from a header that passes and changes it, so the result can be put down to that
// change alone. A refusal names one field, the first that fails in the order of checking.
TEST_F(SalesPosting, HeaderFieldsAreCheckedInOrderWithTheirMessages)
{
    using F = sales::PoljeZaglavlja;
    // The limits are tried on both sides: a name of 80 characters passes and 81 is refused, and a
    // single space counts as filled in. A delivery date may be empty but a due date may not.
    // Amounts use a decimal comma, so "1.234,56" passes and "12.5" does not.
    const CheckCase cases[] = {
        { SalesDocument::Racun, [](sales::PoljaZaglavlja &) {}, std::nullopt, "" },
        { SalesDocument::Racun, [](sales::PoljaZaglavlja &p) { p.isporukaNaziv = QString(80, u'x'); }, std::nullopt,
            "" },
        { SalesDocument::Racun, [](sales::PoljaZaglavlja &p) { p.isporukaMjesto = QStringLiteral(" "); }, std::nullopt,
            "" },
        { SalesDocument::Racun, [](sales::PoljaZaglavlja &p) { p.datumIsporuke.clear(); }, std::nullopt, "" },
        { SalesDocument::Racun, [](sales::PoljaZaglavlja &p) { p.isporukaNaziv = QString(81, u'x'); }, F::IsporukaNaziv,
            "Isporuka-naziv je duži od 80 znakova ili nije upisan" },
        { SalesDocument::Otpremnica, [](sales::PoljaZaglavlja &p) { p.isporukaAdresa.clear(); }, F::IsporukaAdresa,
            "Isporuka-adresa je duža od 80 znakova ili nije upisana" },
        { SalesDocument::Ponuda,
            [](sales::PoljaZaglavlja &p) {
                // Two fields are wrong at once here, and the place must be the one reported, which
                // shows that it is checked before the account number.
                p.isporukaMjesto.clear();
                p.ziroRacun.clear();
            },
            F::IsporukaMjesto, "Isporuka-mjesto je duže od 80 znakova ili nije upisano" },
        { SalesDocument::Predracun, [](sales::PoljaZaglavlja &p) { p.ziroRacun = QString(81, u'1'); }, F::ZiroRacun,
            "Žiro račun je duži od 80 znakova ili nije upisan" },
        { SalesDocument::Racun, [](sales::PoljaZaglavlja &p) { p.datumIsporuke = QStringLiteral("sutra"); },
            F::DatumIsporuke, "U polje datum isporuke mora biti upisan datum." },
        { SalesDocument::Racun, [](sales::PoljaZaglavlja &p) { p.rokPlacanja = QStringLiteral("trideset"); },
            F::RokPlacanja, "U polje rok plaćanja mora biti upisan broj." },
        { SalesDocument::Ponuda, [](sales::PoljaZaglavlja &p) { p.dospijece.clear(); }, F::Dospijece,
            "U polje dospijeće računa mora biti upisan datum." },
        { SalesDocument::Racun, [](sales::PoljaZaglavlja &p) { p.vecPlaceno = QStringLiteral("12.5"); }, F::VecPlaceno,
            "U polje već plaćeno mora biti upisan broj odnosno nula." },
        { SalesDocument::Racun, [](sales::PoljaZaglavlja &p) { p.vecPlaceno = QStringLiteral("1.234,56"); },
            std::nullopt, "" },
    };
    int i = 0;
    for (const CheckCase &c : cases) {
        // The trace shows the zero-based position in the table, as the cases have no names.
        SCOPED_TRACE(i++);
        sales::PoljaZaglavlja p = header();
        c.change(p);
        const auto refused = sales::provjeriZaglavlje(c.vrsta, p);
        // This has to be an ASSERT: the code below dereferences c.polje whenever the check
        // refuses, which is valid only if the case expected a refusal.
        ASSERT_EQ(refused.has_value(), c.polje.has_value());
        if (refused) {
            EXPECT_EQ(refused->polje, *c.polje);
            EXPECT_EQ(refused->poruka, QString::fromUtf8(c.poruka));
        }
    }
}

} // namespace
