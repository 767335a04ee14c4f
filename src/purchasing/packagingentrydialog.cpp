/*
 * Supplies the receiving-note part of the shared packaging dialog: write() puts the line on the
 * window's note, and accept() lets the window catch up before the base class finishes.
 */
#include "purchasing/packagingentrydialog.h"

#include "purchasing/receivingnotelines.h"
#include "purchasing/receivingnotewindow.h"

namespace velto::purchasing {

PackagingEntryDialog::PackagingEntryDialog(ReceivingNoteWindow &window)
    : stock::PackagingKindDialog(
        QStringLiteral("Form50"), QStringLiteral("Upis ambalaže ( za evidentno praćenje )"), &window)
    , m_window(window)
{ }

void PackagingEntryDialog::write(db::Database &db, int ambalaza, double kolicina)
{
    // Fetched at each write, so the line follows the note's state at that moment.
    const NoteLines note = m_window.noteLines();
    UpisiAmbalazuNaPrimku(db, note, note.posted() ? 0 : m_window.noteNumber(), ambalaza, kolicina);
}

void PackagingEntryDialog::accept()
{
    // Also after a failed write, which the dialog has shown.
    m_window.linesWritten();
    stock::PackagingKindDialog::accept();
}

} // namespace velto::purchasing
