// The VAT return by invoice date on both forms: the boxes worked out of a
// month of invoices, cancellations and the book of incoming invoices, the
// refusals of what no box takes, the window's keys and totals, its saving
// and preview, and the menu item that picks the form.

#include "bookreportrow.h"

#include "books/vatreturn.h"
#include "books/vatreturnwindow.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "reports/printfixture.h"
#include "reports/running/reportcontrol.h"
#include "support/gui.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <functional>
#include <tuple>
#include <vector>

using namespace velto;

namespace {

struct Stavka
{
    int tip; // TIP_OPOREZIVANJA
    double stopa;
    double osnovica;
    double porez;
};

using Polja = std::vector<std::pair<const char *, const char *>>;

class VatReturns : public test::PrintFixture
{
public:
    void SetUp() override
    {
        PrintFixture::SetUp();
        firma();
    }

    void firma()
    {
        db().exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = 'Obrt Marko', ADRESA = 'Ilica 1', MJESTO = 'Zagreb',"
                                 " DJELATNOST = '4711', OIB = '12345678903', OZNAKA_NA_RACUNU = 'R-1'"));
    }

    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<books::VatReturnWindow *>(w))
                delete w;
        PrintFixture::TearDown();
    }

    db::Database &db() { return company.db(); }

    static QString dan(int mjesec, int d, int godina = 2012) { return QDate(godina, mjesec, d).toString(Qt::ISODate); }

    void racun(int godina, int broj, const QString &datum, std::initializer_list<Stavka> stavke,
        const QString &storno = {}, int ira = 1)
    {
        db().exec(
            QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, STORNO, DATUM_STORNA)"
                           " VALUES (1, ?, ?, ?, ?, ?, ?)"),
            { ira, godina, broj, datum, storno.isEmpty() ? 0 : -1, storno.isEmpty() ? QVariant() : QVariant(storno) });
        int rbr = 0;
        for (const Stavka &s : stavke)
            db().exec(
                QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA,"
                               " BROJ_PRIMKE, VRIJEDNOST_, \"POREZ_%\", POREZ_IZNOS, UKUPNO_, TIP_OPOREZIVANJA,"
                               " RBR_STAVKE) VALUES (1, ?, ?, ?, 'ART', 1, 0, ?, ?, ?, ?, ?, ?)"),
                { ira, godina, broj, s.osnovica, s.stopa, s.porez, s.osnovica + s.porez, s.tip, ++rbr });
    }

    // A collection of an invoice of warehouse 1, closing no payment.
    void naplata(int ira, int godina, int broj, const QString &datum, double iznos)
    {
        db().exec(QStringLiteral("INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, Datum,"
                                 " Iznos) VALUES (1, ?, ?, ?, 'žiro račun', ?, ?)"),
            { ira, godina, broj, datum, iznos });
    }

    // A month m of 2012 of a firm taxed on what it collects, each amount
    // chosen so that its box can be told apart. Invoices: 1720 of the year
    // before, 1220 at 22 % and 500 untaxed, half paid in the month; 123 at
    // 23 % paid half on the month's first day and half the day after it;
    // untaxed domestic supplies of books 1 and 3 paid in full; 100 at 10 %
    // and 90 of export paid in two halves of 50; one whose lines make no
    // total, paid 10; one dated in the month and not paid. Purchases: the
    // 1230 at 23 % paid 615 in the month and 615 after it; an "R-1" entry
    // of the year before at 22 % with half its tax deductible, paid half;
    // an import at 23 % paid in full, a foreign service at 10 % paid half;
    // one whose total is less than a cent, paid. Payments of customers and
    // suppliers not closed against invoices. With the rate of 25 % on the
    // later form.
    void mjesecNaplata(int m, bool s25)
    {
        racun(2011, 1, dan(12, 5, 2011), { { 10, 22, 1000, 220 }, { 7, 0, 500, 0 } });
        naplata(1, 2011, 1, dan(m, 10), 860);
        racun(2012, 2, dan(m - 1, 20), { { 10, 23, 100, 23 } });
        naplata(1, 2012, 2, dan(m, 1), 61.5);
        naplata(1, 2012, 2, dan(m + 1, 1), 61.5);
        racun(2012, 3, dan(m, 3), { { 14, 0, 40, 0 } });
        naplata(1, 2012, 3, dan(m, 4), 40);
        racun(2012, 1, dan(m, 3), { { 14, 0, 200, 0 } }, {}, 3);
        naplata(3, 2012, 1, dan(m, 4), 200);
        racun(2012, 4, dan(m, 6), { { 12, 10, 100, 10 }, { 8, 0, 90, 0 } });
        naplata(1, 2012, 4, dan(m, 7), 50);
        naplata(1, 2012, 4, dan(m, 8), 50);
        racun(2012, 5, dan(m, 6), { { 7, 0, 100, 0 }, { 7, 0, -100, 0 } });
        naplata(1, 2012, 5, dan(m, 9), 10);
        racun(2012, 6, dan(m, 6), { { 7, 0, 999, 0 } });
        naplata(1, 2012, 6, dan(m - 1, 28), 999);
        if (s25) {
            racun(2012, 7, dan(m, 6), { { 10, 25, 400, 100 } });
            naplata(1, 2012, 7, dan(m, 20), 250);
        }

        ulazni(1, 2012, "R-2", dan(m, 2), 23, 1000, 230, 230, 1230);
        placanje(dan(m, 15), 615);
        placanje(dan(m + 1, 1), 615);
        ulazni(2, 2011, "R-1", dan(11, 2, 2011), 22, 1000, 220, 110, 1220);
        placanje(dan(m, 16), 610);
        ulazni(4, 2012, "R-1", dan(m - 1, 3), 23, 50, 23, 23, 123);
        placanje(dan(m, 16), 123);
        ulazni(5, 2012, "R-1", dan(m - 1, 17), 10, 48, 10, 10, 110);
        placanje(dan(m, 17), 55);
        ulazni(1, 2012, "R-2", dan(m, 2), 10, 0, 10, 10, 0.004);
        placanje(dan(m, 18), 5);
        if (s25) {
            ulazni(4, 2012, "R-1", dan(m, 18), 25, 0, 250, 250, 1250);
            placanje(dan(m, 19), 1250);
        }

        db().exec(
            QStringLiteral("INSERT INTO UPLATE (Skladiste, Godina, Partner, Datum, Iznos) VALUES (1, 2012, 0, ?, 300)"),
            { dan(m, 10) });
        db().exec(QStringLiteral("INSERT INTO UPLATE_URA (Godina, Partner, Datum, Iznos) VALUES (2012, 0, ?, 100)"),
            { dan(m, 12) });
    }

    // An entry of the book at one rate: its base, whole and deductible input
    // tax and its total with tax.
    void ulazni(int ura, int godina, const char *tip, const QString &datum, int stopa, double osnovica, double ukupno,
        double odbiti, double iznos)
    {
        const int rbr = ++m_rbrKnjige;
        db().exec(QStringLiteral("INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\", \"Tip računa\","
                                 " \"Račun datum\", Osnovica%1, PretporezUkupno%1, PretporezOdbiti%1,"
                                 " \"Iznos računa sa porezom\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                      .arg(stopa),
            { ura, godina, rbr, QString::fromLatin1(tip), datum, osnovica, ukupno, odbiti, iznos });
        m_zadnjiUlazni = { ura, godina, rbr };
    }

    // A payment of the entry made last.
    void placanje(const QString &datum, double iznos)
    {
        const auto [ura, godina, rbr] = m_zadnjiUlazni;
        db().exec(QStringLiteral("INSERT INTO PLACANJA (URA, GODINA, \"Redni broj knjige UFA\", Datum, Iznos)"
                                 " VALUES (?, ?, ?, ?, ?)"),
            { ura, godina, rbr, datum, iznos });
    }

    // A month of the firm's books, m = 2 or 3 of 2012, each amount chosen so
    // that its box can be told apart: invoices of the month, one of the
    // month before and one of the year before cancelled in it, one issued
    // and cancelled in it, one of the next month; "R-1" and "R-2" domestic
    // purchases, imports and foreign services; payments of customers and
    // suppliers not closed against invoices. With the rate of 25 % on the
    // later form.
    void mjesecKnjiga(int m, bool s25)
    {
        racun(2012, 1, dan(m, 5), { { 10, 10, 100.004, 10.0004 }, { 12, 10, 50, 5 } });
        racun(2012, 2, dan(m, 10), { { 10, 22, 1000, 220 }, { 10, 23, 200, 46 } });
        racun(2012, 3, dan(m, 12),
            { { 7, 0, 30, 0 }, { 8, 0, 40, 0 }, { 15, 0, 15, 0 }, { 14, 0, 14, 0 }, { 9, 0, 9, 0 }, { 13, 0, 13, 0 },
                { 11, 0, 500, 0 } });
        racun(2012, 4, dan(m - 1, 20), { { 12, 22, 300, 66 } }, dan(m, 15));
        racun(2012, 5, dan(m, 20), { { 10, 23, 80, 18.4 } }, dan(m, 25));
        racun(2011, 6, dan(12, 28, 2011), { { 10, 10, 20, 2 } }, dan(m, 3));
        racun(2012, 7, dan(m + 1, 2), { { 10, 22, 999, 219.78 } });
        if (s25)
            racun(2012, 8, dan(m, 21), { { 10, 25, 400, 100 } });

        ulazni(1, 2012, "R-1", dan(m, 8), 10, 200, 20, 20, 220);
        ulazni(1, 2012, "R-1", dan(m, 9), 22, 500, 110, 55, 610);
        ulazni(2, 2012, "R-1", dan(m, 11), 23, 100, 23, 23, 123);
        ulazni(1, 2012, "R-1", dan(m + 1, 5), 22, 700, 154, 154, 854);
        ulazni(1, 2011, "R-2", dan(12, 1, 2011), 22, 1000, 220, 220, 1220);
        placanje(dan(m, 14), 610);
        placanje(dan(m - 1, 10), 305);
        ulazni(1, 2012, "R-2", dan(m, 2), 10, 100, 10, 10, 110);
        placanje(dan(m, 20), 33);
        ulazni(4, 2012, "R-1", dan(m, 3), 22, 999, 44, 44, 244);
        placanje(dan(m, 16), 244);
        ulazni(4, 2012, "R-1", dan(m, 4), 23, 50, 23, 23, 123);
        placanje(dan(m, 16), 61.5);
        ulazni(5, 2012, "R-1", dan(m, 17), 10, 48, 5, 5, 53);
        ulazni(5, 2012, "R-1", dan(m, 17), 22, 77, 22, 22, 99);
        ulazni(5, 2012, "R-1", dan(m, 17), 23, 19, 4.6, 4.6, 23.6);
        if (s25) {
            ulazni(1, 2012, "R-1", dan(m, 18), 25, 80, 20, 20, 100);
            ulazni(4, 2012, "R-1", dan(m, 18), 25, 90, 25, 25, 125);
            placanje(dan(m, 19), 125);
            ulazni(5, 2012, "R-1", dan(m, 19), 25, 333, 250, 250, 583);
        }

        const qint64 uplata = db().insert(QStringLiteral("INSERT INTO UPLATE (Skladiste, Godina, Partner, Datum, Iznos)"
                                                         " VALUES (1, 2012, 0, ?, 500)"),
            { dan(m, 10) });
        db().exec(QStringLiteral("INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Datum, Iznos,"
                                 " \"Sifra uplate\") VALUES (1, 1, 2012, 1, ?, 200, ?)"),
            { dan(m, 10), uplata });
        db().exec(QStringLiteral(
                      "INSERT INTO UPLATE (Skladiste, Godina, Partner, Datum, Iznos) VALUES (1, 2012, 0, ?, 1000)"),
            { dan(m + 1, 1) });
        db().exec(QStringLiteral("INSERT INTO UPLATE_URA (Godina, Partner, Datum, Iznos) VALUES (2012, 0, ?, 100)"),
            { dan(m, 12) });
    }

    int m_rbrKnjige = 0;
    std::tuple<int, int, int> m_zadnjiUlazni;
};

