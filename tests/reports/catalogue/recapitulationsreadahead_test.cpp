// The recapitulations that read the keys of their first rows ahead give,
// wherever their first keys cut them, the rows of their statement read
// whole, in its order: the first articles by Croatian name, among names
// whose letters sort apart from their bytes (č, ć, dž, đ, lj, nj, š, ž), and
// a movement whose article is gone, which a file sorts before every name;
// the first days of a warehouse's year, each kind of document and each
// cancellation on a day of its own; the articles sold on invoices by
// group, with and without a chosen group; the retail and the wholesale
// tax by rate, tax group and article.

#include "../layoutrows.h"
#include "../stockdocumentkinds.h"

#include "support/tempcompany.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

const test::StockDocumentKind &kindOf(const char *header)
{
    for (const test::StockDocumentKind &kind : test::stockDocumentKinds)
        if (QLatin1String(kind.header) == QLatin1String(header))
            return kind;
    throw std::invalid_argument(header);
}

QString cardSelection(int skladiste, const char *od, const char *doDana)
{
    return QStringLiteral("{Rekapitulacija kartica artikala.SKLADISTE}=%1 AND {Rekapitulacija kartica artikala.GODINA}=2012"
                          " AND {Rekapitulacija kartica artikala.DATUM}>=%2 AND {Rekapitulacija kartica artikala.DATUM}<=%3")
        .arg(skladiste)
        .arg(QLatin1String(od), QLatin1String(doDana));
}

reports::ReportLayout readAhead(reports::ReportLayout layout, int count)
{
    layout.firstKeys.count = count;
    return layout;
}

reports::ReportLayout readWhole(reports::ReportLayout layout)
{
    layout.firstKeys = {};
    return layout;
}

class RecapitulationsReadAhead : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db::Database &db = company.db();
        // Bačva, first by name, moves in warehouse 2 alone, with the last.
        for (const char *naziv : { "Žica", "Cijev", "Šaraf", "Čavao", "Njihalo", "Ćup", "Dlijeto", "Lopata", "Džep",
                 "Zakovica", "Đubrivo", "Nož", "Ljestve", "Sajla", "Bačva" })
            artikli << db.insert(QStringLiteral("INSERT INTO ARTIKLI (OPIS, NAZIV) VALUES (?, ?)"),
                { QString::fromUtf8(naziv).left(2), QString::fromUtf8(naziv) });
        const qint64 bacva = artikli.takeLast();
        QList<test::StockLine> primljeno;
        for (const qint64 sifra : std::as_const(artikli))
            primljeno << test::StockLine { sifra, 10.0 + double(sifra % 7), 2.0, 3.5 };
        test::insertStockDocument(db, kindOf("PRIMKE"), 1, 2012, 1, { { QStringLiteral("DATUM"), QStringLiteral("2012-03-05") } },
            primljeno);
        test::insertStockDocument(db, kindOf("PRIMKE"), 2, 2012, 1, { { QStringLiteral("DATUM"), QStringLiteral("2012-03-05") } },
            { { bacva, 4, 1, 2 }, { artikli.first(), 1, 2, 3.5 } });
        // Sold in March, the second invoice cancelled in April.
        for (const auto &[broj, storno, prodano] :
            { std::tuple { 1, false, QList<int> { 1, 3, 5, 8 } }, std::tuple { 2, true, QList<int> { 3, 10 } } }) {
            QVariantMap header { { QStringLiteral("DATUM"), QStringLiteral("2012-03-10") }, { QStringLiteral("SKIDA"), -1 } };
            if (storno) {
                header.insert(QStringLiteral("STORNO"), -1);
                header.insert(QStringLiteral("DATUM_STORNA"), QStringLiteral("2012-04-02"));
            }
            QList<test::StockLine> lines;
            for (const int i : prodano)
                lines << test::StockLine { artikli.at(i), 2, 2, 4 };
            test::insertStockDocument(db, kindOf("RACUNI"), 1, 2012, broj, header, lines);
        }
    }

    // The layout read ahead by each count gives the rows it gives read
    // whole, which are some.
    void expectEveryCut(const reports::ReportLayout &layout, const QString &selection, const QList<int> &counts)
    {
        const QStringList whole = test::layoutRows(company.db(), readWhole(layout), selection);
        ASSERT_FALSE(whole.isEmpty());
        for (const int count : counts) {
            SCOPED_TRACE(count);
            EXPECT_EQ(test::layoutRows(company.db(), readAhead(layout, count), selection).join(u'\n').toStdString(),
                whole.join(u'\n').toStdString());
        }
    }

    // From one article ahead to more than there are.
    QList<int> everyCount() const
    {
        QList<int> counts;
        for (int count = 1; count <= artikli.size() + 2; ++count)
            counts << count;
        return counts;
    }

    test::TempCompany company;
    QList<qint64> artikli;
};

