#include "core/numberformat.h"
#include "reports/printfixture.h"

#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/keptconnection.h"
#include "db/plannerstatistics.h"
#include "db/transaction.h"
#include "db/values.h"
#include "kit/choicelist.h"
#include "reports/catalogue/reportcatalogue.h"
#include "reports/catalogue/reportrunner.h"
#include "reports/limits/reportlimits.h"
#include "reports/limits/reportpickers.h"
#include "reports/limits/reportpicks.h"
#include "support/gui.h"
#include "support/pdftext.h"
#include "support/queryplans.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

using namespace velto;
using reports::Izbor;
using reports::Oznake;

namespace {

const reports::Razdoblje ozujak{QStringLiteral("01.03.2012"), QStringLiteral("31.03.2012"), QDate(2012, 3, 1),
                                QDate(2012, 3, 31)};

Izbor sve(const QString &tablica, const QList<int> &osim = {})
{
    return {QStringLiteral("SELECT SIFRA FROM ") + tablica, {}, true, osim, {}};
}

Izbor samo(const QList<int> &sifre)
{
    return {{}, {}, false, {}, sifre};
}

// The request of a report of the catalogue over a period of the year, and
// the limits given besides.
reports::ReportRequest requestOf(const char *item, int skladiste, const reports::Razdoblje &razdoblje,
                                 reports::LimitValues limits = {})
{
    limits.setPeriod(razdoblje);
    limits.setNumber(QStringLiteral("skladiste"), skladiste);
    limits.setNumber(QStringLiteral("godina"), razdoblje.od.year());
    return reports::reportRequest(reports::prepareRun(*reports::menuReport(QLatin1String(item)), limits));
}

// The picker of a menu item as the item opens it.
reports::CustomerArticlePicker *openPicker(const char *item)
{
    reports::runCatalogueRow(*reports::menuReport(QLatin1String(item)));
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *picker = qobject_cast<reports::CustomerArticlePicker *>(w); picker && picker->isVisible())
            return picker;
    return nullptr;
}

QString oneLine(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// A wholesale warehouse 1 and a shop 2; three customers, three articles
// (one in a group) and a service; in March 2012 three wholesale invoices
// and a shop receipt, and one wholesale invoice in April.
class ReportPickers : public test::PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        state().SifraSkladista = 1;
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV, MALOPRODAJA) VALUES (1, 'Veleprodaja', 0), "
                                 "(2, 'Dućan', -1)"));
        ana = partner(QStringLiteral("Ana d.o.o."));
        cavao = partner(QStringLiteral("Čavao j.d.o.o."));
        zora = partner(QStringLiteral("Zora obrt"));
        const int voce = int(db().insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES ('Voće')")));
        banana = article(QStringLiteral("Banana"), voce);
        cokolada = article(QStringLiteral("Čokolada"), 0);
        cevapi = article(QStringLiteral("Ćevapi"), 0);
        servis = int(db().insert(QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M) VALUES ('Servis bicikla', 'h')")));
        invoice(1, 1, ana, QStringLiteral("2012-03-05"), {{"ART", banana}, {"ART", cokolada}});
        invoice(1, 2, cavao, QStringLiteral("2012-03-10"), {{"ART", cokolada}, {"ART", cevapi}});
        invoice(1, 3, zora, QStringLiteral("2012-03-20"), {{"ART", banana}, {"USL", servis}});
        invoice(1, 4, zora, QStringLiteral("2012-04-02"), {{"ART", cevapi}});
        invoice(2, 1, ana, QStringLiteral("2012-03-06"), {{"ART", cevapi}});
    }

    db::Database &db() { return company.db(); }

    int partner(const QString &naziv)
    {
        return int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES (?)"), {naziv}));
    }

    int article(const QString &naziv, int grupa)
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, JED_M, GRUPA_A) VALUES (?, 'kom', ?)"),
                               {naziv, grupa}));
    }

    void invoice(int skladiste, int broj, int kupac, const QString &datum,
                 std::initializer_list<std::pair<const char *, int>> lines)
    {
        db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, "
                                 "\"DOSPIJECE RACUNA\", \"SIFRA PARTNERA\", \"UVJET PRODAJE\") "
                                 "VALUES (?, 1, 2012, ?, ?, ?, ?, ?)"),
                  {skladiste, broj, datum, datum, kupac, broj % 2 ? 1 : 2});
        for (const auto &[tip, sifra] : lines)
            db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                                     "BROJ_PRIMKE, KOLICINA, VRIJEDNOST_, POREZ_IZNOS, UKUPNO_) "
                                     "VALUES (?, 1, 2012, ?, ?, ?, 0, 1, 10, 2.5, 12.5)"),
                      {skladiste, broj, QString::fromLatin1(tip), sifra});
    }

    QString text(const reports::Report &report)
    {
        return test::pdfText(report, folder.filePath(QStringLiteral("izvjestaj.pdf")));
    }

    // The names the text holds, of every customer, article and service.
    QStringList namesIn(const QString &text) const
    {
        QStringList names;
        for (const char *name : {"Ana d.o.o.", "Čavao j.d.o.o.", "Zora obrt", "Banana", "Čokolada", "Ćevapi",
                                 "Servis bicikla"})
            if (text.contains(QString::fromUtf8(name)))
                names << QString::fromUtf8(name);
        return names;
    }

    // The preview windows' captions and the names their reports hold.
    QStringList shown()
    {
        QStringList seen;
        for (reports::ReportPreviewWindow *preview : previews())
            seen << preview->windowTitle() + u'|' + namesIn(text(preview->report())).join(u',');
        return seen;
    }

    int ana = 0, cavao = 0, zora = 0, banana = 0, cokolada = 0, cevapi = 0, servis = 0;
};

