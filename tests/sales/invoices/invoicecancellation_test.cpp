#include "core/cashtakings.h"
#include "core/money.h"
#include "core/postingerror.h"
#include "db/transaction.h"
#include "db/values.h"
#include "sales/invoices/invoicecancellation.h"
#include "sales/invoices/invoicecancellationflow.h"
#include "sales/soldgoods.h"
#include "state/programstate.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"
#include "support/gui.h"
#include "support/receivingnotes.h"
#include "support/refusedwrites.h"
#include "support/shopcompany.h"
#include "support/stockpostings.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <functional>
#include <memory>
#include <thread>

namespace velto::test::invoicecancellation {
namespace {

using shopcompany::store;
using shopcompany::wholesaleBook;
using shopcompany::year;

using soldgoods::format;
using soldgoods::noteDay;
using soldgoods::saleDay;
const QDate stornoDay(2026, 12, 19);
const int maestro = 1;

// A company marked "R-2" whose store received 10 Čokolada at purchase 6 and
// selling price 10 and 20 Šećer at 2 and 4 on one note, under the method of
// the test: what the invoices and their specifikacije take.
class InvoiceCancellation : public ::testing::TestWithParam<QString>
{
protected:
    InvoiceCancellation()
    {
        made = test::shopcompany::make(db());
        db().exec(QStringLiteral("UPDATE PODACI_FIRME SET OZNAKA_NA_RACUNU = 'R-2'"));
        cokolada = made.goods[0];
        secer = made.goods[1];
        const int note = test::postReceivingNote(db(),
            { store, year, noteDay, made.dobavljac, QStringLiteral("Kraš d.d."), GetParam(),
                { { cokolada, 10, 6, 10 }, { secer, 20, 2, 4 } } });
        lot = GetParam() == stock::metodaFifo ? note : 0;
    }

    db::Database &db() { return company.db(); }

    // Sold in the store through a book that takes goods off stock, to a
    // customer, under the retail condition.
    int sell(double kolicina, double cijena, double rabat = 0, int ira = wholesaleBook)
    {
        const int broj = soldgoods::sell(db(), GetParam(), cokolada, lot, kolicina, cijena, rabat, ira);
        db().exec(QStringLiteral("UPDATE RACUNI SET \"UVJET PRODAJE\" = 1, \"SIFRA PARTNERA\" = ? WHERE IRA = ? "
                                 "AND \"BROJ RACUNA\" = ?"),
            { made.dobavljac, ira, broj });
        return broj;
    }

    // A payment on the sale's day of which `iznos` closes the invoice.
    qint64 pay(
        int broj, const QString &tip, double iznos, QVariant kartica = {}, double uplaceno = 0, int ira = wholesaleBook)
    {
        const qint64 uplata = db().insert(QStringLiteral("INSERT INTO UPLATE (Skladiste, Godina, Partner, Tip, Datum, "
                                                         "Iznos, \"Tip kartice\") VALUES (?, ?, ?, ?, ?, ?, ?)"),
            { store, year, made.dobavljac, tip, db::isoDate(saleDay), uplaceno != 0 ? uplaceno : iznos, kartica });
        closeBy(uplata, broj, tip, iznos, kartica, ira);
        return uplata;
    }

