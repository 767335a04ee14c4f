// The recapitulations of "Izvještaji -> Rekapitulacije", each run as its
// menu item runs it: asked through its limits dialog, printed into a new
// preview whose text holds the title with the dates as typed and exactly
// the documents inside both ranges, of the warehouse, the year and (for
// invoices) the book; a cancel opens nothing; a failure of the engine
// takes the preview away and says why.

#include "../printfixture.h"

#include "kit/boundcombo.h"
#include "kit/statustext.h"
#include "reports/catalogue/reportcatalogue.h"
#include "reports/catalogue/reportrunner.h"
#include "support/gui.h"
#include "support/pdftext.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <tuple>

using namespace velto;

namespace {

// Both values are stored in the UVJET PRODAJE column of RACUNI. SetUp also compares against
// veleprodaja to decide which invoices get the further documents, so a row given the wrong value
// changes the expected lists of the stock reports and the offers as well.
constexpr int veleprodaja = 2;
constexpr int maloprodaja = 1;

// Documents of warehouse 1 in 2012, each named by its partner and carrying
// a total of its own (the stock documents, which name no partner, are
// known by it). Limits typed in every case:
// numbers 1 to 13, dates 1.3.2012 to 31.3.2012. Alfa, Beta (wholesale)
// and Ivo, Ana (retail) lie inside both; Gama, Eva after the last date,
// Delta, Iva beyond the last number; Omega, Zeta in book 2, Sigma, Tau in
// warehouse 2, Kapa, Lana in 2011, all dated inside the period; the
// invoices of book 2 and Tau's sell a service as well. Every
// kind of stock document has one of each wholesale invoice outside book 2,
// its line worth the invoice's total.
class Recapitulations : public test::PrintFixture
{
protected:
    // The base SetUp comes first because the company database and the state used below belong to
    // it. The invoices come next, then the situation and the services, since those two build on
    // invoices that must already be stored.
    void SetUp() override
    {
        PrintFixture::SetUp();
        // Sigma and Tau have numbers 1 and 2 and are dated 10.3.2012, inside both typed ranges, so
        // the warehouse set here is the one thing that can keep them out of a report.
        state().SifraSkladista = 1;
        // Both tests read the item's text back through kit::statusText(), so the label has to be
        // in place before the first run.
        kit::setStatusLabel(&status);
        const struct
        {
            // In book 1 of warehouse 1 in 2012 the wholesale invoices are 1, 3, 5 and 19 and the
            // retail ones 2, 4, 6 and 20. The dialogs are therefore expected to offer 1-19 or
            // 2-20, and a dialog that mixed up the sales conditions would offer 1-20.
            int skladiste, godina, knjiga, broj, uvjet;
            // The first and last day of the period each carry an invoice that must be printed, and
            // 2012-04-01 lies one day past it, so a limit that wrongly left out its own day, or
            // let in the next, shows up. Kapa and Lana have year 2011 but a date in March 2012, so
            // the date range cannot drop them; the year has to.
            const char *datum;
            const char *partner;
            // Each total is a base plus the invoice number: 100 for book 1 of warehouse 1, 230 for
            // book 2, 340 for warehouse 2 and 450 for 2011. Omega's number 3 gives 233, for
            // example. A total found in a printed report thus points to one invoice.
            double ukupno;
        } invoices[] = {
            { 1, 2012, 1, 1, veleprodaja, "2012-03-01", "Alfa", 101 },
            { 1, 2012, 1, 2, maloprodaja, "2012-03-01", "Ivo", 102 },
            { 1, 2012, 1, 3, veleprodaja, "2012-03-31", "Beta", 103 },
            { 1, 2012, 1, 4, maloprodaja, "2012-03-31", "Ana", 104 },
            { 1, 2012, 1, 5, veleprodaja, "2012-04-01", "Gama", 105 },
            { 1, 2012, 1, 6, maloprodaja, "2012-04-01", "Eva", 106 },
            { 1, 2012, 1, 19, veleprodaja, "2012-03-20", "Delta", 119 },
            { 1, 2012, 1, 20, maloprodaja, "2012-03-20", "Iva", 120 },
            { 1, 2012, 2, 3, veleprodaja, "2012-03-10", "Omega", 233 },
            { 1, 2012, 2, 4, maloprodaja, "2012-03-10", "Zeta", 234 },
            { 2, 2012, 1, 1, veleprodaja, "2012-03-10", "Sigma", 341 },
            { 2, 2012, 1, 2, maloprodaja, "2012-03-10", "Tau", 342 },
            { 1, 2011, 1, 7, veleprodaja, "2012-03-10", "Kapa", 457 },
            { 1, 2011, 1, 8, maloprodaja, "2012-03-10", "Lana", 458 },
        };
        db::Database &db = company.db();
        for (const auto &i : invoices) {
            const qint64 partner
                = db.insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES (?)"), { QString::fromUtf8(i.partner) });
            // The order of these four values must match the leading columns SKLADISTE, IRA, GODINA
            // and the number in the inserts into RACUNI, STAVKE_RACUNA and PONUDE, each of which
            // appends its own values to the key.
            const QVariantList key { i.skladiste, i.knjiga, i.godina, i.broj };
            db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM,"
                                   " \"SIFRA PARTNERA\", \"UVJET PRODAJE\") VALUES (?, ?, ?, ?, ?, ?, ?)"),
                key + QVariantList { QString::fromLatin1(i.datum), partner, i.uvjet });
            // Every invoice sells one piece of article 1, so a report by article adds them up in a
            // single row, and KOLICINA 1 lets the line's value equal the invoice's total.
            db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA,"
                                   " BROJ_PRIMKE, KOLICINA, VRIJEDNOST_, UKUPNO_) VALUES (?, ?, ?, ?, 'ART', 1, 1, 1, ?, ?)"),
                key + QVariantList { i.ukupno, i.ukupno });
            // The wholesale ones stand for the offers too (the one of book 2
            // lies inside: offers are of every book) and, but for book 2, for
            // the receiving notes.
            if (i.uvjet != veleprodaja)
                continue;
            // The stock tables have no book in their key. Omega's invoice, number 3 of book 2,
            // would get the same warehouse, year and number as Beta's number 3 of book 1, so book
            // 2 is left out here.
            if (i.knjiga == 1) {
                addStockDocuments(i.skladiste, i.godina, i.broj, QString::fromLatin1(i.datum), i.ukupno);
                db.exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM,"
                                       " \"SIFRA DOBAVLJACA\") VALUES (?, ?, ?, ?, ?)"),
                    { i.skladiste, i.godina, i.broj, QString::fromLatin1(i.datum), partner });
                // Its article, of the partner's name, in at the total.
                const qint64 artikl = db.insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV) VALUES (?)"),
                    { QString::fromUtf8(i.partner) });
                db.exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA,"
                                       " KOLICINA, NABAVNA_CIJENA, CIJENA) VALUES (?, ?, ?, 'ART', ?, 1, ?, ?)"),
                    { i.skladiste, i.godina, i.broj, artikl, i.ukupno, i.ukupno });
                // RBR takes the invoice number. It stays unique within a warehouse and year
                // because just one wholesale invoice of book 1 has that number there.
                db.exec(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR,"
                                       " TIP_DOKUMENTA, BROJ_DOKUMENTA, DATUM, OPIS) VALUES (?, ?, ?, 'PRIMKA', ?, ?, ?)"),
                    { i.skladiste, i.godina, i.broj, i.broj, QString::fromLatin1(i.datum),
                        QString::fromUtf8(i.partner) });
            }
            // Reached for the wholesale invoices of both books. Omega's offer, number 3 of
            // 10.3.2012, lies inside both ranges, which is why the case for offers expects Omega
            // beside Alfa and Beta while the invoice case for book 1 does not.
            db.exec(QStringLiteral("INSERT INTO PONUDE (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM,"
                                   " \"SIFRA PARTNERA\") VALUES (?, ?, ?, ?, ?, ?)"),
                key + QVariantList { QString::fromLatin1(i.datum), partner });
        }
        // Has to follow the loop. It updates Alfa's invoice, and its article Posao must not be the
        // first one inserted, because the invoice lines point to article 1 and expect Alfa's
        // there.
        addSituation();
        addServices();
    }

    // A service of 45 minutes sold on the retail invoice of book 2 (55) and
    // on the wholesale one (66), and on the retail one of warehouse 2 (88);
    // each done by an employee of the invoice's partner's name, Omega's
    // recorded twice.
    void addServices()
    {
        db::Database &db = company.db();
        const qint64 servis = db.insert(
            QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M, TRAJANJE_MINUTA) VALUES ('Servis', 'h', 45)"));
        // The three tuples must have exactly the same type or the braced list does not compile,
        // hence 55.0 and not 55. The keys are those of Zeta's, Omega's and Tau's invoices, in the
        // order warehouse, book, number; the year is written into the statements.
        for (const auto &[skladiste, ira, broj, ukupno, djelatnik, puta] :
             { std::tuple { 1, 2, 4, 55.0, "Zeta", 1 }, std::tuple { 1, 2, 3, 66.0, "Omega", 2 },
                 std::tuple { 2, 1, 2, 88.0, "Tau", 1 } }) {
            const QVariantList key { skladiste, ira, broj, servis };
            // Type USL and BROJ_PRIMKE 0 keep this line apart from the ART line the invoice
            // already has. The article reports must not count it: retail stays 102 + 104 + 234 =
            // 440, without Zeta's 55.
            db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA,"
                                   " BROJ_PRIMKE, KOLICINA, VRIJEDNOST_, UKUPNO_) VALUES (?, ?, 2012, ?, 'USL', ?, 0, 1, ?, ?)"),
                key + QVariantList { ukupno, ukupno });
            // The employee's name repeats the partner's, so the report on time by employee can be
            // checked against everyPartner too.
            const qint64 sifra = db.insert(QStringLiteral("INSERT INTO DJELATNICI (IME) VALUES (?)"),
                { QString::fromLatin1(djelatnik) });
            // Omega's second round stores the same row again. The time report expects 45 + 45 = 90
            // minutes, or 1,50 hours, for Omega and Zeta together; counting the repeated row would
            // give 135 minutes and 2,25 hours.
            for (int n = 0; n < puta; ++n)
                db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_DJELATNICI (SKLADISTE, IRA, GODINA, BROJ_RACUNA,"
                                       " TIP_STAVKE, SIFRA, BROJ_PRIMKE, DJELATNIK) VALUES (?, ?, 2012, ?, 'USL', ?, 0, ?)"),
                    key + QVariantList { sifra });
        }
    }

    // Alfa's invoice belongs to situation 5 and takes off stock a piece of
    // a job worth 77.
    void addSituation()
    {
        db::Database &db = company.db();
        const qint64 posao = db.insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV) VALUES ('Posao')"));
        // SKIDA and SITUACIJA are set on this one invoice, so the report by situations has a
        // single situation to print, number 5 with the 77 of the line added below.
        db.exec(QStringLiteral("UPDATE RACUNI SET SKIDA = 1, SITUACIJA = 5 WHERE SKLADISTE = 1 AND IRA = 1"
                               " AND GODINA = 2012 AND \"BROJ RACUNA\" = 1"));
        // Only the price is given; VRIJEDNOST_ and UKUPNO_ are left out. The wholesale tax report
        // by articles therefore still expects 101 + 103 + 233 = 437,00, while the reports on
        // situations, on tax groups and on all documents expect the 77,00.
        db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA,"
                               " BROJ_PRIMKE, KOLICINA, CIJENA_) VALUES (1, 1, 2012, 1, 'ART', ?, 1, 1, 77)"),
            { posao });
    }

    // Writes one header and one line for each kind of document from a table of names. All kinds
    // share the number, date and value of the invoice, so every stock report can expect the same
    // result: 101,00 and 103,00 printed, the other totals absent.
    void addStockDocuments(int skladiste, int godina, int broj, const QString &datum, double vrijednost)
    {
        const struct
        {
            // The field lineValues holds the end of an INSERT: the remaining columns, the closing
            // bracket and the VALUES clause. Whatever constants it adds, it must keep exactly four
            // placeholders, for warehouse, year, number and value in that order, because one loop
            // binds them for all kinds.
            const char *table, *number, *lines, *lineNumber, *lineValues;
        } kinds[] = {
            { "IZMJENE_CIJENA", "BROJ_IZMJENE_CIJENA", "STAVKE_IZMJENA_CIJENA", "BROJ_IZMJENE_CIJENA",
                "ARTIKAL, KOLICINA, NOVA_CIJENA) VALUES (?, ?, ?, 1, 1, ?)" },
            { "MEDUSKLADISNICE", "BROJ_MEDUSKLADISNICE", "STAVKE_MEDUSKLADISNICA", "BROJ_MEDUSKLADISNICE",
                "SIFRA_ARTIKLA, BROJ_PRIMKE, VRIJEDNOST) VALUES (?, ?, ?, 1, 1, ?)" },
            { "POVRATNICE_DOBAVLJACIMA", "BROJ_POVRATNICE_DOBAVLJACU", "STAVKE_POVRATNICA_DOBAVLJACIMA",
                "BROJ_POVRATNICE_DOBAVLJACU", "VRIJEDNOST) VALUES (?, ?, ?, ?)" },
            { "RADNI_NALOZI", "BROJ_RADNOG_NALOGA", "STAVKE_RADNIH_NALOGA", "BROJ_RADNOG_NALOGA",
                "PRODAJNA_VRIJEDNOST) VALUES (?, ?, ?, ?)" },
            { "RADNI_NALOZI_DORADA", "BROJ_RADNOG_NALOGA", "STAVKE_RADNIH_NALOGA_DORADA", "BROJ_RADNOG_NALOGA",
                "PRODAJNA_VRIJEDNOST) VALUES (?, ?, ?, ?)" },
            { "SPECIFIKACIJE", "BROJ_SPECIFIKACIJE", "STAVKE_SPECIFIKACIJA", "BROJ_SPECIFIKACIJE",
                "SIFRA_ARTIKLA, BROJ_PRIMKE, VRIJEDNOST) VALUES (?, ?, ?, 1, 1, ?)" },
            { "RASHODI", "BROJ_RASHODA", "STAVKE_RASHODA", "BROJ_RASHODA", "VRIJEDNOST) VALUES (?, ?, ?, ?)" },
            { "ODJAVE", "BROJ_ODJAVE", "STAVKE_ODJAVA", "BROJ_ODJAVE", "VRIJEDNOST) VALUES (?, ?, ?, ?)" },
            { "IZDATNICE", "BROJ", "STAVKE_IZDATNICA", "BROJ", "VRIJEDNOST) VALUES (?, ?, ?, ?)" },
            { "POVRATNICE", "BROJ", "STAVKE_POVRATNICA", "BROJ", "VRIJEDNOST) VALUES (?, ?, ?, ?)" },
            { "INVENTURE", "BROJ_INVENTURE", "STAVKE_INVENTURA", "BROJ_INVENTURE",
                "STVARNO_VRIJEDNOST) VALUES (?, ?, ?, ?)" },
        };
        db::Database &db = company.db();
        for (const auto &k : kinds) {
            // Table and column names cannot be bound as SQL parameters, so they are put into the
            // text from the constants above; the values themselves are bound.
            db.exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, %2, DATUM) VALUES (?, ?, ?, ?)")
                        .arg(QLatin1String(k.table), QLatin1String(k.number)),
                { skladiste, godina, broj, datum });
            // The opening bracket of the column list is here, and the closing one comes from
            // lineValues. A new kind whose lineValues lacks that bracket gives a broken statement.
            db.exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, %2, %3")
                        .arg(QLatin1String(k.lines), QLatin1String(k.lineNumber), QLatin1String(k.lineValues)),
                { skladiste, godina, broj, vrijednost });
        }
    }

    // The label is a member and dies with the test object. The pointer handed to kit is cleared
    // first, so nothing can write a status text into a destroyed label afterwards.
    void TearDown() override
    {
        kit::setStatusLabel(nullptr);
        PrintFixture::TearDown();
    }

    // Runs the item, handing its limits dialog to the action; the texts of
    // the messages shown meanwhile.
    QStringList run(const char *item, const std::function<void(QWidget *dialog)> &dialog)
    {
        // An unknown item name gives a null row. ADD_FAILURE is used because the ASSERT macros of
        // GoogleTest need a function returning void; the empty list returned then looks like a run
        // without messages, but the test has already failed.
        const reports::CatalogueRow *row = reports::menuReport(QLatin1String(item));
        if (!row) {
            ADD_FAILURE() << "no row " << item;
            return {};
        }
        return test::messagesDuring([row] { reports::runCatalogueRow(*row); }, {}, dialog);
    }

    // A widget can be built only once a QApplication exists, so one must be there by the time this
    // member is constructed.
    QLabel status;
};

