// The wholesale sales by customer and article (and by article group, retail too), the
// receiving notes by supplier and article, the invoices by number and by
// sales condition and, on a server, the quantities by month read their
// first customers, suppliers, groups, numbers or articles ahead of the rest: read so, each list gives the rows it gives read whole,
// in the same order, wherever the first keys end. The names differ by the
// letters whose bytes sort against their Croatian order (C Č Ć D Dž Đ),
// names being unique by that order; partners without a name tie with each
// other, and a group named with nothing ties with the articles that have no
// group.

#include "../layoutrows.h"

#include "support/tempcompany.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace velto;

namespace {

constexpr int chosenInPicker = 7;

class SalesAndNotesReadAhead : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db::Database &db = company.db();
        db.exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV, MALOPRODAJA) VALUES (1, 'Veleprodaja', 0)"));
        const auto group = [&](const char *naziv) {
            return db.insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES (?)"), { QString::fromUtf8(naziv) });
        };
        const qint64 dzem = group("Džem"), cvijece = group("Cvijeće"), dom = group("Dom"), cup = group("Ćup"),
                     dak = group("Đak"), prazna = group("");
        group("Čaj"); // no articles: it reads ahead nothing
        const struct
        {
            const char *naziv;
            qint64 grupa;
        } articles[] = { { "Džezva", dzem }, { "Čokolada", dzem }, { "Ruža", cvijece }, { "Dinja", dom },
            { "Đumbir", dom }, { "Ćup", cup }, { "Cijev", cup }, { "Đon", dak }, { "Bez grupe", 0 },
            { "Grupe nema", 99 }, { "Prazno", prazna } };
        for (const auto &a : articles)
            articleCodes << db.insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, JED_M, GRUPA_A) VALUES (?, 'kom', ?)"),
                { QString::fromUtf8(a.naziv), a.grupa });
        for (const char *naziv : { "Džemal", "Čedo", "Dario", "Ćiro", "Đuro", "Cvita", "Ana" })
            add(QString::fromUtf8(naziv));
        // Invoices under other sales conditions, one of the first (which no
        // recapitulation takes), a cancelled one, and one of the year
        // before under a number of this year's, cancelled in March.
        const struct
        {
            int godina;
            int broj;
            int uvjet;
            const char *datumStorna;
        } invoices[] = { { 2012, 101, 2, nullptr }, { 2012, 102, 3, nullptr }, { 2012, 103, 0, "2012-03-20" },
            { 2012, 104, 2, nullptr }, { 2012, 105, 1, nullptr }, { 2011, 3, 0, "2012-03-15" } };
        for (const auto &r : invoices)
            db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"SIFRA PARTNERA\","
                                   " \"UVJET PRODAJE\", STORNO, DATUM_STORNA) VALUES (1, 1, ?, ?, ?, 1, ?, ?, ?)"),
                { r.godina, r.broj, QStringLiteral("%1-03-12").arg(r.godina), r.uvjet, r.datumStorna ? 1 : 0,
                    r.datumStorna ? QVariant(QString::fromLatin1(r.datumStorna)) : QVariant() });
    }

    // A partner with an invoice and a receiving note of warehouse 1 in
    // March 2012 under one number, lines of most articles on both; every
    // partner and article marked in the picker.
    void add(const QString &naziv)
    {
        db::Database &db = company.db();
        const qint64 partner
            = db.insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES (?)"), { naziv.isEmpty() ? QVariant() : QVariant(naziv) });
        const int broj = ++documents;
        db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"SIFRA PARTNERA\","
                               " STORNO) VALUES (1, 1, 2012, ?, '2012-03-10', ?, 0)"),
            { broj, partner });
        db.exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, \"SIFRA DOBAVLJACA\")"
                               " VALUES (1, 2012, ?, '2012-03-10', ?)"),
            { broj, partner });
        for (qsizetype a = 0; a < articleCodes.size(); ++a) {
            if ((broj + a) % 4 == 0)
                continue;
            const double kolicina = broj + a;
            db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, RBR_STAVKE,"
                                   " TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, VRIJEDNOST_, POREZ_IZNOS, UKUPNO_)"
                                   " VALUES (1, 1, 2012, ?, ?, 'ART', ?, 1, ?, ?, ?, ?)"),
                { broj, a + 1, articleCodes[a], kolicina, kolicina * 4, kolicina, kolicina * 5 });
            db.exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, RBR_STAVKE, TIP_STAVKE,"
                                   " SIFRA, KOLICINA, NETTO_FAKTURNA_VRIJEDNOST, NABAVNA_VRIJEDNOST)"
                                   " VALUES (1, 2012, ?, ?, 'ART', ?, ?, ?, ?)"),
                { broj, a + 1, articleCodes[a], kolicina, kolicina * 3, kolicina * 2 });
        }
        db.exec(QStringLiteral("DELETE FROM OZNAKE_ISPISA WHERE Multiuser_sifra = ?"), { chosenInPicker });
        for (const char *table : { "PARTNERI", "ARTIKLI" })
            db.exec(QStringLiteral("INSERT INTO OZNAKE_ISPISA (Multiuser_sifra, TABLICA, SIFRA) SELECT ?, ?, SIFRA FROM %1")
                        .arg(QLatin1String(table)),
                { chosenInPicker, QLatin1String(table) });
    }

    reports::ReportData read(const reports::ReportLayout &layout, const char *selection)
    {
        return reports::readReportData(company.db(), layout, reports::parseSelection(QString::fromUtf8(selection)),
            chosenInPicker);
    }

    std::string rowsOf(const reports::ReportLayout &layout, const char *selection)
    {
        return test::layoutRows(company.db(), layout, QString::fromUtf8(selection), chosenInPicker)
            .join(u'\n')
            .toStdString();
    }

    // The keys the layout's statement gives for its count.
    QSet<QString> firstKeys(const reports::ReportLayout &layout, const char *selection)
    {
        db::Database &db = company.db();
        QSet<QString> keys;
        for (const QVariant &key : reports::readFirstKeys(db, layout, layout.queryOn(db.onServer()),
                 reports::parseSelection(QString::fromUtf8(selection)), chosenInPicker))
            keys.insert(key.toString());
        return keys;
    }

    // Read with each count of first keys ahead, the list gives the rows
    // it gives read whole; with names that tie, or where the engine reads
    // the list whole, only that (rowsOnly), else the keys also cut the rows
    // within them, after a whole key.
    void readsAheadAsWhole(const char *file, const char *selection, const QList<int> &counts, bool rowsOnly)
    {
        reports::ReportLayout layout = test::systemLayout(file);
        reports::ReportLayout whole = layout;
        whole.firstKeys = {};
        const reports::ReportData all = read(whole, selection);
        const int keyField = all.requiredField(layout.firstKeys.field);
        for (const int count : counts) {
            SCOPED_TRACE(QStringLiteral("%1, %2 ahead%3")
                             .arg(QLatin1String(file))
                             .arg(count)
                             .arg(rowsOnly ? QLatin1String(", rows only") : QLatin1String())
                             .toStdString());
            layout.firstKeys.count = count;
            EXPECT_EQ(rowsOf(layout, selection), rowsOf(whole, selection));
            if (rowsOnly)
                continue;
            // The cut falls within the rows, after a whole name.
            const QSet<QString> keys = firstKeys(layout, selection);
            qsizetype ahead = 0;
            while (ahead < all.rows.size() && keys.contains(all.rows[ahead][keyField].toString()))
                ++ahead;
            EXPECT_GT(ahead, 0);
            EXPECT_LT(ahead, all.rows.size());
            for (qsizetype r = ahead; r < all.rows.size(); ++r)
                EXPECT_FALSE(keys.contains(all.rows[r][keyField].toString())) << r;
        }
    }

    test::TempCompany company;
    QList<qint64> articleCodes;
    int documents = 0;
};

