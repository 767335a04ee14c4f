// The prints of a stock removal, a rework order, a VAT return, an offer and
// a receiving note at selling prices: what each hands to the report control,
// the layout the offer and the VAT return choose, and what the layouts show.

#include "db/database.h"
#include "reports/printfixture.h"
#include "reports/prints/documentlayouts.h"
#include "reports/prints/documentprints.h"
#include "reports/running/printparts.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportsteps.h"
#include "support/gui.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

class StoredDocumentPrints : public test::PrintFixture
{
protected:
    db::Database &db() { return company.db(); }

    int article(const char *code, const char *name)
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (OPIS, NAZIV, JED_M) VALUES (?, ?, 'kom')"),
                               {QString::fromUtf8(code), QString::fromUtf8(name)}));
    }

    // Offer Broj of book 1 in warehouse 1, 2012, with a line per discount
    // amount.
    void offer(int broj, std::initializer_list<double> discounts)
    {
        db().exec(QStringLiteral("INSERT INTO PONUDE (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM)"
                                 " VALUES (1, 1, 2012, ?, '2012-04-02')"),
                  {broj});
        if (offered == 0)
            offered = article("P-1", "Ponuđeni artikl");
        const int sifra = offered;
        int rbr = 0;
        for (const double rabat : discounts)
            db().exec(QStringLiteral("INSERT INTO STAVKE_PONUDA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA,"
                                     " BROJ_PRIMKE, KOLICINA, CIJENA_BEZ_RABATA, RABAT_IZNOS, RBR_STAVKE)"
                                     " VALUES (1, 1, 2012, ?, 'ART', ?, ?, 1, 10, ?, ?)"),
                      {broj, sifra, ++rbr, rabat, rbr});
    }

    int offered = 0;

    // Every text of a printed report, a line's cells joined by "|".
    static QStringList texts(const reports::Report &report)
    {
        QStringList all;
        for (const reports::ReportPage &page : report.pages)
            for (const reports::ReportLine &line : page.lines)
                all << line.cells.join(u'|');
        return all;
    }
};

TEST_F(StoredDocumentPrints, EachHandsOverItsFileSelectionAndSubreport)
{
    state().PasswordBaze.clear();
    offer(9, {});
    const struct
    {
        const char *what;
        std::function<void()> print;
        QString file;
        QString selection;
        QString subreport{}; // none
        QString subreportSelection{};
    } cases[] = {
        {"stock removal", [] { reports::IspisOdjave(2, 15, 1); }, QStringLiteral("odjava.rpt"),
         QStringLiteral("{STAVKE_ODJAVA.SKLADISTE}=2 AND {STAVKE_ODJAVA.GODINA}=2012 AND {STAVKE_ODJAVA.BROJ_ODJAVE}=15")},
        {"rework order", [] { reports::IspisRadnogNalogaDorada(2, 4, 1); }, QStringLiteral("r_nalog_dor.rpt"),
         QStringLiteral("{STAVKE_RADNIH_NALOGA_DORADA.SKLADISTE}=2 AND {STAVKE_RADNIH_NALOGA_DORADA.GODINA}=2012"
                        " AND {STAVKE_RADNIH_NALOGA_DORADA.BROJ_RADNOG_NALOGA}=4"),
         QStringLiteral("r_nalog_dor_trosk"),
         QStringLiteral("{STAVKE_RADNIH_NALOGA_DORADA_USLUGE.SKLADISTE}=2 AND {STAVKE_RADNIH_NALOGA_DORADA_USLUGE.GODINA}=2012"
                        " AND {STAVKE_RADNIH_NALOGA_DORADA_USLUGE.BROJ_RADNOG_NALOGA}=4")},
        {"VAT return", [] { reports::IspisPdvObrasca(3, 1); }, QStringLiteral("pdv.rpt"),
         QStringLiteral("{PDVObrasciOd2006.GODINA}=2012 AND {PDVObrasciOd2006.Rbr}=3")},
        {"offer, the caller's year", [] { reports::IspisPonudeIzPonuda(1, 1, 2012, 9, 1); },
         QStringLiteral("BezRabata_ponuda.rpt"),
         QStringLiteral("{STAVKE_PONUDA.SKLADISTE}=1 AND {STAVKE_PONUDA.IRA}=1 AND {STAVKE_PONUDA.GODINA}=2012"
                        " AND {STAVKE_PONUDA.BROJ_RACUNA}=9")},
        {"receiving note at selling prices", [] { reports::IspisPrimkeProdajneCijene(2, -7, 1); },
         QStringLiteral("primka_k_mpc.rpt"),
         QStringLiteral("{STAVKE_PRIMKI.SKLADISTE}=2 AND {STAVKE_PRIMKI.GODINA}=2012 AND {STAVKE_PRIMKI.BROJ_PRIMKE}=-7"),
         QStringLiteral("PRIMKA_K_POREZ.RPT"),
         QStringLiteral("{STAVKE_PRIMKI.SKLADISTE}=2 AND {STAVKE_PRIMKI.GODINA}=2012 AND {STAVKE_PRIMKI.BROJ_PRIMKE}=-7")},
    };
    reports::ReportControl &control = reports::reportControl();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        control.setFormula(0, QStringLiteral("DodatniTekst= 'prije'"));
        const qsizetype before = printed.size();
        c.print();
        EXPECT_EQ(printed.size(), before + 1);
        EXPECT_EQ(control.reportFileName(), layoutPath(c.file));
        EXPECT_EQ(control.mainReport().selection, c.selection);
        EXPECT_EQ(control.mainReport().formulas, (QMap<int, QString>{}));
        EXPECT_EQ(control.mainReport().password, QStringLiteral("\n"));
        EXPECT_EQ(control.destination(), 1);
        EXPECT_TRUE(control.subreportToChange().isEmpty());
        if (!c.subreport.isEmpty()) {
            EXPECT_EQ(control.subreport(c.subreport).selection, c.subreportSelection);
            EXPECT_EQ(control.subreport(c.subreport).dataFiles.value(0), company.path());
            EXPECT_EQ(control.subreport(c.subreport).password, QStringLiteral("\n"));
        }
        EXPECT_TRUE(previews().isEmpty());
    }
}

