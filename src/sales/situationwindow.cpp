/*
 * Shows one situation with its documents and lets the user save it or start another document under
 * it. ispravak fills the window from a saved situation and switches it to correction. The number
 * field then drives the rest: the document list is read by it, a save writes to it and a new
 * document receives it. Activation of the window reads the list again, which is how documents
 * posted elsewhere come into view.
 */
#include "sales/situationwindow.h"

#include "core/correctionloading.h"
#include "core/documenttotals.h"
#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "production/orderopening.h"
#include "sales/itemisation.h"
#include "sales/salesdocumentopening.h"
#include "sales/situations.h"
#include "state/programstate.h"
#include "stock/notes/stocknoteopening.h"
#include "stock/stocktaking/writeoffopening.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSqlQueryModel>

#include <utility>

namespace velto::sales {

namespace {

// The kinds of document a situation gathers, each with its opening routine.
const std::pair<const char *, void (*)(const QVariant &)> documentKinds[] = {
    { "Račun", ZapocniRacun },
    { "Otpremnica", ZapocniOtpremnicu },
    { "Radni nalog", production::ZapocniRadniNalog },
    { "Radni nalog dorada", production::ZapocniRadniNalogDorada },
    { "Specifikacija", ZapocniSpecifikaciju },
    { "Rashod", stock::ZapocniRashod },
    { "Izdatnica", stock::ZapocniIzdatnicu },
    { "Povratnica", stock::ZapocniPovratnicu },
};

} // namespace

// Builds the controls and leaves the partner list unread; ispravak binds it.
SituationWindow::SituationWindow(QWidget *parent)
    : kit::DocumentWindow(state().PutanjaBaze, QStringLiteral("Form188"), QStringLiteral("Situacija"), parent)
    , m_partners(dataModel(QStringLiteral("Data1")))
    , m_documents(dataModel(QStringLiteral("Data2")))
    , m_numberEdit(named(new QLineEdit(this), "Text1"))
    , m_dateEdit(named(new QLineEdit(this), "Text2"))
    , m_partnerCombo(named(new kit::BoundCombo(this), "DBCombo1"))
    , m_descriptionEdit(named(new QLineEdit(this), "Text3"))
    , m_documentGrid(named(new kit::BoundGrid(this), "DBGrid1"))
    , m_documentKindCombo(named(new QComboBox(this), "Combo1"))
    , m_addButton(named(new QPushButton(QStringLiteral("Dodaj"), this), "Command2"))
    , m_deleteButton(named(new QPushButton(QStringLiteral("Briši"), this), "Command3"))
    , m_printButton(named(new QPushButton(QStringLiteral("Ispis"), this), "Command4"))
    , m_saveButton(named(new QPushButton(QStringLiteral("Snimi"), this), "Command1"))
{
    m_documentGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_documentGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The model is set once and stays the same; PrikaziDokumente only gives it a new result.
    m_documentGrid->setModel(m_documents);
    // Added in the order of the table, because Dodaj takes the combo's index as the index into
    // documentKinds.
    for (const auto &kind : documentKinds)
        m_documentKindCombo->addItem(QString::fromUtf8(kind.first));
    setDocumentFields(m_numberEdit, m_dateEdit);
    kit::enterMovesFocus(this);
    connect(m_saveButton, &QPushButton::clicked, this, &SituationWindow::Snimi);
    connect(m_addButton, &QPushButton::clicked, this, &SituationWindow::Dodaj);

    (new kit::Proportions(this))
        ->place(named(new QLabel(QStringLiteral("Broj :"), this), "Label1"), 0.02, 0.02, 0.06)
        .place(m_numberEdit, 0.08, 0.02, 0.08)
        .place(named(new QLabel(QStringLiteral("Datum :"), this), "Label2"), 0.18, 0.02, 0.06)
        .place(m_dateEdit, 0.24, 0.02, 0.10)
        .place(named(new QLabel(QStringLiteral("Partner :"), this), "Label3"), 0.36, 0.02, 0.07)
        .place(m_partnerCombo, 0.43, 0.02, 0.30)
        .place(named(new QLabel(QStringLiteral("Opis :"), this), "Label4"), 0.02, 0.08, 0.06)
        .place(m_descriptionEdit, 0.08, 0.08, 0.65)
        .place(m_documentGrid, 0.02, 0.15, 0.96, 0.72)
        .place(m_documentKindCombo, 0.02, 0.90, 0.20)
        .place(m_addButton, 0.23, 0.90, 0.10)
        .place(m_deleteButton, 0.34, 0.90, 0.10)
        .place(m_printButton, 0.66, 0.90, 0.10)
        .place(m_saveButton, 0.77, 0.90, 0.10);
}

void SituationWindow::ispravak(const SituationCorrection &c)
{
    // The list is bound before the partner's name is put into the combo further down.
    bind(m_partners, QStringLiteral("SELECT * FROM PARTNERI ORDER BY ") + db::croatianKey(QStringLiteral("NAZIV")));
    m_partnerCombo->bind(m_partners, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    m_descriptionEdit->setText(c.opis);
    setTag(QLatin1String(core::correctionTag));
    showPosted(c.broj, c.datum);
    // Set by name, as SituationCorrection holds no code; an empty name stands for a situation
    // without a partner.
    m_partnerCombo->setShownText(c.partner);
    for (QPushButton *button : { m_saveButton, m_addButton, m_deleteButton, m_printButton })
        button->setEnabled(true);
    setWindowTitle(c.Caption);
}

void SituationWindow::PrikaziDokumente()
{
    bool numeric = false;
    // Text that is no whole number, empty text included, leaves the grid as it is. No message is
    // shown, because this runs on each activation, even with a number half typed.
    const int broj = m_numberEdit->text().trimmed().toInt(&numeric);
    if (!numeric)
        return;
    try {
        // The three parameters limit the documents to one situation of the current warehouse and
        // year; the same number in another year is a different situation.
        bind(m_documents,
            core::ItemBinding { QStringLiteral("DokumentiSituacije"),
                { { QStringLiteral("paramSkladiste"), state().SifraSkladista },
                    { QStringLiteral("paramGodina"), state().GodinaKnjizenja },
                    { QStringLiteral("paramSituacija"), broj } },
                {} });
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

bool SituationWindow::event(QEvent *event)
{
    // Reached when the window stands on its own; inside the main window the connection made in
    // showEvent does this work.
    if (event->type() == QEvent::WindowActivate)
        PrikaziDokumente();
    return kit::DocumentWindow::event(event);
}

void SituationWindow::showEvent(QShowEvent *event)
{
    // Inside the main window the frame, not this window, is activated.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()); frame && !m_followsActivation) {
        // The frame becomes the parent only after construction, so the connection is made on
        // showing. The flag keeps it to one: without it, a window shown three times would read its
        // documents three times per activation.
        connect(frame, &QMdiSubWindow::aboutToActivate, this, &SituationWindow::PrikaziDokumente);
        m_followsActivation = true;
    }
    kit::DocumentWindow::showEvent(event);
}

void SituationWindow::Snimi()
{
    const QDate datum = core::parseDate(m_dateEdit->text());
    // Checked before the database is touched, so that a wrong date puts the user back in its field
    // and nothing is written.
    if (!datum.isValid()) {
        kit::inform(this, QStringLiteral("Datum nije ispravno upisan."));
        m_dateEdit->setFocus();
        return;
    }
    try {
        // An emptied field means no partner, even if the combo still holds a code. The null is
        // passed on and the situation is saved without one.
        const QVariant partner = m_partnerCombo->boundText().isEmpty() ? QVariant() : m_partnerCombo->boundValue();
        // The number in the field decides which row is written. With situation 7 shown and 8 typed
        // over it, row 8 is changed or added and row 7 stays as it was.
        SnimiSituaciju(database(), state().SifraSkladista, state().GodinaKnjizenja,
            core::wholeNumber(m_numberEdit->text()), datum, partner, m_descriptionEdit->text());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void SituationWindow::Dodaj()
{
    // With no kind chosen the index is -1, which the table below has no entry for.
    const int kind = m_documentKindCombo->currentIndex();
    if (kind < 0)
        return;
    try {
        // The number is read inside the try block, so an Error from reading it is shown just like
        // one from opening the document.
        documentKinds[kind].second(core::wholeNumber(m_numberEdit->text()));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::sales
