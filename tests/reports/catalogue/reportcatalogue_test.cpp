// The report catalogue as it is read and checked, its templates filled from
// the limits, and its runner before any limit is asked: a row that cannot
// run is told, a producer's row reaches its producer.

#include "db/error.h"
#include "kit/statustext.h"
#include "reports/catalogue/limitvalues.h"
#include "reports/catalogue/reportcatalogue.h"
#include "reports/catalogue/reportproducers.h"
#include "reports/catalogue/reportrunner.h"
#include "reports/catalogue/rowcheck.h"
#include "state/programstate.h"
#include "support/gui.h"

#include <QDate>
#include <QLabel>

#include <memory>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Each entry keeps its own settings; what is wrong with one stays its own
// problem, and the entries after it are read.
TEST(ReportCatalogue, EachEntryKeepsItsSettingsAndItsOwnProblem)
{
    const QList<reports::CatalogueRow> rows = reports::readCatalogue(QStringLiteral("# the stock on a day\n"
                                                                                    "item: Stanje1 | 2\n"
                                                                                    "limits: dan_grupa\n"
                                                                                    "  title: Stanje : [dan]  \n"
                                                                                    "status: \" Stanje na dan\"\n"
                                                                                    "\n"
                                                                                    "item: Prvi\n"
                                                                                    "tittle: x\n"
                                                                                    "layout: a.rpt\n"
                                                                                    "item: Drugi | nula\n"
                                                                                    "item: Treci\n"
                                                                                    "layout: a.rpt\n"
                                                                                    "layout: b.rpt\n"
                                                                                    "item: Cetvrti\n"
                                                                                    "bez postavke\n"));
    // Four of the five entries are faulty and still take a row each. The test stops here on any
    // other count, since the rows are indexed below.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0].item, QStringLiteral("Stanje1"));
    EXPECT_EQ(rows[0].index, 2);
    // The line of an entry is that of its "item:" line, here the second because the remark above
    // it counts.
    EXPECT_EQ(rows[0].line, 2);
    EXPECT_EQ(rows[0].limits, QStringLiteral("dan_grupa"));
    // Only the first colon parts the name from the value, so the title keeps its own colon; the
    // blanks around the value are dropped.
    EXPECT_EQ(rows[0].title, QStringLiteral("Stanje : [dan]"));
    // Quotes keep the leading blank that trimming would take, and are not part of the value
    // themselves.
    EXPECT_EQ(rows[0].status, QStringLiteral(" Stanje na dan"));
    EXPECT_EQ(rows[0].problem, QString());
    // The faulty entries in the order of the text. They follow the one good entry, so broken[i]
    // belongs to rows[i + 1].
    const struct
    {
        const char *item;
        const char *problem;
    } broken[] = {
        { "Prvi", "nepoznata postavka 'tittle' u retku 8" },
        { "Drugi", "redni broj stavke 'nula' nije broj od 1 naviše" },
        { "Treci", "postavka 'layout' zadana je dvaput" },
        { "Cetvrti", "redak 15 nema postavke" },
    };
    for (qsizetype i = 0; i < std::ssize(broken); ++i) {
        SCOPED_TRACE(broken[i].item);
        EXPECT_EQ(rows[i + 1].item, QLatin1String(broken[i].item));
        EXPECT_EQ(rows[i + 1].problem.toStdString(), broken[i].problem);
    }
    // The layout stands on the line after the misspelt setting: a problem is noted on the row and
    // the entry's later settings are still stored.
    EXPECT_EQ(rows[1].layout, QStringLiteral("a.rpt")) << "read on after the problem";

    // With no item yet there is no row to hold the problem, so the reading as a whole throws, even
    // though a good entry follows.
    try {
        reports::readCatalogue(QStringLiteral("# no item yet\nlayout: a.rpt\nitem: Prvi\n"));
        ADD_FAILURE() << "a setting before the first item was read";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Katalog izvještaja, redak 2: postavka prije prvog izvještaja."));
    }
}

