/*
 * Checks what leaving the condition or the book of a sales document brings about, against a
 * company database made anew for each test. For a new invoice, napustenUvjet() and
 * napustenaKnjiga() return the next number of the series; for other documents they return none.
 * For a posted offer, pro forma or delivery note, napustenUvjet() may write the new condition into
 * the header. A refusal comes as an OdbijeniUvjet exception that carries the message and the
 * condition to go back to.
 */
#include "core/documentrows.h"
#include "db/database.h"
#include "masterdata/salesconditions.h"
#include "sales/conditionbookchoice.h"
#include "sales/windowdocument.h"
#include "support/tempcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>

using namespace velto;
using core::SalesDocument;

namespace {

// The conditions of a fresh company and their treatments: 1 Maloprodaja 12,
// 2 Veleprodaja 10, 3 Izvoz 8, 4 Oslobođeno poreza 9, 5 Nulta stopa 13,
// 6 Neoporezivo 7, 7 Oslobođeno poreza - tuzemstvo 14.
class ConditionBookChoice : public ::testing::Test
{
protected:
    static constexpr int skladiste = 1;
    static constexpr int godina = 2026;

    db::Database &db() { return company.db(); }

    void invoice(int ira, int broj, int uvjet)
    {
        // Only the key and the condition are filled in; the numbering tests use such headers to
        // set the highest number of a series.
        test::insertRow(db(), QStringLiteral("RACUNI"),
            { { "SKLADISTE", skladiste }, { "IRA", ira }, { "GODINA", godina }, { "BROJ RACUNA", broj },
                { "UVJET PRODAJE", uvjet } });
    }

    static sales::ProdajniDokument document(const QString &tip, bool ispravak, int knjiga, const QString &broj)
    {
        sales::ProdajniDokument d;
        // The result is dereferenced at once, so tip has to be a name that vrstaDokumenta() knows.
        d.vrsta = *sales::vrstaDokumenta(tip, false);
        d.ispravak = ispravak;
        d.skladiste = skladiste;
        d.godina = godina;
        d.ira = knjiga;
        d.upisaniBroj = broj;
        return d;
    }

    // Book 0: none chosen.
    static sales::ProdajniDokument newDocument(const QString &tip, int knjiga = 1)
    {
        // The typed number 999 is far from the numbers expected in the tests, so a result that
        // merely took it over would show.
        return document(tip, false, knjiga, QStringLiteral("999"));
    }