// A month of each form's time: February 2012, March 2012, January 2014.
std::pair<QDate, QDate> mjesecObrasca(books::ObrazacPdv obrazac)
{
    switch (obrazac) {
    case books::ObrazacPdv::Od2006:
        return { QDate(2012, 2, 1), QDate(2012, 2, 29) };
    case books::ObrazacPdv::Od2012:
        return { QDate(2012, 3, 1), QDate(2012, 3, 31) };
    case books::ObrazacPdv::Od2014:
        break;
    }
    return { QDate(2014, 1, 1), QDate(2014, 1, 31) };
}

QString tekst(const books::VatReturnWindow &w, const char *polje)
{
    return w.polje(QLatin1String(polje))->text();
}

// Every box of a month as worked out by hand, on the form of each period:
// the cancellations of the month taken off whatever year their invoice is
// of, "R-2" and imports by their payments, foreign services and imports with
// the base worked back from the tax, the rates the later form shares a row
// for added in cents, and the totals; both warnings come before the window.
TEST_F(VatReturns, AMonthShowsEveryBoxAsWorkedOutByHand)
{
    const struct
    {
        const char *name;
        int mjesec;
        const char *od;
        const char *doDana;
        const char *prozor;
        Polja polja;
        std::vector<std::pair<const char *, const char *>> natpisi;
    } cases[] = {
        { "before 1 March 2012", 2, "01.02.2012", "29.02.2012", "Form175",
            { { "Text_I_1", "30,00" }, { "Text_I_2_1", "40,00" }, { "Text_I_2_1_a", "15,00" },
                { "Text_I_2_2", "14,00" }, { "Text_I_2_3", "9,00" }, { "Text_I_3", "13,00" }, { "Text_I_2", "78,00" },
                { "Text_I", "121,00" }, { "Text_II_1_O", "130,00" }, { "Text_II_1_P", "13,00" },
                { "Text_II_2_O", "700,00" }, { "Text_II_2_P", "154,00" }, { "Text_II_2a_O", "200,00" },
                { "Text_II_2a_P", "46,00" }, { "Text_II_3_O", "0,00" }, { "Text_II_3_P", "0,00" },
                { "Text_II_4_O", "0,00" }, { "Text_II_4_P", "0,00" }, { "Text_II_O", "1030,00" },
                { "Text_II_P", "213,00" }, { "Text_I_II", "1151,00" }, { "Text_III_1_O", "230,00" },
                { "Text_III_1_P", "23,00" }, { "Text_III_2_O", "750,00" }, { "Text_III_2_P", "165,00" },
                { "Text_III_2a_O", "100,00" }, { "Text_III_2a_P", "23,00" }, { "Text_III_3_O", "250,00" },
                { "Text_III_3_P", "55,50" }, { "Text_III_4_O", "50,00" }, { "Text_III_4_P", "5,00" },
                { "Text_III_5_O", "100,00" }, { "Text_III_5_P", "22,00" }, { "Text_III_5a_O", "20,00" },
                { "Text_III_5a_P", "4,60" }, { "Text_III_6", "0,00" }, { "Text_III_O", "1500,00" },
                { "Text_III_P", "298,10" }, { "Text_IV", "-85,10" }, { "Text_V", "0,00" }, { "Text_VI", "-85,10" } },
            { { "Label14", "II.2. Izdani računi 22% :" }, { "Label42", "II.3. Izdani računi 23% :" },
                { "Label46", "I.2.2. Oslobođeno poreza (međ. prijevoz) :" },
                { "Label38", "od 01.02.2012 do 29.02.2012" } } },
        { "from 1 March 2012", 3, "01.03.2012", "31.03.2012", "Form202",
            { { "Text_I_1", "30,00" }, { "Text_I_2_1", "40,00" }, { "Text_I_2_1_a", "15,00" },
                { "Text_I_2_2", "14,00" }, { "Text_I_2_3", "9,00" }, { "Text_I_3", "13,00" }, { "Text_I_2", "78,00" },
                { "Text_I", "121,00" }, { "Text_II_1_O", "130,00" }, { "Text_II_1_P", "13,00" },
                { "Text_II_2_O", "900,00" }, { "Text_II_2_P", "200,00" }, { "Text_II_2a_O", "400,00" },
                { "Text_II_2a_P", "100,00" }, { "Text_II_4_O", "0,00" }, { "Text_II_4_P", "0,00" },
                { "Text_II_O", "1430,00" }, { "Text_II_P", "313,00" }, { "Text_I_II", "1551,00" },
                { "Text_III_1_O", "230,00" }, { "Text_III_1_P", "23,00" }, { "Text_III_2_O", "850,00" },
                { "Text_III_2_P", "188,00" }, { "Text_III_2a_O", "80,00" }, { "Text_III_2a_P", "20,00" },
                { "Text_III_3_O", "350,00" }, { "Text_III_3_P", "80,50" }, { "Text_III_4_O", "50,00" },
                { "Text_III_4_P", "5,00" }, { "Text_III_5_O", "120,00" }, { "Text_III_5_P", "26,60" },
                { "Text_III_5a_O", "1000,00" }, { "Text_III_5a_P", "250,00" }, { "Text_III_6", "0,00" },
                { "Text_III_O", "2680,00" }, { "Text_III_P", "593,10" }, { "Text_IV", "-280,10" }, { "Text_V", "0,00" },
                { "Text_VI", "-280,10" } },
            { { "Label14", "II.2. Izdani računi 22% i 23% :" }, { "Label42", "II.3. Izdani računi 25% :" },
                { "Label46", "I.2.2. Oslobođeno poreza (čl. 11.b) :" },
                { "Label38", "od 01.03.2012 do 31.03.2012" } } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        company.db().exec(QStringLiteral("DELETE FROM STAVKE_RACUNA"));
        for (const char *table : { "RACUNI", "PLACANJA", "KNJIGE_ULAZNIH_RACUNA", "NAPLATA", "UPLATE", "UPLATE_URA" })
            db().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        mjesecKnjiga(c.mjesec, c.mjesec == 3);

        books::VatReturnWindow *window = nullptr;
        const QStringList messages
            = test::messagesDuring([&] { window = books::otvoriObracunPdvPoRacunima(c.od, c.doDana); });
        ASSERT_NE(window, nullptr) << messages.join(u'\n').toStdString();
        EXPECT_EQ(messages,
            (QStringList { QStringLiteral("Za ovaj period postoji 300,00 nezatvorenih uplata kupaca!"),
                QStringLiteral("Za ovaj period postoji 100,00 nezatvorenih uplata dobavljačima!") }));
        EXPECT_EQ(window->objectName(), QLatin1String(c.prozor));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("PDV Obrazac"));
        QStringList boxes = books::poljaIznosa(window->obrazac());
        for (const auto &[polje, ocekivano] : c.polja) {
            EXPECT_EQ(tekst(*window, polje), QLatin1String(ocekivano)) << polje;
            boxes.removeOne(QLatin1String(polje));
        }
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u' ').toStdString();
        for (const auto &[label, natpis] : c.natpisi)
            EXPECT_EQ(test::child<QLabel>(window, QLatin1String(label))->text(), QString::fromUtf8(natpis)) << label;
        EXPECT_EQ(window->obveznikEdit->toPlainText(), QStringLiteral("Obrt Marko\nIlica 1\nZagreb"));
        EXPECT_EQ(window->ispostavaEdit->text(), QStringLiteral("Zagreb"));
        EXPECT_EQ(window->djelatnostEdit->text(), QStringLiteral("4711"));
        EXPECT_EQ(window->oibEdit->text(), QStringLiteral("12345678903"));
        EXPECT_EQ(window->findChild<QLineEdit *>(QStringLiteral("Text_II_3_O")) != nullptr, c.mjesec == 2);
        delete window;
    }
}

