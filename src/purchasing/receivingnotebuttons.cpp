// The buttons and grids of the receiving-note window.
#include "purchasing/receivingnotewindow.h"

#include "core/multiuser.h"
#include "core/numberformat.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/typedcells.h"
#include "masterdata/newpartnerdialog.h"
#include "purchasing/costspreading.h"
#include "purchasing/headercostsdialog.h"
#include "purchasing/incominginvoicehandover.h"
#include "purchasing/packagingentrydialog.h"
#include "purchasing/receivingitemdialog.h"
#include "purchasing/receivinglinesmodel.h"
#include "purchasing/receivingnotechecks.h"
#include "purchasing/receivingnotemenus.h"
#include "reports/prints/receivingnoteprint.h"
#include "state/programstate.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace velto::purchasing {

// The header fields act when the user leaves them, the buttons on a click and the grids on the
// Delete key. The handlers do their own checking, so nothing is filtered here.
void ReceivingNoteWindow::connectHandlers()
{
    kit::whenLeft(numberEdit, [this] { leaveNumber(); });
    kit::whenLeft(dateEdit, [this] { leaveDate(); });
    kit::whenLeft(documentDateEdit, [this] { leaveDocumentDate(); });
    kit::whenLeft(documentEdit, [this] { leaveDocument(); });
    kit::whenLeft(supplierCombo, [this] { leaveSupplier(); });

    connect(articlesButton, &QPushButton::clicked, this, &ReceivingNoteWindow::openArticles);
    connect(packagingButton, &QPushButton::clicked, this, &ReceivingNoteWindow::openPackaging);
    connect(newPartnerButton, &QPushButton::clicked, this, &ReceivingNoteWindow::addPartner);
    connect(changeButton, &QPushButton::clicked, this, &ReceivingNoteWindow::changeArticle);
    connect(costsButton, &QPushButton::clicked, this, &ReceivingNoteWindow::spreadCosts);
    connect(postButton, &QPushButton::clicked, this, &ReceivingNoteWindow::post);
    // The menu is fetched at each click and opens at the button's lower left corner. popup()
    // returns at once, so the handler does not wait for the choice.
    connect(printButton, &QPushButton::clicked, this, [this] {
        printMenu(*this)->popup(printButton->mapToGlobal(QPoint(0, printButton->height())));
    });
    connect(deleteButton, &QPushButton::clicked, this, [this] {
        deletionMenu(*this)->popup(deleteButton->mapToGlobal(QPoint(0, deleteButton->height())));
    });
    kit::deleteKeyRuns(articleGrid, [this] { deleteArticleLine(); });
    kit::deleteKeyRuns(packagingGrid, [this] { deletePackagingLine(); });
}

// A correction goes straight to the item dialog. A new note must first have the supplier's
// document and an existing supplier, and its number field is locked before these checks, so it
// stays locked when one of them stops the dialog.
void ReceivingNoteWindow::openArticles()
{
    if (isCorrection()) {
        openItemDialog(int(ReceivingItemDialog::Mode::Ispravak), 0, 0);
        return;
    }
    numberEdit->setEnabled(false);
    if (documentEdit->text().isEmpty()) {
        kit::inform(this, QStringLiteral("Dokument dobavljača mora biti upisan"));
        documentEdit->setFocus();
        return;
    }
    if (!supplierChosen())
        return;
    openItemDialog(int(ReceivingItemDialog::Mode::Upis), 0, 0);
}

