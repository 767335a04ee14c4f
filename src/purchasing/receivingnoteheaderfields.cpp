// The header fields of the receiving-note window: what each accepts when
// it is left and, in a correction, its write into the posted note.
#include "purchasing/receivingnotewindow.h"

#include "core/numberformat.h"
#include "core/numbering.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "state/programstate.h"

#include <QLineEdit>

namespace velto::purchasing {

void ReceivingNoteWindow::leaveNumber()
{
    if (!numberEdit->isEnabled())
        return;
    try {
        const NumberCheck check = checkNoteNumber(database(), m_skladiste, m_godina, numberEdit->text());
        if (check.message.isEmpty())
            return;
        kit::inform(this, check.message);
        if (check.proposeNext)
            numberEdit->setText(QString::number(core::NoviBrojPrimke(database(), m_skladiste, m_godina, 1)));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void ReceivingNoteWindow::leaveDate()
{
    const DateCheck check = checkNoteDate(dateEdit->text(), true);
    if (!check.message.isEmpty())
        kit::inform(this, check.message);
    dateEdit->setText(check.text);
    writeHeader(HeaderField::Datum, core::parseDate(check.text), m_writtenDate, check.text);
}

void ReceivingNoteWindow::leaveDocumentDate()
{
    const DateCheck check = checkNoteDate(documentDateEdit->text(), false);
    if (!check.message.isEmpty())
        kit::inform(this, check.message);
    documentDateEdit->setText(check.text);
    writeHeader(HeaderField::DatumDokumentaDobavljaca, core::parseDate(check.text), m_writtenDocumentDate, check.text);
}

void ReceivingNoteWindow::leaveDocument()
{
    writeHeader(HeaderField::DokumentDobavljaca, documentEdit->text(), m_writtenDocument, documentEdit->text());
}

void ReceivingNoteWindow::leaveSupplier()
{
    if (!isCorrection())
        return;
    // A text that names no supplier leaves the note's supplier as it is.
    const QString code = supplierCombo->boundText();
    if (code.isEmpty())
        return;
    writeHeader(HeaderField::SifraDobavljaca, code.toInt(), m_writtenSupplier, code);
    setWindowTitle(QStringLiteral("Primka br.") + numberEdit->text() + QStringLiteral(" - ")
                   + supplierCombo->currentText());
}

void ReceivingNoteWindow::writeHeader(HeaderField field, const QVariant &value, QString &written, const QString &text)
{
    if (!isCorrection() || text == written)
        return;
    try {
        kit::BusyCursor busy;
        PromijeniZaglavljePrimke(database(), m_skladiste, m_godina, noteNumber(), field, value);
        written = text;
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::purchasing
