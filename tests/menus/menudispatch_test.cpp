#include "db/values.h"
#include "kit/statustext.h"
#include "menuitems.h"
#include "menus/menudispatch.h"
#include "sales/salesdocumentwindow.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QHash>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// The program working in the company's warehouse 1 in 2024, with the
// day's exchange rate that receiving notes ask for.
void workIn(test::TempCompany &company)
{
    state() = ProgramState();
    state().PutanjaBaze = company.location();
    state().SifraSkladista = 1;
    state().GodinaKnjizenja = 2024;
    company.db().exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (1, ?, 1)"),
                      {db::isoDate(QDate::currentDate())});
}

using test::everyItem;

// Each item of "Osnovni podaci" says what it opens and opens its code list
// once; the entries of incoming invoices and of payments open theirs and
// leave the status text as the menu put it. Choosing an item again brings
// the same window to the front.
TEST(MenuDispatch, CodeListItemsOpenOneWindowEach)
{
    test::TempCompany company;
    state().PutanjaBaze = company.location();
    QObject context;
    const QHash<QString, QAction *> actions = everyItem(context);

    QLabel statusPanel;
    kit::setStatusLabel(&statusPanel);
    const struct
    {
        const char *item;
        const char *window;
        const char *status; // as the window leaves it open; none: untouched
    } cases[] = {
        {"Skladista", "Form49", " Podaci o skladištima"},
        {"Sifarnici_Partneri", "Form1", " Podaci o partnerima"},
        {"Sifarnici_grupe_poreza", "Form12", " Podaci o grupama poreza"},
        {"Sifarnici_uvjeti_prodaje", "Form14", " Podaci o uvjetima prodaje"},
        {"Sifarnici_nacini_isporuke", "Form157", " Načini isporuke"},
        {"Sifarnici_knjige_ira", "Form147", " Knjige IRA"},
        {"Sifarnici_knjige_ura", "Form149", " Knjige URA"},
        {"Sifarnici_valute", "Form132", " Podaci o valutama"},
        {"Sifarnici_Tipovi_kartica", "Form163", " Podaci o tipovima kreditnih kartica"},
        {"Sifarnici_grupe_artikala", "Form9", " Podaci o grupama artikala"},
        // The article list tells what it lists as it opens.
        {"Sifarnici_artikli", "Form3", " Prikaz svih artikala"},
        {"Sifarnici_usluge", "Form5", " Podaci o uslugama"},
        {"Sifarnici_ambalaza", "Form7", " Podaci o ambalaži"},
        {"Sifarnici_sastavnice", "Form60", " Sastavnice"},
        {"URA_Upis", "Form63", nullptr},
        {"Evidencija_pregled_IFA", "Form91", nullptr},
        {"Evidencija_pregled_UFA", "Form78", nullptr},
    };
    const QString before = QStringLiteral(" Saldakonti");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        kit::setStatusText(before);
        actions.value(QLatin1String(c.item))->trigger();
        EXPECT_EQ(kit::statusText(), c.status ? QString::fromUtf8(c.status) : before);
        QWidget *first = findChildWindow(QLatin1String(c.window));
        ASSERT_TRUE(first);
        actions.value(QLatin1String(c.item))->trigger();
        EXPECT_EQ(findChildWindow(QLatin1String(c.window)), first);
        int open = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            open += w->objectName() == QLatin1String(c.window) && w->isVisible();
        EXPECT_EQ(open, 1);
        first->close();
    }
    kit::setStatusLabel(nullptr);
}