// The alternative layout goes to the warehouses of its list by whole,
// case-sensitive name; the others print with or without the discount
// column.
TEST(OfferLayout, ByWarehouseThenDiscount)
{
    const reports::OfferLayoutSettings none;
    const reports::OfferLayoutSettings split{{QStringLiteral("Veleprodaja Split"), QStringLiteral("Trgovina 2")},
                                             QStringLiteral("ponuda_split.rpt")};
    const struct
    {
        const char *skladiste;
        const reports::OfferLayoutSettings &settings;
        bool discount;
        const char *layout;
    } cases[] = {
        {"Veleprodaja Split", split, true, "ponuda_split.rpt"},
        {"Trgovina 2", split, false, "ponuda_split.rpt"},
        {"veleprodaja Split", split, true, "ponuda.rpt"},
        {"Veleprodaja Split ", split, false, "BezRabata_ponuda.rpt"},
        {"Veleprodaja", split, true, "ponuda.rpt"},
        {"", none, false, "BezRabata_ponuda.rpt"},
        {"Veleprodaja Split", none, true, "ponuda.rpt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.skladiste);
        EXPECT_EQ(reports::offerLayout(QString::fromUtf8(c.skladiste), c.settings, c.discount), QLatin1String(c.layout));
    }
}

// An offer has a discount when its lines' discount amounts add up to more
// than 0; no lines, a sum of 0 or less has none. The warehouse of the
// list takes its layout either way.
TEST_F(StoredDocumentPrints, TheOfferPrintChoosesItsLayoutByTheDiscountSum)
{
    const struct
    {
        int broj;
        std::initializer_list<double> discounts;
        bool discount;
    } cases[] = {
        {1, {}, false}, {2, {0, 0}, false}, {3, {5, -5}, false}, {4, {-1}, false}, {5, {0, 0.01}, true}, {6, {3, 2}, true},
    };
    for (const auto &c : cases)
        offer(c.broj, c.discounts);
    reports::ReportControl &control = reports::reportControl();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.broj);
        EXPECT_EQ(reports::offerHasDiscount(db(), 1, 1, 2012, c.broj), c.discount);
        state().NazivSkladista = QStringLiteral("Glavno skladište");
        reports::IspisPonudeIzPonuda(1, 1, 2012, c.broj, 1);
        EXPECT_EQ(control.reportFileName(),
                  layoutPath(c.discount ? QStringLiteral("ponuda.rpt") : QStringLiteral("BezRabata_ponuda.rpt")));
        state().SkladistaPosebnePonude = {QStringLiteral("Glavno skladište")};
        state().ReportPosebnePonude = QStringLiteral("ponuda.rpt");
        reports::IspisPonudeIzPonuda(1, 1, 2012, c.broj, 1);
        EXPECT_EQ(control.reportFileName(), layoutPath(QStringLiteral("ponuda.rpt")));
        state().SkladistaPosebnePonude.clear();
    }
    EXPECT_EQ(printed.size(), 12);
}