    void closeBy(
        qint64 uplata, int broj, const QString &tip, double iznos, QVariant kartica = {}, int ira = wholesaleBook)
    {
        db().exec(QStringLiteral("INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, Datum, "
                                 "Iznos, \"Tip kartice\", \"Sifra uplate\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            { store, ira, year, broj, tip, db::isoDate(saleDay), iznos, kartica, uplata });
        core::KnjiziGotovinskiPrometUKpi(db(), saleDay, year, format);
    }

    // A specifikacija of the invoice as its posting leaves it: the goods
    // off their lot at its prices, its row in the book after the invoice's.
    int specify(int racun, int artikal, double kolicina)
    {
        const int broj = db().scalar(QStringLiteral("SELECT COALESCE(MAX(BROJ_SPECIFIKACIJE), 0) + 1 FROM "
                                                    "SPECIFIKACIJE"))
                             .toInt();
        const QVariantList key { store, year, lot, artikal };
        QSqlQuery prices = db().exec(QStringLiteral("SELECT \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\" FROM NABAVE "
                                                    "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                                                    "AND SIFRA_ARTIKLA = ?"),
            key);
        prices.next();
        const double nabavna = prices.value(0).toDouble();
        const double cijena = prices.value(1).toDouble();
        prices.finish();
        db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA - ?, KOLICINA_PRIVREMENO = "
                                 "KOLICINA_PRIVREMENO - ? WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                                 "AND SIFRA_ARTIKLA = ?"),
            QVariantList { kolicina, kolicina } + key);
        const int rbr = stock::appendWholesaleRow(db(),
            { store, year, QStringLiteral("SPECIFIKACIJA"), broj, saleDay, QStringLiteral("Specifikacija"), 0,
                kolicina * cijena, kolicina * cijena * 0.25, kolicina * cijena * 1.25 });
        db().exec(QStringLiteral("INSERT INTO SPECIFIKACIJE (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE, DATUM, IRA, "
                                 "GODINA_RACUNA, BROJ_RACUNA, RBR_TK) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            { store, year, broj, db::isoDate(saleDay), wholesaleBook, year, racun, rbr });
        db().exec(QStringLiteral("INSERT INTO STAVKE_SPECIFIKACIJA (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE, "
                                 "SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, "
                                 "VRIJEDNOST) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            { store, year, broj, artikal, lot, kolicina, nabavna, kolicina * nabavna, cijena, kolicina * cijena });
        return broj;
    }

    sales::InvoiceCancellation cancellation(int broj, const QDate &datum = stornoDay, int ira = wholesaleBook)
    {
        sales::InvoiceCancellation c;
        c.racun = { store, ira, year, broj, 0 };
        c.datumStorna = datum;
        c.sVezanimSpecifikacijama = true;
        c.formatBrojeva = format;
        c.debugMode = true;
        return c;
    }

    void cancel(int broj, const QDate &datum = stornoDay, int ira = wholesaleBook)
    {
        sales::StornirajRacun(db(), cancellation(broj, datum, ira));
    }

    double onLot(int artikal) { return soldgoods::onLot(db(), "KOLICINA", lot, artikal); }

    // Rows of a query, their values joined by blanks, amounts to the cent.
    QStringList rows(const QString &sql)
    {
        QSqlQuery q = db().exec(sql);
        QStringList out;
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i) {
                const QVariant v = q.value(i);
                values << (v.isNull()                     ? QString()
                        : v.typeId() == QMetaType::Double ? QString::number(core::round2(v.toDouble()))
                                                          : v.toString());
            }
            out << values.join(u' ');
        }
        return out;
    }

    // The store's book as "RBR kind number date out-value running-value".
    QStringList book()
    {
        return rows(QStringLiteral("SELECT RBR, TIP_DOKUMENTA, BROJ_DOKUMENTA, DATUM, "
                                   "1.0 * PRODAJA_VRIJEDNOST - NABAVA_VRIJEDNOST, 1.0 * STANJE_ROBE "
                                   "FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 ORDER BY RBR"));
    }

    double scalar(const QString &sql) { return db().scalar(sql).toDouble(); }

    QStringList everything()
    {
        return test::tableDump(db(),
            { QStringLiteral("NABAVE"), QStringLiteral("RACUNI"), QStringLiteral("STAVKE_RACUNA"),
                QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE"), QStringLiteral("IZMJENE_CIJENA"),
                QStringLiteral("SPECIFIKACIJE"), QStringLiteral("UPLATE"), QStringLiteral("NAPLATA"),
                QStringLiteral("KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS") });
    }

    test::TempCompany company;
    test::shopcompany::Made made;
    int cokolada = 0;
    int secer = 0;
    int lot = 0;
};

// The whole road: 4 Čokolada at 10 less 10 % (36.00 + 9.00 tax = 45.00,
// its levelling price change -4.00), paid 20.00 in cash and 25.00 by
// Maestro, and two specifikacije of it (2 Čokolada at 10, 5 Šećer at 4),
// cancelled on the 19th. By hand: every lot holds what the note brought,
// at its prices; the book gets the four negating rows in the order price
// change, invoice, specifikacije, numbered on from 6 and ending at the
// note's 180.00; the marks take the pairs (6, 1) to (9, 4); each payment
// is met by its counter-payment of the 19th; the takings of the 17th keep
// 45.00 and those of the 19th are -45.00.
TEST_P(InvoiceCancellation, ACashAndCardInvoiceWithItsPriceChangeAndItemisationsIsUndoneWhole)
{
    const QStringList lotsBefore = test::tableDump(db(), { QStringLiteral("NABAVE") });
    const int broj = sell(4, 10, 10);
    pay(broj, QStringLiteral("gotovina"), 20);
    pay(broj, QStringLiteral("kartica"), 25, maestro);
    const int prva = specify(broj, cokolada, 2);
    const int druga = specify(broj, secer, 5);
    ASSERT_EQ(book().size(), 5);

    cancel(broj);

    EXPECT_EQ(test::tableDump(db(), { QStringLiteral("NABAVE") }), lotsBefore);
    const QString ira = QString::number(wholesaleBook);
    EXPECT_EQ(book().mid(5),
        (QStringList { QStringLiteral("6 STORNO IZMJENE CIJENA 1 2026-12-19 -4 104"),
            QStringLiteral("7 STORNO RAČUNA %1 2026-12-19 -36 140").arg(broj),
            QStringLiteral("8 STORNO SPECIFIKACIJE %1 2026-12-19 -20 160").arg(prva),
            QStringLiteral("9 STORNO SPECIFIKACIJE %1 2026-12-19 -20 180").arg(druga) }))
        << book().join(u'\n').toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT OPIS FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE RBR > 5 ORDER BY RBR")),
        (QStringList { QStringLiteral("Storno izmjene cijena 1"), QStringLiteral("Storno računa %1").arg(broj),
            QStringLiteral("Storno specifikacije %1").arg(prva),
            QStringLiteral("Storno specifikacije %1").arg(druga) }));
    const QString marks = QStringLiteral(", STORNO, STORNO_RBR_TK, DATUM_STORNA, RBR_STORNO_DOKUMENTA FROM ");
    EXPECT_EQ(
        rows(QStringLiteral("SELECT 'izmjena'") + marks + QStringLiteral("IZMJENE_CIJENA UNION ALL SELECT 'račun'")
            + marks + QStringLiteral("RACUNI UNION ALL SELECT 'specifikacija'") + marks
            + QStringLiteral("SPECIFIKACIJE ORDER BY 3")),
        (QStringList { QStringLiteral("izmjena -1 6 2026-12-19 1"), QStringLiteral("račun -1 7 2026-12-19 2"),
            QStringLiteral("specifikacija -1 8 2026-12-19 3"), QStringLiteral("specifikacija -1 9 2026-12-19 4") }));
    EXPECT_EQ(rows(QStringLiteral("SELECT Partner, Tip, Datum, Opis, 1.0 * Iznos, \"Tip kartice\" FROM UPLATE "
                                  "ORDER BY Sifra")),
        (QStringList { QStringLiteral("%1 gotovina 2026-12-17  20 ").arg(made.dobavljac),
            QStringLiteral("%1 kartica 2026-12-17  25 1").arg(made.dobavljac),
            QStringLiteral("%1 gotovina 2026-12-19 Storno -20 ").arg(made.dobavljac),
            QStringLiteral("%1 kartica 2026-12-19 Storno -25 1").arg(made.dobavljac) }));
    EXPECT_EQ(rows(QStringLiteral("SELECT N.IRA, N.\"Broj računa\", N.Tip, N.Datum, N.\"Opis dokumenta\", "
                                  "1.0 * N.Iznos, N.\"Tip kartice\", CASE WHEN U.Iznos = N.Iznos THEN 1 ELSE 0 END "
                                  "FROM NAPLATA N JOIN UPLATE U "
                                  "ON U.Sifra = N.\"Sifra uplate\" WHERE N.Datum = '2026-12-19' ORDER BY U.Sifra")),
        (QStringList { QStringLiteral("%1 %2 gotovina 2026-12-19 Storno -20  1").arg(ira).arg(broj),
            QStringLiteral("%1 %2 kartica 2026-12-19 Storno -25 1 1").arg(ira).arg(broj) }));
    EXPECT_EQ(rows(QStringLiteral("SELECT \"NADNEVAK PRIMITKA / IZDATKA\", 1.0 * \"PRIMICI U GOTOVINI\" FROM "
                                  "KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS ORDER BY 1")),
        (QStringList { QStringLiteral("2026-12-17 45"), QStringLiteral("2026-12-19 -45") }));
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));
}

// Without a price change the invoice takes the first pair: the book's next
// row and the ordinal after the highest of the year's cancellations, in
// whichever of the three tables it stands. A book that takes no goods off
// stock returns none and checks no price, and still has its row negated.
TEST_P(InvoiceCancellation, TakesTheNextRowAndOrdinalAndReturnsGoodsOnlyWhereTheyWereTaken)
{
    const int broj = sell(3, 10);
    db().exec(QStringLiteral("INSERT INTO SPECIFIKACIJE (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE, STORNO, "
                             "RBR_STORNO_DOKUMENTA) VALUES (?, ?, 99, -1, 6)"),
        { store, year });
    cancel(broj);
    EXPECT_DOUBLE_EQ(onLot(cokolada), 10);
    EXPECT_EQ(rows(QStringLiteral("SELECT STORNO_RBR_TK, RBR_STORNO_DOKUMENTA FROM RACUNI")),
        QStringList { QStringLiteral("3 7") });

    db().exec(QStringLiteral("INSERT INTO KNJIGE_IRA (SIFRA, NAZIV, SKIDA) VALUES (5, 'Usluge', 0)"));
    const int bezRobe = sell(2, 10, 0, 5);
    db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 11 WHERE SIFRA_ARTIKLA = ?"), { cokolada });
    const double before = onLot(cokolada);
    // The price set by hand parts the lot from its card: no check.
    sales::InvoiceCancellation noGoods = cancellation(bezRobe, stornoDay, 5);
    noGoods.debugMode = false;
    sales::StornirajRacun(db(), noGoods);
    EXPECT_DOUBLE_EQ(onLot(cokolada), before);
    EXPECT_EQ(rows(QStringLiteral("SELECT IRA, STORNO, RBR_STORNO_DOKUMENTA FROM RACUNI WHERE IRA = 5")),
        QStringList { QStringLiteral("5 -1 8") });
}

// Each refusal names its cause and leaves every table as it was. The
// stock-taking and the price change of a specifikacija's lot refuse the
// whole invoice, as does a lot gone that the goods would go back to.
TEST_P(InvoiceCancellation, EveryRefusalLeavesEverythingAsItWas)
{
    const QString naziv = QStringLiteral("Čokolada");
    const struct
    {
        const char *name;
        std::function<int()> prepare; // the invoice to cancel
        QDate datum;
        QString message;
        bool alreadyCancelled = false;
        bool ofTheItemisation = false;
    } cases[] = {
        { "not posted", [] { return 7; }, stornoDay, QStringLiteral("Ne postoji proknjiženi račun broj 7") },
        { "a date before the invoice", [this] { return sell(1, 10); }, saleDay.addDays(-1),
            QStringLiteral("Datum storna nesmije biti prije datuma računa. Pokušajte ponovo.") },
        // Before every invoice, or after, a year no company holds is told as such.
        { "a year no company holds", [this] { return sell(1, 10); }, QDate(1889, 3, 1),
            QStringLiteral("Datum storna mora biti u godinama od 1990. do 2100. Pokušajte ponovo.") },
        { "a year past the company's", [this] { return sell(1, 10); }, QDate(2101, 1, 1),
            QStringLiteral("Datum storna mora biti u godinama od 1990. do 2100. Pokušajte ponovo.") },
        { "cancelled already",
            [this] {
                const int broj = sell(1, 10);
                cancel(broj);
                return broj;
            },
            stornoDay, QStringLiteral("Ovaj račun je već storniran."), true },
        { "a delivery note tied",
            [this] {
                const int broj = sell(1, 10);
                db().exec(QStringLiteral("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE, "
                                         "SKLADISTE_RACUNA, IRA_RACUNA, GODINA_RACUNA, BROJ_RACUNA) "
                                         "VALUES (?, ?, 1, ?, ?, ?, ?)"),
                    { store, year, store, wholesaleBook, year, broj });
                return broj;
            },
            stornoDay, QStringLiteral("Ovaj račun nemožete stornirati jer su na njega vezane (1) otpremnice.") },
        { "the lot's price changed",
            [this] {
                const int broj = sell(1, 10);
                db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 12.5"));
                return broj;
            },
            stornoDay,
            QStringLiteral("Ovaj račun nemožete stornirati jer je artikal '%1' u trenutku izrade imao cijenu bez "
                           "poreza 10 a sada ima cijenu 12,5.")
                .arg(naziv) },
        { "its price change gone",
            [this] {
                const int broj = sell(1, 10, 10);
                db().exec(QStringLiteral("UPDATE RACUNI SET IZMJENA_CIJENA = 99 WHERE \"BROJ RACUNA\" = ?"), { broj });
                return broj;
            },
            stornoDay,
            QStringLiteral("Ovaj račun nemožete stornirati jer artikal '%1' više nema istu cijenu na skladištu.")
                .arg(naziv) },
        { "its lot gone",
            [this] {
                const int broj = sell(1, 10);
                db().exec(QStringLiteral("UPDATE STAVKE_RACUNA SET BROJ_PRIMKE = 77 WHERE BROJ_RACUNA = ?"), { broj });
                return broj;
            },
            stornoDay,
            QStringLiteral("Ovaj račun nemožete stornirati jer više ne postoji nabava artikla '%1' (primka 77) na "
                           "koju bi se roba vratila.")
                .arg(naziv) },
        { "a stock-taking after a specifikacija",
            [this] {
                const int broj = sell(1, 10);
                specify(broj, secer, 2);
                test::StocktakingEntry entry(db(), store, year);
                for (const auto &[counted, knjizno] : entry.prepare())
                    entry.count(counted, knjizno);
                entry.post(saleDay);
                return broj;
            },
            stornoDay,
            QStringLiteral("Vezanu specifikaciju nemožete stornirati jer su na artiklima iz specifikacije nakon "
                           "njenog izdavanja rađene inventure."),
            false, true },
        { "a specifikacija's lot re-priced",
            [this] {
                const int broj = sell(1, 10);
                specify(broj, secer, 2);
                db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 4.5 WHERE SIFRA_ARTIKLA = ?"),
                    { secer });
                return broj;
            },
            stornoDay,
            QStringLiteral("Vezanu specifikaciju nemožete stornirati jer su na artiklima iz specifikacije nakon "
                           "njenog izdavanja rađene izmjene cijena."),
            false, true },
        { "a specifikacija's lot gone",
            [this] {
                const int broj = sell(1, 10);
                specify(broj, secer, 2);
                db().exec(QStringLiteral("UPDATE STAVKE_SPECIFIKACIJA SET BROJ_PRIMKE = 77"));
                return broj;
            },
            stornoDay,
            QStringLiteral("Vezanu specifikaciju nemožete stornirati jer više ne postoji nabava artikla 'Šećer' "
                           "(primka 77) na koju bi se roba vratila."),
            false, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const int broj = c.prepare();
        const QStringList before = everything();
        try {
            cancel(broj, c.datum);
            ADD_FAILURE() << "cancelled";
        } catch (const sales::RefusedInvoiceCancellation &e) {
            EXPECT_FALSE(c.ofTheItemisation);
            EXPECT_EQ(e.message(), c.message);
            EXPECT_EQ(e.alreadyCancelled(), c.alreadyCancelled);
        } catch (const core::PostingError &e) {
            EXPECT_TRUE(c.ofTheItemisation);
            EXPECT_EQ(e.message(), c.message);
            EXPECT_EQ(e.step(), sales::itemisationCancellationStep);
        }
        EXPECT_EQ(everything(), before);
        // The next case posts again, and its check wants lots and cards at one.
        db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = CASE WHEN SIFRA_ARTIKLA = ? THEN 10 "
                                 "ELSE 4 END"),
            { cokolada });
    }
}

// A line of -2 took 2 Čokolada back onto the lot, and all 12 were sold
// since on three invoices (10, 1, 1). Cancelled ("Debug Mode" off, as
// shops run), the invoice would take the 2 off a lot that holds none, or
// 1 once the last sale is cancelled: as no sale may. With both 1s back it
// is cancelled and the lot is empty.
TEST_P(InvoiceCancellation, IsRefusedWhereItWouldTakeTheLotBelowZero)
{
    const int back = sell(-2, 10);
    ASSERT_DOUBLE_EQ(onLot(cokolada), 12);
    sell(10, 10);
    const int second = sell(1, 10);
    const int third = sell(1, 10);
    const auto cancelBack = [&] {
        sales::InvoiceCancellation c = cancellation(back);
        c.debugMode = false;
        sales::StornirajRacun(db(), c);
    };
    for (int given : { 0, third }) {
        SCOPED_TRACE(given);
        if (given != 0)
            cancel(given);
        const QStringList before = everything();
        try {
            cancelBack();
            ADD_FAILURE() << "cancelled";
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Nedovoljna količina artikla Čokolada"));
        }
        EXPECT_EQ(everything(), before);
    }
    cancel(second);
    cancelBack();
    EXPECT_DOUBLE_EQ(onLot(cokolada), 0);
    EXPECT_DOUBLE_EQ(soldgoods::onLot(db(), "KOLICINA_PRIVREMENO", lot, cokolada), 0);
}

// On the invoice's own day; a price apart only past the tenth decimal; a
// stock-taking after the invoice (the invoice looks at no later document);
// a line of nothing whose lot is gone: none of them refuses.
TEST_P(InvoiceCancellation, WhatDoesNotRefuse)
{
    const int sameDay = sell(1, 10);
    db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 10.00000000001 WHERE SIFRA_ARTIKLA = ?"),
        { cokolada });
    EXPECT_NO_THROW(cancel(sameDay, saleDay));

