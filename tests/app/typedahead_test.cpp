// Keys typed as a document's line dialog opens: the key that opens it (Space
// on its button, a function key at the till) and, at once after it, an
// article's name or a scanned barcode with its Enter, none of them
// delivered before the dialog is there, as a fast typist or a scanner sends
// them. Every line dialog the documents open takes them in the field it
// opens on, and a barcode fills the article and goes on as a typed one does.
#include "db/database.h"
#include "db/values.h"
#include "kit/boundcombo.h"
#include "pos/tillopening.h"
#include "production/billwindow.h"
#include "production/orderopening.h"
#include "purchasing/purchaseorderwindow.h"
#include "purchasing/receivingnoteopening.h"
#include "purchasing/receivingnotewindow.h"
#include "sales/itemisations/itemisation.h"
#include "sales/reservations/reservationwindow.h"
#include "sales/salesdocumentopening.h"
#include "sales/salesdocumentwindow.h"
#include "state/programfolder.h"
#include "state/programstate.h"
#include "stock/notes/stocknoteopening.h"
#include "stock/pricechanges/pricechangewindow.h"
#include "stock/stocktaking/lotremovalwindow.h"
#include "stock/stocktaking/stocktakingwindow.h"
#include "stock/stocktaking/writeoffopening.h"
#include "stock/transfers/transferopening.h"
#include "support/documentwindows.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace velto;

namespace typedahead {

// SetUp stores these digits as the BARKOD of the article 'Kutija', and the barcode cases type them
// with a newline after them. No article's name contains them, so a field that then shows "Kutija"
// has looked the article up and not just kept what was typed.
const QString barcode = QStringLiteral("3850001234567");


// The text a field shows, whichever of three kinds of widget it is. A null field, or a widget of
// another kind, gives an empty string, because qobject_cast of null is null; so a dialog without a
// focused field fails a comparison instead of crashing here.
QString textOf(const QWidget *field)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(field))
        return combo->currentText();
    if (const auto *edit = qobject_cast<const QLineEdit *>(field))
        return edit->text();
    // With no current row the index is invalid and its data empty, so a list in which the letters
    // chose nothing reads as "".
    if (const auto *list = qobject_cast<const QAbstractItemView *>(field))
        return list->currentIndex().data().toString(); // the row the letters typed chose
    return {};
}

// The open window of this object name, the last one made.
QWidget *openWindow(const QString &form)
{
    QWidget *found = nullptr;
    // allWidgets also covers a window that sits inside another widget, which topLevelWidgets would
    // leave out. Dialogs are passed over even if their name matches, and null comes back when
    // nothing does.
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == form && w->isVisible() && !qobject_cast<QDialog *>(w))
            found = w;
    return found;
}