// Each analysis holds the lines of the chosen customers and items only,
// in its warehouse's kind and the period; the title names what was chosen.
TEST_F(ReportPickers, AnAnalysisHoldsExactlyTheChosenCustomersAndItems)
{
    struct Case
    {
        const char *name;
        const char *item;
        int skladiste;
        Izbor partneri;
        Izbor stavke;
        QStringList names;
    };
    const Case cases[] = {
        {"every one", "v_artikli_detaljno", 1, sve("PARTNERI"), sve("ARTIKLI"),
         {"Ana d.o.o.", "Čavao j.d.o.o.", "Zora obrt", "Banana", "Čokolada", "Ćevapi"}},
        {"one customer", "v_artikli_detaljno", 1, samo({cavao}), sve("ARTIKLI"),
         {"Čavao j.d.o.o.", "Čokolada", "Ćevapi"}},
        {"all but one customer, one article", "v_artikli_grupe", 1, sve("PARTNERI", {ana}),
         samo({banana}), {"Zora obrt", "Banana"}},
        {"no customer", "v_artikli_detaljno", 1, samo({}), sve("ARTIKLI"), {}},
        {"services", "v_usluge", 1, sve("PARTNERI"), sve("USLUGE"), {"Zora obrt", "Servis bicikla"}},
        {"the shop", "m_artikli_detaljno", 2, sve("PARTNERI"), samo({cevapi, banana}), {"Ana d.o.o.", "Ćevapi"}},
        {"the shop's wholesale", "m_artikli_detaljno", 1, sve("PARTNERI"), sve("ARTIKLI"), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const bool usluge = QLatin1String(c.item) == QLatin1String("v_usluge");
        const reports::Report report = reports::izvjestajIzbora(
            db(), {{Oznake::Partneri, c.partneri}, {usluge ? Oznake::Usluge : Oznake::Artikli, c.stavke}},
            requestOf(c.item, c.skladiste, ozujak));
        const QString shown = text(report);
        EXPECT_EQ(namesIn(shown), c.names);
        EXPECT_TRUE(oneLine(shown).contains(QStringLiteral("od 01.03.2012 do 31.03.2012 po raznim kupcima")));
    }
    // The grouped analysis heads its rows by the article group.
    const reports::Report grouped = reports::izvjestajIzbora(
        db(), {{Oznake::Partneri, samo({zora})}, {Oznake::Artikli, sve("ARTIKLI")}},
        requestOf("v_artikli_grupe", 1, ozujak));
    EXPECT_TRUE(text(grouped).contains(QStringLiteral("Voće")));
}

// A mark is written by code: the rows left marked are those chosen, under
// the print's own code and in their table only; a choice written again
// replaces the last, and another print's marks stay as they are.
TEST_F(ReportPickers, MarksAreWrittenByCodeAndOnlyInTheirTable)
{
    const int print = 7;
    const int otherPrint = 8;
    reports::upisiIzbor(db(), otherPrint, {Oznake::Artikli, samo({cokolada})});
    reports::upisiIzbor(db(), print, {Oznake::Artikli, samo({cokolada})});
    reports::upisiIzbor(db(), print, {Oznake::Artikli, samo({banana, cevapi})});
    reports::upisiIzbor(db(), print, {Oznake::Partneri, sve("PARTNERI", {zora})});
    reports::upisiIzbor(db(), print, {Oznake::Usluge, samo({})});
    const auto marked = [&](int sifra, const QString &table) {
        QList<int> codes;
        QSqlQuery rows = db().exec(QStringLiteral("SELECT SIFRA FROM OZNAKE_ISPISA WHERE Multiuser_sifra = ? "
                                                  "AND TABLICA = ? ORDER BY SIFRA"),
                                   {sifra, table});
        while (rows.next())
            codes << rows.value(0).toInt();
        return codes;
    };
    EXPECT_EQ(marked(print, QStringLiteral("ARTIKLI")), (QList<int>{banana, cevapi}));
    EXPECT_EQ(marked(otherPrint, QStringLiteral("ARTIKLI")), QList<int>{cokolada});
    QList<int> allButZora;
    QSqlQuery partners = db().exec(QStringLiteral("SELECT SIFRA FROM PARTNERI WHERE SIFRA <> ? ORDER BY SIFRA"), {zora});
    while (partners.next())
        allButZora << partners.value(0).toInt();
    EXPECT_EQ(marked(print, QStringLiteral("PARTNERI")), allButZora);
    EXPECT_TRUE(marked(print, QStringLiteral("USLUGE")).isEmpty());

    // The debtors chosen: only partners, each once it is chosen once.
    reports::upisiIzbor(db(), print, {Oznake::IzabraniPartneri, samo({cavao, ana, 999999})});
    EXPECT_EQ(marked(print, QStringLiteral("Izabrani_partneri")), (QList<int>{ana, cavao}));
    reports::upisiIzbor(db(), print, {Oznake::IzabraniPartneri, sve("PARTNERI", {ana})});
    QList<int> allButAna;
    for (QSqlQuery rows = db().exec(QStringLiteral("SELECT SIFRA FROM PARTNERI WHERE SIFRA <> ? ORDER BY SIFRA"), {ana});
         rows.next();)
        allButAna << rows.value(0).toInt();
    EXPECT_EQ(marked(print, QStringLiteral("Izabrani_partneri")), allButAna);
    EXPECT_EQ(marked(print, QStringLiteral("PARTNERI")), allButZora);
}

// A choice of every row of a list, none left out, writes no marks: the
// report reads the list's own statement (with its values) in their place
// and prints what the same rows written as marks print, on every report
// that reads a choice, beside all but one, some and none; another print's
// marks are never read, and nothing stays behind.
TEST_F(ReportPickers, EveryRowOfAListIsReadAsTheListAndPrintsAsItsMarks)
{
    const reports::Razdoblje godina{QStringLiteral("1.1.2012"), QStringLiteral("31.12.2012"), QDate(2012, 1, 1),
                                    QDate(2012, 12, 31)};
    const auto named = [](const char *name) {
        reports::ReportRequest request;
        request.name = QLatin1String(name);
        return request;
    };
    struct Report
    {
        const char *name;
        reports::ReportRequest request;
        Oznake partneri;
        std::optional<Oznake> stavke;
    };
    const Report reportsRead[] = {
        {"v_artikli_detaljno", requestOf("v_artikli_detaljno", 1, ozujak), Oznake::Partneri, Oznake::Artikli},
        {"v_artikli_grupe", requestOf("v_artikli_grupe", 1, ozujak), Oznake::Partneri, Oznake::Artikli},
        {"v_usluge", requestOf("v_usluge", 1, ozujak), Oznake::Partneri, Oznake::Usluge},
        {"m_artikli_detaljno", requestOf("m_artikli_detaljno", 2, ozujak), Oznake::Partneri, Oznake::Artikli},
        {"m_artikli_grupe", requestOf("m_artikli_grupe", 2, ozujak), Oznake::Partneri, Oznake::Artikli},
        {"m_usluge", requestOf("m_usluge", 2, ozujak), Oznake::Partneri, Oznake::Usluge},
        {"Dugovi_svi", requestOf("Dugovi_svi", 1, godina), Oznake::IzabraniPartneri, {}},
        {"Dugovi_uvjet_prodaje", requestOf("Dugovi_uvjet_prodaje", 1, godina), Oznake::IzabraniPartneri, {}},
        {"Dugovi_svi_UFA", requestOf("Dugovi_svi_UFA", 1, godina), Oznake::IzabraniPartneri, {}},
        {"koverte", named("koverte.rpt"), Oznake::Partneri, {}},
        {"cirkular", named("cirkular.rpt"), Oznake::Partneri, {}},
    };
    // A list narrowed by a bound value, as a picker's list may be.
    const auto bezAne = [&](const char *tablica) {
        return Izbor{QStringLiteral("SELECT SIFRA FROM %1 WHERE SIFRA <> ?").arg(QLatin1String(tablica)), {ana}, true,
                     {}, {}};
    };
    struct Choice
    {
        const char *name;
        Izbor partneri;
        Izbor stavke;
    };
    const Choice choices[] = {
        {"every one", sve("PARTNERI"), {}},
        {"every one of a narrowed list", bezAne("PARTNERI"), {}},
        {"all but one", sve("PARTNERI", {cavao}), {}},
        {"some", samo({ana, zora}), {}},
        {"none", samo({}), {}},
        {"every item of a narrowed list, some customers", samo({ana, cavao, zora}), bezAne("ARTIKLI")},
    };
    // The codes a choice stands for, to be written as marks.
    const auto written = [&](const Izbor &izbor) {
        if (!izbor.svi)
            return izbor;
        QList<int> codes;
        for (QSqlQuery rows = db().exec(izbor.sviSql, izbor.sviValues); rows.next();)
            if (!izbor.osim.contains(rows.value(0).toInt()))
                codes << rows.value(0).toInt();
        return samo(codes);
    };
    // Another print's marks, of other rows, while these print.
    const reports::OznakeIspisa others(db(), {{Oznake::Partneri, samo({cavao})}, {Oznake::Artikli, samo({banana})},
                                              {Oznake::IzabraniPartneri, samo({ana})}});
    for (const Report &r : reportsRead)
        for (const Choice &c : choices) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(QLatin1String(r.name), QLatin1String(c.name)).toStdString());
            const bool usluge = r.stavke == Oznake::Usluge;
            Izbor stavke = c.stavke.svi || !c.stavke.sifre.isEmpty() ? c.stavke : sve(usluge ? "USLUGE" : "ARTIKLI");
            if (usluge && stavke.sviValues == QVariantList{ana})
                stavke = bezAne("USLUGE");
            QList<reports::Oznaka> oznake{{r.partneri, c.partneri}};
            QList<reports::Oznaka> asMarks{{r.partneri, written(c.partneri)}};
            if (r.stavke) {
                oznake.append({*r.stavke, stavke});
                asMarks.append({*r.stavke, written(stavke)});
            }
            {
                const auto codes = [&] { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM Multiuser")).toInt(); };
                const int codesBefore = codes();
                const reports::OznakeIspisa marked(db(), oznake);
                int expected = 0;
                bool writes = false;
                for (const reports::Oznaka &oznaka : oznake)
                    if (!oznaka.izbor.svi || !oznaka.izbor.osim.isEmpty()) {
                        expected += int(written(oznaka.izbor).sifre.size());
                        writes = true;
                    }
                EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM OZNAKE_ISPISA WHERE Multiuser_sifra = ?"),
                                      {marked.sifra()})
                              .toInt(),
                          expected);
                // A code only where marks are written under it.
                EXPECT_EQ(marked.sifra() != 0, writes);
                EXPECT_EQ(codes(), codesBefore + (writes ? 1 : 0));
            }
            const QString shown = text(reports::izvjestajIzbora(db(), oznake, r.request));
            EXPECT_EQ(shown, text(reports::izvjestajIzbora(db(), asMarks, r.request)));
        }
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM OZNAKE_ISPISA WHERE Multiuser_sifra <> ?"),
                          {others.sifra()})
                  .toInt(),
              0);
}

