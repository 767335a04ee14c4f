// A new company's first day in its shop, walked by keys from the main
// window: the company made from the template, the stock method and the
// summing of receipts set in the configuration, a receipt at the till, an
// invoice, a price change with its shelf label, and the Z that sums the
// day. Every amount reads in euro, the label says what the till charges,
// and every sale leaves the stock.
#include "app/veltomain.h"
#include "db/database.h"
#include "kit/boundgrid.h"
#include "kit/documentwindow.h"
#include "newshop.h"
#include "pos/messageserver.h"
#include "pos/receiptsumming.h"
#include "pos/tillwindow.h"
#include "reports/limits/reportperioddialog.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/shelf/pricechangelabelpicker.h"
#include "sales/lines/articlelinedialog.h"
#include "sales/posting/salesheaderdialog.h"
#include "sales/salesdocumentwindow.h"
#include "state/programstate.h"
#include "stock/articles/articles.h"
#include "stock/engine/stockcheck.h"
#include "support/configurationcells.h"
#include "support/gui.h"
#include "support/pdftext.h"
#include "support/stockpostings.h"
#include "support/tempcompany.h"
#include "support/tillkeys.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace velto;

namespace shopday {

namespace keys = test::tillkeys;

const QString metoda = QStringLiteral("Prosječna cijena");
constexpr int pdv13 = 880458553; // the template's "PDV 13%"

// An article of the shop and what came in of it.
struct Goods
{
    const char *naziv;
    const char *barkod;
    int grupaPoreza;
    double kolicina, nabavna, prodajna; // the selling price without tax
    int sifra = 0;
};

// The shop's day, on a new company opened from the main window.
class ShopDay : public test::NewShop
{
protected:
    // "Podaci poduzeća": the address the day's reports head with, then
    // "Postavke" → "Konfiguracija": the average price first (the
    // template's FIFO refuses the summing), then the summing, and at the
    // workstation the POS printer, a file here. The configuration takes
    // effect as Esc closes it; "Prihvati" keeps the company's data.
    void configure()
    {
        test::whenModalShown([this](QWidget *companyData) {
            for (const auto &[field, text] : { std::pair { "Text2", "Ilica 12" }, std::pair { "Text3", "10000 Zagreb" },
                     std::pair { "Text12", "12345678903" } }) {
                auto *edit = test::child<QLineEdit>(companyData, QLatin1String(field));
                test::tabTo(companyData, edit);
                QTest::keyClicks(edit, QLatin1String(text));
            }
            auto *settingsButton = test::child<QPushButton>(companyData, QStringLiteral("Command2"));
            test::tabTo(companyData, settingsButton);
            test::whenModalShown([this](QWidget *settings) {
                auto *configurationButton = test::child<QPushButton>(settings, QStringLiteral("Command4"));
                test::tabTo(settings, configurationButton);
                test::whenModalShown([this](QWidget *configuration) {
                    auto *company = test::child<kit::BoundGrid>(configuration, QStringLiteral("DBGrid1"));
                    auto *workstation = test::child<kit::BoundGrid>(configuration, QStringLiteral("DBGrid2"));
                    const QStringList told = test::messagesDuring([&] {
                        test::typeValue(company, QStringLiteral("Vođenje skladišta"), metoda);
                        test::typeValue(
                            company, QStringLiteral("Sumiranje maloprodajnih računa"), QStringLiteral("DA"));
                        test::typeValue(workstation, QStringLiteral("POS Printer"), QStringLiteral("True"));
                        test::typeValue(workstation, QStringLiteral("POS Printer Port"), posPort());
                    });
                    EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
                    QTest::keyClick(test::focused(configuration), Qt::Key_Escape);
                });
                QTest::keyClick(configurationButton, Qt::Key_Space);
                QTest::keyClick(test::focused(settings), Qt::Key_Escape);
            });
            QTest::keyClick(settingsButton, Qt::Key_Space);
            const QStringList told = test::messagesDuring([&] {
                test::keyOn(
                    companyData, test::child<QPushButton>(companyData, QStringLiteral("Command1")), Qt::Key_Space);
            });
            EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
            EXPECT_FALSE(companyData->isVisible());
        });
        window->menuAction(QStringLiteral("Podaci_poduzeca"))->trigger();
    }

