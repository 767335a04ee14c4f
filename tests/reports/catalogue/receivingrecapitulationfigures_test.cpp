// The figures of the receiving-note recapitulations, read from their
// layouts over a small set of notes: each note of the selection with the
// sums of all its lines (a note without lines at nothing, a note whose
// supplier is gone unnamed), and the article lines summed by supplier and
// article for the partners and articles marked in the picker.

#include "../layoutrows.h"

#include "support/tempcompany.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

constexpr int oznake = 7;

class ReceivingRecapitulationFigures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db::Database &db = company.db();
        const qint64 alfa = db.insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES ('Alfa')"));
        const qint64 beta = db.insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES ('Beta')"));
        const qint64 vijak = db.insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV) VALUES ('Vijak')"));
        const qint64 cavao = db.insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV) VALUES ('Čavao')"));
        // Note 2 has no lines and a supplier that is gone; a note of 2011 has
        // note 3's number.
        const struct
        {
            int godina, broj;
            qint64 dobavljac;
        } notes[] = { { 2012, 1, alfa }, { 2012, 2, 999 }, { 2012, 3, beta }, { 2012, 5, alfa }, { 2011, 3, alfa } };
        for (const auto &n : notes)
            db.exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, \"SIFRA DOBAVLJACA\")"
                                   " VALUES (1, ?, ?, '2012-03-10', ?)"),
                { n.godina, n.broj, n.dobavljac });
        // A cost line ('TRO') counts in a note's sums but is no article.
        const struct
        {
            int godina, broj, rbr;
            const char *tip;
            qint64 sifra;
            double kolicina, fakturna, nabavna, prodajna;
        } lines[] = {
            { 2012, 1, 1, "ART", vijak, 2, 10, 12, 20 },
            { 2012, 1, 2, "ART", cavao, 1, 5, 6, 9 },
            { 2012, 1, 3, "TRO", 0, 1, 1.5, 1.5, 0 },
            { 2012, 3, 1, "ART", vijak, 4, 40, 44, 80 },
            { 2012, 5, 1, "ART", vijak, 3, 30, 33, 60 },
            { 2011, 3, 1, "ART", vijak, 100, 1000, 1000, 1000 },
        };
        for (const auto &l : lines)
            db.exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, RBR_STAVKE, TIP_STAVKE, SIFRA,"
                                   " KOLICINA, NETTO_FAKTURNA_VRIJEDNOST, NABAVNA_VRIJEDNOST, VRIJEDNOST)"
                                   " VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                { l.godina, l.broj, l.rbr, QString::fromLatin1(l.tip), l.sifra, l.kolicina, l.fakturna, l.nabavna,
                    l.prodajna });
        // Alfa and Beta chosen, and the screw alone of the articles.
        for (const auto &[tablica, sifra] : { std::pair { "PARTNERI", alfa }, std::pair { "PARTNERI", beta },
                 std::pair { "ARTIKLI", vijak } })
            db.exec(QStringLiteral("INSERT INTO OZNAKE_ISPISA (Multiuser_sifra, TABLICA, SIFRA) VALUES (?, ?, ?)"),
                { oznake, QString::fromLatin1(tablica), sifra });
    }

    QStringList rowsOf(const char *layout, const char *selection)
    {
        return test::layoutRows(company.db(), layout, selection, oznake);
    }

    test::TempCompany company;
};

constexpr const char *byNumber = "{PRIMKE.SKLADISTE}=1 AND {PRIMKE.GODINA}=2012 AND {PRIMKE.BROJ PRIMKE}>=1"
                                 " AND {PRIMKE.BROJ PRIMKE}<=3 AND {PRIMKE.DATUM}>=DATE(2012,3,1)"
                                 " AND {PRIMKE.DATUM}<=DATE(2012,3,31)";

TEST_F(ReceivingRecapitulationFigures, EachNoteCarriesTheSumsOfAllItsLines)
{
    // BROJ, DATUM, DOBAVLJAC, DOKUMENT, FAKTURNA, NABAVNA, PRODAJNA.
    const QStringList inOrder { "1|2012-03-10|Alfa||16.5|19.5|29", "2|2012-03-10|||0|0|0",
        "3|2012-03-10|Beta||40|44|80" };
    EXPECT_EQ(rowsOf("rek_prim.rpt", byNumber).join(u'\n').toStdString(), inOrder.join(u'\n').toStdString());
    // By supplier, Alfa before Beta; the gone one's note (no name) sorts
    // where the engine puts an empty name.
    QStringList bySupplier = rowsOf("rek_prim_d.rpt", byNumber);
    EXPECT_EQ(bySupplier.removeAll(inOrder[1]), 1);
    EXPECT_EQ(bySupplier.join(u'\n').toStdString(), (inOrder[0] + u'\n' + inOrder[2]).toStdString());
}

TEST_F(ReceivingRecapitulationFigures, TheArticleLinesAreSummedBySupplierAndArticleChosen)
{
    // DOBAVLJAC, ARTIKAL, KOLICINA, FAKTURNA, NABAVNA (the supplier's code
    // after them): the nail is not chosen, the cost line is no article,
    // 2011 lies outside.
    QStringList rows = rowsOf("rek_prim_d_a.rpt",
        "{PRIMKE.SKLADISTE}=1 AND {PRIMKE.GODINA}=2012 AND {PRIMKE.DATUM}>=DATE(2012,3,1)"
        " AND {PRIMKE.DATUM}<=DATE(2012,3,31)");
    for (QString &row : rows)
        row = row.section(u'|', 0, 4);
    EXPECT_EQ(rows.join(u'\n').toStdString(), "Alfa|Vijak|5|40|45\nBeta|Vijak|4|40|44");
}

} // namespace