// A picker's print reads over the connection the last print let go, as
// every other print does: one of its own would read a file's design anew
// or log on to the server again. A temporary table of the kept session,
// which stands before the company's own of its name, tells which
// connection read.
TEST_F(ReportPickers, APickersPrintReadsOverTheConnectionTheLastPrintLetGo)
{
    db::companyConnection(state().PutanjaBaze)
        ->exec(QStringLiteral("CREATE TEMP TABLE USLUGE AS SELECT SIFRA, 'Zamjena lanca' AS NAZIV FROM USLUGE"));
    reports::LimitValues limits;
    limits.setPeriod(ozujak);
    limits.oznake = {{Oznake::Partneri, sve("PARTNERI")}, {Oznake::Usluge, sve("USLUGE")}};
    ASSERT_TRUE(reports::runOverLimits(*reports::menuReport(QStringLiteral("v_usluge")), nullptr, limits));
    ASSERT_EQ(previews().size(), 1);
    const QString shownText = text(previews().first()->report());
    EXPECT_TRUE(shownText.contains(QStringLiteral("Zamjena lanca"))) << shownText.toStdString();
    EXPECT_FALSE(shownText.contains(QStringLiteral("Servis bicikla")));
}

// Titles, captions and selections of the unpaid-invoices picker.
TEST(ReportPickerTexts, TitlesNameTheChoiceAndSelectionsTheLimits)
{
    struct Case
    {
        reports::IspisIzbora ispis;
        const char *naslov;
        const char *caption;
        const char *selection;
    };
    const reports::Razdoblje r{QStringLiteral("5.3.2007"), QStringLiteral("12.11.2007"), QDate(2007, 3, 5),
                               QDate(2007, 11, 12)};
    const QString obrt = QStringLiteral("Obrt \"Ivin\" i O'Brien");
    const Case cases[] = {
        {reports::ispisNeplacenih(reports::DatumNeplacenih::Racuna, 1, 2007, r, 0, {}),
         "NASLOV= 'Izvještaj o neplaćenim računima razvrstanim po datumu računa od 5.3.2007 do 12.11.2007 po svim "
         "kupcima'",
         "Izvještaj o neplaćenim računima razvrstanim po datumu računa od : 5.3.2007 do 12.11.2007 po svim kupcima",
         "{RACUNI.SKLADISTE} = 1 AND {RACUNI.GODINA}=2007 AND {RACUNI.DATUM} >= date(2007,3,5) AND "
         "{RACUNI.DATUM} <= date(2007,11,12) AND {RACUNI.PLACENO} = FALSE"},
        {reports::ispisNeplacenih(reports::DatumNeplacenih::Dospijeca, 1, 2007, r, 0, {}),
         "NASLOV= 'Izvještaj o neplaćenim računima razvrstanim po datumu dospijeća računa od 5.3.2007 do 12.11.2007 "
         "po kupcu svim kupcima'",
         "Izvještaj o neplaćenim računima razvrstanim po datumu dospijeća računa od : 5.3.2007 do 12.11.2007 po "
         "svim kupcima",
         nullptr},
        {reports::ispisNeplacenih(reports::DatumNeplacenih::Dospijeca, 1, 2007, r, 17, obrt),
         "NASLOV= 'Izvještaj o neplaćenim računima razvrstanim po datumu dospijeća računa od 5.3.2007 do 12.11.2007 "
         "po kupcu : Obrt \"Ivin\" i O''Brien'",
         "Izvještaj o neplaćenim računima razvrstanim po datumu dospijeća računa od : 5.3.2007 do 12.11.2007 po "
         "kupcu : Obrt \"Ivin\" i O'Brien",
         "{RACUNI.SKLADISTE} = 1 AND {RACUNI.GODINA}=2007 AND {RACUNI.DOSPIJECE RACUNA} >= date(2007,3,5) AND "
         "{RACUNI.DOSPIJECE RACUNA} <= date(2007,11,12) AND {RACUNI.SIFRA PARTNERA} = 17 AND {RACUNI.PLACENO} = "
         "FALSE"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.ispis.request.formulas, QStringList{QString::fromUtf8(c.naslov)});
        EXPECT_EQ(c.ispis.caption, QString::fromUtf8(c.caption));
        if (c.selection) {
            EXPECT_EQ(c.ispis.request.selection, QString::fromUtf8(c.selection));
        }
    }
}

