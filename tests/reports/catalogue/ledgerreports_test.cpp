// The books of outgoing and incoming invoices, the debts and the amounts
// collected and paid of "Izvještaji", each run as its menu item runs it:
// asked through its dialog, printed into a new preview whose text holds
// the title with the period and exactly the rows of a small company whose
// figures are worked out by hand; the books pick their layout by the last
// day of the period and name the currency of the year; a cancel prints
// nothing.

#include "../printfixture.h"

#include "kit/choicelist.h"
#include "kit/statustext.h"
#include "reports/catalogue/bookproducers.h"
#include "reports/catalogue/reportcatalogue.h"
#include "reports/catalogue/reportrunner.h"
#include "support/gui.h"
#include "support/pdftext.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

// Named, so that its helpers stay apart from those of the other tests
// built with it.
namespace ledger_reports {

constexpr int maloprodaja = 1;
constexpr int veleprodaja = 2;

// Warehouse 1, year 2012, book 1 ("Računi") of outgoing invoices:
//   1  29.02.2012  Alfa  wholesale  100 at 25 % (tax 25), 10 at 13 % (1,30): 136,30; due 30.03.
//   2  01.03.2012  Beta  wholesale  200 at 5 % (tax 10), 40 at 23 % (9,20): 259,20; due 15.04.
//   3  02.03.2012  Ivo   retail     8 at 25 % (2): 10,00
//   4  02.03.2012  Ana   retail     16 at 25 % (4): 20,00; due 02.03.
// Book 2: Omega 01.03.2012, 62,50, due 31.03.; warehouse 2: Sigma
// 05.03.2012, 77,70, due 15.03.; 2023: Zeta, 40,00 collected at once.
// Collected: Ivo 10,00 cash on 02.03., Beta 100,00 by transfer on 05.03.,
// Alfa 36,30 on 10.04., Sigma 5,55 by card on 05.03. (warehouse 2), Zeta
// 40,00 on 15.01.2023. So Ivo and Zeta owe nothing.
//
// Incoming invoices of book 1 ("Ulazni računi - roba"):
//   1  10.03.2012  Kovač  R-2  80 at 25 % (20), 10 at 5 % (0,50): 110,50, paid 20.03.
//   2  15.03.2012  Zidar  R-1  57,00 at 0 %, paid 21.03.
//   3  15.01.2012  Tesar  R-1  33,00 at 0 %, unpaid, due 10.03.
// Book 2: Stolar 05.03.2012, 70,00 unpaid, due 30.04.
class LedgerReports : public test::PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        reports::registerBookProducers();
        state().SifraSkladista = 1;
        state().DomacaValuta = QStringLiteral("kn");
        kit::setStatusLabel(&status);
        db::Database &db = company.db();
        const struct
        {
            int skladiste, godina, knjiga, broj, uvjet;
            const char *datum, *dospijece, *kupac;
            QList<std::tuple<double, double, double>> stavke; // rate, base, tax
        } invoices[] = {
            { 1, 2012, 1, 1, veleprodaja, "2012-02-29", "2012-03-30", "Alfa", { { 25, 100, 25 }, { 13, 10, 1.3 } } },
            { 1, 2012, 1, 2, veleprodaja, "2012-03-01", "2012-04-15", "Beta", { { 5, 200, 10 }, { 23, 40, 9.2 } } },
            { 1, 2012, 1, 3, maloprodaja, "2012-03-02", nullptr, "Ivo", { { 25, 8, 2 } } },
            { 1, 2012, 1, 4, maloprodaja, "2012-03-02", "2012-03-02", "Ana", { { 25, 16, 4 } } },
            { 1, 2012, 2, 1, veleprodaja, "2012-03-01", "2012-03-31", "Omega", { { 25, 50, 12.5 } } },
            { 2, 2012, 1, 1, veleprodaja, "2012-03-05", "2012-03-15", "Sigma", { { 5, 74, 3.7 } } },
            { 1, 2023, 1, 1, veleprodaja, "2023-01-10", nullptr, "Zeta", { { 25, 32, 8 } } },
        };
        for (const auto &i : invoices) {
            const qint64 partner
                = db.insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES (?)"), { QString::fromUtf8(i.kupac) });
            const QVariantList key { i.skladiste, i.knjiga, i.godina, i.broj };
            db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"DOSPIJECE RACUNA\","
                                   " \"SIFRA PARTNERA\", \"UVJET PRODAJE\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                key
                    + QVariantList { QString::fromLatin1(i.datum),
                          i.dospijece ? QVariant(QString::fromLatin1(i.dospijece)) : QVariant(), partner, i.uvjet });
            int artikl = 1;
            for (const auto &[stopa, osnovica, porez] : i.stavke)
                db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA,"
                                       " BROJ_PRIMKE, KOLICINA, \"POREZ_%\", VRIJEDNOST_, POREZ_IZNOS, UKUPNO_)"
                                       " VALUES (?, ?, ?, ?, 'ART', ?, 1, 1, ?, ?, ?, ?)"),
                    key + QVariantList { artikl++, stopa, osnovica, porez, osnovica + porez });
        }
        const struct
        {
            int skladiste, godina, broj;
            const char *datum, *tip;
            double iznos;
        } collections[] = {
            { 1, 2012, 3, "2012-03-02", "Gotovina", 10 },
            { 1, 2012, 2, "2012-03-05", "Virman", 100 },
            { 1, 2012, 1, "2012-04-10", "Virman", 36.3 },
            { 2, 2012, 1, "2012-03-05", "Kartica", 5.55 },
            { 1, 2023, 1, "2023-01-15", "Gotovina", 40 },
        };
        for (const auto &n : collections)
            db.exec(QStringLiteral("INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, Datum, Iznos)"
                                   " VALUES (?, 1, ?, ?, ?, ?, ?)"),
                { n.skladiste, n.godina, n.broj, QString::fromLatin1(n.tip), QString::fromLatin1(n.datum), n.iznos });

        const struct
        {
            int ura, rbr;
            const char *datum, *dospijece, *dobavljac, *tip;
            double osnovica0, osnovica5, porez5, osnovica25, porez25;
            const char *placeno;
        } entries[] = {
            { 1, 1, "2012-03-10", nullptr, "Kovač", "R-2", 0, 10, 0.5, 80, 20, "2012-03-20" },
            { 1, 2, "2012-03-15", nullptr, "Zidar", "R-1", 57, 0, 0, 0, 0, "2012-03-21" },
            { 1, 3, "2012-01-15", "2012-03-10", "Tesar", "R-1", 33, 0, 0, 0, 0, nullptr },
            { 2, 1, "2012-03-05", "2012-04-30", "Stolar", "R-1", 70, 0, 0, 0, 0, nullptr },
        };
        for (const auto &e : entries) {
            const qint64 partner = db.insert(
                QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES (?)"), { QString::fromUtf8(e.dobavljac) });
            const double ukupno = e.osnovica0 + e.osnovica5 + e.porez5 + e.osnovica25 + e.porez25;
            db.exec(QStringLiteral("INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\", \"Račun broj\","
                                   " \"Račun datum\", \"Dospijeće\", \"Šifra dobavljača\", \"Tip računa\", Osnovica0,"
                                   " Osnovica5, PretporezUkupno5, PretporezOdbiti5, Osnovica25, PretporezUkupno25,"
                                   " PretporezOdbiti25, \"Iznos računa sa porezom\")"
                                   " VALUES (?, 2012, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                { e.ura, e.rbr, QStringLiteral("R%1/%2").arg(e.ura).arg(e.rbr), QString::fromLatin1(e.datum),
                    e.dospijece ? QVariant(QString::fromLatin1(e.dospijece)) : QVariant(), partner,
                    QString::fromLatin1(e.tip), e.osnovica0, e.osnovica5, e.porez5, e.porez5, e.osnovica25, e.porez25,
                    e.porez25, ukupno });
            if (e.placeno)
                db.exec(QStringLiteral("INSERT INTO PLACANJA (URA, GODINA, \"Redni broj knjige UFA\", Tip, Datum, Iznos)"
                                       " VALUES (?, 2012, ?, 'Virman', ?, ?)"),
                    { e.ura, e.rbr, QString::fromLatin1(e.placeno), ukupno });
        }
    }

    void TearDown() override
    {
        kit::setStatusLabel(nullptr);
        PrintFixture::TearDown();
    }

    // Runs the item, handing every dialog it asks to the action; the texts
    // of the messages shown meanwhile.
    QStringList run(const QString &item, const std::function<void(QWidget *dialog)> &dialog)
    {
        const reports::CatalogueRow *row = reports::menuReport(item);
        if (!row) {
            ADD_FAILURE() << "no row " << item.toStdString();
            return {};
        }
        return test::messagesDuring([row] { reports::runCatalogueRow(*row); }, {}, dialog);
    }

    QString shownText()
    {
        const QList<reports::ReportPreviewWindow *> shown = previews();
        if (shown.size() != 1) {
            ADD_FAILURE() << shown.size() << " previews";
            return {};
        }
        // Compatibility form: pdftotext reads "fi" as its ligature.
        return test::pdfText(shown.first()->report(), folder.filePath(QStringLiteral("r.pdf")))
            .normalized(QString::NormalizationForm_KC);
    }

    QLabel status;
};

