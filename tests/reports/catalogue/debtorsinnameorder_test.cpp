// The debtors' lists of "Dugovi" read from their layouts over a few
// invoices: the unpaid ones of the customers chosen, each with its total,
// what is collected and what is owed, by customer in the Croatian order of
// the names and by date within a customer. The names sort one way by their
// bytes and another by their letters (Č before Ć before D, which the bytes
// put last and first), so that only the names' own order gives the rows'.

#include "../layoutrows.h"

#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

using namespace velto;

// Named, so that its helpers stay apart from those of the other tests
// built with it.
namespace debtors_in_name_order {

constexpr int pickerMarks = 7;

struct Invoice
{
    int skladiste, broj;
    qint64 kupac;
    const char *datum, *dospijece;
    int uvjet, storno;
    QList<double> stavke; // each line's total with its tax
    QList<double> naplata;
};

class DebtorsInNameOrder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const qint64 dario = partner("Dario");
        const qint64 ciro = partner("Ćiro");
        cedo = partner("Čedo");
        const qint64 ante = partner("Ante"); // owes, but is not chosen
        const Invoice invoices[] = {
            { 1, 1, cedo, "2012-03-10", "2012-04-09", 1, 0, { 100 }, {} },
            // Part paid, and due in March though issued in February.
            { 1, 2, cedo, "2012-02-25", "2012-03-10", 2, 0, { 50 }, { 20 } },
            { 1, 3, cedo, "2012-03-07", "2012-03-20", 2, -1, { 80 }, {} }, // cancelled
            { 1, 4, ciro, "2012-03-01", "2012-03-15", 2, 0, { 40 }, { 40 } }, // paid
            { 1, 5, ciro, "2012-04-02", "2012-05-02", 2, 0, { 60 }, {} },
            // Two lines and two collections; a cent left is still owed.
            { 1, 6, dario, "2012-03-20", "2012-03-30", 2, 0, { 10, 15 }, { 5, 4.99 } },
            { 1, 7, dario, "2012-03-21", "2012-03-31", 2, 0, {}, {} }, // no lines
            { 2, 1, dario, "2012-03-05", "2012-03-25", 2, 0, { 30 }, { 29.999 } }, // owes under a cent
            { 1, 8, ante, "2012-03-03", "2012-03-13", 2, 0, { 70 }, {} },
        };
        for (const Invoice &i : invoices)
            add(i);
        for (const qint64 chosen : { dario, ciro, cedo })
            choose(chosen);
    }

    qint64 partner(const char *naziv)
    {
        return company.db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES (?)"),
            { naziv ? QVariant(QString::fromUtf8(naziv)) : QVariant() });
    }

    void add(const Invoice &i)
    {
        db::Database &db = company.db();
        const QVariantList key { i.skladiste, 1, 2012, i.broj };
        db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"DOSPIJECE RACUNA\","
                               " \"SIFRA PARTNERA\", \"UVJET PRODAJE\", STORNO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            key
                + QVariantList { QString::fromLatin1(i.datum), QString::fromLatin1(i.dospijece), i.kupac, i.uvjet,
                      i.storno });
        int artikl = 0;
        for (const double ukupno : i.stavke)
            db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA,"
                                   " BROJ_PRIMKE, KOLICINA, VRIJEDNOST_, POREZ_IZNOS, UKUPNO_)"
                                   " VALUES (?, ?, ?, ?, 'ART', ?, 1, 1, ?, ?, ?)"),
                key + QVariantList { ++artikl, ukupno * 0.8, ukupno * 0.2, ukupno });
        for (const double iznos : i.naplata)
            db.exec(QStringLiteral("INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, Datum, Iznos)"
                                   " VALUES (?, ?, ?, ?, 'Gotovina', ?, ?)"),
                key + QVariantList { QString::fromLatin1(i.datum), iznos });
    }

    void choose(qint64 kupac)
    {
        company.db().exec(QStringLiteral("INSERT INTO OZNAKE_ISPISA (Multiuser_sifra, TABLICA, SIFRA)"
                                         " VALUES (?, 'Izabrani_partneri', ?)"),
            { pickerMarks, kupac });
    }

    test::TempCompany company;
    qint64 cedo = 0;
};

