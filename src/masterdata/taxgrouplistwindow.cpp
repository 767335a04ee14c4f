#include "masterdata/taxgrouplistwindow.h"

#include "app/state/childwindows.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "masterdata/newtaxgroupdialog.h"
#include "masterdata/grupeporeza.h"

#include <QLineEdit>
#include <QPushButton>

namespace velto::masterdata {

namespace {

const CodeListWindow::Member grupe {
    "Form12",
    "Grupe poreza",
    "GRUPE_POREZA",
    "SELECT * FROM GRUPE_POREZA ORDER BY CROATIAN_KEY(NAZIV), NAZIV",
    "Kliknite na naziv grupe poreza",
    "Kliknite ovdje za upis nove grupe poreza",
    "Za brisanje grupe poreza najprije kliknite na njen naziv sa liste a zatim kliknite ovdje",
    "Sigurno želite izbrisati grupu poreza ",
    " Dodavanje nove grupe poreza",
    " Brisanje grupe poreza",
};

} // namespace

Form12::Form12(QWidget *parent)
    : CodeListWindow(grupe, parent)
    , Text1(boundField("Text1", "NAZIV", "Naziv grupe poreza možete izmijeniti", Save::OnKeyRelease))
    , Text2(boundField("Text2", "STOPA", "Stopu grupe poreza možete izmijeniti", Save::OnLeave, Kind::Number))
{
    proportions()
        .place(List1, 0.05, 0.05, 0.45, 0.75)
        .place(label("Label1", "Naziv :"), 0.55, 0.05, 0.40)
        .place(Text1, 0.55, 0.08, 0.40)
        .place(label("Label2", "Stopa :"), 0.55, 0.15, 0.40)
        .place(Text2, 0.55, 0.18, 0.40)
        .place(Command2, 0.70, 0.85, 0.10)
        .place(Command1, 0.85, 0.85, 0.10);
    // A locked rate cannot take the focus: Enter then goes on to "Dodaj".
    kit::enterMovesTo(Text1, { Text2, Command1 }, kit::EnterKey::Dropped);
    kit::enterMovesTo(Text2, { Command1 }, kit::EnterKey::GoesOn);
    load();
}

void Form12::Sifarnici_grupe_poreza_Click()
{
    kit::setStatusText(QStringLiteral(" Podaci o grupama poreza"));
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form12"), [] { return new Form12; });
}

void Form12::showEntryDialog()
{
    Form28(this).exec();
}

void Form12::rowChanged()
{
    // Without a row the lock is not looked at; the field keeps its state.
    if (currentRow() < 0)
        return;
    try {
        Text2->setEnabled(!stopaZakljucana(database(), current(QStringLiteral("SIFRA")).toInt()));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::masterdata