// The form changed on 1 March 2012 at midnight: today's date chooses it,
// not the return's period.
TEST(VatReturnLayout, TodaysDateChoosesTheForm)
{
    const struct
    {
        QDateTime now;
        const char *layout;
    } cases[] = {
        {QDateTime(QDate(2012, 2, 28), QTime(12, 0)), "pdv_prije_01_03_2012.rpt"},
        {QDateTime(QDate(2012, 2, 29), QTime(23, 59, 59, 999)), "pdv_prije_01_03_2012.rpt"},
        {QDateTime(QDate(2012, 3, 1), QTime(0, 0)), "pdv.rpt"},
        {QDateTime(QDate(2026, 12, 18), QTime(8, 0)), "pdv.rpt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.layout);
        EXPECT_EQ(reports::vatReturnLayout(c.now), QLatin1String(c.layout));
    }
}

// Each preview opens a window of its own with the document's number in
// the caption; a failed one that was not stopped closes its window.
TEST_F(StoredDocumentPrints, PreviewsOpenAWindowEach)
{
    reports::IspisOdjave(1, 7, 0);
    reports::IspisPdvObrasca(2, 0);
    QStringList captions;
    for (reports::ReportPreviewWindow *preview : previews())
        captions << preview->windowTitle();
    captions.sort();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Ispis PDV obrasca br. 2"), QStringLiteral("Ispis odjave br. 7")}));
    EXPECT_EQ(reports::reportControl().destination(), 0);

    ASSERT_TRUE(QFile::remove(layoutPath(QStringLiteral("r_nalog_dor_trosk.rpt"))));
    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    reports::IspisRadnogNalogaDorada(1, 3, 0);
    EXPECT_TRUE(message.contains(QStringLiteral("r_nalog_dor_trosk.rpt"))) << message.toStdString();
    EXPECT_EQ(previews().size(), 2);
    EXPECT_TRUE(reports::reportControl().subreportToChange().isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// What the layouts show of their documents: names and codes whole,
// numbers in the Croatian format, the subreports' rows.
TEST_F(StoredDocumentPrints, TheLayoutsShowTheirDocuments)
{
    db().exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = 'Prodavač d.o.o.', OIB = '12345678903'"));
    const int sifra = article("ŠIFRA-DUGA-012345678", "Vijak inox s dugim imenom koje ne smije biti odrezano M8x120");
    db().exec(QStringLiteral("INSERT INTO ODJAVE (SKLADISTE, GODINA, BROJ_ODJAVE, DATUM, OPIS) VALUES (1, 2012, 7, '2012-05-02', 'Istek roka')"));
    db().exec(QStringLiteral("INSERT INTO STAVKE_ODJAVA (SKLADISTE, GODINA, BROJ_ODJAVE, SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA,"
                             " NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST) VALUES (1, 2012, 7, ?, 1, 1500, 2, 3000, 3, 4500)"),
              {sifra});
    db().exec(QStringLiteral("INSERT INTO RADNI_NALOZI_DORADA (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, DATUM, OPIS)"
                             " VALUES (1, 2012, 4, '2012-05-03', 'Brušenje')"));
    db().exec(QStringLiteral("INSERT INTO STAVKE_RADNIH_NALOGA_DORADA (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, SIFRA_ARTIKLA,"
                             " BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, PRODAJNA_CIJENA, PRODAJNA_VRIJEDNOST)"
                             " VALUES (1, 2012, 4, ?, 1, 2, 10, 20, 15, 30)"),
              {sifra});
    db().exec(QStringLiteral("INSERT INTO STAVKE_RADNIH_NALOGA_DORADA_USLUGE (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, OPIS,"
                             " KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST) VALUES (1, 2012, 4, 'Brušenje rubova', 3, 1234.5, 3703.5)"));
    db().exec(QStringLiteral("INSERT INTO PDVObrasciOd2006 (GODINA, Rbr, PorezniObveznik, DatumOd, DatumDo, VI_Razlika)"
                             " VALUES (2012, 1, 'Obveznik stari', '2012-01-01', '2012-01-31', 1234.56)"));
    db().exec(QStringLiteral("INSERT INTO PDVObrasciOd_01_03_2012 (GODINA, Rbr, PorezniObveznik, DatumOd, DatumDo,"
                             " II_3_IzdaniRacuniOsnovica25, VI_Razlika) VALUES (2012, 1, 'Obveznik novi', '2012-03-01', '2012-03-31', 10000, -250.5)"));
    db().exec(QStringLiteral("INSERT INTO PONUDE (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM) VALUES (1, 1, 2012, 9, '2012-04-02')"));
    db().exec(QStringLiteral("INSERT INTO STAVKE_PONUDA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE,"
                             " KOLICINA, CIJENA_BEZ_RABATA, \"RABAT_%\", RABAT_IZNOS, VRIJEDNOST_, \"POREZ_%\", POREZ_IZNOS, UKUPNO_, RBR_STAVKE)"
                             " VALUES (1, 1, 2012, 9, 'ART', ?, 1, 2, 1000, 10, 200, 1800, 25, 450, 2250, 1)"),
              {sifra});
    db().exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM) VALUES (1, 2012, 5, '2012-02-01')"));
    db().exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA,"
                             " NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST, \"POREZ_%\", RBR_STAVKE)"
                             " VALUES (1, 2012, 5, 'ART', ?, 4, 77.7, 310.8, 250, 1000, 25, 1)"),
              {sifra});

    const QString code = QStringLiteral("ŠIFRA-DUGA-012345678");
    const QString name = QStringLiteral("Vijak inox s dugim imenom koje ne smije biti odrezano M8x120");
    const struct
    {
        const char *file;
        QString selection;
        QString subreport;
        QString subreportSelection;
        QStringList shown;
        QStringList notShown;
    } cases[] = {
        {"odjava.rpt", reports::documentSelection(reports::DocumentPrint::Odjava, 1, 2012, 7),
         {}, {},
         {QStringLiteral("ODJAVA br. 7/2012"), code + u'|' + name + QStringLiteral("|kom|1.500,00|2,00|3.000,00|3,00|4.500,00")},
         {}},
        {"r_nalog_dor.rpt", reports::documentSelection(reports::DocumentPrint::RadniNalogDorada, 1, 2012, 4),
         QStringLiteral("r_nalog_dor_trosk"),
         QStringLiteral("{STAVKE_RADNIH_NALOGA_DORADA_USLUGE.SKLADISTE}=1 AND {STAVKE_RADNIH_NALOGA_DORADA_USLUGE.GODINA}=2012"
                        " AND {STAVKE_RADNIH_NALOGA_DORADA_USLUGE.BROJ_RADNOG_NALOGA}=4"),
         {QStringLiteral("RADNI NALOG DORADA br. 4/2012"), code + u'|' + name + QStringLiteral("|kom|2,00|10,00|20,00|15,00|30,00"),
          QStringLiteral("Brušenje rubova|3,00|1.234,50|3.703,50")},
         {}},
        {"pdv_prije_01_03_2012.rpt", reports::documentSelection(reports::DocumentPrint::PdvObrazac, 0, 2012, 1), {}, {},
         {QStringLiteral("VI. Razlika: 1.234,56")}, {QStringLiteral("Obveznik novi")}},
        {"pdv.rpt", reports::documentSelection(reports::DocumentPrint::PdvObrazac, 0, 2012, 1), {}, {},
         {QStringLiteral("VI. Razlika: -250,50")}, {QStringLiteral("Obveznik stari")}},
        {"ponuda.rpt", reports::documentSelection(reports::DocumentPrint::Ponuda, 1, 2012, 9, 1), {}, {},
         {QStringLiteral("PONUDA br. 9-1-2012"), QStringLiteral("1|") + code + u'|' + name + QStringLiteral("|kom|2,00|1.000,00|10,00|1.800,00|25,00"),
          QStringLiteral("UKUPNO: 2.250,00")},
         {}},
        {"BezRabata_ponuda.rpt", reports::documentSelection(reports::DocumentPrint::Ponuda, 1, 2012, 9, 1), {}, {},
         {QStringLiteral("1|") + code + u'|' + name + QStringLiteral("|kom|2,00|1.000,00|1.800,00|25,00")},
         {}},
        {"primka_k_mpc.rpt", reports::documentSelection(reports::DocumentPrint::PrimkaProdajneCijene, 1, 2012, 5),
         QStringLiteral("PRIMKA_K_POREZ.RPT"),
         reports::documentSelection(reports::DocumentPrint::PrimkaProdajneCijene, 1, 2012, 5),
         {QStringLiteral("1|") + code + u'|' + name + QStringLiteral("|kom|4,00|250,00|25,00|1.000,00"),
          QStringLiteral("25,00|1.000,00|250,00|1.250,00")},
         {QStringLiteral("77,70"), QStringLiteral("310,80")}},
    };
    reports::ReportControl &control = reports::reportControl();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        reports::handOverDatabase(control);
        control.setSelectionFormula(c.selection);
        control.setReportFileName(reports::reportFile(QLatin1String(c.file)));
        control.setDestination(1);
        if (!c.subreport.isEmpty())
            reports::setSubreport(control, c.subreport, c.subreportSelection);
        try {
            reports::runReport(control);
        } catch (const reports::ReportError &error) {
            ADD_FAILURE() << error.number() << " " << error.description().toStdString() << " "
                          << error.detail().toStdString();
            continue;
        }
        const QString all = texts(printed.last()).join(u'\n');
        for (const QString &text : c.shown)
            EXPECT_TRUE(all.contains(text)) << text.toStdString() << "\n" << all.toStdString();
        for (const QString &text : c.notShown)
            EXPECT_FALSE(all.contains(text)) << text.toStdString();
    }
}

} // namespace
