/*
 * Runs one window in two modes: novaMeduskladisnica opens a new transfer, whose lines wait under
 * the multiuser code until proknjizi posts them, and ispravak opens a posted one, whose changes go
 * straight into its rows. One of the two must run after the constructor, since they fill
 * m_skladiste, m_godina and m_lines, from which the slots build their keys and queries. The slots
 * take the number from transferTarget, write through the stock functions, and then have the lines
 * and the total read again. Deleting, loading the warehouse and posting run in transactions opened
 * here.
 */
#include "stock/transfers/transferwindow.h"

#include "core/correctionloading.h"
#include "core/numberformat.h"
#include "core/numbering.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/boundcolumns.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/typedcells.h"
#include "masterdata/newwarehousedialog.h"
#include "reports/prints/documentprints.h"
#include "state/programstate.h"
#include "stock/transfers/receivingnotepickerdialog.h"
#include "stock/transfers/transfercorrection.h"
#include "stock/transfers/transferfromreceivingnote.h"
#include "stock/transfers/transferlinedialog.h"
#include "stock/transfers/transferlinenumber.h"
#include "stock/transfers/transferlines.h"
#include "stock/transfers/transferreversal.h"
#include "stock/transfers/transfertotals.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCursor>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::stock {

// Builds the widgets and their wiring but reads no transfer. The initialisers follow the order in
// which the header declares the members, which is the order C++ runs them in.
TransferWindow::TransferWindow(QWidget *parent)
    : kit::DocumentWindow(state().PutanjaBaze, QStringLiteral("Form13"), QStringLiteral("Međuskladišnica"), parent)
    , itemRows(dataModel(QStringLiteral("Data1")))
    , warehouseRows(dataModel(QStringLiteral("Data2")))
    , numberEdit(kit::lineEdit(this, "Text2", "Broj dokumenta možete izmijeniti"))
    , dateEdit(kit::lineEdit(
          this, "Text1", "Ovdje upišite datum međuskladišnice u formatu koji je određen u Control Panelu"))
    , warehouseCombo(kit::boundCombo(this, "DBCombo1", "Izaberite odredišno skladište"))
    , itemGrid(named(new kit::BoundGrid(this), "DBGrid1"))
    , postButton(kit::button(this, "Command1", "Proknjiži", "Kliknite ovdje za knjiženje dokumenta"))
    , addButton(kit::button(this, "Command2", "Upis", "Kliknite ovdje za upis stavki međuskladišnice"))
    , loadReceivingNoteButton(
          kit::button(this, "Command5", "Uč. primku", "Kliknite ovdje za upis stavki sa primke"))
    , deleteButton(kit::button(this, "Command6", "Brisanje", "Kliknite ovdje za brisanje stavke artikla"))
    , loadWarehouseButton(
          kit::button(this, "Command7", "Uč. sklad.", "Kliknite ovdje za upis svih artikala na skladištu"))
    , printButton(kit::button(this, "Command4", "Ispis", "Kliknite ovdje za ispis cijele međuskladišnice"))
    , newWarehouseButton(kit::button(this, "Command3", "...", "Kliknite ovdje za upis novog skladišta"))
    , printCheck(kit::checkBox(
          this, "Check1", " Ispis dokumenta", "Kliknite ovdje za ispis dokumenta odmah nakon proknjižavanja"))
    , totalLabel(kit::amountLabel(this, "Label6"))
{
    // Typing starts an edit anywhere in the grid; the TypedCells handler below passes what was
    // typed to writeLineNumber, which decides whether it is taken.
    itemGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed);
    itemGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    new kit::TypedCells(itemRows, itemGrid,
        [this](int row, int column, const QString &typed) { return writeLineNumber(row, column, typed); });
    // The order matters: purchaseColumns and ucitajPrimku know the purchase price and purchase
    // value as positions 4 and 5, counted from 0. A column put in before them would shift the two,
    // and the wrong columns would be hidden.
    itemGrid->setColumns({ kit::ordinalColumn("rbr", "Rbr"), kit::nameColumn("artikal", "Naziv"),
        kit::wholeColumn("broj primke", "Primka"), kit::quantityColumn("količina", "Količina"),
        kit::amountColumn("nabavna cijena", "Nab. cijena"), kit::amountColumn("nabavna vrijednost", "Nab. vrijednost"),
        kit::amountColumn("cijena", "Cijena"), kit::amountColumn("vrijednost", "Vrijednost"),
        kit::amountColumn("odredišna cijena", "Odr. cijena"),
        kit::amountColumn("odredišna vrijednost", "Odr. vrijednost"), kit::amountColumn("marža %", "MP marža %"),
        kit::textColumn("šifra", "Šifra") });
    // Hidden until ispravak swaps it with the print check box.
    printButton->setVisible(false);
    setDocumentFields(numberEdit, dateEdit);
    kit::enterMovesFocus(this);

    // The print check box and "Ispis" share their place: a new transfer
    // shows the one, a correction the other. The check box ends where
    // "Brisanje" begins, so that it takes none of the button's clicks.
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label1", "Međuskladišnica br. :"), 0.05, 0.02, 0.2)
        .place(numberEdit, 0.25, 0.02, 0.2)
        .place(kit::label(this, "Label3", "Datum :"), 0.05, 0.08, 0.2)
        .place(dateEdit, 0.25, 0.08, 0.2)
        .place(kit::label(this, "Label4", "Odredišno skladište :"), 0.55, 0.02, 0.35)
        .place(warehouseCombo, 0.55, 0.08, 0.35)
        .place(newWarehouseButton, 0.9, 0.08, 0.05)
        .place(itemGrid, 0.05, 0.15, 0.9, 0.7)
        .place(kit::label(this, "Label7", "Ukupno :"), 0.65, 0.86, 0.15)
        .place(totalLabel, 0.8, 0.86, 0.15)
        .place(printCheck, 0.05, 0.9, 0.26)
        .place(printButton, 0.18, 0.9, 0.12)
        .place(deleteButton, 0.31, 0.9, 0.12)
        .place(loadWarehouseButton, 0.44, 0.9, 0.12)
        .place(loadReceivingNoteButton, 0.57, 0.9, 0.12)
        .place(addButton, 0.7, 0.9, 0.12)
        .place(postButton, 0.83, 0.9, 0.12);
