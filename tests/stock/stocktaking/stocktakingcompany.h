/*
 * Sets up a temporary company whose two receiving notes are already posted, then wraps the
 * stock-taking calls so that a test can prepare a count, enter quantities, post it or delete it in
 * one line each. The wrappers share the warehouse, the year and the code in counter, so they work
 * on one count, in the order prepare, count, post. The method given to the constructor decides
 * which lot numbers a test has to ask for.
 */
#pragma once

#include "db/transaction.h"
#include "stock/engine/receivingnoterecords.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"
#include "stock/stocktaking/stocktaking.h"
#include "support/receivingnotes.h"
#include "support/tempcompany.h"

namespace velto::test {

inline constexpr int noteUser = 7;
// Differs from noteUser, so the count and the receiving notes work under separate codes.
inline constexpr int counter = 11; // the multiuser code of the instance that counts
inline const QDate noteDate(2026, 3, 5);
inline const QDate countDate(2026, 6, 30);

// Note 1 brings 10 pieces of chocolate at purchase 5 and selling 8, note 2
// another 30 at 7 and 12 and 5 of sugar at 2 and 3: under FIFO three
// lots, under the other methods one lot per article.
class StocktakingCompany
{
public:
    explicit StocktakingCompany(const QString &metoda)
        : metoda(metoda)
    {
        // The articles go first because the notes below need their codes.
        a = addStockArticles(db(), pdv);
        post(1, { { a.cokolada, 10, 5, 8 } });
        post(2, { { a.cokolada, 30, 7, 12 }, { a.secer, 5, 2, 3 } });
    }

    db::Database &db() { return company.db(); }

    void post(int broj, const QList<NoteLine> &lines)
    {
        db::Transaction transaction(db());
        addTemporaryLines(db(), noteUser, broj, lines);
        stock::ReceivingNoteHeader h;
        h.skladiste = lotWarehouse;
        h.godina = lotYear;
        h.brojPrimke = broj;
        h.datum = noteDate;
        h.sifraDobavljaca = 3;
        h.dokumentDobavljaca = QStringLiteral("R-1");
        h.skladisnaMetoda = metoda;
        stock::KnjiziZaglavljePrimke(db(), h);
        stock::KnjiziPrimkuUKnjiguVeleprodaje(db(), lotWarehouse, lotYear, broj, noteDate, QStringLiteral("Kraš"), noteUser);
        stock::KnjiziStavkePrimke(db(), broj, noteUser);
        stock::KnjiziNabave(db(), noteUser, noteDate, lotYear, metoda);
        // KnjiziNabave gets the user code but no note number, so note 1's lines, if left here,
        // would still stand under that code when note 2 is posted.
        db().exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"), { noteUser });
        transaction.commit();
    }

    bool fifo() const { return metoda == stock::metodaFifo; }
    // The lot that holds note 2's goods.
    int lotOfNote2() const { return fifo() ? 2 : 0; }

    // A missing preset is passed on as std::nullopt, which is not the same as a preset of 0.
    int prepare(std::optional<double> preset = std::nullopt)
    {
        return stock::PripremiInventuru(db(), lotWarehouse, lotYear, 1, counter, preset);
    }
    void count(int brojPrimke, int artikal, double kolicina, stock::Brojanje b = stock::Brojanje::Zamijeni)
    {
        stock::UpisiPrebrojanuKolicinu(db(), lotWarehouse, lotYear, 1, counter, { brojPrimke, artikal }, kolicina, b);
    }
    int postCount() { return stock::ProknjiziInventuru(db(), lotWarehouse, lotYear, counter, countDate, true); }
    void remove(int broj, bool agree = false)
    {
        // Without the card check: the tests move lots by hand.
        stock::IzbrisiInventuru(db(), lotWarehouse, lotYear, broj, [agree] { return agree; }, false);
    }

    // The lot must exist, as the result is dereferenced directly. For note 2's goods take broj
    // from lotOfNote2(): 2 under FIFO, otherwise 0.
    double lotQuantity(int broj, int artikal) { return stockLot(db(), broj, artikal)->kolicina; }

    QStringList stock()
    {
        return tableDump(db(), { QStringLiteral("NABAVE"), QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE") });
    }
    QStringList everything()
    {
        return tableDump(db(),
            { QStringLiteral("NABAVE"), QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE"), QStringLiteral("INVENTURE"),
                QStringLiteral("STAVKE_INVENTURA"), QStringLiteral("STAVKE_INVENTURA_PRIVREMENO") });
    }

    const QString metoda;
    TempCompany company;
    StockArticles a;
};

} // namespace velto::test