// Has to name the partner of every invoice in SetUp, because a name missing here is never checked
// for being absent from a report. The search is for a case-sensitive part of the text: Lana does
// not count as Ana, but a new name that occurs inside another or in a heading would be found by
// mistake.
const QStringList everyPartner = { "Alfa", "Beta", "Gama", "Delta", "Omega", "Sigma", "Kapa", "Ivo", "Ana", "Eva",
    "Iva", "Zeta", "Tau", "Lana" };

// The limits typed into the dialog (its number and date fields), after the
// book of this code was chosen, keeping what the dialog offered first and
// after the choice.
struct Typed
{
    int knjiga = 1;
    // First and last number joined by a dash, such as 1-19, or a lone dash for the dialog that
    // asks for a period alone.
    QString offered;
    // Stays empty unless a book other than 1 is chosen, and the cases without such a choice expect
    // it empty.
    QString offeredForBook;
};

void typeLimits(QWidget *dialog, Typed &typed)
{
    // This dialog has no document numbers, and its Text1 and Text2 are the dates, where the other
    // dialogs have the numbers there and the dates in Text3 and Text4. Without this branch the
    // numbers 1 and 13 would be typed as dates.
    if (dialog->objectName() == QLatin1String("Form76")) {
        typed.offered = QStringLiteral("-");
        test::child<QLineEdit>(dialog, QStringLiteral("Text1"))->setText(QStringLiteral("1.3.2012"));
        test::child<QLineEdit>(dialog, QStringLiteral("Text2"))->setText(QStringLiteral("31.3.2012"));
        test::child<QPushButton>(dialog, QStringLiteral("Command1"))->click();
        return;
    }
    auto *od = test::child<QLineEdit>(dialog, QStringLiteral("Text1"));
    auto *doBroja = test::child<QLineEdit>(dialog, QStringLiteral("Text2"));
    // Read before anything is typed or chosen, since both replace the numbers the dialog opened
    // with.
    typed.offered = od->text() + u'-' + doBroja->text();
    if (auto *book = dialog->findChild<kit::BoundCombo *>(QStringLiteral("DBCombo1")); book && typed.knjiga != 1) {
        // Setting a value from code does not make a combo box emit activated, which Qt keeps for a
        // choice by the user. The signal is emitted by hand so that the dialog reacts as to a real
        // choice and offers the numbers of the new book, 3-4 for book 2.
        book->setBoundValue(QString::number(typed.knjiga));
        emit book->activated(book->currentIndex());
        typed.offeredForBook = od->text() + u'-' + doBroja->text();
    }
    // Typed after the book was chosen, because the choice fills these two fields anew and would
    // overwrite the limits.
    od->setText(QStringLiteral("1"));
    // The limit 13 lies between the in-range numbers and 19 and 20. Delta and Iva are dated
    // 20.3.2012, inside the period, so nothing but this limit keeps them out.
    doBroja->setText(QStringLiteral("13"));
    // Written without leading zeros on purpose of the check: the title must repeat 1.3.2012 as
    // typed, while the report by days prints the same day as 01.03.2012.
    test::child<QLineEdit>(dialog, QStringLiteral("Text3"))->setText(QStringLiteral("1.3.2012"));
    test::child<QLineEdit>(dialog, QStringLiteral("Text4"))->setText(QStringLiteral("31.3.2012"));
    test::child<QPushButton>(dialog, QStringLiteral("Command1"))->click();
}