kit::tabAfter(warehouseCombo, newWarehouseButton);
    newWarehouseButton->setFixedHeight(warehouseCombo->sizeHint().height());

    connect(loadReceivingNoteButton, &QPushButton::clicked, this, &TransferWindow::ucitajPrimku);
    connect(addButton, &QPushButton::clicked, this, &TransferWindow::upis);
    connect(postButton, &QPushButton::clicked, this, &TransferWindow::proknjizi);
    connect(deleteButton, &QPushButton::clicked, this, &TransferWindow::brisanje);
    connect(loadWarehouseButton, &QPushButton::clicked, this, &TransferWindow::ucitajSkladiste);
    connect(printButton, &QPushButton::clicked, this, &TransferWindow::ispis);
    connect(newWarehouseButton, &QPushButton::clicked, this, &TransferWindow::novoSkladiste);
    kit::whenLeft(numberEdit, [this] { numberLeft(); });
    // The grid's Delete key asks first; "Brisanje" deletes at once.
    kit::deleteKeyRuns(itemGrid, [this] {
        // In a correction the Delete key does nothing; a posted line goes through "Brisanje"
        // alone.
        if (!isCorrection())
            deleteLine(true);
    });
    kit::setTabOrder({ dateEdit, warehouseCombo, addButton, postButton, itemGrid, printCheck, printButton,
        newWarehouseButton, numberEdit, deleteButton, loadReceivingNoteButton, loadWarehouseButton });
}

namespace {

// The lines' purchase price and value.
QList<int> purchaseColumns(bool vidljiveNabavneCijene)
{
    // An empty list when the user may see purchase prices; otherwise positions in the column list
    // that the constructor sets.
    return vidljiveNabavneCijene ? QList<int> {} : QList<int> { 4, 5 };
}

} // namespace

