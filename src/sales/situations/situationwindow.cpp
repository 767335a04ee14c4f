/*
 * Edits one situation and gathers documents under it. The same window serves new situations and,
 * once ispravak has filled it, the correction of a saved one; that and the number saved last
 * decide whether a save changes a row or adds one. The number field ties the steps together: a
 * save may alter it, the document list is read by it and new documents are started under it. The
 * list is read again after a save, after a removal and on activation, so documents posted from
 * other windows appear.
 */
#include "sales/situations/situationwindow.h"

#include "core/correctionloading.h"
#include "core/documenttotals.h"
#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "masterdata/newpartnerdialog.h"
#include "production/orderopening.h"
#include "sales/itemisations/itemisation.h"
#include "sales/salesdocumentopening.h"
#include "sales/situations/situations.h"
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
#include <QSqlRecord>
#include <QSqlQueryModel>

#include <utility>

namespace velto::sales {

namespace {

// A kind whose document names no partner of its own.
template<void (*open)(const QVariant &)>
void withoutPartner(const QVariant &situacija, const core::ComboChoice &)
{
    // Drops the partner to bring a routine with one argument to the shape the table needs. The
    // routine is a template argument, so each instance is a plain function pointer.
    open(situacija);
}

// The kinds of document a situation gathers, each with its opening routine;
// an invoice and a delivery note are for the situation's partner.
const std::pair<const char *, void (*)(const QVariant &, const core::ComboChoice &)> documentKinds[] = {
    { "Račun", ZapocniRacunSituacije },
    { "Otpremnica", ZapocniOtpremnicuSituacije },
    { "Radni nalog", withoutPartner<production::ZapocniRadniNalog> },
    { "Radni nalog dorada", withoutPartner<production::ZapocniRadniNalogDorada> },
    { "Specifikacija", withoutPartner<ZapocniSpecifikaciju> },
    { "Rashod", withoutPartner<stock::ZapocniRashod> },
    { "Izdatnica", withoutPartner<stock::ZapocniIzdatnicu> },
    { "Povratnica", withoutPartner<stock::ZapocniPovratnicu> },
};

// The names keep the order of documentKinds. Dodaj uses the combo's index directly on that table,
// so sorting the names here would open the wrong kind of document.
QStringList documentKindNames()
{
    QStringList names;
    for (const auto &kind : documentKinds)
        names << QString::fromUtf8(kind.first);
    return names;
}

} // namespace

// Builds the controls but runs neither readPartners nor PrikaziDokumente. Whoever creates the
// window has to have the partners read before one can be chosen.
SituationWindow::SituationWindow(QWidget *parent)
    : kit::DocumentWindow(state().PutanjaBaze, QStringLiteral("Form188"), QStringLiteral("Situacija"), parent)
    , m_partners(dataModel(QStringLiteral("Data1")))
    , m_documents(dataModel(QStringLiteral("Data2")))
    , m_numberEdit(kit::lineEdit(this, "Text1", "Broj dokumenta možete izmijeniti"))
    , m_dateEdit(kit::lineEdit(this, "Text2"))
    , m_partnerCombo(kit::boundCombo(this, "DBCombo1", "Izaberite partnera"))
    , m_newPartnerButton(kit::button(this, "Command5", "...", "Kliknite ovdje za upis novog partnera"))
    , m_descriptionEdit(kit::lineEdit(this, "Text3"))
    , m_documentGrid(named(new kit::BoundGrid(this), "DBGrid1"))
    , m_documentKindCombo(kit::choiceList(this, "Combo1", documentKindNames(), "Vrsta dokumenta"))
    , m_addButton(kit::button(this, "Command2", "Dodaj", "Kliknite ovdje za dodavanje dokumenta na situaciju"))
    , m_deleteButton(
          kit::button(this, "Command3", "Briši", "Kliknite ovdje za brisanje izabranog dokumenta sa situacije"))
    , m_printButton(kit::button(this, "Command4", "Ispis"))
    , m_saveButton(kit::button(this, "Command1", "Snimi", "Kliknite ovdje za snimanje"))
{
    m_documentGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Brisi acts on the current row as a whole, whichever of its cells was clicked.
    m_documentGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_documentGrid->setModel(m_documents);
    // No print of a single situation exists.
    m_printButton->hide();
    // A new situation takes documents once it is saved.
    m_addButton->setEnabled(false);
    // A successful save or ispravak turns both buttons on.
    m_deleteButton->setEnabled(false);
    setDocumentFields(m_numberEdit, m_dateEdit);
    kit::enterMovesFocus(this);
    kit::setTabOrder({ m_dateEdit, m_partnerCombo, m_descriptionEdit, m_addButton, m_saveButton, m_deleteButton,
        m_newPartnerButton, m_numberEdit, m_documentGrid, m_documentKindCombo });
    connect(m_saveButton, &QPushButton::clicked, this, &SituationWindow::Snimi);
    connect(m_addButton, &QPushButton::clicked, this, &SituationWindow::Dodaj);
    connect(m_deleteButton, &QPushButton::clicked, this, &SituationWindow::Brisi);
    connect(m_newPartnerButton, &QPushButton::clicked, this, &SituationWindow::addPartner);

    (new kit::Proportions(this))
        ->place(kit::label(this, "Label1", "Broj :"), 0.05, 0.02, 0.2)
        .place(m_numberEdit, 0.25, 0.02, 0.12)
        .place(kit::label(this, "Label3", "Partner :"), 0.42, 0.02, 0.2)
        .place(m_partnerCombo, 0.62, 0.02, 0.29)
        .place(m_newPartnerButton, 0.91, 0.02, 0.04)
        .place(kit::label(this, "Label2", "Datum :"), 0.05, 0.08, 0.2)
        .place(m_dateEdit, 0.25, 0.08, 0.12)
        .place(kit::label(this, "Label4", "Opis :"), 0.42, 0.08, 0.2)
        .place(m_descriptionEdit, 0.62, 0.08, 0.33)
        .place(m_documentGrid, 0.05, 0.15, 0.9, 0.66)
        .place(m_printButton, 0.05, 0.9, 0.14)
        .place(m_deleteButton, 0.36, 0.9, 0.14)
        .place(m_documentKindCombo, 0.51, 0.9, 0.14)
        .place(m_addButton, 0.66, 0.9, 0.14)
        .place(m_saveButton, 0.81, 0.9, 0.14);
    // The button was placed without a height, so it takes that of the combo beside it.
    m_newPartnerButton->setFixedHeight(m_partnerCombo->sizeHint().height());
    m_dateEdit->setFocus();
}

void SituationWindow::readPartners()
{
    // Taken before the list is bound again, since binding may lose the choice.
    const QVariant chosen = m_partnerCombo->boundValue();
    bind(m_partners, QStringLiteral("SELECT * FROM PARTNERI ORDER BY ") + db::croatianKey(QStringLiteral("NAZIV")));
    m_partnerCombo->bind(m_partners, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    // On the first read nothing is chosen yet, and the combo stays as the binding left it.
    if (chosen.isValid())
        m_partnerCombo->setBoundValue(chosen);
}

void SituationWindow::ispravak(const SituationCorrection &c)
{
    readPartners();
    m_descriptionEdit->setText(c.opis);
    setTag(QLatin1String(core::correctionTag));
    showPosted(c.broj, c.datum);
    // Set by name, because SituationCorrection carries no partner code.
    m_partnerCombo->setShownText(c.partner);
    for (QPushButton *button : { m_saveButton, m_addButton, m_deleteButton, m_printButton })
        button->setEnabled(true);
    setWindowTitle(c.Caption);
}

void SituationWindow::PrikaziDokumente()
{
    bool numeric = false;
    // Empty text or letters leave numeric false. The grid then keeps what it shows and no message
    // appears, as this also runs on each activation, when a number may be half typed.
    const int broj = m_numberEdit->text().trimmed().toInt(&numeric);
    if (!numeric)
        return;
    try {
        // Brisi reads the columns Dokument, IRA and Broj of this result by name.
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
    // Covers a window that stands on its own; the event goes on to the base class in either case.
    if (event->type() == QEvent::WindowActivate)
        PrikaziDokumente();
    return kit::DocumentWindow::event(event);
}

void SituationWindow::showEvent(QShowEvent *event)
{
    // Inside the main window the frame, not this window, is activated.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()); frame && !m_followsActivation) {
        // Connected on showing, since the frame is not yet the parent in the constructor. A window
        // can be shown many times, and without the flag each showing would add a connection and
        // one more reading per activation.
        connect(frame, &QMdiSubWindow::aboutToActivate, this, &SituationWindow::PrikaziDokumente);
        m_followsActivation = true;
    }
    kit::DocumentWindow::showEvent(event);
}

// In a new window saved as 7, another save with 7 in the field changes that situation, while
// typing 8 adds a new one and makes 8 the number remembered. The test against 0 keeps a typed 0
// from passing for a saved number before the first save. A correction always saves as Existing.
void SituationWindow::Snimi()
{
    // A date that is not one fails the save as any other cause does.
    const QDate datum = core::parseDate(m_dateEdit->text());
    try {
        // Inside the try block, so that an Error from reading the number is shown like a failed
        // save.
        const int typed = core::wholeNumber(m_numberEdit->text());
        // A correction, and the new situation this window saved, are
        // changed; any other number of a new window is a new situation.
        const SituationSave save = isCorrection() || (m_savedNumber != 0 && typed == m_savedNumber)
            ? SituationSave::Existing
            : SituationSave::New;
        // An emptied field counts as no partner even if the combo still holds a code;
        // SnimiSituaciju then refuses the save.
        const QVariant partner = m_partnerCombo->boundText().isEmpty() ? QVariant() : m_partnerCombo->boundValue();
        const int broj = SnimiSituaciju(database(), state().SifraSkladista, state().GodinaKnjizenja, typed, datum,
            partner, m_descriptionEdit->text(), save);
        // With 7 typed and 9 returned, the field changes to 9. Otherwise the list, Dodaj and the
        // next save would work on the situation that already had number 7.
        if (broj != typed) {
            m_numberEdit->setText(QString::number(broj));
            kit::inform(this, QStringLiteral("Situacija je snimljena pod brojem %1").arg(broj));
        }
        if (!isCorrection())
            m_savedNumber = broj;
    } catch (const Error &error) {
        kit::showFailedPosting(this, error);
        return;
    }
    // Reached only after a save that went through; a failed one leaves the buttons as they were.
    m_addButton->setEnabled(true);
    m_deleteButton->setEnabled(true);
    m_printButton->setEnabled(true);
    PrikaziDokumente();
}

// The partner comes from the saved row and not from the combo: if the situation was saved for Alfa
// and Beta is chosen but not yet saved, the document is started for Alfa.
void SituationWindow::Dodaj()
{
    // The index is -1 when no kind is chosen, and it must not reach the table below.
    const int kind = m_documentKindCombo->currentIndex();
    if (kind < 0)
        return;
    try {
        const int broj = core::wholeNumber(m_numberEdit->text());
        // The partner the situation was saved with.
        const std::optional<SituationDetails> saved
            = procitajSituaciju(database(), state().SifraSkladista, state().GodinaKnjizenja, broj);
        // Stays empty when the number has no saved situation or its partner has no name; the
        // document is opened all the same.
        core::ComboChoice partner;
        if (saved && !saved->partner.isEmpty())
            partner = { saved->sifraPartnera, saved->partner };
        documentKinds[kind].second(broj, partner);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void SituationWindow::Brisi()
{
    const QModelIndex current = m_documentGrid->currentIndex();
    // Keeps record() from being asked for a row the model does not have, which would give no kind
    // and no number.
    if (!current.isValid() || current.row() >= m_documents->rowCount()) {
        kit::inform(this, QStringLiteral("Nema označene stavke za brisanje."));
        return;
    }
    const QSqlRecord row = m_documents->record(current.row());
    try {
        // The document itself is not deleted, only its link to the situation. IRA counts for
        // invoices only.
        IzvadiDokumentSaSituacije(database(), state().SifraSkladista, state().GodinaKnjizenja,
            row.value(QStringLiteral("Dokument")).toString(), row.value(QStringLiteral("IRA")).toInt(),
            row.value(QStringLiteral("Broj")).toInt());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // Runs after an error too, so the grid shows what the database holds.
    PrikaziDokumente();
}

void SituationWindow::addPartner()
{
    // The value is invalid when no partner was added; the list is read again even then.
    const QVariant added = masterdata::NewPartnerDialog(this).addRow();
    try {
        readPartners();
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // A correction keeps its partner.
    if (!isCorrection() && added.isValid()) {
        // Works only after readPartners, since the list bound before did not hold the new partner.
        m_partnerCombo->setBoundValue(added);
        m_partnerCombo->setFocus();
    }
}

} // namespace velto::sales