    const int counted = sell(2, 10);
    test::StocktakingEntry entry(db(), store, year);
    for (const auto &[lotCounted, knjizno] : entry.prepare())
        entry.count(lotCounted, knjizno);
    entry.post(saleDay);
    EXPECT_NO_THROW(cancel(counted));
    EXPECT_DOUBLE_EQ(onLot(cokolada), 10);

    const int ofNothing = sell(1, 10);
    db().exec(
        QStringLiteral("UPDATE STAVKE_RACUNA SET SIFRA = 999, KOLICINA = 0 WHERE BROJ_RACUNA = ?"), { ofNothing });
    db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA + 1 WHERE SIFRA_ARTIKLA = ?"), { cokolada });
    EXPECT_NO_THROW(cancel(ofNothing));
}

// A specifikacija cancelled on its own before its invoice gave its goods
// back then: the invoice's cancellation passes it over, gives nothing back
// twice and hands its numbers to the next one.
TEST_P(InvoiceCancellation, AnItemisationCancelledBeforeIsPassedOver)
{
    const int broj = sell(1, 10);
    const int prva = specify(broj, secer, 5);
    const int druga = specify(broj, secer, 3);
    db::Transaction own(db());
    sales::StornirajVezanuSpecifikaciju(db(), { store, year, prva, saleDay, 5, 1 });
    own.commit();
    ASSERT_DOUBLE_EQ(onLot(secer), 17);

    cancel(broj);

    EXPECT_DOUBLE_EQ(onLot(secer), 20);
    EXPECT_EQ(rows(QStringLiteral("SELECT BROJ_SPECIFIKACIJE, STORNO_RBR_TK, DATUM_STORNA, RBR_STORNO_DOKUMENTA FROM "
                                  "SPECIFIKACIJE ORDER BY 1")),
        (QStringList {
            QStringLiteral("%1 5 2026-12-17 1").arg(prva), QStringLiteral("%1 7 2026-12-19 3").arg(druga) }));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE TIP_DOKUMENTA = "
                                    "'STORNO SPECIFIKACIJE'")),
        2);
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));
}