void TransferWindow::novaMeduskladisnica()
{
    // Warehouse and year come first: readTargets leaves out m_skladiste, and the proposed number
    // is looked up for both.
    const ProgramState &s = state();
    m_skladiste = s.SifraSkladista;
    m_godina = s.GodinaKnjizenja;
    // Kept as a member so that refreshLines can repeat the same binding after a write.
    m_lines = { QStringLiteral("STAVKE_MEDUSKLADISNICE_PRIVREMENO"),
        { { QStringLiteral("MULTISIFRA"), s.MultiuserSifra } }, purchaseColumns(s.VidljiveNabavneCijene) };
    bind(itemRows, m_lines, itemGrid);
    readTargets();
    // No target is suggested. While nothing is picked, targetChosen is there to stop "Upis" and
    // "Uč. primku", and proknjizi passes 0 as the target.
    warehouseCombo->setCurrentIndex(-1);
    numberEdit->setEnabled(true);

    setTag(QString());
    proposeNew(
        core::NoviBroj(database(), core::Dokument::Meduskladisnica, m_skladiste, m_godina), QDate::currentDate(), 0);
    postButton->setEnabled(false);
    ZBROJI_UKUPNO_STAVKE_MEDUSKLADISNICE_PRIVREMENO();
    dateEdit->setFocus();
}

// Number, date, target name and total arrive ready in c; the queries run here are for the lines
// and the list of warehouses.
void TransferWindow::ispravak(const TransferCorrection &c)
{
    m_skladiste = c.skladiste;
    m_godina = c.godina;
    m_lines = c.lines;
    bind(itemRows, c.lines, itemGrid);
    // All warehouses, without the filter of readTargets: the combo is locked below and merely
    // shows the target's name.
    bind(warehouseRows,
        QStringLiteral("SELECT * FROM SKLADISTA ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV")));
    warehouseCombo->bind(warehouseRows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));

    setTag(QLatin1String(core::correctionTag));
    showPosted(c.broj, c.datum);
    warehouseCombo->setShownText(c.odredisnoSkladiste);
    warehouseCombo->setEnabled(false);
    postButton->setEnabled(false);
    // Lines can still be added to a posted transfer; loading the whole warehouse cannot, and
    // ucitajSkladiste turns a correction away as well.
    addButton->setEnabled(true);
    loadWarehouseButton->setEnabled(false);
    printButton->setVisible(true);
    printCheck->setVisible(false);
    setWindowTitle(c.Caption);
    totalLabel->setText(core::formatCurrency(c.ukupno));

    // The key is captured by value because the function runs later, when the date is changed, and
    // the object behind the reference c may be gone by then.
    writeDateChanges([this, skladiste = c.skladiste, godina = c.godina, broj = c.broj](const QDate &datum) {
        PromijeniDatumMeduskladisnice(database(), skladiste, godina, broj, datum);
    });
}

// The warehouses goods can go to: every other one.
void TransferWindow::readTargets()
{
    // Needs m_skladiste already set. With 3 as the working warehouse and 1 to 4 on file, the combo
    // offers 1, 2 and 4.
    bind(warehouseRows,
        QStringLiteral("SELECT * FROM SKLADISTA WHERE SIFRA <> ? ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV")),
        { m_skladiste });
    warehouseCombo->bind(warehouseRows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
}

