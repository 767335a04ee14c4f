// The books of the report menu, each run as its menu item runs it: asked
// through its limits dialog, built where it is paged, and printed into a
// new preview whose text holds the title with the period, the year's
// currency and exactly the rows of the warehouse, the year and the limits.
// Nothing is logged on the way. A cancel prints nothing; a missing layout
// or a failed build takes the preview away and says why; two instances
// building the cash book at once each print their own.

#include "../reports/printfixture.h"
#include "cashentries.h"

#include "books/bookreports.h"
#include "books/pagedbooks.h"
#include "db/transaction.h"
#include "kit/statustext.h"
#include "reports/catalogue/reportcatalogue.h"
#include "reports/catalogue/reportrunner.h"
#include "reports/engine/listreading.h"
#include "reports/running/printparts.h"
#include "support/gui.h"
#include "support/loggedwarnings.h"
#include "support/pdftext.h"
#include "support/queryplans.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <thread>

using namespace velto;

namespace {

// Warehouse 1 in 2012 unless said: the cash receipt of Ana (100) and the
// payout to Bero (30) in March, Dora's receipt in April, Cvita's of
// warehouse 2. The trade book: receiving note 1 of Dobavljač Alfa, the
// retail invoices 7 (Kupac Ivo, 120) and 8 (Kupac Ana, 80) of 3 March,
// price change 3 in April, note 9 of warehouse 2; invoice 9 (Kupac Eva) in
// April, invoice 10 (Kupac Zlatko) of 4 March cancelled on the 20th, Kupac
// Novi's in 2023. The book of receipts and expenditures: "Prodaja robe" and
// "Najam prostora" in March, "Kasnija stavka" in April, "Prošla godina" in
// 2011.
class BookReports : public test::PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        state().SifraSkladista = 1;
        kit::setStatusLabel(&status);
        books::registerBookReportProducers();
        db::Database &db = company.db();
        db.exec(QStringLiteral("INSERT INTO BLAGAJNA_UPLATNICE (SKLADISTE, GODINA, BROJ, Datum, \"Od koga\", Iznos)"
                               " VALUES (1, 2012, 1, '2012-03-05', 'Ana', 100), (1, 2012, 2, '2012-04-10', 'Dora', 7),"
                               " (2, 2012, 1, '2012-03-05', 'Cvita', 9)"));
        db.exec(QStringLiteral("INSERT INTO BLAGAJNA_ISPLATNICE (SKLADISTE, GODINA, BROJ, Datum, Kome, Iznos)"
                               " VALUES (1, 2012, 1, '2012-03-06', 'Bero', 30)"));
        const qint64 alfa = db.insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES ('Dobavljač Alfa')"));
        db.exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, \"SIFRA DOBAVLJACA\")"
                               " VALUES (1, 2012, 1, '2012-03-02', ?)"), { alfa });
        const struct
        {
            int skladiste, godina, rbr;
            const char *tip;
            int broj;
            const char *datum;
            double nabava, prodaja;
        } book[] = {
            { 1, 2012, 1, "PRIMKA", 1, "2012-03-02", 500, 0 },
            { 1, 2012, 2, "1RAČUN", 7, "2012-03-03", 0, 120 },
            { 1, 2012, 3, "1RAČUN", 8, "2012-03-03", 0, 80 },
            { 1, 2012, 4, "IZMJENA CIJENA", 3, "2012-04-15", 15, 0 },
            { 2, 2012, 1, "PRIMKA", 9, "2012-03-02", 900, 0 },
        };
        for (const auto &b : book)
            db.exec(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA,"
                                   " BROJ_DOKUMENTA, DATUM, NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST)"
                                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                { b.skladiste, b.godina, b.rbr, QString::fromUtf8(b.tip), b.broj, QLatin1String(b.datum), b.nabava,
                    b.prodaja });
        const struct
        {
            int godina, broj, rbrTk, storno;
            const char *datum, *kupac, *datumStorna;
            double iznos;
        } invoices[] = {
            { 2012, 7, 2, 0, "2012-03-03", "Kupac Ivo", nullptr, 120 },
            { 2012, 8, 3, 0, "2012-03-03", "Kupac Ana", nullptr, 80 },
            { 2012, 9, 0, 0, "2012-04-02", "Kupac Eva", nullptr, 40 },
            { 2012, 10, 0, 1, "2012-03-04", "Kupac Zlatko", "2012-03-20", 60 },
            { 2023, 1, 0, 0, "2023-03-03", "Kupac Novi", nullptr, 33 },
        };
        for (const auto &i : invoices) {
            const qint64 kupac = db.insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES (?)"),
                { QString::fromUtf8(i.kupac) });
            db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"SIFRA PARTNERA\","
                                   " \"UVJET PRODAJE\", RBR_TK, STORNO, DATUM_STORNA) VALUES (1, 1, ?, ?, ?, ?, 1, ?, ?, ?)"),
                { i.godina, i.broj, QLatin1String(i.datum), kupac, i.rbrTk, i.storno,
                    i.datumStorna ? QVariant(QLatin1String(i.datumStorna)) : QVariant() });
            db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA,"
                                   " BROJ_PRIMKE, KOLICINA, VRIJEDNOST_, \"POREZ_%\", POREZ_IZNOS, UKUPNO_)"
                                   " VALUES (1, 1, ?, ?, 'ART', 1, 1, 1, ?, 25, ?, ?)"),
                { i.godina, i.broj, i.iznos * 0.8, i.iznos * 0.2, i.iznos });
        }
        for (const auto &[godina, broj, datum, opis, primici, izdaci] :
             { std::tuple { 2012, 1, "2012-03-10", "Prodaja robe", 200.0, 0.0 },
                 std::tuple { 2012, 2, "2012-03-20", "Najam prostora", 0.0, 50.0 },
                 std::tuple { 2012, 3, "2012-04-20", "Kasnija stavka", 11.0, 0.0 },
                 std::tuple { 2011, 4, "2012-03-15", "Prošla godina", 12.0, 0.0 } })
            db.exec(QStringLiteral("INSERT INTO KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS (GODINA, \"REDNI BROJ\","
                                   " \"NADNEVAK PRIMITKA / IZDATKA\", \"OPIS ISPRAVA\", \"UKUPNI PRIMICI\","
                                   " \"UKUPNO DOPUSTENI IZDACI\") VALUES (?, ?, ?, ?, ?, ?)"),
                { godina, broj, QLatin1String(datum), QString::fromUtf8(opis), primici, izdaci });
    }

    void TearDown() override
    {
        kit::setStatusLabel(nullptr);
        PrintFixture::TearDown();
    }

    // Runs the item, handing its limits dialog to the action; the texts of
    // the messages shown meanwhile.
    QStringList run(const char *item, const std::function<void(QWidget *dialog)> &dialog = {})
    {
        const reports::CatalogueRow *row = reports::menuReport(QLatin1String(item));
        if (!row) {
            ADD_FAILURE() << "no row " << item;
            return {};
        }
        return test::messagesDuring([row] { reports::runCatalogueRow(*row); }, {}, dialog);
    }

    QString previewText(reports::ReportPreviewWindow *preview)
    {
        return test::pdfText(preview->report(), folder.filePath(QStringLiteral("r.pdf")))
            .normalized(QString::NormalizationForm_KC);
    }

    QLabel status;
};