// The names a report may hold; each case says which it does.
const QStringList everyName = { "Alfa", "Beta", "Ivo", "Ana", "Omega", "Sigma", "Zeta", "Kovač", "Zidar", "Tesar",
    "Stolar" };

// Types the period into the dialog shown (Form142, Form143: dates only;
// Form93: the names given chosen alone, or every one; Form76) and accepts.
struct Typed
{
    QString od;
    QString doDana;
    QStringList chosen; // Form93: none means every debtor as it opens
    QString offered; // the numbers Form142 or Form143 offered
};

void typeLimits(QWidget *dialog, Typed &typed)
{
    const QString name = dialog->objectName();
    const auto text = [dialog](const char *field) { return test::child<QLineEdit>(dialog, QLatin1String(field)); };
    if (name == QLatin1String("Form142") || name == QLatin1String("Form143")) {
        if (text("Text1")->isVisibleTo(dialog))
            typed.offered = text("Text1")->text() + u'-' + text("Text2")->text();
        text("Text3")->setText(typed.od);
        text("Text4")->setText(typed.doDana);
    } else {
        if (name == QLatin1String("Form93")) {
            auto *list = test::child<kit::ChoiceList>(dialog, QStringLiteral("List1"));
            Qt::KeyboardModifiers keys = {};
            for (const QString &debtor : typed.chosen) {
                const QModelIndexList found = list->model()->match(
                    list->model()->index(0, list->modelColumn()), Qt::DisplayRole, debtor, 1, Qt::MatchExactly);
                ASSERT_EQ(found.size(), 1) << debtor.toStdString();
                list->scrollTo(found.first());
                QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, list->visualRect(found.first()).center());
                keys = Qt::ControlModifier;
            }
        }
        text("Text1")->setText(typed.od);
        text("Text2")->setText(typed.doDana);
    }
    test::child<QPushButton>(dialog, QStringLiteral("Command1"))->click();
}

