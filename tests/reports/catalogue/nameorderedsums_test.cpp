// The sums that lists show in the Croatian order of names, read from their
// layouts over a few documents: the stock by article group, the wholesale
// sales by customer and article (and by group), the receiving notes by
// supplier and article and the quantities sold by article and month. The
// names are written in an order against their codes' and their bytes' (č
// before ć, n before nj, which their bytes sort the other way round), so
// that only the names' order gives the rows'.

#include "../layoutrows.h"

#include "support/tempcompany.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

constexpr int pickerMarks = 7;

class NameOrderedSums : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db::Database &db = company.db();
        db.exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV, MALOPRODAJA) VALUES (1, 'Veleprodaja', 0)"));
        const auto named = [&](const char *table, const char *naziv) {
            return db.insert(QStringLiteral("INSERT INTO %1 (NAZIV) VALUES (?)").arg(QLatin1String(table)),
                { QString::fromUtf8(naziv) });
        };
        const qint64 zito = named("GRUPE_A", "Žito");
        named("GRUPE_A", "Ćevapi"); // a group without articles shows nothing
        const qint64 caj = named("GRUPE_A", "Čaj");
        const auto article = [&](const char *opis, const char *naziv, qint64 grupa) {
            return db.insert(
                QStringLiteral("INSERT INTO ARTIKLI (OPIS, NAZIV, JED_M, GRUPA_A) VALUES (?, ?, 'kom', ?)"),
                { QString::fromUtf8(opis), QString::fromUtf8(naziv), grupa });
        };
        const qint64 noz = article("N-1", "Nož", zito);
        const qint64 njoki = article("N-2", "Njoki", zito);
        const qint64 cup = article("C-3", "Ćup", caj);
        const qint64 casa = article("C-4", "Čaša", caj);
        // Without a group: none given, or one that is gone.
        const qint64 zvono = article("Z-5", "Zvono", 0);
        const qint64 dinja = article("D-6", "Dinja", 99);

        const struct
        {
            int skladiste, godina;
            qint64 artikl;
            double kolicina, nabavna, prodajna;
        } lots[] = {
            { 1, 2012, noz, 2, 3, 5 },
            { 1, 2012, njoki, 1, 4, 6 },
            { 1, 2012, cup, 3, 2, 2.5 },
            { 1, 2012, casa, 1, 1, 2 },
            { 1, 2012, casa, 1, 1.5, 2 },
            { 1, 2012, zvono, 4, 1, 1 },
            { 1, 2012, dinja, 5, 1, 1 },
            // Nothing left of the nails in 2012; other years and warehouses.
            { 1, 2012, noz, -2, 3, 5 },
            { 1, 2011, njoki, 9, 1, 1 },
            { 2, 2012, cup, 9, 1, 1 },
        };
        int primka = 0;
        for (const auto &l : lots)
            db.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA,"
                                   " \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") VALUES (?, ?, ?, ?, ?, ?, ?)"),
                { l.skladiste, l.godina, ++primka, l.artikl, l.kolicina, l.nabavna, l.prodajna });

        const qint64 zarko = named("PARTNERI", "Žarko");
        const qint64 ciro = named("PARTNERI", "Ćiro");
        const qint64 cedo = named("PARTNERI", "Čedo");
        const qint64 ante = named("PARTNERI", "Ante"); // not chosen
        // Each number both an invoice and a receiving note of its partner.
        const struct
        {
            int broj;
            qint64 partner;
            int storno;
        } documents[]
            = { { 1, zarko, 0 }, { 2, ciro, 0 }, { 3, ciro, 0 }, { 4, cedo, 0 }, { 5, cedo, 1 }, { 6, ante, 0 } };
        for (const auto &d : documents) {
            db.exec(
                QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"SIFRA PARTNERA\","
                               " STORNO) VALUES (1, 1, 2012, ?, '2012-03-10', ?, ?)"),
                { d.broj, d.partner, d.storno });
            db.exec(
                QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, \"SIFRA DOBAVLJACA\")"
                               " VALUES (1, 2012, ?, '2012-03-10', ?)"),
                { d.broj, d.partner });
        }
        const struct
        {
            int broj;
            qint64 artikl;
            double kolicina, vrijednost;
        } lines[] = { { 1, njoki, 1, 10 }, { 1, noz, 2, 20 }, { 2, cup, 1, 5 }, { 2, casa, 1, 3 }, { 2, zvono, 1, 4 },
            { 3, casa, 2, 6 }, { 4, noz, 1, 10 }, { 5, casa, 100, 300 }, { 6, casa, 7, 21 } };
        int rbr = 0;
        for (const auto &l : lines) {
            db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA,"
                                   " BROJ_PRIMKE, KOLICINA, VRIJEDNOST_, POREZ_IZNOS, UKUPNO_)"
                                   " VALUES (1, 1, 2012, ?, 'ART', ?, 1, ?, ?, ?, ?)"),
                { l.broj, l.artikl, l.kolicina, l.vrijednost, l.vrijednost / 4, l.vrijednost * 1.25 });
            db.exec(QStringLiteral(
                        "INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, RBR_STAVKE, TIP_STAVKE, SIFRA,"
                        " KOLICINA, NETTO_FAKTURNA_VRIJEDNOST, NABAVNA_VRIJEDNOST)"
                        " VALUES (1, 2012, ?, ?, 'ART', ?, ?, ?, ?)"),
                { l.broj, ++rbr, l.artikl, l.kolicina, l.vrijednost, l.vrijednost });
        }
        // Sold but left out of every list of warehouse 1 and 2012: a
        // service under an article's code, and the knives of another
        // warehouse and of the year before.
        for (const auto &[skladiste, godina] : { std::pair { 2, 2012 }, std::pair { 1, 2011 } })
            db.exec(
                QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"SIFRA PARTNERA\","
                               " STORNO) VALUES (?, 1, ?, 1, ?, ?, 0)"),
                { skladiste, godina, QStringLiteral("%1-03-10").arg(godina), zarko });
        const struct
        {
            int skladiste, godina;
            const char *tip;
        } outside[] = { { 1, 2012, "USL" }, { 2, 2012, "ART" }, { 1, 2011, "ART" } };
        for (const auto &o : outside)
            db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA,"
                                   " BROJ_PRIMKE, KOLICINA, VRIJEDNOST_, POREZ_IZNOS, UKUPNO_, RBR_STAVKE)"
                                   " VALUES (?, 1, ?, 1, ?, ?, 1, 50, 500, 125, 625, 99)"),
                { o.skladiste, o.godina, QLatin1String(o.tip), noz });
        for (const qint64 partner : { zarko, ciro, cedo })
            db.exec(
                QStringLiteral("INSERT INTO OZNAKE_ISPISA (Multiuser_sifra, TABLICA, SIFRA) VALUES (?, 'PARTNERI', ?)"),
                { pickerMarks, partner });
        db.exec(QStringLiteral("INSERT INTO OZNAKE_ISPISA (Multiuser_sifra, TABLICA, SIFRA) SELECT ?, 'ARTIKLI', SIFRA"
                               " FROM ARTIKLI"),
            { pickerMarks });
    }

    test::TempCompany company;
};