// Types the period (and in the number dialog the numbers 1 to 13) and
// accepts; what the number dialog offered first.
void typeLimits(QWidget *dialog, const QString &od, const QString &doDana, QString &offered)
{
    if (dialog->objectName() == QLatin1String("Form76")) {
        test::child<QLineEdit>(dialog, QStringLiteral("Text1"))->setText(od);
        test::child<QLineEdit>(dialog, QStringLiteral("Text2"))->setText(doDana);
    } else {
        auto *prvi = test::child<QLineEdit>(dialog, QStringLiteral("Text1"));
        auto *zadnji = test::child<QLineEdit>(dialog, QStringLiteral("Text2"));
        offered = prvi->text() + u'-' + zadnji->text();
        prvi->setText(QStringLiteral("1"));
        zadnji->setText(QStringLiteral("13"));
        test::child<QLineEdit>(dialog, QStringLiteral("Text3"))->setText(od);
        test::child<QLineEdit>(dialog, QStringLiteral("Text4"))->setText(doDana);
    }
    test::child<QPushButton>(dialog, QStringLiteral("Command1"))->click();
}

TEST_F(BookReports, EachBookPrintsItsRowsUnderTheTitleWithThePeriodAndTheYearsCurrency)
{
    const struct
    {
        const char *item;
        int godina;
        const char *dialog; // "" for none
        const char *offered;
        const char *status;
        const char *caption;
        QStringList inside; // the title and heading first
        QStringList outside;
    } cases[] = {
        { "Blag_izv1", 2012, "Form76", "", " Blagajnički izvještaj", "Blagajnički izvještaj",
            { "Blagajnički izvještaj od 1.3.2012 do 31.3.2012", "Iznosi u kn", "DONOS SA STRANE 0",
                "Uplatnica br. 1: Ana", "Isplatnica br. 1: Bero", "70,00", "05.03.2012", "06.03.2012" },
            { "Dora", "Cvita", "PRIJENOS NA STRANICU" } },
        { "kp1", 2012, "Form76", "", " Knjiga popisa - sumarni izvještaj", "Knjiga popisa - sumarni izvještaj",
            { "Iznosi u kn", "PRIMKA 1 - Dobavljač Alfa", "RAČUN 7", "RAČUN 8", "500,00", "200,00" },
            { "IZMJENA CIJENA 3", "PRIMKA 9", "DONOS SA STRANE", "1RAČUN" } },
        { "kp1_sum", 2012, "Form76", "", " Knjiga popisa - sumarni izvještaj - maloprodaja sumarno po danima",
            "Knjiga popisa - sumarni izvještaj - maloprodaja sumarno po danima",
            { "Iznosi u kn", "PRIMKA 1 - Dobavljač Alfa", "MALOPRODAJA", "200,00" },
            { "RAČUN 7", "RAČUN 8", "IZMJENA CIJENA 3", "PRIMKA 9" } },
        { "kp2", 2012, "", "", " Knjiga popisa", "Knjiga popisa",
            { "Iznosi u kn", "DONOS SA STRANE 0", "PRIMKA 1 - Dobavljač Alfa", "RAČUN 8", "IZMJENA CIJENA 3",
                "15,00" },
            { "PRIMKA 9", "PRIJENOS NA STRANICU", "1RAČUN" } },
        { "Knjiga_prometa", 2012, "Form76", "", " Knjiga prometa", "Knjiga prometa",
            { "Knjiga prometa od 1.3.2012 do 31.3.2012", "Iznosi u kn", "Kupac Ivo", "Kupac Ana",
                "Kupac Zlatko (storniran) 60,00", "20.03.2012 10 Kupac Zlatko (storno) -60,00", "200,00" },
            { "Kupac Eva", "Kupac Novi" } },
        { "Knjiga_prometa", 2023, "Form76", "", " Knjiga prometa", "Knjiga prometa",
            { "Knjiga prometa od 1.3.2023 do 31.3.2023", "Iznosi u EUR", "Kupac Novi", "33,00" },
            { "Kupac Ivo", "Iznosi u kn" } },
        { "KPI_Izvjestaj", 2012, "Form38", "1-3", " Knjiga primitaka i izdataka - izvještaj",
            "Knjiga primitaka i izdataka od 1.3.2012 do 31.3.2012",
            { "Knjiga primitaka i izdataka od 1.3.2012 do 31.3.2012", "Iznosi u kn", "DONOS SA STRANE 0",
                "Prodaja robe", "Najam prostora", "200,00", "50,00" },
            { "Kasnija stavka", "Prošla godina", "PRIJENOS NA STRANICU" } },
        { "KPI_Izvjestaj_po_tipovima_upisa", 2012, "Form38", "1-3",
            " Knjiga primitaka i izdataka - izvještaj po tipovima upisa",
            "Knjiga primitaka i izdataka od 1.3.2012 do 31.3.2012 po tipovima upisa",
            { "Knjiga primitaka i izdataka od 1.3.2012 do 31.3.2012 po tipovima upisa", "Iznosi u kn", "Općenito",
                "Prodaja robe", "Najam prostora" },
            { "Kasnija stavka", "Prošla godina", "DONOS SA STRANE" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.godina));
        state().GodinaKnjizenja = c.godina;
        const QString year = QString::number(c.godina);
        QString asked;
        QString offered;
        const test::LoggedWarnings logged;
        const QStringList told = run(c.item, [&](QWidget *dialog) {
            asked = dialog->objectName();
            typeLimits(dialog, QStringLiteral("1.3.") + year, QStringLiteral("31.3.") + year, offered);
        });
        EXPECT_EQ(told.join(u'\n').toStdString(), "");
        // The build and its reading end in their order, with nothing logged.
        EXPECT_EQ(logged.messages().join(u'\n').toStdString(), "");
        EXPECT_EQ(asked, QLatin1String(c.dialog));
        EXPECT_EQ(offered, QLatin1String(c.offered));
        EXPECT_EQ(kit::statusText(), QString::fromUtf8(c.status));
        const QList<reports::ReportPreviewWindow *> shown = previews();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.first()->windowTitle(), QString::fromUtf8(c.caption));
        const QString text = previewText(shown.first());
        ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
        for (const QString &inside : c.inside)
            EXPECT_TRUE(text.simplified().contains(inside)) << inside.toStdString() << "\n" << text.toStdString();
        for (const QString &outside : c.outside)
            EXPECT_FALSE(text.contains(outside)) << outside.toStdString() << "\n" << text.toStdString();
        closePreviews();
    }
    // Nothing of the builds stays in the print tables.
    for (const char *table : { "BLAGAJNICKI_IZVJESTAJ", "KNJIGA_POPISA", "KNJIGA_PRIMITAKA_I_IZDATAKA" })
        EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt(), 0)
            << table;
}