// Unpaid invoices by due date and debtors by sales condition print the
// chosen customer's (condition's) unpaid invoices only.
TEST_F(ReportPickers, UnpaidInvoicesAndDebtorsByConditionHoldTheirChoice)
{
    db().exec(QStringLiteral("UPDATE RACUNI SET PLACENO = ? WHERE \"BROJ RACUNA\" = 3"), {db::Yes});
    const auto print = [&](const reports::IspisIzbora &ispis, const QList<reports::Oznaka> &oznake = {}) {
        return namesIn(text(reports::izvjestajIzbora(db(), oznake, ispis.request)));
    };
    EXPECT_EQ(print(reports::ispisNeplacenih(reports::DatumNeplacenih::Dospijeca, 1, 2012, ozujak, 0, {})),
              (QStringList{"Ana d.o.o.", "Čavao j.d.o.o."}));
    EXPECT_EQ(print(reports::ispisNeplacenih(reports::DatumNeplacenih::Racuna, 1, 2012, ozujak, cavao,
                                             QStringLiteral("Čavao j.d.o.o."))),
              QStringList{"Čavao j.d.o.o."});
    // Invoices 1 (Ana) and 3 (Zora, paid) have condition 1, 2 (Čavao) and 4 (Zora, April) condition 2.
    const reports::Razdoblje godina{QStringLiteral("1.1.2012"), QStringLiteral("31.12.2012"), QDate(2012, 1, 1),
                                    QDate(2012, 12, 31)};
    const auto debtors = [&](const reports::LimitValues &uvjet, const Izbor &duznici) {
        return namesIn(text(reports::izvjestajIzbora(db(), {{Oznake::IzabraniPartneri, duznici}},
                                                     requestOf("Dugovi_uvjet_prodaje", 1, godina, uvjet))));
    };
    reports::LimitValues veleprodaja;
    veleprodaja.set(QStringLiteral("uvjet"), QStringLiteral("Veleprodaja"), 2);
    EXPECT_EQ(debtors(veleprodaja, sve("PARTNERI")), (QStringList{"Čavao j.d.o.o.", "Zora obrt"}));
    EXPECT_EQ(debtors({}, samo({ana, zora})), (QStringList{"Ana d.o.o.", "Zora obrt"}));
}