// A specifikacija cancelled by itself: one without lines still has its row
// negated and is marked; one without a row of the book is marked all the
// same and adds none; a stock-taking before it refuses nothing; the goods
// come back summed to ten decimals.
TEST_P(InvoiceCancellation, AnItemisationIsCancelledWithOrWithoutLinesAndRow)
{
    const int broj = sell(1, 10);
    const int empty = specify(broj, secer, 1);
    db().exec(QStringLiteral("DELETE FROM STAVKE_SPECIFIKACIJA WHERE BROJ_SPECIFIKACIJE = ?"), { empty });
    db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA + 1, KOLICINA_PRIVREMENO = KOLICINA_PRIVREMENO + 1 "
                             "WHERE SIFRA_ARTIKLA = ?"),
        { secer });
    db().exec(QStringLiteral("UPDATE TRGOVACKA_KNJIGA_VELEPRODAJE SET PRODAJA_VRIJEDNOST = 0, PRODAJA_POREZ = 0, "
                             "PRODAJA_UKUPNO = 0 WHERE TIP_DOKUMENTA = 'SPECIFIKACIJA'"));
    stock::PreracunajKnjiguVeleprodaje(db(), store, year);
    test::StocktakingEntry entry(db(), store, year);
    for (const auto &[counted, knjizno] : entry.prepare())
        entry.count(counted, knjizno);
    entry.post(saleDay);
    const int rowless = specify(broj, secer, 0.1);
    db().exec(QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE TIP_DOKUMENTA = 'SPECIFIKACIJA' "
                             "AND BROJ_DOKUMENTA = ?"),
        { rowless });
    stock::PreracunajKnjiguVeleprodaje(db(), store, year);
    db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 0.2 WHERE SIFRA_ARTIKLA = ?"), { secer });

    db::Transaction transaction(db());
    for (const auto &[specifikacija, rbr] : { std::pair { empty, 40 }, std::pair { rowless, 41 } })
        EXPECT_TRUE(
            sales::StornirajVezanuSpecifikaciju(db(), { store, year, specifikacija, stornoDay, rbr, rbr - 30 }).stornirana);
    transaction.commit();

    EXPECT_EQ(rows(QStringLiteral("SELECT BROJ_SPECIFIKACIJE, STORNO, STORNO_RBR_TK, DATUM_STORNA, "
                                  "RBR_STORNO_DOKUMENTA FROM SPECIFIKACIJE ORDER BY 1")),
        (QStringList { QStringLiteral("%1 -1 40 2026-12-19 10").arg(empty),
            QStringLiteral("%1 -1 41 2026-12-19 11").arg(rowless) }));
    EXPECT_EQ(rows(QStringLiteral("SELECT RBR, OPIS FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE TIP_DOKUMENTA = "
                                  "'STORNO SPECIFIKACIJE'")),
        QStringList { QStringLiteral("40 Storno specifikacije %1").arg(empty) });
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SIFRA_ARTIKLA = ?"), { secer }).toDouble(), 0.3);
}

