// A shop's day: goods come in on a receiving note, a price change raises
// them by 10 %, and the shelf labels, the declarations and the price list
// of the shop say what its till then charges for them.

#include "../reports/printfixture.h"

#include "core/multiuser.h"
#include "core/numberformat.h"
#include "db/transaction.h"
#include "pos/entryline.h"
#include "pos/lineentry.h"
#include "reports/articledeclarations.h"
#include "reports/labelprints.h"
#include "reports/pricelistprint.h"
#include "stock/articles/code128.h"
#include "stock/engine/receivingnoterecords.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"
#include "stock/pricechanges/pricechangelines.h"
#include "stock/pricechanges/pricechangeposting.h"
#include "support/gui.h"
#include "support/pdftext.h"
#include "support/receivingnotes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace velto;

namespace shelfprices {

// Takes goods from a posted receiving note through a price change to the till, then holds the
// printed prices against what the till charged. The fixture posts the note into the company
// database; its helpers raise the prices, ring up one piece and read a preview back as text. The
// strings tillPrice returns serve as the expected prices for the labels, declarations and price
// list. The database, the program state and the multiuser number link the steps, so the note must
// be posted before the price change, and that before the till is asked.
const QDate datum(2026, 3, 5);

// A retail warehouse whose two articles (25 % tax) came in on note 1:
// chocolate at 3,19 with a retail margin of 25 %, sugar at 2,10 with 10 %.
class ShelfPrices : public test::PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        // The same warehouse, year and stock method that receive() posts under. The print calls
        // further down are passed just a document number, so these values have to agree with the
        // posting.
        state().SifraSkladista = test::lotWarehouse;
        state().GodinaKnjizenja = test::lotYear;
        state().SkladisnaMetoda = QStringLiteral("FIFO");
        a = test::addStockArticles(db(), test::pdv);
        db().exec(QStringLiteral("UPDATE SKLADISTA SET MALOPRODAJA = -1"));
        // OPIS gets the codes C-1 and S-2 by which the price list rows are found at the end.
        // BarCodeString holds the same barcode passed through Code128Tekst, so the two columns are
        // written together.
        for (const auto &[sifra, opis, barkod] : {std::tuple{a.cokolada, "C-1", "3850001000011"},
                                                 std::tuple{a.secer, "S-2", "3850002000018"}})
            db().exec(QStringLiteral("UPDATE ARTIKLI SET OPIS = ?, BARKOD = ?, BarCodeString = ? WHERE SIFRA = ?"),
                      {QString::fromLatin1(opis), QString::fromLatin1(barkod),
                       stock::Code128Tekst(QString::fromLatin1(barkod)), sifra});
        // Must be drawn before receive(), which files the temporary note lines under it;
        // raiseByTenPercent uses the same number for its draft.
        multiuser = core::NovaMultiuserSifra(db());
        // At these prices chocolate would sell at 3,19 × 1,25 × 1,25 = 4,98 and sugar at 2,10 ×
        // 1,10 × 1,25 = 2,89, so a print that missed the price change differs from the till.
        receive({{a.cokolada, 10, 2, 3.19, 25}, {a.secer, 10, 1, 2.10, 10}});
    }

    db::Database &db() { return company.db(); }

    // Note 1, posted as its window posts it.
    void receive(const QList<test::NoteLine> &lines)
    {
        db::Transaction transaction(db());
        // The lines go into the temporary table first: the posting calls below are handed the
        // multiuser number, not the lines themselves.
        test::addTemporaryLines(db(), multiuser, 1, lines);
        stock::ReceivingNoteHeader h;
        h.skladiste = test::lotWarehouse;
        h.godina = test::lotYear;
        h.brojPrimke = 1;
        h.datum = datum;
        h.skladisnaMetoda = QStringLiteral("FIFO");
        stock::KnjiziZaglavljePrimke(db(), h);
        stock::KnjiziPrimkuUKnjiguVeleprodaje(db(), test::lotWarehouse, test::lotYear, 1, datum,
                                              QStringLiteral("Kraš"), multiuser);
        stock::KnjiziStavkePrimke(db(), 1, multiuser);
        stock::KnjiziNabave(db(), multiuser, datum, test::lotYear, QStringLiteral("FIFO"));
        // Emptied once the posting calls that take the multiuser number are done, because the
        // price change works under the same number afterwards.
        db().exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"), {multiuser});
        transaction.commit();
    }

    // Price change 1: both articles 10 % up on their wholesale price.
    void raiseByTenPercent()
    {
        const stock::PriceChangeDraft draft{test::lotWarehouse, test::lotYear, 1, multiuser};
        // The expected 2 matches the two articles passed in. A failed ASSERT leaves this helper
        // alone, not the test that called it.
        ASSERT_EQ(stock::dodajUPostotku(db(), draft, {a.cokolada, a.secer}, 10, false), 2);
        ASSERT_EQ(stock::KnjiziIzmjenuCijena(db(), test::lotWarehouse, test::lotYear, 1, datum, multiuser, true), 1);
    }

    // What the till shows for one piece of the article and what its line
    // of one piece charges, both in the currency form.
    std::pair<QString, QString> tillPrice(int artikal)
    {
        pos::TillReceipt receipt;
        receipt.skladiste = test::lotWarehouse;
        receipt.godina = test::lotYear;
        receipt.skladisteZaliha = test::lotWarehouse;
        // A fresh number for each call keeps the SUM below to this receipt: the line of the
        // chocolate call is still in the temporary table when sugar is asked for.
        receipt.multiuser = core::NovaMultiuserSifra(db());
        receipt.brojRacuna = 1;
        receipt.datum = datum;
        receipt.kupac = 1; // "Kupac u maloprodaji"
        pos::TillSettings settings;
        settings.skladisnaMetoda = QStringLiteral("FIFO");
        const QString shown = pos::podaciArtikla(db(), receipt, settings, artikal, pos::anyLot, false).priceText();
        const pos::EntryResult entered = pos::UpisiStavkuRacuna(db(), receipt, settings, artikal, pos::anyLot, 1, 0);
        EXPECT_EQ(entered.outcome, pos::EntryOutcome::Added) << entered.message.toStdString();
        // Without an ART row the SUM is NULL and reads as 0, so a line that was never entered
        // shows up as a wrong price.
        const double charged = db().scalar(QStringLiteral("SELECT SUM(UKUPNO_) FROM STAVKE_RACUNA_PRIVREMENO "
                                                          "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART'"),
                                           {receipt.multiuser})
                                   .toDouble();
        return {shown, core::formatCurrency(charged)};
    }

    // The text of the preview window of this caption.
    QString previewText(const QString &caption)
    {
        // Returns the first preview with the caption, so a caller that prints twice under one
        // caption must close the earlier window. The PDF path is reused from call to call.
        for (reports::ReportPreviewWindow *preview : previews())
            if (preview->windowTitle() == caption)
                return test::pdfText(preview->report(), folder.filePath(QStringLiteral("print.pdf")));
        ADD_FAILURE() << "no preview " << caption.toStdString();
        return {};
    }

    test::StockArticles a;
    int multiuser = 0;
};