TEST_F(RecapitulationsReadAhead, TheCardsRecapitulationGivesItsRowsWhereverItsFirstArticlesEnd)
{
    const reports::ReportLayout layout = test::systemLayout("rek_kart_art.rpt");
    const struct
    {
        const char *what;
        QString selection;
    } cases[] = {
        { "March", cardSelection(1, "DATE(2012,3,1)", "DATE(2012,3,31)") },
        { "April: the cancellation alone", cardSelection(1, "DATE(2012,4,1)", "DATE(2012,4,30)") },
        { "another warehouse: the first article by name and the last", cardSelection(2, "DATE(2012,3,1)", "DATE(2012,3,31)") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        expectEveryCut(layout, c.selection, everyCount());
    }
    QStringList names;
    for (const QString &row : test::layoutRows(company.db(), layout, cases[0].selection))
        names << row.section(u'|', 1, 1);
    EXPECT_EQ(names.join(u' ').toStdString(),
        "Cijev Čavao Ćup Dlijeto Džep Đubrivo Lopata Ljestve Nož Njihalo Sajla Šaraf Zakovica Žica");
}

// A movement of an article that is gone, in a document of any kind the
// card holds, gives its unnamed row where the statement read whole puts it
// (before every name on a file), however few articles are read ahead.
TEST_F(RecapitulationsReadAhead, AMovementOfAGoneArticleKeepsItsPlaceInTheCardsRecapitulation)
{
    db::Database &db = company.db();
    const reports::ReportLayout layout = test::systemLayout("rek_kart_art.rpt");
    const QString march = cardSelection(1, "DATE(2012,3,1)", "DATE(2012,3,31)");
    for (const test::StockDocumentKind &kind : test::stockDocumentKinds) {
        SCOPED_TRACE(kind.header);
        QVariantMap header { { QStringLiteral("RBR_TK"), 700 } };
        if (test::hasDate(kind))
            header.insert(QStringLiteral("DATUM"), QStringLiteral("2012-03-12"));
        if (kind.ira)
            header.insert(QStringLiteral("SKIDA"), -1);
        test::insertStockDocument(db, kind, 1, 2012, 7, header, { { 998, 3, 1, 2 } });
        expectEveryCut(layout, march, { 1, 3 });
        db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = 998").arg(QLatin1String(kind.lines), QLatin1String(kind.article)));
    }
}

// The articles sold on invoices by group: groups written against the order
// of their names, articles without a group (none, one that is gone and no
// code at all), a service line, an invoice of book 2, one cancelled within
// March and one in April, then a line of an article that is gone. The
// articles without a group come where a missing name sorts (first on a
// file, last on a server), in the order of their group codes.
TEST_F(RecapitulationsReadAhead, TheArticlesRecapitulationGivesItsRowsWhereverItsFirstArticlesEnd)
{
    db::Database &db = company.db();
    const auto group = [&](const char *naziv) {
        return db.insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES (?)"), { QString::fromUtf8(naziv) });
    };
    const qint64 sljunak = group("Šljunak");
    const qint64 alati = group("Alati");
    const qint64 celik = group("Čelik");
    // Žica .. Đubrivo as written in SetUp; Nož, Ljestve and Sajla keep group 0.
    const QVariant grupe[] = { celik, celik, alati, alati, sljunak, sljunak, 0, 77, QVariant(), alati, celik };
    for (std::size_t i = 0; i < std::size(grupe); ++i)
        db.exec(QStringLiteral("UPDATE ARTIKLI SET GRUPA_A = ? WHERE SIFRA = ?"), { grupe[i], artikli.at(qsizetype(i)) });
    const auto invoice = [&](int ira, int broj, const char *datum, const char *storno) {
        db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, STORNO, DATUM_STORNA)"
                               " VALUES (1, ?, 2012, ?, ?, ?, ?)"),
            { ira, broj, QLatin1String(datum), storno ? -1 : 0, storno ? QVariant(QLatin1String(storno)) : QVariant() });
    };
    int rbr = 0;
    const auto line = [&](int ira, int broj, const char *tip, qint64 sifra, double kolicina) {
        db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, RBR_STAVKE, TIP_STAVKE,"
                               " SIFRA, BROJ_PRIMKE, KOLICINA, VRIJEDNOST_, POREZ_IZNOS, UKUPNO_)"
                               " VALUES (1, ?, 2012, ?, ?, ?, ?, 1, ?, ?, ?, ?)"),
            { ira, broj, ++rbr, QLatin1String(tip), sifra, kolicina, 10 * kolicina, 2.5 * kolicina, 12.5 * kolicina });
    };
    invoice(1, 11, "2012-03-05", nullptr);
    for (qsizetype i = 0; i < artikli.size(); ++i)
        line(1, 11, "ART", artikli.at(i), double(i + 1));
    line(1, 11, "USL", artikli.first(), 50);
    invoice(1, 12, "2012-03-20", "2012-03-25");
    line(1, 12, "ART", artikli.at(2), 3);
    line(1, 12, "ART", artikli.at(7), 4);
    invoice(2, 11, "2012-03-15", nullptr);
    line(2, 11, "ART", artikli.at(4), 6);
    line(2, 11, "ART", artikli.at(12), 7);

    const reports::ReportLayout layout = test::systemLayout("rek_art.rpt");
    const auto selection = [](int od, int doBroja, const QString &grupa, const char *datumOd, const char *datumDo) {
        return QStringLiteral("{UPISI_RACUNA.SKLADISTE}=1 AND {UPISI_RACUNA.GODINA}=2012 AND {UPISI_RACUNA.BROJ}>=%1"
                              " AND {UPISI_RACUNA.BROJ}<=%2%3 AND {UPISI_RACUNA.DATUM}>=%4 AND {UPISI_RACUNA.DATUM}<=%5")
            .arg(od)
            .arg(doBroja)
            .arg(grupa, QLatin1String(datumOd), QLatin1String(datumDo));
    };
    const QString alatiAlone = QStringLiteral(" AND {GRUPA_ARTIKLA.GRUPA_A}=%1").arg(alati);
    const QString sljunakAlone = QStringLiteral(" AND {GRUPA_ARTIKLA.GRUPA_A}=%1").arg(sljunak);
    const QString march = selection(1, 99, {}, "DATE(2012,3,1)", "DATE(2012,3,31)");
    const struct
    {
        const char *what;
        QString selection;
    } cases[] = {
        { "March", march },
        { "April: the cancellation alone", selection(1, 99, {}, "DATE(2012,4,1)", "DATE(2012,4,30)") },
        { "numbers 11 to 11 of both books", selection(11, 11, {}, "DATE(2012,3,1)", "DATE(2012,3,31)") },
        { "the tools alone", selection(1, 99, alatiAlone, "DATE(2012,3,1)", "DATE(2012,3,31)") },
        { "the gravel alone, last of the groups",
            selection(1, 99, sljunakAlone, "DATE(2012,3,1)", "DATE(2012,3,31)") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        expectEveryCut(layout, c.selection, everyCount());
    }

    QStringList order;
    for (const QString &row : test::layoutRows(db, layout, march))
        order << row.section(u'|', 0, 0) + u':' + row.section(u'|', 2, 2);
    const QString withoutGroup = QStringLiteral(":Džep :Dlijeto :Ljestve :Nož :Sajla :Lopata");
    const QString grouped = QStringLiteral("Alati:Čavao Alati:Šaraf Alati:Zakovica Čelik:Cijev Čelik:Đubrivo Čelik:Žica"
                                           " Šljunak:Ćup Šljunak:Njihalo");
    // A file sorts the missing group first, and its missing code first
    // among the codes; a server both last.
    const QString expected = db.onServer()
        ? grouped + QStringLiteral(" :Dlijeto :Ljestve :Nož :Sajla :Lopata :Džep")
        : withoutGroup + u' ' + grouped;
    EXPECT_EQ(order.join(u' ').toStdString(), expected.toStdString());

    SCOPED_TRACE("a line of an article that is gone");
    line(1, 11, "ART", 998, 5);
    expectEveryCut(layout, march, { 1, 3 });
}

