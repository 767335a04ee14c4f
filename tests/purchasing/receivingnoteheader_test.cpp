/*
 * Checks the rules for the header fields of a receiving note: which typed numbers are accepted,
 * what a typed date turns into, and how a single field of a posted note is corrected. The number
 * and date tests run a table of typed texts through a check function and compare the message and
 * the outcome it returns. The number and correction tests work on the fixture's database, while
 * the date test needs none because the current day is passed in.
 */
#include "core/numberformat.h"
#include "db/error.h"
#include "purchasing/receivingnoteheader.h"
#include "receivingnotefixture.h"

using namespace velto;

namespace {

using ReceivingNoteHeader = test::ReceivingNotes;

// Typed numbers against the notes of every type of the warehouse and year;
// notes of another year or warehouse do not take a number.
TEST_F(ReceivingNoteHeader, NumberFieldRefusesWhatIsNoFreeNoteNumber)
{
    // One taken number for each note type. The types share one number range, so 100001 and 200001
    // are refused just like 4.
    postedNote(4);
    postedNote(100001, 2);
    postedNote(200001, 3);
    // Numbers 6 and 7 are used, but in year 2023 and in warehouse 2, so the table expects both to
    // be free.
    test::insertRow(db(), QStringLiteral("PRIMKE"), {{"SKLADISTE", 1}, {"GODINA", 2023}, {"BROJ PRIMKE", 6}});
    test::insertRow(db(), QStringLiteral("PRIMKE"), {{"SKLADISTE", 2}, {"GODINA", 2024}, {"BROJ PRIMKE", 7}});

    const struct
    {
        const char *typed;
        const char *message;
        // Whether the caller should offer the next free number in place of the typed one. It does
        // not simply follow from having a message: the number that is too large gets a message but
        // no proposal. "0,4" is read with a decimal comma and counts as zero, not as unreadable
        // text, and 99999999999 lies beyond a 32-bit integer.
        bool proposeNext;
    } cases[] = {
        {"abc", "Nije ispravno upisan broj !", true},
        {"", "Nije ispravno upisan broj !", true},
        {"0", "Broj primke nesmije biti 0 (nula) !", true},
        {"0,4", "Broj primke nesmije biti 0 (nula) !", true},
        {"4", "Primka pod ovim brojem je već napravljena !", true},
        {"100001", "Primka pod ovim brojem je već napravljena !", true},
        {"200001", "Primka pod ovim brojem je već napravljena !", true},
        {"3", "", false},
        {"6", "", false},
        {"7", "", false},
        {"99999999999", "Broj primke je prevelik.", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const purchasing::NumberCheck check =
            purchasing::checkNoteNumber(db(), test::skladiste, test::godina, QString::fromUtf8(c.typed));
        EXPECT_EQ(check.message, QString::fromUtf8(c.message));
        EXPECT_EQ(check.proposeNext, c.proposeNext);
    }
}

// A readable date is kept and rewritten in full form, so "5.3.24" becomes "05.03.2024"; an
// unreadable or impossible one, such as 31 February, is replaced by today with a message. A Sunday
// is only warned about and stays as typed.
TEST(ReceivingNoteDates, DateFieldsKeepDatesAndReplaceTheRest)
{
    // A fixed day makes the replacement text predictable. It is a Wednesday, so it cannot be
    // confused with the Sunday case, 10 March 2024.
    const QDate today(2024, 3, 13);
    const struct
    {
        const char *typed;
        // Silences the Sunday message alone: "sutra" is run with false and still reports a wrong
        // date.
        bool warnSunday;
        const char *shown;
        const char *message;
    } cases[] = {
        {"5.3.24", true, "05.03.2024", ""},
        {"10.3.2024", true, "10.03.2024", "Ovaj datum je nedjelja !"},
        {"10.3.2024", false, "10.03.2024", ""},
        {"31.2.2024", true, "13.03.2024", "Nije ispravno upisan datum. Biti će postavljen današnji datum."},
        {"sutra", false, "13.03.2024", "Nije ispravno upisan datum. Biti će postavljen današnji datum."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const purchasing::DateCheck check = purchasing::checkNoteDate(QString::fromUtf8(c.typed), c.warnSunday, today);
        EXPECT_EQ(check.text, QString::fromUtf8(c.shown));
        EXPECT_EQ(check.message, QString::fromUtf8(c.message));
    }
}

TEST_F(ReceivingNoteHeader, CorrectionWritesEachHeaderFieldOfTheNoteAlone)
{
    // Note 5 is corrected and note 6 is the control: its date must still be 2024-03-05 at the end,
    // which shows that the update is limited to one note number.
    postedNote(5);
    postedNote(6);
    using purchasing::HeaderField;
    purchasing::PromijeniZaglavljePrimke(db(), 1, test::godina, 5, HeaderField::Datum, QDate(2024, 3, 8));
    purchasing::PromijeniZaglavljePrimke(db(), 1, test::godina, 5, HeaderField::DatumDokumentaDobavljaca,
                                         QDate(2024, 3, 7));
    // Twenty characters is the longest text accepted; the 21-character attempt below must throw
    // and leave this one in place.
    purchasing::PromijeniZaglavljePrimke(db(), 1, test::godina, 5, HeaderField::DokumentDobavljaca,
                                         QStringLiteral("12345678901234567890"));
    // The supplier is changed by id, so the value has to be that of an existing partner from the
    // fixture.
    purchasing::PromijeniZaglavljePrimke(db(), 1, test::godina, 5, HeaderField::SifraDobavljaca, drugiDobavljac);
    EXPECT_EQ(header("DATUM").toString(), QStringLiteral("2024-03-08"));
    EXPECT_EQ(header("DATUM DOKUMENTA DOBAVLJACA").toString(), QStringLiteral("2024-03-07"));
    EXPECT_EQ(header("DOKUMENT DOBAVLJACA").toString(), QStringLiteral("12345678901234567890"));
    EXPECT_EQ(header("SIFRA DOBAVLJACA").toInt(), drugiDobavljac);
    EXPECT_EQ(header("DATUM", 6).toString(), QStringLiteral("2024-03-05"));

    // 21 characters do not fit the column: the note keeps its text.
    EXPECT_THROW(purchasing::PromijeniZaglavljePrimke(db(), 1, test::godina, 5, HeaderField::DokumentDobavljaca,
                                                      QStringLiteral("123456789012345678901")),
                 Error);
    EXPECT_EQ(header("DOKUMENT DOBAVLJACA").toString(), QStringLiteral("12345678901234567890"));

    // A note deleted meanwhile: nothing changes and nothing is told.
    EXPECT_NO_THROW(purchasing::PromijeniZaglavljePrimke(db(), 1, test::godina, 9, HeaderField::Datum,
                                                         QDate(2024, 3, 8)));
}

} // namespace