TEST_F(LedgerReports, EachPrintsTheRowsOfItsLimitsUnderItsTitle)
{
    const struct
    {
        const char *item;
        const char *dialog; // none for the items that ask nothing
        Typed typed;
        const char *status;
        const char *title;
        const char *caption;
        QStringList inside; // names; then figures that must show
    } cases[] = {
        // The current layout: 5, 13 and 25 % apart, Beta's 23 % (40 and
        // 9,20) beside them.
        { "IRA_ukupno", "Form142", { "1.1.2012", "31.3.2012", {}, {} }, " Knjiga izlaznih računa",
            "Računi od 1.1.2012 do 31.3.2012 (iznosi u kn)", "Računi od 1.1.2012 do 31.3.2012",
            { "Alfa", "Beta", "Ivo", "Ana", "136,30", "259,20", "10/22/23", "49,20", "1,30", "425,50" } },
        // A period ending on 29 February: the layout before the change, its
        // 10, 22 and 23 % apart and Alfa's 25 and 13 % with their taxes
        // summed beside them.
        { "IRA_ukupno", "Form142", { "1.1.2012", "29.2.2012", {}, {} }, " Knjiga izlaznih računa",
            "Računi od 1.1.2012 do 29.2.2012 (iznosi u kn)", "Računi od 1.1.2012 do 29.2.2012",
            { "Alfa", "136,30", "(5/13/25%)" } },
        // Ending on 1 March 2012: the current layout, whatever the first day.
        { "IRA_ukupno", "Form142", { "1.1.2012", "1.3.2012", {}, {} }, " Knjiga izlaznih računa",
            "Računi od 1.1.2012 do 1.3.2012 (iznosi u kn)", "Računi od 1.1.2012 do 1.3.2012",
            { "Alfa", "Beta", "10/22/23", "49,20", "395,50" } },
        { "IRA_ukupno_po_danima", "Form142", { "1.3.2012", "31.3.2012", {}, {} },
            " Knjiga izlaznih računa - maloprodaja sumarno po danima",
            "Računi (maloprodaja sumarno po danima) od 1.3.2012 do 31.3.2012 (iznosi u kn)",
            "Računi (maloprodaja sumarno po danima) od 1.3.2012 do 31.3.2012",
            { "Beta", "Maloprodaja", "3-4", "30,00", "259,20" } },
        // Collected in March: Beta's 100 of 259,20 and Ivo's whole receipt.
        { "IRA_DP", "Form142", { "1.3.2012", "31.3.2012", {}, {} }, " Knjiga plaćenih izlaznih računa",
            "Računi - plaćeni računi od 1.3.2012 do 31.3.2012 (iznosi u kn)",
            "Računi - plaćeni računi od 1.3.2012 do 31.3.2012", { "Beta", "Ivo", "100,00", "110,00" } },
        { "IRA_DP_po_danima", "Form142", { "1.3.2012", "31.3.2012", {}, {} },
            " Knjiga plaćenih izlaznih računa (maloprodaja sumirana po danima)",
            "Računi - plaćeni računi, maloprodaja sumarno po danima od 1.3.2012 do 31.3.2012 (iznosi u kn)",
            "Računi - plaćeni računi, maloprodaja sumarno po danima od 1.3.2012 do 31.3.2012",
            { "Beta", "Maloprodaja", "100,00", "110,00" } },
        { "URA_Izvještaj", "Form143", { "1.3.2012", "31.3.2012", {}, {} }, " Knjiga ulaznih računa",
            "Ulazni računi - roba od 1.3.2012 do 31.3.2012 (iznosi u kn)", "Ulazni računi - roba od 1.3.2012 do 31.3.2012",
            { "Kovač", "Zidar", "110,50", "0,50", "80,00", "167,50" } },
        { "URA_Izvjestaj_po_placanju", "Form143", { "1.3.2012", "31.3.2012", {}, {} },
            " Knjiga plaćenih ulaznih računa po datumima plaćanja",
            "Ulazni računi - roba - plaćeni računi po datumima plaćanja od 1.3.2012 do 31.3.2012 (iznosi u kn)",
            "Ulazni računi - roba - plaćeni računi po datumima plaćanja od 1.3.2012 do 31.3.2012",
            { "Kovač", "Zidar", "167,50" } },
        { "URA_R2", "Form143", { "1.3.2012", "31.3.2012", {}, {} },
            " Knjiga plaćenih ulaznih R-2 računa po datumima plaćanja",
            "Ulazni računi - roba - plaćeni R-2 računi po datumima plaćanja od 1.3.2012 do 31.3.2012 (iznosi u kn)",
            "Ulazni računi - roba - plaćeni R-2 računi po datumima plaćanja od 1.3.2012 do 31.3.2012",
            { "Kovač", "110,50" } },
        // Every debtor of every warehouse and book: what is still owed.
        { "Dugovi_svi", nullptr, {}, " Svi dužnici po izlaznim računima", "Svi dužnici po izlaznim računima",
            "Svi dužnici po izlaznim računima", { "Alfa", "Beta", "Ana", "Omega", "Sigma", "100,00", "159,20", "72,15" } },
        // Two debtors chosen; Ana's invoice lies in the period but she is
        // not.
        { "Dugovi_datum", "Form93", { "1.3.2012", "31.3.2012", { "Beta", "Omega" }, {} }, " Dužnici po datumu računa",
            "Izvještaj dužnika po datumima računa od 1.3.2012 do 31.3.2012", "Dužnici po datumu računa",
            { "Beta", "Omega", "159,20", "62,50" } },
        { "Dugovi_dospijece", "Form93", { "1.3.2012", "31.3.2012", {}, {} }, " Dužnici po datumu dospijeća",
            "Izvještaj dužnika po datumima dospijeća od 1.3.2012 do 31.3.2012", "Dužnici po datumu dospijeća",
            { "Alfa", "Ana", "Omega", "Sigma" } },
        { "Dugovi_svi_UFA", nullptr, {}, " Svi dugovi po ulaznim računima", "Svi dugovi po ulaznim računima",
            "Svi dugovi po ulaznim računima", { "Tesar", "Stolar", "33,00", "70,00" } },
        { "Dugovi_datum_UFA", "Form93", { "1.3.2012", "31.3.2012", {}, {} },
            " Dugovi po ulaznim računima po datumu računa",
            "Izvještaj dugova po ulaznim računima po datumu računa od 1.3.2012 do 31.3.2012",
            "Dugovi po ulaznim računima po datumu računa", { "Stolar" } },
        { "Dugovi_dospijece_UFA", "Form93", { "1.3.2012", "31.3.2012", {}, {} },
            " Svi dugovi po ulaznim računima po datumu dospijeća",
            "Izvještaj dugova po ulaznim računima po datumu dospijeća od 1.3.2012 do 31.3.2012",
            "Svi dugovi po ulaznim računima po datumu dospijeća", { "Tesar" } },
        // Collections of warehouse 1 and 2012 by kind of payment.
        { "Dugovi_nacin_placanja", "Form76", { "1.3.2012", "31.3.2012", {}, {} }, " Izvještaj po načinima plaćanja",
            "Izvještaj po načinima plaćanja od 1.3.2012 do 31.3.2012", "Izvještaj po načinima plaćanja",
            { "Gotovina", "Virman", "10,00", "110,00" } },
        // Every collection, the kuna years apart from the euro ones.
        { "Naplaceni_iznosi_svi", nullptr, {}, " Izvještaj o svim naplaćenim iznosima za izlazne račune",
            "Izvještaj o svim naplaćenim iznosima za izlazne račune",
            "Izvještaj o svim naplaćenim iznosima za izlazne račune",
            { "Alfa", "Beta", "Ivo", "Sigma", "Zeta", "Iznosi u kunama (kn)", "151,85", "Iznosi u eurima (EUR)",
                "40,00" } },
        { "Naplaceni_iznosi_po_datumu_pl", "Form76", { "1.3.2012", "31.3.2012", {}, {} },
            " Izvještaj o svim naplaćenim iznosima za izlazne račune po datumima plaćanja",
            "Izvještaj o svim naplaćenim iznosima za izlazne račune po datumima plaćanja od 1.3.2012 do 31.3.2012",
            "Izvještaj o svim naplaćenim iznosima za izlazne račune po datumima plaćanja",
            { "Beta", "Ivo", "Sigma", "115,55" } },
        { "Placeni_iznosi_svi_UFA", nullptr, {}, " Izvještaj o svim plaćenim iznosima za ulazne račune",
            "Izvještaj o svim plaćenim iznosima za ulazne račune", "Izvještaj o svim plaćenim iznosima za ulazne račune",
            { "Kovač", "Zidar", "167,50" } },
        { "Placeni_iznosi_po_datumu_pl_UFA", "Form76", { "21.3.2012", "31.3.2012", {}, {} },
            " Izvještaj o svim plaćenim iznosima za ulazne račune po datumima plaćanja",
            "Izvještaj o svim plaćenim iznosima za ulazne račune po datumima plaćanja od 21.3.2012 do 31.3.2012",
            "Izvještaj o svim plaćenim iznosima za ulazne račune po datumima plaćanja", { "Zidar", "57,00" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.item) + " to " + c.typed.doDana.toStdString());
        QStringList asked;
        Typed typed = c.typed;
        const QStringList told = run(QString::fromUtf8(c.item), [&](QWidget *dialog) {
            asked << dialog->objectName();
            typeLimits(dialog, typed);
        });
        EXPECT_EQ(told, QStringList());
        EXPECT_EQ(asked, c.dialog ? QStringList { QLatin1String(c.dialog) } : QStringList());
        EXPECT_EQ(kit::statusText(), QString::fromUtf8(c.status));
        const QList<reports::ReportPreviewWindow *> shown = previews();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.first()->windowTitle(), QString::fromUtf8(c.caption));
        const QString text = shownText();
        ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
        EXPECT_TRUE(text.simplified().contains(QString::fromUtf8(c.title))) << text.toStdString();
        for (const QString &name : everyName)
            EXPECT_EQ(text.contains(name), c.inside.contains(name)) << name.toStdString() << "\n" << text.toStdString();
        for (const QString &inside : c.inside)
            EXPECT_TRUE(text.contains(inside)) << inside.toStdString() << "\n" << text.toStdString();
        closePreviews();
    }
}

