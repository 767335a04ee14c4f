/*
 * Runs one window in two modes, writing a new letter and correcting a saved one. The constructor
 * sets up the controls for a new letter; bindNew or ispravak then fills them, and isCorrection()
 * steers the handlers. A new letter takes its skladiste and year from the program state, is saved
 * whole by accept, and the window closes. A correction keeps both values from the letter it was
 * given, and writes the date and the text separately under the number shown in the field.
 */
#include "admin/letterwindow.h"

#include "admin/letters.h"
#include "core/correctionloading.h"
#include "core/numbering.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/datefield.h"
#include "kit/leaving.h"
#include "masterdata/newpartnerdialog.h"
#include "reports/prints/documentprints.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "state/programstate.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::admin {

LetterWindow::LetterWindow(QWidget *parent)
    : kit::DocumentWindow(state().PutanjaBaze, QStringLiteral("Form64"), QStringLiteral("Dopis"), parent)
    , m_partners(dataModel(QStringLiteral("Data1")))
    , m_numberEdit(named(new QLineEdit(this), "Text3"))
    , m_dateEdit(named(new QLineEdit(this), "Text1"))
    , m_partnerCombo(named(new kit::BoundCombo(this), "DBCombo1"))
    , m_newPartnerButton(named(new QPushButton(QStringLiteral("..."), this), "Command3"))
    , m_textEdit(named(new QPlainTextEdit(this), "Text2"))
    , m_printCheck(named(new QCheckBox(QStringLiteral(" Ispis dokumenta"), this), "Check1"))
    , m_printButton(named(new QPushButton(QStringLiteral("Ispis"), this), "Command2"))
    , m_acceptChangesButton(named(new QPushButton(QStringLiteral("Prihvati izmjene"), this), "Command4"))
    , m_acceptButton(named(new QPushButton(QStringLiteral("Prihvati"), this), "Command1"))
{
    auto *numberLabel = named(new QLabel(QStringLiteral("Dopis br. :"), this), "Label1");
    auto *dateLabel = named(new QLabel(QStringLiteral("Datum :"), this), "Label2");
    auto *partnerLabel = named(new QLabel(QStringLiteral("Partner :"), this), "Label3");
    // Both buttons work on a letter that is already saved, so they start hidden; ispravak shows
    // them and hides the print check box.
    m_printButton->setVisible(false);
    m_acceptChangesButton->setVisible(false);
    setDocumentFields(m_numberEdit, m_dateEdit);
    kit::enterMovesFocus(this);
    connect(m_acceptChangesButton, &QPushButton::clicked, this, &LetterWindow::saveTextChanges);
    connect(m_printButton, &QPushButton::clicked, this, &LetterWindow::printSaved);
    connect(m_acceptButton, &QPushButton::clicked, this, &LetterWindow::accept);
    connect(m_newPartnerButton, &QPushButton::clicked, this, &LetterWindow::addPartner);
    kit::whenLeft(m_numberEdit, [this] { leaveNumber(); });
    // Corrections skip this check because ispravak gives their date changes to writeDateChanges.
    kit::whenLeft(m_dateEdit, [this] {
        if (!isCorrection())
            kit::checkDocumentDate(this, m_dateEdit);
    });
    m_numberEdit->setToolTip(QStringLiteral("Broj dokumenta možete izmijeniti"));
    m_dateEdit->setToolTip(
        QStringLiteral("Ovdje upišite datum dopisa u formatu koji je određen u Control Panelu"));
    m_partnerCombo->setToolTip(QStringLiteral("Izaberite partnera"));
    m_newPartnerButton->setToolTip(QStringLiteral("Ovdje kliknite za upis novog partnera"));
    m_textEdit->setToolTip(QStringLiteral("Klikom na desnu tipku miša dobivate Copy/Paste mogućnosti"));
    m_printCheck->setToolTip(QStringLiteral("Kliknite ovdje za ispis dopisa odmah nakon spremanja"));
    m_acceptChangesButton->setToolTip(QStringLiteral("Ovdje kliknite za prihvat izmjena u tekstu dopisa"));
    m_printButton->setToolTip(QStringLiteral("Kliknite ovdje za ispis dopisa"));
    m_acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za spremanje dopisa"));

    (new kit::Proportions(this))
        ->place(numberLabel, 0.02, 0.02, 0.08)
        .place(m_numberEdit, 0.10, 0.02, 0.08)
        .place(dateLabel, 0.20, 0.02, 0.06)
        .place(m_dateEdit, 0.26, 0.02, 0.10)
        .place(partnerLabel, 0.38, 0.02, 0.07)
        .place(m_partnerCombo, 0.45, 0.02, 0.40)
        .place(m_newPartnerButton, 0.86, 0.02, 0.04)
        .place(m_textEdit, 0.02, 0.08, 0.96, 0.80)
        .place(m_printCheck, 0.02, 0.91, 0.16)
        .place(m_printButton, 0.50, 0.90, 0.14)
        .place(m_acceptChangesButton, 0.66, 0.90, 0.16)
        .place(m_acceptButton, 0.84, 0.90, 0.14);
    kit::tabAfter(m_partnerCombo, m_newPartnerButton);
}