    test::TempCompany company;
};

// Neither permission is given. One of the two is enough to allow a retail condition, as the cases
// with a single true show.
const sales::DozvoleSkladista bezMaloprodaje { false, false };

TEST_F(ConditionBookChoice, RetailConditionOnlyWhereTheWarehouseAllowsRetail)
{
    // Shares treatment 12 with condition 1 but has its own code, so the refusal is shown to follow
    // the treatment and not the code.
    const int vlastitiMaloprodajni = masterdata::upisiUvjetProdaje(db(), QStringLiteral("Akcija"), 12, 1, false);
    const struct
    {
        int uvjet;
        sales::DozvoleSkladista dozvole;
        bool refused;
    } cases[] = {
        { 1, { false, false }, true },
        { vlastitiMaloprodajni, { false, false }, true },
        { 1, { true, false }, false },
        { 1, { false, true }, false },
        { 2, { false, false }, false },
        { 5, { false, false }, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.uvjet);
        const auto zamjena = sales::zamjenaMaloprodajnogUvjeta(db(), c.uvjet, c.dozvole);
        // A value means that the condition is refused and names the one to take instead; an empty
        // result lets the condition stand.
        ASSERT_EQ(zamjena.has_value(), c.refused);
        if (zamjena) {
            EXPECT_EQ(zamjena->code, 2);
            EXPECT_EQ(zamjena->name, QStringLiteral("Veleprodaja"));
        }
    }

    // Leaving the list: the message and condition 2, and no number.
    try {
        sales::napustenUvjet(db(), newDocument(QStringLiteral("Račun")), QStringLiteral("1"), bezMaloprodaje);
        FAIL() << "retail condition accepted";
    } catch (const sales::OdbijeniUvjet &refusal) {
        EXPECT_EQ(refusal.message(),
            QStringLiteral("Ovo nije maloprodajno skladište i nije dozvoljena izrada maloprodajnog računa."));
        EXPECT_EQ(refusal.vraceni().code, 2);
    }
    // An unknown condition throws instead of passing as one that isn't retail.
    EXPECT_THROW(sales::zamjenaMaloprodajnogUvjeta(db(), 99, bezMaloprodaje), Error);
}

TEST_F(ConditionBookChoice, NewInvoiceNumberFollowsTheSeriesOfConditionAndBook)
{
    // Treatment 10 with its own numbering from 500; the condition in the test above passes false
    // and so has none.
    const int vlastiti = masterdata::upisiUvjetProdaje(db(), QStringLiteral("Akcija"), 10, 500, true);
    ASSERT_EQ(vlastiti, 8); // the condition of the last case
    invoice(1, 7, 1); // retail series of book 1
    invoice(1, 40, 2); // the shared series of book 1
    invoice(1, 41, 3);
    invoice(2, 90, 2); // book 2 counts apart
    // Retail has to be allowed here, or condition 1 would be refused before it got a number.
    const sales::DozvoleSkladista maloprodaja { true, false };
    // The next number is the highest of the series plus one. In book 1 retail gives 7 + 1 = 8 and
    // the shared series 41 + 1 = 42, also for condition 4, which has no invoice of its own. Book 2
    // gives 90 + 1 = 91, and its retail series, still empty, starts at 1.
    const struct
    {
        int knjiga;
        const char *uvjet;
        int broj;
    } cases[] = {
        { 1, "1", 8 }, { 1, "2", 42 }, { 1, "4", 42 }, { 2, "2", 91 }, { 2, "1", 1 },
        { 1, "8", 500 }, // own numbering, from its starting number
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.knjiga) + "/" + c.uvjet);
        const sales::ProdajniDokument racun = newDocument(QStringLiteral("Račun"), c.knjiga);
        EXPECT_EQ(sales::napustenUvjet(db(), racun, QLatin1String(c.uvjet), maloprodaja), c.broj);
        // Both ways of leaving must agree on the number. Neither uses it up: condition 4 still
        // gets 42 after condition 2 was given it.
        EXPECT_EQ(sales::napustenaKnjiga(db(), racun, QLatin1String(c.uvjet)), c.broj);
    }

    // Other documents keep their number, and so does a posted invoice.
    for (const char *tip : { "Ponuda", "Predračun", "Otpremnica" }) {
        SCOPED_TRACE(tip);
        // The names hold letters outside ASCII, as in "Predračun", so they are read as UTF-8 and
        // not as Latin-1 like the digits above.
        EXPECT_EQ(sales::napustenUvjet(db(), newDocument(QString::fromUtf8(tip)), QStringLiteral("2"), maloprodaja),
            std::nullopt);
        EXPECT_EQ(sales::napustenaKnjiga(db(), newDocument(QString::fromUtf8(tip)), QStringLiteral("2")), std::nullopt);
    }
    sales::ProdajniDokument posted = newDocument(QStringLiteral("Račun"));
    // The flag alone makes the difference: the same invoice as a new one would get 42.
    posted.ispravak = true;
    EXPECT_EQ(sales::napustenaKnjiga(db(), posted, QStringLiteral("2")), std::nullopt);

    // No book or condition chosen: no number; the document check tells of it.
    EXPECT_EQ(sales::napustenaKnjiga(db(), newDocument(QStringLiteral("Račun"), 0), QStringLiteral("2")), std::nullopt);
    EXPECT_EQ(sales::napustenaKnjiga(db(), newDocument(QStringLiteral("Račun")), QString()), std::nullopt);
}

// Upisan: the new condition is in the header. Odbijen: an exception is thrown. Zadrzan: no
// exception, yet the header keeps its old condition.
enum class IshodUvjeta { Upisan, Odbijen, Zadrzan };