// A till receipt whose goods wait for the day's deduction took none off
// the lot but held them: cancelled, it leaves the lot whole and free, and
// the day's deduction has nothing of it to take.
TEST_P(InvoiceCancellation, AReceiptAwaitingTheDaysDeductionFreesWhatItHeld)
{
    const auto [broj, ira] = soldgoods::sellAtTheTillForLater(db(), GetParam(), cokolada);
    ASSERT_NE(ira, 0);
    ASSERT_DOUBLE_EQ(soldgoods::onLot(db(), "KOLICINA_PRIVREMENO", lot, cokolada), 7);

    cancel(broj, stornoDay, ira);

    EXPECT_DOUBLE_EQ(onLot(cokolada), 10);
    EXPECT_DOUBLE_EQ(soldgoods::onLot(db(), "KOLICINA_PRIVREMENO", lot, cokolada), 10);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RACUNI WHERE NAKNADNO_SKIDANJE <> 0")), 0);
}

// One payment of 50 closed this invoice with 20 and another with 30: the
// counter-payment takes back this invoice's 20 alone, so the other stays
// paid.
TEST_P(InvoiceCancellation, APaymentSharedWithAnotherInvoiceIsTakenBackByItsShare)
{
    const int broj = sell(1, 16);
    const int druga = sell(2, 12);
    const qint64 uplata = pay(broj, QStringLiteral("gotovina"), 20, {}, 50);
    closeBy(uplata, druga, QStringLiteral("gotovina"), 30);

    cancel(broj);

    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(Iznos) FROM UPLATE")), 30);
    EXPECT_EQ(rows(QStringLiteral("SELECT \"Broj računa\", SUM(Iznos) FROM NAPLATA GROUP BY \"Broj računa\" "
                                  "ORDER BY 1")),
        (QStringList { QStringLiteral("%1 0").arg(broj), QStringLiteral("%1 30").arg(druga) }));
}