// An amount at a rate the form has no row for stops the return with the
// rate and the base said, whichever book it comes from; one issued and
// cancelled in the period leaves nothing to say. Without such an amount the
// month has no warning and every box is zero.
TEST_F(VatReturns, ARateWithoutARowRefusesTheReturnNamingRateAndBase)
{
    const struct
    {
        const char *name;
        books::ObrazacPdv obrazac;
        std::function<void(VatReturns &)> knjizi;
        const char *poruka; // none: computed
    } cases[] = {
        { "a sale at 13 %", books::ObrazacPdv::Od2012,
            [](VatReturns &t) {
                t.racun(2012, 1, dan(3, 5), { { 10, 13, 1000, 130 } });
            },
            "Izdani računi po stopi 13% (osnovica 1.000,00) nemaju redak u ovom PDV obrascu" },
        { "a retail sale at 5 %", books::ObrazacPdv::Od2012,
            [](VatReturns &t) {
                t.racun(2012, 1, dan(3, 5), { { 12, 5, 40, 2 } });
            },
            "Izdani računi po stopi 5% (osnovica 40,00)" },
        { "a sale at 25 % before March 2012", books::ObrazacPdv::Od2006,
            [](VatReturns &t) {
                t.racun(2012, 1, dan(2, 5), { { 10, 25, 1234.5, 308.63 } });
            },
            "Izdani računi po stopi 25% (osnovica 1.234,50)" },
        { "a sale at 13 % issued and cancelled in the period", books::ObrazacPdv::Od2012,
            [](VatReturns &t) {
                t.racun(2012, 1, dan(3, 5), { { 10, 13, 1000, 130 } }, dan(3, 6));
            },
            nullptr },
        { "a cancellation at 13 % of an earlier month", books::ObrazacPdv::Od2012,
            [](VatReturns &t) {
                t.racun(2012, 1, dan(2, 5), { { 10, 13, 1000, 130 } }, dan(3, 6));
            },
            "Izdani računi po stopi 13% (osnovica -1.000,00)" },
        { "an R-1 purchase at 13 %", books::ObrazacPdv::Od2012,
            [](VatReturns &t) { t.ulazni(1, 2012, "R-1", dan(3, 5), 13, 200, 26, 26, 226); },
            "Primljeni računi po stopi 13% (osnovica 200,00)" },
        { "an R-2 payment at 5 %", books::ObrazacPdv::Od2012,
            [](VatReturns &t) {
                t.ulazni(1, 2011, "R-2", dan(12, 5, 2011), 5, 200, 10, 10, 210);
                t.placanje(dan(3, 7), 105);
            },
            "Primljeni računi po stopi 5% (osnovica 100,00)" },
        { "an import at 10 %", books::ObrazacPdv::Od2012,
            [](VatReturns &t) {
                t.ulazni(4, 2012, "R-1", dan(3, 5), 10, 300, 30, 30, 330);
                t.placanje(dan(3, 7), 330);
            },
            "Uvoz po stopi 10% (osnovica 300,00)" },
        { "a foreign service at 13 %", books::ObrazacPdv::Od2012,
            [](VatReturns &t) { t.ulazni(5, 2012, "R-1", dan(3, 5), 13, 100, 13, 13, 113); },
            "Inozemne usluge po stopi 13% (osnovica 100,00)" },
        { "an R-1 purchase at 13 % without deductible tax", books::ObrazacPdv::Od2012,
            [](VatReturns &t) { t.ulazni(1, 2012, "R-1", dan(3, 5), 13, 200, 26, 0, 226); }, nullptr },
        { "a sale at 23 % on the form of 2014", books::ObrazacPdv::Od2014,
            [](VatReturns &t) {
                t.racun(2014, 1, dan(1, 5, 2014), { { 10, 23, 100, 23 } });
            },
            "Izdani računi po stopi 23% (osnovica 100,00)" },
        { "an import at 23 % paid in 2014", books::ObrazacPdv::Od2014,
            [](VatReturns &t) {
                t.ulazni(4, 2013, "R-1", dan(12, 5, 2013), 23, 0, 23, 23, 23);
                t.placanje(dan(1, 7, 2014), 23);
            },
            "Uvoz po stopi 23% (osnovica 0,00)" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db::Database &d = db();
        d.exec(QStringLiteral("DELETE FROM STAVKE_RACUNA"));
        for (const char *table : { "RACUNI", "PLACANJA", "KNJIGE_ULAZNIH_RACUNA" })
            d.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        c.knjizi(*this);
        const auto [od, doDana] = mjesecObrasca(c.obrazac);
        try {
            const books::ObracunPdv o = books::ObracunPdvPoRacunima(d, c.obrazac, od.year(), od, doDana);
            EXPECT_EQ(c.poruka, nullptr) << "computed";
            for (auto i = o.iznosi.begin(); i != o.iznosi.end(); ++i)
                EXPECT_EQ(*i, 0) << i.key().toStdString();
            EXPECT_FALSE(o.nezatvoreneUplateKupaca);
            EXPECT_FALSE(o.nezatvoreneUplateDobavljacima);
        } catch (const Error &e) {
            ASSERT_NE(c.poruka, nullptr) << e.message().toStdString();
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.poruka))) << e.message().toStdString();
        }
    }

    // The window refused opens none and says why.
    racun(2012, 9, dan(3, 5), { { 10, 13, 1000, 130 } });
    books::VatReturnWindow *window = nullptr;
    const QStringList messages
        = test::messagesDuring([&] { window = books::otvoriObracunPdvPoRacunima("01.03.2012", "31.03.2012"); });
    EXPECT_EQ(window, nullptr);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("13%"))) << messages.first().toStdString();
}

