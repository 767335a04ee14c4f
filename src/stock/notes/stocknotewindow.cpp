/*
 * The window of an issue or return note, serving two states: a new note being put together and a
 * posted note opened for correction. In a new note lines are added through the line dialog or
 * deleted, the grid is bound again after each change, and post hands the fields to proknjiziNotu
 * and closes the window. In a correction the lines are fixed, and leaving the date or description
 * writes it to the header at once. isCorrection tells the two states apart, and the handlers for
 * leaving a field depend on it.
 */
#include "stock/notes/stocknotewindow.h"

#include "core/correctionloading.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/transaction.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "reports/prints/documentprints.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "stock/notes/issuenotewindow.h"
#include "stock/notes/returnnotewindow.h"
#include "stock/notes/stocknotelinedialog.h"

#include <QCheckBox>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>

#include <memory>

namespace velto::stock {

namespace {

// Used where the kind's name begins a sentence or title: "izdatnica" becomes "Izdatnica". An empty
// name stays empty.
QString capitalised(const QString &naziv)
{
    return naziv.left(1).toUpper() + naziv.mid(1);
}

void print(StockNote kind, bool quantitiesOnly, int broj, int odrediste)
{
    const int skladiste = state().SifraSkladista;
    if (kind == StockNote::Izdatnica)
        quantitiesOnly ? reports::IspisIzdatniceKolicine(skladiste, broj, odrediste)
                       : reports::IspisIzdatnice(skladiste, broj, odrediste);
    else
        quantitiesOnly ? reports::IspisPovratniceKolicine(skladiste, broj, odrediste)
                       : reports::IspisPovratnice(skladiste, broj, odrediste);
}

} // namespace

StockNoteWindow::StockNoteWindow(
    StockNote kind, const QString &objectName, const QString &caption, const QString &numberLabel, QWidget *parent)
    : StockDocumentWindow(objectName, caption, numberLabel, nullptr, parent)
    , descriptionEdit(kit::lineEdit(this, "Text3", "Ovdje upišite opis"))
    , entryButton(kit::button(this, "Command2", "Upis", "Kliknite ovdje za upis stavki dokumenta"))
    , deleteLineButton(kit::button(this, "Command6", "Brisanje", "Kliknite ovdje za za brisanje stavke dokumenta"))
    , postButton(kit::button(this, "Command1", "Proknjiži", "Kliknite ovdje za knjiženje dokumenta"))
    , printButton(kit::button(this, "Command4", "Ispis", "Kliknite ovdje za ispis dokumenta"))
    , printCheck(kit::checkBox(
          this, "Check1", " Ispis dokumenta", "Kliknite ovdje za ispis dokumenta odmah nakon proknjižavanja"))
    , m_kind(kind)
{
    // A new note has no lines yet, so posting waits for lineAdded. The print button belongs to
    // posted notes and is shown by showCorrection, which hides the check box for printing after
    // posting in its place.
    postButton->setEnabled(false);
    printButton->hide();
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label4", "Opis :"), 0.48, 0.02, 0.10)
        .place(descriptionEdit, 0.48, 0.05, 0.50)
        .place(printCheck, 0.02, 0.92, 0.30)
        .place(printButton, 0.36, 0.92, 0.14)
        .place(deleteLineButton, 0.51, 0.92, 0.14)
        .place(entryButton, 0.66, 0.92, 0.14)
        .place(postButton, 0.81, 0.92, 0.14);
    kit::setTabOrder({ dateField(), descriptionEdit, entryButton, deleteLineButton, postButton, printButton, printCheck,
        numberField() });
    kit::enterMovesTo(numberField(), { dateField() }, kit::EnterKey::Dropped);
    kit::enterMovesTo(dateField(), { descriptionEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(descriptionEdit, { entryButton, descriptionEdit }, kit::EnterKey::Dropped);
    kit::selectAllOnFocus(dateField());

    kit::whenLeft(numberField(), [this] { leaveNumber(); });
    kit::whenLeft(dateField(), [this] { leaveDate(); });
    kit::whenLeft(descriptionEdit, [this] { leaveDescription(); });
    connect(entryButton, &QPushButton::clicked, this, &StockNoteWindow::enterLine);
    connect(deleteLineButton, &QPushButton::clicked, this, &StockNoteWindow::deleteLine);
    connect(postButton, &QPushButton::clicked, this, &StockNoteWindow::post);
    connect(printButton, &QPushButton::clicked, this, &StockNoteWindow::showPrintMenu);
}

// Opens a posted note in a window of its own and returns it, or shows the error and returns
// nullptr. The unique_ptr owns the window until the header is read, the lines are bound and the
// fields are filled, so an error on the way destroys the half-built window before it is ever
// shown.
StockNoteWindow *StockNoteWindow::otvoriZaIspravak(StockNote kind, int broj)
{
    const ProgramState &s = state();
    const StockNoteKind &k = stockNoteKind(kind);
    std::unique_ptr<StockNoteWindow> window;
    try {
        kit::BusyCursor busy;
        // One branch needs the cast because pointers to the two window classes have no common type
        // of their own; the other branch then converts to the base pointer.
        window.reset(
            kind == StockNote::Izdatnica ? static_cast<StockNoteWindow *>(new IssueNoteWindow) : new ReturnNoteWindow);
        const std::optional<NoteHeader> header
            = zaglavljeNote(window->database(), kind, s.SifraSkladista, s.GodinaKnjizenja, broj);
        if (!header)
            throw Error(QStringLiteral("Ne postoji proknjižena %1 broj %2").arg(k.naziv).arg(broj));
        // The stored query takes warehouse, year and number by parameter name, and the name of the
        // number parameter differs between the kinds.
        window->bindLines(core::ItemBinding { k.linesQuery,
            { { QStringLiteral("SIFRA_SKLADISTA"), s.SifraSkladista }, { QStringLiteral("QGodina"), s.GodinaKnjizenja },
                { k.numberParameter, broj } },
            {},
            // The columns that only find a line again.
            { QStringLiteral("SKLADISTE"), QStringLiteral("GODINA"), QStringLiteral("BROJ"),
                QStringLiteral("SIFRA_ARTIKLA"), QStringLiteral("BROJ_PRIMKE"), QStringLiteral("Multiuser_sifra") } });
        window->showCorrection(broj, *header);
    } catch (const Error &error) {
        kit::showError(nullptr, error);
        return nullptr;
    }
    // From here on this function no longer deletes the window.
    StockNoteWindow *shown = window.release();
    // Not the name of the one window for new notes, which an opening of a
    // new note would otherwise find and take over.
    shown->setObjectName(shown->objectName() + QStringLiteral("_") + QLatin1String(core::correctionTag));
    showChildWindow(shown);
    shown->dateField()->setFocus();
    return shown;
}

// A posted note keeps its lines: entering, deleting and posting are switched off, which leaves the
// date and description to correct. The title is built from name, number and description, such as
// "Izdatnica br.12 - Opis".
void StockNoteWindow::showCorrection(int broj, const NoteHeader &header)
{
    setTag(QLatin1String(core::correctionTag));
    showPosted(broj, header.datum);
    descriptionEdit->setText(header.opis);
    postButton->setEnabled(false);
    entryButton->setEnabled(false);
    deleteLineButton->setEnabled(false);
    printButton->show();
    printCheck->hide();
    setWindowTitle(capitalised(stockNoteKind(m_kind).naziv) + QStringLiteral(" br.") + QString::number(broj)
        + QStringLiteral(" - ") + header.opis);
}

void StockNoteWindow::enterLine()
{
    // The number is fixed once line entry starts. A disabled field also makes leaveNumber return
    // at once, so the number is not tested or replaced while lines are entered under it.
    numberField()->setEnabled(false);
    StockNoteLineDialog dialog(*this);
    dialog.exec();
}

// Binds the open lines again so that the grid shows the change; deleteLine uses it too. The post
// button is enabled even when binding fails, because the table has changed regardless of what the
// grid shows. If the last line was deleted, posting is still offered, and knjizi refuses it for
// having no lines.
void StockNoteWindow::lineAdded()
{
    try {
        bindNew(stockNoteKind(m_kind).openLinesQuery, state().MultiuserSifra);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    postButton->setEnabled(true);
}

void StockNoteWindow::deleteLine()
{
    const int row = grid()->currentIndex().row();
    if (row < 0) {
        kit::inform(this, QStringLiteral("Nema označenog artikla za brisanje."));
        return;
    }
    const QSqlRecord line = lines()->record(row);
    try {
        // Article and lot are read by name but the quantity by position, so the fourth column of
        // the open lines query must stay the quantity. The value comes from the record and not
        // from the displayed text, since obrisiStavkuNote compares it exactly.
        obrisiStavkuNote(database(), m_kind, state().MultiuserSifra,
            line.value(QStringLiteral("SIFRA_ARTIKLA")).toInt(), line.value(QStringLiteral("BROJ_PRIMKE")).toInt(),
            line.value(3).toDouble());
        lineAdded();
    } catch (const Error &) {
        // The line stays; nothing else is told.
    }
}

void StockNoteWindow::post()
{
    const ProgramState &s = state();
    NewStockNote note;
    note.skladiste = s.SifraSkladista;
    note.godina = s.GodinaKnjizenja;
    note.multiuser = s.MultiuserSifra;
    note.broj = numberField()->text().trimmed().toInt();
    note.datum = core::parseDate(dateField()->text());
    note.opis = descriptionEdit->text();
    note.situacija = Situacija();
    note.debugMode = s.DebugMode;
    try {
        kit::BusyCursor busy;
        // m_knjizeniBroj is set only when the whole posting succeeded. After a failure the window
        // stays open with its fields, so the user can change something and post again.
        m_knjizeniBroj = proknjiziNotu(database(), m_kind, note);
    } catch (const Error &error) {
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    }
    if (printCheck->isChecked())
        print(m_kind, false, m_knjizeniBroj, 1);
    // Tells the user only when the number differs from the one on screen: shown 12, posted as 13.
    // Printing above already uses the posted number.
    if (note.broj != m_knjizeniBroj)
        kit::inform(this,
            capitalised(stockNoteKind(m_kind).naziv) + QStringLiteral(" je proknjižena pod brojem ")
                + QString::number(m_knjizeniBroj));
    close();
}

void StockNoteWindow::showPrintMenu()
{
    const int broj = numberField()->text().toInt();
    const bool izdatnica = m_kind == StockNote::Izdatnica;
    QMenu menu(izdatnica ? QStringLiteral("Ispis izdatnice") : QStringLiteral("Ispis povratnice"), this);
    menu.setObjectName(izdatnica ? QStringLiteral("Ispis_izdatnice_menu") : QStringLiteral("Ispis_povratnice_menu"));
    menu.addAction(QStringLiteral("Ispis"));
    QAction *quantities = menu.addAction(QStringLiteral("samo količine"));
    QAction *chosen = menu.exec(QCursor::pos());
    // Closing the menu without a choice gives a null action.
    if (!chosen)
        return;
    try {
        // The note may have been deleted while its window was open; then nothing is printed and no
        // message appears.
        if (!postojiNota(database(), m_kind, state().SifraSkladista, state().GodinaKnjizenja, broj))
            return;
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    print(m_kind, chosen == quantities, broj, 0);
}

// Tests the number of a new note when its field is left. Text that is not a whole number, an empty
// field included, and a number already posted are both refused with a message and replaced by the
// next free number. This only warns early: proknjiziNotu tests the number again, as another user
// can take it in the meantime.
void StockNoteWindow::leaveNumber()
{
    if (isCorrection() || !numberField()->isEnabled())
        return;
    const ProgramState &s = state();
    bool ok = false;
    const int broj = numberField()->text().trimmed().toInt(&ok);
    try {
        QString refusal;
        if (!ok)
            refusal = QStringLiteral("Nije ispravno upisan broj !");
        else if (postojiNota(database(), m_kind, s.SifraSkladista, s.GodinaKnjizenja, broj))
            refusal
                = capitalised(stockNoteKind(m_kind).naziv) + QStringLiteral(" pod ovim brojem je već napravljena !");
        if (refusal.isEmpty())
            return;
        kit::inform(this, refusal);
        numberField()->setText(QString::number(noviBrojNote(database(), m_kind, s.SifraSkladista, s.GodinaKnjizenja)));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// The date is checked in both states, but only a correction writes it, and it writes the date
// returned by the check. A new note's date is read from the field at posting.
void StockNoteWindow::leaveDate()
{
    const QDate datum = kit::checkDocumentDate(this, dateField());
    if (!isCorrection())
        return;
    try {
        kit::BusyCursor busy;
        ispraviDatumNote(database(), m_kind, state().SifraSkladista, state().GodinaKnjizenja,
            numberField()->text().toInt(), datum);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// A new note's description is taken from the field by post, so nothing is written for it here. In
// a correction every leaving of the field writes the text, changed or not.
void StockNoteWindow::leaveDescription()
{
    if (!isCorrection())
        return;
    try {
        kit::BusyCursor busy;
        ispraviOpisNote(database(), m_kind, state().SifraSkladista, state().GodinaKnjizenja,
            numberField()->text().toInt(), descriptionEdit->text());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void StockNoteWindow::closeEvent(QCloseEvent *event)
{
    // A date still being typed is saved as if the field had been left.
    if (isCorrection() && dateField()->hasFocus())
        leaveDate();
    // The base class handles the event last, so the date is written before the closing goes on.
    StockDocumentWindow::closeEvent(event);
}

} // namespace velto::stock