void TransferWindow::novoSkladiste()
{
    masterdata::NewWarehouseDialog dialog(this);
    dialog.exec();
    // A posted transfer's target stays as it is.
    if (isCorrection())
        return;
    // Taken before the list is read again and put back afterwards, also when the reading failed,
    // so that a visit to the dialog does not cost the user the target already picked.
    const QVariant chosen = warehouseCombo->boundValue();
    try {
        readTargets();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    warehouseCombo->setBoundValue(chosen);
}

// The gate in front of the line dialog and the receiving note picker. It tells the user itself why
// it refuses, so the callers just return on false.
bool TransferWindow::targetChosen()
{
    // Lines are written under the typed number, so it is locked before a dialog can write the
    // first one.
    numberEdit->setEnabled(false);
    try {
        // The chosen value is checked against the database, not just for being filled in.
        const bool chosen = JeOdredisnoSkladiste(database(), warehouseCombo->boundValue());
        if (!chosen) {
            kit::inform(this, QStringLiteral("Nije izabrano odredišno skladište !"));
            return false;
        }
    } catch (const Error &error) {
        kit::showError(this, error);
        return false;
    }
    // Nothing comes back for an empty field, for text, and for 0 or less. In a correction the
    // number stays locked even then.
    if (!transferTarget()) {
        // Open again, or the transfer could never take a line.
        numberEdit->setEnabled(!isCorrection());
        kit::inform(this, QStringLiteral("Broj međuskladišnice nije ispravno upisan."));
        return false;
    }
    return true;
}

void TransferWindow::upis()
{
    if (!targetChosen())
        return;
    TransferLineDialog dialog(*this);
    dialog.exec();
}

void TransferWindow::numberLeft()
{
    // A posted transfer's own number would be found as taken and replaced, so a correction is not
    // checked; neither is a number that targetChosen has locked.
    if (isCorrection() || !numberEdit->isEnabled())
        return;
    bool isNumber = false;
    // toInt takes the whole text or fails: "12a" and an empty field leave isNumber false, while
    // "-3" is a number and falls to the test for 0 or less. Each of them is refused and replaced
    // with the next proposed number.
    const int broj = numberEdit->text().trimmed().toInt(&isNumber);
    try {
        db::Database &db = database();
        QString refusal;
        if (!isNumber || broj <= 0)
            refusal = QStringLiteral("Nije ispravno upisan broj !");
        else if (JeKnjizenaMeduskladisnica(db, { m_skladiste, m_godina, broj }))
            refusal = QStringLiteral("Međuskladišnica pod ovim brojem je već napravljena !");
        if (refusal.isEmpty())
            return;
        kit::inform(this, refusal);
        numberEdit->setText(
            QString::number(core::NoviBroj(db, core::Dokument::Meduskladisnica, m_skladiste, m_godina)));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// Number and date are checked before anything is written. After a failed posting the window stays
// open with its lines, because close() is reached on success alone.
void TransferWindow::proknjizi()
{
    const ProgramState &s = state();
    const std::optional<TransferTarget> t = transferTarget();
    const QDate datum = core::parseDate(dateEdit->text());
    if (!t || !datum.isValid()) {
        kit::inform(this, t ? QStringLiteral("Nije ispravno upisan datum.") : QStringLiteral("Nije ispravno upisan broj !"));
        return;
    }
    TransferPosting p;
    p.transfer = { m_skladiste, m_godina, s.MultiuserSifra, t->brojMeduskladisnice };
    // Index -1 means that nothing is picked; the target is then passed on as 0.
    p.odrediste = warehouseCombo->currentIndex() >= 0 ? warehouseCombo->boundValue().toInt() : 0;
    p.datum = datum;
    p.skladisnaMetoda = s.SkladisnaMetoda;
    p.debugMode = s.DebugMode;
    PostedTransfer posted;
    try {
        // Cursor and transaction live inside the try block, so both are destroyed before the catch
        // block shows its messages. An exception skips commit().
        kit::BusyCursor busy;
        db::Transaction transaction(database());
        posted = KnjiziNovuMeduskladisnicu(database(), p);
        transaction.commit();
    } catch (const Error &error) {
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    }
    // Printing follows the commit: a failed print leaves the transfer posted.
    if (printCheck->isChecked())
        reports::IspisMeduskladisnice(m_skladiste, posted.broj, 1);
    // With 15 in the field and 16 given by the posting, the user is told 16. The print above uses
    // the posted number too.
    if (posted.broj != t->brojMeduskladisnice)
        kit::inform(this, QStringLiteral("Međuskladišnica je proknjižena pod brojem %1").arg(posted.broj));
    close();
}

void TransferWindow::ispis()
{
    // Text that is no number becomes 0 here and goes on to the check for a posted transfer below.
    const int broj = numberEdit->text().toInt();
    QMenu menu(QStringLiteral("Ispis međuskladišnice"), this);
    menu.setObjectName(QStringLiteral("Ispis_meduskladisnice_menu"));
    QAction *withPrices = menu.addAction(QStringLiteral("Sa nabavnim i prodajnim cijenama"));
    QAction *quantities = menu.addAction(QStringLiteral("Samo količine"));
    QAction *chosen = menu.exec(QCursor::pos());
    // exec returns null when the menu is closed without a choice.
    if (!chosen)
        return;
    try {
        // Without a posted transfer under this number nothing is printed, and no message appears.
        if (!JeKnjizenaMeduskladisnica(database(), { m_skladiste, m_godina, broj }))
            return;
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    if (chosen == withPrices)
        reports::IspisMeduskladisnice(m_skladiste, broj, 0);
    else if (chosen == quantities)
        reports::IspisMeduskladisniceKolicine(m_skladiste, broj, 0);
}

void TransferWindow::brisanje()
{
    deleteLine(false);
}

// Shared by "Brisanje" and the Delete key. The argument asks for the question on a new transfer; a
// correction puts it in either case, since the goods move back as well.
void TransferWindow::deleteLine(bool asked)
{
    const QModelIndex current = itemGrid->currentIndex();
    const int artikalColumn = kit::columnNamed(itemRows, QStringLiteral("SIFRA_ARTIKLA"));
    const int lotColumn = kit::columnNamed(itemRows, QStringLiteral("BROJ_PRIMKE"));
    const std::optional<TransferTarget> t = transferTarget();
    // A missing column or an unusable number ends here with the same message as a missing
    // selection, before any row is read.
    if (!current.isValid() || artikalColumn < 0 || lotColumn < 0 || !t) {
        kit::inform(this, QStringLiteral("Nema označenog artikla za brisanje."));
        return;
    }
    // Article and lot together name the line. They are copied out now because the later refresh
    // replaces the rows that the index points into.
    const int artikal = itemRows->index(current.row(), artikalColumn).data().toInt();
    const int brojPrimke = itemRows->index(current.row(), lotColumn).data().toInt();
    const bool ispravak = isCorrection();
    if ((ispravak || asked)
        && !kit::ask(this,
            ispravak ? QStringLiteral("Želite li izbrisati stavku artikla ?") : QStringLiteral("Želite li izbrisati stavku ?")))
        return;
    try {
        kit::BusyCursor busy;
        db::Database &db = database();
        db::Transaction transaction(db);
        if (ispravak)
            ObrisiStavkuMeduskladisnice(db, { m_skladiste, m_godina, t->brojMeduskladisnice }, artikal, brojPrimke,
                state().DebugMode);
        else
            ObrisiPrivremenuStavkuMeduskladisnice(
                db, { m_skladiste, m_godina, t->multiuser, t->brojMeduskladisnice }, artikal, brojPrimke);
        transaction.commit();
    } catch (const Error &error) {
        kit::showError(this, error);
        if (ispravak)
            kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
    }
    // Shown again after a refusal too: what is there is what the lines are.
    if (ispravak) {
        // The total has its own try block, so that a failure to read it shows 0 and still lets the
        // lines be refreshed.
        try {
            totalLabel->setText(core::formatCurrency(
                UkupnoMeduskladisnice(database(), m_skladiste, m_godina, t->brojMeduskladisnice)));
        } catch (const Error &) {
            totalLabel->setText(core::formatCurrency(0));
        }
    } else {
        ZBROJI_UKUPNO_STAVKE_MEDUSKLADISNICE_PRIVREMENO();
    }
    refreshLines();
}

bool TransferWindow::writeLineNumber(int row, int column, const QString &typed)
{
    // Gets the column as well as the text; an empty result means that the entry was not accepted,
    // and the line stays as it was.
    const std::optional<int> number = kit::typedLineNumber(this, column, typed);
    if (!number)
        return false;
    // Reads from the model as it is at the time of the call, so the same helper serves the old
    // rows before the refresh and the new ones after it.
    const auto value = [this](int r, const char *name) {
        return itemRows->index(r, kit::columnNamed(itemRows, QLatin1String(name))).data(Qt::EditRole).toInt();
    };
    // The key is read before the write: after refreshLines the same row number may hold another
    // line. It is also what the loop at the end looks for.
    TransferLineKey line { value(row, "SKLADISTE"), value(row, "GODINA"), value(row, "BROJ_MEDUSKLADISNICE"),
        value(row, "SIFRA_ARTIKLA"), value(row, "BROJ_PRIMKE") };
    // Set for lines of a new transfer alone; for a posted line the field keeps its default.
    if (!isCorrection())
        line.multiuser = state().MultiuserSifra;
    try {
        kit::BusyCursor busy;
        PromijeniRedniBrojStavkeMeduskladisnice(database(), line, *number);
        refreshLines();
    } catch (const Error &error) {
        kit::showError(this, error);
        return false;
    }
    // The cursor follows the line to its place in the new order.
    for (int r = 0; r < itemRows->rowCount(); ++r)
        if (value(r, "SIFRA_ARTIKLA") == line.artikal && value(r, "BROJ_PRIMKE") == line.brojPrimke)
            itemGrid->setCurrentIndex(itemGrid->model()->index(r, column));
    return true;
}

void TransferWindow::ucitajSkladiste()
{
    const std::optional<TransferTarget> t = transferTarget();
    // Does nothing, and says nothing, in a correction or without a usable number.
    if (isCorrection() || !t)
        return;
    try {
        kit::BusyCursor busy;
        db::Database &db = database();
        db::Transaction transaction(db);
        UcitajSkladisteUMeduskladisnicu(db, { m_skladiste, m_godina, t->multiuser, t->brojMeduskladisnice });
        transaction.commit();
    } catch (const Error &error) {
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        return;
    }
    // Runs after the commit and catches its own errors, so a failed display does not undo the
    // loaded lines.
    stavkeUpisane();
}

void TransferWindow::ucitajPrimku()
{
    if (!targetChosen())
        return;
    ReceivingNotePickerDialog picker(*this);
    picker.exec();
    // Hides the purchase price and value again once the picker has closed, whether or not it added
    // lines, for users who may not see them.
    if (!state().VidljiveNabavneCijene) {
        itemGrid->setColumnVisible(4, false);
        itemGrid->setColumnVisible(5, false);
    }
}

// Reads the field anew on each call, so the result follows what is typed at that moment. Callers
// must handle the empty result; 0 is never returned as a number.
std::optional<TransferTarget> TransferWindow::transferTarget() const
{
    bool isNumber = false;
    const int broj = numberEdit->text().trimmed().toInt(&isNumber);
    if (!isNumber || broj <= 0)
        return std::nullopt;
    TransferTarget t;
    t.skladiste = m_skladiste;
    t.godina = m_godina;
    t.brojMeduskladisnice = broj;
    t.ispravak = isCorrection();
    // Filled in for a correction too; the ispravak flag tells the two cases apart.
    t.multiuser = state().MultiuserSifra;
    return t;
}

void TransferWindow::stavkeUpisane()
{
    try {
        if (isCorrection()) {
            if (const std::optional<TransferTarget> t = transferTarget())
                totalLabel->setText(core::formatCurrency(
                    UkupnoMeduskladisnice(database(), m_skladiste, m_godina, t->brojMeduskladisnice)));
        } else {
            // Switched on before the lines are read again, so an error there does not keep the new
            // transfer from being posted.
            postButton->setEnabled(true);
            ZBROJI_UKUPNO_STAVKE_MEDUSKLADISNICE_PRIVREMENO();
        }
        refreshLines();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// Serves both modes, because m_lines carries whichever binding novaMeduskladisnica or ispravak put
// there.
void TransferWindow::refreshLines()
{
    // The grid keeps the user's column widths through the new rows.
    bind(itemRows, m_lines, itemGrid);
}

void TransferWindow::ZBROJI_UKUPNO_STAVKE_MEDUSKLADISNICE_PRIVREMENO()
{
    double ukupno = 0;
    try {
        // An error is not shown: the total falls back to 0 and the caller carries on.
        ukupno = UkupnoPrivremeneMeduskladisnice(database(), state().MultiuserSifra);
    } catch (const Error &) {
        ukupno = 0;
    }
    totalLabel->setText(core::formatCurrency(ukupno));
    // The label also keeps the plain number, which spares a reader of the property from parsing
    // the currency text.
    totalLabel->setProperty("Tag", ukupno);
}

} // namespace velto::stock