    // The goods of a group with a retail margin of 20 %, come in on a
    // posted receiving note, and a customer for the invoice.
    void receive()
    {
        db::Database db(state().PutanjaBaze);
        const int dobavljac
            = int(db.insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Dobavljac) VALUES ('Kraš d.d.', -1)")));
        test::ReceivingNoteDraft note { state().SifraSkladista, state().GodinaKnjizenja, QDate::currentDate(),
            dobavljac, QStringLiteral("Kraš d.d."), metoda, {}, {} };
        const int grupa = int(
            db.insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV, MALOPRODAJNA_MARZA) VALUES ('Namirnice', 20)")));
        for (Goods &g : goods) {
            // As the new article's dialog writes it, with no code ("Šifra").
            stock::NoviArtikal artikal;
            artikal.naziv = QString::fromUtf8(g.naziv);
            artikal.barkod = QString::fromLatin1(g.barkod);
            artikal.grupaArtikla = grupa;
            artikal.grupaPoreza = g.grupaPoreza;
            artikal.valuta = *stock::zadanaValuta(db);
            g.sifra = stock::upisiNoviArtikal(db, artikal);
            note.goods << test::ReceivedGoods { g.sifra, g.kolicina, g.nabavna, g.prodajna };
        }
        test::postReceivingNote(db, note);
        db.exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV, ADRESA, MJESTO, OIB, Kupac) "
                               "VALUES ('Hotel Lipa d.o.o.', 'Obala 3', '21000 Split', '98765432106', -1)"));
    }

    // "Knjiženje → Račun" to the hotel: the customer typed, two packs of
    // coffee by the article's code, "Proknjiži" and its header accepted.
    // The text of the invoice the printer got.
    QString postInvoice()
    {
        window->menuAction(QStringLiteral("Knjizenje_racun"))->trigger();
        auto *invoice = childWindow<sales::SalesDocumentWindow>(QStringLiteral("Form24"));
        if (!invoice)
            return {};
        EXPECT_EQ(test::focused(invoice), invoice->dateEdit);
        QTest::keyClick(test::focused(), Qt::Key_Return);
        QTest::keyClicks(test::focused(), QStringLiteral("Hot"));
        EXPECT_EQ(invoice->customerCombo->currentText(), QStringLiteral("Hotel Lipa d.o.o."));
        test::tabTo(invoice, invoice->articlesButton);
        test::whenModalShown([this](QWidget *dialog) {
            auto *lines = qobject_cast<sales::ArticleLineDialog *>(dialog);
            ASSERT_TRUE(lines);
            QTest::keyClicks(test::focused(lines), QString::number(kava.sifra));
            QTest::keyClick(test::focused(), Qt::Key_Return);
            ASSERT_EQ(test::focused(), lines->quantityEdit);
            QTest::keyClicks(lines->quantityEdit, QStringLiteral("2"));
            QTest::keyClick(lines->quantityEdit, Qt::Key_Return); // on to the discount
            QTest::keyClick(test::focused(), Qt::Key_Return);
            ASSERT_EQ(test::focused(), lines->acceptButton);
            QTest::keyClick(lines->acceptButton, Qt::Key_Return); // the template closes the dialog after a line
        });
        QTest::keyClick(invoice->articlesButton, Qt::Key_Return);
        EXPECT_EQ(invoice->articleLines->rowCount(), 1);
        EXPECT_EQ(invoice->totalLabel->text(), QStringLiteral("14,10")); // 2 × 5,64 and 25 %
        test::tabTo(invoice, invoice->postButton);
        const QStringList told = test::messagesDuring([&] { QTest::keyClick(invoice->postButton, Qt::Key_Return); }, {},
            [](QWidget *dialog) {
                if (auto *header = qobject_cast<sales::SalesHeaderDialog *>(dialog))
                    test::keyOn(header, header->acceptButton, Qt::Key_Return);
            });
        EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
        if (printed.size() != 1) {
            ADD_FAILURE() << printed.size() << " prints";
            return {};
        }
        const QString text = test::pdfText(printed.last(), dir.filePath(QStringLiteral("racun.pdf")));
        EXPECT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
        return text;
    }

    // "Knjiženje → Izmjena cijena": "U postotku" with the chocolate alone
    // chosen and 10 %, "Proknjiži".
    void raiseChocolate()
    {
        window->menuAction(QStringLiteral("Knjizenje_izmjena_cijena"))->trigger();
        auto *change = childWindow<kit::DocumentWindow>(QStringLiteral("Form16"));
        if (!change)
            return;
        auto *byPercentage = test::child<QPushButton>(change, QStringLiteral("Command4"));
        test::tabTo(change, byPercentage);
        test::whenModalShown([](QWidget *dialog) {
            auto *articles = test::child<QListWidget>(dialog, QStringLiteral("List1"));
            ASSERT_EQ(test::focused(dialog), articles);
            QTest::keyClick(articles, Qt::Key_Down);
            QTest::keyClick(articles, Qt::Key_Up); // the first alone
            ASSERT_EQ(articles->selectedItems().size(), 1);
            EXPECT_EQ(articles->selectedItems().first()->text(), QStringLiteral("Čokolada"));
            auto *percentage = test::child<QLineEdit>(dialog, QStringLiteral("Text1"));
            test::tabTo(dialog, percentage);
            QTest::keyClicks(percentage, QStringLiteral("10"));
            QTest::keyClick(percentage, Qt::Key_Return);
            QTest::keyClick(test::focused(dialog), Qt::Key_Return); // "Prihvati"
        });
        QTest::keyClick(byPercentage, Qt::Key_Space);
        const QStringList told = test::messagesDuring(
            [&] { test::keyOn(change, test::child<QPushButton>(change, QStringLiteral("Command1")), Qt::Key_Space); });
        EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
    }

    // "Izvještaji → Dodatni ispisi → Ispis deklaracija": the shelf labels
    // of price change 1, chosen in its picker; the text of their preview.
    QString priceChangeLabels()
    {
        test::whenModalShown([](QWidget *menu) {
            test::keyOn(menu, test::child<QPushButton>(menu, QStringLiteral("Command5")), Qt::Key_Space);
        });
        window->menuAction(QStringLiteral("Ispis_deklaracija1"))->trigger();
        reports::PriceChangeLabelPicker *picker = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *shown = qobject_cast<reports::PriceChangeLabelPicker *>(w); shown && shown->isVisible())
                picker = shown;
        if (!picker) {
            ADD_FAILURE() << "no picker";
            return {};
        }
        QTest::keyClick(test::focused(picker), Qt::Key_Down); // price change 1
        const QStringList told
            = test::messagesDuring([&] { test::keyOn(picker, picker->acceptButton, Qt::Key_Space); });
        EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
        return previewText(QStringLiteral("Ispis grupnih deklaracija za izmjenu cijena br. 1"));
    }

    // F10 at the till: its report's period accepted as offered, every
    // question but the summing's answered No, the summing's period
    // accepted as offered; the messages shown.
    static QStringList zWithSumming()
    {
        return test::messagesDuring(
            [] {
                keys::press(Qt::Key_F10);
                QTest::qWait(30);
            },
            [](const QMessageBox &box) {
                return box.text() == QStringLiteral("Želite li sumirati maloprodajne račune ?") ? QStringLiteral("Da")
                                                                                                : QString();
            },
            [](QWidget *dialog) {
                if (auto *period = qobject_cast<reports::ReportPeriodDialog *>(dialog))
                    test::keyOn(period, period->acceptButton, Qt::Key_Space);
            });
    }

    QString posPort() const { return dir.filePath(QStringLiteral("lp0")); }

    // What the POS printer printed since it was last read.
    QString portText() const
    {
        QFile port(posPort());
        const QString text = port.open(QIODevice::ReadOnly) ? QString::fromLatin1(port.readAll()) : QString();
        port.remove();
        return text;
    }

    // The till, opened from its menu item.
    static pos::TillWindow *openTill(app::VeltoMain &window)
    {
        window.menuAction(QStringLiteral("Knjizenje_kasa"))->trigger();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *till = qobject_cast<pos::TillWindow *>(w); till && till->isVisible()) {
                test::activate(till);
                return till;
            }
        ADD_FAILURE() << "no till opened";
        return nullptr;
    }

    QString previewText(const QString &caption) const
    {
        for (auto *preview : window->mdiArea()->findChildren<reports::ReportPreviewWindow *>())
            if (preview->windowTitle() == caption)
                return test::pdfText(preview->report(), dir.filePath(QStringLiteral("preview.pdf")));
        ADD_FAILURE() << "no preview " << caption.toStdString();
        return {};
    }

    double stock(db::Database &db, const Goods &g) const
    {
        return db
            .scalar(QStringLiteral("SELECT SUM(KOLICINA) FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                   "AND SIFRA_ARTIKLA = ?"),
                { state().SifraSkladista, state().GodinaKnjizenja, g.sifra })
            .toDouble();
    }

    Goods goods[3] = {
        { "Čokolada", "3850001000011", test::pdv, 20, 2.00, 3.22 },
        { "Mlijeko", "3850002000018", pdv13, 30, 0.80, 1.10 },
        { "Kava", "3850003000015", test::pdv, 10, 4.00, 5.64 },
    };
    Goods &cokolada = goods[0];
    Goods &mlijeko = goods[1];
    Goods &kava = goods[2];
};

