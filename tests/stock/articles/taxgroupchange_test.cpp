// The change of an article tax group: the record of every warehouse's lots
// out at the old rate and in at the new one, the earlier lines keeping
// their group, the refusals and the one transaction, and the window.

#include "db/database.h"
#include "db/error.h"
#include "state/programstate.h"
#include "stock/articles/taxgroupchange.h"
#include "stock/articles/taxgroupchangewindow.h"
#include "support/gui.h"
#include "support/refusedwrites.h"
#include "support/tempcompany.h"

#include "kit/boundcombo.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace velto;

namespace {

constexpr int stara = 71; // "Stara" 23 %
constexpr int puna = 72; // "Puna" 25 %
constexpr int snizena = 73; // "Snižena" 10 %

class TaxGroupChange : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db::Database &d = db();
        for (int s : { 1, 2, 3 })
            d.exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV, MALOPRODAJA) VALUES (?, ?, ?)"),
                { s, QStringLiteral("S%1").arg(s), s == 3 ? 1 : 0 });
        d.exec(QStringLiteral("INSERT INTO GRUPE_POREZA (SIFRA, NAZIV, STOPA) VALUES (?, 'Stara', 23), (?, 'Puna', 25),"
                              " (?, 'Snižena', 10)"),
            { stara, puna, snizena });
        for (const auto &[sifra, grupa] : { std::pair { 10, stara }, { 11, stara }, { 12, snizena } })
            d.exec(QStringLiteral("INSERT INTO ARTIKLI (SIFRA, NAZIV, GRUPA_P) VALUES (?, ?, ?)"),
                { sifra, QStringLiteral("A%1").arg(sifra), grupa });
        // Lots: of both moved articles in two warehouses, one of them empty
        // and one short; one of an article of another group; one of the
        // year before.
        const QString lot
            = QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA,"
                             " \"VELEPRODAJNA CIJENA\") VALUES (?, ?, ?, ?, ?, ?)");
        d.exec(lot, { 1, 2012, 1, 10, 5, 100 });
        d.exec(lot, { 1, 2012, 2, 10, 0, 90 });
        d.exec(lot, { 1, 2012, 1, 12, 3, 50 });
        d.exec(lot, { 1, 2011, 1, 11, 7, 60 });
        d.exec(lot, { 2, 2012, 3, 11, -2, 40 });
        // Warehouse 1 has two records of the year and four rows in its
        // trade book; warehouse 2 a record of the year before only.
        d.exec(QStringLiteral(
            "INSERT INTO ZAPISNIK_POREZ (SKLADISTE, GODINA, BROJ, DATUM, RBR_TK) VALUES"
            " (1, 2012, 1, '2012-01-10', 1), (1, 2012, 2, '2012-02-10', 3), (2, 2011, 5, '2011-05-05', 9)"));
        for (int rbr = 1; rbr <= 4; ++rbr)
            d.exec(
                QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR) VALUES (1, 2012, ?)"),
                { rbr });
        d.exec(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR) VALUES (2, 2011, 8)"));
        // Posted lines: two without a group, one with its own.
        d.exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\") VALUES (1, 2012, 1)"));
        const QString line
            = QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA,"
                             " RBR_STAVKE, GRUPA_POREZA, \"POREZ_%\") VALUES (1, 2012, 1, 'ART', ?, ?, ?, ?)");
        d.exec(line, { 10, 1, QVariant(), QVariant() });
        d.exec(line, { 12, 2, QVariant(), QVariant() });
        d.exec(line, { 11, 3, QStringLiteral("Davna"), 22 });
    }

    db::Database &db() { return company.db(); }

    QStringList rows(const QString &sql)
    {
        QStringList out;
        QSqlQuery q = db().exec(sql);
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << (q.value(i).isNull() ? QStringLiteral("-") : QString::number(q.value(i).toDouble()));
            out << cells.join(u' ');
        }
        return out;
    }

    QStringList texts(const QString &sql)
    {
        QStringList out;
        QSqlQuery q = db().exec(sql);
        while (q.next())
            out << q.value(0).toString() + u'/'
                    + (q.value(1).isNull() ? QString() : QString::number(q.value(1).toDouble()));
        return out;
    }

    // Everything the change writes.
    QStringList written()
    {
        return rows(QStringLiteral("SELECT SKLADISTE, GODINA, BROJ, RBR_TK FROM ZAPISNIK_POREZ ORDER BY 1, 2, 3"))
            + rows(QStringLiteral("SELECT SKLADISTE, BROJ, BROJ_PRIMKE, ARTIKAL, RBR, KOLICINA, CIJENA, \"POREZ_%\""
                                  " FROM STAVKE_ZAPISNIKA_POREZ ORDER BY 1, 2, 3, 4, 5"))
            + texts(QStringLiteral("SELECT GRUPA_POREZA, \"POREZ_%\" FROM STAVKE_PRIMKI ORDER BY RBR_STAVKE"))
            + rows(QStringLiteral("SELECT SIFRA, GRUPA_P FROM ARTIKLI WHERE SIFRA IN (10, 11, 12) ORDER BY 1"));
    }

    test::TempCompany company;
};