TEST_F(RecapitulationsReadAhead, TheDocumentsRecapitulationGivesItsRowsWhereverItsFirstDaysEnd)
{
    db::Database &db = company.db();
    // Kind i on the (2i+1)th of March, cancelled on the day after.
    int i = 0;
    for (const test::StockDocumentKind &kind : test::stockDocumentKinds) {
        const QString day = QStringLiteral("2012-03-%1").arg(2 * i + 1, 2, 10, QLatin1Char('0'));
        QVariantMap header { { QStringLiteral("RBR_TK"), 100 + i } };
        if (test::hasDate(kind))
            header.insert(QStringLiteral("DATUM"), day);
        if (kind.ira)
            header.insert(QStringLiteral("SKIDA"), -1);
        if (kind.storno) {
            header.insert(QStringLiteral("STORNO"), -1);
            header.insert(QStringLiteral("DATUM_STORNA"), QStringLiteral("2012-03-%1").arg(2 * i + 2, 2, 10, QLatin1Char('0')));
            header.insert(QStringLiteral("STORNO_RBR_TK"), 200 + i);
        }
        test::insertStockDocument(db, kind, 1, 2012, 20, header, { { artikli.at(i % artikli.size()), 2, 1.5, 2.5 } });
        ++i;
    }
    const reports::ReportLayout layout = test::systemLayout("rek_dok.rpt");
    const auto period = [](int skladiste, const char *od, const char *doDana) {
        return QStringLiteral("{Rekapitulacija svih dokumenata.SKLADISTE}=%1 AND {Rekapitulacija svih dokumenata.GODINA}=2012"
                              " AND {Rekapitulacija svih dokumenata.DATUM}>=%2 AND {Rekapitulacija svih dokumenata.DATUM}<=%3")
            .arg(skladiste)
            .arg(QLatin1String(od), QLatin1String(doDana));
    };
    const struct
    {
        const char *what;
        QString selection;
    } cases[] = {
        { "March", period(1, "DATE(2012,3,1)", "DATE(2012,3,31)") },
        { "from the middle of March", period(1, "DATE(2012,3,12)", "DATE(2012,4,30)") },
        { "April, after the first days", period(1, "DATE(2012,4,1)", "DATE(2012,4,30)") },
        { "another warehouse", period(2, "DATE(2012,3,1)", "DATE(2012,3,31)") },
    };
    QList<int> days;
    for (int count = 1; count <= 32; ++count)
        days << count;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        expectEveryCut(layout, c.selection, days);
    }
}

