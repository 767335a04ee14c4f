/*
 * Lets the user choose a partner and prints that partner's envelope. The window keeps a connection
 * of its own, opened in the constructor; if that fails, m_db stays null and the next reading or
 * printing tries again. Adding a partner rereads the list before the new one is selected. Printing
 * passes the chosen code to kovertaPartnera, which checks it against the database, and the window
 * closes only when no error came back.
 */
#include "admin/envelopewindow.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "masterdata/newpartnerdialog.h"
#include "reports/engine/report.h"
#include "reports/engine/reporterror.h"
#include "reports/limits/reportpicks.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportsteps.h"
#include "state/programstate.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QSqlQueryModel>

namespace velto::admin {

reports::Report kovertaPartnera(db::Database &db, int partner)
{
    // A code of 0 or less is refused without a query. This also covers an empty choice, because
    // print() converts the combo's value with toInt(), which gives 0 for an empty value.
    if (partner <= 0 || !db.scalar(QStringLiteral("SELECT 1 FROM PARTNERI WHERE SIFRA = ?"), { partner }).isValid())
        throw Error(QStringLiteral("Nije izabran partner !"));
    reports::Izbor izbor;
    // The selection holds this one code, so the report is limited to a single partner.
    izbor.sifre = { partner };
    reports::ReportRequest request;
    request.name = QStringLiteral("koverte.rpt");
    return reports::izvjestajIzbora(db, { { reports::Oznake::Partneri, izbor } }, request);
}

EnvelopeWindow::EnvelopeWindow(QWidget *parent)
    : QWidget(parent)
    , partnerCombo(new kit::BoundCombo(this))
    , newPartnerButton(new QPushButton(QStringLiteral("..."), this))
    , acceptButton(new QPushButton(QStringLiteral("Prihvati"), this))
    , m_partners(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form67"));
    setWindowTitle(QStringLiteral("Ispis koverte"));
    // Closing destroys the object, so it has to be created with new, and nothing may use its
    // members after close().
    setAttribute(Qt::WA_DeleteOnClose);
    partnerCombo->setObjectName(QStringLiteral("DBCombo1"));
    newPartnerButton->setObjectName(QStringLiteral("Command2"));
    acceptButton->setObjectName(QStringLiteral("Command1"));
    partnerCombo->setToolTip(QStringLiteral("Izaberite partnera za kojeg želite ispisati kovertu"));
    newPartnerButton->setToolTip(QStringLiteral("Kliknite ovdje za upis novog partnera"));
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za ispis kuverte"));
    partnerCombo->installEventFilter(this);

    // The window is centred in the area the desktop leaves free. With 1920 x 1040 at origin 0,0 it
    // gets x 384, y 312, width 1152 and height 416.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        setGeometry(area.x() + area.width() / 5, area.y() + area.height() * 3 / 10, area.width() * 3 / 5,
            area.height() * 2 / 5);
    }
    (new kit::Proportions(this))
        ->place(partnerCombo, 0.05, 0.35, 0.83)
        .place(newPartnerButton, 0.88, 0.35, 0.07)
        .place(acceptButton, 0.75, 0.70, 0.20);
    newPartnerButton->setFixedHeight(partnerCombo->sizeHint().height());

    connect(newPartnerButton, &QPushButton::clicked, this, &EnvelopeWindow::addPartner);
    connect(acceptButton, &QPushButton::clicked, this, &EnvelopeWindow::print);
    // The error is caught here so that it does not leave the constructor: the window still opens,
    // and its buttons are already connected.
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        readPartners();
        partnerCombo->setCurrentIndex(-1);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// The model is a child of the window, and children are destroyed in the base destructor, after the
// member m_db. Clearing it here releases its query while the connection is still open.
EnvelopeWindow::~EnvelopeWindow()
{
    // The rows go before the connection they were read on.
    m_partners->clear();
}

bool EnvelopeWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the partner list goes on to "Prihvati" and prints nothing.
    if (watched == partnerCombo && event->type() == QEvent::KeyPress) {
        // Qt reports the main Enter key and the one on the keypad as different keys, so both are
        // tested. Returning true keeps the key from the combo.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            acceptButton->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void EnvelopeWindow::readPartners()
{
    if (!m_db)
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
    kit::showRows(m_partners, m_db->select(QStringLiteral("SELECT * FROM PARTNERI ORDER BY NAZIV")));
    partnerCombo->bind(m_partners, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
}

void EnvelopeWindow::addPartner()
{
    // The dialog is finished before the list is read again, so a partner just saved is among the
    // rows when its code is selected below.
    const QVariant added = masterdata::NewPartnerDialog(this).addRow();
    try {
        readPartners();
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    if (added.isValid())
        partnerCombo->setBoundValue(added);
    partnerCombo->setFocus();
}

void EnvelopeWindow::print()
{
    kit::setStatusText(QStringLiteral(" Ispis Koverti"));
    try {
        kit::BusyCursor busy;
        if (!m_db)
            m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        // An error thrown here unwinds the busy cursor before a handler shows its message. Both
        // handlers return ahead of close(), which leaves the window open for another try.
        reports::reportControl().print(kovertaPartnera(*m_db, partnerCombo->boundValue().toInt()));
    } catch (const reports::ReportError &error) {
        reports::tellReportFailure(error);
        return;
    } catch (const Error &error) {
        // Without a partner nothing is printed and the window stays.
        kit::showError(this, error);
        partnerCombo->setFocus();
        return;
    }
    close();
}

} // namespace velto::admin
