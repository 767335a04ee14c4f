/*
 * Prints shelf labels and declarations for a receiving note, a price change and single articles,
 * and checks them at several stages. The prints for notes, and the barcode labels of price
 * changes, first fill the table DEKLARACIJE, single articles fill Deklaracije1, and a layout then
 * turns the rows into a report shown in a preview window. The tests compare the table rows, the
 * report's barcode lines, the text of its PDF and, for one print, what a barcode reader makes of
 * the drawn page. The warehouse comes from the shared program state, so it has to be set before a
 * print starts.
 */
#include "kit/pagedrows.h"
#include "pos/shelfprice.h"
#include "reports/engine/layout.h"
#include "reports/prints/articledeclarations.h"
#include "reports/prints/declarations.h"
#include "reports/prints/labelprints.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/salesprintfixture.h"
#include "state/articlelists.h"
#include "state/companydata.h"
#include "stock/articles/code128.h"
#include "support/gui.h"
#include "support/queryplans.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

#include <functional>

using namespace velto;
using Kind = reports::ReportLine::Kind;

namespace {

// Receiving note 7 of warehouse 1 in 2012 from a supplier, and price
// change 4 of the same warehouse; both articles taxed 25 %, with
// barcodes.
class LabelPrints : public test::SalesPrintFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the articles and the database used below come from
        // it.
        SalesPrintFixture::SetUp();
        // The prints are called with a document number only and take the warehouse from here.
        state().SifraSkladista = 1;
        // Removes a warehouse 1 that may already be there, so that exactly one row, marked as
        // retail, remains.
        db().exec(QStringLiteral("DELETE FROM SKLADISTA WHERE SIFRA = 1"));
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV, MALOPRODAJA) VALUES (1, 'Trgovina Ilica', 1)"));
        // The quote in the name checks that it passes through the prints' own statements and comes
        // out single. The returned key links the note to this supplier.
        dobavljac = db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES ('Dobavljač O''Brien d.o.o.')"));
        // One barcode is digits only and the other has letters and a dash, so both kinds of
        // content are encoded. BARKOD keeps the plain text and BarCodeString the form that is
        // drawn as bars.
        for (const auto &[sifra, barkod] : {std::pair{jakna, QStringLiteral("3850001000011")},
                                            std::pair{knjiga, QStringLiteral("K02-ABC")}})
            db().exec(QStringLiteral("UPDATE ARTIKLI SET GRUPA_P = 880458552, BARKOD = ?, BarCodeString = ? WHERE SIFRA = ?"),
                      {barkod, stock::Code128Tekst(barkod), sifra});
        db().exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, \"SIFRA DOBAVLJACA\")"
                                 " VALUES (1, 2012, 7, '2012-03-15', ?)"),
                  {dobavljac});
        db().exec(QStringLiteral("INSERT INTO IZMJENE_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, DATUM)"
                                 " VALUES (1, 2012, 4, '2012-04-02')"));
    }

    // Adds a line to note 7. The price is without tax, and the tax rate is fixed at 25 %. The line
    // number is given apart from the order of the calls, so a test can check the sorting.
    void noteLine(int rbr, int sifra, double kolicina, double cijena, const QString &tip = QStringLiteral("ART"))
    {
        db().exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA,"
                                 " KOLICINA, CIJENA, RBR_STAVKE, \"POREZ_%\") VALUES (1, 2012, 7, ?, ?, ?, ?, ?, 25)"),
                  {tip, sifra, kolicina, cijena, rbr});
    }

    // Adds a line to price change 4 for one lot, named by the receiving note it came with. The old
    // price is always 1, so a label that showed it instead of the new one would stand out.
    void changeLine(int primka, int sifra, double kolicina, double nova)
    {
        db().exec(QStringLiteral("INSERT INTO STAVKE_IZMJENA_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA,"
                                 " BROJ_PRIMKE, ARTIKAL, KOLICINA, STARA_CIJENA, NOVA_CIJENA)"
                                 " VALUES (1, 2012, 4, ?, ?, ?, 1, ?)"),
                  {primka, sifra, kolicina, nova});
    }

    // Sets how many pieces make up a package. The number of labels is the quantity divided by
    // this, so 10 pieces in packages of 4 give 2 labels.
    void pack(int sifra, double pakovanje)
    {
        db().exec(QStringLiteral("UPDATE ARTIKLI SET PAKOVANJE = ? WHERE SIFRA = ?"), {pakovanje, sifra});
    }

    // The rows of a label table: name, producer, date, number, year,
    // warehouse and price, joined by "|".
    QStringList rows(const QString &sql)
    {
        QStringList all;
        QSqlQuery query = db().select(sql);
        while (query.next()) {
            // A NULL becomes an empty text between the bars, so a missing column value can be told
            // by its place in the row.
            QStringList cells;
            for (int i = 0; i < query.record().count(); ++i)
                cells << (query.isNull(i) ? QString() : query.value(i).toString());
            all << cells.join(u'|');
        }
        return all;
    }

    // The query has no ORDER BY: the expected lists follow the order in which the print wrote the
    // rows.
    QStringList labelRows()
    {
        return rows(QStringLiteral("SELECT \"Naziv robe\", \"Kataloški broj\", \"Proizvođač\", \"Datum primke\","
                                   " \"Broj primke\", Godina, Skladiste, Cijena FROM DEKLARACIJE"));
    }

    // The text of the report of the preview window with this caption.
    QString previewText(const QString &caption)
    {
        // Takes the first window with the caption. Where two prints use the same caption, the
        // earlier previews must be closed first, or the old report would be read.
        for (reports::ReportPreviewWindow *preview : previews())
            if (preview->windowTitle() == caption)
                return test::pdfText(preview->report(), folder.filePath(QStringLiteral("labels.pdf")));
        // Marks the test as failed but goes on, and the caller gets an empty text.
        ADD_FAILURE() << "no preview " << caption.toStdString();
        return {};
    }

    // Collects the encoded texts handed to the bars, page by page and in the order of the lines.
    // An empty line of cells gives an empty text, so the number of barcodes stays right.
    static QStringList barcodes(const reports::Report &report)
    {
        QStringList texts;
        for (const reports::ReportPage &page : report.pages)
            for (const reports::ReportLine &line : page.lines)
                if (line.kind == Kind::Barcode)
                    texts << line.cells.value(0);
        return texts;
    }

    // What zbarimg reads off each barcode of the first page drawn at
    // 300 dpi, barcode by barcode; empty texts where it reads nothing (or
    // zbarimg, of zbar-tools, is missing).
    QStringList scanned(const reports::Report &report)
    {
        // Report measures are in points, 72 to the inch, so one point becomes about 4.17 pixels.
        const qreal scale = 300 / 72.0;
        QImage page((reports::pageSizePoints() * scale).toSize(), QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            // The painter lives in a block of its own, so that painting has ended before parts of
            // the image are copied and saved.
            QPainter painter(&page);
            painter.scale(scale, scale);
            reports::paintPage(painter, report.pages.first());
        }
        QStringList texts;
        for (const reports::ReportLine &line : report.pages.first().lines) {
            if (line.kind != Kind::Barcode)
                continue;
            // The bars' place is in points like the report; it is scaled below by the same factor
            // as the drawing, so that the cut falls exactly on this barcode.
            const QRectF bars(line.left, line.top, line.width, line.height);
            const QString path = folder.filePath(QStringLiteral("barcode.png"));
            // Each barcode is saved alone, so the reader's answer belongs to that label. The file
            // is overwritten for the next one, which works because the loop waits for the reader
            // to finish.
            page.copy(QRectF(bars.topLeft() * scale, bars.size() * scale).toRect()).save(path);
            QProcess zbarimg;
            zbarimg.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), path});
            zbarimg.waitForFinished(30000);
            // The reader ends its output with a line break, which is trimmed off for the
            // comparison.
            texts << QString::fromUtf8(zbarimg.readAllStandardOutput()).trimmed();
        }
        return texts;
    }

    // The prices the till charges today, as the label windows hand them.
    static reports::CijenaNaplate tillPrices() { return pos::naplataUMaloprodaji(QDate::currentDate(), false); }

    // Key of the supplier made in SetUp.
    qint64 dobavljac = 0;
};