// A receipt after the sale at purchase 8 moved the lot's purchase price:
// the goods come back at the sale's 6 and the lot is recosted, so that it
// matches its card (10 at 6, less 4, 10 at 8, 4 back at 6: 20 worth 140).
// Under "FIFO" the goods go back to their own note's lot at its 6.
TEST_P(InvoiceCancellation, GoodsBackAtTheSalesPurchasePriceAreRecosted)
{
    const int broj = sell(4, 10);
    test::postReceivingNote(db(),
        { store, year, saleDay, made.dobavljac, QStringLiteral("Kraš d.d."), GetParam(), { { cokolada, 10, 8, 10 } } });

    cancel(broj);

    EXPECT_EQ(rows(QStringLiteral("SELECT BROJ_PRIMKE, 1.0 * KOLICINA, 1.0 * \"NABAVNA CIJENA\" FROM NABAVE WHERE "
                                  "SIFRA_ARTIKLA = %1 ORDER BY 1")
                       .arg(cokolada)),
        GetParam() == stock::metodaFifo ? (QStringList { QStringLiteral("1 10 6"), QStringLiteral("2 10 8") })
                                        : (QStringList { QStringLiteral("0 20 7") }));
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));
}

// A write that fails at any step leaves every table as it was.
TEST_P(InvoiceCancellation, AFailureAtAnyStepLeavesNothingHalfDone)
{
    const int broj = sell(4, 10, 10);
    pay(broj, QStringLiteral("kartica"), 45, maestro);
    specify(broj, secer, 1);
    test::expectEachRefusalLeavesAllAsItWas(
        db(),
        { { "UPDATE", "NABAVE" }, { "INSERT", "TRGOVACKA_KNJIGA_VELEPRODAJE" }, { "UPDATE", "IZMJENE_CIJENA" },
            { "INSERT", "UPLATE" }, { "INSERT", "NAPLATA" }, { "UPDATE", "RACUNI" }, { "UPDATE", "SPECIFIKACIJE" },
            { "INSERT", "KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS" } },
        [&] { cancel(broj); }, [this] { return everything(); });
    EXPECT_NO_THROW(cancel(broj));
}