TEST_F(Recapitulations, EachPrintsTheDocumentsInsideBothRangesUnderTheTitleWithTheDatesAsTyped)
{
    const struct
    {
        const char *item;
        const char *dialog;
        const char *offered; // the numbers the dialog offers first
        int knjiga;
        const char *offeredForBook;
        const char *status;
        // Looked for inside the printed text, whereas the caption below is compared with the whole
        // window title. Several captions carry no dates although the printed title does, so the
        // two cannot be one field.
        const char *title;
        const char *caption;
        // The first entry also picks the kind of check. One with a comma or a point, such as 77,00
        // or 01.03.2012, switches to the totals, and a name to the partners, so moving Servis in
        // front of 55,00 would change what is verified.
        QStringList inside; // names, or the totals (and days) of documents without one
    } cases[] = {
        { "Rek_prim_uk", "Form38", "1-19", 1, "", " Rekapitulacija primki",
            "Rekapitulacija primki od 1.3.2012 do 31.3.2012", "Rekapitulacija primki", { "Alfa", "Beta" } },
        { "Rek_prim_dob", "Form38", "1-19", 1, "", " Rekapitulacija primki sortirano po dobavljačima",
            "Rekapitulacija primki sortirano po dobavljačima od 1.3.2012 do 31.3.2012",
            "Rekapitulacija primki sortirano po dobavljačima", { "Alfa", "Beta" } },
        { "Rek_vrac_uk", "Form142", "1-19", 1, "", " Rekapitulacija veleprodajnih računa",
            "Rekapitulacija veleprodajnih računa od 1.3.2012 do 31.3.2012",
            "Rekapitulacija veleprodajnih računa od 1.3.2012 do 31.3.2012", { "Alfa", "Beta" } },
        { "Rek_vrac_uk", "Form142", "1-19", 2, "3-4", " Rekapitulacija veleprodajnih računa",
            "Rekapitulacija veleprodajnih računa od 1.3.2012 do 31.3.2012",
            "Rekapitulacija veleprodajnih računa od 1.3.2012 do 31.3.2012", { "Omega" } },
        { "Rek_vrac_kup", "Form142", "1-19", 1, "", " Rekapitulacija veleprodajnih računa sortirano po kupcima",
            "Rekapitulacija veleprodajnih računa sortirano po kupcima od 1.3.2012 do 31.3.2012",
            "Rekapitulacija veleprodajnih računa sortirano po kupcima od 1.3.2012 do 31.3.2012",
            { "Alfa", "Beta" } },
        { "Rek_vrac_uvjeti_p", "Form142", "1-19", 1, "", " Rekapitulacija veleprodajnih računa po uvjetima prodaje",
            "Rekapitulacija veleprodajnih računa po uvjetima prodaje od 1.3.2012 do 31.3.2012",
            "Rekapitulacija veleprodajnih računa po uvjetima prodaje od 1.3.2012 do 31.3.2012",
            { "Alfa", "Beta", "Veleprodaja" } },
        { "Rekapitulacija_maloprodajnih_racuna_Ukupno", "Form142", "2-20", 1, "",
            " Rekapitulacija maloprodajnih računa", "Rekapitulacija maloprodajnih računa od 1.3.2012 do 31.3.2012",
            "Rekapitulacija maloprodajnih računa od 1.3.2012 do 31.3.2012", { "Ivo", "Ana" } },
        { "Rekapitulacija_maloprodajnih_racuna_Po_danima", "Form142", "2-20", 1, "",
            " Rekapitulacija maloprodajnih računa po danima",
            "Rekapitulacija maloprodajnih računa po danima od 1.3.2012 do 31.3.2012",
            "Rekapitulacija maloprodajnih računa po danima od 1.3.2012 do 31.3.2012",
            { "01.03.2012", "102,00", "31.03.2012", "104,00" } },
        { "Rekapitulacija_ponuda", "Form38", "1-19", 1, "", " Rekapitulacija ponuda",
            "Rekapitulacija ponuda od 1.3.2012 do 31.3.2012", "Rekapitulacija ponuda od 1.3.2012 do 31.3.2012",
            { "Alfa", "Beta", "Omega" } },
        // Offered book 1's invoices of every sales condition, over every
        // book: the employees of book 2's services, 45 minutes each (Omega's
        // counted once).
        { "Rekapitulacija_vremena_po_djelatnicima", "Form38", "1-20", 1, "", " Rekapitulacija vremena po djelatnicima",
            "Rekapitulacija vremena po djelatnicima za račune od 1.3.2012 do 31.3.2012",
            "Rekapitulacija vremena po djelatnicima za račune od 1.3.2012 do 31.3.2012",
            { "Omega", "Zeta", "90,00", "1,50" } },
        // Over every book: one row of the invoices' article (Alfa's) with the
        // totals of Ivo, Ana and Zeta (102 + 104 + 234), or of Alfa, Beta and
        // Omega (101 + 103 + 233).
        { "ObracunPorezaMaloprodajaArtikli", "Form38", "2-20", 1, "", " Obračun poreza po artiklima u maloprodaji",
            "Obračun poreza po artiklima u maloprodaji od 1.3.2012 do 31.3.2012",
            "Obračun poreza po artiklima u maloprodaji", { "440,00" } },
        { "ObracunPorezaVeleprodajaArtikli", "Form38", "1-19", 1, "", " Obračun poreza po artiklima u veleprodaji",
            "Obračun poreza po artiklima u veleprodaji od 1.3.2012 do 31.3.2012",
            "Obračun poreza po artiklima u veleprodaji", { "437,00" } },
        { "ObracunPorezaMaloprodajaUsluge", "Form38", "2-20", 1, "", " Obračun poreza po uslugama u maloprodaji",
            "Obračun poreza po uslugama u maloprodaji od 1.3.2012 do 31.3.2012",
            "Obračun poreza po uslugama u maloprodaji", { "55,00", "Servis" } },
        { "ObracunPorezaVeleprodajaUsluge", "Form38", "1-19", 1, "", " Obračun poreza po uslugama u veleprodaji",
            "Obračun poreza po uslugama u veleprodaji od 1.3.2012 do 31.3.2012",
            "Obračun poreza po uslugama u veleprodaji", { "66,00", "Servis" } },
        // A period alone: Delta, beyond the numbers, lies inside too.
        { "Rekapitulacija_kartica_artikala", "Form76", "-", 1, "", " Rekapitulacija kartica artikala",
            "Rekapitulacija kartica artikala od 1.3.2012 do 31.3.2012",
            "Rekapitulacija kartica artikala od 1.3.2012 do 31.3.2012", { "Alfa", "Beta", "Delta", "Posao" } },
        { "Rekapitulacija_po_situacijama", "Form76", "-", 1, "", " Rekapitulacija po situacijama",
            "Rekapitulacija po situacijama od 1.3.2012 do 31.3.2012",
            "Rekapitulacija po situacijama od 1.3.2012 do 31.3.2012", { "77,00", "Situacija 5" } },
        { "Rekapitulacija_poreza_po_dokumentima", "Form76", "-", 1, "",
            " Rekapitulacija grupa poreza po dokumentima",
            "Rekapitulacija grupa poreza po dokumentima od 1.3.2012 do 31.3.2012",
            "Rekapitulacija grupa poreza po dokumentima od 1.3.2012 do 31.3.2012", { "323,00", "77,00" } },
        { "Rekapitulacija_svih_dokumenata", "Form76", "-", 1, "", " Rekapitulacija svih dokumenata",
            "Rekapitulacija svih dokumenata od 1.3.2012 do 31.3.2012",
            "Rekapitulacija svih dokumenata od 1.3.2012 do 31.3.2012", { "101,00", "103,00", "119,00", "77,00" } },
        { "Trgovacka_knjiga", "Form76", "-", 1, "", " Trgovačka knjiga", "Trgovačka knjiga od 1.3.2012 do 31.3.2012",
            "Trgovačka knjiga od 1.3.2012 do 31.3.2012", { "Alfa", "Beta", "Delta" } },
        { "Rekapitulacija_izmjena_cijena", "Form38", "1-19", 1, "", " Rekapitulacija izmjena cijena", "Rekapitulacija izmjena cijena od 1.3.2012 do 31.3.2012",
            "Rekapitulacija izmjena cijena", { "101,00", "103,00" } },
        { "Rekapitulacija_meduskladisnica", "Form38", "1-19", 1, "", " Rekapitulacija međuskladišnica", "Rekapitulacija međuskladišnica od 1.3.2012 do 31.3.2012",
            "Rekapitulacija međuskladišnica", { "101,00", "103,00" } },
        { "Rekapitulacija_povratnica_dobavljacima", "Form38", "1-19", 1, "", " Rekapitulacija povratnica dobavljačima", "Rekapitulacija povratnica dobavljačima od 1.3.2012 do 31.3.2012",
            "Rekapitulacija povratnica dobavljačima", { "101,00", "103,00" } },
        { "Rekapitulacija_radnih_naloga", "Form38", "1-19", 1, "", " Rekapitulacija radnih naloga", "Rekapitulacija radnih naloga od 1.3.2012 do 31.3.2012",
            "Rekapitulacija radnih naloga", { "101,00", "103,00" } },
        { "Rekapitulacija_radnih_naloga_dorada", "Form38", "1-19", 1, "", " Rekapitulacija radnih naloga dorade", "Rekapitulacija radnih naloga dorade od 1.3.2012 do 31.3.2012",
            "Rekapitulacija radnih naloga dorade", { "101,00", "103,00" } },
        { "Rekapitulacija_specifikacija", "Form38", "1-19", 1, "", " Rekapitulacija specifikacija", "Rekapitulacija specifikacija od 1.3.2012 do 31.3.2012",
            "Rekapitulacija specifikacija", { "101,00", "103,00" } },
        { "Rekapitulacija_rashoda", "Form38", "1-19", 1, "", " Rekapitulacija rashoda", "Rekapitulacija rashoda od 1.3.2012 do 31.3.2012",
            "Rekapitulacija rashoda", { "101,00", "103,00" } },
        { "Rekapitulacija_odjava", "Form38", "1-19", 1, "", " Rekapitulacija odjava", "Rekapitulacija odjava od 1.3.2012 do 31.3.2012",
            "Rekapitulacija odjava", { "101,00", "103,00" } },
        { "Rekapitulacija_izdatnica", "Form38", "1-19", 1, "", " Rekapitulacija izdatnica", "Rekapitulacija izdatnica od 1.3.2012 do 31.3.2012",
            "Rekapitulacija izdatnica", { "101,00", "103,00" } },
        { "Rekapitulacija_povratnica", "Form38", "1-19", 1, "", " Rekapitulacija povratnica", "Rekapitulacija povratnica od 1.3.2012 do 31.3.2012",
            "Rekapitulacija povratnica", { "101,00", "103,00" } },
        { "Rekapitulacija_inventura", "Form38", "1-19", 1, "", " Rekapitulacija inventura", "Rekapitulacija inventura od 1.3.2012 do 31.3.2012",
            "Rekapitulacija inventura", { "101,00", "103,00" } },
    };
    for (const auto &c : cases) {
        // The book is part of the trace because Rek_vrac_uk appears twice, once for each book.
        SCOPED_TRACE(std::string(c.item) + " book " + std::to_string(c.knjiga));
        // Remains empty if no dialog comes up, so the comparison with the expected name fails in
        // that case too.
        QString asked;
        Typed typed { c.knjiga, {}, {} };
        const QStringList told = run(c.item, [&](QWidget *dialog) {
            asked = dialog->objectName();
            typeLimits(dialog, typed);
        });
        EXPECT_EQ(told, QStringList());
        EXPECT_EQ(asked, QLatin1String(c.dialog));
        EXPECT_EQ(typed.offered, QLatin1String(c.offered));
        EXPECT_EQ(typed.offeredForBook, QLatin1String(c.offeredForBook));
        EXPECT_EQ(kit::statusText(), QString::fromUtf8(c.status));
        const QList<reports::ReportPreviewWindow *> shown = previews();
        // Must stop the test on failure, since first() on an empty list is not allowed in the
        // lines that follow.
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.first()->windowTitle(), QString::fromUtf8(c.caption));
        // Compatibility form: pdftotext reads "fi" as its ligature.
        const QString text = test::pdfText(shown.first()->report(), folder.filePath(QStringLiteral("r.pdf")))
                                 .normalized(QString::NormalizationForm_KC);
        ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
        // Runs of spaces and line breaks are reduced to single spaces first, so a long title that
        // wraps on the page is still found.
        EXPECT_TRUE(text.simplified().contains(QString::fromUtf8(c.title))) << text.toStdString();
        const bool byTotals = c.inside.first().contains(u',') || c.inside.first().contains(u'.');
        for (const QString &partner : everyPartner)
            if (!byTotals) {
                // Compares presence in both directions: Alfa missing from the text fails, and so
                // does Gama appearing in it.
                EXPECT_EQ(text.contains(partner), c.inside.contains(partner))
                    << partner.toStdString() << "\n" << text.toStdString();
            }
        // Sums such as 437,00 or 323,00 (101 + 103 + 119) are not in this list; the last loop
        // checks that they are present. The search finds parts of numbers, so a new total of
        // 155,00 would also count as 55,00.
        for (const char *total : { "55,00", "66,00", "88,00", "101,00", "102,00", "103,00", "104,00", "105,00", "106,00", "119,00", "120,00",
                 "233,00", "234,00", "341,00", "342,00", "457,00", "458,00" })
            if (byTotals) {
                EXPECT_EQ(text.contains(QLatin1String(total)), c.inside.contains(QLatin1String(total)))
                    << total << "\n" << text.toStdString();
            }
        // Covers the entries neither list above knows, such as Veleprodaja, Posao, Situacija 5,
        // the days and the sums.
        for (const QString &inside : c.inside)
            EXPECT_TRUE(text.contains(inside)) << inside.toStdString();
        // The next case expects exactly one open preview, so this one has to go first.
        closePreviews();
    }
}