TEST_F(ConditionBookChoice, CorrectionTakesAConditionOfThePostedTaxGroupOnly)
{
    using enum IshodUvjeta;
    // The row comments give treatments, not condition codes: from condition 2 to 1 is from
    // treatment 10 to 12, which is written, while from 5 to 2 is from 13 to 10, which is refused.
    const struct
    {
        SalesDocument document;
        const char *tip;
        int stari;
        int novi;
        IshodUvjeta outcome;
    } cases[] = {
        { SalesDocument::Ponuda, "Ponuda", 2, 1, Upisan }, // 10 to 12
        { SalesDocument::Ponuda, "Ponuda", 2, 5, Odbijen }, // 10 to 13
        { SalesDocument::Predracun, "Predračun", 3, 6, Upisan }, // 8 to 7
        { SalesDocument::Predracun, "Predračun", 5, 2, Odbijen }, // 13 to 10
        { SalesDocument::Otpremnica, "Otpremnica", 7, 2, Zadrzan }, // 14: neither group
        { SalesDocument::Otpremnica, "Otpremnica", 4, 7, Odbijen }, // 9 to 14
        { SalesDocument::Otpremnica, "Otpremnica", 1, 2, Upisan },
    };
    // Allows retail through the second permission, so that a change to condition 1 is judged by
    // its tax group alone.
    const sales::DozvoleSkladista sviRacuni { false, true };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.tip) + " " + std::to_string(c.stari) + " to " + std::to_string(c.novi));
        const test::PostedSales &kind = *std::find_if(std::begin(test::postedSales), std::end(test::postedSales),
            [&](const test::PostedSales &k) { return k.document == c.document; });
        // Several cases use the same kind with the same key, so the header of the case before is
        // removed first.
        db().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(kind.header)));
        test::postHeader(db(), kind, { skladiste, 2, godina, 5 }, { { "UVJET PRODAJE", c.stari } });
        // The same number in the neighbouring book (or year) stays as it is.
        test::postHeader(db(), kind, { skladiste, kind.book ? 1 : 2, kind.book ? godina : godina - 1, 5 },
            { { "UVJET PRODAJE", c.stari } });
        const sales::ProdajniDokument dokument = document(QString::fromUtf8(c.tip), true, 2, QStringLiteral("5"));
        try {
            // Written and kept both return no number, so only the header read back below tells
            // them apart.
            EXPECT_EQ(sales::napustenUvjet(db(), dokument, QString::number(c.novi), sviRacuni), std::nullopt);
            EXPECT_NE(c.outcome, Odbijen);
        } catch (const sales::OdbijeniUvjet &refusal) {
            EXPECT_EQ(c.outcome, Odbijen);
            EXPECT_EQ(refusal.message(), QStringLiteral("Nemožete promijeniti na ovaj uvjet prodaje."));
            EXPECT_EQ(refusal.vraceni().code, c.stari);
        }
        const QString table = QLatin1String(kind.header);
        const QString number = QLatin1String(kind.headerNumber);
        // Sorting puts the neighbour first: book 1 before 2, or year 2025 before 2026 for kinds
        // without a book. There the "1" in ORDER BY means the first column, which decides nothing
        // as the years already differ.
        const QVariantList stored = [&] {
            QVariantList all;
            QSqlQuery q
                = db().exec(QStringLiteral("SELECT \"UVJET PRODAJE\" FROM %1 WHERE \"%2\" = 5 ORDER BY GODINA, %3")
                                .arg(table, number, kind.book ? QStringLiteral("IRA") : QStringLiteral("1")));
            while (q.next())
                all << q.value(0).toInt();
            return all;
        }();
        // The neighbour first, then the document.
        EXPECT_EQ(stored, (QVariantList { c.stari, c.outcome == Upisan ? c.novi : c.stari }));
    }
}

TEST_F(ConditionBookChoice, InvoiceUnderCorrectionKeepsItsCondition)
{
    invoice(1, 5, 2);
    const sales::ProdajniDokument racun = document(QStringLiteral("Račun"), true, 1, QStringLiteral("5"));
    // Unlike the other kinds, a posted invoice neither throws nor takes the condition. The query
    // below needs no key because this is the only invoice in the database.
    EXPECT_EQ(sales::napustenUvjet(db(), racun, QStringLiteral("3"), { false, true }), std::nullopt);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT \"UVJET PRODAJE\" FROM RACUNI")).toInt(), 2);
}

} // namespace
