#include "reports/engine/layout.h"
#include "reports/engine/reportdata.h"
#include "reports/engine/selection.h"
#include "reports/printfixture.h"
#include "reports/prints/currencyprints.h"
#include "reports/prints/documentprints.h"
#include "reports/prints/paymentorderprint.h"
#include "reports/prints/stocktakingprints.h"
#include "reports/prints/workorderprints.h"
#include "reports/running/reportsteps.h"
#include "support/queryplans.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// The layouts read their document's rows on an index; the one row of the
// company's data (PODACI_FIRME, F) is read whole.
class LayoutPlans : public test::PrintFixture
{
protected:
    void check(const QString &file, const QString &selection)
    {
        SCOPED_TRACE(file.toStdString());
        const reports::ReportLayout layout = reports::readLayout(reports::reportFile(file));
        const reports::SqlCondition condition = reports::parseSelection(selection);
        const QString sql = company.db().engineSql(reports::queryWithSelection(layout.query, condition));
        QString scans = QString::fromStdString(test::fullScans(company.db(), sql, condition.values));
        scans.remove(QStringLiteral("SCAN F")).remove(QStringLiteral("; "));
        EXPECT_TRUE(scans.isEmpty()) << scans.toStdString();
    }
};

TEST_F(LayoutPlans, DocumentLayoutsReadTheirRowsOnIndexes)
{
    VELTO_FILE_COMPANY_ONLY();
    for (int i = 0; i <= int(reports::DocumentPrint::SamostalnaOtpremnicaSNabavnim); ++i) {
        const auto print = reports::DocumentPrint(i);
        check(QLatin1String(reports::documentPrintKind(print).reportFile), reports::documentSelection(print, 1, 2012, 7, 1));
    }
    // The documents whose print chooses among layouts, and the subreports
    // by the selection of their own tables.
    const auto selection = [](reports::DocumentPrint print) { return reports::documentSelection(print, 1, 2012, 7, 1); };
    check(QStringLiteral("odjava.rpt"), selection(reports::DocumentPrint::Odjava));
    check(QStringLiteral("r_nalog_dor.rpt"), selection(reports::DocumentPrint::RadniNalogDorada));
    check(QStringLiteral("r_nalog_dor_trosk.rpt"),
          reports::documentSelection(reports::DocumentPrint::RadniNalogDorada,
                                     QStringLiteral("STAVKE_RADNIH_NALOGA_DORADA_USLUGE"), 1, 2012, 7, 1));
    for (const char *file : {"pdv.rpt", "pdv_prije_01_03_2012.rpt", "pdv_od_01_01_2014.rpt"})
        check(QLatin1String(file), selection(reports::DocumentPrint::PdvObrazac));
    for (const char *file : {"ponuda.rpt", "BezRabata_ponuda.rpt"})
        check(QLatin1String(file), selection(reports::DocumentPrint::Ponuda));
    for (const char *file : {"primka_k_mpc.rpt", "primka_k_mpc_porez.rpt"})
        check(QLatin1String(file), selection(reports::DocumentPrint::PrimkaProdajneCijene));
    const QString lines = QStringLiteral("{STAVKE_RACUNA.SKLADISTE}=1 AND {STAVKE_RACUNA.IRA}=1 AND {STAVKE_RACUNA.GODINA}=2012"
                                         " AND {STAVKE_RACUNA.BROJ_RACUNA}=5");
    check(QStringLiteral("racun.rpt"), lines);
    check(QStringLiteral("racun_p.rpt"), lines);
    check(QStringLiteral("naplata_racuna.rpt"),
          QStringLiteral("{NAPLATA.Skladište}=1 AND {NAPLATA.IRA}=1 AND {NAPLATA.Godina}=2012 AND {NAPLATA.Broj računa}=5"));
    check(QStringLiteral("podaci_vozila.rpt"), QStringLiteral("{ARTIKLI_VOZILA.SIFRA}=3"));
    for (const char *file : {"otprem.rpt", "rac_otpr.rpt", "BezRabata_rac_otpr.rpt"})
        check(QLatin1String(file), lines);
    const QString noteLines = QStringLiteral("{STAVKE_PRIMKI.SKLADISTE}=1 AND {STAVKE_PRIMKI.GODINA}=2012"
                                             " AND {STAVKE_PRIMKI.BROJ_PRIMKE}=7");
    for (const char *file : {"primka_k.rpt", "primka_k_zavisni.rpt", "primka_k_porez.rpt"})
        check(QLatin1String(file), noteLines);
    check(QStringLiteral("primka_k_zt.rpt"),
          QStringLiteral("{PRIMKE_ZAVISNI_TROSKOVI.SKLADISTE}=1 AND {PRIMKE_ZAVISNI_TROSKOVI.GODINA}=2012"
                         " AND {PRIMKE_ZAVISNI_TROSKOVI.BROJ PRIMKE}=7"));
    check(QStringLiteral("ura_virman.rpt"), QStringLiteral("{PLACANJA.Sifra}=4"));
}