TEST_F(DebtorsInNameOrder, EachListGivesTheUnpaidInvoicesOfTheChosenByNameAndDate)
{
    const struct
    {
        const char *layout;
        const char *selection; // as the menu items give it
        QStringList rows; // KUPAC, BROJ, DATUM, DOSPIJECE, UKUPNO, NAPLACENO, DUG
    } cases[] = {
        { "duznici.rpt", "",
            { "Čedo|2|2012-02-25|2012-03-10|50|20|30", "Čedo|1|2012-03-10|2012-04-09|100|0|100",
                "Ćiro|5|2012-04-02|2012-05-02|60|0|60", "Dario|6|2012-03-20|2012-03-30|25|9.99|15.01" } },
        { "duznici.rpt", "{Query dužnici1.Datum}>=DATE(2012,3,1) AND {Query dužnici1.Datum}<=DATE(2012,3,31)",
            { "Čedo|1|2012-03-10|2012-04-09|100|0|100", "Dario|6|2012-03-20|2012-03-30|25|9.99|15.01" } },
        { "duznici.rpt",
            "{Query dužnici1.Dospijeće}>=DATE(2012,3,1) AND {Query dužnici1.Dospijeće}<=DATE(2012,3,31)",
            { "Čedo|2|2012-02-25|2012-03-10|50|20|30", "Dario|6|2012-03-20|2012-03-30|25|9.99|15.01" } },
        { "duznici_up.rpt",
            "{RACUNI.UVJET PRODAJE}=2 AND {Query dužnici1.Datum}>=DATE(2012,2,1) AND "
            "{Query dužnici1.Datum}<=DATE(2012,3,31)",
            { "Čedo|2|2012-02-25|2012-03-10|50|20|30", "Dario|6|2012-03-20|2012-03-30|25|9.99|15.01" } },
        { "duznici_up.rpt", "{Query dužnici1.Datum}>=DATE(2012,1,1) AND {Query dužnici1.Datum}<=DATE(2012,12,31)",
            { "Čedo|2|2012-02-25|2012-03-10|50|20|30", "Čedo|1|2012-03-10|2012-04-09|100|0|100",
                "Ćiro|5|2012-04-02|2012-05-02|60|0|60", "Dario|6|2012-03-20|2012-03-30|25|9.99|15.01" } },
    };
    // Read whole, and with the first one or two chosen customers read ahead
    // (as a server reads them).
    for (const auto &c : cases) {
        for (const int ahead : { 0, 1, 2 }) {
            SCOPED_TRACE(std::string(c.layout) + " over " + c.selection + ", " + std::to_string(ahead) + " ahead");
            reports::ReportLayout layout = test::systemLayout(c.layout);
            if (ahead == 0)
                layout.firstKeys = {};
            else
                layout.firstKeys.count = ahead;
            QStringList rows;
            for (const QString &row : test::layoutRows(company.db(), layout, QString::fromUtf8(c.selection), pickerMarks)) {
                // The fields the list shows, the sums as a print rounds them:
                // the engines add the cents in binary fractions of their own.
                QStringList fields = row.split(u'|').mid(0, 7);
                for (int i = 4; i < fields.size(); ++i)
                    fields[i] = QString::number(std::round(fields[i].toDouble() * 100) / 100, 'g', 15);
                rows << fields.join(u'|');
            }
            EXPECT_EQ(rows.join(u'\n').toStdString(), c.rows.join(u'\n').toStdString());
        }
    }
}

// A server's statement read with its first customers ahead gives the rows
// it gives read whole, wherever the keys end: also, as a server sorts them
// last, for a chosen customer without a name and one who is gone.
TEST_F(DebtorsInNameOrder, TheServersRowsReadAheadAreThoseReadWhole)
{
    const qint64 cvita = partner("Cvita");
    add({ 1, 20, cvita, "2012-03-01", "2012-03-31", 2, 0, { 30 }, {} });
    add({ 1, 21, cvita, "2012-03-11", "2012-04-10", 2, 0, { 35 }, {} });
    choose(cvita);
    if (company.db().onServer()) {
        const qint64 unnamed = partner(nullptr);
        add({ 1, 22, unnamed, "2012-03-02", "2012-04-01", 2, 0, { 12 }, {} });
        choose(unnamed);
        add({ 1, 23, 999, "2012-03-04", "2012-04-03", 2, 0, { 14 }, {} });
        choose(999);
    }
    for (const char *file : { "duznici.rpt", "duznici_up.rpt" }) {
        reports::ReportLayout layout = test::systemLayout(file);
        layout.query = layout.serverQuery;
        reports::ReportLayout whole = layout;
        whole.firstKeys = {};
        for (const char *selection : { "", "{Query dužnici1.Datum}>=DATE(2012,3,1) AND {Query dužnici1.Datum}<=DATE(2012,3,31)" }) {
            if (std::string_view(file) == "duznici_up.rpt" && !*selection)
                continue; // its items always ask a period
            const QStringList rows = test::layoutRows(company.db(), whole, QString::fromUtf8(selection), pickerMarks);
            ASSERT_GT(rows.size(), 3);
            layout.firstKeys.count = 1;
            ASSERT_FALSE(reports::readFirstKeys(company.db(), layout, layout.query,
                reports::parseSelection(QString::fromUtf8(selection)), pickerMarks).isEmpty());
            for (const int ahead : { 1, 2, 3 }) {
                SCOPED_TRACE(std::string(file) + " over " + selection + ", " + std::to_string(ahead) + " ahead");
                layout.firstKeys.count = ahead;
                EXPECT_EQ(test::layoutRows(company.db(), layout, QString::fromUtf8(selection), pickerMarks), rows);
            }
        }
    }
}

TEST_F(DebtorsInNameOrder, TheCustomersReadAheadAreTheFirstChosen)
{
    // Ante sorts first but is not chosen.
    reports::ReportLayout layout = test::systemLayout("duznici.rpt");
    layout.firstKeys.count = 1;
    EXPECT_EQ(reports::readFirstKeys(company.db(), layout, layout.queryOn(true), {}, pickerMarks), QVariantList { cedo });
}

} // namespace debtors_in_name_order