// Two instances cancel one invoice at the same moment: one cancels it, the
// other finds it cancelled, and its goods and payment come back once.
TEST_P(InvoiceCancellation, TwoInstancesAtOnceCancelItOnce)
{
    const int broj = sell(4, 10);
    pay(broj, QStringLiteral("gotovina"), 50);
    const QString path = company.path();
    std::barrier start(2);
    std::atomic<int> cancelled { 0 };
    std::atomic<int> refused { 0 };
    const sales::InvoiceCancellation c = cancellation(broj);
    const auto instance = [&] {
        std::unique_ptr<db::Database> own = std::make_unique<db::Database>(path);
        start.arrive_and_wait();
        try {
            sales::StornirajRacun(*own, c);
            ++cancelled;
        } catch (const sales::RefusedInvoiceCancellation &e) {
            if (e.alreadyCancelled())
                ++refused;
        } catch (const std::exception &e) {
            ADD_FAILURE() << e.what();
        }
    };
    std::thread first(instance);
    std::thread second(instance);
    first.join();
    second.join();

    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(refused, 1);
    EXPECT_DOUBLE_EQ(onLot(cokolada), 10);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE TIP_DOKUMENTA = "
                                    "'STORNO RAČUNA'")),
        1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(Iznos) FROM UPLATE")), 0);
}

// The list window's "Storno" as the user answers it by keys: "Da" to the
// questions (or the answers given), the date typed over today's and Enter
// (none: Esc), in the program state of the store and year. Returns the
// outcome and keeps every message in turn.
struct ByKeys
{
    QStringList answers;
    QString datum;
    QStringList told{};
    QString offered{}; // what the date prompt offered
};