constexpr const char *salesInMarch = "{RACUNI.SKLADISTE}=1 AND {RACUNI.GODINA}=2012 AND {RACUNI.DATUM}>=DATE(2012,3,1)"
                                     " AND {RACUNI.DATUM}<=DATE(2012,3,31)";
constexpr const char *entriesInMarch = "{Rekapitulacije računa.SKLADISTE}=1 AND {Rekapitulacije računa.IRA}=1"
                                       " AND {Rekapitulacije računa.GODINA}=2012"
                                       " AND {Rekapitulacije računa.DATUM}>=DATE(2012,3,1)"
                                       " AND {Rekapitulacije računa.DATUM}<=DATE(2012,3,31)";
constexpr const char *monthsOf2012 = "{Artikli_Mjeseci.SKLADISTE}=1 AND {Artikli_Mjeseci.GODINA}=2012";
constexpr const char *notesInMarch = "{PRIMKE.SKLADISTE}=1 AND {PRIMKE.GODINA}=2012 AND {PRIMKE.DATUM}>=DATE(2012,3,1)"
                                     " AND {PRIMKE.DATUM}<=DATE(2012,3,31)";

TEST_F(SalesAndNotesReadAhead, TheRowsReadAheadOpenTheListReadWhole)
{
    // The count is of customers or suppliers; of articles for the groups,
    // whose keys end with the group that reaches it; of sales conditions'
    // numbers for the recapitulations by number and by sales condition.
    // The retail sales read the same statements over a retail warehouse.
    // The quantities by month read their first articles ahead on a server
    // only (a file walks the names).
    const struct
    {
        const char *layout;
        const char *selection;
        QList<int> counts;
        bool retail;
        bool serverOnly = false;
    } cases[] = {
        { "p_v_art.rpt", salesInMarch, { 1, 2, 3, 5 }, false },
        { "rek_prim_d_a.rpt", notesInMarch, { 1, 2, 4, 6 }, false },
        { "p_v_art_g.rpt", salesInMarch, { 1, 2, 3, 5, 8 }, false },
        { "p_m_art_g.rpt", salesInMarch, { 1, 2, 3, 5, 8 }, true },
        { "rek_vrac.rpt", entriesInMarch, { 1, 2, 3, 5 }, false },
        { "rek_vrac_k.rpt", entriesInMarch, { 1, 2, 3, 5 }, false },
        { "rek_vrac_uvjeti_p.rpt", entriesInMarch, { 1, 2, 3, 5, 8 }, false },
        { "art_mj.rpt", monthsOf2012, { 1, 2, 5, 10 }, false, true },
    };
    enum class Unnamed { None, GoneCustomer, Nameless };
    for (const Unnamed unnamed : { Unnamed::None, Unnamed::GoneCustomer, Unnamed::Nameless }) {
        const bool nameless = unnamed != Unnamed::None;
        // An invoice whose customer is gone, unnamed in the recapitulation.
        if (unnamed == Unnamed::GoneCustomer)
            company.db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM,"
                                             " \"SIFRA PARTNERA\", STORNO) VALUES (1, 1, 2012, 99, '2012-03-11', 999, 0)"));
        // Two partners without a name, which a file sorts first and a
        // server last, among the rows.
        if (unnamed == Unnamed::Nameless) {
            add({});
            add({});
        }
        for (const auto &c : cases) {
            company.db().exec(QStringLiteral("UPDATE SKLADISTA SET MALOPRODAJA = ? WHERE SIFRA = 1"), { c.retail ? 1 : 0 });
            readsAheadAsWhole(c.layout, c.selection, c.counts, nameless || (c.serverOnly && !company.db().onServer()));
        }
    }
}

