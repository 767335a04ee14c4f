// The VAT return by invoice date on both forms: the boxes worked out of a
// month of invoices, cancellations and the book of incoming invoices, the
// refusals of what no box takes, the window's keys and totals, its saving
// and preview, and the menu item that picks the form.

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

    void racun(
        int godina, int broj, const QString &datum, std::initializer_list<Stavka> stavke, const QString &storno = {})
    {
        db().exec(
            QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, STORNO, DATUM_STORNA)"
                           " VALUES (1, 1, ?, ?, ?, ?, ?)"),
            { godina, broj, datum, storno.isEmpty() ? 0 : -1, storno.isEmpty() ? QVariant() : QVariant(storno) });
        int rbr = 0;
        for (const Stavka &s : stavke)
            db().exec(
                QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA,"
                               " BROJ_PRIMKE, VRIJEDNOST_, \"POREZ_%\", POREZ_IZNOS, TIP_OPOREZIVANJA, RBR_STAVKE)"
                               " VALUES (1, 1, ?, ?, 'ART', 1, 0, ?, ?, ?, ?, ?)"),
                { godina, broj, s.osnovica, s.stopa, s.porez, s.tip, ++rbr });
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
                { 11, 22, 500, 110 } });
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
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db::Database &d = db();
        d.exec(QStringLiteral("DELETE FROM STAVKE_RACUNA"));
        for (const char *table : { "RACUNI", "PLACANJA", "KNJIGE_ULAZNIH_RACUNA" })
            d.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        c.knjizi(*this);
        const bool stari = c.obrazac == books::ObrazacPdv::Od2006;
        const QDate od(2012, stari ? 2 : 3, 1);
        const QDate doDana(2012, stari ? 2 : 3, stari ? 29 : 31);
        try {
            const books::ObracunPdv o = stari ? books::ObracunPdvPoRacunima(d, 2012, od, doDana)
                                              : books::ObracunPdvPoRacunima2012(d, 2012, od, doDana);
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
            books::ObracunPdvPoRacunima2012(db(), 2012, QDate(2012, 3, 1), QDate(2012, 3, 31));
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

// "PDV obrasci - Prijava": the period's last day alone picks the form; a
// cancelled period opens nothing, and a firm taxed on what it collects gets
// no return by invoice date.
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
        { "01.02.2012", "29.02.2012", "R-2", nullptr },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.od) + " " + (c.doDana ? c.doDana : "-") + " " + c.oznaka);
        db().exec(QStringLiteral("UPDATE PODACI_FIRME SET OZNAKA_NA_RACUNU = ?"), { QString::fromLatin1(c.oznaka) });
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
        EXPECT_EQ(said.size(), QLatin1String(c.oznaka) == QLatin1String("R-2") ? 1 : 0)
            << said.join(u'\n').toStdString();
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

} // namespace
