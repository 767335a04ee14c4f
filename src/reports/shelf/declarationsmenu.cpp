/*
 * Offers the ways to print shelf labels and hands over to the window that does the work. The four
 * document buttons share one path: linkDocuments() ties the documents to the inventory book, and
 * only after its commit does the menu close and a picker open. The button for single articles
 * needs no links and goes straight to the label entry. Warehouse, year and database path come from
 * the shared program state.
 */
#include "reports/shelf/declarationsmenu.h"

#include "books/inventorybooklinks.h"
#include "books/pagedbooks.h"
#include "db/database.h"
#include "db/error.h"
#include "db/privatework.h"
#include "db/transaction.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "kit/windowplacing.h"
#include "reports/shelf/labelentrydialog.h"
#include "reports/shelf/pricechangelabelpicker.h"
#include "reports/shelf/receivingnotelabelpicker.h"
#include "state/programstate.h"

#include <QApplication>
#include <QPushButton>

#include <functional>

namespace velto::reports {

namespace {

// Rebuilds the inventory book as it stands, in a copy of the connection's
// own, and links the documents to it in one transaction, then closes the
// menu and shows the picker; a failure is shown, nothing of it stays and
// the menu stays open.
bool linkDocuments(QWidget *menu, const QString &status,
                   const std::function<void(db::Database &, int, int)> &link)
{
    kit::setStatusText(status);
    try {
        // Declared inside the try, so the cursor object, the connection and the uncommitted
        // transaction are all gone before the catch block shows its message.
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        db::Transaction linking(db);
        // The book is the connection's own: the links stay, the book goes.
        db::makeOwnCopy(db, QStringLiteral("KNJIGA_POPISA"));
        // The book has to be filled before link runs, since the documents are tied to its rows;
        // both calls use the same warehouse and year.
        books::KP_PRIJENOS(db, state().SifraSkladista, state().GodinaKnjizenja);
        link(db, state().SifraSkladista, state().GodinaKnjizenja);
        // Last step of the try: a throw from any call above skips it, and the links are then not
        // kept.
        linking.commit();
    } catch (const Error &error) {
        kit::showError(menu, error);
        return false;
    }
    return true;
}

} // namespace

DeclarationsMenu::DeclarationsMenu(QWidget *parent)
    : QDialog(parent)
    , receivingNoteLabelsButton(
          kit::button(this, "Command1", "Deklaracije sa MPC i barkodom (Code128) na osnovu primke"))
    , priceChangeLabelsButton(
          kit::button(this, "Command5", "Deklaracije sa MPC i barkodom (Code128) na osnovu izmjene cijena"))
    , singleArticlesButton(kit::button(this, "Command2", "Izbor deklaracija za ispis"))
    , receivingNoteDeclarationsButton(kit::button(this, "Command3", "Uvozničke deklaracije na osnovu primke"))
    , priceChangeDeclarationsButton(kit::button(this, "Command4", "Deklaracije sa MPC na osnovu izmjene cijena"))
{
    setObjectName(QStringLiteral("Form182"));
    setWindowTitle(QStringLiteral("Deklaracije"));
    // The buttons stand 0.2 of the height apart, from 0.05 to 0.85, so a sixth one would need a
    // new spacing.
    auto *proportions = new kit::Proportions(this);
    proportions->place(receivingNoteLabelsButton, 0.05, 0.05, 0.9)
        .place(priceChangeLabelsButton, 0.05, 0.25, 0.9)
        .place(singleArticlesButton, 0.05, 0.45, 0.9)
        .place(receivingNoteDeclarationsButton, 0.05, 0.65, 0.9)
        .place(priceChangeDeclarationsButton, 0.05, 0.85, 0.9);
    kit::placeOnScreen(this, 0.2, 0.3, 0.6, 0.3);
    kit::setTabOrder({receivingNoteLabelsButton, priceChangeLabelsButton, singleArticlesButton,
                      receivingNoteDeclarationsButton, priceChangeDeclarationsButton});

    connect(receivingNoteLabelsButton, &QPushButton::clicked, this,
            [this] { openReceivingNotePicker(LabelKind::BarcodeLabels); });
    connect(receivingNoteDeclarationsButton, &QPushButton::clicked, this,
            [this] { openReceivingNotePicker(LabelKind::Declarations); });
    connect(priceChangeLabelsButton, &QPushButton::clicked, this,
            [this] { openPriceChangePicker(LabelKind::BarcodeLabels); });
    connect(priceChangeDeclarationsButton, &QPushButton::clicked, this,
            [this] { openPriceChangePicker(LabelKind::Declarations); });
    connect(singleArticlesButton, &QPushButton::clicked, this, &DeclarationsMenu::openLabelEntry);
}

void DeclarationsMenu::showMenu()
{
    DeclarationsMenu menu(QApplication::activeWindow());
    menu.exec();
}

void DeclarationsMenu::openReceivingNotePicker(LabelKind kind)
{
    if (!linkDocuments(this, QStringLiteral(" Ispis deklaracija sa primke"), &books::PoveziPrimkeSKnjigomPopisa))
        return;
    // The picker gets the menu's own parent as owner. The menu is a local of showMenu() and is
    // destroyed once exec() returns, which would take a picker parented to it along.
    QWidget *owner = parentWidget();
    accept();
    (new ReceivingNoteLabelPicker(kind, owner))->show();
}

void DeclarationsMenu::openPriceChangePicker(LabelKind kind)
{
    // On failure the error has already been shown; returning here, ahead of accept(), keeps the
    // menu open for another try.
    if (!linkDocuments(this, QStringLiteral(" Ispis deklaracija sa izmjene cijena"),
                       &books::PoveziIzmjeneCijenaSKnjigomPopisa))
        return;
    QWidget *owner = parentWidget();
    accept();
    (new PriceChangeLabelPicker(kind, owner))->show();
}

void DeclarationsMenu::openLabelEntry()
{
    QWidget *owner = parentWidget();
    accept();
    // Runs its own event loop inside this slot, so the hidden menu object lives on until the label
    // entry is closed.
    LabelEntryDialog(owner).exec();
}

} // namespace velto::reports
