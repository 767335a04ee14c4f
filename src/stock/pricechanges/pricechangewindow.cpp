/*
 * Runs the window in which a price change is put together, posted, and later redated or printed.
 * The entry routines write lines to the database under the instance's multiuser code, linesAdded
 * reads the grid again and offers posting, and postChange hands over number, date and code and
 * closes the window. The lines therefore live in the database, while draft is rebuilt from the
 * number field and the program state whenever it is asked for. A fresh window has no rows bound:
 * bindNew or showPostedChange must follow, and the latter switches it to correction mode.
 */
#include "stock/pricechanges/pricechangewindow.h"

#include "core/correctionloading.h"
#include "core/multiuser.h"
#include "core/numberformat.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/boundcolumns.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "reports/prints/documentprints.h"
#include "state/programstate.h"
#include "stock/documents/documentopening.h"
#include "stock/pricechanges/pricechangelinedialog.h"
#include "stock/pricechanges/pricechangepercentagedialog.h"
#include "stock/pricechanges/pricechangeposting.h"
#include "stock/pricechanges/priceequalisingdialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::stock {

namespace {

// The columns that only find a line again.
const QStringList keyColumns { QStringLiteral("SKLADISTE"), QStringLiteral("GODINA"),
    QStringLiteral("BROJ_IZMJENE_CIJENA"), QStringLiteral("BROJ_PRIMKE"), QStringLiteral("ARTIKAL"),
    QStringLiteral("Multiuser_sifra") };

// Surrounding blanks are dropped and the rest must be a number as a whole: " 12 " gives 12, while
// "12a" and an empty field give nothing. Callers can so tell an unreadable number from a typed 0.
std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int broj = text.trimmed().toInt(&ok);
    return ok ? std::optional(broj) : std::nullopt;
}

} // namespace