// The three paged books of 2013 printed as their items print them, each
// longer than two of its pages: every page of the book is a printed page
// of its own, no longer than its entries and its two carry rows, opening
// with "DONOS SA STRANE n-1" and, but the last, closing with "PRIJENOS NA
// STRANICU n+1", both with the sums of the book so far. Cash entry k of
// warehouse 1, ten a day from 1 March, receives 10 when odd and pays 4
// when even; the trade book's row r charges r and discharges 1; the book
// of receipts and expenditures' entry k receives k and spends 1. Every
// entry's text is long enough to wrap in its column: a page of 40 such
// rows is then kept to one line a row rather than run over its sheet, a
// page of 9 fits its sheet as it wraps.
TEST_F(BookReports, EveryPageOfAPagedBookIsAPrintedPageBetweenItsCarryRows)
{
    db::Database &db = company.db();
    const QString wordy = QStringLiteral("Stavka %1: gotovina primljena od kupca Ivana Horvata iz Zagreba po računu "
                                         "za robu isporučenu prošloga mjeseca");
    for (int k = 1; k <= 85; ++k) {
        test::addCashEntry(db, 2013, k, QDate(2013, 3, 1).addDays((k - 1) / 10));
        db.exec(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA,"
                               " BROJ_DOKUMENTA, DATUM, NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST, OPIS)"
                               " VALUES (1, 2013, ?, 'DIREKTAN UPIS', ?, '2013-05-01', ?, 1, ?)"),
            { k, 100 + k, k, wordy.arg(k) });
    }
    db.exec(QStringLiteral("UPDATE BLAGAJNA_UPLATNICE SET \"Od koga\" = ?"), { wordy.arg(QStringLiteral("uplatnice")) });
    db.exec(QStringLiteral("UPDATE BLAGAJNA_ISPLATNICE SET Kome = ?"), { wordy.arg(QStringLiteral("isplatnice")) });
    for (int k = 1; k <= 20; ++k)
        db.exec(QStringLiteral("INSERT INTO KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS (GODINA, \"REDNI BROJ\","
                               " \"NADNEVAK PRIMITKA / IZDATKA\", \"OPIS ISPRAVA\", \"UKUPNI PRIMICI\","
                               " \"UKUPNO DOPUSTENI IZDACI\") VALUES (2013, ?, ?, ?, ?, 1)"),
            { k, QDate(2013, 3, 1).addDays(k - 1).toString(Qt::ISODate), wordy.arg(k), k });
    state().GodinaKnjizenja = 2013;

    const struct
    {
        const char *item;
        qsizetype columns, text; // the book's columns, its text's among them
        int entries; // of a full page
        bool oneLine; // a full page's wrapped rows are kept to one line each
        // The amounts carried into each page, from the first on.
        QList<QStringList> carried;
    } cases[] = {
        { "Blag_izv1", 7, 3, 40, true,
            { { "0,00", "0,00", "0,00" }, { "200,00", "80,00", "120,00" }, { "400,00", "160,00", "240,00" } } },
        { "kp2", 6, 3, 40, true, { { "0,00", "0,00" }, { "820,00", "40,00" }, { "3.240,00", "80,00" } } },
        { "KPI_Izvjestaj", 9, 4, 9, false,
            { { "0,00", "0,00", "0,00", "0,00" }, { "45,00", "0,00", "9,00", "0,00" },
                { "171,00", "0,00", "18,00", "0,00" } } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        const QStringList told = run(c.item, [](QWidget *dialog) {
            // The whole year; the number dialog keeps the year's numbers.
            const bool numbered = dialog->objectName() == QLatin1String("Form38");
            const auto field = [dialog](const char *name) { return test::child<QLineEdit>(dialog, QLatin1String(name)); };
            field(numbered ? "Text3" : "Text1")->setText(QStringLiteral("1.1.2013"));
            field(numbered ? "Text4" : "Text2")->setText(QStringLiteral("31.12.2013"));
            test::child<QPushButton>(dialog, QStringLiteral("Command1"))->click();
        });
        EXPECT_EQ(told.join(u'\n').toStdString(), "");
        const QList<reports::ReportPreviewWindow *> shown = previews();
        ASSERT_EQ(shown.size(), 1);
        const reports::Report &report = shown.first()->report();
        while (report.reading && !report.reading->readMore(reports::rowsAStep)) {
        }
        // The book's rows of each printed page; a page after the book (the
        // cash book's summary) holds none.
        QList<QList<QStringList>> pages;
        int keptToOneLine = 0;
        for (qsizetype p = 0; p < report.pages.size(); ++p) {
            QList<QStringList> rows;
            for (const reports::ReportLine &line : report.pages[p].lines)
                if (line.kind == reports::ReportLine::Kind::Row && line.cells.size() == c.columns) {
                    rows << line.cells;
                    keptToOneLine += line.oneLine;
                }
            pages << rows;
        }
        EXPECT_EQ(keptToOneLine > 0, c.oneLine) << keptToOneLine;
        while (!pages.isEmpty() && pages.last().isEmpty())
            pages.removeLast();
        ASSERT_EQ(pages.size(), c.carried.size());
        for (qsizetype p = 0; p < pages.size(); ++p) {
            const QList<QStringList> &rows = pages[p];
            QStringList printed;
            for (const QStringList &row : rows)
                printed << row.join(u'|');
            SCOPED_TRACE("page " + std::to_string(p + 1) + ":\n" + printed.join(u'\n').toStdString());
            const bool last = p + 1 == pages.size();
            const auto carry = [&](const QStringList &row, const QString &text, const QStringList &amounts) {
                EXPECT_EQ(row.value(c.text), text);
                EXPECT_EQ(row.mid(c.text + 1), amounts) << text.toStdString();
            };
            ASSERT_GE(rows.size(), last ? 1 : c.entries + 2);
            EXPECT_LE(rows.size(), c.entries + 2);
            carry(rows.first(), QStringLiteral("DONOS SA STRANE %1").arg(p), c.carried[p]);
            if (!last)
                carry(rows.last(), QStringLiteral("PRIJENOS NA STRANICU %1").arg(p + 2), c.carried[p + 1]);
            // Each row is of the page it is printed on, the entries
            // numbered on from the page before.
            for (qsizetype r = 0; r < rows.size(); ++r) {
                EXPECT_EQ(rows[r].value(0), QString::number(p + 1)) << r;
                if (r > 0 && (last || r + 1 < rows.size())) {
                    EXPECT_EQ(rows[r].value(1), QString::number(p * c.entries + r)) << r;
                }
            }
        }
        closePreviews();
    }
}

