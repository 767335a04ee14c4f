/*
 * Feeds impossible numbers and texts into the posting routines of receiving notes, sales,
 * transfers, write-offs, stock-takings, price changes, till receipts, offers and payments. The
 * test builds a list of cases, each a posting and the field its refusal must name, and then runs
 * them one after another on one company. After each case the row counts and lot figures from
 * state() are compared with those before it, and the stock check must pass. The helpers of the
 * fixture throw away their temporary lines on a refusal, which that comparison relies on.
 */
#include "db/database.h"
#include "db/error.h"
#include "ledgers/invoicepaymentrows.h"
#include "pos/receiptpayment.h"
#include "sales/lines/articlelinewriter.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "stock/notes/stocknotes.h"
#include "stock/pricechanges/pricechangelines.h"
#include "stock/pricechanges/pricechangeposting.h"
#include "stock/stocktaking/lotremovals.h"
#include "support/shopcompany.h"
#include "support/stockpostings.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include <functional>
#include <limits>
#include <utility>

using namespace velto;
using test::shopcompany::store;
using test::shopcompany::year;

namespace {

// What a clerk can type wrong or a file can hold, through the routines the
// document windows call: numbers no figure reaches (1e300, two barcodes
// scanned into a quantity, NaN, an infinity) and texts no column keeps as
// they were typed (a NUL, half of a character). Each is refused with a
// Croatian message, and the company is left as it was, its stock check
// passing.
class HostileValues : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every test starts with a company of its own and one receiving note: 100 of the first
        // article at an invoice price of 2. Its lot is what the later postings take from.
        made = test::shopcompany::make(db());
        test::postReceivingNote(db(), note({ { made.goods[0], 100, 2, 3 } }));
    }

    db::Database &db() { return company.db(); }

    // The text parameter is the supplier's name as written on the note and hides nothing of
    // made.dobavljac, which stays the supplier's key. Tests of numbers leave the name at its
    // ordinary default.
    test::ReceivingNoteDraft note(const QList<test::ReceivedGoods> &goods, const QString &dobavljac = QStringLiteral(
                                                                                 "Kraš d.d."))
    {
        return { store, year, QDate(year, 3, 2), made.dobavljac, dobavljac, stock::metodaFifo, goods, std::nullopt };
    }

    // An issue or return note of one line off the lot, posted as
    // "Proknjiži" posts it; a refusal throws its lines away as the window
    // does when closed.
    void postNote(stock::StockNote kind, double kolicina, const QString &opis)
    {
        // The key marks the temporary lines of this one entry. The line is written under it,
        // posted under it and, on a refusal, deleted by it.
        const int multiuser = core::NovaMultiuserSifra(db());
        const int broj = stock::noviBrojNote(db(), kind, store, year);
        try {
            // Either step may refuse the value: the first when the line is written, the second
            // when the note is posted. Both are inside the try, so the clearing up below covers
            // both.
            stock::upisiStavkuNote(db(), kind, { store, year, broj, made.goods[0], lot(), kolicina, multiuser });
            stock::proknjiziNotu(db(), kind, { store, year, multiuser, broj, QDate(year, 3, 3), opis, 0, true });
        } catch (...) {
            // state() also reads KOLICINA_PRIVREMENO of the lots, so anything a refused line left
            // there would show as a change.
            core::ObrisiPrivremene(db(),
                kind == stock::StockNote::Izdatnica ? core::PrivremeneStavke::Izdatnice
                                                    : core::PrivremeneStavke::Povratnice,
                multiuser);
            // The error is passed on, since the test's loop judges its message.
            throw;
        }
    }

    // A price change of the lot, its line typed or filled by a percentage.
    void postPriceChange(const std::function<void(const stock::PriceChangeDraft &)> &enter)
    {
        const int multiuser = core::NovaMultiuserSifra(db());
        const stock::PriceChangeDraft draft { store, year, stock::NoviBrojIzmjeneCijena(db(), store, year), multiuser };
        try {
            // The caller writes the lines and this function does the rest, so a typed price and a
            // percentage go through the same posting and the same clearing up.
            enter(draft);
            stock::KnjiziIzmjenuCijena(db(), store, year, draft.broj, QDate(year, 3, 3), multiuser, true);
        } catch (...) {
            core::ObrisiPrivremene(db(), core::PrivremeneStavke::IzmjeneCijena, multiuser);
            throw;
        }
    }

    // The till's receipt of one line; a refused entry is told as the till
    // tells it, and closing the till throws away what was left on it.
    void postReceipt(double kolicina, double rabat)
    {
        test::TillSale sale(db(), { store, year, store, QDate(year, 3, 3), stock::metodaFifo });
        try {
            // The till reports a refused entry by its outcome and does not throw. The message is
            // thrown as an Error here, so the test can treat the till like the other documents.
            const pos::EntryResult e = sale.enter(made.goods[0], kolicina, rabat);
            if (e.outcome != pos::EntryOutcome::Added)
                throw Error(e.message);
            sale.post();
        } catch (...) {
            // Closing comes before the rethrow, so the sale's leftovers are gone by the time the
            // state is compared.
            sale.close();
            throw;
        }
    }

    // An offer's or pro-forma's line as its dialog writes it.
    void enterOfferLine(double kolicina, double cijena)
    {
        sales::ArticleLineEntry entry;
        entry.artikal = made.goods[0];
        entry.brojPrimke = lot();
        // With quantity 1 and price 3 this gives 1, 2, 2, 3, 0, 3, 0, 3.75, 3.75; the factor 1.25
        // matches the 25 set as tax rate below. A huge quantity or price spreads into the products
        // as well, yet the refusal must still name the field it was typed in.
        entry.figures
            = { kolicina, 2, kolicina * 2, cijena, 0, kolicina * cijena, 0, cijena * 1.25, kolicina * cijena * 1.25 };
        entry.stopaPoreza = 25;
        entry.tipOporezivanja = 10;
        sales::UpisiStavkuRacunaPrivremeno(
            db(), { store, 0, year, 1, core::NovaMultiuserSifra(db()) }, entry, store, false);
    }

    // Only the amount and the description vary. The description has a harmless default for the
    // cases that try an amount.
    void pay(double iznos, const QString &opis = QStringLiteral("Uplata"))
    {
        ledgers::upisiUplatuRacuna(db(),
            { store, year, test::shopcompany::wholesaleBook, 1, made.dobavljac, QStringLiteral("Gotovina"),
                QDate(year, 3, 3), iznos, QVariant(), opis });
    }

    // The highest receiving note number in NABAVE, asked anew at each call. After a case has
    // posted a further receiving note, the following cases may therefore work on a newer lot.
    int lot() { return db().scalar(QStringLiteral("SELECT MAX(BROJ_PRIMKE) FROM NABAVE")).toInt(); }

    // The rows every posting writes, and the lots' figures.
    QStringList state()
    {
        // Each table gives one entry of its name and row count, such as "PRIMKE 1", so an added or
        // lost row shows. The lots follow with their figures, since a posting can change those
        // without adding a row.
        QStringList rows;
        for (const char *table : { "PRIMKE", "STAVKE_PRIMKI", "RACUNI", "STAVKE_RACUNA", "OTPREMNICE",
                 "MEDUSKLADISNICE", "STAVKE_MEDUSKLADISNICA", "RASHODI", "STAVKE_RASHODA", "INVENTURE",
                 "STAVKE_INVENTURA", "IZDATNICE", "STAVKE_IZDATNICA", "POVRATNICE", "STAVKE_POVRATNICA",
                 "IZMJENE_CIJENA", "STAVKE_IZMJENA_CIJENA", "STAVKE_RACUNA_PRIVREMENO", "PONUDE", "PREDRACUNI",
                 "UPLATE", "NAPLATA", "TRGOVACKA_KNJIGA_VELEPRODAJE" })
            rows << QStringLiteral("%1 %2").arg(QLatin1String(table),
                db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toString());
        // The fixed order matters: the lists are compared entry by entry, and without it the same
        // rows could come back in another sequence.
        QSqlQuery lots = db().exec(QStringLiteral("SELECT SKLADISTE, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                                  "KOLICINA_PRIVREMENO, \"VELEPRODAJNA CIJENA\" FROM NABAVE "
                                                  "ORDER BY SKLADISTE, BROJ_PRIMKE, SIFRA_ARTIKLA"));
        while (lots.next())
            rows << QStringLiteral("%1/%2/%3: %4 %5 %6")
                        .arg(lots.value(0).toString(), lots.value(1).toString(), lots.value(2).toString(),
                            lots.value(3).toString(), lots.value(4).toString(), lots.value(5).toString());
        return rows;
    }

    test::TempCompany company;
    test::shopcompany::Made made;
};

