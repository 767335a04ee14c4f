// A shop's day: goods come in on a receiving note, a price change raises
// them by 10 %, and the shelf labels, the declarations and the price list
// of the shop say what its till then charges for them, in a shop that
// prices from its lots and in one that prices from the articles' currency
// prices.

#include "reports/printfixture.h"

#include "core/multiuser.h"
#include "core/numberformat.h"
#include "db/transaction.h"
#include "pos/entryline.h"
#include "pos/lineentry.h"
#include "pos/shelfprice.h"
#include "reports/prints/articledeclarations.h"
#include "reports/prints/labelprints.h"
#include "reports/prints/pricelistprint.h"
#include "reports/running/reportview.h"
#include "reports/running/reportviewerwindow.h"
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

const QDate datum(2026, 3, 5);

// A shop, what its till charges for the articles after the price change
// (a bar of chocolate, a kilo of sugar; a jar of jam the change leaves),
// and the rows its price list shows for them.
struct Shop
{
    const char *name;
    bool cijeneIzArtikala;
    QString cokolada;
    QString secer;
    QString dzem;
    QList<QStringList> cjenik;
};

// A retail warehouse whose three articles (25 % tax) came in on note 1:
// chocolate at 3,19 with a retail margin of 25 %, sugar at 2,10 with 10 %,
// jam at 1,88 with 10 %. Where the shop prices from the articles, the
// chocolate has a price of its own of 4,00 dollars at today's rate of 1,10,
// the jam one of 1,42 in the home currency; the sugar none.
class ShelfPrices : public test::PrintFixture, public ::testing::WithParamInterface<Shop>
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        state().SifraSkladista = test::lotWarehouse;
        state().GodinaKnjizenja = test::lotYear;
        state().SkladisnaMetoda = QStringLiteral("FIFO");
        state().CijeneIzArtikala = GetParam().cijeneIzArtikala;
        a = test::addStockArticles(db(), test::pdv);
        db().exec(QStringLiteral("UPDATE SKLADISTA SET MALOPRODAJA = -1, CijeneValuta = ?"),
                  {GetParam().cijeneIzArtikala ? -1 : 0});
        const int dolar = int(db().insert(QStringLiteral("INSERT INTO VALUTE (NAZIV) VALUES ('USD')")));
        for (const auto &[valuta, tecaj] : {std::pair{1, 1.0}, std::pair{dolar, 1.1}})
            db().exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (?, ?, ?)"),
                      {valuta, QDate::currentDate().toString(Qt::ISODate), tecaj});
        db().exec(QStringLiteral("UPDATE ARTIKLI SET VALUTA = ?, CIJENA_U_VALUTI = 4 WHERE SIFRA = ?"),
                  {dolar, a.cokolada});
        db().exec(QStringLiteral("UPDATE ARTIKLI SET VALUTA = 1, CIJENA_U_VALUTI = 1.42 WHERE SIFRA = ?"), {a.dzem});
        for (const auto &[sifra, opis, barkod] : {std::tuple{a.cokolada, "C-1", "3850001000011"},
                                                 std::tuple{a.secer, "S-2", "3850002000018"},
                                                 std::tuple{a.dzem, "D-3", "3850003000015"}})
            db().exec(QStringLiteral("UPDATE ARTIKLI SET OPIS = ?, BARKOD = ?, BarCodeString = ? WHERE SIFRA = ?"),
                      {QString::fromLatin1(opis), QString::fromLatin1(barkod),
                       stock::Code128Tekst(QString::fromLatin1(barkod)), sifra});
        multiuser = core::NovaMultiuserSifra(db());
        receive({{a.cokolada, 10, 2, 3.19, 25}, {a.secer, 10, 1, 2.10, 10}, {a.dzem, 10, 1, 1.88, 10}});
    }

    db::Database &db() { return company.db(); }

    // Note 1, posted as its window posts it.
    void receive(const QList<test::NoteLine> &lines)
    {
        db::Transaction transaction(db());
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
        db().exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"), {multiuser});
        transaction.commit();
    }

    // Price change 1: both articles 10 % up on their wholesale price.
    void raiseByTenPercent()
    {
        const stock::PriceChangeDraft draft{test::lotWarehouse, test::lotYear, 1, multiuser};
        ASSERT_EQ(stock::dodajUPostotku(db(), draft, {a.cokolada, a.secer}, 10, false), 2);
        ASSERT_EQ(stock::KnjiziIzmjenuCijena(db(), test::lotWarehouse, test::lotYear, 1, datum, multiuser, true), 1);
    }

    // What the till opened today shows for one piece of the article and
    // what its line of one piece charges, both in the currency form.
    std::pair<QString, QString> tillPrice(int artikal)
    {
        pos::TillReceipt receipt;
        receipt.skladiste = test::lotWarehouse;
        receipt.godina = test::lotYear;
        receipt.skladisteZaliha = test::lotWarehouse;
        receipt.multiuser = core::NovaMultiuserSifra(db());
        receipt.brojRacuna = 1;
        receipt.datum = QDate::currentDate();
        receipt.kupac = 1; // "Kupac u maloprodaji"
        pos::TillSettings settings;
        settings.skladisnaMetoda = QStringLiteral("FIFO");
        settings.cijeneIzArtikala = GetParam().cijeneIzArtikala;
        const QString shown = pos::podaciArtikla(db(), receipt, settings, artikal, pos::anyLot, false).priceText();
        const pos::EntryResult entered = pos::UpisiStavkuRacuna(db(), receipt, settings, artikal, pos::anyLot, 1, 0);
        EXPECT_EQ(entered.outcome, pos::EntryOutcome::Added) << entered.message.toStdString();
        const double charged = db().scalar(QStringLiteral("SELECT SUM(UKUPNO_) FROM STAVKE_RACUNA_PRIVREMENO "
                                                          "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART'"),
                                           {receipt.multiuser})
                                   .toDouble();
        return {shown, core::formatCurrency(charged)};
    }

    // The text of the preview window of this caption.
    QString previewText(const QString &caption)
    {
        for (reports::ReportPreviewWindow *preview : previews())
            if (preview->windowTitle() == caption)
                return test::pdfText(preview->report(), folder.filePath(QStringLiteral("print.pdf")));
        ADD_FAILURE() << "no preview " << caption.toStdString();
        return {};
    }

    test::StockArticles a;
    int multiuser = 0;
};