// The summary of retail days sums each day's receipts into an entry of its
// own, under the first receipt's place in the book, and keeps a wholesale
// invoice and a cancellation of the same day apart under their own texts.
TEST_F(BookReports, TheRetailSummaryGivesEachDayOneEntryAndKeepsTheOthersApart)
{
    db::Database &db = company.db();
    const struct
    {
        int rbr;
        const char *tip;
        int broj, uvjet;
        const char *datum;
        double prodaja;
    } added[] = {
        { 5, "1RAČUN", 11, 2, "2012-03-03", 70 },
        { 6, "1RAČUN", 12, 1, "2012-03-05", 30 },
        { 7, "STORNO RAČUNA", 8, 0, "2012-03-05", -80 },
        { 8, "1RAČUN", 13, 1, "2012-03-05", 5 },
    };
    for (const auto &a : added) {
        db.exec(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA,"
                               " BROJ_DOKUMENTA, DATUM, PRODAJA_VRIJEDNOST) VALUES (1, 2012, ?, ?, ?, ?, ?)"),
            { a.rbr, QString::fromUtf8(a.tip), a.broj, QLatin1String(a.datum), a.prodaja });
        if (a.uvjet)
            db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"UVJET PRODAJE\","
                                   " RBR_TK, STORNO) VALUES (1, 1, 2012, ?, ?, ?, ?, 0)"),
                { a.broj, QLatin1String(a.datum), a.uvjet, a.rbr });
    }
    QStringList entries;
    QSqlQuery rows = db.select(QStringLiteral("SELECT RBR, DATUM, DOKUMENT, ZADUZENJE, RAZDUZENJE"
                                              " FROM \"KNJIGA POPISA SUMARNO MALOPRODAJA\""
                                              " WHERE SKLADISTE = 1 AND GODINA = 2012 AND DATUM >= ? AND DATUM <= ?"
                                              " ORDER BY RBR"),
        { QStringLiteral("2012-03-01"), QStringLiteral("2012-03-31") });
    while (rows.next())
        entries << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(rows.value(0).toInt())
                       .arg(rows.value(1).toString(), rows.value(2).toString())
                       .arg(rows.value(3).toDouble())
                       .arg(rows.value(4).toDouble());
    EXPECT_EQ(entries, (QStringList {
                           QStringLiteral("1 2012-03-02 PRIMKA 1 - Dobavljač Alfa 500 0"),
                           QStringLiteral("2 2012-03-03 MALOPRODAJA 0 200"),
                           QStringLiteral("5 2012-03-03 RAČUN 11 0 70"),
                           QStringLiteral("6 2012-03-05 MALOPRODAJA 0 35"),
                           QStringLiteral("7 2012-03-05 STORNO RAČUNA 8 0 -80"),
                       }));
}