// A template shows a limit's text, or in a selection its value; a choice
// shows its first text when the limit was given; anything it cannot fill
// is named.
TEST(ReportCatalogue, TemplatesFillFromTheLimitsOrNameWhatIsWrong)
{
    // 'grupa' is left out on purpose: the cases below use it as the limit that was not given.
    reports::LimitValues limits;
    // The text and the value differ so that the cases can tell which was used: a text shows
    // 5.3.2007, while a selection gets 2007,3,5, the template itself writing the DATE( ) around
    // it.
    limits.set(QStringLiteral("od"), QStringLiteral("5.3.2007"), QDate(2007, 3, 5));
    // The name holds the template's own signs, brackets and a bar. It must come out as it is,
    // which shows that a filled-in text is not read again as a template.
    limits.set(QStringLiteral("kupac"), QStringLiteral("Ana [d.o.o.] | 'A'"));
    limits.setNumber(QStringLiteral("skladiste"), 12);
    using reports::TemplateUse;
    // Only the branch taken is filled: "[grupa? za [grupa]| za sve]" gives " za sve" without
    // complaining that 'grupa' is missing, and a choice without a second text gives nothing. In
    // "[grupa?[kupac?a|b]|[od?c|d]]" the missing 'grupa' leads to the second branch, where the
    // given 'od' picks "c". A bar outside a choice is plain text.
    const struct
    {
        const char *text;
        TemplateUse use;
        const char *filled; // or what is wrong
    } cases[] = {
        { "od [od]", TemplateUse::Text, "od 5.3.2007" },
        { "{R.DATUM} >= DATE([od]) AND {R.SKLADISTE}=[skladiste]", TemplateUse::Selection,
            "{R.DATUM} >= DATE(2007,3,5) AND {R.SKLADISTE}=12" },
        { "[kupac? po kupcu : [kupac]| po svima]", TemplateUse::Text, " po kupcu : Ana [d.o.o.] | 'A'" },
        { "[grupa? za [grupa]| za sve]|[grupa?x]", TemplateUse::Text, " za sve|" },
        { "[grupa?[kupac?a|b]|[od?c|d]]", TemplateUse::Text, "c" },
        { "", TemplateUse::Selection, "" },
        { "{R.K}='[kupac]'", TemplateUse::Selection, "'kupac' je tekst, a odabir uzima samo brojeve i datume" },
        { "[grupa]", TemplateUse::Text, "ograničenje 'grupa' nije zadano" },
        { "od [od", TemplateUse::Text, "'[' nije zatvorena" },
        { "[kupac?a|b", TemplateUse::Text, "'[' nije zatvorena" },
        { "od] [od]", TemplateUse::Text, "']' bez '['" },
        { "[] [od]", TemplateUse::Text, "iza '[' nema imena ograničenja" },
        { "[od:x]", TemplateUse::Text, "iza '[od' treba ']' ili '?'" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Takes either the filled text or the error's message, so one comparison serves both kinds
        // of case, and an unexpected error shows its message in the failure.
        QString filled;
        try {
            filled = reports::fillTemplate(QString::fromUtf8(c.text), limits, c.use);
        } catch (const Error &error) {
            filled = error.message();
        }
        EXPECT_EQ(filled.toStdString(), c.filled);
    }
}

// What keeps a row from running is named before anything is asked: the
// kind's limits must fill its texts, an optional one only inside a choice
// on it, and only values go into a selection.
TEST(ReportCatalogue, ARowIsCheckedAgainstItsKindAndProducer)
{
    // The last argument names the limits the producer reads. A row without limits is therefore
    // refused for 'dan', while one of the kind 'dan_grupa' passes. The check does not need the
    // producer to run.
    reports::registerReportProducer(
        QStringLiteral("proba_dana"), [](const reports::ReportRun &) { return true; }, { QStringLiteral("dan") });
    const auto row = [](const char *limits, const char *layout, const char *producer, const char *title,
                         const char *selection = "") {
        reports::CatalogueRow r;
        r.item = QStringLiteral("Stavka");
        r.limits = QString::fromLatin1(limits);
        r.layout = QString::fromLatin1(layout);
        r.producer = QString::fromLatin1(producer);
        r.title = QString::fromUtf8(title);
        r.selection = QString::fromUtf8(selection);
        return r;
    };
    // This row also lacks the 'dan' its producer reads, yet the subreport without a layout is the
    // problem expected: that one is named first.
    reports::CatalogueRow withSubreport = row("", "", "proba_dana", "");
    withSubreport.subreport = QStringLiteral("porez.rpt");
    // A kind that asks for document numbers needs to know whose numbers to offer, which prefill
    // tells. The two rows after this one break the rule from either side: prefill on a kind
    // without numbers, and a numbers kind without prefill among the cases.
    reports::CatalogueRow prefilled = row("brojevi_razdoblje", "a.rpt", "", "od [od]", "{P.BROJ}>=[broj_od]");
    prefilled.prefill = QStringLiteral("Primka");
    reports::CatalogueRow prefillOfPeriod = row("razdoblje", "a.rpt", "", "od [od]");
    prefillOfPeriod.prefill = QStringLiteral("Primka");
    // A copy of a row that passes, so that only the added text can be at fault. The title may use
    // 'od', but the status text shown during the asking may not, as the limit has no value yet.
    reports::CatalogueRow askingAfterLimit = prefilled;
    askingAfterLimit.asking = QStringLiteral(" Rekapitulacija od [od]");
    // Nothing else is wrong with this row, so the problem noted while reading must come back
    // unchanged.
    reports::CatalogueRow written = row("", "a.rpt", "", "");
    written.problem = QStringLiteral("redak 3 nema postavke");
    // 'skladiste' and 'godina' are accepted beside the kind's own limits. 'grupa' is optional in
    // 'dan_grupa': "[grupa? za [grupa]]" passes and a bare "za [grupa]" does not. A fault in a
    // text is told with the place it stands in, title or selection.
    const struct
    {
        reports::CatalogueRow row;
        const char *problem; // none when empty
    } cases[] = {
        { row("dan_grupa", "a.rpt", "", "Stanje[grupa? za [grupa]] na dan [dan] u [skladiste]/[godina]",
              "{Q.DATUM}<=DATE([dan])[grupa? AND {G.SIFRA}=[grupa]]"),
            "" },
        { row("", "", "proba_dana", ""), "izrada 'proba_dana' čita ograničenje 'dan', koje nije uvijek zadano" },
        { row("dan_grupa", "", "proba_dana", ""), "" },
        { row("dana_grupa", "a.rpt", "", ""), "nepoznata vrsta ograničenja 'dana_grupa'" },
        { row("", "", "nema_je", ""), "izrada 'nema_je' nije prijavljena" },
        { row("razdoblje", "", "", "od [od]"), "nije zadan ni predložak ni izrada" },
        { withSubreport, "podizvještaj 'porez.rpt' nema predloška" },
        { written, "redak 3 nema postavke" },
        { prefilled, "" },
        { row("knjiga_brojevi_razdoblje", "a.rpt", "", "od [od]"),
            "vrsta ograničenja 'knjiga_brojevi_razdoblje' traži dokumente brojeva (prefill)" },
        { prefillOfPeriod, "vrsta ograničenja 'razdoblje' ne nudi brojeve dokumenata" },
        { askingAfterLimit, "u tekstu stanja pri upitu: nepoznato ograničenje 'od'" },
        { row("dan_grupa", "a.rpt", "", "za [grupa]"),
            "u naslovu: ograničenje 'grupa' nije uvijek zadano: ide u [grupa?...]" },
        { row("kupci_artikli", "a.rpt", "", "od [od]", "{R.K}=[kupac?[kupac]]"),
            "u odabiru: 'kupac' je tekst, a odabir uzima samo brojeve i datume" },
        { row("razdoblje", "a.rpt", "", "od [od] do [doo]"), "u naslovu: nepoznato ograničenje 'doo'" },
        { row("razdoblje", "a.rpt", "", "", "{R.D}>=DATE([od)"), "u odabiru: iza '[od' treba ']' ili '?'" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.problem);
        // A row without a problem gives no value, which is turned into the empty text the table
        // uses for it.
        EXPECT_EQ(reports::rowProblem(c.row).value_or(QString()).toStdString(), c.problem);
    }
}

// A row that cannot run is told with its problem when its item is chosen,
// and nothing is asked or made.
TEST(ReportCatalogue, ARowThatCannotRunIsToldAndAsksNothing)
{
    reports::CatalogueRow row;
    row.item = QStringLiteral("Stanje1");
    // The kind is misspelt; the rest of the row would not stop it before that is found.
    row.limits = QStringLiteral("dan_grupe");
    row.layout = QStringLiteral("stanje_s_d.rpt");
    QStringList dialogs;
    // A dialog that opened against expectation would wait for an answer, so it is noted by name
    // and closed, letting the test go on to fail below.
    const QStringList told = test::messagesDuring([&] { reports::runCatalogueRow(row); }, {},
        [&](QWidget *dialog) {
            dialogs << dialog->objectName();
            dialog->close();
        });
    // The whole list is compared, so a second message would fail as well. The message puts the
    // item's name before the problem.
    EXPECT_EQ(
        told, QStringList { "Izvještaj se ne može otvoriti (Stanje1): nepoznata vrsta ograničenja 'dan_grupe'." });
    EXPECT_TRUE(dialogs.isEmpty());
}

// A producer's row without limits reaches its producer with the warehouse
// and the year being posted, its texts filled and its status shown.
TEST(ReportCatalogue, AProducersRowReachesItsProducerFilled)
{
    // The program state is shared by the tests, so this one starts from a fresh state and leaves a
    // fresh one behind.
    state() = ProgramState();
    QLabel status;
    kit::setStatusLabel(&status);
    state().SifraSkladista = 3;
    state().GodinaKnjizenja = 2024;
    // The producer holds its own share of the result, so it does not refer to a local of this test
    // if it is kept longer. The optional stays empty until the producer is called.
    const auto made = std::make_shared<std::optional<reports::ReportRun>>();
    reports::registerReportProducer(QStringLiteral("proba"), [made](const reports::ReportRun &run) {
        *made = run;
        return true;
    });
    // Neither limits nor a layout are set: nothing has to be asked, and the producer alone makes
    // the report.
    reports::CatalogueRow row;
    row.item = QStringLiteral("Proba");
    row.producer = QStringLiteral("proba");
    row.title = QStringLiteral("Skladište [skladiste], [godina].");
    row.selection = QStringLiteral("{R.SKLADISTE}=[skladiste]");
    row.status = QStringLiteral(" Proba [godina]");
    EXPECT_TRUE(test::messagesDuring([&] { reports::runCatalogueRow(row); }).isEmpty());
    // The outer pointer is always set; what is tested is the optional in it, which must hold a run
    // before it is read below.
    ASSERT_TRUE(*made);
    const reports::ReportRun &run = **made;
    EXPECT_EQ(run.title, QStringLiteral("Skladište 3, 2024."));
    // The row sets no caption, so the filled title serves as one.
    EXPECT_EQ(run.caption, run.title);
    EXPECT_EQ(run.selection, QStringLiteral("{R.SKLADISTE}=3"));
    // The year is among the limits the producer gets although the row asked for none, and as a
    // number, not only as text.
    EXPECT_EQ(run.limits.find(QStringLiteral("godina"))->value.toInt(), 2024);
    EXPECT_EQ(kit::statusText(), QStringLiteral(" Proba 2024"));
    // The label is a local of this test, so it is taken back before it is destroyed; otherwise the
    // next status text would go to a dead label.
    kit::setStatusLabel(nullptr);
    state() = ProgramState();
}

} // namespace