TEST_F(HostileValues, EveryDocumentRefusesThemAndLeavesTheCompanyAsItWas)
{
    // Two finite numbers far too large, two that are no finite number at all, and a large negative
    // one. NaN needs a case of its own because every ordered comparison with it is false, so a
    // plain range test can let it through.
    const double huge[] = { 1e300, 12345678901234567890.0, std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(), -1e14 };
    const int longText = 100000;
    // The first text has a NUL in its middle. The second has 0xD800, the first half of a surrogate
    // pair without its second half. The third is valid text of 100000 letters and only its length
    // is unusual.
    const QString texts[] = { QStringLiteral("Kraš") + QChar(0) + QStringLiteral(" d.d."),
        QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y"), QString(longText, u'ž') };
    const int artikal = made.goods[0];

    using Posting = std::function<void(db::Database &)>;
    // A case that leaves stored empty must be refused. One with a query there may also be taken,
    // and the query then tells how long the stored text is.
    struct Case
    {
        QString what;
        Posting post;
        // The field the refusal must name, as the window captions it,
        // whether the routine checks it or the column it is written to.
        QString field = {};
        // For a text a column may keep: the longest text of it stored,
        // when it was taken; otherwise the posting must be refused.
        QString stored = {};
    };
    // Nothing is posted while the list is built. The postings run later, when the loop's variables
    // are gone, so they capture the number and the text by value.
    QList<Case> cases;
    // Each of the 5 numbers goes into 16 fields, and each of the 3 texts below into 4, which makes
    // 80 + 12 = 92 cases. The other values of each posting are ordinary ones, so only the tried
    // field can cause the refusal.
    for (const double n : huge) {
        const QString v = QString::number(n);
        cases << Case { QStringLiteral("receiving note quantity ") + v,
            [=, this](db::Database &d) { test::postReceivingNote(d, note({ { artikal, n, 2, 3 } })); },
            QStringLiteral("Količina") };
        cases << Case { QStringLiteral("receiving note price ") + v,
            [=, this](db::Database &d) { test::postReceivingNote(d, note({ { artikal, 5, n, 3 } })); },
            QStringLiteral("Fakturna cijena") };
        // Invoice and delivery note share one helper and differ only in the document kind, which
        // the lambda copies under a name of its own.
        for (const auto &[kind, document] : { std::pair { "invoice", core::SalesDocument::Racun },
                 std::pair { "delivery note", core::SalesDocument::Otpremnica } })
            cases << Case { QLatin1String(kind) + QStringLiteral(" price ") + v,
                [=, this, vrsta = document](db::Database &d) {
                    test::SalesSale sale(d,
                        { vrsta, store, year, store, test::shopcompany::wholesaleBook, QDate(year, 3, 3),
                            stock::metodaFifo });
                    sale.enter({ artikal, lot(), 1, 2, n, 0 });
                    sale.post();
                },
                QStringLiteral("Cijena") };
        cases << Case { QStringLiteral("transfer target price ") + v,
            [=, this](db::Database &d) {
                // The quantity is an ordinary 1 and the tried number is the price at the target,
                // so the refusal must name the target's price field.
                test::TransferEntry transfer(d, store, year);
                transfer.enter(artikal, lot(), 1, n);
                transfer.post(test::shopcompany::shop, QDate(year, 3, 3), stock::metodaFifo);
            },
            QStringLiteral("Odredišna cijena") };
        cases << Case { QStringLiteral("write-off quantity ") + v,
            [=, this](db::Database &d) {
                test::LotRemovalEntry removal(d, stock::rashod(), store, year);
                removal.enter(artikal, lot(), n);
                removal.post(QDate(year, 3, 3), QStringLiteral("Lom"));
            },
            QStringLiteral("Količina") };
        cases << Case { QStringLiteral("stock-taking count ") + v,
            [=](db::Database &d) {
                // The lots have to be prepared before one of them can be counted. The assertion
                // leaves only this lambda, but still marks the test as failed.
                test::StocktakingEntry count(d, store, year);
                const auto lots = count.prepare();
                ASSERT_FALSE(lots.isEmpty());
                count.count(lots.first().first, n);
                count.post(QDate(year, 3, 3));
            },
            QStringLiteral("Stvarna količina") };
        cases << Case { QStringLiteral("till quantity ") + v, [=, this](db::Database &) { postReceipt(n, 0); },
            QStringLiteral("Količina") };
        cases << Case { QStringLiteral("till discount ") + v, [=, this](db::Database &) { postReceipt(1, n); },
            QStringLiteral("Popust") };
        cases << Case { QStringLiteral("issue note quantity ") + v,
            [=, this](db::Database &) { postNote(stock::StockNote::Izdatnica, n, QStringLiteral("Reprezentacija")); },
            QStringLiteral("Količina") };
        cases << Case { QStringLiteral("return note quantity ") + v,
            [=, this](db::Database &) { postNote(stock::StockNote::Povratnica, n, QStringLiteral("Povrat")); },
            QStringLiteral("Količina") };
        cases << Case { QStringLiteral("price change new price ") + v,
            [=, this](db::Database &d) {
                // Capturing by reference is fine here, because the inner lambda is called before
                // postPriceChange returns.
                postPriceChange([&](const stock::PriceChangeDraft &draft) {
                    stock::upisiStavkuIzmjene(d, draft, lot(), artikal, 3, n);
                });
            },
            QStringLiteral("Nova cijena") };
        cases << Case { QStringLiteral("price change percentage ") + v,
            [=, this](db::Database &d) {
                // Here the new price is worked out from the percentage, yet the refusal must name
                // the percentage, the only thing typed.
                postPriceChange([&](const stock::PriceChangeDraft &draft) {
                    stock::dodajUPostotku(d, draft, { artikal }, n, false);
                });
            },
            QStringLiteral("Postotak") };
        cases << Case { QStringLiteral("offer line quantity ") + v, [=, this](db::Database &) { enterOfferLine(n, 3); },
            QStringLiteral("Količina") };
        cases << Case { QStringLiteral("offer line price ") + v, [=, this](db::Database &) { enterOfferLine(1, n); },
            QStringLiteral("Cijena") };
        cases << Case { QStringLiteral("payment amount ") + v, [=, this](db::Database &) { pay(n); },
            QStringLiteral("Iznos") };
    }
    for (const QString &t : texts) {
        // A text far longer than anyone types is kept whole where the
        // column has no bound, never cut.
        const auto kept = [&](const char *query) { return t.size() == longText ? QLatin1String(query) : QString(); };
        // The supplier's name is also written to OPIS of the wholesale ledger, which is why the
        // field named is "Opis" and the length is read from that table.
        cases << Case { QStringLiteral("receiving note supplier"),
            [=, this](db::Database &d) {
                test::postReceivingNote(d, note({ { artikal, 5, 2, 3 } }, t));
            },
            QStringLiteral("Opis"), kept("SELECT MAX(LENGTH(OPIS)) FROM TRGOVACKA_KNJIGA_VELEPRODAJE") };
        // The quantity of 1 is a valid one, so a refusal can come only from the description.
        cases << Case { QStringLiteral("write-off description"),
            [=, this](db::Database &d) {
                test::LotRemovalEntry removal(d, stock::rashod(), store, year);
                removal.enter(artikal, lot(), 1);
                removal.post(QDate(year, 3, 3), t);
            },
            QStringLiteral("Opis"), kept("SELECT MAX(LENGTH(OPIS)) FROM RASHODI") };
        cases << Case { QStringLiteral("issue note description"),
            [=, this](db::Database &) { postNote(stock::StockNote::Izdatnica, 1, t); }, QStringLiteral("Opis"),
            kept("SELECT MAX(LENGTH(OPIS)) FROM IZDATNICE") };
        cases << Case { QStringLiteral("payment description"), [=, this](db::Database &) { pay(10, t); },
            QStringLiteral("Opis"),
            kept("SELECT MAX(LENGTH(Opis)) FROM UPLATE") };
    }

    // The state every case must leave behind. It is taken after the list is built and before the
    // first posting.
    QStringList before = state();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what.toStdString());
        try {
            c.post(db());
            if (c.stored.isEmpty())
                ADD_FAILURE() << "posted";
            else
                EXPECT_GE(db().scalar(c.stored).toInt(), longText);
            // An accepted posting adds rows rightly, so the state after it becomes the measure for
            // the cases that follow.
            before = state();
        } catch (const Error &error) {
            // Said in the system's words, not in the engine's.
            EXPECT_FALSE(error.message().isEmpty());
            // The name must stand in double quotes, as "Količina" does, so a word that merely
            // occurs in the sentence is not enough.
            EXPECT_TRUE(error.message().contains(QLatin1Char('"') + c.field + QLatin1Char('"')))
                << error.message().toStdString();
            EXPECT_FALSE(error.message().contains(QLatin1String("ERROR"))) << error.message().toStdString();
            // Looks for the word in any case, so the message must not repeat a NaN to the user as
            // the number typed.
            EXPECT_FALSE(error.message().contains(QLatin1String("nan"), Qt::CaseInsensitive))
                << error.message().toStdString();
        }
        // Checked after each case, not once at the end, so a leftover is reported under the case
        // that caused it.
        EXPECT_EQ(state(), before);
        // Equal counts and figures alone don't show that the stock agrees with the article cards,
        // so the program's own check is run as well.
        EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));
    }
}

} // namespace