// The retail summary and the turnover book reach a period's rows, their
// invoices and their lines through indexes.
TEST_F(BookReports, TheRetailSummaryAndTheTurnoverBookReadThePeriodAlongIndexes)
{
    db::Database &db = company.db();
    const QVariantList period { 1, 2012, QStringLiteral("2012-03-01"), QStringLiteral("2012-03-31") };
    for (const char *view : { "KNJIGA POPISA SUMARNO MALOPRODAJA", "Query knjiga prometa" }) {
        SCOPED_TRACE(view);
        const QString sql = db.engineSql(QStringLiteral("SELECT * FROM \"%1\" WHERE SKLADISTE = ? AND GODINA = ?"
                                                        " AND DATUM >= ? AND DATUM <= ? ORDER BY DATUM")
                                             .arg(QString::fromUtf8(view)));
        EXPECT_EQ(test::fullScans(db, sql, period), "") << sql.toStdString();
    }
}

// "Odustani" prints nothing, tells nothing and leaves the status text; a
// layout missing from the program folder is told and the run's preview
// goes again.
TEST_F(BookReports, ACancelPrintsNothingAndAMissingLayoutTakesThePreviewAway)
{
    const struct
    {
        const char *item;
        const char *layout;
        const char *status;
    } cases[] = {
        { "Blag_izv1", "blag_izv.rpt", " Blagajnički izvještaj" },
        { "kp1", "kp.rpt", " Knjiga popisa - sumarni izvještaj" },
        { "Knjiga_prometa", "kpr.rpt", " Knjiga prometa" },
        { "KPI_Izvjestaj", "kpi.rpt", " Knjiga primitaka i izdataka - izvještaj" },
        { "KPI_Izvjestaj_po_tipovima_upisa", "kpi_tip.rpt",
            " Knjiga primitaka i izdataka - izvještaj po tipovima upisa" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        kit::setStatusText(QString());
        QStringList told = run(c.item, [](QWidget *dialog) {
            test::child<QPushButton>(dialog, QStringLiteral("Command2"))->click();
        });
        EXPECT_EQ(told.join(u'\n').toStdString(), "");
        EXPECT_TRUE(previews().isEmpty());
        EXPECT_EQ(kit::statusText(), QString::fromUtf8(c.status));

        ASSERT_TRUE(QFile::remove(layoutPath(QLatin1String(c.layout))));
        QString offered;
        told = run(c.item, [&offered](QWidget *dialog) {
            typeLimits(dialog, QStringLiteral("1.3.2012"), QStringLiteral("31.3.2012"), offered);
        });
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told.first().contains(QLatin1String(c.layout))) << told.first().toStdString();
        EXPECT_TRUE(previews().isEmpty());
    }
    ASSERT_TRUE(QFile::remove(layoutPath(QStringLiteral("kp1.rpt"))));
    const QStringList told = run("kp2");
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().contains(QStringLiteral("kp1.rpt"))) << told.first().toStdString();
    EXPECT_TRUE(previews().isEmpty());
}