// The foreign-currency, cancellation, stock-taking and work-order layouts.
TEST_F(LayoutPlans, OtherDocumentLayoutsReadTheirRowsOnIndexes)
{
    VELTO_FILE_COMPANY_ONLY();
    using reports::CurrencyDocument;
    check(QStringLiteral("racun_dev.rpt"), reports::currencyDocumentSelection(CurrencyDocument::Racun, 1, 1, 2012, 5));
    check(QStringLiteral("predrac_dev.rpt"),
          reports::currencyDocumentSelection(CurrencyDocument::Predracun, 1, 1, 2012, 5));
    check(QStringLiteral("otpremnica_dev.rpt"),
          reports::currencyDocumentSelection(CurrencyDocument::Otpremnica, 1, 0, 2012, 5));
    const QString invoiceLines = reports::currencyDocumentSelection(CurrencyDocument::Racun, 1, 1, 2012, 5);
    check(QStringLiteral("racun_storno.rpt"), invoiceLines);
    check(QStringLiteral("racun_m_storno.rpt"), invoiceLines);
    check(QStringLiteral("inventura.rpt"), reports::stocktakingSelection(2, 2012, 14));
    check(QStringLiteral("inventura_porez.rpt"), reports::stocktakingSelection(2, 2012, 14));
    check(QStringLiteral("inventura_pr.rpt"), reports::stocktakingInProgressSelection(2, 2012, 41));
    check(QStringLiteral("inv_l.rpt"), reports::countListSelection(2, 2012));
    check(QStringLiteral("r_nalog.rpt"),
          reports::workOrderSelection(QStringLiteral("STAVKE_RADNIH_NALOGA"), 3, 2012, 25));
    check(QStringLiteral("r_nalog_troskovi.rpt"),
          reports::workOrderSelection(QStringLiteral("STAVKE_RADNIH_NALOGA_TROSKOVI"), 3, 2012, 25));
    check(QStringLiteral("r_nalog_p.rpt"), QStringLiteral("{STAVKE_RADNIH_NALOGA_PRIVREMENO.Multiuser_sifra}=41"));
    check(QStringLiteral("r_nalog_p1.rpt"), QStringLiteral("{STAVKE_PRIMKE_PRIVREMENO.Multiuser_sifra}=42"));
}

