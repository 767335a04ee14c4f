/*
 * Shows a receiving note and keeps its grids, totals and buttons in step with the database. The
 * constructor builds the widgets and sets starting values; after it either startNewNote() and then
 * bindNewNote(), or ispravak(), fills the window. These store the two line bindings, which
 * refreshLines() runs again whenever lines were written. isCorrection() divides the two kinds of
 * note: it decides whether totals come from posted or temporary items, whether writing a line
 * enables posting, and whether closing asks first.
 */
#include "purchasing/receivingnotewindow.h"

#include "core/correctionloading.h"
#include "core/documenttotals.h"
#include "core/multiuser.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "kit/totallabels.h"
#include "kit/typedcells.h"
#include "purchasing/receivinglinesmodel.h"
#include "state/programstate.h"
#include "stock/documents/linecolumns.h"
#include "stock/engine/cancellednotes.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::purchasing {

ReceivingNoteWindow::ReceivingNoteWindow(QWidget *parent)
    : kit::DocumentWindow(state().PutanjaBaze, QStringLiteral("Form17"), QStringLiteral("Primka"), parent)
    , articleLines(new ReceivingLinesModel(QStringLiteral("Data1"), this))
    , suppliers(dataModel(QStringLiteral("Data2")))
    , packagingLines(new ReceivingLinesModel(QStringLiteral("Data3"), this))
    , numberEdit(kit::lineEdit(this, "Text1", "Broj dokumenta možete izmijeniti"))
    , dateEdit(kit::lineEdit(this, "Text2", "Ovdje upišite datum primke u formatu koji je određen u Control Panelu"))
    , supplierCombo(kit::boundCombo(this, "DBCombo1", "Izaberite dobavljača"))
    , newPartnerButton(kit::button(this, "Command4", "...", "Kliknite ovdje za upis novog partnera"))
    , documentEdit(kit::lineEdit(this, "Text4", "Ovdje upišite dokument na osnovu kojeg radite ovu primku"))
    , documentDateEdit(kit::lineEdit(this, "Text5",
                                     "Ovdje upišite datum dokumenta na osnovu kojeg radite primku u formatu koji je "
                                     "određen u Control Panelu"))
    , articleGrid(named(new kit::BoundGrid(this), "DBGrid1"))
    , packagingGrid(named(new kit::BoundGrid(this), "DBGrid2"))
    , purchaseTotal(kit::amountLabel(this, "Label8"))
    , saleTotal(kit::amountLabel(this, "Label6"))
    , articlesButton(kit::button(this, "Command2", "Artikli", "Kliknite ovdje za upis artikala"))
    , packagingButton(kit::button(this, "Command3", "Ambalaža", "Kliknite ovdje za upis ambalaže"))
    , deleteButton(kit::button(this, "Command6", "Brisanje", "Kliknite ovdje za za brisanje stavke artikla ili ambalaže"))
    , postButton(kit::button(this, "Command1", "Proknjiži", "Kliknite ovdje za knjiženje primke"))
    , printButton(kit::button(this, "Command5", "Ispis", "Kliknite ovdje za ispis cijele primke"))
    , costsButton(kit::button(this, "Command7", "Zbirni p.", "Kliknite ovdje za promjenu zbirnih podataka primke"))
    , changeButton(kit::button(this, "Command8", "Promjena", "Kliknite ovdje za promjenu stavke artikla"))
    , printCheck(kit::checkBox(this, "Check1", " Ispis dokumenta",
                               "Kliknite ovdje za ispis primke odmah nakon proknjižavanja"))
{
    // Every cell may be typed in; the writer refuses all but the line number.
    new kit::TypedCells(articleLines, articleGrid,
        [this](int row, int column, const QString &typed) { return writeLineNumber(row, column, typed); });
    articleGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    articleGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                 | QAbstractItemView::AnyKeyPressed);
    packagingGrid->setModel(packagingLines);
    packagingGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Packaging lines are for viewing only; unlike the article grid, no key or click opens a cell.
    packagingGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    articleGrid->setColumns(stock::receivingArticleColumns());
    packagingGrid->setColumns(stock::receivingPackagingColumns());
    setDocumentFields(numberEdit, dateEdit);
    for (QLineEdit *field : {dateEdit, documentEdit, documentDateEdit})
        kit::selectAllOnFocus(field);

    // There is nothing to post until a line exists; load() and linesWritten() enable the button.
    postButton->setEnabled(false);
    printButton->setVisible(false);
    changeButton->setVisible(false);

    kit::setTabOrder({dateEdit, supplierCombo, documentEdit, documentDateEdit, articlesButton, packagingButton,
        deleteButton, postButton, newPartnerButton, numberEdit, printCheck, articleGrid, packagingGrid, printButton,
        costsButton, changeButton});
    kit::enterMovesFocus(this);
    // Enter walks the header in the order it is filled in: number, date, supplier, document,
    // document date, then the "Artikli" button. These rules come on top of the general one set
    // just before.
    kit::enterMovesTo(numberEdit, {dateEdit}, kit::EnterKey::Dropped);
    kit::enterMovesTo(dateEdit, {supplierCombo}, kit::EnterKey::Dropped);
    kit::enterMovesTo(supplierCombo, {documentEdit}, kit::EnterKey::Dropped);
    kit::enterMovesTo(documentEdit, {documentDateEdit}, kit::EnterKey::Dropped);
    kit::enterMovesTo(documentDateEdit, {articlesButton}, kit::EnterKey::Dropped);

    layOut();
    connectHandlers();
    // Must follow the disabling of postButton above, because it may enable the button again for
    // temporary items already there.
    load();
}