// The tax by article, in warehouse 3: wholesale articles at two rates, a
// line without a tax group, retail invoices at a rate no wholesale line has
// (which the wholesale report leaves out, and the retail one opens with),
// an invoice of each kind cancelled within March with a line at its
// smallest rate and no tax group (which a file sorts first of that rate, a
// server last), and a wholesale one of the year before cancelled in March,
// whose line has that rate; then a line of an article that is gone. Only
// the first rate and group are read ahead, by their first names, on both
// engines.
TEST_F(RecapitulationsReadAhead, TheTaxByArticleGivesItsRowsWhereverItsFirstArticlesEnd)
{
    db::Database &db = company.db();
    const auto invoice = [&](int godina, int broj, const char *datum, int uvjet, const char *storno) {
        db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"UVJET PRODAJE\","
                               " STORNO, DATUM_STORNA) VALUES (3, 1, ?, ?, ?, ?, ?, ?)"),
            { godina, broj, QLatin1String(datum), uvjet, storno ? -1 : 0, storno ? QVariant(QLatin1String(storno)) : QVariant() });
    };
    int rbr = 0;
    const auto line = [&](int godina, int broj, qint64 sifra, double stopa, const char *grupa, double kolicina) {
        db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, RBR_STAVKE, TIP_STAVKE,"
                               " SIFRA, BROJ_PRIMKE, KOLICINA, VRIJEDNOST_, \"POREZ_%\", POREZ_IZNOS, UKUPNO_, GRUPA_POREZA)"
                               " VALUES (3, 1, ?, ?, ?, 'ART', ?, 1, ?, ?, ?, ?, ?, ?)"),
            { godina, broj, ++rbr, sifra, kolicina, 10 * kolicina, stopa, kolicina * stopa / 10,
                10 * kolicina + kolicina * stopa / 10, grupa ? QVariant(QLatin1String(grupa)) : QVariant() });
    };
    invoice(2012, 21, "2012-03-05", 2, nullptr);
    for (qsizetype i = 0; i < artikli.size(); ++i)
        line(2012, 21, artikli.at(i), 25, "PDV 25", double(i + 1));
    for (qsizetype i = 0; i < 4; ++i)
        line(2012, 21, artikli.at(i), 13, "PDV 13", 2);
    line(2012, 21, artikli.at(6), 25, nullptr, 3);
    invoice(2012, 22, "2012-03-06", 1, nullptr);
    line(2012, 22, artikli.at(5), 0, "PDV 0", 4);
    line(2012, 22, artikli.at(0), 25, "PDV 25", 1);
    line(2012, 22, artikli.at(11), 0, "PDV 0", 2);
    line(2012, 22, artikli.at(3), 25, "PDV 25", 3);
    invoice(2012, 24, "2012-03-07", 1, "2012-03-28");
    line(2012, 24, artikli.at(8), 0, nullptr, 3);
    line(2012, 24, artikli.at(2), 25, "PDV 25", 2);
    invoice(2012, 23, "2012-03-20", 3, "2012-03-25");
    line(2012, 23, artikli.at(2), 25, "PDV 25", 5);
    line(2012, 23, artikli.at(7), 13, "PDV 13", 6);
    line(2012, 23, artikli.at(3), 5, nullptr, 2);
    invoice(2011, 5, "2011-12-20", 2, "2012-03-15");
    line(2011, 5, artikli.at(9), 5, "PDV 5", 7);
    line(2011, 5, artikli.at(1), 25, "PDV 25", 8);

    const reports::ReportLayout wholesale = test::systemLayout("porez_va.rpt");
    const reports::ReportLayout retail = test::systemLayout("porez_ma.rpt");
    const auto selection = [](int od, int doBroja, const char *datumOd, const char *datumDo) {
        return QStringLiteral("{POREZ.SKLADISTE}=3 AND {POREZ.GODINA}=2012 AND {POREZ.BROJ}>=%1 AND {POREZ.BROJ}<=%2"
                              " AND {POREZ.DATUM}>=%3 AND {POREZ.DATUM}<=%4")
            .arg(od)
            .arg(doBroja)
            .arg(QLatin1String(datumOd), QLatin1String(datumDo));
    };
    const QString march = selection(1, 99, "DATE(2012,3,1)", "DATE(2012,3,31)");
    const bool server = db.onServer();
    const struct
    {
        const char *what;
        const reports::ReportLayout &layout;
        QString selection;
        const char *first; // the tax group the rows open with
    } cases[] = {
        { "wholesale, March: at 5 %, the cancelled lines", wholesale, march, server ? "PDV 5" : "" },
        { "wholesale, numbers 21 to 23: at 5 %, the line without a group", wholesale,
            selection(21, 23, "DATE(2012,3,1)", "DATE(2012,3,31)"), "" },
        { "wholesale, the fifth of March", wholesale, selection(1, 99, "DATE(2012,3,5)", "DATE(2012,3,5)"), "PDV 13" },
        { "retail, March: at 0 %, the cancelled line", retail, march, server ? "PDV 0" : "" },
        { "retail, the sixth of March", retail, selection(1, 99, "DATE(2012,3,6)", "DATE(2012,3,6)"), "PDV 0" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        expectEveryCut(c.layout, c.selection, everyCount());
        const QStringList whole = test::layoutRows(db, readWhole(c.layout), c.selection);
        ASSERT_FALSE(whole.isEmpty());
        EXPECT_EQ(whole.first().section(u'|', 0, 0).toStdString(), c.first);
        EXPECT_FALSE(reports::readFirstKeys(db, c.layout, c.layout.queryOn(server), reports::parseSelection(c.selection), 0)
                         .isEmpty());
    }

    SCOPED_TRACE("a line of an article that is gone");
    line(2012, 21, 998, 13, "PDV 13", 9);
    line(2012, 22, 998, 0, "PDV 0", 1);
    for (const reports::ReportLayout *layout : { &wholesale, &retail })
        expectEveryCut(*layout, march, everyCount());
}

