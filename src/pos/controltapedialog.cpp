#include "pos/controltapedialog.h"

#include "core/numberformat.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "pos/controltape.h"
#include "pos/controltapeview.h"
#include "pos/customerdisplay.h"
#include "pos/posletters.h"
#include "pos/posprinter.h"
#include "pos/posreceipt.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::pos {

ControlTapeDialog::ControlTapeDialog(db::Database &db, QWidget *parent)
    : QDialog(parent)
    , dateCaption(kit::label(this, "Label1", "Datum :"))
    , dateEdit(kit::lineEdit(this, "Text1"))
    , printerButton(kit::button(this, "Command1", "Printer"))
    , screenButton(kit::button(this, "Command2", "Ekran"))
    , summedCheck(kit::checkBox(
          this, "Check1", " Računi su sumirani", "Kliknite ovdje ako maloprodajne račune na kraju dana sumirate"))
    , m_db(db)
{
    kit::BusyCursor busy;
    setObjectName(QStringLiteral("Form32"));
    setWindowTitle(QStringLiteral("Kontrolna traka"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    setFont(font);
    // Enter belongs to the date field; no button takes it as the default.
    for (QPushButton *b : { printerButton, screenButton })
        b->setAutoDefault(false);

    kit::placeOnArea(this, clientArea(), 0.25, 0.35, 0.5, 0.5);
    auto *proportions = new kit::Proportions(this);
    proportions->place(dateCaption, 0.05, 0.2, 0.4)
        .place(dateEdit, 0.45, 0.2, 0.5)
        .place(screenButton, 0.05, 0.5, 0.4)
        .place(printerButton, 0.55, 0.5, 0.4)
        .place(summedCheck, 0.05, 0.7, 0.9);
    kit::setTabOrder({ dateEdit, printerButton, screenButton, summedCheck });

    dateEdit->setText(core::formatDate(QDate::currentDate()));
    // A company that sums its retail receipts keeps the till's receipts in
    // the detailed tables until they are summed, and after.
    summedCheck->setChecked(state().SumiranjeMaloprodajnihRacuna);
    kit::selectAllOnFocus(dateEdit);
    kit::enterMovesTo(dateEdit, { screenButton }, kit::EnterKey::Dropped);
    kit::keepDateOnLeaving(dateEdit);
    connect(printerButton, &QPushButton::clicked, this, &ControlTapeDialog::toPrinter);
    connect(screenButton, &QPushButton::clicked, this, &ControlTapeDialog::toScreen);
}

bool ControlTapeDialog::chosenDay(ControlTapeDay &day)
{
    day.dan = core::parseDate(dateEdit->text().trimmed());
    if (!day.dan.isValid()) {
        kit::inform(this, QStringLiteral("Datum nije ispravno upisan."));
        dateEdit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    day.sumirani = summedCheck->isChecked();
    day.godina = state().GodinaKnjizenja;
    return true;
}

// Both buttons read the dialog and close it before the tape is built, so
// that the till is what stays behind the messages and the view.
void ControlTapeDialog::toPrinter()
{
    ControlTapeDay day;
    if (!chosenDay(day))
        return;
    accept();
    const ProgramState &s = state();
    if (!s.PosPrinter) {
        kit::inform(parentWidget(),
            QStringLiteral("Kontrolna traka se može printati samo na POS printer. Postavite parametre POS printera u "
                           "konfiguraciji programa."));
        return;
    }
    const std::optional<QStringList> tape = tapeOf(day, true);
    if (!tape)
        return;
    try {
        writePosFile(posFolder(), *tape);
    } catch (const Error &error) {
        kit::showError(parentWidget(), error);
        return;
    }
    PosIspisDatoteke(parentWidget(), posFolder(), posPrinterSettings(s));
}

void ControlTapeDialog::toScreen()
{
    ControlTapeDay day;
    if (!chosenDay(day))
        return;
    accept();
    if (const std::optional<QStringList> tape = tapeOf(day, false))
        showControlTape(parentWidget(), *tape);
}

std::optional<QStringList> ControlTapeDialog::tapeOf(const ControlTapeDay &day, bool toPrinter)
{
    const ProgramState &s = state();
    PosReceiptSettings settings = posReceiptSettings(s);
    settings.popustUslugeUvijek = toPrinter;
    // The printer's code page is for the printer: the screen shows the
    // letters themselves.
    if (!toPrinter)
        settings.codePage = screenCodePage;
    ControlTape tape;
    try {
        kit::BusyCursor busy;
        tape = tekstKontrolneTrake(m_db, day, settings);
    } catch (const Error &error) {
        kit::showError(parentWidget(), error);
        return std::nullopt;
    }
    if (tape.receipts == 0) {
        kit::inform(parentWidget(), praznaKontrolnaTraka(day.dan));
        return std::nullopt;
    }
    // Every receipt ends with the same text on the display: once says it.
    IspisNaDisplejKupca(parentWidget(), s.DodatniTekst, QString());
    return tape.lines;
}

} // namespace velto::pos