// Every line that carries tax lands in a box, on either kind of return: the
// retail lines the appointment book's hand-over posted as treatment 1, and
// a used vehicle sold under the margin scheme, whose own price at 0 % goes
// among the supplies at 0 % and its margin's tax into the 25 % row. Tax
// that no box would take refuses the return naming its treatment: of a
// treatment no row names, of one whose row has no tax box, of the zero
// rate; an untaxed line of a treatment no row names falls in none. Each
// invoice is dated and paid whole in January 2014.
TEST_F(VatReturns, EveryTaxedLineLandsInABoxOrTheReturnNamesItsTreatment)
{
    const struct
    {
        const char *name;
        std::vector<Stavka> stavke;
        Polja polja; // every other box 0
        const char *poruka; // none: computed
    } cases[] = {
        { "a hand-over's line of before at 25 %", { { 1, 25, 100, 25 } },
            { { "Text_II_2a_O", "100,00" }, { "Text_II_2a_P", "25,00" } }, nullptr },
        { "a hand-over's line of before of a group at 0 %", { { 1, 0, 50, 0 } }, { { "Text_I_3", "50,00" } }, nullptr },
        { "a used vehicle bought for 8 000 and sold for 10 000 at retail",
            { { 12, 0, 8000, 0 }, { 12, 25, 1600, 400 } },
            { { "Text_I_3", "8000,00" }, { "Text_II_2a_O", "1600,00" }, { "Text_II_2a_P", "400,00" } }, nullptr },
        { "the same vehicle sold to a taxpayer", { { 10, 0, 8000, 0 }, { 10, 25, 1600, 400 } },
            { { "Text_I_3", "8000,00" }, { "Text_II_2a_O", "1600,00" }, { "Text_II_2a_P", "400,00" } }, nullptr },
        { "an untaxed line of a treatment no row names", { { 11, 0, 30, 0 } }, {}, nullptr },
        { "a taxed line of a treatment no row names", { { 11, 25, 500, 125 } }, {},
            "Izdani računi s tipom oporezivanja 11 po stopi 25% (osnovica 500,00, porez 125,00) nemaju redak u ovom "
            "PDV obrascu, pa se obračun ne može napraviti." },
        { "a used vehicle's margin taxed under an export condition", { { 8, 0, 8000, 0 }, { 8, 25, 1600, 400 } }, {},
            "Izdani računi s tipom oporezivanja 8 po stopi 25% (osnovica 1.600,00, porez 400,00)" },
        { "a line of the zero rate carrying tax", { { 13, 25, 100, 25 } }, {},
            "Izdani računi s tipom oporezivanja 13 po stopi 25% (osnovica 100,00, porez 25,00)" },
    };
    using Obracun = books::ObracunPdv (*)(db::Database &, books::ObrazacPdv, int, const QDate &, const QDate &);
    for (const auto &c : cases) {
        db().exec(QStringLiteral("DELETE FROM STAVKE_RACUNA"));
        for (const char *table : { "RACUNI", "NAPLATA" })
            db().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        int broj = 0;
        for (const Stavka &s : c.stavke) {
            racun(2014, ++broj, dan(1, 10, 2014), { s });
            naplata(1, 2014, broj, dan(1, 20, 2014), s.osnovica + s.porez);
        }
        for (const auto &[variant, obracun] :
            { std::pair<const char *, Obracun> { "by invoice date", &books::ObracunPdvPoRacunima },
                { "by payments", &books::ObracunPdvPoNaplati } }) {
            SCOPED_TRACE(std::string(c.name) + ", " + variant);
            try {
                const books::ObracunPdv o
                    = obracun(db(), books::ObrazacPdv::Od2014, 2014, QDate(2014, 1, 1), QDate(2014, 1, 31));
                EXPECT_EQ(c.poruka, nullptr) << "computed";
                QHash<QString, double> ocekivano;
                for (const auto &[polje, iznos] : c.polja)
                    ocekivano.insert(QLatin1String(polje), core::readNumber(QLatin1String(iznos)).value());
                for (const QString &polje : books::poljaIznosa(books::ObrazacPdv::Od2014))
                    EXPECT_EQ(o.iznosi.value(polje), ocekivano.value(polje)) << polje.toStdString();
            } catch (const Error &e) {
                ASSERT_NE(c.poruka, nullptr) << e.message().toStdString();
                EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.poruka))) << e.message().toStdString();
            }
        }
    }
}

// The computation itself refuses a period that ends before it begins, one
// of another year than the one being posted and one across the year's end,
// as the saving does, on either kind of return: the window shows why and
// opens none, rather than a return of zeros or of the second year's part.
TEST_F(VatReturns, TheComputationRefusesAPeriodThatIsNoPeriodOfTheYear)
{
    racun(2013, 1, dan(12, 31, 2013), { { 10, 25, 100, 25 } });
    naplata(1, 2013, 1, dan(12, 31, 2013), 125);
    racun(2014, 1, dan(1, 1, 2014), { { 10, 25, 40, 10 } });
    naplata(1, 2014, 1, dan(1, 1, 2014), 50);
    const struct
    {
        const char *name;
        int godina;
        const char *od;
        const char *doDana;
        const char *poruka; // none: a window
    } cases[] = {
        { "reversed", 2012, "31.03.2012", "01.03.2012",
            "Prvi dan razdoblja PDV obrasca (31.03.2012) je poslije zadnjega (01.03.2012), pa se obračun ne može "
            "napraviti." },
        { "the year before", 2012, "01.12.2011", "31.12.2011",
            "Razdoblje PDV obrasca od 01.12.2011 do 31.12.2011 nije u godini knjiženja 2012, pa se obračun ne može "
            "napraviti." },
        { "across the year's end", 2013, "31.12.2013", "01.01.2014",
            "Razdoblje PDV obrasca od 31.12.2013 do 01.01.2014 nije u godini knjiženja 2013, pa se obračun ne može "
            "napraviti." },
        { "across the year's end from the later year", 2014, "31.12.2013", "01.01.2014",
            "Razdoblje PDV obrasca od 31.12.2013 do 01.01.2014 nije u godini knjiženja 2014" },
        { "a day of the year", 2014, "01.01.2014", "01.01.2014", nullptr },
    };
    using Otvori = books::VatReturnWindow *(*)(const QString &, const QString &);
    for (const auto &c : cases)
        for (const auto &[variant, otvori] :
            { std::pair<const char *, Otvori> { "by invoice date", &books::otvoriObracunPdvPoRacunima },
                { "by payments", &books::otvoriObracunPdvPoNaplati } }) {
            SCOPED_TRACE(std::string(c.name) + ", " + variant);
            state().GodinaKnjizenja = c.godina;
            books::VatReturnWindow *window = nullptr;
            const QStringList messages = test::messagesDuring(
                [&, open = otvori] { window = open(QLatin1String(c.od), QLatin1String(c.doDana)); });
            if (!c.poruka) {
                ASSERT_NE(window, nullptr) << messages.join(u'\n').toStdString();
                EXPECT_EQ(tekst(*window, "Text_II_2a_P"), QStringLiteral("10,00"));
                delete window;
                continue;
            }
            EXPECT_EQ(window, nullptr);
            ASSERT_EQ(messages.size(), 1) << messages.join(u'\n').toStdString();
            EXPECT_TRUE(messages.first().startsWith(QString::fromUtf8(c.poruka))) << messages.first().toStdString();
        }
}

// The header needs the place, the activity and the OIB: each one missing is
// named, blank ones as much as empty ones.
TEST_F(VatReturns, AHeaderWithoutPlaceActivityOrOibIsNamed)
{
    const struct
    {
        const char *set;
        const char *poruka;
    } cases[] = {
        { "OIB = NULL", "U podacima poduzeća nije upisano: OIB." },
        { "MJESTO = '  '", "U podacima poduzeća nije upisano: mjesto." },
        { "DJELATNOST = '', OIB = ''", "U podacima poduzeća nije upisano: djelatnost, OIB." },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.set);
        firma();
        db().exec(QStringLiteral("UPDATE PODACI_FIRME SET %1").arg(QLatin1String(c.set)));
        try {
            books::ObracunPdvPoRacunima(db(), books::ObrazacPdv::Od2012, 2012, QDate(2012, 3, 1), QDate(2012, 3, 31));
            ADD_FAILURE() << "computed";
        } catch (const Error &e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.poruka))) << e.message().toStdString();
        }
    }
}