// A company with a shop's few rows: a partner who supplies and buys, a
// second warehouse, an article with its barcode and a lot in stock, a
// service, a packaging kind, two composite articles and an invoice.
class TypedAhead : public ::testing::Test
{
protected:
    // Runs once for the whole table of cases, since they all belong to one test. The rows and
    // state set here are therefore shared, and whatever one case changes in them the next one
    // meets.
    void SetUp() override
    {
        test::logOn(company.path());
        ProgramState &s = state();
        s.Korisnik = QStringLiteral("admin");
        s.FormatBrojeva = QStringLiteral("#,##0.00");
        s.SifraSkladistaZaliha = test::skladiste;
        // The invoice and the lot below are booked under this same year, and it is taken from
        // today's date, so the rows match the state's year whenever the test is run.
        s.GodinaKnjizenja = QDate::currentDate().year();
        s.SkladisnaMetoda = QStringLiteral("Prosječna cijena");
        s.PosMultiWindow = true;
        s.MaloprodajnoSkladiste = true;
        setProgramFolder(test::programDir());
        db::Database &db = company.db();
        // The first warehouse is the one the state names, and is flagged as retail; the second,
        // one number higher, is what the transfer and the work order choose in their own combo.
        db.exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV, MALOPRODAJA) VALUES (?, 'Trgovina', -1), "
                               "(?, 'Veleprodaja', 0)"),
                {test::skladiste, test::skladiste + 1});
        db.exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (1, ?, 1)"),
                {db::isoDate(QDate::currentDate())});
        // insert returns the new row's key, kept because the document windows choose the partner
        // by key. Both flags are set as the same partner serves as supplier on purchases and as
        // customer on sales.
        partner = int(db.insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Dobavljac, Kupac) "
                                                "VALUES ('Kraš d.d.', -1, -1)")));
        // The only article with a barcode. Its key is kept for the lot inserted at the end of
        // SetUp.
        article = int(db.insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, BARKOD, GRUPA_A, GRUPA_P, JED_M) "
                                               "VALUES ('Kutija', ?, 1, ?, 'kom')"),
                                {barcode, test::pdv}));
        // An invoice that a specifikacija is tied to.
        db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, GODINA, \"BROJ RACUNA\", IRA, DATUM, \"SIFRA PARTNERA\") "
                               "VALUES (?, ?, 1, 1, ?, ?)"),
                {test::skladiste, s.GodinaKnjizenja, db::isoDate(QDate::currentDate()), partner});
        // The number is written out, as the articles name group 1. The cases that type "Kut" into
        // DBCombo3 expect this group's name, "Kutije".
        db.exec(QStringLiteral("INSERT INTO GRUPE_A (SIFRA, NAZIV) VALUES (1, 'Kutije')"));
        db.exec(QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M, GRUPA_P) VALUES ('Prijevoz', 'km', ?)"), {test::pdv});
        db.exec(QStringLiteral("INSERT INTO AMBALAZA (NAZIV, JED_M, CIJENA) VALUES ('Gajba', 'kom', 2.5)"));
        // This name begins with the whole of 'Kutija', so typing "Kutija" fits two articles. The
        // dialogs that offer plain articles must stay on the shorter name, while the work order's
        // list is expected to go to this one.
        const int set = int(db.insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_A, GRUPA_P, JED_M) "
                                                     "VALUES ('Kutija poklon', 1, ?, 'kom')"),
                                      {test::pdv}));
        // Comes before 'Kutija poklon' by name and, through the loop below, in SASTAVNICE. A list
        // that ignored the keys and stood on its first row in either order would show this article
        // and fail the work order case.
        const int bottles = int(db.insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_A, GRUPA_P, JED_M) "
                                                         "VALUES ('Boce u setu', 1, ?, 'kom')"),
                                          {test::pdv}));
        for (int product : {bottles, set})
            db.exec(QStringLiteral("INSERT INTO SASTAVNICE (SIFRA_ARTIKLA) VALUES (?)"), {product});
        // Both quantities are 10, and the lot lies in the state's own warehouse and year.
        db.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                               "KOLICINA_PRIVREMENO, \"VELEPRODAJNA CIJENA\") VALUES (?, ?, 1, ?, 10, 10, 2)"),
                {test::skladiste, s.GodinaKnjizenja, article});
    }

    // The test deletes each window itself at the end of its case; this catches the one left open
    // when an ASSERT leaves the test early. It runs before the fixture is destroyed, so the window
    // goes while the company's database still exists.
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<QDialog *>(w))
                delete w;
    }

    // Declared in the fixture so that it is made before SetUp and outlives TearDown.
    test::TempCompany company;
    int partner = 0;
    int article = 0;
};

// A document window: how it is opened and made ready for lines.
struct Document
{
    // The objectName by which openWindow finds the window after open() has run, as open() itself
    // returns nothing. Several documents may share one: invoice, delivery note and offer are all
    // "Form24".
    const char *form;
    std::function<void()> open;
    // Fills in the document's heading before a line is asked for. Left out, it is an empty
    // function, which tests as false, and the case goes straight on to the key.
    std::function<void(QWidget *window, int partner)> ready = {};
};

void choosePartner(kit::BoundCombo *combo, int partner)
{
    combo->setBoundValue(partner);
}

// For windows whose combos are reached by objectName and not through a member of the window's
// class.
kit::BoundCombo *combo(QWidget *window, const char *name)
{
    return test::child<kit::BoundCombo>(window, QLatin1String(name));
}