// False covers both a missing supplier and a failed lookup. The user has been told in either case,
// so callers return without a message of their own.
bool ReceivingNoteWindow::supplierChosen()
{
    try {
        if (supplierExists(database(), supplierCombo->boundValue()))
            return true;
        kit::inform(this, QStringLiteral("Nije izabran dobavljač !"));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    return false;
}

// The mode travels as the int of ReceivingItemDialog::Mode and is cast back here, so pass only
// values of that enum. The note number and article code are 0 except for Promjena, which has to
// name an existing line.
void ReceivingNoteWindow::openItemDialog(int mode, int brojPrimke, int sifraArtikla)
{
    try {
        ReceivingItemDialog(ReceivingItemDialog::Mode(mode), *this, brojPrimke, sifraArtikla, this).exec();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// Packaging needs a chosen supplier but, unlike articles, does not ask for the supplier's
// document.
void ReceivingNoteWindow::openPackaging()
{
    numberEdit->setEnabled(false);
    if (!supplierChosen())
        return;
    PackagingEntryDialog(*this).exec();
}

void ReceivingNoteWindow::addPartner()
{
    try {
        masterdata::NewPartnerDialog dialog(this);
        const QVariant added = dialog.addRow();
        // Code and shown text are read before the combo is bound again, because the new list need
        // not keep the selection; the else branch puts them back.
        const QVariant chosen = supplierCombo->boundValue();
        const QString shown = supplierCombo->currentText();
        bind(suppliers, m_supplierList);
        supplierCombo->bind(suppliers, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        // A correction keeps the note's supplier; a new note takes the
        // partner just added.
        if (!isCorrection() && added.isValid()) {
            // An index below 0 means the bound list has no row for this partner. The name is then
            // shown as plain text instead of leaving the field blank.
            supplierCombo->setBoundValue(added);
            if (supplierCombo->currentIndex() < 0)
                supplierCombo->setShownText(dialog.addedName());
            supplierCombo->setFocus();
        } else {
            supplierCombo->setBoundValue(chosen);
            if (supplierCombo->currentIndex() < 0)
                supplierCombo->setShownText(shown);
        }
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void ReceivingNoteWindow::changeArticle()
{
    // The line's own article: two articles may share a name.
    const int sifra = currentArticle();
    // Code 0 stands for no marked line, so the dialog is never opened for a change without an
    // article.
    if (sifra == 0) {
        kit::inform(this, QStringLiteral("Nema označenog artikla za promjenu."));
        return;
    }
    openItemDialog(int(ReceivingItemDialog::Mode::Promjena), noteNumber(), sifra);
}

// Both branches follow the same path: fill the dialog, wait for it to be accepted, spread, refresh
// the lines. A correction takes its sums from the posted note and writes to the posted lines; a
// new note starts from the window and writes to the lines held under the multiuser code.
void ReceivingNoteWindow::spreadCosts()
{
    HeaderCostsDialog dialog(*this);
    try {
        // Filled before it is shown; when the sums cannot be read, the dialog does not open and no
        // cost is spread.
        if (isCorrection())
            dialog.fillPostedSums(sumsOfPostedNote(database(), m_skladiste, m_godina, noteNumber()));
        else
            dialog.fillFromWindow();
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // Closing the dialog without "Prihvati" leaves every line's own
    // discount and costs as they are.
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        kit::BusyCursor busy;
        if (isCorrection())
            RasporediTroskoveKnjizene(database(), m_skladiste, m_godina, noteNumber(), troskovi, state().DebugMode);
        else
            RasporediTroskove(database(), m_skladiste, m_godina, noteNumber(), state().MultiuserSifra, troskovi);
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // The lines show their new purchase values also in a correction.
    linesWritten();
}

// Gathers the window's fields and the program state into the note to be posted. It writes nothing
// and throws Error when no supplier code is bound, which post() shows like a failed posting.
NewReceivingNote ReceivingNoteWindow::noteToPost() const
{
    NewReceivingNote note;
    note.skladiste = m_skladiste;
    note.godina = m_godina;
    note.typedNumber = noteNumber();
    note.datum = core::parseDate(dateEdit->text());
    // toInt() gives 0 for empty or non-numeric text, so only this flag tells a missing supplier
    // from a real code 0.
    bool chosen = false;
    note.sifraDobavljaca = supplierCombo->boundText().toInt(&chosen);
    if (!chosen)
        throw Error(QStringLiteral("Nije izabran dobavljač !"));
    note.dobavljac = supplierCombo->currentText();
    note.dokumentDobavljaca = documentEdit->text();
    note.datumDokumentaDobavljaca = core::parseDate(documentDateEdit->text());
    note.skladisnaMetoda = state().SkladisnaMetoda;
    note.valuta = SifraValute;
    note.datumValute = DatumValute;
    note.multiuser = state().MultiuserSifra;
    return note;
}

// Runs in a fixed order: the document check, the questions about header differences, the posting,
// then the follow-up work. Everything up to the posting may stop and leave the window open; after
// it the window closes whatever the follow-up steps report.
void ReceivingNoteWindow::post()
{
    const QString documentProblem = supplierDocumentProblem(documentEdit->text());
    if (!documentProblem.isEmpty()) {
        kit::inform(this, documentProblem);
        documentEdit->setFocus();
        return;
    }
    QStringList questions;
    try {
        questions = headerDifferenceQuestions(database(), troskovi, state().MultiuserSifra);
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // Each difference is asked about separately, and the first one not confirmed ends the attempt
    // before anything is posted.
    for (const QString &question : std::as_const(questions))
        if (!kit::ask(this, question, differenceQuestionTitle))
            return;

    // Declared outside the try block because the invoice handover and the number comparison below
    // still need it.
    NewReceivingNote note;
    try {
        kit::BusyCursor busy;
        note = noteToPost();
        // The number returned is the one the note really got and may differ from the typed one:
        // typed 12 and posted as 13, the user is told 13 at the end. Later steps must use this
        // number, not note.typedNumber.
        m_brojKojiSeKnjizi = postReceivingNote(database(), note, ZavisniTroskoviRS, state().DebugMode);
    } catch (const Error &error) {
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage);
        return;
    }

    // Posted: what follows cannot undo it, and tells its own failures.
    PrenesiUKnjiguURA(this, database(), note, m_brojKojiSeKnjizi, state().FormatBrojeva);
    // The temporary lines go only now, since a failed posting has already returned and left them
    // for another try. A failure here has its own catch, so the print and the closing still
    // follow.
    try {
        core::ObrisiPrivremene(database(), core::PrivremeneStavke::Primke, state().MultiuserSifra);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // The print tells its own failure.
    if (printCheck->isChecked())
        reports::IspisPrimkeGodine(m_skladiste, m_godina, m_brojKojiSeKnjizi, 1);
    if (note.typedNumber != m_brojKojiSeKnjizi)
        kit::inform(this, QStringLiteral("Primka je proknjižena pod brojem %1").arg(m_brojKojiSeKnjizi));
    // Set before close(), which sends the close event at once, so code run on closing already
    // finds the note marked as posted.
    PrimkaProknjizena = true;
    close();
}

// Returns true only when the number was stored and the lines were refreshed. A refused entry or a
// database error gives false.
bool ReceivingNoteWindow::writeLineNumber(int row, int column, const QString &typed)
{
    const std::optional<int> number = kit::typedLineNumber(this, column, typed);
    if (!number)
        return false;
    try {
        // The line is identified by its article code, read from the row by column name, and not by
        // its old line number.
        PromijeniRedniBrojStavke(database(), noteLines(), articleLines->value(row, QStringLiteral("SIFRA")).toInt(),
                                 *number);
        refreshLines();
    } catch (const Error &error) {
        kit::showError(this, error);
        return false;
    }
    return true;
}

void ReceivingNoteWindow::deleteArticleLine()
{
    // Only a new note lets its grids delete rows.
    if (!m_gridsDelete || isCorrection() || currentArticle() == 0)
        return;
    // Asked only after the guards above, so the Delete key does nothing at all in a correction or
    // without a marked line.
    if (!kit::ask(this, QStringLiteral("Želite li izbrisati stavku artikla ?")))
        return;
    brisanjeArtikla(*this);
}

void ReceivingNoteWindow::deletePackagingLine()
{
    // The same guards as for articles, but the marked line is looked up in the packaging grid,
    // with 0 again meaning none.
    if (!m_gridsDelete || isCorrection() || currentPackagingLine() == 0)
        return;
    if (!kit::ask(this, QStringLiteral("Želite li izbrisati stavku ambalaže ?")))
        return;
    brisanjeAmbalaze(*this);
}

} // namespace velto::purchasing