TEST_F(ShelfPrices, AfterAPriceChangeLabelsDeclarationsAndThePriceListSayWhatTheTillCharges)
{
    raiseByTenPercent();
    // 3,19 + 10 % = 3,509, with the margin 4,38625, with tax 5,4828125.
    const auto [cokoladaShown, cokoladaCharged] = tillPrice(a.cokolada);
    // 5,4828125 rounds down to 5,48, while sugar's 3,17625 rounds up to 3,18, so the two articles
    // cover both directions.
    EXPECT_EQ(cokoladaShown, QStringLiteral("5,48"));
    EXPECT_EQ(cokoladaCharged, cokoladaShown);
    // 2,10 + 10 % = 2,31, with the margin 2,541, with tax 3,17625.
    const auto [secerShown, secerCharged] = tillPrice(a.secer);
    EXPECT_EQ(secerShown, QStringLiteral("3,18"));
    EXPECT_EQ(secerCharged, secerShown);

    const struct
    {
        const char *print;
        std::function<void()> run;
        QString caption;
    } prints[] = {
        {"labels of the price change", [] { reports::IspisBarkodDeklaracijaIzmjene(1); },
         QStringLiteral("Ispis grupnih deklaracija za izmjenu cijena br. 1")},
        {"declarations of the price change", [] { reports::IspisDeklaracijaIzmjene(1); },
         QStringLiteral("Ispis deklaracija za izmjenu cijena br. 1")},
        {"labels of the receiving note", [] { reports::IspisBarkodDeklaracijaPrimke(1); },
         QStringLiteral("Ispis grupnih deklaracija za primku br. 1")},
        {"grouped declarations of the receiving note", [] { reports::IspisDeklaracijaPrimke(1); },
         QStringLiteral("Ispis grupnih deklaracija za primku br. 1")},
        {"labels of single articles",
         [this] {
             // The qualified call is needed: the new variable already hides the method of the same
             // name inside its own initialiser.
             db::Database &db = this->db();
             reports::ObrisiDeklaracije1(db);
             for (const int artikal : {a.cokolada, a.secer}) {
                 // Looked up when the entry runs, after the price change, so this lot of note 1
                 // must already carry the raised price for the label to match the till.
                 const reports::PodaciNabave lot = reports::podaciNabave(db, test::lotWarehouse, test::lotYear, 1, artikal);
                 reports::DodajDeklaracije1(db, artikal, 1, lot.cijena, lot.cijenaSPorezom);
             }
             reports::IspisDeklaracijaArtikala();
         },
         QStringLiteral("Ispis deklaracija")},
    };
    for (const auto &p : prints) {
        SCOPED_TRACE(p.print);
        // Two entries share the caption for receiving note 1. With the earlier preview still open,
        // previewText could read that one and never look at the new print.
        closePreviews();
        const QStringList messages = test::messagesDuring(p.run);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
        const QString text = previewText(p.caption);
        ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
        // Finds each price anywhere in the text; it does not tie a price to its article, which the
        // row checks of the price list do.
        for (const QString &price : {cokoladaCharged, secerCharged})
            EXPECT_TRUE(text.contains(QStringLiteral("MPC: ") + price)) << price.toStdString() << "\n"
                                                                        << text.toStdString();
    }

    closePreviews();
    reports::IspisCjenika({std::nullopt, std::nullopt, true});
    const QString list = previewText(QStringLiteral("Izvještaj : Cjenik artikala"));
    // The wholesale price 3,509 is listed as 3,51, followed by margin, tax and the price the till
    // charged, all in the row of C-1.
    EXPECT_TRUE(test::hasRow(list, {QStringLiteral("C-1"), QStringLiteral("3,51"), QStringLiteral("25,00"),
                                    QStringLiteral("25,00"), cokoladaCharged}))
        << list.toStdString();
    EXPECT_TRUE(test::hasRow(list, {QStringLiteral("S-2"), QStringLiteral("2,31"), QStringLiteral("10,00"),
                                    QStringLiteral("25,00"), secerCharged}))
        << list.toStdString();
}

} // namespace shelfprices