// Enter walks the boxes row by row, I.2.2 last after the buttons, and
// passing through keeps every amount the books gave, the taxes of rows with
// two rates among them; a base typed anew proposes its row's tax, a row of
// foreign services proposes none, and the totals follow what is typed. A
// box without a number is named and leaves the totals as they were.
TEST_F(VatReturns, EnterKeepsTheComputedTaxesAndATypedBaseProposesItsTax)
{
    mjesecKnjiga(3, true);
    books::VatReturnWindow *window = nullptr;
    test::messagesDuring([&] { window = books::otvoriObracunPdvPoRacunima("01.03.2012", "31.03.2012"); });
    ASSERT_NE(window, nullptr);
    QHash<QString, QString> before;
    for (const QString &polje : books::poljaIznosa(window->obrazac()))
        before.insert(polje, window->polje(polje)->text());

    test::activate(window);
    window->obveznikEdit->setFocus();
    QStringList walked;
    const QStringList messages = test::messagesDuring([&] {
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(test::focused(window), Qt::Key_Return);
            walked << test::focused(window)->objectName();
            if (walked.last() == QLatin1String("Command1"))
                break;
        }
    });
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    ASSERT_GE(walked.size(), 12);
    EXPECT_EQ(walked.mid(0, 9),
        (QStringList {
            "Text2", "Text3", "Text4", "Text_I_II", "Text_I", "Text_I_1", "Text_I_2", "Text_I_2_1", "Text_I_2_2" }));
    EXPECT_EQ(walked.mid(walked.size() - 3),
        (QStringList { QStringLiteral("Text_V"), QStringLiteral("Text_VI"), QStringLiteral("Command1") }));
    EXPECT_FALSE(walked.contains(QStringLiteral("Text_I_2_1_a")));
    EXPECT_EQ(window->obveznikEdit->toPlainText(), QStringLiteral("Obrt Marko\nIlica 1\nZagreb"));
    for (auto b = before.begin(); b != before.end(); ++b)
        EXPECT_EQ(window->polje(b.key())->text(), *b) << b.key().toStdString();

    const struct
    {
        const char *polje;
        const char *upisano;
        Polja poslije;
        const char *poruka;
    } steps[] = {
        { "Text_II_2a_O", "1000", { { "Text_II_2a_P", "250,00" }, { "Text_II_P", "463,00" }, { "Text_IV", "-130,10" } },
            nullptr },
        { "Text_III_5_O", "500", { { "Text_III_5_P", "26,60" }, { "Text_III_O", "3060,00" }, { "Text_IV", "-130,10" } },
            nullptr },
        { "Text_II_O", "5", { { "Text_II_O", "2030,00" } }, nullptr },
        { "Text_V", "10,5", { { "Text_V", "10,5" }, { "Text_VI", "-119,60" } }, nullptr },
        { "Text_II_1_O", "abc", { { "Text_II_1_P", "13,00" }, { "Text_VI", "-119,60" } },
            "U retku \"II.1. Izdani računi 10% :\" nije upisan broj." },
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.polje);
        QLineEdit *box = window->polje(QLatin1String(step.polje));
        test::activate(window);
        box->setFocus();
        const QStringList said = test::messagesDuring([&] {
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, QLatin1String(step.upisano));
            QTest::keyClick(box, Qt::Key_Tab);
        });
        EXPECT_EQ(said, step.poruka ? QStringList { QString::fromUtf8(step.poruka) } : QStringList());
        for (const auto &[polje, ocekivano] : step.poslije)
            EXPECT_EQ(tekst(*window, polje), QLatin1String(ocekivano)) << polje;
    }
}

// "Prihvati" stores the boxes as numbers with the header and the period
// under the year's next number, closes and previews the return on the
// layout of its own form, whatever today's date; a box without a number is
// named and nothing is stored.
TEST_F(VatReturns, PrihvatiSavesTheNextNumberAndPreviewsTheFormOfThePeriod)
{
    mjesecKnjiga(2, false);
    const struct
    {
        const char *od;
        const char *doDana;
        const char *tablica;
        const char *stupac; // of II.2's base
        const char *polje; // emptied first
        const char *redak;
        int rbr;
        const char *layout;
    } cases[] = {
        { "01.02.2012", "29.02.2012", "PDVObrasciOd2006", "II_2_IzdaniRacuniOsnovica22", "Text_V",
            "V. Prethodni obračun :", 1, "pdv_prije_01_03_2012.rpt" },
        { "01.02.2012", "29.02.2012", "PDVObrasciOd2006", "II_2_IzdaniRacuniOsnovica22", "Text_III_5a_P",
            "III.7. Pretporez na inozemne usluge 23% :", 2, "pdv_prije_01_03_2012.rpt" },
        { "15.02.2012", "01.03.2012", "PDVObrasciOd_01_03_2012", "II_2_IzdaniRacuniOsnovica22_23", "Text_II_2a_P",
            "II.3. Izdani računi 25% :", 1, "pdv.rpt" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tablica + std::to_string(c.rbr));
        books::VatReturnWindow *window = nullptr;
        test::messagesDuring([&] { window = books::otvoriObracunPdvPoRacunima(c.od, c.doDana); });
        ASSERT_NE(window, nullptr);
        const QString ii2 = window->polje(QStringLiteral("Text_II_2_O"))->text();
        window->polje(QLatin1String(c.polje))->clear();
        QStringList said = test::messagesDuring([&] { window->acceptButton->click(); });
        EXPECT_EQ(
            said, QStringList { QStringLiteral("U retku \"%1\" nije upisan broj.").arg(QString::fromUtf8(c.redak)) });
        const QString count = QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(c.tablica));
        EXPECT_EQ(db().scalar(count).toInt(), c.rbr - 1);
        EXPECT_TRUE(window->isVisible());

        window->polje(QLatin1String(c.polje))->setText(QStringLiteral("-1.234,5"));
        QPointer<books::VatReturnWindow> open(window);
        said = test::messagesDuring([&] { window->acceptButton->click(); });
        EXPECT_TRUE(said.isEmpty()) << said.join(u'\n').toStdString();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(open.isNull() || !open->isVisible());
        QSqlQuery row = db().exec(
            QStringLiteral("SELECT PorezniObveznik, \"MB/JMBG\", DatumOd, DatumDo, %1, %2"
                           " FROM %3 WHERE GODINA = 2012 AND Rbr = ?")
                .arg(QLatin1String(c.stupac),
                    c.polje == QLatin1String("Text_V")              ? QStringLiteral("V_PrethodniObracun")
                        : c.polje == QLatin1String("Text_III_5a_P") ? QStringLiteral("III_5a_InozemneUslugePorez23")
                                                                    : QStringLiteral("II_3_IzdaniRacuniPorez25"),
                    QLatin1String(c.tablica)),
            { c.rbr });
        ASSERT_TRUE(row.next());
        EXPECT_EQ(row.value(0).toString(), QStringLiteral("Obrt Marko\r\nIlica 1\r\nZagreb"));
        EXPECT_EQ(row.value(1).toString(), QStringLiteral("12345678903"));
        EXPECT_EQ(row.value(2).toString(), core::parseDate(QLatin1String(c.od)).toString(Qt::ISODate));
        EXPECT_EQ(row.value(3).toString(), core::parseDate(QLatin1String(c.doDana)).toString(Qt::ISODate));
        EXPECT_DOUBLE_EQ(row.value(4).toDouble(), core::readNumber(ii2).value());
        EXPECT_DOUBLE_EQ(row.value(5).toDouble(), -1234.5);
        EXPECT_TRUE(reports::reportControl().reportFileName().endsWith(QLatin1String(c.layout)))
            << reports::reportControl().reportFileName().toStdString();
        QStringList captions;
        for (reports::ReportPreviewWindow *preview : previews())
            captions << preview->windowTitle();
        EXPECT_TRUE(captions.contains(QStringLiteral("Ispis PDV obrasca br. %1").arg(c.rbr)))
            << captions.join(u',').toStdString();
        closePreviews();
    }
}