// Every warehouse gets a record under its next number of the year, RBR_TK
// the number its trade book's next row takes; each lot of the year of the
// moved articles is out at the old rate and in at the new, a lot of
// nothing and a short one included; lines of the year before and of other
// groups' articles get none. Earlier lines keep their group, and only the
// old group's articles move.
TEST_F(TaxGroupChange, EachWarehouseRecordsItsLotsOutAtTheOldRateAndInAtTheNew)
{
    stock::ZapisnikPromjeneGrupePoreza(db(), 2012, QDate(2012, 6, 1), stara, puna);
    EXPECT_EQ(
        rows(QStringLiteral("SELECT SKLADISTE, GODINA, BROJ, RBR_TK FROM ZAPISNIK_POREZ WHERE DATUM = '2012-06-01'"
                            " ORDER BY 1")),
        (QStringList { "1 2012 3 5", "2 2012 1 1", "3 2012 1 1" }));
    EXPECT_EQ(
        rows(QStringLiteral("SELECT SKLADISTE, GODINA, BROJ, BROJ_PRIMKE, ARTIKAL, RBR, KOLICINA, CIJENA, \"POREZ_%\""
                            " FROM STAVKE_ZAPISNIKA_POREZ ORDER BY 1, 4, 5, 6")),
        (QStringList { "1 2012 3 1 10 1 -5 100 23", "1 2012 3 1 10 2 5 100 25", "1 2012 3 2 10 1 0 90 23",
            "1 2012 3 2 10 2 0 90 25", "2 2012 1 3 11 1 2 40 23", "2 2012 1 3 11 2 -2 40 25" }));
    EXPECT_EQ(
        texts(QStringLiteral("SELECT GRUPA_POREZA, RBR FROM STAVKE_ZAPISNIKA_POREZ WHERE SKLADISTE = 2 ORDER BY RBR")),
        (QStringList { "Stara/1", "Puna/2" }));
    EXPECT_EQ(texts(QStringLiteral("SELECT GRUPA_POREZA, \"POREZ_%\" FROM STAVKE_PRIMKI ORDER BY RBR_STAVKE")),
        (QStringList { "Stara/23", QString::fromUtf8("Snižena/10"), "Davna/22" }));
    EXPECT_EQ(rows(QStringLiteral("SELECT SIFRA, GRUPA_P FROM ARTIKLI WHERE SIFRA IN (10, 11, 12) ORDER BY 1")),
        (QStringList { "10 72", "11 72", "12 73" }));
}