// Expects a newly built window: the controls disabled or hidden here are not turned back by
// bindNew.
void LetterWindow::ispravak(const LetterCorrection &c)
{
    // No sorting is needed, as the disabled combo offers no choice; bindNew sorts the same table
    // by name.
    bind(m_partners, QStringLiteral("SELECT * FROM PARTNERI"));
    m_partnerCombo->bind(m_partners, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    m_textEdit->setPlainText(c.tekst);
    setTag(QLatin1String(core::correctionTag));
    showPosted(c.broj, c.datum);
    m_partnerCombo->setShownText(c.partner);
    m_partnerCombo->setEnabled(false);
    m_acceptButton->setEnabled(false);
    m_newPartnerButton->setEnabled(false);
    m_printButton->setVisible(true);
    m_acceptChangesButton->setVisible(true);
    m_printCheck->setVisible(false);
    setWindowTitle(c.Caption);

    // Taken from the letter and not from state(), so that date, text and print reach the letter
    // shown even when the program is set to another year.
    m_skladiste = c.skladiste;
    m_godina = c.godina;
    // The callback reads the members and the number field when it is called, not now.
    writeDateChanges([this](const QDate &datum) {
        PromijeniDatumDopisa(database(), m_skladiste, m_godina, numberField()->text().toInt(), datum);
    });
}

void LetterWindow::bindNew()
{
    bind(m_partners, QStringLiteral("SELECT * FROM PARTNERI ORDER BY NAZIV"));
    m_partnerCombo->bind(m_partners, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    // Index -1 leaves the partner open, so the first name of the list is not taken by oversight.
    m_partnerCombo->setCurrentIndex(-1);
    m_textEdit->clear();
    m_printCheck->setChecked(false);
}

void LetterWindow::leaveNumber()
{
    // A saved letter's own number would be found as already used, so only new letters are checked.
    if (isCorrection())
        return;
    const ProgramState &s = state();
    bool ok = false;
    // An empty field, letters or a number beyond int leave ok false; 0 and -5 convert but fail the
    // sign test below. Outer spaces do not matter: " 12 " is read as 12.
    const int typed = m_numberEdit->text().trimmed().toInt(&ok);
    try {
        QString refusal;
        if (!ok || typed <= 0)
            refusal = QStringLiteral("Nije ispravno upisan broj !");
        else if (postojiDopis(database(), s.SifraSkladista, s.GodinaKnjizenja, typed))
            refusal = QStringLiteral("Dopis pod ovim brojem je već napravljen !");
        if (refusal.isEmpty())
            return;
        kit::inform(this, refusal);
        // The proposal uses the same skladiste and year as the check above. If either query
        // throws, the typed number stays in the field.
        m_numberEdit->setText(
            QString::number(core::NoviBroj(database(), core::Dokument::Dopis, s.SifraSkladista, s.GodinaKnjizenja)));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void LetterWindow::accept()
{
    if (isCorrection())
        return;
    const ProgramState &s = state();
    NewLetter letter;
    letter.skladiste = s.SifraSkladista;
    letter.godina = s.GodinaKnjizenja;
    letter.broj = m_numberEdit->text().trimmed().toInt();
    letter.datum = kit::checkDocumentDate(this, m_dateEdit);
    letter.partner = m_partnerCombo->boundValue().toInt();
    letter.tekst = m_textEdit->toPlainText();
    // UpisiDopis returns the number the letter was saved under, which may differ from the typed
    // one. With 15 typed and 16 returned, the print uses 16 and the message names 16.
    int broj = 0;
    try {
        // Its scope ends with the try block, so the busy cursor is gone before an error is shown.
        kit::BusyCursor busy;
        broj = UpisiDopis(database(), letter);
    } catch (const Error &error) {
        // Nothing was saved: the letter stays in its window.
        kit::showError(this, error);
        return;
    }
    if (m_printCheck->isChecked())
        reports::IspisDopisa(s.SifraSkladista, broj, 1);
    if (broj != letter.broj)
        kit::inform(this, QStringLiteral("Dopis je snimljen pod brojem %1").arg(broj));
    close();
}

void LetterWindow::addPartner()
{
    const QVariant added = masterdata::NewPartnerDialog(this).addRow();
    try {
        // The list is read again before the selection, since setBoundValue needs the new partner's
        // row to be there.
        bind(m_partners, QStringLiteral("SELECT * FROM PARTNERI ORDER BY NAZIV"));
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    if (added.isValid())
        m_partnerCombo->setBoundValue(added);
    m_partnerCombo->setFocus();
}

void LetterWindow::printSaved()
{
    // Only the letter's key is passed on, so text not yet stored by saveTextChanges is not handed
    // to the print.
    reports::IspisDopisa(m_skladiste, numberField()->text().toInt(), 0);
}

void LetterWindow::saveTextChanges()
{
    try {
        PromijeniTekstDopisa(
            database(), m_skladiste, m_godina, numberField()->text().toInt(), m_textEdit->toPlainText());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::admin