// The saving itself refuses a period without both days, one that ends
// before it begins and one not wholly in the year it is saved in, saying
// which, and stores nothing; a period of the year is stored.
TEST_F(VatReturns, SavingRefusesAPeriodThatIsNoPeriodOfTheYear)
{
    const struct
    {
        const char *name;
        QDate od;
        QDate doDana;
        const char *poruka; // none: saved
    } cases[] = {
        { "no first day", QDate(), QDate(2012, 3, 31), "Razdoblje PDV obrasca nije upisano" },
        { "no last day", QDate(2012, 3, 1), QDate(), "Razdoblje PDV obrasca nije upisano" },
        { "reversed", QDate(2012, 3, 31), QDate(2012, 3, 1),
            "Prvi dan razdoblja PDV obrasca (31.03.2012) je poslije zadnjega (01.03.2012)" },
        { "the year before", QDate(2011, 12, 1), QDate(2011, 12, 31),
            "Razdoblje PDV obrasca od 01.12.2011 do 31.12.2011 nije u godini knjiženja 2012" },
        { "across the year's end", QDate(2012, 12, 15), QDate(2013, 1, 14),
            "Razdoblje PDV obrasca od 15.12.2012 do 14.01.2013 nije u godini knjiženja 2012" },
        { "a month of the year", QDate(2012, 3, 1), QDate(2012, 3, 31), nullptr },
    };
    QHash<QString, QString> polja;
    for (const QString &polje : books::poljaIznosa(books::ObrazacPdv::Od2012))
        polja.insert(polje, QStringLiteral("0,00"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString poruka;
        try {
            books::SpremiObrazacPdv(db(), books::ObrazacPdv::Od2012, 2012, {}, c.od, c.doDana, polja);
        } catch (const Error &e) {
            poruka = e.message();
        }
        if (c.poruka)
            EXPECT_TRUE(poruka.startsWith(QString::fromUtf8(c.poruka))) << poruka.toStdString();
        else
            EXPECT_TRUE(poruka.isEmpty()) << poruka.toStdString();
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM PDVObrasciOd_01_03_2012")).toInt(), c.poruka ? 0 : 1);
    }
}

// A firm taxed on what it collects: every box of a month as worked out by
// hand from the payments of the period, on the form of each period. The
// 860 paid of 1720 puts 500 + 110 into II.2 and 250 into I.1; the 615 paid
// of 1230 puts 500 + 115 into the 23 % row; a payment on the first day
// counts, one the day after does not; book 3's exempt supplies have no
// row; a payment on an invoice without a total and one of an entry without
// a total are left out and said, after the open payments of each side.
TEST_F(VatReturns, ACollectedMonthShowsEveryBoxAsWorkedOutByHand)
{
    db().exec(QStringLiteral("UPDATE PODACI_FIRME SET OZNAKA_NA_RACUNU = 'R-2'"));
    const struct
    {
        const char *name;
        int mjesec;
        const char *od;
        const char *doDana;
        const char *prozor;
        Polja polja;
    } cases[] = {
        { "before 1 March 2012", 2, "01.02.2012", "29.02.2012", "Form175",
            { { "Text_I_1", "250,00" }, { "Text_I_2_1", "45,00" }, { "Text_I_2_1_a", "0,00" },
                { "Text_I_2_2", "40,00" }, { "Text_I_2_3", "0,00" }, { "Text_I_3", "0,00" }, { "Text_I_2", "85,00" },
                { "Text_I", "335,00" }, { "Text_II_1_O", "50,00" }, { "Text_II_1_P", "5,00" },
                { "Text_II_2_O", "500,00" }, { "Text_II_2_P", "110,00" }, { "Text_II_2a_O", "50,00" },
                { "Text_II_2a_P", "11,50" }, { "Text_II_3_O", "0,00" }, { "Text_II_3_P", "0,00" },
                { "Text_II_4_O", "0,00" }, { "Text_II_4_P", "0,00" }, { "Text_II_O", "600,00" },
                { "Text_II_P", "126,50" }, { "Text_I_II", "935,00" }, { "Text_III_1_O", "0,00" },
                { "Text_III_1_P", "0,00" }, { "Text_III_2_O", "250,00" }, { "Text_III_2_P", "55,00" },
                { "Text_III_2a_O", "500,00" }, { "Text_III_2a_P", "115,00" }, { "Text_III_3_O", "100,00" },
                { "Text_III_3_P", "23,00" }, { "Text_III_4_O", "50,00" }, { "Text_III_4_P", "5,00" },
                { "Text_III_5_O", "0,00" }, { "Text_III_5_P", "0,00" }, { "Text_III_5a_O", "0,00" },
                { "Text_III_5a_P", "0,00" }, { "Text_III_6", "0,00" }, { "Text_III_O", "900,00" },
                { "Text_III_P", "198,00" }, { "Text_IV", "-71,50" }, { "Text_V", "0,00" }, { "Text_VI", "-71,50" } } },
        { "from 1 March 2012", 3, "01.03.2012", "31.03.2012", "Form202",
            { { "Text_I_1", "250,00" }, { "Text_I_2_1", "45,00" }, { "Text_I_2_1_a", "0,00" },
                { "Text_I_2_2", "40,00" }, { "Text_I_2_3", "0,00" }, { "Text_I_3", "0,00" }, { "Text_I_2", "85,00" },
                { "Text_I", "335,00" }, { "Text_II_1_O", "50,00" }, { "Text_II_1_P", "5,00" },
                { "Text_II_2_O", "550,00" }, { "Text_II_2_P", "121,50" }, { "Text_II_2a_O", "200,00" },
                { "Text_II_2a_P", "50,00" }, { "Text_II_4_O", "0,00" }, { "Text_II_4_P", "0,00" },
                { "Text_II_O", "800,00" }, { "Text_II_P", "176,50" }, { "Text_I_II", "1135,00" },
                { "Text_III_1_O", "0,00" }, { "Text_III_1_P", "0,00" }, { "Text_III_2_O", "750,00" },
                { "Text_III_2_P", "170,00" }, { "Text_III_2a_O", "0,00" }, { "Text_III_2a_P", "0,00" },
                { "Text_III_3_O", "1100,00" }, { "Text_III_3_P", "273,00" }, { "Text_III_4_O", "50,00" },
                { "Text_III_4_P", "5,00" }, { "Text_III_5_O", "0,00" }, { "Text_III_5_P", "0,00" },
                { "Text_III_5a_O", "0,00" }, { "Text_III_5a_P", "0,00" }, { "Text_III_6", "0,00" },
                { "Text_III_O", "1900,00" }, { "Text_III_P", "448,00" }, { "Text_IV", "-271,50" }, { "Text_V", "0,00" },
                { "Text_VI", "-271,50" } } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(QStringLiteral("DELETE FROM STAVKE_RACUNA"));
        for (const char *table : { "RACUNI", "PLACANJA", "KNJIGE_ULAZNIH_RACUNA", "NAPLATA", "UPLATE", "UPLATE_URA" })
            db().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        mjesecNaplata(c.mjesec, c.mjesec == 3);

        books::VatReturnWindow *window = nullptr;
        const QStringList messages
            = test::messagesDuring([&] { window = books::otvoriObracunPdvPoNaplati(c.od, c.doDana); });
        ASSERT_NE(window, nullptr) << messages.join(u'\n').toStdString();
        EXPECT_EQ(messages,
            (QStringList { QStringLiteral("Za ovaj period postoji 300,00 nezatvorenih uplata kupaca!"),
                QStringLiteral(
                    "Naplate kupaca na račune bez ukupnog iznosa nisu uračunate u obrazac (broj naplata: 1)."),
                QStringLiteral("Za ovaj period postoji 100,00 nezatvorenih uplata dobavljačima!"),
                QStringLiteral("Plaćanja dobavljačima na račune bez ukupnog iznosa nisu uračunata u obrazac"
                               " (broj plaćanja: 1).") }));
        EXPECT_EQ(window->objectName(), QLatin1String(c.prozor));
        QStringList boxes = books::poljaIznosa(window->obrazac());
        for (const auto &[polje, ocekivano] : c.polja) {
            EXPECT_EQ(tekst(*window, polje), QLatin1String(ocekivano)) << polje;
            boxes.removeOne(QLatin1String(polje));
        }
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u' ').toStdString();
        EXPECT_EQ(test::child<QLabel>(window, QStringLiteral("Label38"))->text(),
            QStringLiteral("od %1 do %2").arg(QLatin1String(c.od), QLatin1String(c.doDana)));
        EXPECT_EQ(window->oibEdit->text(), QStringLiteral("12345678903"));
        delete window;
    }
}

// January 2014 on the form of that year, on both kinds of return, every
// box worked out by hand. Invoices: 1 of 10.01. with 100 + 5 at 5 %, 200 +
// 26 at 13 % and 400 + 100 at 25 % (831 with tax), paid half in January
// and half in February; 2 of 15.01. with 60 + 3 at 5 % and 30 untaxed,
// paid whole on 31.01.; 3 of December 2013 at 25 % (80 + 20) cancelled on
// 12.01.; 4 of February; 5 of December 2013 at 13 % (100 + 13) paid on
// 02.01. Purchases: "R-1" at 5 % (40 + 2) paid, at 13 % (300 + 39) paid
// half, at 25 % (200 + 50, half deductible) not paid; "R-2" of 2013 at 25
// % (1000 + 250) paid half in January; imports at 5, 13 and 25 % (tax 10,
// 13 and 50) paid whole; foreign services at 5 % (tax 5) not paid, at 13 %
// (tax 26) paid whole, at 25 % (tax 25) paid half.
TEST_F(VatReturns, AMonthOf2014AtFiveThirteenAndTwentyFivePercentOnBothKindsOfReturn)
{
    const auto d = [](int m, int day, int godina = 2014) { return dan(m, day, godina); };
    racun(2014, 1, d(1, 10), { { 10, 5, 100, 5 }, { 12, 13, 200, 26 }, { 10, 25, 400, 100 } });
    naplata(1, 2014, 1, d(1, 11), 415.5);
    naplata(1, 2014, 1, d(2, 1), 415.5);
    racun(2014, 2, d(1, 15), { { 12, 5, 60, 3 }, { 7, 0, 30, 0 } });
    naplata(1, 2014, 2, d(1, 31), 93);
    racun(2013, 3, d(12, 20, 2013), { { 10, 25, 80, 20 } }, d(1, 12));
    racun(2014, 4, d(2, 5), { { 10, 13, 999, 129.87 } });
    racun(2013, 5, d(12, 28, 2013), { { 10, 13, 100, 13 } });
    naplata(1, 2013, 5, d(1, 2), 113);

    ulazni(1, 2014, "R-1", d(1, 8), 5, 40, 2, 2, 42);
    placanje(d(1, 9), 42);
    ulazni(1, 2014, "R-1", d(1, 9), 13, 300, 39, 39, 339);
    placanje(d(1, 10), 169.5);
    ulazni(2, 2014, "R-1", d(1, 10), 25, 200, 50, 25, 250);
    ulazni(1, 2013, "R-2", d(12, 2, 2013), 25, 1000, 250, 250, 1250);
    placanje(d(1, 15), 625);
    placanje(d(2, 1), 625);
    for (const auto &[stopa, porez] : { std::pair { 5, 10.0 }, { 13, 13.0 }, { 25, 50.0 } }) {
        ulazni(4, 2014, "R-1", d(1, 3), stopa, 0, porez, porez, porez);
        placanje(d(1, 16), porez);
    }
    ulazni(5, 2014, "R-1", d(1, 17), 5, 100, 5, 5, 105);
    ulazni(5, 2014, "R-1", d(1, 17), 13, 200, 26, 26, 226);
    placanje(d(1, 20), 226);
    ulazni(5, 2014, "R-1", d(1, 17), 25, 100, 25, 25, 125);
    placanje(d(1, 21), 62.5);

    using Obracun = books::ObracunPdv (*)(db::Database &, books::ObrazacPdv, int, const QDate &, const QDate &);
    const struct
    {
        const char *name;
        Obracun obracun;
        Polja polja;
    } cases[] = {
        // II.1 100 + 60; II.3 400 less the 80 cancelled; III.3 the "R-1"
        // deductible half (100 + 25) and the "R-2" half paid (500 + 125);
        // III.4 10 / 0.05 + 13 / 0.13 + 50 / 0.25.
        { "by invoice date", &books::ObracunPdvPoRacunima,
            { { "Text_I_1", "30,00" }, { "Text_I_2", "0,00" }, { "Text_I", "30,00" }, { "Text_II_1_O", "160,00" },
                { "Text_II_1_P", "8,00" }, { "Text_II_2_O", "200,00" }, { "Text_II_2_P", "26,00" },
                { "Text_II_2a_O", "320,00" }, { "Text_II_2a_P", "80,00" }, { "Text_II_O", "680,00" },
                { "Text_II_P", "114,00" }, { "Text_I_II", "710,00" }, { "Text_III_1_O", "40,00" },
                { "Text_III_1_P", "2,00" }, { "Text_III_2_O", "300,00" }, { "Text_III_2_P", "39,00" },
                { "Text_III_2a_O", "600,00" }, { "Text_III_2a_P", "150,00" }, { "Text_III_3_O", "500,00" },
                { "Text_III_3_P", "73,00" }, { "Text_III_4_O", "100,00" }, { "Text_III_4_P", "5,00" },
                { "Text_III_5_O", "200,00" }, { "Text_III_5_P", "26,00" }, { "Text_III_5a_O", "100,00" },
                { "Text_III_5a_P", "25,00" }, { "Text_III_O", "1840,00" }, { "Text_III_P", "320,00" },
                { "Text_IV", "-206,00" }, { "Text_VI", "-206,00" } } },
        // Half of invoice 1 at each rate, invoice 2 whole, invoice 5 of
        // 2013 whole into II.2; what was paid of each purchase, the unpaid
        // ones nothing.
        { "by payments", &books::ObracunPdvPoNaplati,
            { { "Text_I_1", "30,00" }, { "Text_I_2", "0,00" }, { "Text_I", "30,00" }, { "Text_II_1_O", "110,00" },
                { "Text_II_1_P", "5,50" }, { "Text_II_2_O", "200,00" }, { "Text_II_2_P", "26,00" },
                { "Text_II_2a_O", "200,00" }, { "Text_II_2a_P", "50,00" }, { "Text_II_O", "510,00" },
                { "Text_II_P", "81,50" }, { "Text_I_II", "540,00" }, { "Text_III_1_O", "40,00" },
                { "Text_III_1_P", "2,00" }, { "Text_III_2_O", "150,00" }, { "Text_III_2_P", "19,50" },
                { "Text_III_2a_O", "500,00" }, { "Text_III_2a_P", "125,00" }, { "Text_III_3_O", "500,00" },
                { "Text_III_3_P", "73,00" }, { "Text_III_4_O", "0,00" }, { "Text_III_4_P", "0,00" },
                { "Text_III_5_O", "200,00" }, { "Text_III_5_P", "26,00" }, { "Text_III_5a_O", "50,00" },
                { "Text_III_5a_P", "12,50" }, { "Text_III_O", "1440,00" }, { "Text_III_P", "258,00" },
                { "Text_IV", "-176,50" }, { "Text_VI", "-176,50" } } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const books::ObracunPdv obracun
            = c.obracun(db(), books::ObrazacPdv::Od2014, 2014, QDate(2014, 1, 1), QDate(2014, 1, 31));
        EXPECT_FALSE(obracun.nezatvoreneUplateKupaca);
        EXPECT_FALSE(obracun.nezatvoreneUplateDobavljacima);
        books::VatReturnWindow window(books::ObrazacPdv::Od2014);
        window.popuni(obracun, QStringLiteral("01.01.2014"), QStringLiteral("31.01.2014"));
        EXPECT_EQ(window.objectName(), QStringLiteral("Form203"));
        QStringList zero = books::poljaIznosa(books::ObrazacPdv::Od2014);
        for (const auto &[polje, ocekivano] : c.polja) {
            EXPECT_EQ(tekst(window, polje), QLatin1String(ocekivano)) << polje;
            zero.removeOne(QLatin1String(polje));
        }
        for (const QString &polje : zero)
            EXPECT_EQ(window.polje(polje)->text(), QStringLiteral("0,00")) << polje.toStdString();
        for (const auto &[label, natpis] : { std::pair { "Label13", "II.1. Izdani računi 5% :" },
                 { "Label14", "II.2. Izdani računi 13% :" }, { "Label42", "II.3. Izdani računi 25% :" },
                 { "Label19", "III.2. Primljeni računi 13% :" }, { "Label41", "III.6. Pretporez na ino usluge 13% :" },
                 { "Label22", "III.8. Ispravci pretporeza :" } })
            EXPECT_EQ(test::child<QLabel>(&window, QLatin1String(label))->text(), QString::fromUtf8(natpis)) << label;
        EXPECT_EQ(window.findChild<QLineEdit *>(QStringLiteral("Text_II_3_O")), nullptr);
    }
}

// Paid amounts at a rate the form has no row for stop the return by
// payments with the rate and the paid base said, on either side; what is
// not paid in the period says nothing.
TEST_F(VatReturns, APaidRateWithoutARowRefusesTheReturnByPayments)
{
    const struct
    {
        const char *name;
        books::ObrazacPdv obrazac;
        std::function<void(VatReturns &)> knjizi;
        const char *poruka; // none: computed
    } cases[] = {
        { "half of a sale at 13 % paid", books::ObrazacPdv::Od2012,
            [](VatReturns &t) {
                t.racun(2011, 1, dan(12, 5, 2011), { { 10, 13, 1000, 130 } });
                t.naplata(1, 2011, 1, dan(3, 5), 565);
            },
            "Izdani računi po stopi 13% (osnovica 500,00) nemaju redak u ovom PDV obrascu" },
        { "a sale at 25 % paid before March 2012", books::ObrazacPdv::Od2006,
            [](VatReturns &t) {
                t.racun(2012, 1, dan(1, 5), { { 12, 25, 80, 20 }, { 7, 0, 100, 0 } });
                t.naplata(1, 2012, 1, dan(2, 5), 200);
            },
            "Izdani računi po stopi 25% (osnovica 80,00)" },
        { "a sale at 13 % paid after the period", books::ObrazacPdv::Od2012,
            [](VatReturns &t) {
                t.racun(2012, 1, dan(3, 5), { { 10, 13, 1000, 130 } });
                t.naplata(1, 2012, 1, dan(4, 1), 1130);
            },
            nullptr },
        { "an R-1 purchase at 5 % paid", books::ObrazacPdv::Od2012,
            [](VatReturns &t) {
                t.ulazni(1, 2012, "R-1", dan(2, 5), 5, 200, 10, 10, 210);
                t.placanje(dan(3, 7), 105);
            },
            "Primljeni računi po stopi 5% (osnovica 100,00)" },
        { "a foreign service at 13 % paid", books::ObrazacPdv::Od2012,
            [](VatReturns &t) {
                t.ulazni(5, 2012, "R-1", dan(2, 5), 13, 100, 13, 13, 113);
                t.placanje(dan(3, 7), 113);
            },
            "Inozemne usluge po stopi 13% (osnovica 100,00)" },
        { "a sale at 10 % paid in 2014", books::ObrazacPdv::Od2014,
            [](VatReturns &t) {
                t.racun(2013, 1, dan(12, 5, 2013), { { 10, 10, 200, 20 } });
                t.naplata(1, 2013, 1, dan(1, 5, 2014), 110);
            },
            "Izdani računi po stopi 10% (osnovica 100,00)" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db::Database &d = db();
        d.exec(QStringLiteral("DELETE FROM STAVKE_RACUNA"));
        for (const char *table : { "RACUNI", "NAPLATA", "PLACANJA", "KNJIGE_ULAZNIH_RACUNA" })
            d.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        c.knjizi(*this);
        const auto [od, doDana] = mjesecObrasca(c.obrazac);
        try {
            const books::ObracunPdv o = books::ObracunPdvPoNaplati(d, c.obrazac, od.year(), od, doDana);
            EXPECT_EQ(c.poruka, nullptr) << "computed";
            for (auto i = o.iznosi.begin(); i != o.iznosi.end(); ++i)
                EXPECT_EQ(*i, 0) << i.key().toStdString();
        } catch (const Error &e) {
            ASSERT_NE(c.poruka, nullptr) << e.message().toStdString();
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.poruka))) << e.message().toStdString();
        }
    }
}

