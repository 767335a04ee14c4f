#include "sales/salesdocumentfields.h"

#include "core/documentdate.h"
#include "core/numberformat.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/datefield.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "sales/posting/documentnumber.h"
#include "sales/posting/posteddate.h"
#include "sales/salesdocumentgrids.h"
#include "sales/salesdocumentwindow.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace velto::sales {

SalesDocumentFields::SalesDocumentFields(SalesDocumentWindow &window)
    : QObject(&window)
    , m_window(window)
{
    kit::whenLeft(window.numberEdit, [this] { numberLeft(); });
    kit::whenLeft(window.dateEdit, [this] { dateLeft(); });
    window.dateEdit->installEventFilter(this);
}

bool SalesDocumentFields::eventFilter(QObject *watched, QEvent *event)
{
    // Coming back to the window is no new entering: what was typed before
    // still counts as a change. The window's first activation is.
    if (watched == m_window.dateEdit && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (!m_enteredDate || (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason))
            m_enteredDate = m_window.dateEdit->text();
    }
    return false;
}

void SalesDocumentFields::numberLeft()
{
    try {
        const ProvjeraBroja checked
            = provjeriBrojDokumenta(m_window.database(), m_window.numeracija(), m_window.numberEdit->text());
        if (checked.poruka.isEmpty())
            return;
        m_window.numberEdit->setText(QString::number(checked.prijedlog));
        kit::inform(&m_window, checked.poruka);
    } catch (const Error &error) {
        kit::showError(&m_window, error);
    }
}

void SalesDocumentFields::dateLeft()
{
    // A new document's date is read from the field when it is posted.
    const QDate datum = kit::checkDocumentDate(&m_window, m_window.dateEdit);
    if (!m_window.isCorrection() || (m_enteredDate && datum == core::parseDate(*m_enteredDate)))
        return;
    // A kind not named here is left alone.
    const std::optional<core::SalesDocument> vrsta = postedKind(m_window);
    if (!vrsta)
        return;
    try {
        kit::BusyCursor busy;
        PromijeniDatumDokumenta(m_window.database(), *vrsta, m_window.documentKey(), datum);
        m_enteredDate = m_window.dateEdit->text();
    } catch (const Error &error) {
        kit::showError(&m_window, error);
    }
}

} // namespace velto::sales
