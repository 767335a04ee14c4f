#include "books/incominginvoices.h"
#include "core/numberformat.h"
#include "db/error.h"
#include "db/transaction.h"
#include "purchasing/incominginvoicehandover.h"
#include "purchasing/receivingnoteposting.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include <map>
#include <vector>

using namespace velto;

namespace {

constexpr int skladistePrijenosa = 1;
constexpr int godinaPrijenosa = 2024;
constexpr int prenesenaPrimka = 4;
const QDate datumDokumenta(2024, 1, 10);

class Handover : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dobavljac = static_cast<int>(db().insert(
            QStringLiteral("INSERT INTO PARTNERI (NAZIV, Dobavljac, ODGODA) VALUES ('Agro d.o.o.', -1, 30)")));
        // The posted note and the one after it.
        for (int broj : { prenesenaPrimka, prenesenaPrimka + 1 })
            db().exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", TIP_PRIMKE) "
                                     "VALUES (?, ?, ?, 1)"),
                { skladistePrijenosa, godinaPrijenosa, broj });
    }

    db::Database &db() { return company.db(); }

    // The tax group of this rate, made on first use; the template's "PDV"
    // is the one of 25 %.
    int group(double stopa)
    {
        const QVariant found = db().scalar(QStringLiteral("SELECT SIFRA FROM GRUPE_POREZA WHERE STOPA = ? "
                                                          "ORDER BY SIFRA"),
            { stopa });
        if (!found.isNull())
            return found.toInt();
        return static_cast<int>(db().insert(QStringLiteral("INSERT INTO GRUPE_POREZA (NAZIV, STOPA) VALUES (?, ?)"),
            { QStringLiteral("Stopa %1").arg(stopa), stopa }));
    }

    int article(int grupaPoreza)
    {
        return static_cast<int>(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_P) VALUES (?, ?)"),
            { QStringLiteral("Artikal %1").arg(++articles), grupaPoreza }));
    }

    void line(const char *tip, int sifra, double netto, int broj = prenesenaPrimka)
    {
        db().exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, "
                                 "NETTO_FAKTURNA_VRIJEDNOST, FAKTURNA_VRIJEDNOST, RBR_STAVKE) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            { skladistePrijenosa, godinaPrijenosa, broj, QLatin1String(tip), sifra, netto, netto * 2, ++lines });
    }

    purchasing::IncomingInvoiceHandover handover()
    {
        return purchasing::pripremiPrijenosUKnjiguURA(
            db(), skladistePrijenosa, godinaPrijenosa, prenesenaPrimka, dobavljac, datumDokumenta);
    }

    purchasing::NewReceivingNote note()
    {
        purchasing::NewReceivingNote n;
        n.skladiste = skladistePrijenosa;
        n.godina = godinaPrijenosa;
        n.sifraDobavljaca = dobavljac;
        n.dobavljac = QStringLiteral("Agro d.o.o.");
        n.dokumentDobavljaca = QStringLiteral("R-15/2024");
        n.datumDokumentaDobavljaca = datumDokumenta;
        return n;
    }

    int entries() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM KNJIGE_ULAZNIH_RACUNA")).toInt(); }

    test::TempCompany company;
    int dobavljac = 0;
    int articles = 0;
    int lines = 0;
};