// The quantities sold by month walk the articles in name order along their
// name index and sum each one's lines through their own, and the stock on
// hand finds its first articles along the same index, those with lots in
// the selection, so that their first rows come before every lot or line is
// read: nothing is sorted, searched by name or code or not.
TEST_F(LayoutPlans, ArticleSumsWalkTheArticlesInNameOrder)
{
    VELTO_FILE_COMPANY_ONLY();
    const struct
    {
        const char *layout;
        bool firstKeys; // the statement of the first keys, or the layout's own
        const char *selection;
        const char *summed; // the step that finds one article's rows
    } cases[] = {
        {"stanje_s.rpt", true, "{NABAVE.SKLADISTE}=1 AND {NABAVE.GODINA}=2012", "SEARCH NABAVE USING COVERING INDEX NABAVE_ARTIKAL"},
        {"stanje_s.rpt", true, "{ARTIKLI.NAZIV} like 'b%' AND {NABAVE.SKLADISTE}=1 AND {NABAVE.GODINA}=2012",
         "SEARCH NABAVE USING COVERING INDEX NABAVE_ARTIKAL"},
        {"stanje_s.rpt", true, "{ARTIKLI.OPIS} like 'c%' AND {NABAVE.SKLADISTE}=1 AND {NABAVE.GODINA}=2012",
         "SEARCH NABAVE USING COVERING INDEX NABAVE_ARTIKAL"},
        {"art_mj.rpt", false, "{Artikli_Mjeseci.SKLADISTE}=1 AND {Artikli_Mjeseci.GODINA}=2012",
         "SEARCH Artikli_Mjeseci USING INDEX STAVKE_RACUNA_Artikal"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.selection);
        const reports::ReportLayout layout = reports::readLayout(reports::reportFile(QString::fromLatin1(c.layout)));
        const reports::SqlCondition condition = reports::parseSelection(QString::fromUtf8(c.selection));
        const QString query = c.firstKeys ? QString(layout.firstKeys.query).replace(QStringLiteral("{firstcount}"), QStringLiteral("2000"))
                                          : layout.query;
        const QString sql = company.db().engineSql(reports::queryWithSelection(query, condition));
        QStringList steps;
        QSqlQuery plan = company.db().exec(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, condition.values);
        while (plan.next())
            steps << plan.value(3).toString();
        const QString described = steps.join(QStringLiteral("; "));
        EXPECT_TRUE(steps.value(0).startsWith(QStringLiteral("SCAN ARTIKLI USING INDEX ARTIKLI_NAZIV")))
            << described.toStdString();
        EXPECT_TRUE(steps.filter(QLatin1String(c.summed)).size() == 1) << described.toStdString();
        EXPECT_FALSE(described.contains(QStringLiteral("TEMP B-TREE"))) << described.toStdString();
    }
}

// The stock lists read their first articles ahead by their codes: that
// read finds the articles, their groups and their lots by key and reads no
// table whole, so that the first page costs only its own articles.
TEST_F(LayoutPlans, StockListsReadTheirFirstArticlesByTheirCodes)
{
    VELTO_FILE_COMPANY_ONLY();
    const reports::SqlCondition condition
        = reports::parseSelection(QStringLiteral("{NABAVE.SKLADISTE}=1 AND {NABAVE.GODINA}=2012"));
    for (const char *file : {"stanje_s.rpt", "stanje_s_pc.rpt", "stanje_s_g.rpt"}) {
        SCOPED_TRACE(file);
        const reports::ReportLayout layout = reports::readLayout(reports::reportFile(QString::fromLatin1(file)));
        ASSERT_FALSE(layout.firstKeys.query.isEmpty());
        const reports::ReportQuery first = reports::reportQuery(layout.query, condition, 0, {1, 2, 3});
        EXPECT_EQ(test::tableScans(company.db(), company.db().engineSql(first.sql), first.values,
                                   {"NABAVE", "ARTIKLI", "A", "GRUPE_A", "G"}),
                  "");
    }
}