TEST(LabelPackages, OneLabelForEachWholePackage)
{
    const struct
    {
        double kolicina;
        double pakovanje;
        int labels;
    } cases[] = {{10, 4, 2}, {10, 0, 10}, {2.5, 1, 2}, {3, 4, 0}, {-5, 1, 0}, {0.5, 0, 0}, {3, 0.1, 30}, {7, 3, 2}};
    for (const auto &c : cases)
        EXPECT_EQ(reports::brojPakovanja(c.kolicina, c.pakovanje), c.labels) << c.kolicina << " / " << c.pakovanje;
}

TEST_F(LabelPrints, ReceivingNoteLabelsShowNamesCodesRetailPricesAndBarcodes)
{
    // Only the jacket gets a package size; the book is labelled piece by piece.
    pack(jakna, 4);
    noteLine(2, jakna, 10, 100);   // two packages of four
    noteLine(1, knjiga, 3, 10.5);  // three pieces
    // A line of another type than ART, which must not produce a label.
    noteLine(3, 99, 5, 1, QStringLiteral("AMB"));
    const QStringList messages = test::messagesDuring([] { reports::IspisBarkodDeklaracijaPrimke(7, tillPrices()); });
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();

    // The table keeps the price without tax, 10.5; the tax is added only on the printed label.
    const QString knjigaRow = QStringLiteral("Knjiga o vrtu|K-02|Dobavljač O'Brien d.o.o.|2012-03-15|7|2012|1|10.5");
    const QString jaknaRow = QStringLiteral("Jakna zimska|J-01|Dobavljač O'Brien d.o.o.|2012-03-15|7|2012|1|100");
    // The book comes first because its line number is 1, although it was added second. Three
    // labels and two make five rows.
    EXPECT_EQ(labelRows(), QStringList({knjigaRow, knjigaRow, knjigaRow, jaknaRow, jaknaRow}));

    const reports::Report &report = reports::reportControl().lastReport();
    EXPECT_EQ(report.pages.size(), 1) << "several labels to a page";
    // The report carries the encoded form, so the comparison is made with the encoded texts and
    // not with the plain barcodes.
    const QString k02 = stock::Code128Tekst(QStringLiteral("K02-ABC"));
    const QString j01 = stock::Code128Tekst(QStringLiteral("3850001000011"));
    EXPECT_EQ(barcodes(report), QStringList({k02, k02, k02, j01, j01}));
    const QString text = previewText(QStringLiteral("Ispis grupnih deklaracija za primku br. 7"));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    // Retail prices: 10,50 and 100,00 with 25 % tax.
    for (const QString &expected : {QStringLiteral("Knjiga o vrtu"), QStringLiteral("Jakna zimska"),
                                    QStringLiteral("Šifra: J-01"), QStringLiteral("MPC: 13,13"),
                                    QStringLiteral("MPC: 125,00"), QStringLiteral("3850001000011"),
                                    QStringLiteral("K02-ABC")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    // The price caption appears once on a label, so its count is the number of labels in the text.
    EXPECT_EQ(text.count(QStringLiteral("MPC:")), 5);
    // The reader returns the plain barcodes, which shows that the encoded text, drawn as bars,
    // leads back to what BARKOD holds.
    EXPECT_EQ(scanned(report), QStringList({QStringLiteral("K02-ABC"), QStringLiteral("K02-ABC"),
                                            QStringLiteral("K02-ABC"), QStringLiteral("3850001000011"),
                                            QStringLiteral("3850001000011")}))
        << "zbarimg (zbar-tools) reads every label's barcode";
}

TEST_F(LabelPrints, LabelsOfAWholesaleWarehouseAreWarnedOfAndPrinted)
{
    // Turns the warehouse into a wholesale one after SetUp made it retail.
    db().exec(QStringLiteral("UPDATE SKLADISTA SET MALOPRODAJA = 0 WHERE SIFRA = 1"));
    noteLine(1, jakna, 1, 100);
    const QStringList messages = test::messagesDuring([] { reports::IspisBarkodDeklaracijaPrimke(7, tillPrices()); });
    ASSERT_EQ(messages.size(), 1);
    // Only the end of the message is compared. The warning does not stop the print: the preview
    // and the label row are still expected.
    EXPECT_TRUE(messages.first().endsWith(QStringLiteral("Ovo je ispis deklaracija sa maloprodajnim cijenama a Vaše je"
                                                         " skladište definirano kao veleprodajno.")));
    EXPECT_EQ(previews().size(), 1);
    EXPECT_EQ(labelRows().size(), 1);
}

TEST_F(LabelPrints, DeclarationsOfANoteOpenTheImportersAndTheGroupedOnes)
{
    noteLine(1, jakna, 2, 100);
    noteLine(2, knjiga, 0.5, 10); // less than a package: no importer's declaration
    // Run only to leave rows with prices in DEKLARACIJE, which the declarations then have to
    // replace.
    reports::IspisBarkodDeklaracijaPrimke(7, tillPrices());
    // Both prints open a window with the caption of the grouped declarations, so the first one is
    // closed before the second print.
    closePreviews();
    reports::IspisDeklaracijaPrimke(7, tillPrices());

    // Year, warehouse and price are empty at the end of the row, unlike in the rows of the labels.
    const QString jaknaRow = QStringLiteral("Jakna zimska|J-01|Dobavljač O'Brien d.o.o.|2012-03-15|7|||");
    EXPECT_EQ(labelRows(), QStringList({jaknaRow, jaknaRow}))
        << "declarations replace the labels, without prices: " << labelRows().join(u'\n').toStdString();
    ASSERT_EQ(previews().size(), 2);
    const QString importers = previewText(QStringLiteral("Ispis deklaracija za primku br. 7"));
    for (const QString &expected : {QStringLiteral("DEKLARACIJA"), QStringLiteral("Kataloški broj: J-01"),
                                    QStringLiteral("Proizvođač: Dobavljač O'Brien d.o.o."),
                                    QStringLiteral("Uvoznik: Prodavač d.o.o."), QStringLiteral("Primka br. 7 od 15.03.2012")})
        EXPECT_TRUE(importers.contains(expected)) << expected.toStdString() << "\n" << importers.toStdString();
    // Two jackets give two declarations; the half book gives none.
    EXPECT_EQ(importers.count(QStringLiteral("DEKLARACIJA")), 2);

    // The grouped print does include the book, 10 with 25 % being 12,50, though no row in the
    // table stands for it.
    const QString grouped = previewText(QStringLiteral("Ispis grupnih deklaracija za primku br. 7"));
    for (const QString &expected : {QStringLiteral("Jakna zimska"), QStringLiteral("Knjiga o vrtu"),
                                    QStringLiteral("MPC: 125,00"), QStringLiteral("MPC: 12,50")})
        EXPECT_TRUE(grouped.contains(expected)) << expected.toStdString() << "\n" << grouped.toStdString();
}

TEST_F(LabelPrints, PriceChangeLabelsCarryTheNewPriceInTheOrderOfNames)
{
    // Seven books in packages of three give two labels, and the seventh piece is left without one.
    pack(knjiga, 3);
    changeLine(7, jakna, 2, 80);
    changeLine(7, knjiga, 7, 12);  // two packages of three
    changeLine(8, knjiga, 0, 12);  // nothing left of the lot
    reports::IspisBarkodDeklaracijaIzmjene(4, tillPrices());
    // The producer stays empty here, and the date and number are those of the price change instead
    // of a receiving note.
    EXPECT_EQ(labelRows(), QStringList({QStringLiteral("Jakna zimska|J-01||2012-04-02|4|2012|1|80"),
                                        QStringLiteral("Jakna zimska|J-01||2012-04-02|4|2012|1|80"),
                                        QStringLiteral("Knjiga o vrtu|K-02||2012-04-02|4|2012|1|12"),
                                        QStringLiteral("Knjiga o vrtu|K-02||2012-04-02|4|2012|1|12")}));
    // With 25 % tax the new prices 80 and 12 become 100,00 and 15,00.
    const QString text = previewText(QStringLiteral("Ispis grupnih deklaracija za izmjenu cijena br. 4"));
    for (const QString &expected : {QStringLiteral("MPC: 100,00"), QStringLiteral("MPC: 15,00"),
                                    QStringLiteral("3850001000011"), QStringLiteral("K02-ABC")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
}

TEST_F(LabelPrints, PriceChangeDeclarationsReadTheLinesAndLeaveTheLabelTable)
{
    // Overrides the warehouse from SetUp, so this print has to pick change 4 of warehouse 2 while
    // warehouse 1 has a change with the same number.
    state().SifraSkladista = 2;
    db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV, MALOPRODAJA) VALUES (2, 'Veleprodaja', 0)"));
    // A marker row: if the print cleared or filled the label table, the count of 1 at the end
    // would no longer hold.
    db().exec(QStringLiteral("INSERT INTO DEKLARACIJE (\"Naziv robe\") VALUES ('earlier')"));
    db().exec(QStringLiteral("INSERT INTO IZMJENE_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, DATUM)"
                             " VALUES (2, 2012, 4, '2012-04-03')"));
    db().exec(QStringLiteral("INSERT INTO STAVKE_IZMJENA_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, BROJ_PRIMKE,"
                             " ARTIKAL, KOLICINA, NOVA_CIJENA) VALUES (2, 2012, 4, 1, ?, 5, 1234.5)"),
              {jakna});
    changeLine(7, knjiga, 7, 12); // warehouse 1's change of the same number
    // Warehouse 2 is a wholesale one, yet no warning is expected, unlike with the barcode labels.
    const QStringList messages = test::messagesDuring([] { reports::IspisDeklaracijaIzmjene(4, tillPrices()); });
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    const reports::ReportControl &control = reports::reportControl();
    // The report reads the lines of the change directly through this selection, without a table
    // filled beforehand.
    EXPECT_EQ(control.mainReport().selection,
              QStringLiteral("{STAVKE_IZMJENA_CIJENA.SKLADISTE}=2 AND {STAVKE_IZMJENA_CIJENA.GODINA}=2012"
                             " AND {STAVKE_IZMJENA_CIJENA.BROJ_IZMJENE_CIJENA}=4"));
    EXPECT_EQ(control.reportFileName(), layoutPath(QStringLiteral("dekl3.rpt")));
    const QString text = previewText(QStringLiteral("Ispis deklaracija za izmjenu cijena br. 4"));
    // The price is shown without tax, as stored, with the tax rate beside it.
    for (const QString &expected : {QStringLiteral("Jakna zimska"), QStringLiteral("Cijena: 1.234,50"),
                                    QStringLiteral("PDV 25,00 %"), QStringLiteral("Izmjena cijena br. 4 od 03.04.2012")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Knjiga o vrtu")));
    EXPECT_EQ(labelRows().size(), 1);
}

TEST_F(LabelPrints, SingleArticleLabelsComeFromTheChosenLot)
{
    // Four lots: 12 jackets in lot 3, none left in lot 5, a negative stock of books in lot 6, and
    // books in lot 9 of the year before.
    db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA,"
                             " \"VELEPRODAJNA CIJENA\") VALUES (1, 2012, 3, ?, 12, 10), (1, 2012, 5, ?, 0, 11),"
                             " (1, 2012, 6, ?, -2, 9), (1, 2011, 9, ?, 4, 9)"),
              {jakna, jakna, knjiga, knjiga});
    reports::ObrisiDeklaracije1(db());
    // A lot counts as in stock when its quantity is not zero, so the negative lot 6 is listed. Lot
    // 5 is empty and lot 9 belongs to 2011. Without an article the lots of both articles are
    // returned.
    EXPECT_EQ(reports::primkeNaZalihi(db(), 1, 2012, std::nullopt), QList<int>({3, 6}));
    EXPECT_EQ(reports::primkeNaZalihi(db(), 1, 2012, jakna), QList<int>({3}));
    // A state of its own for the article list's naming, so that the shared program state stays as
    // it is.
    ProgramState naming;
    postaviPrikazArtikala(QStringLiteral("po šifri i nazivu"), naming);
    kit::PagedRows artikli;
    artikli.read(db(), popisArtikala(naming.PrikazArtikalaPolja, naming.PrikazArtikalaRaspored, false,
                                     ArticleLots::InStock, {1, 2012}));
    ASSERT_EQ(artikli.rowCount(), 2);
    EXPECT_EQ(artikli.record(0).value(QStringLiteral("NAZIV1")).toString(), QStringLiteral("J-01 - Jakna zimska"));
    EXPECT_EQ(artikli.record(1).value(QStringLiteral("SIFRA")).toInt(), knjiga);

    const reports::PodaciNabave lot = reports::podaciNabave(db(), 1, 2012, 3, jakna, tillPrices());
    EXPECT_EQ(lot.kolicina, 12);
    EXPECT_EQ(lot.cijena, 10);
    // The lot's price of 10 with 25 % tax.
    EXPECT_EQ(lot.cijenaSPorezom, 12.5);
    // There is no lot 4, and the result is a quantity of 0 rather than an error.
    EXPECT_EQ(reports::podaciNabave(db(), 1, 2012, 4, jakna, tillPrices()).kolicina, 0);

    // The result is the number of labels added: 2.5 pieces give two, and a quantity of 0 gives
    // none.
    EXPECT_EQ(reports::DodajDeklaracije1(db(), jakna, 2.5, 10, 12.5), 2);
    EXPECT_EQ(reports::DodajDeklaracije1(db(), knjiga, 0, 9, 12.5), 0);
    // The tax column is the difference of the two prices handed in, 12.5 - 10 = 2.5.
    EXPECT_EQ(rows(QStringLiteral("SELECT \"Naziv robe\", \"Kataloški broj\", Cijena, Porez, Ukupno FROM Deklaracije1")),
              QStringList(2, QStringLiteral("Jakna zimska|J-01|10|2.5|12.5")));

    reports::IspisDeklaracijaArtikala();
    EXPECT_EQ(reports::reportControl().reportFileName(), layoutPath(QStringLiteral("dekl4_mpc.rpt")));
    const QString text = previewText(QStringLiteral("Ispis deklaracija"));
    EXPECT_EQ(text.count(QStringLiteral("MPC: 12,50")), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("3850001000011")));
    EXPECT_EQ(barcodes(reports::reportControl().lastReport()).size(), 2);
}

// The code ("Šifra") of an article may be left empty: each label finds its
// article by its name all the same, for the tax, the barcode and the lot,
// and says what the till charges: the lot's price as it stands.
TEST_F(LabelPrints, LabelsOfArticlesWithoutACodeCarryTheirTaxBarcodeAndLotPrice)
{
    // Clears the code of every article, so that a search by code could find none of them.
    db().exec(QStringLiteral("UPDATE ARTIKLI SET OPIS = NULL"));
    // At the note's own price the label would say 125,00; the repriced lot gives 80 with 25 % tax,
    // which is 100,00.
    noteLine(1, jakna, 1, 100);
    // The note's lot repriced since: 80 and no margin.
    db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA,"
                             " \"VELEPRODAJNA CIJENA\", MALOPRODAJNA_MARZA) VALUES (1, 2012, 7, ?, 1, 80, 0)"),
              {jakna});
    const struct
    {
        const char *print;
        std::function<void()> run;
        QString caption;
        QStringList shows;
    } prints[] = {
        {"labels of the receiving note", [] { reports::IspisBarkodDeklaracijaPrimke(7, tillPrices()); },
         QStringLiteral("Ispis grupnih deklaracija za primku br. 7"),
         {QStringLiteral("MPC: 100,00"), QStringLiteral("3850001000011")}},
        {"grouped declarations of the receiving note", [] { reports::IspisDeklaracijaPrimke(7, tillPrices()); },
         QStringLiteral("Ispis grupnih deklaracija za primku br. 7"), {QStringLiteral("MPC: 100,00")}},
        {"labels of single articles",
         [this] {
             // The rows stay in Deklaracije1 between prints, so the table is emptied before this
             // label is added.
             reports::ObrisiDeklaracije1(db());
             reports::DodajDeklaracije1(db(), jakna, 1, 80, 100);
             reports::IspisDeklaracijaArtikala();
         },
         QStringLiteral("Ispis deklaracija"), {QStringLiteral("MPC: 100,00"), QStringLiteral("3850001000011")}},
    };
    for (const auto &p : prints) {
        SCOPED_TRACE(p.print);
        // The first two prints share a caption, so without this the second would be checked
        // against the first one's window.
        closePreviews();
        p.run();
        const QString text = previewText(p.caption);
        ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
        for (const QString &expected : p.shows)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    }
}