PriceChangeWindow::PriceChangeWindow(QWidget *parent)
    : kit::DocumentWindow(state().PutanjaBaze, QStringLiteral("Form16"), QStringLiteral("Izmjena cijena"), parent)
    , lineRows(dataModel(QStringLiteral("Data1")))
    , linesGrid(new kit::BoundGrid(this))
    , numberEdit(kit::lineEdit(this, "Text2", "Broj dokumenta možete izmijeniti"))
    , dateEdit(kit::lineEdit(
          this, "Text1", "Ovdje upišite datum izmjene cijena u formatu koji je određen u Control Panelu"))
    , printButton(kit::button(this, "Command3", "Ispis", "Kliknite ovdje za ispis cijele izmjene cijena"))
    , printAfterPosting(kit::checkBox(
          this, "Check1", " Ispis dok.", "Kliknite ovdje za ispis dokumenta odmah nakon proknjižavanja"))
    , deleteButton(kit::button(this, "Command6", "Brisanje", "Kliknite ovdje za brisanje stavke artikla"))
    , roundRetailButton(kit::button(
          this, "Command8", "Zaokruži MPC", "Kliknite ovdje za zaokruživanje MPC svih artikala na dvije decimale"))
    , equaliseButton(
          kit::button(this, "Command7", "Izjednači", "Kliknite ovdje za izjednačavanje cijena sa drugim skladištem"))
    , purchasePriceButton(kit::button(
          this, "Command5", "Na nabavnu", "Kliknite ovdje za izmjenu cijena svih artikala na nabavnu cijenu"))
    , percentageButton(
          kit::button(this, "Command4", "U postotku", "Kliknite ovdje za upis novih stavki izmjene cijena"))
    , lineButton(kit::button(this, "Command2", "Upis", "Kliknite ovdje za upis novih stavki izmjene cijena"))
    , postButton(kit::button(this, "Command1", "Proknjiži", "Kliknite ovdje za knjiženje dokumenta"))
{
    QLabel *const numberCaption = kit::label(this, "Label1", "Izmjena cijena br. :");
    QLabel *const dateCaption = kit::label(this, "Label3", "Datum :");
    linesGrid->setObjectName(QStringLiteral("DBGrid1"));
    linesGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    linesGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    linesGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    linesGrid->setModel(lineRows);
    linesGrid->setColumns({ kit::nameColumn("naziv artikla", "Naziv"), kit::textColumn("šifra", "Šifra"),
        kit::wholeColumn("broj primke", "Primka"), kit::quantityColumn("količina", "Količina"),
        kit::amountColumn("stara cijena", "Stara cijena"), kit::amountColumn("nova cijena", "Nova cijena"),
        kit::amountColumn("razlika", "Razlika"), kit::amountColumn("porez %", "PDV %") });
    // The Delete key has to be caught on the grid itself, because disabling the delete button does
    // not stop it; eventFilter makes its own check.
    linesGrid->installEventFilter(this);
    setDocumentFields(numberEdit, dateEdit);
    kit::selectAllOnFocus(dateEdit);
    kit::enterMovesFocus(this);
    kit::enterMovesTo(dateEdit, { lineButton }, kit::EnterKey::Dropped);
    // The print button shares its place in the layout with the print-after-posting box, so one of
    // the two must be hidden. showPostedChange swaps them.
    printButton->hide();
    postButton->setEnabled(false);

    kit::whenLeft(numberEdit, [this] { numberLeft(); });
    kit::whenLeft(dateEdit, [this] { dateLeft(); });
    connect(lineButton, &QPushButton::clicked, this, &PriceChangeWindow::enterLine);
    connect(percentageButton, &QPushButton::clicked, this, &PriceChangeWindow::enterByPercentage);
    // The fill routines share one signature, so fill can take either as a plain function pointer
    // and keep the error handling and the refresh in one place.
    connect(purchasePriceButton, &QPushButton::clicked, this, [this] { fill(&dodajNaNabavnuCijenu); });
    connect(roundRetailButton, &QPushButton::clicked, this, [this] { fill(&dodajZaokruzeniMpc); });
    connect(equaliseButton, &QPushButton::clicked, this, &PriceChangeWindow::equalise);
    connect(deleteButton, &QPushButton::clicked, this, &PriceChangeWindow::deleteCurrentLine);
    connect(postButton, &QPushButton::clicked, this, &PriceChangeWindow::postChange);
    connect(printButton, &QPushButton::clicked, this, &PriceChangeWindow::printChange);

    // Lines this program instance left behind are offered for posting
    // under the number they carry.
    try {
        // The count goes by warehouse, year and multiuser code, not by document number, so
        // leftovers are found whatever number they were entered under. If the count fails, the
        // error is shown and the window still opens with posting off.
        if (brojStavakaIzmjene(database(), state().SifraSkladista, state().GodinaKnjizenja, state().MultiuserSifra)
            > 0) {
            postButton->setEnabled(true);
            // The stored lines already carry a number, so the field is locked. A disabled field
            // also makes numberLeft return at once.
            numberEdit->setEnabled(false);
        }
    } catch (const Error &error) {
        kit::showError(this, error);
    }

    auto *layout = new kit::Proportions(this);
    layout->place(numberCaption, 0.05, 0.05, 0.2)
        .place(numberEdit, 0.25, 0.05, 0.2)
        .place(dateCaption, 0.55, 0.05, 0.2)
        .place(dateEdit, 0.75, 0.05, 0.2)
        .place(linesGrid, 0.05, 0.15, 0.9, 0.7)
        .place(printButton, 0.05, 0.9, 0.12)
        .place(printAfterPosting, 0.05, 0.9, 0.12);
    // The left edges are 0.11 apart and each button is 0.10 wide, which leaves a gap of 0.01. The
    // last one ends at 0.85 + 0.10 = 0.95, level with the right edge of the grid at 0.05 + 0.9.
    const std::pair<QPushButton *, double> row[] = { { deleteButton, 0.19 }, { roundRetailButton, 0.30 },
        { equaliseButton, 0.41 }, { purchasePriceButton, 0.52 }, { percentageButton, 0.63 }, { lineButton, 0.74 },
        { postButton, 0.85 } };
    for (const auto &[button, left] : row)
        layout->place(button, left, 0.9, 0.10);
    kit::setTabOrder({ numberEdit, dateEdit, lineButton, percentageButton, purchasePriceButton, equaliseButton,
        roundRetailButton, deleteButton, postButton, printAfterPosting, printButton, linesGrid });
}

// The multiuser code alone selects the rows, so lines entered under another code never show here.
// The key columns must stay in the model, because deleteCurrentLine reads them back to identify a
// row.
void PriceChangeWindow::bindNew()
{
    bind(lineRows,
        core::ItemBinding { QStringLiteral("STAVKE_IZMJENE_CIJENA_PRIVREMENO"),
            { { QStringLiteral("MULTISIFRA"), state().MultiuserSifra } }, {}, keyColumns },
        linesGrid);
}