// Two instances choosing at once: each prints its own choice, and while
// one holds its marks for its report the other marks, posts and prints
// without waiting; the marks go with their report.
TEST_F(ReportPickers, TwoInstancesEachPrintTheirOwnChoice)
{
    const std::unique_ptr<db::Database> other = company.openAnother();
    other->exec(other->engine() == db::Database::Engine::PostgreSQL ? QStringLiteral("SET lock_timeout = 200")
                                                                     : QStringLiteral("PRAGMA busy_timeout = 200"));
    const reports::ReportRequest request = requestOf("v_artikli_detaljno", 1, ozujak);
    const QList<reports::Oznaka> mine{{Oznake::Partneri, samo({ana})}, {Oznake::Artikli, sve("ARTIKLI")}};
    const QList<reports::Oznaka> theirs{{Oznake::Partneri, samo({cavao})}, {Oznake::Artikli, sve("ARTIKLI")}};
    {
        const reports::OznakeIspisa marked(db(), mine);
        {
            db::Transaction posting(*other);
            other->exec(QStringLiteral("UPDATE PARTNERI SET NAZIV = ? WHERE SIFRA = ?"),
                        {QStringLiteral("Zora obrt"), zora});
            posting.commit();
        }
        EXPECT_EQ(namesIn(text(reports::izvjestajIzbora(*other, theirs, request))),
                  (QStringList{"Čavao j.d.o.o.", "Čokolada", "Ćevapi"}));
        reports::ReportRequest ours = request;
        ours.oznake = marked.oznacene();
        EXPECT_EQ(namesIn(text(reports::makeReport(db(), ours))), (QStringList{"Ana d.o.o.", "Banana", "Čokolada"}));
    }
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM OZNAKE_ISPISA")).toInt(), 0);
}

// The picker as its menu item opens it: the mode's caption, every name
// chosen, the default period; "Prihvati" untouched prints everything and
// closes, Esc and the close box close it with nothing printed.
TEST_F(ReportPickers, TheCustomerArticlePickerOpensWithEverythingChosen)
{
    struct Case
    {
        const char *item;
        const char *caption;
        int partners;
        const char *preview;
    };
    const int partnersAll = db().scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNERI")).toInt();
    const Case cases[] = {
        {"v_artikli_detaljno", "Izbor kupca i artikla", partnersAll,
         "Izvještaj veleprodaje od : 01.03.2012 do 31.03.2012 po raznim kupcima i raznim artiklima|Ana d.o.o.,"
         "Čavao j.d.o.o.,Zora obrt,Banana,Čokolada,Ćevapi"},
        {"m_usluge", "Izbor kupca i usluge", partnersAll,
         "Izvještaj maloprodaje od : 01.03.2012 do 31.03.2012 po raznim kupcima i usluzi : Servis bicikla|"
         "Servis bicikla"},
        {"Rek_prim_dob_art", "Izbor dobavljača i artikla", 0,
         "Rekapitulacija primki od : 01.03.2012 do 31.03.2012 po raznim dobavljačima i raznim artiklima|"},
    };
    const reports::Period period = reports::zadaniPeriod(2012, QDate::currentDate());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        reports::CustomerArticlePicker *picker = openPicker(c.item);
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_TRUE(picker->partnerList->allChosen());
        EXPECT_TRUE(picker->itemList->allChosen());
        EXPECT_EQ(picker->partnerList->selectionModel()->selectedIndexes().size(), c.partners);
        if (QLatin1String(c.item) == QLatin1String("v_artikli_detaljno")) {
            // Names in the order of Croatian letters: Č before Ć.
            QStringList items;
            for (int row = 0; row < picker->itemList->model()->rowCount(); ++row)
                items << picker->itemList->model()->index(row, picker->itemList->modelColumn()).data().toString();
            EXPECT_EQ(items.join(u',').toStdString(), "Banana,Čokolada,Ćevapi");
        }
        EXPECT_EQ(picker->fromEdit->text(), core::formatDate(period.od));
        EXPECT_EQ(picker->toEdit->text(), core::formatDate(period.doDana));

        QPointer<reports::CustomerArticlePicker> open = picker;
        QTest::keyClick(picker, Qt::Key_Escape);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(open);
        open = picker = openPicker(c.item);
        picker->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(open);
        EXPECT_TRUE(previews().isEmpty());

        picker = openPicker(c.item);
        open = picker;
        picker->fromEdit->setText(QStringLiteral("01.03.2012"));
        picker->toEdit->setText(QStringLiteral("31.03.2012"));
        picker->acceptButton->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(open);
        EXPECT_EQ(shown().join(u'\n').toStdString(), c.preview);
        closePreviews();
    }
}