TEST_P(ShelfPrices, AfterAPriceChangeLabelsDeclarationsAndThePriceListSayWhatTheTillCharges)
{
    raiseByTenPercent();
    const auto [cokoladaShown, cokoladaCharged] = tillPrice(a.cokolada);
    EXPECT_EQ(cokoladaShown, GetParam().cokolada);
    EXPECT_EQ(cokoladaCharged, cokoladaShown);
    const auto [secerShown, secerCharged] = tillPrice(a.secer);
    EXPECT_EQ(secerShown, GetParam().secer);
    EXPECT_EQ(secerCharged, secerShown);
    const auto [dzemShown, dzemCharged] = tillPrice(a.dzem);
    EXPECT_EQ(dzemShown, GetParam().dzem);
    EXPECT_EQ(dzemCharged, dzemShown);

    // The label windows hand the prints the till's prices of the day.
    const reports::CijenaNaplate naplata
        = pos::naplataUMaloprodaji(QDate::currentDate(), GetParam().cijeneIzArtikala);
    const struct
    {
        const char *print;
        std::function<void()> run;
        QString caption;
    } prints[] = {
        {"labels of the price change", [&] { reports::IspisBarkodDeklaracijaIzmjene(1, naplata); },
         QStringLiteral("Ispis grupnih deklaracija za izmjenu cijena br. 1")},
        {"declarations of the price change", [&] { reports::IspisDeklaracijaIzmjene(1, naplata); },
         QStringLiteral("Ispis deklaracija za izmjenu cijena br. 1")},
        {"labels of the receiving note", [&] { reports::IspisBarkodDeklaracijaPrimke(1, naplata); },
         QStringLiteral("Ispis grupnih deklaracija za primku br. 1")},
        {"grouped declarations of the receiving note", [&] { reports::IspisDeklaracijaPrimke(1, naplata); },
         QStringLiteral("Ispis grupnih deklaracija za primku br. 1")},
        {"labels of single articles",
         [&] {
             db::Database &db = this->db();
             reports::ObrisiDeklaracije1(db);
             for (const int artikal : {a.cokolada, a.secer}) {
                 const reports::PodaciNabave lot
                     = reports::podaciNabave(db, test::lotWarehouse, test::lotYear, 1, artikal, naplata);
                 reports::DodajDeklaracije1(db, artikal, 1, lot.cijena, lot.cijenaSPorezom);
             }
             reports::IspisDeklaracijaArtikala();
         },
         QStringLiteral("Ispis deklaracija")},
    };
    for (const auto &p : prints) {
        SCOPED_TRACE(p.print);
        closePreviews();
        const QStringList messages = test::messagesDuring(p.run);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
        const QString text = previewText(p.caption);
        ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
        for (const QString &price : {cokoladaCharged, secerCharged})
            EXPECT_TRUE(text.contains(QStringLiteral("MPC: ") + price)) << price.toStdString() << "\n"
                                                                        << text.toStdString();
    }

    closePreviews();
    reports::IspisCjenika({std::nullopt, std::nullopt, true}, naplata);
    // From the lots a preview, from the articles a report window.
    QString list;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<reports::ReportViewerWindow *>(widget)) {
            list = test::pdfText(window->CRViewer1->report(), folder.filePath(QStringLiteral("list.pdf")));
            window->deleteLater();
        }
    if (list.isEmpty())
        list = previewText(QStringLiteral("Izvještaj : Cjenik artikala"));
    for (const QStringList &row : GetParam().cjenik)
        EXPECT_TRUE(test::hasRow(list, row)) << row.join(u' ').toStdString() << "\n" << list.toStdString();
}

