// The figures of the article cards' recapitulation, read from its layout
// over a small set of movements: each article of the period with what came
// in and went out and the change of its purchase and selling value; an
// invoice cancelled moves its goods back at the date of its cancellation,
// one that took nothing off stock moves nothing, and the lines of an
// article that is gone keep their row, unnamed.

#include "../layoutrows.h"

#include "support/tempcompany.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

class CardRecapitulationFigures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db::Database &db = company.db();
        vijak = db.insert(QStringLiteral("INSERT INTO ARTIKLI (OPIS, NAZIV) VALUES ('V-1', 'Vijak')"));
        cavao = db.insert(QStringLiteral("INSERT INTO ARTIKLI (OPIS, NAZIV) VALUES ('Č-2', 'Čavao')"));
        db.exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM) VALUES (1, 2012, 1, '2012-03-05')"));
        for (const auto &[sifra, kolicina, nabavna, cijena] :
             { std::tuple { vijak, 10.0, 2.0, 3.0 }, std::tuple { cavao, 5.0, 1.0, 2.0 } })
            db.exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA,"
                                   " NABAVNA_CIJENA, CIJENA) VALUES (1, 2012, 1, 'ART', ?, ?, ?, ?)"),
                { sifra, kolicina, nabavna, cijena });
        // Invoice 1 is cancelled in April, 2 within March; 3 took nothing
        // off stock; 4 sold an article that is gone.
        const struct
        {
            int broj;
            const char *datum;
            int skida;
            const char *storno;
            qint64 sifra;
            double kolicina, nabavna, cijena;
        } invoices[] = {
            { 1, "2012-03-10", -1, "2012-04-02", vijak, 4, 2, 3 },
            { 2, "2012-03-12", -1, "2012-03-20", cavao, 1, 1, 2 },
            { 3, "2012-03-15", 0, nullptr, vijak, 100, 2, 3 },
            { 4, "2012-03-16", -1, nullptr, 998, 2, 1, 1 },
        };
        for (const auto &i : invoices) {
            db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, SKIDA, STORNO,"
                                   " DATUM_STORNA) VALUES (1, 1, 2012, ?, ?, ?, ?, ?)"),
                { i.broj, QString::fromLatin1(i.datum), i.skida, i.storno ? -1 : 0,
                    i.storno ? QVariant(QString::fromLatin1(i.storno)) : QVariant() });
            db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, RBR_STAVKE, TIP_STAVKE,"
                                   " SIFRA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, CIJENA_)"
                                   " VALUES (1, 1, 2012, ?, 1, 'ART', ?, 1, ?, ?, ?)"),
                { i.broj, i.sifra, i.kolicina, i.nabavna, i.cijena });
        }
    }

    test::TempCompany company;
    qint64 vijak = 0, cavao = 0;
};

TEST_F(CardRecapitulationFigures, EachArticleSumsItsMovementsOfThePeriod)
{
    const struct
    {
        const char *what, *od, *doDana;
        QStringList named; // ŠIFRA|NAZIV|ULAZ|IZLAZ|NABAVNA|PRODAJNA|the article's key, in name order
        const char *unnamed;
    } cases[] = {
        { "March", "DATE(2012,3,1)", "DATE(2012,3,31)",
            { QStringLiteral("Č-2|Čavao|6|1|5|10|%1").arg(cavao), QStringLiteral("V-1|Vijak|10|4|12|18|%1").arg(vijak) },
            "||0|2|-2|-2|998" },
        { "April: the cancellation alone", "DATE(2012,4,1)", "DATE(2012,4,30)",
            { QStringLiteral("V-1|Vijak|4|0|8|12|%1").arg(vijak) }, nullptr },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString selection = QStringLiteral(
            "{Rekapitulacija kartica artikala.SKLADISTE}=1 AND {Rekapitulacija kartica artikala.GODINA}=2012"
            " AND {Rekapitulacija kartica artikala.DATUM}>=%1 AND {Rekapitulacija kartica artikala.DATUM}<=%2")
                                      .arg(QLatin1String(c.od), QLatin1String(c.doDana));
        QStringList rows = test::layoutRows(company.db(), "rek_kart_art.rpt", selection);
        // An unnamed row sorts where the engine puts an empty name.
        EXPECT_EQ(rows.removeAll(QString::fromUtf8(c.unnamed ? c.unnamed : "")), c.unnamed ? 1 : 0);
        EXPECT_EQ(rows.join(u'\n').toStdString(), c.named.join(u'\n').toStdString());
    }
}

} // namespace