// Names picked by hand go to the report by their codes: one customer
// clicked is named in the title and printed under the name it bears by
// then, after another user renamed it; Ctrl+click leaves one article out
// of every one.
TEST_F(ReportPickers, ThePickedNamesReachTheReportByCode)
{
    reports::CustomerArticlePicker *picker = openPicker("v_artikli_detaljno");
    ASSERT_TRUE(picker);
    const auto click = [](kit::ChoiceList *list, const QString &name, Qt::KeyboardModifiers keys) {
        const QModelIndexList found =
            list->model()->match(list->model()->index(0, list->modelColumn()), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        list->scrollTo(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, list->visualRect(found.first()).center());
    };
    click(picker->partnerList, QStringLiteral("Čavao j.d.o.o."), {});
    click(picker->itemList, QStringLiteral("Čokolada"), Qt::ControlModifier);
    EXPECT_EQ(picker->partnerList->chosenCodes(), QList<int>{cavao});
    EXPECT_TRUE(picker->itemList->allChosen());
    EXPECT_EQ(picker->itemList->leftOutCodes(), QList<int>{cokolada});

    company.openAnother()->exec(QStringLiteral("UPDATE PARTNERI SET NAZIV = 'Čavao i sin d.o.o.' WHERE SIFRA = ?"),
                                {cavao});
    picker->fromEdit->setText(QStringLiteral("01.03.2012"));
    picker->toEdit->setText(QStringLiteral("31.03.2012"));
    picker->acceptButton->click();
    ASSERT_EQ(previews().size(), 1);
    const QString shownText = text(previews().first()->report());
    EXPECT_TRUE(shownText.contains(QStringLiteral("Čavao i sin d.o.o.")));
    // The old name stands only in the title, which names the list's text.
    EXPECT_EQ(namesIn(shownText), (QStringList{"Čavao j.d.o.o.", "Ćevapi"}));
    EXPECT_EQ(previews().first()->windowTitle(),
              QStringLiteral("Izvještaj veleprodaje od : 01.03.2012 do 31.03.2012 po kupcu : Čavao j.d.o.o. i raznim "
                             "artiklima"));
}

// "Ispis kuverti" offers "..." for a new partner where the other pickers
// have "Odustani": the partner added there joins the list, what was chosen
// stays chosen, and the list has the focus again.
TEST_F(ReportPickers, TheEnvelopePickerTakesInANewPartner)
{
    QWidget *addedOver = nullptr;
    reports::PartnerPicker picker(reports::PartnerPicker::Vrsta::Kuverte, db(), reports::popisPartnera(), nullptr,
                                  [&](QWidget *over) {
                                      addedOver = over;
                                      partner(QStringLiteral("Ivo obrt"));
                                  });
    picker.show();
    EXPECT_EQ(picker.partnerList->objectName(), QStringLiteral("DBList1"));
    EXPECT_EQ(picker.cancelButton, nullptr);
    auto *newPartner = test::child<QPushButton>(&picker, QStringLiteral("Command2"));
    EXPECT_EQ(newPartner, picker.newPartnerButton);
    EXPECT_EQ(newPartner->text(), QStringLiteral("..."));
    EXPECT_EQ(newPartner->toolTip(), QStringLiteral("Kliknite ovdje za upis novog partnera"));
    EXPECT_EQ(picker.acceptButton->toolTip(), QStringLiteral("Kliknite ovdje za ispis kuverte"));
    EXPECT_EQ(picker.findChildren<QPushButton *>().size(), 2);

    kit::ChoiceList *list = picker.partnerList;
    const auto rowOf = [list](const QString &name) {
        const QModelIndexList found = list->model()->match(list->model()->index(0, list->modelColumn()),
                                                           Qt::DisplayRole, name, 1, Qt::MatchExactly);
        return found.isEmpty() ? QModelIndex() : found.first();
    };
    const QModelIndex zoraRow = rowOf(QStringLiteral("Zora obrt"));
    ASSERT_TRUE(zoraRow.isValid());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(zoraRow).center());
    EXPECT_FALSE(rowOf(QStringLiteral("Ivo obrt")).isValid());

    QTest::mouseClick(newPartner, Qt::LeftButton);
    EXPECT_EQ(addedOver, &picker);
    const QModelIndex ivoRow = rowOf(QStringLiteral("Ivo obrt"));
    ASSERT_TRUE(ivoRow.isValid());
    EXPECT_LT(ivoRow.row(), rowOf(QStringLiteral("Zora obrt")).row());
    EXPECT_EQ(list->chosenCodes(), QList<int>{zora});
    EXPECT_TRUE(list->selectionModel()->isSelected(rowOf(QStringLiteral("Zora obrt"))));
    EXPECT_EQ(picker.focusWidget(), list);

    picker.acceptButton->click();
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.izbor().sifre, QList<int>{zora});
}