// Nothing is read ahead where the selection's first thousand invoices by
// date hold none of the report's sales condition (a wholesale warehouse's
// retail tax), since the first rate and group would cost the walk of every
// line first; a thousand invoices on, a retail one is among them again.
TEST_F(RecapitulationsReadAhead, TheTaxByArticleReadsNothingAheadPastAThousandInvoicesOfAnotherCondition)
{
    db::Database &db = company.db();
    db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"UVJET PRODAJE\", STORNO)"
                           " WITH RECURSIVE N (BROJ) AS (SELECT 1001 UNION ALL SELECT BROJ + 1 FROM N WHERE BROJ < 2000)"
                           " SELECT 3, 1, 2012, BROJ, '2012-05-' || CASE WHEN BROJ = 1001 THEN '01' ELSE '02' END, 2, 0 FROM N"));
    db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"UVJET PRODAJE\", STORNO)"
                           " VALUES (3, 1, 2012, 2001, '2012-05-03', 1, 0)"));
    for (const int broj : { 1001, 2001 })
        db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, RBR_STAVKE, TIP_STAVKE,"
                               " SIFRA, BROJ_PRIMKE, KOLICINA, VRIJEDNOST_, \"POREZ_%\", POREZ_IZNOS, UKUPNO_, GRUPA_POREZA)"
                               " VALUES (3, 1, 2012, ?, 1, 'ART', ?, 1, 1, 10, 25, 2.5, 12.5, 'PDV 25')"),
            { broj, artikli.first() });
    const reports::ReportLayout wholesale = test::systemLayout("porez_va.rpt");
    const reports::ReportLayout retail = test::systemLayout("porez_ma.rpt");
    const struct
    {
        const char *od; // the first day of May the selection takes
        bool retailAhead;
    } cases[] = { { "DATE(2012,5,1)", false }, { "DATE(2012,5,2)", true } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.od);
        const QString selection = QStringLiteral("{POREZ.SKLADISTE}=3 AND {POREZ.GODINA}=2012 AND {POREZ.DATUM}>=%1"
                                                 " AND {POREZ.DATUM}<=DATE(2012,5,31)")
                                      .arg(QLatin1String(c.od));
        const auto keys = [&](const reports::ReportLayout &layout) {
            return reports::readFirstKeys(db, layout, layout.queryOn(db.onServer()), reports::parseSelection(selection), 0);
        };
        EXPECT_EQ(keys(retail).isEmpty(), !c.retailAhead);
        expectEveryCut(retail, selection, { 1, 2 });
        // The wholesale invoices themselves are read ahead.
        if (!c.retailAhead) {
            EXPECT_FALSE(keys(wholesale).isEmpty());
        }
    }
}

} // namespace