// "PDV obrasci - Prijava": the period's last day alone picks the form; a
// cancelled period opens nothing, and a firm taxed on what it collects gets
// its return by payments on the same form. Each period is of the year
// being posted.
TEST_F(VatReturns, PrijavaPicksTheFormByThePeriodsLastDay)
{
    const struct
    {
        const char *od;
        const char *doDana; // none: cancelled
        const char *oznaka;
        const char *prozor; // none: no window
    } cases[] = {
        { "01.02.2012", "29.02.2012", "R-1", "Form175" },
        { "01.03.2012", "01.03.2012", "R-1", "Form202" },
        { "15.02.2012", "15.03.2012", "", "Form202" },
        { "01.02.2012", nullptr, "R-1", nullptr },
        { "01.02.2012", "29.02.2012", "R-2", "Form175" },
        { "01.03.2012", "31.03.2012", "R-2", "Form202" },
        { "01.12.2013", "31.12.2013", "R-1", "Form202" },
        { "01.01.2014", "01.01.2014", "R-1", "Form203" },
        { "01.01.2014", "31.01.2014", "R-2", "Form203" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.od) + " " + (c.doDana ? c.doDana : "-") + " " + c.oznaka);
        db().exec(QStringLiteral("UPDATE PODACI_FIRME SET OZNAKA_NA_RACUNU = ?"), { QString::fromLatin1(c.oznaka) });
        state().GodinaKnjizenja = core::parseDate(QLatin1String(c.od)).year();
        const QStringList said = test::messagesDuring([] { books::PrijavaPdvObrasca(); }, {},
            [&](QWidget *dialog) {
                if (!c.doDana) {
                    dialog->close();
                    return;
                }
                test::child<QLineEdit>(dialog, QStringLiteral("Text1"))->setText(QLatin1String(c.od));
                test::child<QLineEdit>(dialog, QStringLiteral("Text2"))->setText(QLatin1String(c.doDana));
                test::child<QPushButton>(dialog, QStringLiteral("Command1"))->click();
            });
        QList<books::VatReturnWindow *> open;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *r = qobject_cast<books::VatReturnWindow *>(w); r && r->isVisible())
                open << r;
        ASSERT_EQ(open.size(), c.prozor ? 1 : 0) << said.join(u'\n').toStdString();
        if (c.prozor) {
            EXPECT_EQ(open.first()->objectName(), QLatin1String(c.prozor));
            EXPECT_EQ(test::child<QLabel>(open.first(), QStringLiteral("Label38"))->text(),
                QStringLiteral("od %1 do %2").arg(QLatin1String(c.od), QLatin1String(c.doDana)));
        }
        EXPECT_TRUE(said.isEmpty()) << said.join(u'\n').toStdString();
        qDeleteAll(open);
    }
}