void PriceChangeWindow::showPostedChange(int broj, const QString &datum)
{
    // A document number is looked up together with its warehouse and year, so all three are needed
    // to select the lines of one posted change.
    bind(lineRows,
        core::ItemBinding { QStringLiteral("STAVKE_IZMJENE_CIJENA"),
            { { QStringLiteral("SIFRA_SKLADISTA"), state().SifraSkladista },
                { QStringLiteral("QGodina"), state().GodinaKnjizenja },
                { QStringLiteral("BROJ_IZMJENE_CIJENA"), broj } },
            {}, keyColumns },
        linesGrid);
    setTag(QLatin1String(core::correctionTag));
    // The number must stand in the field, not just in the title: dateLeft and printChange take it
    // from there through draft.
    numberEdit->setText(QString::number(broj));
    numberEdit->setEnabled(false);
    dateEdit->setText(datum);
    // A posted change keeps its lines and prices as they are, so each button that adds, removes or
    // posts lines is switched off. The date field is left enabled, since its date may still be
    // changed.
    for (QPushButton *button : { postButton, lineButton, percentageButton, purchasePriceButton, roundRetailButton,
             deleteButton, equaliseButton })
        button->setEnabled(false);
    printButton->show();
    printAfterPosting->hide();
    setWindowTitle(QStringLiteral("Izmjena cijena br.%1 - %2").arg(broj).arg(datum));
}

// An unreadable number becomes 0 here instead of an error, so a caller that must tell the two
// apart has to read the field itself, as postChange does.
PriceChangeDraft PriceChangeWindow::draft() const
{
    const ProgramState &s = state();
    return { s.SifraSkladista, s.GodinaKnjizenja, wholeNumber(numberEdit->text()).value_or(0), s.MultiuserSifra };
}

void PriceChangeWindow::linesAdded()
{
    // The grid keeps the user's column widths through the new rows.
    bindNew();
    postButton->setEnabled(true);
}