// "Primka" opens the one window for new notes with its header-costs
// dialog; choosing it again while the window is open works on the same
// window.
TEST(MenuDispatch, PrimkaOpensTheOneReceivingNoteWindow)
{
    test::TempCompany company;
    workIn(company);
    QObject context;
    QAction *primka = new QAction(&context);
    menus::poveziIzbornik([&](const QString &name, int) { return name == u"Knjizenje_primka" ? primka : nullptr; },
                          &context);
    QWidget *first = nullptr;
    for (int time = 0; time < 2; ++time) {
        QString dialog;
        test::whenModalShown([&dialog](QWidget *shown) {
            dialog = shown->objectName();
            static_cast<QDialog *>(shown)->reject();
        });
        primka->trigger();
        EXPECT_EQ(dialog, QStringLiteral("Form53"));
        QWidget *window = findChildWindow(QStringLiteral("Form17"));
        ASSERT_TRUE(window);
        if (first) {
            EXPECT_EQ(window, first);
        }
        first = window;
        EXPECT_EQ(window->findChild<QLineEdit *>(QStringLiteral("Text1"))->text(), QStringLiteral("1"));
    }
    delete first;
}

// "POS Kasa" opens a till of its own each time, in a retail warehouse
// only, and leaves the status panel as it was.
TEST(MenuDispatch, PosKasaOpensANewTillEachTime)
{
    test::TempCompany company;
    state() = ProgramState();
    state().PutanjaBaze = company.location();
    state().SifraSkladista = 1;
    state().GodinaKnjizenja = 2024;
    state().PosMultiWindow = true;
    QObject context;
    QAction *kasa = new QAction(&context);
    menus::poveziIzbornik([&](const QString &name, int) { return name == u"Knjizenje_kasa" ? kasa : nullptr; }, &context);
    const auto tills = [] {
        QList<QWidget *> open;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == u"Form115" && w->isVisible())
                open << w;
        return open;
    };
    // The status panel keeps what the menu put there as it opened.
    QLabel statusPanel;
    kit::setStatusLabel(&statusPanel);
    kit::setStatusText(QStringLiteral(" Knjiženja dokumenata"));
    test::pressOnModal(Qt::Key_Return);
    kasa->trigger();
    EXPECT_TRUE(tills().isEmpty());

    state().MaloprodajnoSkladiste = true;
    kasa->trigger();
    kasa->trigger();
    EXPECT_EQ(tills().size(), 2);
    EXPECT_EQ(kit::statusText(), QStringLiteral(" Knjiženja dokumenata"));
    kit::setStatusLabel(nullptr);
    for (QWidget *till : tills())
        till->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM Multiuser")).toInt(), 0);
    state() = ProgramState();
}

// The cash book opens a new list of its kind on every choice, the
// fixed-asset list only one.
TEST(MenuDispatch, TheCashBookOpensAListEachTimeAndTheFixedAssetsOne)
{
    test::TempCompany company;
    workIn(company);
    QObject context;
    const QHash<QString, QAction *> actions = everyItem(context);
    const auto open = [](const char *name) {
        QList<QWidget *> windows;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible())
                windows << w;
        return windows;
    };
    actions.value(QStringLiteral("Blag_izv_Uplatnice"))->trigger();
    actions.value(QStringLiteral("Blag_izv_Uplatnice"))->trigger();
    actions.value(QStringLiteral("Blag_izv_Isplatnice"))->trigger();
    QStringList captions;
    for (QWidget *w : open("Form108"))
        captions << w->windowTitle();
    captions.sort();
    EXPECT_EQ(captions, (QStringList { "Isplatnice", "Uplatnice", "Uplatnice" }));
    actions.value(QStringLiteral("PDI_Upis"))->trigger();
    actions.value(QStringLiteral("PDI_Upis"))->trigger();
    EXPECT_EQ(open("Form111").size(), 1);
    for (const char *name : { "Form108", "Form111" })
        for (QWidget *w : open(name))
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state() = ProgramState();
}