// The retail sales by customer and article read their first articles ahead
// only where the period's invoices are all of one customer (a shop's till),
// whose rows the articles' order alone gives; with more customers the list
// is read whole at once.
TEST_F(SalesAndNotesReadAhead, TheRetailSalesReadTheFirstArticlesAheadForOneCustomerOnly)
{
    db::Database &db = company.db();
    db.exec(QStringLiteral("UPDATE SKLADISTA SET MALOPRODAJA = 1"));
    const reports::ReportLayout layout = test::systemLayout("p_m_art.rpt");
    EXPECT_TRUE(firstKeys(layout, salesInMarch).isEmpty());
    db.exec(QStringLiteral("UPDATE RACUNI SET \"SIFRA PARTNERA\" = (SELECT MIN(SIFRA) FROM PARTNERI)"));
    readsAheadAsWhole("p_m_art.rpt", salesInMarch, { 1, 2, 3, 5, 8 }, false);
}

// The sales by group read nothing ahead where the period has no invoice of
// a warehouse of their kind (the shop's report over the wholesale
// warehouse's year, or the other way round): the whole read finds no
// lines, and its first keys would cost a walk of every group first.
TEST_F(SalesAndNotesReadAhead, TheSalesByGroupReadNothingAheadOverAWarehouseOfTheOtherKind)
{
    const struct
    {
        const char *layout;
        int maloprodaja;
        bool ahead;
    } cases[] = { { "p_v_art_g.rpt", 0, true }, { "p_v_art_g.rpt", 1, false }, { "p_m_art_g.rpt", 1, true },
        { "p_m_art_g.rpt", 0, false } };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 over MALOPRODAJA %2").arg(QLatin1String(c.layout)).arg(c.maloprodaja).toStdString());
        company.db().exec(QStringLiteral("UPDATE SKLADISTA SET MALOPRODAJA = ? WHERE SIFRA = 1"), { c.maloprodaja });
        EXPECT_EQ(!firstKeys(test::systemLayout(c.layout), salesInMarch).isEmpty(), c.ahead);
    }
}

