/*
 * Offers six buttons, each tied to one slot. Two slots pick a file and store something from it in
 * the company database, one asks for four texts in a row, and three run a further dialog modally.
 * The slots that write open their own db::Database on state().PutanjaBaze for just that operation,
 * so no connection is held while the window merely stands open. A db error is shown to the user
 * and leaves this window open.
 */
#include "admin/settingswindow.h"

#include "admin/additionaltextswindow.h"
#include "admin/configurationwindow.h"
#include "admin/firmsettings.h"
#include "admin/statementtextwindow.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/filedialogs.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "state/childwindows.h"
#include "state/programfolder.h"
#include "state/programstate.h"

#include <QInputDialog>
#include <QPushButton>

namespace velto::admin {

namespace {

// An input box prefilled with the value; Cancel keeps the value.
QString asked(QWidget *parent, const QString &prompt, const QString &value)
{
    // The flag is what tells Cancel from an emptied box, since getText() gives an empty string for
    // both. With the value "A", typing "B" and OK gives "B", clearing the box and OK gives an
    // empty string, and Cancel gives "A".
    bool ok = false;
    const QString answer
        = QInputDialog::getText(parent, QStringLiteral("Velto"), prompt, QLineEdit::Normal, value, &ok);
    return ok ? answer : value;
}

} // namespace

// The buttons are const pointers, so they can only be set here in the initializer list; the body
// then places and connects them.
SettingsWindow::SettingsWindow(QWidget *parent)
    : QDialog(parent)
    , logoButton(kit::button(this, "Command1", "Logo",
                             "Kliknite ovdje za postavljanje logotipa (BMP 350x350 pixela 300 dpi)"))
    , reportsButton(kit::button(this, "Command2", "Reporti",
                                "Kliknite ovdje za definiranje reporta veleprodajnog i maloprodajnog računa"))
    , additionalTextsButton(kit::button(this, "Command3", "Dodatni tekstovi",
                                        "Kliknite ovdje za definiranje dodatnih tekstova na računu"))
    , configurationButton(kit::button(this, "Command4", "Konfiguracija", "Kliknite ovdje za promjenu dodatnih postavki"))
    , detailDatabaseButton(kit::button(this, "Command5", "Detaljna baza",
                                       "Kliknite ovdje za postavljanje baze detaljnih računa (bitno kod maloprodaje "
                                       "gdje se svi dnevni računi sumiraju u jedan sumarni)"))
    , statementTextButton(kit::button(this, "Command6", "Tekst izjave",
                                      "Kliknite ovdje za upis teksta izjave koji se ispisuje na dokumentima"))
{
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter could then
    // start one of these actions unasked.
    for (QPushButton *b : {logoButton, reportsButton, additionalTextsButton, configurationButton, detailDatabaseButton,
                            statementTextButton})
        b->setAutoDefault(false);
    setObjectName(QStringLiteral("Form69"));
    setWindowTitle(QStringLiteral("Postavke"));
    kit::placeOnArea(this, clientArea(), 0.25, 0.25, 0.5, 0.5);
    (new kit::Proportions(this))
        ->place(logoButton, 0.05, 0.2, 0.4)
        .place(reportsButton, 0.55, 0.2, 0.4)
        .place(additionalTextsButton, 0.05, 0.4, 0.4)
        .place(configurationButton, 0.55, 0.4, 0.4)
        .place(detailDatabaseButton, 0.05, 0.6, 0.4)
        .place(statementTextButton, 0.55, 0.6, 0.4);
    connect(logoButton, &QPushButton::clicked, this, &SettingsWindow::chooseLogo);
    connect(reportsButton, &QPushButton::clicked, this, &SettingsWindow::askReports);
    connect(additionalTextsButton, &QPushButton::clicked, this, &SettingsWindow::openAdditionalTexts);
    connect(configurationButton, &QPushButton::clicked, this, &SettingsWindow::openConfiguration);
    connect(detailDatabaseButton, &QPushButton::clicked, this, &SettingsWindow::chooseDetailDatabase);
    connect(statementTextButton, &QPushButton::clicked, this, &SettingsWindow::openStatementText);
}

void SettingsWindow::chooseLogo()
{
    const QString path = kit::openFileName(this, QStringLiteral("Izbor logotipa"), companyFolder(),
                                           QStringLiteral("Bitmap datoteke (*.bmp)"));
    // An empty path means the file dialog was cancelled; the stored logo stays as it is and no
    // database is opened.
    if (path.isEmpty())
        return;
    try {
        // Lives only inside the try block, so it is destroyed before either the error or the
        // confirmation below is shown.
        kit::BusyCursor busy;
        // The picture is read before the database is opened, so a file that fails with an Error
        // ends the action before any connection is made.
        const QByteArray picture = procitajLogo(path);
        db::Database db(state().PutanjaBaze);
        spremiLogo(db, picture);
    } catch (const Error &error) {
        kit::showError(this, error);
        // Leaves here so that the confirmation after the block appears only when the logo was
        // really stored.
        return;
    }
    kit::inform(this, QStringLiteral("Logo je unesen u bazu podataka."));
}

void SettingsWindow::askReports()
{
    ProgramState &s = state();
    // Has to be filled before the questions, because s refers to the live program state and the
    // answers overwrite these fields. Afterwards this is the only place here that still has the
    // old values.
    const ReportiRacuna prije{s.ReportVeleprodajnogRacuna, s.ReportMaloprodajnogRacuna, s.ReportRacunaZaVozilo,
                              s.FormatBrojeva};
    // Each answer is in force at once, written or not.
    s.ReportVeleprodajnogRacuna
        = asked(this, QStringLiteral("Upišite report veleprodajnog računa."), s.ReportVeleprodajnogRacuna);
    s.ReportMaloprodajnogRacuna
        = asked(this, QStringLiteral("Upišite report maloprodajnog računa."), s.ReportMaloprodajnogRacuna);
    s.ReportRacunaZaVozilo = asked(this, QStringLiteral("Upišite report računa za vozilo."), s.ReportRacunaZaVozilo);
    // Cancel in one box does not end the series: asked() returns the old value, the next box still
    // opens, and the save below runs even if all four were cancelled.
    s.FormatBrojeva = asked(this, QStringLiteral("Upišite format brojeva."), s.FormatBrojeva);
    try {
        db::Database db(s.PutanjaBaze);
        // Gets the old and the new set side by side. Both are filled by position, in the order
        // wholesale, retail, vehicle, number format, so a change of order in one must be made in
        // the other. The printer port is passed along from the state and is not asked for here.
        spremiReporte(db, prije,
                      {s.ReportVeleprodajnogRacuna, s.ReportMaloprodajnogRacuna, s.ReportRacunaZaVozilo,
                       s.FormatBrojeva},
                      s.PosPrinterPort);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void SettingsWindow::openAdditionalTexts()
{
    // The dialog is a temporary: exec() blocks until it is closed, and it is destroyed at the end
    // of the statement, before its parent could delete it. The next two slots work the same way.
    AdditionalTextsWindow(this).exec();
}

void SettingsWindow::openConfiguration()
{
    ConfigurationWindow(this).exec();
}

void SettingsWindow::openStatementText()
{
    StatementTextWindow(this).exec();
}

void SettingsWindow::chooseDetailDatabase()
{
    // Detail databases lie beside their companies.
    const QString path = kit::openFileName(this, QStringLiteral("Baza podataka za detaljne račune"), companyFolder(),
                                           QStringLiteral("Velto datoteke (*.det)"));
    // Cancel leaves the present link untouched.
    if (path.isEmpty())
        return;
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        // Only the path is handed over, together with the open company database. Success is silent
        // here, unlike with the logo; only an error brings up a message.
        poveziDetaljnuBazu(db, path);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::admin