// The outgoing book offers the first and last invoice of book 1 in the
// warehouse and year, the incoming one the first and last entry of book 1;
// the number range limits the book.
TEST_F(LedgerReports, TheBooksOfferAndKeepToTheNumbersOfBookOne)
{
    const struct
    {
        const char *item;
        const char *offered;
        QStringList inside;
    } cases[] = {
        { "IRA_ukupno", "1-4", { "Beta", "Ivo" } },
        { "URA_Izvještaj", "1-3", { "Zidar", "Tesar" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        QString offered;
        run(QString::fromUtf8(c.item), [&](QWidget *dialog) {
            offered = test::child<QLineEdit>(dialog, QStringLiteral("Text1"))->text() + u'-'
                + test::child<QLineEdit>(dialog, QStringLiteral("Text2"))->text();
            test::child<QLineEdit>(dialog, QStringLiteral("Text1"))->setText(QStringLiteral("2"));
            test::child<QLineEdit>(dialog, QStringLiteral("Text2"))->setText(QStringLiteral("3"));
            test::child<QLineEdit>(dialog, QStringLiteral("Text3"))->setText(QStringLiteral("1.1.2012"));
            test::child<QLineEdit>(dialog, QStringLiteral("Text4"))->setText(QStringLiteral("31.3.2012"));
            test::child<QPushButton>(dialog, QStringLiteral("Command1"))->click();
        });
        EXPECT_EQ(offered, QLatin1String(c.offered));
        const QString text = shownText();
        for (const QString &name : everyName)
            EXPECT_EQ(text.contains(name), c.inside.contains(name)) << name.toStdString() << "\n" << text.toStdString();
        closePreviews();
    }
}

// A book of 2023 names the euro in its heading.
TEST_F(LedgerReports, ABookOfTheEuroYearsNamesTheEuro)
{
    state().GodinaKnjizenja = 2023;
    Typed typed { "1.1.2023", "31.1.2023", {}, {} };
    run(QStringLiteral("IRA_ukupno"), [&](QWidget *dialog) { typeLimits(dialog, typed); });
    const QString text = shownText();
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("Računi od 1.1.2023 do 31.1.2023 (iznosi u EUR)")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Zeta")));
}

// "Odustani", Esc or the close box of every dialog: nothing is printed and
// nothing told. A period of amounts paid across 1 January 2023 is refused
// and prints nothing either.
TEST_F(LedgerReports, ACancelOrAPeriodOfBothCurrenciesPrintsNothing)
{
    for (const char *item : { "IRA_ukupno", "IRA_DP", "URA_Izvještaj", "URA_R2", "Dugovi_datum", "Dugovi_dospijece_UFA",
             "Dugovi_nacin_placanja", "Naplaceni_iznosi_po_datumu_pl" }) {
        SCOPED_TRACE(item);
        for (const char *way : { "Command2", "Esc", "close" }) {
            SCOPED_TRACE(way);
            const QStringList told = run(QString::fromUtf8(item), [way](QWidget *dialog) {
                if (QByteArray(way) == "Esc")
                    static_cast<QDialog *>(dialog)->reject();
                else if (QByteArray(way) == "close")
                    dialog->close();
                else
                    test::child<QPushButton>(dialog, QLatin1String(way))->click();
            });
            EXPECT_EQ(told, QStringList());
            EXPECT_TRUE(previews().isEmpty());
        }
    }
    for (const char *item : { "Naplaceni_iznosi_po_datumu_pl", "Placeni_iznosi_po_datumu_pl_UFA" }) {
        SCOPED_TRACE(item);
        Typed typed { "1.12.2022", "31.1.2023", {}, {} };
        const QStringList told = run(QString::fromUtf8(item), [&](QWidget *dialog) { typeLimits(dialog, typed); });
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told.first().contains(QStringLiteral("01.01.2023"))) << told.first().toStdString();
        EXPECT_TRUE(previews().isEmpty());
    }
}

// A debt report whose chosen debtors cannot be marked says why and prints
// nothing, rather than the debtors of another print; a "Svi" report marks
// none and prints every debtor.
TEST_F(LedgerReports, ADebtReportThatCannotMarkItsDebtorsPrintsNothing)
{
    company.db().exec(QStringLiteral("DROP TABLE OZNAKE_ISPISA"));
    struct Chosen
    {
        const char *item;
        Typed typed;
    } chosen[] = { { "Dugovi_datum", { "1.3.2012", "31.3.2012", { "Beta", "Omega" }, {} } },
        { "Dugovi_datum_UFA", { "1.3.2012", "31.3.2012", { "Stolar" }, {} } } };
    for (Chosen &c : chosen) {
        SCOPED_TRACE(c.item);
        const QStringList told = run(QString::fromUtf8(c.item), [&](QWidget *dialog) { typeLimits(dialog, c.typed); });
        EXPECT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
        EXPECT_TRUE(previews().isEmpty());
    }
    for (const char *item : { "Dugovi_svi", "Dugovi_svi_UFA" }) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(run(QString::fromUtf8(item), [](QWidget *) {}).isEmpty());
        EXPECT_EQ(previews().size(), 1);
        closePreviews();
    }
}