ReceivingNoteWindow::~ReceivingNoteWindow()
{
    // The rows go before the connection they were read on.
    articleLines->clear();
    packagingLines->clear();
}

void ReceivingNoteWindow::layOut()
{
    // Positions and sizes are fractions of the window, and the rows are packed closely. The
    // article grid starts at 0.16 and is 0.47 high, so it ends at 0.63, just above the totals at
    // 0.64; the packaging grid ends at 0.89, just above the buttons at 0.90. Making one row taller
    // means moving those beneath it.
    auto *p = new kit::Proportions(this);
    p->place(kit::label(this, "Label1", "Primka br. :"), 0.03, 0.02, 0.14)
        .place(numberEdit, 0.19, 0.02, 0.14)
        .place(kit::label(this, "Label3", "Dobavljač :"), 0.35, 0.02, 0.14)
        .place(supplierCombo, 0.51, 0.02, 0.42)
        .place(newPartnerButton, 0.93, 0.02, 0.04)
        .place(kit::label(this, "Label2", "Datum :"), 0.03, 0.09, 0.14)
        .place(dateEdit, 0.19, 0.09, 0.14)
        .place(kit::label(this, "Label4", "Dokument :"), 0.35, 0.09, 0.14)
        .place(documentEdit, 0.51, 0.09, 0.14)
        .place(kit::label(this, "Label5", "Datum dok. :"), 0.67, 0.09, 0.14)
        .place(documentDateEdit, 0.83, 0.09, 0.14)
        .place(articleGrid, 0, 0.16, 1, 0.47)
        .place(kit::label(this, "Label9", "Nabavna vr.:"), 0.40, 0.64, 0.15)
        .place(purchaseTotal, 0.55, 0.64, 0.15)
        .place(kit::label(this, "Label7", "Prodajna vr.:"), 0.70, 0.64, 0.15)
        .place(saleTotal, 0.85, 0.64, 0.15)
        .place(packagingGrid, 0, 0.68, 1, 0.21)
        .place(costsButton, 0.05, 0.90, 0.12)
        .place(changeButton, 0.18, 0.90, 0.12)
        .place(printButton, 0.31, 0.90, 0.12)
        .place(deleteButton, 0.44, 0.90, 0.12)
        .place(packagingButton, 0.57, 0.90, 0.12)
        .place(articlesButton, 0.70, 0.90, 0.12)
        .place(postButton, 0.83, 0.90, 0.12)
        .place(printCheck, 0.05, 0.95, 0.30);
    kit::tabAfter(supplierCombo, newPartnerButton);
    // The button adjoins the combo (0.51 + 0.42 = 0.93), so it takes the combo's height to line up
    // with it.
    newPartnerButton->setFixedHeight(supplierCombo->sizeHint().height());
    p->apply();
}