TEST_F(ShopDay, ANewCompanysFirstDayByKeysIsInEuroWithLabelsAsChargedAndEverySaleOffTheStock)
{
    // 1. The company, its settings, its goods.
    makeCompany();
    ASSERT_TRUE(state().MaloprodajnoSkladiste);
    configure();
    ASSERT_EQ(state().SkladisnaMetoda, metoda);
    ASSERT_TRUE(state().SumiranjeMaloprodajnihRacuna);
    ASSERT_TRUE(state().PosPrinter);
    receive();

    // 2. A receipt at the till: two bars of chocolate scanned, three
    // litres of milk by barcode and quantity, F12 and cash.
    pos::TillWindow *till = openTill(*window);
    ASSERT_TRUE(till);
    keys::scan(QString::fromLatin1(cokolada.barkod));
    keys::scan(QString::fromLatin1(cokolada.barkod));
    EXPECT_TRUE(keys::messagesOf([&] {
        keys::press(Qt::Key_F4);
        keys::type(QString::fromLatin1(mlijeko.barkod));
        keys::press(Qt::Key_Return);
        keys::type(QStringLiteral("3"));
        keys::press(Qt::Key_Return);
    }).isEmpty());
    // 2 × 4,83 (3,22, 20 % and 25 %) and 3 × 1,49 (1,10, 20 % and 13 %).
    EXPECT_EQ(till->amountLabel->text(), QStringLiteral("14,13"));
    const QStringList paid = keys::postedAndPaid([] { keys::press(Qt::Key_F12); });
    EXPECT_TRUE(paid.isEmpty()) << paid.join(u'\n').toStdString();
    const QString receipt = portText();
    EXPECT_TRUE(receipt.contains(QStringLiteral("UKUPNO EUR :"))) << receipt.toStdString();
    EXPECT_FALSE(receipt.contains(QStringLiteral(" kn "))) << receipt.toStdString();
    till->close();

    // 3. An invoice to the hotel, two packs of coffee: its amount in words
    // reads in euro.
    const QString invoiceText = postInvoice();
    EXPECT_TRUE(invoiceText.contains(QStringLiteral("Slovima: četrnaest eura i deset centi")))
        << invoiceText.toStdString();
    EXPECT_FALSE(invoiceText.contains(QStringLiteral(" kn"))) << invoiceText.toStdString();

    // 4. The chocolate 10 % dearer, and its shelf label: 3,22 + 10 % =
    // 3,542, with the margin 4,2504, with tax 5,313. The article has no
    // code ("Šifra"), and its label its tax and barcode all the same.
    raiseChocolate();
    const QString label = priceChangeLabels();
    EXPECT_TRUE(label.contains(QStringLiteral("MPC: 5,31"))) << label.toStdString();
    EXPECT_TRUE(label.contains(QString::fromLatin1(cokolada.barkod))) << label.toStdString();

    // The till shows and charges the label's price for a bar.
    till = openTill(*window);
    ASSERT_TRUE(till);
    EXPECT_TRUE(keys::messagesOf([&] {
        keys::press(Qt::Key_F4);
        keys::type(QString::fromLatin1(cokolada.barkod));
        keys::press(Qt::Key_Return);
        EXPECT_EQ(till->priceLabel->text(), QStringLiteral("5,31"));
        keys::type(QStringLiteral("1"));
        keys::press(Qt::Key_Return);
    }).isEmpty());
    EXPECT_EQ(till->amountLabel->text(), QStringLiteral("5,31"));
    const QStringList paidAgain = keys::postedAndPaid([] { keys::press(Qt::Key_F12); });
    EXPECT_TRUE(paidAgain.isEmpty()) << paidAgain.join(u'\n').toStdString();
    EXPECT_TRUE(portText().contains(QStringLiteral("UKUPNO EUR :")));

    // 5. The Z, with the summing of the day's receipts.
    EXPECT_EQ(zWithSumming(),
        (QStringList { QStringLiteral("Želite li ispis rekapitulacije računa po stavkama ?"),
            QStringLiteral("Želite li ispis rekapitulacije artikala po dokumentima ?"),
            QStringLiteral("Želite li ispis rekapitulacije računa po grupama artikala ?"),
            QStringLiteral("Želite li ispis stanja skladišta ?"),
            QStringLiteral("Želite li sumirati maloprodajne račune ?"), pos::sumiranjeUspjelo }));
    const QString z = portText();
    // The day's takings of both receipts: 14,13 and 5,31.
    EXPECT_TRUE(z.contains(QStringLiteral("UKUPNO :                           19,44"))) << z.toStdString();
    EXPECT_FALSE(z.contains(QStringLiteral(" kn"))) << z.toStdString();
    EXPECT_EQ(test::focused(till), till->barcodeEdit);
    till->close();

    // No detailed receipt is left unsummed, the lots gave up what the till
    // and the invoice sold, no goods are held any more (the invoice's
    // window counted the holds afresh while the first receipt waited for
    // the summing), and the lots agree with the article cards.
    db::Database db(state().PutanjaBaze);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM RACUNI_DETALJNO_LINKED WHERE SUMARNI = 0")).toInt(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM RACUNI_DETALJNO_LINKED")).toInt(), 2);
    EXPECT_DOUBLE_EQ(stock(db, cokolada), 20 - 2 - 1);
    EXPECT_DOUBLE_EQ(stock(db, mlijeko), 30 - 3);
    EXPECT_DOUBLE_EQ(stock(db, kava), 10 - 2);
    EXPECT_DOUBLE_EQ(db.scalar(QStringLiteral("SELECT SUM(KOLICINA - KOLICINA_PRIVREMENO) FROM NABAVE")).toDouble(), 0)
        << "no window holds goods any more";
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db, true));
}

} // namespace shopday