// The sales by article group read their first articles' lines by the
// articles (the chosen ones in the picker's marks), not the period's
// invoices one by one, so that the first page costs only its articles:
// planned with the statistics of a year of 100 000 invoices and every
// article marked.
TEST_F(LayoutPlans, SalesByGroupReadTheirFirstArticlesLinesByArticle)
{
    VELTO_FILE_COMPANY_ONLY();
    db::Database &db = company.db();
    db.exec(QStringLiteral("ANALYZE"));
    db.exec(QStringLiteral("DELETE FROM sqlite_stat1"));
    const char *const year[][3] = {
        {"RACUNI", "RACUNI_RBR_TK", "200000 100000 100000 1 1"},
        {"RACUNI", "RACUNI_Situacija", "200000 100000 100000 100000"},
        {"RACUNI", "RACUNI_DatumStorna", "200000 100000 553"},
        {"RACUNI", "RACUNI_Storno", "200000 100000 100000 100"},
        {"RACUNI", "RACUNI_KnjigaRbr", "200000 100000 100000 100000 100000 1 1"},
        {"RACUNI", "RACUNI_KnjigaDatum", "200000 100000 100000 100000 278 1 1"},
        {"RACUNI", "RACUNI_Datum", "200000 100000 100000 278"},
        {"RACUNI", "RACUNI_Knjiga", "200000 200000 100000 100000 1"},
        {"RACUNI", "RACUNI_Partner", "200000 100 100"},
        {"RACUNI", "sqlite_autoindex_RACUNI_1", "200000 100000 100000 100000 1"},
        {"STAVKE_RACUNA", "STAVKE_RACUNA_Artikal", "500000 250000 250000 3"},
        {"STAVKE_RACUNA", "STAVKE_RACUNA_Lot", "500000 250000 250000 31 1"},
        {"STAVKE_RACUNA", "STAVKE_RACUNA_Sifra", "500000 500000 5"},
        {"STAVKE_RACUNA", "STAVKE_RACUNA_Dokument", "500000 250000 250000 250000 3 1"},
        {"STAVKE_RACUNA", "STAVKE_RACUNA_Stavka", "500000 250000 250000 250000 3 3 1 1 1"},
        {"SKLADISTA", "SKLADISTA_NAZIV", "3 1"},
        {"OZNAKE_ISPISA", "OZNAKE_ISPISA_Ispis", "104002 104002"},
    };
    for (const auto &[table, index, stat] : year)
        db.exec(QStringLiteral("INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES (?, ?, ?)"),
                {QString::fromLatin1(table), QString::fromLatin1(index), QString::fromLatin1(stat)});
    db.exec(QStringLiteral("ANALYZE sqlite_schema"));
    // The first group's articles, as many as the read ahead takes.
    QVariantList firstGroup;
    for (int sifra = 1; sifra <= 666; ++sifra)
        firstGroup << sifra;
    const reports::SqlCondition condition = reports::parseSelection(
        QStringLiteral("{RACUNI.SKLADISTE} = 1 AND {RACUNI.GODINA}=2012 AND {RACUNI.DATUM} >= date(2012,1,1) "
                       "AND {RACUNI.DATUM} <= date(2012,12,31)"));
    for (const char *file : {"p_v_art_g.rpt", "p_m_art_g.rpt"}) {
        SCOPED_TRACE(file);
        const reports::ReportLayout layout = reports::readLayout(reports::reportFile(QString::fromLatin1(file)));
        ASSERT_FALSE(layout.firstKeys.query.isEmpty());
        const reports::ReportQuery first = reports::reportQuery(layout.query, condition, 42, firstGroup);
        QStringList steps;
        QSqlQuery plan = db.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + db.engineSql(first.sql), first.values);
        while (plan.next())
            steps << plan.value(3).toString();
        const QString described = steps.join(QStringLiteral("; "));
        EXPECT_EQ(steps.filter(QStringLiteral("SEARCH S USING INDEX STAVKE_RACUNA_Artikal")).size(), 1)
            << described.toStdString();
        EXPECT_FALSE(described.contains(QStringLiteral("RACUNI_Datum"))) << described.toStdString();
    }
}

// The payment orders of a book's invoices and the slips of every book's.
TEST_F(LayoutPlans, PaymentOrdersOfOutgoingInvoicesReadThemOnIndexes)
{
    VELTO_FILE_COMPANY_ONLY();
    check(QStringLiteral("ira_virman.rpt"), reports::selekcijaNaloga({1, 1, 2012, 1, 50, "2012,1,1", "2012,12,31"}));
    check(QStringLiteral("ira_uplatnica.rpt"), reports::selekcijaNaloga({1, 0, 2012, 1, 50, "2012,1,1", "2012,12,31"}));
}

} // namespace
