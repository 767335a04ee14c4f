/*
 * Gathers, posts and later corrects documents that take goods out of lots, with the kind and texts
 * handed in choosing queries, captions and whether a supplier is asked for. A new document
 * collects lines under the user's multiuser code, and post() turns them into a numbered document
 * in one transaction, then closes the window. showPostedDocument() switches the window to a stored
 * document, where leaving the description or supplier writes it at once, keyed by the number
 * field. Handlers are connected in both modes and test isCorrection() where the mode matters.
 * Database errors are caught in each handler, so the window survives them.
 */
#include "stock/stocktaking/lotremovalwindow.h"

#include "core/numberformat.h"
#include "core/receivingnotecorrection.h"
#include "db/database.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/datefield.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "state/programstate.h"
#include "stock/stocktaking/lotremovallinedialog.h"
#include "stock/stocktaking/lotremovals.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace velto::stock {

// The kind and texts are kept by reference, so both objects must outlive the window. supplierCombo
// stays null unless the kind has a supplier column, and the other methods test that pointer
// instead of the kind.
LotRemovalWindow::LotRemovalWindow(const RemovalKind &kind, const Texts &texts, QWidget *parent)
    : StockDocumentWindow(QLatin1String(texts.objectName), QString::fromUtf8(texts.caption),
        QString::fromUtf8(texts.numberLabel), texts.dateTip, parent)
    , descriptionEdit(kit::lineEdit(this, "Text3", "Ovdje upišite opis"))
    , entryButton(kit::button(this, "Command2", "Upis", texts.entryTip))
    , deleteButton(kit::button(this, "Command6", "Brisanje", "Kliknite ovdje za za brisanje stavke artikla"))
    , postButton(kit::button(this, "Command1", "Proknjiži", texts.postTip))
    , printButton(kit::button(this, "Command4", "Ispis", texts.printTip))
    , printCheck(kit::checkBox(
          this, "Check1", " Ispis dokumenta", "Kliknite ovdje za ispis dokumenta odmah nakon proknjižavanja"))
    , m_kind(kind)
    , m_texts(texts)
{
    QList<QWidget *> order { dateField(), descriptionEdit, entryButton, deleteButton, postButton, printButton,
        printCheck, numberField(), grid() };
    auto *const places = new kit::Proportions(this);
    if (kind.supplierColumn) {
        supplierCombo = kit::boundCombo(this, "DBCombo1", "Izaberite dobavljača");
        QSqlQueryModel *const suppliers = dataModel(QStringLiteral("Data2"));
        bind(suppliers, core::receivingNoteSupplierList());
        supplierCombo->bind(suppliers, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        // Starts with no supplier chosen. A filled combo would otherwise stand on its first entry,
        // and enterLines() could not tell that nobody had picked one.
        supplierCombo->setCurrentIndex(-1);
        places->place(kit::label(this, "Label4", "Dobavljač :"), 0.47, 0.02, 0.08)
            .place(supplierCombo, 0.55, 0.02, 0.18)
            .place(kit::label(this, "Label2", "Opis :"), 0.74, 0.02, 0.06)
            .place(descriptionEdit, 0.80, 0.02, 0.18);
        // Enter runs from the date through the supplier to the description.
        order.insert(1, supplierCombo);
        kit::whenLeft(supplierCombo, [this] { writeSupplier(); });
    } else {
        places->place(kit::label(this, "Label4", "Opis :"), 0.47, 0.02, 0.06).place(descriptionEdit, 0.53, 0.02, 0.45);
    }
    // There is nothing to post yet. This class only disables the button; enabling it is left to
    // code that reaches the public member.
    postButton->setEnabled(false);
    // Printing needs a stored document. Until then the check box offers printing after posting,
    // and showPostedDocument() swaps the two.
    printButton->hide();
    places->place(printCheck, 0.05, 0.92, 0.3)
        .place(printButton, 0.36, 0.92, 0.14)
        .place(deleteButton, 0.51, 0.92, 0.14)
        .place(entryButton, 0.66, 0.92, 0.14)
        .place(postButton, 0.81, 0.92, 0.14);
    kit::setTabOrder(order);
    kit::selectAllOnFocus(dateField());

    // The fields are handled when they are left, not at each keystroke, so a half-typed number is
    // not refused and a description is not stored letter by letter.
    kit::whenLeft(numberField(), [this] { checkNumber(); });
    kit::whenLeft(dateField(), [this] { checkDate(); });
    kit::whenLeft(descriptionEdit, [this] { writeDescription(); });
    connect(entryButton, &QPushButton::clicked, this, &LotRemovalWindow::enterLines);
    connect(deleteButton, &QPushButton::clicked, this, &LotRemovalWindow::deleteLine);
    connect(postButton, &QPushButton::clicked, this, &LotRemovalWindow::post);
    connect(printButton, &QPushButton::clicked, this, &LotRemovalWindow::print);
}

// Expects a header the caller has already read; only the lines are queried here, by warehouse,
// year and number.
void LotRemovalWindow::showPostedDocument(int broj, const RemovalHeader &header)
{
    const ProgramState &s = state();
    bindLines({ QLatin1String(m_texts.postedQuery),
        { { QStringLiteral("SIFRA_SKLADISTA"), s.SifraSkladista }, { QStringLiteral("QGodina"), s.GodinaKnjizenja },
            { QLatin1String(m_texts.postedNumberParameter), broj } },
        {} });
    setTag(QStringLiteral("ISPRAVAK"));
    showPosted(broj, header.datum);
    // A document without a valid date shows an empty field. The clearing has to follow
    // showPosted(), which is given the same date.
    if (!header.datum.isValid())
        dateField()->clear();
    descriptionEdit->setText(header.opis);
    // A posted document can be neither posted again nor have lines added or removed.
    postButton->setEnabled(false);
    entryButton->setEnabled(false);
    deleteButton->setEnabled(false);
    printButton->show();
    printCheck->hide();
    // A return is captioned by its supplier, the others by their description.
    QString named = header.opis;
    if (supplierCombo) {
        // The code is set first because the caption then takes the supplier's name from the
        // combo's current text.
        supplierCombo->setBoundValue(header.dobavljac);
        named = supplierCombo->currentText();
    }
    // Number 12 with the description "lom" gives a title ending in "br.12 - lom". The free text is
    // inserted last, so a "%1" typed in a description is not taken for a placeholder.
    setWindowTitle(QStringLiteral("%1 br.%2 - %3").arg(QString::fromUtf8(m_texts.caption)).arg(broj).arg(named));
    // The lambda looks up warehouse, year and number at the moment a date is written. It captures
    // only the window, so the locals of this call need not outlive it.
    writeDateChanges([this](const QDate &datum) {
        const ProgramState &st = state();
        UpisiDatumOtpisa(
            database(), m_kind, st.SifraSkladista, st.GodinaKnjizenja, numberField()->text().toInt(), datum);
    });
}

void LotRemovalWindow::refreshLines()
{
    bindNew(QLatin1String(m_texts.newQuery), state().MultiuserSifra);
}

// Tests a number typed for a new document and replaces a refused one with a new number. The
// replacement is no reservation: post() may still end up with a different number.
void LotRemovalWindow::checkNumber()
{
    // enterLines() disables the field, and from then on the number is no longer questioned.
    if (isCorrection() || !numberField()->isEnabled())
        return;
    const ProgramState &s = state();
    bool whole = false;
    // Blank text, "12a" and a value too large for an int all leave whole false and share one
    // refusal; " 12 " passes thanks to the trimming.
    const int broj = numberField()->text().trimmed().toInt(&whole);
    try {
        QString refusal;
        if (!whole)
            refusal = QStringLiteral("Nije ispravno upisan broj !");
        else if (zaglavljeOtpisa(database(), m_kind, s.SifraSkladista, s.GodinaKnjizenja, broj))
            refusal = m_kind.numberTaken;
        if (refusal.isEmpty())
            return;
        kit::inform(this, refusal);
        numberField()->setText(
            QString::number(NoviBrojOtpisa(database(), m_kind, s.SifraSkladista, s.GodinaKnjizenja)));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void LotRemovalWindow::checkDate()
{
    kit::checkDocumentDate(this, dateField());
}

// Stores the text of a posted document without comparing it to the stored one. For a new document
// it does nothing, as post() reads the field itself.
void LotRemovalWindow::writeDescription()
{
    if (!isCorrection())
        return;
    const ProgramState &s = state();
    try {
        // The busy object ends with the try block, before a handler runs, so the error box does
        // not open under it.
        kit::BusyCursor busy;
        UpisiOpisOtpisa(database(), m_kind, s.SifraSkladista, s.GodinaKnjizenja, numberField()->text().toInt(),
            descriptionEdit->text());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void LotRemovalWindow::writeSupplier()
{
    // The combo is used without a null test because this handler is connected only where the combo
    // was created. An empty choice writes nothing and the stored supplier stays.
    const std::optional<int> dobavljac = supplierCombo->boundCode();
    if (!isCorrection() || !dobavljac)
        return;
    const ProgramState &s = state();
    try {
        kit::BusyCursor busy;
        UpisiDobavljacaOtpisa(
            database(), m_kind, s.SifraSkladista, s.GodinaKnjizenja, numberField()->text().toInt(), *dobavljac);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void LotRemovalWindow::enterLines()
{
    numberField()->setEnabled(false);
    if (supplierCombo && !supplierCombo->boundCode()) {
        kit::inform(this, QStringLiteral("Nije izabran dobavljač !"));
        return;
    }
    // exec() returns only once the dialog is closed, so the user cannot post or close this window
    // while lines are being entered.
    LotRemovalLineDialog dialog(*this);
    dialog.exec();
}

void LotRemovalWindow::deleteLine()
{
    const QList<int> rows = grid()->selectedRows();
    const QModelIndex current = grid()->currentIndex();
    // A selected row wins over the current cell, and -1 means neither. With several rows selected
    // only the first is deleted.
    const int row = rows.isEmpty() ? (current.isValid() ? current.row() : -1) : rows.first();
    auto *model = qobject_cast<QSqlQueryModel *>(grid()->model());
    if (row < 0 || !model || row >= model->rowCount()) {
        kit::inform(this, QStringLiteral("Nema označenog artikla za brisanje."));
        return;
    }
    // The record is a copy, taken before refreshLines() changes what the grid shows.
    const QSqlRecord line = model->record(row);
    const ProgramState &s = state();
    try {
        db::Transaction transaction(database());
        ObrisiStavkuOtpisa(database(), m_kind, s.SifraSkladista, s.GodinaKnjizenja, s.MultiuserSifra,
            { line.value(QStringLiteral("SIFRA_ARTIKLA")).toInt(), line.value(QStringLiteral("BROJ_PRIMKE")).toInt(),
                line.value(QStringLiteral("količina")).toDouble() });
        transaction.commit();
        // Reread after the commit, so the grid shows the stored state; an error here no longer
        // undoes the deletion.
        refreshLines();
    } catch (const Error &) {
        // As the grid's own deletion: a line that cannot go stays.
    }
}

void LotRemovalWindow::post()
{
    const ProgramState &s = state();
    // Kept to compare with the number really given. Unreadable text becomes 0, which then differs
    // from the posted number and brings up the message below.
    const int typed = numberField()->text().trimmed().toInt();
    QDate datum = core::parseDate(dateField()->text());
    // An unreadable or empty date does not stop the posting; today's date is used.
    if (!datum.isValid())
        datum = QDate::currentDate();
    // A supplier of 0 stands for none, both for kinds without the combo and for an empty choice.
    RemovalPosting posting { { s.SifraSkladista, s.GodinaKnjizenja, typed, s.MultiuserSifra }, datum,
        descriptionEdit->text(), Situacija(), s.DebugMode, supplierCombo ? supplierCombo->boundCode().value_or(0) : 0 };
    int broj = 0;
    try {
        kit::BusyCursor busy;
        db::Transaction transaction(database());
        broj = KnjiziOtpis(database(), m_kind, posting);
        transaction.commit();
    } catch (const Error &error) {
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
        // The window stays open with its fields as typed, so the user can try again.
        return;
    }
    // Printing waits for the commit, so it uses the final number and cannot undo the document.
    if (printCheck->isChecked())
        m_texts.print(s.SifraSkladista, broj, 1);
    // If 14 was shown but the document went in as 15, the user is told 15. This must come before
    // close(), as the message belongs to this window.
    if (broj != typed)
        kit::inform(this, m_kind.postedUnder + QString::number(broj));
    close();
}

void LotRemovalWindow::print()
{
    const ProgramState &s = state();
    const int broj = numberField()->text().toInt();
    try {
        // The header is looked up first; when no such document is stored, nothing is printed.
        if (zaglavljeOtpisa(database(), m_kind, s.SifraSkladista, s.GodinaKnjizenja, broj))
            m_texts.print(s.SifraSkladista, broj, 0);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::stock