sales::CancellationOutcome cancelByKeys(int broj, ByKeys &keys, int ira = wholesaleBook)
{
    QWidget window;
    window.show();
    qsizetype answered = 0;
    test::MessageLog log(
        [&](const QMessageBox &box) {
            if (box.standardButtons() == QMessageBox::Ok || box.buttons().size() < 2)
                return QString();
            return answered < keys.answers.size() ? keys.answers[answered++] : QStringLiteral("Da");
        },
        [&](QWidget *dialog) {
            auto *input = qobject_cast<QInputDialog *>(dialog);
            ASSERT_TRUE(input);
            keys.offered = input->textValue();
            auto *edit = input->findChild<QLineEdit *>();
            ASSERT_TRUE(edit);
            if (keys.datum.isEmpty()) {
                QTest::keyClick(edit, Qt::Key_Escape);
                return;
            }
            edit->selectAll();
            QTest::keyClicks(edit, keys.datum);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    const sales::CancellationOutcome outcome = sales::cancelChosenInvoice(&window, { broj, ira, {}, true });
    keys.told = log.texts;
    return outcome;
}

class StateOfTheStore
{
public:
    explicit StateOfTheStore(const QString &path)
    {
        ProgramState &s = state();
        s = ProgramState {};
        s.PutanjaBaze = db::CompanyLocation::fromText(path);
        s.SifraSkladista = store;
        s.GodinaKnjizenja = year;
        s.FormatBrojeva = format;
        s.DebugMode = true;
    }
    ~StateOfTheStore() { state() = ProgramState {}; }
};

// The invoice paid in cash and by card, with its price change and two
// specifikacije, cancelled by keys on a typed date: what the routine's own
// test checks row by row is there, and only the two questions were asked.
TEST_P(InvoiceCancellation, IsCancelledByKeysOnATypedDate)
{
    const StateOfTheStore inStore(company.path());
    const QStringList lotsBefore = test::tableDump(db(), { QStringLiteral("NABAVE") });
    const int broj = sell(4, 10, 10);
    pay(broj, QStringLiteral("gotovina"), 20);
    pay(broj, QStringLiteral("kartica"), 25, maestro);
    specify(broj, cokolada, 2);
    specify(broj, secer, 5);

    ByKeys keys { {}, QStringLiteral("19.12.2026") };
    const sales::CancellationOutcome outcome = cancelByKeys(broj, keys);

    EXPECT_TRUE(outcome.cancelled);
    EXPECT_FALSE(outcome.disableButtons);
    EXPECT_EQ(keys.offered, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(
        keys.told, (QStringList { QStringLiteral("Želite li stornirati račun!"), sales::tiedItemisationsQuestion }));
    EXPECT_EQ(test::tableDump(db(), { QStringLiteral("NABAVE") }), lotsBefore);
    EXPECT_EQ(rows(QStringLiteral("SELECT STORNO, STORNO_RBR_TK, DATUM_STORNA, RBR_STORNO_DOKUMENTA FROM RACUNI")),
        QStringList { QStringLiteral("-1 7 2026-12-19 2") });
    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(Iznos) FROM UPLATE")), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SPECIFIKACIJE WHERE STORNO <> 0")), 2);
}

// Whatever the user answers or the invoice forbids, the messages come in
// the order he meets them and nothing changes; an invoice cancelled before
// has the window's buttons disabled.
TEST_P(InvoiceCancellation, EveryAnswerAndRefusalByKeysLeavesEverythingAsItWas)
{
    const StateOfTheStore inStore(company.path());
    const QString confirm = QStringLiteral("Želite li stornirati račun!");
    const QString wrongDate = QStringLiteral("Datum storna nije ispravno upisan. Pokušajte ponovo.");
    const struct
    {
        const char *name;
        std::function<int()> prepare;
        ByKeys keys;
        QStringList told;
        bool disable = false;
    } cases[] = {
        { "No to the confirmation", [this] { return sell(1, 10); }, { { QStringLiteral("Ne") }, {} }, { confirm } },
        { "the prompt left by Esc", [this] { return sell(1, 10); }, { {}, {} }, { confirm, wrongDate } },
        { "no date typed", [this] { return sell(1, 10); }, { {}, QStringLiteral("32.12.2026") },
            { confirm, wrongDate } },
        { "a day before the invoice", [this] { return sell(1, 10); }, { {}, QStringLiteral("16.12.2026") },
            { confirm, QStringLiteral("Datum storna nesmije biti prije datuma računa. Pokušajte ponovo.") } },
        { "cancelled before",
            [this] {
                const int broj = sell(1, 10);
                cancel(broj);
                return broj;
            },
            { {}, QStringLiteral("19.12.2026") }, { confirm, QStringLiteral("Ovaj račun je već storniran.") }, true },
        { "No to the specifikacije",
            [this] {
                const int broj = sell(1, 10);
                specify(broj, secer, 1);
                return broj;
            },
            { { QStringLiteral("Da"), QStringLiteral("Ne") }, QStringLiteral("19.12.2026") },
            { confirm, sales::tiedItemisationsQuestion } },
        { "a specifikacija refused",
            [this] {
                const int broj = sell(1, 10);
                specify(broj, secer, 1);
                db().exec(QStringLiteral("UPDATE STAVKE_SPECIFIKACIJA SET CIJENA = 3.5"));
                return broj;
            },
            { {}, QStringLiteral("19.12.2026") },
            { confirm, sales::tiedItemisationsQuestion,
                QStringLiteral("Vezanu specifikaciju nemožete stornirati jer su na artiklima iz specifikacije "
                               "nakon njenog izdavanja rađene izmjene cijena."),
                sales::itemisationCancellationStep,
                QStringLiteral("Neuspjela transakcija - promjene su vraćene na staro") } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const int broj = c.prepare();
        const QStringList before = everything();
        ByKeys keys = c.keys;
        const sales::CancellationOutcome outcome = cancelByKeys(broj, keys);
        EXPECT_FALSE(outcome.cancelled);
        EXPECT_EQ(outcome.disableButtons, c.disable);
        EXPECT_EQ(keys.told, c.told) << keys.told.join(u'|').toStdString();
        EXPECT_EQ(everything(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, InvoiceCancellation,
    ::testing::Values(stock::metodaFifo, stock::metodaProsjecnaCijena),
    [](const auto &info) { return info.index == 0 ? "Fifo" : "Prosjecna"; });

} // namespace
} // namespace velto::test::invoicecancellation
