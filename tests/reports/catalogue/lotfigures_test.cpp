// The stock lot by lot, read from its layout over a few receiving notes:
// the notes in number order whatever order they were written in, each
// note's lots in the Croatian order of their names (č before ć, which
// their bytes sort the other way round) rather than their codes' order,
// and only lots still holding goods of the warehouse and year chosen.

#include "../layoutrows.h"

#include "support/tempcompany.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

class LotFigures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db::Database &db = company.db();
        // Written in an order against their names', so that the codes'
        // order is not the names'.
        const auto article = [&](const char *opis, const char *naziv) {
            return db.insert(QStringLiteral("INSERT INTO ARTIKLI (OPIS, NAZIV, JED_M) VALUES (?, ?, 'kom')"),
                { QString::fromUtf8(opis), QString::fromUtf8(naziv) });
        };
        const qint64 zito = article("Z-1", "Žito");
        const qint64 cevapi = article("C-2", "Ćevapi");
        const qint64 caj = article("C-3", "Čaj");
        const qint64 ananas = article("A-4", "Ananas");
        const struct
        {
            int skladiste, godina, primka;
            qint64 artikl;
            double kolicina, nabavna, prodajna;
        } lots[] = {
            { 1, 2012, 7, zito, 2, 3, 5 },
            { 1, 2012, 7, cevapi, 1, 4, 6 },
            { 1, 2012, 7, caj, 3, 2, 2.5 },
            { 1, 2012, 7, ananas, 0, 9, 9 },
            { 1, 2012, 3, ananas, 4, 1.5, 2 },
            // Nothing left, or only a rounding error of a sale.
            { 1, 2012, 3, caj, 1e-12, 2, 2.5 },
            { 2, 2012, 3, zito, 8, 3, 5 },
            { 1, 2011, 3, zito, 9, 3, 5 },
        };
        for (const auto &l : lots)
            db.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA,"
                                   " \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") VALUES (?, ?, ?, ?, ?, ?, ?)"),
                { l.skladiste, l.godina, l.primka, l.artikl, l.kolicina, l.nabavna, l.prodajna });
    }

    test::TempCompany company;
};

// Each note's lots by name, Croatian letters in their places.
TEST_F(LotFigures, EachNoteListsItsLotsInTheOrderOfTheirNames)
{
    // PRIMKA, OPIS, NAZIV, JED_M, KOLICINA, NABAVNA_CIJENA, CIJENA,
    // NABAVNA_VRIJEDNOST, PRODAJNA_VRIJEDNOST.
    const QString selection = QStringLiteral("{NABAVE.SKLADISTE}=1 AND {NABAVE.GODINA}=2012");
    const QString expected = QStringList({ "Primka 3|A-4|Ananas|kom|4|1.5|2|6|8", "Primka 7|C-3|Čaj|kom|3|2|2.5|6|7.5",
                                             "Primka 7|C-2|Ćevapi|kom|1|4|6|4|6", "Primka 7|Z-1|Žito|kom|2|3|5|6|10" })
                                 .join(u'\n');
    const reports::ReportLayout layout = test::systemLayout("stanje_s_p.rpt");
    EXPECT_EQ(test::layoutRows(company.db(), layout, selection).join(u'\n').toStdString(), expected.toStdString());
}

} // namespace