// The debtor picker hands back its period and choice; a cancel by its
// button or by the close box rejects it. The sales-
// condition picker refuses a condition typed that names none.
TEST_F(ReportPickers, DebtorAndConditionPickersHandBackTheirChoiceOrACancel)
{
    for (const auto vrsta : {reports::PartnerPicker::Vrsta::Duznici, reports::PartnerPicker::Vrsta::Partneri})
        for (const bool byCloseBox : {false, true}) {
            reports::PartnerPicker picker(vrsta, db(), reports::popisPartnera());
            test::whenModalShown([&](QWidget *) {
                if (byCloseBox)
                    picker.close();
                else
                    picker.cancelButton->click();
            });
            EXPECT_EQ(picker.exec(), QDialog::Rejected);
        }
    // The circular letter's picker hands back the partners left chosen.
    reports::PartnerPicker partners(reports::PartnerPicker::Vrsta::Partneri, db(), reports::popisPartnera());
    partners.show();
    QTest::mouseClick(partners.partnerList->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      partners.partnerList->visualRect(partners.partnerList->model()->index(0, 1)).center());
    partners.acceptButton->click();
    EXPECT_EQ(partners.result(), QDialog::Accepted);
    EXPECT_TRUE(partners.izbor().svi);
    EXPECT_EQ(partners.izbor().osim.size(), 1);

    reports::PartnerPicker picker(reports::PartnerPicker::Vrsta::Duznici, db(), reports::popisPartnera());
    picker.fromEdit->setText(QStringLiteral("5.3.2012"));
    picker.toEdit->setText(QStringLiteral("31.3.2012"));
    picker.acceptButton->click();
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.razdoblje().odTekst, QStringLiteral("5.3.2012"));
    EXPECT_EQ(picker.razdoblje().doDana, QDate(2012, 3, 31));
    EXPECT_TRUE(picker.izbor().svi);

    // Its menu item asks the debtors, then the condition, over that period.
    bool typed = false;
    const QStringList refused = test::messagesDuring(
        [] { reports::runCatalogueRow(*reports::menuReport(QStringLiteral("Dugovi_uvjet_prodaje"))); }, {},
        [&](QWidget *dialog) {
            if (auto *debtors = qobject_cast<reports::PartnerPicker *>(dialog)) {
                debtors->fromEdit->setText(QStringLiteral("5.3.2012"));
                debtors->toEdit->setText(QStringLiteral("31.3.2012"));
                debtors->acceptButton->click();
            } else if (auto *conditions = qobject_cast<reports::SalesConditionPicker *>(dialog)) {
                EXPECT_TRUE(previews().isEmpty());
                conditions->conditionCombo->setEditText(typed ? QStringLiteral("Veleprodaja")
                                                              : QStringLiteral("Velepro"));
                typed = true;
                conditions->acceptButton->click();
            }
        });
    EXPECT_EQ(refused, QStringList{"Uvjet prodaje nije ispravno izabran."});
    EXPECT_EQ(shown(), QStringList{"Dužnici po datumu računa i uvjetu prodaje 'Veleprodaja'|Čavao j.d.o.o."});
}

// Every debtor chosen, by the picker or by the menu item that asks
// nothing, prints the customers who owe and none who has paid in full;
// one left out in the picker prints all but that one.
TEST_F(ReportPickers, EveryDebtorChosenPrintsOnlyThoseWhoOwe)
{
    for (const auto &[skladiste, broj, iznos] : {std::tuple{1, 1, 25.0}, std::tuple{2, 1, 12.5}})
        db().exec(QStringLiteral("INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, Datum, Iznos) "
                                 "VALUES (?, 1, 2012, ?, 'Gotovina', '2012-03-25', ?)"),
                  {skladiste, broj, iznos});
    const reports::ReportRequest request = requestOf("Dugovi_svi", 1, ozujak);
    const struct
    {
        bool leaveFirstOut;
        QStringList names;
    } cases[] = {{false, {"Čavao j.d.o.o.", "Zora obrt"}}, {true, {"Zora obrt"}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.leaveFirstOut);
        reports::PartnerPicker picker(reports::PartnerPicker::Vrsta::Duznici, db(), reports::popisDuznika());
        picker.show();
        if (c.leaveFirstOut)
            QTest::mouseClick(picker.partnerList->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              picker.partnerList->visualRect(picker.partnerList->model()->index(0, 1)).center());
        picker.fromEdit->setText(QStringLiteral("1.3.2012"));
        picker.toEdit->setText(QStringLiteral("31.3.2012"));
        picker.acceptButton->click();
        EXPECT_EQ(namesIn(text(reports::izvjestajIzbora(db(), {{Oznake::IzabraniPartneri, picker.izbor()}}, request))),
                  c.names);
    }
    reports::runCatalogueRow(*reports::menuReport(QStringLiteral("Dugovi_svi")));
    EXPECT_EQ(shown(), QStringList{"Svi dužnici po izlaznim računima|Čavao j.d.o.o.,Zora obrt"});
}