constexpr const char *salesOfMarch = "{RACUNI.SKLADISTE}=1 AND {RACUNI.GODINA}=2012 AND {RACUNI.DATUM}>=DATE(2012,3,1)"
                                     " AND {RACUNI.DATUM}<=DATE(2012,3,31)";
constexpr const char *notesOfMarch = "{PRIMKE.SKLADISTE}=1 AND {PRIMKE.GODINA}=2012 AND {PRIMKE.DATUM}>=DATE(2012,3,1)"
                                     " AND {PRIMKE.DATUM}<=DATE(2012,3,31)";

TEST_F(NameOrderedSums, EachListGivesItsSumsInTheOrderOfTheirNames)
{
    const struct
    {
        const char *layout;
        const char *selection;
        int fields; // those the layout prints, the first of each row
        QStringList rows;
    } cases[] = {
        // OPIS, NAZIV, JED_M, KOLICINA, NABAVNA, PRODAJNA: the stock on
        // hand by name, the nails sold out left out; searched by code and
        // by name.
        { "stanje_s.rpt", "{NABAVE.SKLADISTE}=1 AND {NABAVE.GODINA}=2012", 6,
            { "C-4|Čaša|kom|2|2.5|4", "C-3|Ćup|kom|3|6|7.5", "D-6|Dinja|kom|5|5|5", "N-2|Njoki|kom|1|4|6",
                "Z-5|Zvono|kom|4|4|4" } },
        { "stanje_s.rpt", "{ARTIKLI.OPIS} like 'C*' AND {NABAVE.SKLADISTE}=1 AND {NABAVE.GODINA}=2012", 6,
            { "C-4|Čaša|kom|2|2.5|4", "C-3|Ćup|kom|3|6|7.5" } },
        { "stanje_s.rpt", "{ARTIKLI.NAZIV} like 'Z*' AND {NABAVE.SKLADISTE}=1 AND {NABAVE.GODINA}=2012", 6,
            { "Z-5|Zvono|kom|4|4|4" } },
        // GRUPA, OPIS, NAZIV, JED_M, KOLICINA, NABAVNA, PRODAJNA: the
        // articles without a group first, the nails sold out left out.
        { "stanje_s_g.rpt", "{NABAVE.SKLADISTE}=1 AND {NABAVE.GODINA}=2012", 7,
            { "|D-6|Dinja|kom|5|5|5", "|Z-5|Zvono|kom|4|4|4", "Čaj|C-4|Čaša|kom|2|2.5|4", "Čaj|C-3|Ćup|kom|3|6|7.5",
                "Žito|N-2|Njoki|kom|1|4|6" } },
        // KUPAC, STAVKA, KOLICINA, VRIJEDNOST, POREZ, UKUPNO: Ante not
        // chosen, Čedo's cancelled invoice left out.
        { "p_v_art.rpt", salesOfMarch, 6,
            { "Čedo|Nož|1|10|2.5|12.5", "Ćiro|Čaša|3|9|2.25|11.25", "Ćiro|Ćup|1|5|1.25|6.25", "Ćiro|Zvono|1|4|1|5",
                "Žarko|Nož|2|20|5|25", "Žarko|Njoki|1|10|2.5|12.5" } },
        // GRUPA, KUPAC, STAVKA, KOLICINA, VRIJEDNOST, POREZ, UKUPNO: the
        // articles without a group first.
        { "p_v_art_g.rpt", salesOfMarch, 7,
            { "|Ćiro|Zvono|1|4|1|5", "Čaj|Ćiro|Čaša|3|9|2.25|11.25", "Čaj|Ćiro|Ćup|1|5|1.25|6.25",
                "Žito|Čedo|Nož|1|10|2.5|12.5", "Žito|Žarko|Nož|2|20|5|25", "Žito|Žarko|Njoki|1|10|2.5|12.5" } },
        // DOBAVLJAC, ARTIKAL, KOLICINA, FAKTURNA, NABAVNA: the same lines
        // as receiving notes, which know no cancellation.
        { "rek_prim_d_a.rpt", notesOfMarch, 5,
            { "Čedo|Čaša|100|300|300", "Čedo|Nož|1|10|10", "Ćiro|Čaša|3|9|9", "Ćiro|Ćup|1|5|5", "Ćiro|Zvono|1|4|4",
                "Žarko|Nož|2|20|20", "Žarko|Njoki|1|10|10" } },
        // OPIS, NAZIV, JED_M, the twelve months and the year: Čedo's
        // cancelled invoice left out, Dinja without sales too, and the
        // knives of a service line, another warehouse and another year.
        { "art_mj.rpt", "{Artikli_Mjeseci.SKLADISTE}=1 AND {Artikli_Mjeseci.GODINA}=2012", 16,
            { "C-4|Čaša|kom|0|0|10|0|0|0|0|0|0|0|0|0|10", "C-3|Ćup|kom|0|0|1|0|0|0|0|0|0|0|0|0|1",
                "N-1|Nož|kom|0|0|3|0|0|0|0|0|0|0|0|0|3", "N-2|Njoki|kom|0|0|1|0|0|0|0|0|0|0|0|0|1",
                "Z-5|Zvono|kom|0|0|1|0|0|0|0|0|0|0|0|0|1" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.layout);
        const QString selection = QString::fromLatin1(c.selection);
        const QStringList whole = test::layoutRows(company.db(), c.layout, selection, pickerMarks);
        QStringList rows;
        for (const QString &row : whole)
            rows << row.section(u'|', 0, c.fields - 1);
        EXPECT_EQ(rows.join(u'\n').toStdString(), c.rows.join(u'\n').toStdString());
        // However many of its first keys are read ahead of the rest.
        reports::ReportLayout layout = test::systemLayout(c.layout);
        if (layout.firstKeys.query.isEmpty())
            continue;
        for (const int ahead : {1, 2, 3, 1000}) {
            layout.firstKeys.count = ahead;
            EXPECT_EQ(test::layoutRows(company.db(), layout, selection, pickerMarks), whole) << ahead;
        }
    }
}

// A group named with nothing sorts with the articles without a group, its
// articles among theirs by name, however many are read ahead.
TEST_F(NameOrderedSums, TheStockByGroupReadsAGroupNamedWithNothingAmongTheArticlesWithoutOne)
{
    db::Database &db = company.db();
    const qint64 prazna = db.insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES ('')"));
    const qint64 alat = db.insert(QStringLiteral("INSERT INTO ARTIKLI (OPIS, NAZIV, JED_M, GRUPA_A) VALUES ('A-7', 'Alat', 'kom', ?)"),
        { prazna });
    db.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA,"
                           " \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") VALUES (1, 2012, 20, ?, 1, 1, 1)"),
        { alat });
    const QString selection = QStringLiteral("{NABAVE.SKLADISTE}=1 AND {NABAVE.GODINA}=2012");
    reports::ReportLayout layout = test::systemLayout("stanje_s_g.rpt");
    reports::ReportLayout whole = layout;
    whole.firstKeys = {};
    const QStringList rows = test::layoutRows(db, whole, selection, pickerMarks);
    ASSERT_TRUE(rows.first().startsWith(QStringLiteral("|A-7|Alat|")));
    for (const int ahead : {1, 2, 3}) {
        layout.firstKeys.count = ahead;
        EXPECT_EQ(test::layoutRows(db, layout, selection, pickerMarks).join(u'\n').toStdString(),
            rows.join(u'\n').toStdString()) << ahead;
    }
}

} // namespace
