#include "core/multiuser.h"
#include "db/transaction.h"
#include "purchasing/receivingnotechanges.h"
#include "purchasing/receivingnotelines.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "stock/notes/stocknotes.h"
#include "support/receivingnotes.h"
#include "support/shopcompany.h"
#include "support/stockpostings.h"
#include "support/tempcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

// Under "Prosječna cijena" an issue note or a transfer that took goods of
// the single lot carries the average of its moment. A line added to an
// earlier note gives it a new average, and deleting a later note's item
// replays the year without that item: the issue or transfer keeps the
// average the added line gave it, its trade-book row with it, and the lot,
// the cards and the book stay together.
namespace velto::test {
namespace {

using shopcompany::shop;
using shopcompany::store;
using shopcompany::year;

const QDate datum(year, 12, 17);

// A store and a shop under "Prosječna cijena".
class AverageStore
{
public:
    AverageStore()
        : made(shopcompany::make(db()))
    { }

    db::Database &db() { return company.db(); }
    int cokolada() const { return made.goods[0]; }

    int receive(int artikal, double kolicina, double nabavna, double prodajna)
    {
        ReceivingNoteDraft draft { store, year, datum, made.dobavljac, QStringLiteral("Kraš d.d."),
            stock::metodaProsjecnaCijena, { { artikal, kolicina, nabavna, prodajna } } };
        return postReceivingNote(db(), draft);
    }

    // Returns the trade-book row of the document.
    int issue(double kolicina)
    {
        const int multiuser = core::NovaMultiuserSifra(db());
        stock::upisiStavkuNote(db(), stock::StockNote::Izdatnica, { store, year, 0, cokolada(), 0, kolicina, multiuser });
        const int broj = stock::proknjiziNotu(db(), stock::StockNote::Izdatnica,
            { store, year, multiuser, stock::noviBrojNote(db(), stock::StockNote::Izdatnica, store, year), datum,
                QString(), 0, true });
        return db().scalar(QStringLiteral("SELECT RBR_TK FROM IZDATNICE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ = ?"),
                       { store, year, broj })
            .toInt();
    }

    int transfer(double kolicina)
    {
        TransferEntry entry(db(), store, year);
        entry.enter(cokolada(), 0, kolicina, stockLot(db(), 0, cokolada())->prodajnaCijena);
        const int broj = entry.post(shop, datum, stock::metodaProsjecnaCijena);
        return db().scalar(QStringLiteral("SELECT RBR_TK FROM MEDUSKLADISNICE WHERE SKLADISTE = ? AND GODINA = ? "
                                          "AND BROJ_MEDUSKLADISNICE = ?"),
                       { store, year, broj })
            .toInt();
    }

    double bookValue(int rbr)
    {
        return db()
            .scalar(QStringLiteral("SELECT COALESCE(NABAVA_VRIJEDNOST, 0) - COALESCE(PRODAJA_VRIJEDNOST, 0) "
                                   "FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? AND GODINA = ? AND RBR = ?"),
                { store, year, rbr })
            .toDouble();
    }

    TempCompany company;
    shopcompany::Made made;
};

TEST(ItemDeletionRepricing, AnIssueOrTransferAfterAnAddedLineKeepsTheAverageTheLineGaveIt)
{
    const struct
    {
        const char *what;
        const char *lines; // the document's line table, its price and value
        std::function<int(AverageStore &)> takeFour; // returns its trade-book row
    } cases[] = {
        { "issue note", "STAVKE_IZDATNICA", [](AverageStore &f) { return f.issue(4); } },
        { "transfer", "STAVKE_MEDUSKLADISNICA", [](AverageStore &f) { return f.transfer(4); } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        AverageStore f;
        const int cokolada = f.cokolada();
        f.receive(cokolada, 10, 4, 5);
        const int b = f.receive(f.made.goods[1], 3, 2, 3);
        const int rbr = c.takeFour(f);
        // 10 at 6 / 7 on the note before the goods left: they left at an
        // average of 5 / 6.
        purchasing::addLineToPostedNote(
            f.db(), store, year, b, { cokolada, 10, 6, 60, 7, 70 }, datum, stock::metodaProsjecnaCijena, true);
        const int later = f.receive(cokolada, 5, 8, 9);
        purchasing::ObrisiStavkuPrimke(f.db(), store, year, later, cokolada, true);

        EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(f.db(), true));
        const std::optional<StockLot> lot = stockLot(f.db(), 0, cokolada);
        ASSERT_TRUE(lot);
        EXPECT_NEAR(lot->kolicina, 16, 1e-9);
        EXPECT_NEAR(lot->nabavnaCijena, 5, 1e-9);
        EXPECT_NEAR(lot->prodajnaCijena, 6, 1e-9);
        QSqlQuery line = f.db().exec(QStringLiteral("SELECT NABAVNA_CIJENA, CIJENA, VRIJEDNOST FROM %1 "
                                                  "WHERE SKLADISTE = ? AND GODINA = ? AND SIFRA_ARTIKLA = ?")
                                       .arg(QLatin1String(c.lines)),
            { store, year, cokolada });
        ASSERT_TRUE(line.next());
        EXPECT_NEAR(line.value(0).toDouble(), 5, 1e-9);
        EXPECT_NEAR(line.value(1).toDouble(), 6, 1e-9);
        EXPECT_NEAR(line.value(2).toDouble(), 24, 1e-9);
        EXPECT_NEAR(f.bookValue(rbr), -24, 1e-9);
    }
}

} // namespace
} // namespace velto::test