// A busy company beside the fixture's: 300 more customers, named under
// Croatian letters so that their order is not the bytes', each with a
// wholesale invoice of 12.50 left unpaid, paid in full, paid but for less
// than half a cent, cancelled, without lines, or with a second invoice
// half paid; and the planner's statistics gathered. The debtor picker
// lists the customers of "Query dužnici" in the names' order, its first
// page as it opens and the rest as it is scrolled down, with every one of
// them chosen; each page reads along the names' index, on either engine.
class BusyDebtors : public ReportPickers
{
protected:
    void SetUp() override
    {
        ReportPickers::SetUp();
        const char *letters[] = {"Ž", "Z", "Đ", "D", "Č", "C", "Ć", "A"};
        db::Transaction transaction(db());
        for (int i = 0; i < 300; ++i) {
            const int kupac = partner(QString::fromUtf8(letters[i % 8]) + QStringLiteral(" kupac %1").arg(i, 3, 10, QChar(u'0')));
            const int broj = 100 + 2 * i;
            const int kind = i % 6;
            if (kind == 4)
                db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, "
                                         "\"SIFRA PARTNERA\") VALUES (1, 1, 2012, ?, '2012-03-05', ?)"),
                          {broj, kupac});
            else
                invoice(1, broj, kupac, QStringLiteral("2012-03-05"), {{"ART", banana}});
            if (kind == 3)
                db().exec(QStringLiteral("UPDATE RACUNI SET STORNO = -1 WHERE \"BROJ RACUNA\" = ?"), {broj});
            const auto paid = [this](int racun, double iznos) {
                db().exec(QStringLiteral("INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, Iznos) "
                                         "VALUES (1, 1, 2012, ?, 'gotovina', ?)"),
                          {racun, iznos});
            };
            if (kind == 1 || kind == 5)
                paid(broj, 12.5);
            if (kind == 2)
                paid(broj, 12.496);
            if (kind == 5) {
                invoice(1, broj + 1, kupac, QStringLiteral("2012-03-06"), {{"ART", banana}});
                paid(broj + 1, 6.25);
            }
        }
        transaction.commit();
        db::refreshPlannerStatistics(db());
        if (!db().onServer())
            db().exec(QStringLiteral("ANALYZE"));
    }

    // The debt query's customers (code and name) read whole in the names'
    // order.
    QStringList debtQuery()
    {
        QSqlQuery q = db().exec(QStringLiteral("SELECT \"šifra kupca\", kupac FROM \"Query dužnici\" ORDER BY ")
                                + db::croatianOrder(QStringLiteral("kupac")));
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString() + u' ' + q.value(1).toString();
        return rows;
    }

    static QStringList listed(const kit::ChoiceList &list)
    {
        const kit::PagedRows &rows = *list.rows();
        QStringList shown;
        for (int row = 0; row < rows.rowCount(); ++row)
            shown << rows.index(row, rows.columnOf(QStringLiteral("SIFRA"))).data().toString() + u' '
                         + rows.index(row, rows.columnOf(QStringLiteral("NAZIV"))).data().toString();
        return shown;
    }
};

TEST_F(BusyDebtors, TheDebtorPickerListsTheDebtQuerysCustomersAPageAtATime)
{
    const QStringList debtors = debtQuery();
    // Two in six of the new customers, and the fixture's three.
    ASSERT_EQ(debtors.size(), 103);
    constexpr int page = kit::PagedRows::pageSize;
    reports::PartnerPicker picker(reports::PartnerPicker::Vrsta::Duznici, db(), reports::popisDuznika());
    picker.show();
    EXPECT_EQ(listed(*picker.partnerList), debtors.mid(0, page));
    QApplication::processEvents();
    QScrollBar *bar = picker.partnerList->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    EXPECT_EQ(listed(*picker.partnerList), debtors);

    // Every debtor is chosen, those not yet read too.
    EXPECT_TRUE(picker.partnerList->allChosen());
    QSqlQuery all = db().exec(picker.partnerList->allCodesSql(), picker.partnerList->list().values);
    QStringList chosen;
    while (all.next())
        chosen << all.value(0).toString();
    QStringList codes;
    for (const QString &debtor : debtors)
        codes << debtor.section(u' ', 0, 0);
    chosen.sort();
    codes.sort();
    EXPECT_EQ(chosen, codes);
}

TEST_F(BusyDebtors, EveryPageOfTheDebtorsReadsAlongTheNamesIndex)
{
    for (const auto &[sql, values] : kit::PagedRows::pageStatements(reports::popisDuznika())) {
        EXPECT_EQ(test::pageFaults(db(), sql, values), "") << sql.toStdString();
        EXPECT_EQ(test::hashedSubqueries(db(), sql, values), "") << sql.toStdString();
    }
}

// The unpaid-invoices picker prints every customer's unpaid invoices while
// none is chosen, the one chosen otherwise; a date that is none is refused
// and Esc prints nothing.
TEST_F(ReportPickers, TheUnpaidInvoicesPickerPrintsTheCustomerChosenOrAll)
{
    auto *picker = new reports::UnpaidInvoicesPicker(reports::DatumNeplacenih::Racuna);
    QPointer<reports::UnpaidInvoicesPicker> open = picker;
    picker->show();
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Izbor kupca"));
    EXPECT_TRUE(picker->fromEdit->text().isEmpty());
    EXPECT_EQ(test::messagesDuring([&] { picker->acceptButton->click(); }),
              QStringList{"Početni datum nije ispravno upisan."});
    picker->fromEdit->setText(QStringLiteral("01.03.2012"));
    picker->toEdit->setText(QStringLiteral("31.03.2012"));
    picker->acceptButton->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(open);
    EXPECT_EQ(shown().join(u'\n').toStdString(),
              "Izvještaj o neplaćenim računima razvrstanim po datumu računa od : 01.03.2012 do 31.03.2012 po svim "
              "kupcima|Ana d.o.o.,Čavao j.d.o.o.,Zora obrt");
    closePreviews();

    picker = new reports::UnpaidInvoicesPicker(reports::DatumNeplacenih::Dospijeca);
    picker->show();
    picker->customerList->setShownText(QStringLiteral("Zora obrt"));
    picker->fromEdit->setText(QStringLiteral("01.03.2012"));
    picker->toEdit->setText(QStringLiteral("30.04.2012"));
    picker->acceptButton->click();
    EXPECT_EQ(shown().join(u'\n').toStdString(),
              "Izvještaj o neplaćenim računima razvrstanim po datumu dospijeća računa od : 01.03.2012 do 30.04.2012 po "
              "kupcu : Zora obrt|Zora obrt");
    closePreviews();

    open = picker = new reports::UnpaidInvoicesPicker(reports::DatumNeplacenih::Racuna);
    picker->show();
    QTest::keyClick(picker, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(open);
    EXPECT_TRUE(previews().isEmpty());
}

} // namespace