// 3,19 + 10 % = 3,509, with the margin 4,38625, with tax 5,4828125; 2,10 +
// 10 % = 2,31, with the margin 2,541, with tax 3,17625; the jam's 1,88 with
// the margin 2,068, with tax 2,585, half a cent: the price list gives each
// lot's price, margin, tax and retail price. From the articles: 4,00
// dollars at 1,10 is 4,40, with tax 5,50; the jam's own 1,42 with tax
// 1,775; the sugar without a price of its own keeps its lot's, its price
// without tax the 2,544 that with tax gives the charged 3,18.
INSTANTIATE_TEST_SUITE_P(
    Shops, ShelfPrices,
    ::testing::Values(Shop{"FromLots", false, QStringLiteral("5,48"), QStringLiteral("3,18"), QStringLiteral("2,59"),
                           {{QStringLiteral("C-1"), QStringLiteral("3,51"), QStringLiteral("25,00"),
                             QStringLiteral("25,00"), QStringLiteral("5,48")},
                            {QStringLiteral("S-2"), QStringLiteral("2,31"), QStringLiteral("10,00"),
                             QStringLiteral("25,00"), QStringLiteral("3,18")},
                            {QStringLiteral("D-3"), QStringLiteral("1,88"), QStringLiteral("10,00"),
                             QStringLiteral("25,00"), QStringLiteral("2,59")}}},
                      Shop{"FromArticles", true, QStringLiteral("5,50"), QStringLiteral("3,18"), QStringLiteral("1,78"),
                           {{QStringLiteral("C-1"), QStringLiteral("4,40"), QStringLiteral("0,00"),
                             QStringLiteral("4,40"), QStringLiteral("25,00"), QStringLiteral("5,50")},
                            {QStringLiteral("S-2"), QStringLiteral("2,54"), QStringLiteral("0,00"),
                             QStringLiteral("2,54"), QStringLiteral("25,00"), QStringLiteral("3,18")},
                            {QStringLiteral("D-3"), QStringLiteral("1,42"), QStringLiteral("0,00"),
                             QStringLiteral("1,42"), QStringLiteral("25,00"), QStringLiteral("1,78")}}}),
    [](const ::testing::TestParamInfo<Shop> &info) { return std::string(info.param.name); });

} // namespace shelfprices