void ReceivingNoteWindow::load()
{
    Tecaj = 1;
    kit::BusyCursor busy;
    // Temporary items of this instance already exist, so they can be posted and the number is
    // locked. For a new note startNewNote() then sets both widgets the other way.
    if (temporaryLineCount(database(), state().SifraSkladista, state().GodinaKnjizenja, state().MultiuserSifra) > 0) {
        postButton->setEnabled(true);
        numberEdit->setEnabled(false);
    }
    // What instances that are gone left behind is given back to their lots.
    core::VratiSifreUgaslihInstanci(database());
    SifraValute = 1;
    DatumValute = QDate::currentDate();
    troskovi.ZAVISNI_TROSAK_POSTO = 0;
    troskovi.ZAVISNI_TROSAK_IZNOS = 0;
    troskovi.FAKTURNA_VRIJEDNOST = 0;
    troskovi.RABAT_IZNOS = 0;
    troskovi.RABAT_POSTO = 0;
}

void ReceivingNoteWindow::startNewNote(int broj)
{
    // Copied once for each note, so that its lines and totals stay with this warehouse and year
    // even if the program's current ones change while the window is open.
    m_skladiste = state().SifraSkladista;
    m_godina = state().GodinaKnjizenja;
    numberEdit->setText(QString::number(broj));
    const QString today = core::formatDate(QDate::currentDate());
    dateEdit->setText(today);
    documentDateEdit->setText(today);
    // The lines of the note before are gone: the number is free to change
    // again and there is nothing to post yet.
    numberEdit->setEnabled(true);
    postButton->setEnabled(false);
    // The window may have just posted another note; without this reset, closeEvent() would let the
    // new one go without asking.
    PrimkaProknjizena = false;
    m_gridsDelete = true;
}