// "Odustani", Esc or the close box: nothing opens and nothing is told; the
// status text of the item stays. A layout the engine cannot read: its
// failure is told and the preview it had opened goes again.
TEST_F(Recapitulations, ACancelOpensNothingAndAFailureTakesThePreviewAway)
{
    const struct
    {
        const char *item;
        const char *status;
    } cases[] = {
        { "Rek_prim_uk", " Rekapitulacija primki" },
        { "Rek_prim_dob", " Rekapitulacija primki sortirano po dobavljačima" },
        { "Rek_vrac_uk", " Rekapitulacija veleprodajnih računa" },
        { "Rek_vrac_kup", " Rekapitulacija veleprodajnih računa sortirano po kupcima" },
        { "Rek_vrac_uvjeti_p", " Rekapitulacija veleprodajnih računa po uvjetima prodaje" },
        { "Rekapitulacija_izmjena_cijena", " Rekapitulacija izmjena cijena" },
        { "Rekapitulacija_meduskladisnica", " Rekapitulacija međuskladišnica" },
        { "Rekapitulacija_povratnica_dobavljacima", " Rekapitulacija povratnica dobavljačima" },
        { "Rekapitulacija_radnih_naloga", " Rekapitulacija radnih naloga" },
        { "Rekapitulacija_radnih_naloga_dorada", " Rekapitulacija radnih naloga dorade" },
        { "Rekapitulacija_specifikacija", " Rekapitulacija specifikacija" },
        { "Rekapitulacija_rashoda", " Rekapitulacija rashoda" },
        { "Rekapitulacija_odjava", " Rekapitulacija odjava" },
        { "Rekapitulacija_izdatnica", " Rekapitulacija izdatnica" },
        { "Rekapitulacija_povratnica", " Rekapitulacija povratnica" },
        { "Rekapitulacija_inventura", " Rekapitulacija inventura" },
        { "Rekapitulacija_maloprodajnih_racuna_Ukupno", " Rekapitulacija maloprodajnih računa" },
        { "Rekapitulacija_maloprodajnih_racuna_Po_danima", " Rekapitulacija maloprodajnih računa po danima" },
        { "Rekapitulacija_po_situacijama", " Rekapitulacija po situacijama" },
        { "Rekapitulacija_svih_dokumenata", " Rekapitulacija svih dokumenata" },
        { "Rekapitulacija_kartica_artikala", " Rekapitulacija kartica artikala" },
        { "Trgovacka_knjiga", " Trgovačka knjiga" },
        { "Rekapitulacija_poreza_po_dokumentima", " Rekapitulacija grupa poreza po dokumentima" },
        { "Rekapitulacija_vremena_po_djelatnicima", " Rekapitulacija vremena po djelatnicima" },
        { "Rekapitulacija_ponuda", " Rekapitulacija ponuda" },
        { "ObracunPorezaMaloprodajaArtikli", " Obračun poreza po artiklima u maloprodaji" },
        { "ObracunPorezaVeleprodajaArtikli", " Obračun poreza po artiklima u veleprodaji" },
        { "ObracunPorezaMaloprodajaUsluge", " Obračun poreza po uslugama u maloprodaji" },
        { "ObracunPorezaVeleprodajaUsluge", " Obračun poreza po uslugama u veleprodaji" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        // Command2 is at once the label of the way and the object name of the button to click,
        // which is why the final branch passes it on as the name.
        for (const char *way : { "Command2", "Esc", "close" }) {
            SCOPED_TRACE(way);
            // Emptied before each run, so the expected text can come only from this run and not
            // from the previous way of cancelling.
            kit::setStatusText(QString());
            const QStringList told = run(c.item, [way](QWidget *dialog) {
                // Wrapped in QByteArray because comparing two char pointers with == would compare
                // addresses. Calling reject() is what QDialog itself does on Esc, while close()
                // below goes through the close event.
                if (QByteArray(way) == "Esc")
                    static_cast<QDialog *>(dialog)->reject();
                else if (QByteArray(way) == "close")
                    dialog->close();
                else
                    test::child<QPushButton>(dialog, QLatin1String(way))->click();
            });
            EXPECT_EQ(told, QStringList());
            EXPECT_TRUE(previews().isEmpty());
            EXPECT_EQ(kit::statusText(), QString::fromUtf8(c.status));
        }

        const reports::CatalogueRow *row = reports::menuReport(QLatin1String(c.item));
        ASSERT_TRUE(row);
        // Replaces the item's layout with one whose query names a table that does not exist, so
        // the failure arises only when the report is run, after the limits were accepted.
        writeLayout(row->layout,
            QStringLiteral("title: {NASLOV}\nquery: SELECT X FROM NEMA_TE_TABLICE WHERE {selection}\n"
                           "column: X | X | 20\n"));
        Typed typed;
        const QStringList told = run(c.item, [&typed](QWidget *dialog) { typeLimits(dialog, typed); });
        ASSERT_EQ(told.size(), 1);
        // The table's name in the message shows that the engine's own reason reaches the user.
        // Case is ignored, so the check does not depend on how the engine spells the name.
        EXPECT_TRUE(told.first().contains(QStringLiteral("NEMA_TE_TABLICE"), Qt::CaseInsensitive))
            << told.first().toStdString();
        EXPECT_TRUE(previews().isEmpty());
    }
}

} // namespace