TEST_F(TypedAhead, KeysTypedAsALineDialogOpensReachItsFirstField)
{
    // The window is found by name alone, so the cast in ready relies on "Form17" being a
    // ReceivingNoteWindow; the same holds for the other casts below.
    const Document receivingNote{"Form17",
                                 [] { purchasing::ZapocniPrimku(); },
                                 [](QWidget *w, int partner) {
                                     auto *note = static_cast<purchasing::ReceivingNoteWindow *>(w);
                                     note->documentEdit->setText(QStringLiteral("R-1/2026"));
                                     choosePartner(note->supplierCombo, partner);
                                 }};
    // The three sales documents differ only in the function that opens them; the heading is filled
    // in the same way for each.
    const auto salesDocument = [](const char *form, std::function<void()> open) {
        return Document{form, std::move(open), [](QWidget *w, int partner) {
                            auto *document = static_cast<sales::SalesDocumentWindow *>(w);
                            choosePartner(document->customerCombo, partner);
                            document->conditionCombo->setBoundValue(2);
                            document->bookCombo->setBoundValue(1);
                        }};
    };
    const Document invoice = salesDocument("Form24", [] { sales::ZapocniRacun(); });
    const Document deliveryNote = salesDocument("Form24", [] { sales::ZapocniOtpremnicu(); });
    const Document offer = salesDocument("Form24", [] { sales::ZapocniPonudu(); });
    const Document supplierReturn{"Form136", [] { stock::ZapocniPovratnicuDobavljacu(); },
                                  [](QWidget *w, int partner) {
                                      choosePartner(static_cast<stock::LotRemovalWindow *>(w)->supplierCombo, partner);
                                  }};
    const Document transfer{"Form13", [] { stock::ZapocniMeduskladisnicu(); }, [](QWidget *w, int) {
                                combo(w, "DBCombo1")->setBoundValue(test::skladiste + 1);
                            }};
    const Document purchaseOrder{"Form42", [] { purchasing::ZapocniNarudzbenicu(); },
                                 [](QWidget *w, int partner) {
                                     choosePartner(combo(w, "DBCombo1"), partner);
                                 }};
    const Document reservation{"Form94", [] { sales::ZapocniRezervaciju(); }, [](QWidget *w, int partner) {
                                   choosePartner(combo(w, "DBCombo1"), partner);
                                   combo(w, "DBCombo2")->setBoundValue(2);
                               }};
    const Document till{"Form115", [] { pos::otvoriBlagajnu(); }};
    // The flag is set before the till opens, and nothing in the test sets it back, so it stays on
    // for the cases after this one in the table. A case that needs it off belongs above it.
    const Document tillWithPackaging{"Form115", [] {
                                         state().KoristenjeAmbalaze = true;
                                         pos::otvoriBlagajnu();
                                     }};
    const Document writeOff{"Form144", [] { stock::ZapocniRashod(); }};
    const Document stockRemoval{"Form154", [] { stock::ZapocniOdjavu(); }};
    const Document issueNote{"Form190", [] { stock::ZapocniIzdatnicu(); }};
    const Document returnNote{"Form192", [] { stock::ZapocniPovratnicu(); }};
    const Document stocktaking{"Form47", [] { stock::StocktakingWindow::ZapocniInventuru(); }};
    const Document priceChange{"Form16", [] { stock::ZapocniIzmjenuCijena(); }};
    // DBCombo2 is set before the invoice is searched for in DBCombo1. findText matches the whole
    // text, so "1" means invoice 1 from SetUp and not, say, 10; with no match it gives -1 and the
    // combo is left without a choice.
    const Document itemisation{"Form85", [] { sales::ZapocniSpecifikaciju(); }, [](QWidget *w, int) {
                                   combo(w, "DBCombo2")->setBoundValue(1);
                                   kit::BoundCombo *invoices = combo(w, "DBCombo1");
                                   invoices->setCurrentIndex(invoices->findText(QStringLiteral("1")));
                               }};
    const Document workOrder{"Form57", [] { production::ZapocniRadniNalog(); },
                             [](QWidget *w, int) { combo(w, "DBCombo1")->setBoundValue(test::skladiste + 1); }};
    const Document bills{"Form60", [] { production::BillWindow::open(); }};

    const struct
    {
        const char *what;
        Document document;
        const char *opener; // the button's objectName; none: the key goes to the window's focus
        Qt::Key key;
        // Object names: the dialog the key must open, and the field it must open on. In a barcode
        // case the field is the one that must show the article, although the focus has moved on.
        const char *dialog, *field;
        // Sent straight after the key. A newline at its end stands for the scanner's Enter.
        QString typed;
        const char *shown; // what the field shows then
        const char *focusAfter = nullptr; // where the focus is after a barcode's Enter
    } cases[] = {
        {"receiving note, Artikli", receivingNote, "Command2", Qt::Key_Space, "Form18", "DBCombo1", "Kutija", "Kutija"},
        {"receiving note, a barcode", receivingNote, "Command2", Qt::Key_Space, "Form18", "DBCombo1",
         barcode + u'\n', "Kutija", "Text2"},
        {"receiving note, Ambalaža", receivingNote, "Command3", Qt::Key_Space, "Form50", "DBCombo1", "Gaj", "Gajba"},
        {"invoice, Artikli", invoice, "Command2", Qt::Key_Space, "Form27", "DBCombo1", "Kutija", "Kutija"},
        {"invoice, a barcode", invoice, "Command2", Qt::Key_Space, "Form27", "DBCombo1", barcode + u'\n', "Kutija",
         "Text2"},
        {"delivery note, Artikli", deliveryNote, "Command2", Qt::Key_Space, "Form27", "DBCombo1", "Kutija", "Kutija"},
        {"offer, Artikli", offer, "Command2", Qt::Key_Space, "Form27", "DBCombo1", "Kutija", "Kutija"},
        {"invoice, Usluge", invoice, "Command4", Qt::Key_Space, "Form29", "DBCombo1", "Pri", "Prijevoz"},
        {"invoice, Ambalaža", invoice, "Command3", Qt::Key_Space, "Form43", "DBCombo1", "Gaj", "Gajba"},
        {"invoice, Sl. artikli", invoice, "Command10", Qt::Key_Space, "Form102", "DBCombo3", "Kut", "Kutije"},
        {"supplier return, Upis", supplierReturn, "Command2", Qt::Key_Space, "Form138", "DBCombo2", "Kutija",
         "Kutija"},
        {"transfer, Upis", transfer, "Command2", Qt::Key_Space, "Form21", "DBCombo2", "Kutija", "Kutija"},
        {"purchase order, Upis", purchaseOrder, "Command2", Qt::Key_Space, "Form44", "DBCombo1", "Kutija", "Kutija"},
        {"reservation, Upis", reservation, "Command2", Qt::Key_Space, "Form95", "DBCombo1", "Kutija", "Kutija"},
        {"till, F7", till, nullptr, Qt::Key_F7, "Form120", "DBCombo1", "Pri", "Prijevoz"},
        {"till, Insert", tillWithPackaging, nullptr, Qt::Key_Insert, "Form186", "DBCombo1", "Gaj", "Gajba"},
        {"till, Home", till, nullptr, Qt::Key_Home, "Form200", "DBCombo3", "Kut", "Kutije"},
        {"write-off, Upis", writeOff, "Command2", Qt::Key_Space, "Form145", "DBCombo2", "Kutija", "Kutija"},
        {"stock removal, Upis", stockRemoval, "Command2", Qt::Key_Space, "Form155", "DBCombo2", "Kutija", "Kutija"},
        {"issue note, Upis", issueNote, "Command2", Qt::Key_Space, "Form191", "DBCombo2", "Kutija", "Kutija"},
        {"return note, Upis", returnNote, "Command2", Qt::Key_Space, "Form193", "DBCombo2", "Kutija", "Kutija"},
        {"stock-taking, Upis", stocktaking, "Command2", Qt::Key_Space, "Form128", "DBCombo2", "Kutija", "Kutija"},
        {"price change, Upis", priceChange, "Command2", Qt::Key_Space, "Form19", "DBCombo2", "Kutija", "Kutija"},
        {"itemisation, Upis", itemisation, "Command2", Qt::Key_Space, "Form86", "DBCombo2", "Kutija", "Kutija"},
        {"work order, Upis", workOrder, "Command2", Qt::Key_Space, "Form58", "DBList1", "Kutija", "Kutija poklon"},
        {"bills, Upis of a product", bills, "Command1", Qt::Key_Space, "Form61", "DBCombo1", "Kutija", "Kutija"},
        {"bills, Upis of a part", bills, "Command2", Qt::Key_Space, "Form62", "DBCombo1", "Kutija", "Kutija"},
        {"bills, Upis of a cost", bills, "Command8", Qt::Key_Space, "Form173", "Text1", "Rad", "Rad"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        {
            // What a window asks as it opens is answered as Esc answers it.
            test::ModalWatch answers([](QWidget *asked) { QTest::keyClick(asked, Qt::Key_Escape); });
            // The watch ends with this block. Were it still alive further down, it would send Esc
            // to the line dialog as well.
            c.document.open();
        }
        QWidget *window = openWindow(QLatin1String(c.document.form));
        // Ends the whole test and not just this case, as all that follows needs the window.
        ASSERT_TRUE(window);
        test::activate(window);
        if (c.document.ready)
            c.document.ready(window, partner);
        // A till case names no button: its function key goes to whatever has the focus once the
        // window is active.
        QWidget *opener = c.opener ? test::child<QPushButton>(window, QLatin1String(c.opener)) : test::focused(window);
        opener->setFocus();
        // Kept outside the block because the watch fills them while the dialog is open and the
        // checks read them after it has closed.
        QString dialog, field, shown, focusAfter;
        int opened = 0;
        {
            // The first dialog is looked at; any other the keys open (a
            // scanner's Enter pressing the button again) is counted.
            test::ModalWatch look([&](QWidget *shownDialog) {
                if (opened++ == 0) {
                    dialog = shownDialog->objectName();
                    // A message box in place of the line dialog has no field to read. Its text
                    // goes into shown instead, and the check of the dialog's name prints it, so a
                    // failure tells what the program objected to.
                    if (!qobject_cast<QMessageBox *>(shownDialog)) {
                        QWidget *first = test::shownField(shownDialog->focusWidget());
                        field = first ? first->objectName() : QString();
                        // After the Enter the focused field is already the next one, for example
                        // Text2, so the article's field is fetched by name.
                        if (c.focusAfter)
                            first = shownDialog->findChild<QWidget *>(QLatin1String(c.field));
                        shown = textOf(first);
                        focusAfter = shownDialog->focusWidget()
                                         ? test::shownField(shownDialog->focusWidget())->objectName()
                                         : QString();
                    } else {
                        shown = static_cast<QMessageBox *>(shownDialog)->text();
                    }
                }
                // Comes last, since the fields are read from the open dialog. Extra dialogs are
                // closed too; one left open would keep the wait below going to its limit.
                static_cast<QDialog *>(shownDialog)->reject();
            });
            test::typeAhead(opener, c.key, c.typed);
            // Waits until a dialog has been seen and none is open any more, at most 100 rounds of
            // 20 ms, or two seconds. It stands inside the block so that a dialog opened late still
            // meets the watch.
            for (int wait = 0; (dialog.isEmpty() || QApplication::activeModalWidget()) && wait < 100; ++wait)
                QTest::qWait(20);
        }
        // 0 means the key opened nothing; 2 means, for instance, that the Enter after a barcode
        // opened the dialog a second time.
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(dialog.toStdString(), c.dialog) << shown.toStdString();
        if (c.focusAfter)
            EXPECT_EQ(focusAfter.toStdString(), c.focusAfter);
        else
            EXPECT_EQ(field.toStdString(), c.field);
        EXPECT_EQ(shown.toStdString(), c.shown);
        // The next case may open a window of the same name, and openWindow must not find this one.
        delete window;
    }
}

} // namespace typedahead