// The totals read the boxes as they stand and each later total the one
// before it as written, in cents: two thirds of a cent make a cent in I.2
// and I takes that cent; a box without a number stops the totals there,
// those before it written, and says its row.
TEST(VatReturnTotals, EachTotalAddsTheBoxesAsWrittenInCents)
{
    const struct
    {
        const char *name;
        books::ObrazacPdv obrazac;
        Polja upisano;
        Polja zbrojevi;
        const char *poruka;
    } cases[] = {
        { "cents carried", books::ObrazacPdv::Od2012,
            { { "Text_I_2_1", "0,004" }, { "Text_I_2_3", "0,004" }, { "Text_I_1", "0,004" } },
            { { "Text_I_2", "0,01" }, { "Text_I", "0,01" }, { "Text_I_II", "0,01" } }, nullptr },
        { "more input tax than output tax", books::ObrazacPdv::Od2012,
            { { "Text_II_1_P", "10" }, { "Text_III_2_P", "1.250,5" }, { "Text_III_6", "-0,5" }, { "Text_V", "100" } },
            { { "Text_II_P", "10,00" }, { "Text_III_P", "1250,00" }, { "Text_IV", "-1240,00" },
                { "Text_VI", "-1140,00" } },
            nullptr },
        { "unpaid exports count before March 2012", books::ObrazacPdv::Od2006,
            { { "Text_II_3_O", "100" }, { "Text_II_3_P", "22" }, { "Text_II_4_O", "50" } },
            { { "Text_II_O", "150,00" }, { "Text_II_P", "22,00" }, { "Text_IV", "22,00" } }, nullptr },
        { "a box without a number", books::ObrazacPdv::Od2012, { { "Text_I_1", "7" }, { "Text_II_2a_O", "x" } },
            { { "Text_I", "7,00" }, { "Text_II_O", "stari" }, { "Text_VI", "stari" } },
            "U retku \"II.3. Izdani računi 25% :\" nije upisan broj." },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QHash<QString, QString> polja;
        for (const QString &polje : books::poljaIznosa(c.obrazac))
            polja.insert(polje, QStringLiteral("stari"));
        for (const QString &polje : books::poljaIznosa(c.obrazac))
            if (!polje.contains(QLatin1String("_I_II")) && polje != QLatin1String("Text_I")
                && polje != QLatin1String("Text_I_2") && !polje.endsWith(QLatin1String("II_O"))
                && !polje.endsWith(QLatin1String("II_P")) && polje != QLatin1String("Text_IV")
                && polje != QLatin1String("Text_VI"))
                polja[polje] = QStringLiteral("0,00");
        for (const auto &[polje, tekst] : c.upisano)
            polja[QLatin1String(polje)] = QString::fromUtf8(tekst);
        QString poruka;
        try {
            books::IzracunajZbrojeve(
                c.obrazac, [&](const QString &polje) { return polja.value(polje); },
                [&](const QString &polje, const QString &tekst) { polja[polje] = tekst; });
        } catch (const Error &e) {
            poruka = e.message();
        }
        EXPECT_EQ(poruka, c.poruka ? QString::fromUtf8(c.poruka) : QString());
        for (const auto &[polje, ocekivano] : c.zbrojevi)
            EXPECT_EQ(polja.value(QLatin1String(polje)), QLatin1String(ocekivano)) << polje;
    }
}

// A purchase from an "R-2" supplier of 100 + 25 paid in three parts of
// January (41,67, 41,67 and 41,66): the book of paid incoming invoices
// shows each payment's share in cents (33,34 + 33,34 + 33,33 of the base,
// 3 × 8,33 of the tax) and totals those, and the return by payments takes
// the book's totals, not the 100,00 and 25,00 of the shares unrounded.
TEST_F(VatReturns, APurchasePaidInPartsCountsInTheCentsOfTheBooksRows)
{
    ulazni(1, 2026, "R-2", "2026-01-05", 25, 100, 25, 25, 125);
    for (const auto &[datum, iznos] : { std::pair { "2026-01-10", 41.67 }, { "2026-01-20", 41.67 },
             { "2026-01-30", 41.66 } })
        placanje(QLatin1String(datum), iznos);
    const QMap<QString, test::PrintedSum> printed
        = test::printedTotals(db(), "URA_Izvjestaj_po_placanju", QDate(2026, 1, 1), QDate(2026, 1, 31));
    const books::ObracunPdv obracun
        = books::ObracunPdvPoNaplati(db(), books::ObrazacPdv::Od2014, 2026, QDate(2026, 1, 1), QDate(2026, 1, 31));
    for (const auto &[caption, polje, ukupno] : { std::tuple { "Osn. 25%", "Text_III_2a_O", "100,01" },
             { "PDV 25%", "Text_III_2a_P", "24,99" } }) {
        const test::PrintedSum sum = printed.value(QLatin1String(caption));
        EXPECT_EQ(sum.total.toStdString(), ukupno) << caption;
        EXPECT_EQ(test::asPrinted(sum.rows, sum.total), core::readNumber(sum.total)) << caption;
        EXPECT_EQ(obracun.iznosi.value(QLatin1String(polje)), core::readNumber(QLatin1String(ukupno))) << polje;
    }
}

} // namespace