TEST_F(SalesAndNotesReadAhead, TheRetailReceiptsReadAheadOpenTheListsReadWhole)
{
    // Retail receipts on days apart, one cancelled on a later day, so that
    // a day's sums must not be split across the cut; read by day and by
    // number.
    const struct
    {
        int broj;
        const char *datum;
        const char *datumStorna;
    } receipts[] = { { 201, "2012-03-03", nullptr }, { 202, "2012-03-03", nullptr }, { 203, "2012-03-05", "2012-03-08" },
        { 204, "2012-03-08", nullptr }, { 205, "2012-03-21", nullptr } };
    const auto receipt = [&](int broj, const QVariant &datum, const QVariant &datumStorna, int storno) {
        company.db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM,"
                                         " \"SIFRA PARTNERA\", \"UVJET PRODAJE\", STORNO, DATUM_STORNA)"
                                         " VALUES (1, 1, 2012, ?, ?, 1, 1, ?, ?)"),
            { broj, datum, storno, datumStorna });
    };
    for (const auto &r : receipts)
        receipt(r.broj, QString::fromLatin1(r.datum), r.datumStorna ? QVariant(QString::fromLatin1(r.datumStorna)) : QVariant(),
            r.datumStorna ? 1 : 0);
    // A selection without dates takes a receipt without one, and a
    // cancellation without its date: a file sorts such a day before the
    // others, a server after them.
    constexpr const char *entriesOfTheYear = "{Rekapitulacije računa.SKLADISTE}=1 AND {Rekapitulacije računa.IRA}=1"
                                             " AND {Rekapitulacije računa.GODINA}=2012";
    enum class Dateless { None, Receipt, Cancellation };
    const struct
    {
        Dateless dateless;
        const char *selection;
    } cases[] = { { Dateless::None, entriesInMarch }, { Dateless::None, entriesOfTheYear },
        { Dateless::Receipt, entriesOfTheYear }, { Dateless::Receipt, entriesInMarch },
        { Dateless::Cancellation, entriesOfTheYear } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.selection);
        company.db().exec(QStringLiteral("DELETE FROM RACUNI WHERE \"BROJ RACUNA\" = 206"));
        if (c.dateless == Dateless::Receipt)
            receipt(206, QVariant(), QVariant(), 0);
        if (c.dateless == Dateless::Cancellation)
            receipt(206, QStringLiteral("2012-03-04"), QVariant(), 1);
        // Only a dateless day of the selection leaves nothing to cut at.
        const bool withoutCut = c.dateless != Dateless::None && c.selection == entriesOfTheYear;
        readsAheadAsWhole("rek_mrac_dan.rpt", c.selection, { 1, 2, 4 }, withoutCut);
        readsAheadAsWhole("rek_mrac.rpt", c.selection, { 1, 2, 4 }, false);
    }
}

// A recapitulation of one sales condition reads nothing ahead where the
// selection's first thousand invoices by number hold none of it (a
// wholesale warehouse's retail receipts), since its keys would cost the
// walk of every entry first; a thousand and one invoices on, the retail
// receipt is among them again.
TEST_F(SalesAndNotesReadAhead, TheRecapitulationsReadNothingAheadPastAThousandInvoicesOfAnotherCondition)
{
    db::Database &db = company.db();
    db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"SIFRA PARTNERA\","
                           " \"UVJET PRODAJE\", STORNO)"
                           " WITH RECURSIVE N (BROJ) AS (SELECT 1001 UNION ALL SELECT BROJ + 1 FROM N WHERE BROJ < 2000)"
                           " SELECT 1, 1, 2012, BROJ, '2012-03-14', 1, 2, 0 FROM N"));
    db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"SIFRA PARTNERA\","
                           " \"UVJET PRODAJE\", STORNO) VALUES (1, 1, 2012, 2001, '2012-03-15', 1, 1, 0)"));
    const struct
    {
        const char *selection;
        bool retailAhead;
    } cases[] = {
        { "{Rekapitulacije računa.SKLADISTE}=1 AND {Rekapitulacije računa.IRA}=1"
          " AND {Rekapitulacije računa.GODINA}=2012 AND {Rekapitulacije računa.Broj}>=1001",
            false },
        { "{Rekapitulacije računa.SKLADISTE}=1 AND {Rekapitulacije računa.IRA}=1"
          " AND {Rekapitulacije računa.GODINA}=2012 AND {Rekapitulacije računa.Broj}>=1002",
            true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.selection);
        for (const char *retail : { "rek_mrac.rpt", "rek_mrac_dan.rpt" }) {
            EXPECT_EQ(firstKeys(test::systemLayout(retail), c.selection).isEmpty(), !c.retailAhead) << retail;
            readsAheadAsWhole(retail, c.selection, { 1, 2 }, true);
        }
        EXPECT_FALSE(firstKeys(test::systemLayout("rek_vrac.rpt"), c.selection).isEmpty());
    }
}

} // namespace