TEST_F(LabelPrints, LabelsFindTheirArticlesThroughTheNameIndex)
{
    // The plan text compared below is SQLite's, so the test is skipped on a database server.
    if (db().onServer())
        GTEST_SKIP() << "the plans are SQLite's";
    for (const char *name : {"dekl_primka_barkod_1.rpt", "dekl4.inc"}) {
        // The query is taken from the layout file itself, so a change to the layout is checked
        // here too.
        const QString query = reports::readLayout(layoutPath(QString::fromUtf8(name))).query;
        // The label tables are read whole; every article is looked up.
        EXPECT_EQ(QString::fromStdString(test::fullScans(db(), query, {})).count(QStringLiteral("ARTIKLI")), 0)
            << name << ": " << test::fullScans(db(), query, {});
    }
}

TEST_F(LabelPrints, LongNamesAndCodesPrintWholeOnTheirLabels)
{
    // The name is too long for one line of a label, so it has to wrap without losing any words.
    const QString name = QStringLiteral("Vrlo dugačak naziv artikla koji ne stane u jedan redak naljepnice nikako");
    const QString code = QStringLiteral("ŠIFRA-0123456789-ABCDEFGHIJ-0123456789");
    db().exec(QStringLiteral("UPDATE ARTIKLI SET NAZIV = ?, OPIS = ? WHERE SIFRA = ?"), {name, code, jakna});
    noteLine(1, jakna, 1, 10);
    reports::IspisBarkodDeklaracijaPrimke(7, tillPrices());
    QString text = previewText(QStringLiteral("Ispis grupnih deklaracija za primku br. 7"));
    // Line breaks in the extracted text become single blanks, so a wrapped name matches again. The
    // code has no blanks, so a break inside it would still make the check fail.
    text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    EXPECT_TRUE(text.contains(name)) << text.toStdString();
    EXPECT_TRUE(text.contains(code)) << text.toStdString();
}

} // namespace