void PriceChangeWindow::numberLeft()
{
    // Without this return, a posted change would find its own number already in use and have it
    // replaced by the next free one.
    if (!numberEdit->isEnabled())
        return;
    try {
        const ProgramState &s = state();
        const std::optional<int> broj = wholeNumber(numberEdit->text());
        QString message;
        if (!broj)
            message = QStringLiteral("Nije ispravno upisan broj !");
        else if (postojiIzmjenaCijena(database(), s.SifraSkladista, s.GodinaKnjizenja, *broj))
            message = QStringLiteral("Izmjena cijena pod ovim brojem je već napravljena !");
        if (message.isEmpty())
            return;
        // Both refusals end the same way: the message, then the next free number in the field and
        // the focus back on it. If 7 is typed and change 7 exists in this warehouse and year, the
        // user is told and 7 is overwritten.
        kit::inform(this, message);
        numberEdit->setText(QString::number(NoviBrojIzmjeneCijena(database(), s.SifraSkladista, s.GodinaKnjizenja)));
        numberEdit->setFocus();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void PriceChangeWindow::dateLeft()
{
    // The date is checked for a new document too, but there it stays in the field until postChange
    // reads it. In correction mode it is written straight to the posted change each time the field
    // is left.
    const QDate datum = kit::checkDocumentDate(this, dateEdit);
    if (!isCorrection())
        return;
    try {
        kit::BusyCursor busy;
        const ProgramState &s = state();
        promijeniDatumIzmjeneCijena(database(), s.SifraSkladista, s.GodinaKnjizenja, draft().broj, datum);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void PriceChangeWindow::enterLine()
{
    // The number is fixed before the first line is entered, because lines are stored under the
    // number draft reads from this field. It stays locked even if the dialog is closed without a
    // line.
    numberEdit->setEnabled(false);
    PriceChangeLineDialog dialog(this);
    dialog.exec();
}

void PriceChangeWindow::enterByPercentage()
{
    try {
        // The optional lets the dialog be built inside the inner block and outlive it. The busy
        // cursor thus covers only the construction and is gone before the user works in the
        // dialog.
        std::optional<PriceChangePercentageDialog> dialog;
        {
            kit::BusyCursor busy;
            dialog.emplace(this);
        }
        dialog->exec();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void PriceChangeWindow::fill(int (*fillLines)(db::Database &, const PriceChangeDraft &))
{
    try {
        kit::BusyCursor busy;
        // The returned count is not used. If the routine throws, linesAdded is skipped, so the
        // grid and the posting button stay as they were.
        fillLines(database(), draft());
        linesAdded();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void PriceChangeWindow::equalise()
{
    PriceEqualisingDialog dialog(draft(), this);
    if (dialog.exec() == QDialog::Accepted)
        linesAdded();
}

void PriceChangeWindow::deleteCurrentLine()
{
    const int row = linesGrid->currentIndex().row();
    // Without a current row the index is invalid and its row is -1, which would make the key
    // lookups below meaningless.
    if (row < 0) {
        kit::inform(this, QStringLiteral("Nema označenog artikla za brisanje."));
        return;
    }
    // Looks a value up by column name, so the order of columns in the query does not matter.
    const auto value = [&](const char *column) {
        return lineRows->index(row, kit::columnNamed(lineRows, QLatin1String(column))).data().toInt();
    };
    try {
        const ProgramState &s = state();
        // Warehouse, year and number come from the row itself and not from draft, so the line is
        // found under the number it was stored with, even if the field now shows another.
        obrisiStavkuIzmjene(database(),
            { value("SKLADISTE"), value("GODINA"), value("BROJ_IZMJENE_CIJENA"), s.MultiuserSifra },
            value("BROJ_PRIMKE"), value("ARTIKAL"));
        linesAdded();
    } catch (const Error &) {
        // A line another window of this instance removed is gone already.
    }
}

void PriceChangeWindow::postChange()
{
    const ProgramState &s = state();
    // Kept as an optional so that it can be compared with the posted number afterwards; only the
    // call itself turns an unreadable number into 0.
    const std::optional<int> typed = wholeNumber(numberEdit->text());
    int broj = 0;
    try {
        kit::BusyCursor busy;
        broj = KnjiziIzmjenuCijena(database(), s.SifraSkladista, s.GodinaKnjizenja, typed.value_or(0),
            core::parseDate(dateEdit->text()), s.MultiuserSifra, s.DebugMode);
    } catch (const Error &error) {
        // The busy cursor has already been destroyed when the handler runs, so the messages appear
        // with the normal cursor. Returning here keeps the window open for another try.
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    }
    // Printing waits until the posting has returned, because it needs the number actually given,
    // which may differ from the typed one.
    if (printAfterPosting->isChecked())
        reports::IspisIzmjeneCijena(s.SifraSkladista, broj, 1);
    // If 14 was typed and the change was posted as 15, the user is told of 15. An unreadable field
    // differs from any number, so the message appears then as well.
    if (typed != broj)
        kit::inform(this, QStringLiteral("Izmjena cijena je proknjižena pod brojem %1").arg(broj));
    close();
}

void PriceChangeWindow::printChange()
{
    const ProgramState &s = state();
    try {
        const QVariant storno = database().scalar(
            QStringLiteral("SELECT STORNO FROM IZMJENE_CIJENA WHERE SKLADISTE = ? AND GODINA = ? "
                           "AND BROJ_IZMJENE_CIJENA = ?"),
            { s.SifraSkladista, s.GodinaKnjizenja, draft().broj });
        // An invalid value means that no change has this number in the warehouse and year, so
        // nothing is printed.
        if (!storno.isValid())
            return;
        if (storno.toInt() != 0)
            reports::IspisStornaIzmjeneCijena(s.SifraSkladista, draft().broj, 0);
        else
            reports::IspisIzmjeneCijena(s.SifraSkladista, draft().broj, 0);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

bool PriceChangeWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == linesGrid && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        // The tests run from left to right, so the question is asked only for a new document with
        // a current row. The key is swallowed in either case and does not reach the grid.
        if (!isCorrection() && linesGrid->currentIndex().isValid()
            && kit::ask(this, QStringLiteral("Želite li izbrisati stavku ?")))
            deleteCurrentLine();
        return true;
    }
    return kit::DocumentWindow::eventFilter(watched, event);
}

void PriceChangeWindow::closeEvent(QCloseEvent *event)
{
    // A date just typed is stored before a posted change's window goes.
    if (isCorrection() && dateEdit->hasFocus())
        dateLeft();
    kit::DocumentWindow::closeEvent(event);
}

void ZapocniIzmjenuCijena()
{
    // The cast to PriceChangeWindow relies on the factory in the same list creating exactly that
    // type; the two must be changed together.
    zapocniDokument(
        { QStringLiteral(" Knjiženje izmjene cijena"), QStringLiteral("Form16"), [] { return new PriceChangeWindow; },
            [](db::Database &db) {
                // Clearing goes by this instance's multiuser code, so lines being entered under
                // other codes are left alone.
                core::ObrisiPrivremene(db, core::PrivremeneStavke::IzmjeneCijena, state().MultiuserSifra);
            },
            [](kit::DocumentWindow &w) { static_cast<PriceChangeWindow &>(w).bindNew(); },
            [](db::Database &db) {
                return NoviBrojIzmjeneCijena(db, state().SifraSkladista, state().GodinaKnjizenja);
            } },
        {});
}

} // namespace velto::stock