// The same group twice, a date outside the year, a group that is not there
// and a failure at any write leave everything as it was.
TEST_F(TaxGroupChange, ARefusedOrFailedChangeWritesNothing)
{
    const QStringList before = written();
    const struct
    {
        const char *name;
        QDate datum;
        int od, u;
        const char *poruka;
    } cases[] = {
        { "the same group", QDate(2012, 6, 1), stara, stara, "Nova grupa poreza mora biti različita od stare." },
        { "a date of the year before", QDate(2011, 12, 31), stara, puna,
            "Datum zapisnika mora biti u godini knjiženja 2012." },
        { "no date", QDate(), stara, puna, "Datum zapisnika mora biti u godini knjiženja 2012." },
        { "no such group", QDate(2012, 6, 1), stara, 99, "Ne postoji grupa poreza šifre 99." },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            stock::ZapisnikPromjeneGrupePoreza(db(), 2012, c.datum, c.od, c.u);
            ADD_FAILURE() << "changed";
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.poruka));
        }
        EXPECT_EQ(written(), before);
    }
    test::expectEachRefusalLeavesAllAsItWas(
        db(),
        { { "UPDATE", "STAVKE_PRIMKI" }, { "INSERT", "ZAPISNIK_POREZ" }, { "INSERT", "STAVKE_ZAPISNIKA_POREZ" },
            { "UPDATE", "ARTIKLI" } },
        [&] { stock::ZapisnikPromjeneGrupePoreza(db(), 2012, QDate(2012, 6, 1), stara, puna); },
        [&] { return written(); });
}

// Typed into the window: the date, the groups chosen by their first
// letters, "Prihvati" makes the change and closes; "Odustani" writes
// nothing; the same group twice is told and the window stays.
TEST_F(TaxGroupChange, TheWindowMakesTheChangeTypedIntoIt)
{
    state() = ProgramState();
    state().PutanjaBaze = company.location();
    state().GodinaKnjizenja = 2012;
    const QStringList before = written();
    const struct
    {
        const char *name;
        const char *nova;
        const char *button;
        const char *poruka;
        bool changed;
    } cases[] = {
        { "Odustani", "Pu", "Command2", nullptr, false },
        { "the same group", "St", "Command1", "Nova grupa poreza mora biti različita od stare.", false },
        { "Prihvati", "Pu", "Command1", nullptr, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        stock::TaxGroupChangeWindow window;
        test::activate(&window);
        EXPECT_EQ(window.objectName(), QStringLiteral("Form201"));
        window.datumEdit->setFocus();
        QTest::keyClick(window.datumEdit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(window.datumEdit, QStringLiteral("01.06.2012"));
        QTest::keyClick(window.datumEdit, Qt::Key_Return);
        QTest::keyClicks(test::focused(&window), QStringLiteral("St"));
        EXPECT_EQ(window.staraGrupaCombo->boundCode(), std::optional<int>(stara));
        QTest::keyClick(test::focused(&window), Qt::Key_Return);
        QTest::keyClicks(test::focused(&window), QLatin1String(c.nova));
        const QStringList said
            = test::messagesDuring([&] { window.findChild<QPushButton *>(QLatin1String(c.button))->click(); });
        EXPECT_EQ(said, c.poruka ? QStringList { QString::fromUtf8(c.poruka) } : QStringList());
        EXPECT_EQ(window.isVisible(), c.poruka != nullptr);
        if (c.changed) {
            EXPECT_EQ(rows(QStringLiteral("SELECT SKLADISTE, BROJ FROM ZAPISNIK_POREZ WHERE DATUM = '2012-06-01'"
                                          " ORDER BY 1")),
                (QStringList { "1 3", "2 1", "3 1" }));
            EXPECT_EQ(rows(QStringLiteral("SELECT GRUPA_P FROM ARTIKLI WHERE SIFRA = 10")), QStringList { "72" });
        } else {
            EXPECT_EQ(written(), before);
        }
    }
}

} // namespace
