// The books of the report menu, each run as its menu item runs it: asked
// through its limits dialog, built where it is paged, and printed into a
// new preview whose text holds the title with the period, the year's
// currency and exactly the rows of the warehouse, the year and the limits.
// Nothing is logged on the way. A cancel prints nothing; a missing layout
// or a failed build takes the preview away and says why; two instances
// building the cash book at once each print their own.

#include "../reports/printfixture.h"

#include "books/bookreports.h"
#include "books/pagedbooks.h"
#include "db/transaction.h"
#include "kit/statustext.h"
#include "reports/catalogue/reportcatalogue.h"
#include "reports/catalogue/reportrunner.h"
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
// April, invoice 10 (Kupac Zlatko) cancelled, Kupac Novi's in 2023. The
// book of receipts and expenditures: "Prodaja robe" and "Najam prostora" in
// March, "Kasnija stavka" in April, "Prošla godina" in 2011.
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
            const char *datum, *kupac;
            double iznos;
        } invoices[] = {
            { 2012, 7, 2, 0, "2012-03-03", "Kupac Ivo", 120 },
            { 2012, 8, 3, 0, "2012-03-03", "Kupac Ana", 80 },
            { 2012, 9, 0, 0, "2012-04-02", "Kupac Eva", 40 },
            { 2012, 10, 0, 1, "2012-03-04", "Kupac Zlatko", 60 },
            { 2023, 1, 0, 0, "2023-03-03", "Kupac Novi", 33 },
        };
        for (const auto &i : invoices) {
            const qint64 kupac = db.insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES (?)"),
                { QString::fromUtf8(i.kupac) });
            db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"SIFRA PARTNERA\","
                                   " \"UVJET PRODAJE\", RBR_TK, STORNO) VALUES (1, 1, ?, ?, ?, ?, 1, ?, ?)"),
                { i.godina, i.broj, QLatin1String(i.datum), kupac, i.rbrTk, i.storno });
            db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA,"
                                   " BROJ_PRIMKE, KOLICINA, UKUPNO_) VALUES (1, 1, ?, ?, 'ART', 1, 1, 1, ?)"),
                { i.godina, i.broj, i.iznos });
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
            { "Knjiga prometa od 1.3.2012 do 31.3.2012", "Iznosi u kn", "Kupac Ivo", "Kupac Ana", "200,00" },
            { "Kupac Eva", "Kupac Zlatko", "Kupac Novi" } },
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