// The list of fixed assets prints from the earlier table while it holds
// rows of the year, else from the current one.
TEST_F(LedgerReports, TheFixedAssetsPrintFromTheTableInUse)
{
    db::Database &db = company.db();
    db.exec(QStringLiteral("INSERT INTO POPIS_DUGOTRAJNE_IMOVINE_REV1 (Godina, \"Redni broj\", \"Naziv stvari\","
                           " \"Nabavna vrijednost\") VALUES (2012, 1, 'Računalo', 812.5)"));
    db.exec(QStringLiteral("INSERT INTO POPIS_DUGOTRAJNE_IMOVINE_REV1 (Godina, \"Redni broj\", \"Naziv stvari\")"
                           " VALUES (2011, 1, 'Blagajna')"));
    for (const bool older : { false, true }) {
        SCOPED_TRACE(older);
        if (older)
            db.exec(QStringLiteral("INSERT INTO POPIS_DUGOTRAJNE_IMOVINE (GODINA, \"REDNI BROJ\") VALUES (2012, 7)"));
        const QStringList told = run(QStringLiteral("PDI_Izvjestaj"), [](QWidget *) {});
        EXPECT_EQ(told, QStringList());
        EXPECT_EQ(kit::statusText(), QStringLiteral(" Popis dugotrajne imovine"));
        const QString text = shownText();
        EXPECT_TRUE(text.contains(QStringLiteral("Popis dugotrajne imovine")));
        EXPECT_EQ(text.contains(QStringLiteral("Računalo")), !older) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("Naziv stvari")), !older);
        EXPECT_FALSE(text.contains(QStringLiteral("Blagajna")));
        closePreviews();
    }
}

} // namespace ledger_reports