// A build that fails prints nothing, not what an earlier build left in the
// table, and writes nothing.
TEST_F(BookReports, AFailedBuildIsToldAndPrintsNothing)
{
    db::Database &db = company.db();
    db.exec(QStringLiteral("INSERT INTO KNJIGA_POPISA (BROJ_STRANICE, RBR, ISPRAVA) VALUES (1, 1, 'STARA KNJIGA')"));
    db.exec(QStringLiteral("DROP VIEW \"KNJIGA POPISA SUMARNO MALOPRODAJA\""));
    db.exec(QStringLiteral("DROP VIEW \"KNJIGA POPISA\""));
    db.exec(QStringLiteral("DROP VIEW KP"));
    const QStringList told = run("kp2");
    EXPECT_EQ(told.size(), 1);
    EXPECT_TRUE(previews().isEmpty());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT ISPRAVA FROM KNJIGA_POPISA")).toString(), QStringLiteral("STARA KNJIGA"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM KNJIGA_POPISA")).toInt(), 1);
}

// While this instance's cash book of warehouse 1 is built and not yet read,
// another instance builds warehouse 2's and keeps it: each reads its own
// book.
TEST_F(BookReports, TwoInstancesBuildingTheCashBookAtOnceEachPrintTheirOwn)
{
    const QString path = company.path();
    const QDate od(2012, 3, 1);
    const QDate doDana(2012, 3, 31);
    QStringList otherRead;
    std::string otherFailed;
    std::thread other;
    reports::BookPrint print { QStringLiteral("blag_izv.rpt"),
        { reports::quotedFormula(QStringLiteral("NASLOV"), QStringLiteral("Blagajna")),
            reports::quotedFormula(QStringLiteral("VALUTA"), QStringLiteral("kn")) },
        QString(),
        QStringLiteral("Blagajnički izvještaj"), QString(), QString() };
    bool made = false;
    const QStringList told = test::messagesDuring([&] { made = reports::printBookToPreview(print, {QStringLiteral("BLAGAJNICKI_IZVJESTAJ"), [&](db::Database &db) {
        books::BLAGAJNA_PRIJENOS(db, 1, 2012, od, doDana);
        other = std::thread([&] {
            try {
                db::Database second(path);
                db::Transaction building(second);
                books::BLAGAJNA_PRIJENOS(second, 2, 2012, od, doDana);
                QSqlQuery rows = second.select(QStringLiteral("SELECT OPIS FROM BLAGAJNICKI_IZVJESTAJ"));
                while (rows.next())
                    otherRead << rows.value(0).toString();
                // As an instance that keeps its build would.
                building.commit();
            } catch (const Error &error) {
                otherFailed = error.message().toStdString();
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }}); });
    other.join();
    EXPECT_EQ(told.join(u'\n').toStdString(), "");
    ASSERT_TRUE(made);
    EXPECT_EQ(otherFailed, "");
    const QList<reports::ReportPreviewWindow *> shown = previews();
    ASSERT_EQ(shown.size(), 1);
    const QString text = previewText(shown.first());
    EXPECT_TRUE(text.contains(QStringLiteral("Ana"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Cvita"))) << text.toStdString();
    EXPECT_EQ(otherRead, QStringList({ "DONOS SA STRANE 0", "Uplatnica br. 1: Cvita" }));
}

} // namespace