// "Ponuda" and "Predračun" open a new sales document window of their kind
// each time.
TEST(MenuDispatch, OfferAndProFormaOpenANewSalesWindowEachTime)
{
    test::TempCompany company;
    state() = ProgramState();
    state().PutanjaBaze = company.location();
    state().SifraSkladista = 1;
    state().GodinaKnjizenja = 2024;
    QObject context;
    const QHash<QString, QAction *> actions = everyItem(context);
    const auto windows = [](const QString &tip) {
        QList<sales::SalesDocumentWindow *> open;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *form = qobject_cast<sales::SalesDocumentWindow *>(w); form && form->isVisible() && form->TipDokumenta == tip)
                open << form;
        return open;
    };
    for (const char *item : {"Knjizenje_ponuda", "Knjizenje_predracun"}) {
        actions.value(QLatin1String(item))->trigger();
        actions.value(QLatin1String(item))->trigger();
    }
    for (const QString &tip : {QStringLiteral("Ponuda"), QStringLiteral("Predračun")}) {
        SCOPED_TRACE(tip.toStdString());
        EXPECT_EQ(windows(tip).size(), 2);
        for (sales::SalesDocumentWindow *w : windows(tip)) {
            EXPECT_EQ(w->windowTitle(), tip);
            w->Knjizenje = true;
            w->close();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state() = ProgramState();
}

// Opening a sales, receiving-note or work-order window leaves every lot as
// it stands: free quantities are kept by the holds themselves, so even a
// lot out of step is not set anew by an opening.
TEST(MenuDispatch, OpeningDocumentWindowsChangesNoLot)
{
    test::TempCompany company;
    workIn(company);
    company.db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                     "KOLICINA_PRIVREMENO) VALUES (1, 2024, 1, 1, 10, 3)"));
    const auto lots = [&] {
        QStringList rows;
        QSqlQuery q = company.db().exec(QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA, KOLICINA_PRIVREMENO FROM NABAVE "
                                                       "ORDER BY SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA"));
        while (q.next())
            rows << QStringLiteral("%1 %2 %3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        return rows;
    };
    const QStringList before = lots();
    QObject context;
    const QHash<QString, QAction *> actions = everyItem(context);
    for (const char *item : {"Knjizenje_racun", "Knjizenje_otpremnica", "Knjizenje_primka", "Knjizenje_radni_nalog"}) {
        SCOPED_TRACE(item);
        test::messagesDuring([&] { actions.value(QLatin1String(item))->trigger(); }, {},
                             [](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
        EXPECT_EQ(lots(), before);
    }
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<sales::SalesDocumentWindow *>(w))
            form->Knjizenje = true;
    test::messagesDuring(
        [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                w->close();
        },
        [](const QMessageBox &) { return QStringLiteral("Da"); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state() = ProgramState();
}

// "Saldakonti": the two items of the customer cards open the one customer
// cards window, the supplier item the supplier cards window.
TEST(MenuDispatch, CardItemsOpenTheirOneWindow)
{
    test::TempCompany company;
    workIn(company);
    QObject context;
    const QHash<QString, QAction *> actions = everyItem(context);

    actions.value(QStringLiteral("Izlazni_racuni_kartice"))->trigger();
    QWidget *customers = findChildWindow(QStringLiteral("Form176"));
    ASSERT_TRUE(customers);
    EXPECT_EQ(customers->windowTitle(), QStringLiteral("Kartice kupaca"));
    actions.value(QStringLiteral("Izlazni_racuni_kartice_za_izabrano_skladiste"))->trigger();
    EXPECT_EQ(findChildWindow(QStringLiteral("Form176")), customers);

    actions.value(QStringLiteral("Ulazni_racuni_kartice"))->trigger();
    QWidget *suppliers = findChildWindow(QStringLiteral("Form177"));
    ASSERT_TRUE(suppliers);
    EXPECT_EQ(suppliers->windowTitle(), QStringLiteral("Kartice dobavljača"));
    customers->close();
    suppliers->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The sales analyses and the receiving-note recapitulation by supplier and
// article open the one customer-and-article picker with their caption and
// say what they ask (the recapitulation in the words of the wholesale
// report by customer and article); the debtors by sales condition ask the
// debtors first, and a cancel there asks nothing more.
TEST(MenuDispatch, ReportPickersOpenFromTheirItems)
{
    test::TempCompany company;
    workIn(company);
    QObject context;
    const QHash<QString, QAction *> actions = everyItem(context);
    QLabel statusPanel;
    kit::setStatusLabel(&statusPanel);
    const struct
    {
        const char *item;
        const char *caption;
        const char *status;
    } cases[] = {
        {"v_artikli_detaljno", "Izbor kupca i artikla", " Izvještaj veleprodaje po kupcima i artiklima"},
        {"v_artikli_grupe", "Izbor kupca i artikla",
         " Izvještaj veleprodaje po kupcima i artiklima sortirano po grupama artikala"},
        {"v_usluge", "Izbor kupca i usluge", " Izvještaj veleprodaje po kupcima i uslugama"},
        {"m_artikli_detaljno", "Izbor kupca i artikla", " Izvještaj maloprodaje po kupcima i artiklima"},
        {"m_artikli_grupe", "Izbor kupca i artikla",
         " Izvještaj maloprodaje po kupcima i artiklima sortirano po grupama artikala"},
        {"m_usluge", "Izbor kupca i usluge", " Izvještaj maloprodaje po kupcima i uslugama"},
        {"Rek_prim_dob_art", "Izbor dobavljača i artikla", " Izvještaj veleprodaje po kupcima i artiklima"},
    };
    const auto pickers = [] {
        QStringList open;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == u"Form56" && w->isVisible())
                open << w->windowTitle();
        return open;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        kit::setStatusText(QStringLiteral(" Rekapitulacije dokumenata"));
        actions.value(QLatin1String(c.item))->trigger();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(pickers(), QStringList{QString::fromUtf8(c.caption)});
        EXPECT_EQ(kit::statusText(), QString::fromUtf8(c.status));
    }
    kit::setStatusLabel(nullptr);
    QStringList asked;
    test::whenModalShown([&asked](QWidget *shown) {
        asked << shown->objectName();
        static_cast<QDialog *>(shown)->reject();
    });
    actions.value(QStringLiteral("Dugovi_uvjet_prodaje"))->trigger();
    EXPECT_EQ(asked, QStringList{"Form93"}) << "a cancelled debtor picker asks no condition";
}

// The wholesale "Ispis računa od - do" asks its range in "Form88", the
// recapitulation of articles by invoices and "Stanje na skladištu → na dan"
// (the second "Stanje1") their limits in "Form172", whose
// "..." adds an article group that can be chosen at once.
TEST(MenuDispatch, ReportItemsAskTheirLimits)
{
    test::TempCompany company;
    workIn(company);
    QObject context;
    const QHash<QString, QAction *> actions = everyItem(context);
    const struct
    {
        const char *item;
        const char *dialog;
        bool dayOnly;
    } cases[] = {{"Racuni_od_do", "Form88", false},
                 {"Rekapitulacija_artikala_po_racunima", "Form172", false},
                 {"Stanje1#2", "Form172", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        QString shown;
        bool numbersShown = false;
        test::whenModalShown([&](QWidget *dialog) {
            shown = dialog->objectName();
            numbersShown = dialog->findChild<QLineEdit *>(QStringLiteral("Text1"))->isVisible();
            dialog->close();
        });
        actions.value(QLatin1String(c.item))->trigger();
        EXPECT_EQ(shown, QLatin1String(c.dialog));
        EXPECT_EQ(numbersShown, !c.dayOnly);
    }

    int groups = -1;
    test::whenModalShown([&](QWidget *dialog) {
        test::whenModalShown([](QWidget *newGroup) {
            newGroup->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QStringLiteral("Nova grupa"));
            newGroup->findChild<QLineEdit *>(QStringLiteral("Text3"))->setText(QStringLiteral("0"));
            test::clickOnModal(QStringLiteral("Prihvati"));
        });
        QMetaObject::invokeMethod(dialog->findChild<QPushButton *>(QStringLiteral("Command3")), "click");
        auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("DBCombo1"));
        groups = combo->findText(QStringLiteral("Nova grupa"));
        dialog->close();
    });
    actions.value(QStringLiteral("Rekapitulacija_artikala_po_racunima"))->trigger();
    EXPECT_GE(groups, 0);
}