// The note's net invoice values by the rate of each article's tax group:
// the base at 0 %, at 10 % with its input tax, at the general rate in force
// with its input tax, and the total with tax.
TEST_F(Handover, SumsTheNoteByRate)
{
    struct Line
    {
        const char *tip;
        double stopa; // of the article's tax group; -1 an article that is gone, -2 a group that is gone
        double netto;
    };
    struct Expected
    {
        double osnovica0, osnovica10, pretporez10, osnovicaOpca, pretporezOpca, ukupno;
    };
    const struct
    {
        const char *name;
        double generalRate; // the rate of "PDV", the highest
        std::vector<Line> lines;
        Expected expected;
    } cases[] = {
        { "10 % only", 25, { { "ART", 10, 100 }, { "ART", 10, 50.5 } }, { 0, 150.5, 15.05, 0, 0, 165.55 } },
        { "23 % and 25 % while 25 % is in force", 25, { { "ART", 23, 100 }, { "ART", 25, 200 } },
            { 0, 0, 0, 200, 50, 373 } },
        { "22 % and 23 % while 23 % is in force", 23, { { "ART", 22, 100 }, { "ART", 23, 200 } },
            { 0, 0, 0, 200, 46, 368 } },
        { "a general rate without columns leaves the general fields empty", 24, { { "ART", 24, 100 } },
            { 0, 0, 0, 0, 0, 124 } },
        { "a rate outside the list counts in the total only", 25, { { "ART", 13, 100 }, { "ART", 0, 40 } },
            { 40, 0, 0, 0, 0, 153 } },
        { "packaging, returned packaging included, is untaxed", 25,
            { { "ART", 25, 100 }, { "AMB", 0, 30 }, { "AMP", 0, -10 } }, { 20, 0, 0, 100, 25, 145 } },
        { "an article or tax group that is gone counts nowhere", 25,
            { { "ART", -1, 100 }, { "ART", -2, 70 }, { "ART", 10, 50 } }, { 0, 50, 5, 0, 0, 55 } },
        { "services count nowhere", 25, { { "USL", 0, 80 }, { "ART", 25, 100 } }, { 0, 0, 0, 100, 25, 125 } },
        { "an empty note", 25, {}, { 0, 0, 0, 0, 0, 0 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db::Transaction work(db());
        db().exec(QStringLiteral("UPDATE GRUPE_POREZA SET STOPA = ? WHERE SIFRA = ?"), { c.generalRate, test::pdv });
        for (const Line &l : c.lines) {
            int sifra = 0;
            if (QLatin1String(l.tip) != u"ART")
                sifra = 1;
            else if (l.stopa == -1)
                sifra = 999999;
            else if (l.stopa == -2)
                sifra = article(999999);
            else
                sifra = article(group(l.stopa));
            line(l.tip, sifra, l.netto);
        }
        // Another note's lines do not count.
        line("ART", article(group(10)), 1000, prenesenaPrimka + 1);

        const purchasing::IncomingInvoiceHandover h = handover();
        EXPECT_NEAR(h.osnovica0, c.expected.osnovica0, 1e-9);
        EXPECT_NEAR(h.osnovica10, c.expected.osnovica10, 1e-9);
        EXPECT_NEAR(h.pretporez10, c.expected.pretporez10, 1e-9);
        EXPECT_DOUBLE_EQ(h.opcaStopa, c.generalRate);
        EXPECT_NEAR(h.osnovicaOpca, c.expected.osnovicaOpca, 1e-9);
        EXPECT_NEAR(h.pretporezOpca, c.expected.pretporezOpca, 1e-9);
        EXPECT_NEAR(h.ukupno, c.expected.ukupno, 1e-9);
    }
}

// A company whose only taxed group is the general one ("PDV" 25 % of the
// template) books its goods under the general rate, not in the total only.
TEST_F(Handover, TheGeneralRateAloneFillsTheGeneralFields)
{
    line("ART", article(test::pdv), 100);
    const purchasing::IncomingInvoiceHandover h = handover();
    EXPECT_DOUBLE_EQ(h.opcaStopa, 25);
    EXPECT_DOUBLE_EQ(h.osnovicaOpca, 100);
    EXPECT_DOUBLE_EQ(h.pretporezOpca, 25);
    EXPECT_DOUBLE_EQ(h.ukupno, 125);
}

// The rate is the article's group's now, not one kept with the item.
TEST_F(Handover, TakesTheRateOfTheArticlesGroupAtTheHandOver)
{
    const int snizena = group(10);
    line("ART", article(snizena), 100);
    db().exec(QStringLiteral("UPDATE GRUPE_POREZA SET STOPA = 25 WHERE SIFRA = ?"), { snizena });
    const purchasing::IncomingInvoiceHandover h = handover();
    EXPECT_DOUBLE_EQ(h.osnovica10, 0);
    EXPECT_DOUBLE_EQ(h.osnovicaOpca, 100);
    EXPECT_DOUBLE_EQ(h.ukupno, 125);
}

TEST_F(Handover, DueDateFollowsTheSuppliersDelayAndTheOrdinalTheBook)
{
    const struct
    {
        QVariant odgoda;
        QDate dospijece;
    } cases[] = {
        { 30, QDate(2024, 2, 9) }, { 0, datumDokumenta },
        { QVariant(QMetaType::fromType<int>()), datumDokumenta }, // no delay is none
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.odgoda.toString().toStdString());
        db().exec(QStringLiteral("UPDATE PARTNERI SET ODGODA = ? WHERE SIFRA = ?"), { c.odgoda, dobavljac });
        EXPECT_EQ(handover().dospijece, c.dospijece);
    }

    EXPECT_EQ(handover().redniBroj, 1);
    db().exec(QStringLiteral("INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\") VALUES (1, ?, 41), "
                             "(2, ?, 90), (1, ?, 95)"),
        { godinaPrijenosa, godinaPrijenosa, godinaPrijenosa - 1 });
    EXPECT_EQ(handover().redniBroj, 42);

    EXPECT_THROW(purchasing::pripremiPrijenosUKnjiguURA(
                     db(), skladistePrijenosa, godinaPrijenosa, prenesenaPrimka, 999999, datumDokumenta),
        Error);
    EXPECT_THROW(purchasing::pripremiPrijenosUKnjiguURA(
                     db(), skladistePrijenosa, godinaPrijenosa, prenesenaPrimka, dobavljac, QDate()),
        Error);
}

// After the posting: the entry of book 1 opens filled from the note, and
// "Prihvati" saves it with the note's own amounts.
TEST_F(Handover, OpensTheEntryFilledFromTheNoteAndPrihvatiSavesIt)
{
    line("ART", article(group(10)), 100.125);
    line("ART", article(test::pdv), 33.333);
    line("AMB", 1, 12);
    std::map<QString, QString> shown;
    test::whenModalShown([&shown](QWidget *window) {
        EXPECT_EQ(window->objectName(), QStringLiteral("Form77"));
        for (QLineEdit *field : window->findChildren<QLineEdit *>())
            shown[field->objectName()] = field->text();
        shown[QStringLiteral("DBCombo1")] = test::child<QComboBox>(window, QStringLiteral("DBCombo1"))->currentText();
        shown[QStringLiteral("Combo1")] = test::child<QComboBox>(window, QStringLiteral("Combo1"))->currentText();
        test::child<QPushButton>(window, QStringLiteral("Command1"))->click();
    });
    purchasing::PrenesiUKnjiguURA(nullptr, db(), note(), prenesenaPrimka, QStringLiteral("#,##0.00"));

    const std::map<QString, QString> expected {
        { "TextRbr", "1" },
        { "TextBroj", "R-15/2024" },
        { "TextDatum", "10.01.2024" },
        { "TextDospijece", "09.02.2024" },
        { "DBCombo1", "Agro d.o.o." },
        { "Combo1", "R-1" },
        { "TextOsnovica0", "12" },
        { "TextOsnovica10", "100,125" },
        { "TextPretporezUkupno10", "10,0125" },
        { "TextPretporezOdbiti10", "10,0125" },
        { "TextPretporezNeOdbiti10", "0,00" },
        { "TextOsnovica23", "33,333" },
        { "TextPretporezUkupno23", "8,33325" },
        { "TextPretporezOdbiti23", "8,33325" },
        { "TextPretporezNeOdbiti23", "0,00" },
        { "TextUkupno", "163,80375" },
    };
    for (const auto &[field, text] : expected)
        EXPECT_EQ(shown[field], text) << field.toStdString();

    QSqlQuery row = db().exec(QStringLiteral("SELECT URA, GODINA, \"Redni broj\", \"Šifra dobavljača\", Osnovica10, "
                                             "PretporezUkupno25, \"Iznos računa sa porezom\", \"Dospijeće\" "
                                             "FROM KNJIGE_ULAZNIH_RACUNA"));
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toInt(), 1);
    EXPECT_EQ(row.value(1).toInt(), godinaPrijenosa);
    EXPECT_EQ(row.value(2).toInt(), 1);
    EXPECT_EQ(row.value(3).toInt(), dobavljac);
    EXPECT_DOUBLE_EQ(row.value(4).toDouble(), 100.125);
    EXPECT_DOUBLE_EQ(row.value(5).toDouble(), 8.33325);
    EXPECT_DOUBLE_EQ(row.value(6).toDouble(), 163.80375);
    EXPECT_EQ(row.value(7).toString(), QStringLiteral("2024-02-09"));
    EXPECT_FALSE(row.next());
}

TEST_F(Handover, OdustaniSavesNothingAndAFailureOpensNoEntry)
{
    line("ART", article(test::pdv), 100);
    bool opened = false;
    test::whenModalShown([&opened](QWidget *window) {
        opened = window->objectName() == u"Form77";
        test::child<QPushButton>(window, QStringLiteral("Command2"))->click();
    });
    purchasing::PrenesiUKnjiguURA(nullptr, db(), note(), prenesenaPrimka, QStringLiteral("#,##0.00"));
    EXPECT_TRUE(opened);
    EXPECT_EQ(entries(), 0);

    // A supplier that is gone: the message, and no entry window.
    purchasing::NewReceivingNote unknown = note();
    unknown.sifraDobavljaca = 999999;
    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    purchasing::PrenesiUKnjiguURA(nullptr, db(), unknown, prenesenaPrimka, QStringLiteral("#,##0.00"));
    EXPECT_EQ(message, QStringLiteral("Velto|Dobavljač primke ne postoji u partnerima."));
    EXPECT_EQ(entries(), 0);
}

} // namespace