void ReceivingNoteWindow::bindNewNote()
{
    // Kept in members because refreshLines() reads through the same bindings later. The article
    // query takes the rate as well as the instance code, the packaging query only the code.
    m_articleBinding = {QStringLiteral("STAVKE_PRIMKE_PRIVREMENO_ARTIKLI"),
                        {{QStringLiteral("tecaj"), Tecaj}, {QStringLiteral("MULTISIFRA"), state().MultiuserSifra}},
                        {},
                        core::receivingLineKeys()};
    m_packagingBinding = {QStringLiteral("STAVKE_PRIMKE_PRIVREMENO_AMBALAZA"),
                          {{QStringLiteral("MULTISIFRA"), state().MultiuserSifra}},
                          {},
                          core::receivingLineKeys()};
    bind(articleLines, m_articleBinding, articleGrid);
    bind(packagingLines, m_packagingBinding, packagingGrid);
    m_supplierList = core::receivingNoteSupplierList();
    bind(suppliers, m_supplierList);
    supplierCombo->bind(suppliers, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    // Starts with no supplier chosen, so that the first partner in the list is not taken by
    // accident.
    supplierCombo->setCurrentIndex(-1);
}

void ReceivingNoteWindow::ispravak(const core::ReceivingNoteCorrection &c, int skladiste, int godina)
{
    // Taken from the posted note and not from the program state, since the note may belong to
    // another warehouse or year than the current ones.
    m_skladiste = skladiste;
    m_godina = godina;
    m_articleBinding = c.articleLines;
    m_packagingBinding = c.packagingLines;
    bind(articleLines, m_articleBinding, articleGrid);
    bind(packagingLines, m_packagingBinding, packagingGrid);
    m_supplierList = c.supplierList;
    bind(suppliers, m_supplierList);
    supplierCombo->bind(suppliers, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    supplierCombo->setCurrentIndex(-1);

    SifraValute = c.SifraValute;
    DatumValute = c.DatumValute;
    Tecaj = c.Tecaj;
    troskovi = c.costs;
    setTag(QLatin1String(core::correctionTag));
    // Has to be filled before cancelledNoteLock() is asked below: that call gets the number
    // through noteNumber(), which throws when the field holds none.
    numberEdit->setText(c.number);
    dateEdit->setText(c.date);
    documentEdit->setText(c.supplierDocument);
    documentDateEdit->setText(c.supplierDocumentDate);
    if (c.supplier) {
        supplierCombo->setBoundValue(c.supplier->code);
        // The note's supplier may be absent from the list. No entry is selected then, and the name
        // stored with the note is shown as text so that the field does not look empty.
        if (supplierCombo->currentIndex() < 0)
            supplierCombo->setShownText(c.supplier->name);
    }
    setWindowTitle(c.Caption);
    purchaseTotal->setText(core::formatCurrency(c.totals.purchase));
    saleTotal->setText(core::formatCurrency(c.totals.sale));
    // A name that matches no widget is passed over. The hidden list is applied before the shown
    // one, so a name in both ends up visible.
    for (const QString &name : c.disabled)
        if (auto *w = findChild<QWidget *>(name))
            w->setEnabled(false);
    for (const QString &name : c.hidden)
        if (auto *w = findChild<QWidget *>(name))
            w->setVisible(false);
    for (const QString &name : c.shown)
        if (auto *w = findChild<QWidget *>(name))
            w->setVisible(true);
    // A cancelled note and a storno note keep their items and costs.
    if (const QString lock = stock::cancelledNoteLock(database(), m_skladiste, m_godina, noteNumber());
        !lock.isEmpty())
        for (QPushButton *button : {costsButton, changeButton}) {
            // Comes after the lists above, so the lock holds whatever they did to these buttons,
            // and the tooltip now tells the user the reason.
            button->setEnabled(false);
            button->setToolTip(lock);
        }
    m_gridsDelete = false;
    // Taken from the filled fields and not from the loaded values, so that the later comparison is
    // between texts of the same form. Leaving a field that was not touched then writes nothing.
    m_writtenDate = dateEdit->text();
    m_writtenDocument = documentEdit->text();
    m_writtenDocumentDate = documentDateEdit->text();
    m_writtenSupplier = supplierCombo->boundText();
}

int noteNumberOf(const QLineEdit &numberEdit)
{
    return core::wholeNumber(numberEdit.text());
}

int ReceivingNoteWindow::noteNumber() const
{
    return noteNumberOf(*numberEdit);
}

CalculationHeader ReceivingNoteWindow::calculationHeader() const
{
    CalculationHeader h{Tecaj,        troskovi.RABAT_POSTO, troskovi.CARINA_POSTO, troskovi.SPEDICIJA_POSTO,
                        troskovi.ZAVISNI_TROSAK_POSTO, m_carinaIzArtikala};
    bool ok = false;
    // An empty choice does not convert to a number, and the supplier code then stays at its
    // default. Without the check it would be passed on as supplier 0.
    const int dobavljac = supplierCombo->boundValue().toInt(&ok);
    if (ok)
        h.sifraDobavljaca = dobavljac;
    return h;
}

QDate ReceivingNoteWindow::noteDate() const
{
    const QDate date = core::parseDate(dateEdit->text());
    if (!date.isValid())
        throw Error(QStringLiteral("Nije ispravno upisan datum."));
    return date;
}

NoteLines ReceivingNoteWindow::noteLines() const
{
    NoteLines note;
    note.skladiste = m_skladiste;
    note.godina = m_godina;
    note.multiuser = state().MultiuserSifra;
    // Only a posted note is found by its number. For a new one the member keeps its default and
    // the number field is not read, so a half-typed number cannot make this call throw.
    if (isCorrection())
        note.brojPrimke = noteNumber();
    return note;
}

void ReceivingNoteWindow::refreshLines()
{
    const struct
    {
        ReceivingLinesModel *model;
        kit::BoundGrid *grid;
        const core::ItemBinding &binding;
    } grids[] = {{articleLines, articleGrid, m_articleBinding}, {packagingLines, packagingGrid, m_packagingBinding}};
    // An empty query means that the grid has not been bound yet, as between construction and
    // bindNewNote(). Such a grid is left alone, while the totals are still worked out.
    for (const auto &g : grids) {
        // The grids keep the user's column widths themselves.
        if (!g.binding.query.isEmpty())
            bind(g.model, g.binding, g.grid);
    }
    showTotals();
}

void ReceivingNoteWindow::showTotals()
{
    // Posted items are summed by warehouse, year and number, temporary ones by the instance code.
    // The number is read inside the callback, so it is the one in the field when the sum is run.
    if (isCorrection())
        kit::showTotals(*purchaseTotal, *saleTotal,
                         [this] { return core::ZbrojPrimke(database(), m_skladiste, m_godina, noteNumber()); });
    else
        kit::showTotals(*purchaseTotal, *saleTotal,
                         [this] { return core::ZbrojPrivremenePrimke(database(), state().MultiuserSifra); });
}

void ReceivingNoteWindow::linesWritten()
{
    // The lines are already stored when this is called, so a failed reading is reported here and
    // not thrown at the writer. Posting is still enabled afterwards, because a new note now has
    // something to post.
    try {
        refreshLines();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    if (!isCorrection())
        postButton->setEnabled(true);
}

void ReceivingNoteWindow::showArticleLine(int sifraArtikla)
{
    // Selects the first row with the article code; if the article is on several lines, the later
    // ones are not reached. When no row matches, selection and focus stay as they were.
    for (int row = 0; row < articleLines->rowCount(); ++row)
        if (articleLines->value(row, QStringLiteral("SIFRA")).toInt() == sifraArtikla) {
            articleGrid->selectRow(row);
            articleGrid->setFocus();
            return;
        }
}

int ReceivingNoteWindow::currentArticle() const
{
    const QModelIndex current = articleGrid->currentIndex();
    return current.isValid() ? articleLines->value(current.row(), QStringLiteral("SIFRA")).toInt() : 0;
}

int ReceivingNoteWindow::currentPackagingLine() const
{
    // Packaging is identified by its line number, whereas currentArticle() returns an article
    // code, so the two results cannot be exchanged.
    const QModelIndex current = packagingGrid->currentIndex();
    return current.isValid() ? packagingLines->value(current.row(), QStringLiteral("RBR_STAVKE")).toInt() : 0;
}

void ReceivingNoteWindow::closeEvent(QCloseEvent *event)
{
    // The question is put only for a new note that is not posted yet. Answering no ignores the
    // event, and the window stays open with its contents.
    if (!isCorrection() && !PrimkaProknjizena && !kit::ask(this, QStringLiteral("Želite li odustati od primke ?"))) {
        event->ignore();
        return;
    }
    // An edited date still in its field is saved before the window goes.
    if (isCorrection() && dateEdit->hasFocus())
        leaveDate();
    // Done only once the user can no longer refuse the closing, so that a cancelled close keeps
    // the costs already typed.
    ZavisniTroskoviRS.clear();
    kit::DocumentWindow::closeEvent(event);
}

} // namespace velto::purchasing
