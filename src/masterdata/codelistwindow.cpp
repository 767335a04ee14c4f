/*
 * Keeps a list of a table's rows together with fields bound to columns of the current row, and
 * writes edits back while typing, on leaving a field, on changing the row or on closing. load
 * opens the connection and reads the rows, makeCurrent moves between them, and save checks the
 * edited fields, writes them in one transaction and reads the row again. m_current is only a row
 * number, so a new reading finds the row again by its SIFRA. m_shown holds the values the user has
 * seen; a column that no longer holds them is reported and not overwritten. m_dirty marks edits
 * not yet stored.
 */
#include "masterdata/codelistwindow.h"

#include "core/numberformat.h"
#include "db/columnlimits.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/references.h"
#include "db/rowwrite.h"
#include "db/transaction.h"
#include "db/values.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/hoverstatus.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/pagedrows.h"
#include "kit/proportions.h"
#include "kit/rowsmodel.h"
#include "state/programstate.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>

#include <algorithm>

namespace velto::masterdata {

namespace {

const QString nemaZapisa = QStringLiteral("Nema tekućeg zapisa.");

} // namespace

// listRows is either a paged model or one holding all rows, as the member asks. The casts leave
// m_pages null for an unpaged member, and the other methods choose their way by that pointer.
CodeListWindow::CodeListWindow(const Member &member, QWidget *parent)
    : QWidget(parent)
    , nameList(new kit::BoundList(this))
    , addButton(kit::button(this, "Command1", "Dodaj", member.dodajTip))
    , deleteButton(kit::button(this, "Command2", "Izbriši", member.izbrisiTip))
    , listRows(member.paged ? static_cast<QAbstractItemModel *>(new kit::PagedRows(this)) : new kit::RowsModel(this))
    , m_member(member)
    , m_proportions(new kit::Proportions(this))
    , m_rows(qobject_cast<kit::RowsModel *>(listRows))
    , m_pages(qobject_cast<kit::PagedRows *>(listRows))
{
    setObjectName(QLatin1String(member.objectName));
    setWindowTitle(QString::fromUtf8(member.caption));
    nameList->setObjectName(QStringLiteral("List1"));
    nameList->setToolTip(QString::fromUtf8(member.listTip));
    nameList->installEventFilter(this);
    if (member.statusDodaj)
        kit::statusOnHover(addButton, QString::fromUtf8(member.statusDodaj));
    if (member.statusIzbrisi)
        kit::statusOnHover(deleteButton, QString::fromUtf8(member.statusIzbrisi));

    // The index of rows by key that rowOf builds holds row numbers, so whatever shifts the rows
    // makes it stale; it is built anew at the next search.
    connect(listRows, &QAbstractItemModel::modelReset, this, [this] { m_rowsByKeyKnown = false; });
    connect(listRows, &QAbstractItemModel::rowsInserted, this, [this] { m_rowsByKeyKnown = false; });
    connect(listRows, &QAbstractItemModel::rowsMoved, this, [this] { m_rowsByKeyKnown = false; });
    // Paged rows come and go around the current one (a page put before
    // the first, a seek); it keeps its place by its code.
    Q_ASSERT(!member.paged || member.narrowRows);
    if (m_pages) {
        // Rows put in at or above the current one push it down by their count: with row 3 current
        // and rows 0 to 49 inserted, it becomes 3 + 49 - 0 + 1 = 53. Rows put in below leave it
        // alone.
        connect(m_pages, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
            if (m_current >= first)
                m_current += last - first + 1;
        });
        // After a reset the old row number means nothing, so the row is looked for by the code in
        // m_record, which still holds the record read before the reset.
        connect(m_pages, &QAbstractItemModel::modelReset, this, [this] {
            const int column = m_pages->columnOf(QStringLiteral("SIFRA"));
            const QString key = m_record.value(QStringLiteral("SIFRA")).toString();
            for (int row = 0; m_current >= 0 && row < m_pages->rowCount(); ++row)
                if (m_pages->index(row, column).data().toString() == key)
                    m_current = row;
        });
    }
    connect(nameList, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) { makeCurrent(index.row()); });
    connect(addButton, &QPushButton::clicked, this, &CodeListWindow::addNew);
    connect(deleteButton, &QPushButton::clicked, this, &CodeListWindow::deleteChosen);
}

CodeListWindow::~CodeListWindow()
{
    // A window destroyed while shown hides on its way out and so moves the
    // focus; its fields must not save into a window that is half gone.
    for (const Binding &binding : std::as_const(m_bindings)) {
        binding.control->disconnect(this);
        binding.control->removeEventFilter(this);
    }
    // The connection goes before the children: the view must not fetch
    // pages from it on its way out.
    if (m_pages)
        m_pages->clear();
}

// Once the rows are bound the first one becomes current, or none (-1) in an empty list. When the
// opening fails m_db stays null, and a later use of database() ends in an Error instead of a null
// pointer.
void CodeListWindow::load()
{
    kit::BusyCursor busy;
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        requery();
        nameList->bind(listRows, QString::fromUtf8(m_member.listColumn), QStringLiteral("SIFRA"));
        makeCurrent(listRows->rowCount() > 0 ? 0 : -1);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

db::Database &CodeListWindow::database()
{
    if (!m_db)
        throw Error(QStringLiteral("Baza podataka nije otvorena."));
    return *m_db;
}

// Adds a field to the bindings that showCurrent fills and save reads. Without one of the two save
// modes below, an edit only sets m_dirty and waits for the next saveCurrent, such as a change of
// row or the closing of the window.
QLineEdit *CodeListWindow::boundField(const char *name, const char *column, const char *tip, Save save, Kind kind)
{
    QLineEdit *field = kit::lineEdit(this, name, tip);
    m_bindings.append({field, QLatin1String(column), kind, QString()});
    if (kind == Kind::Number)
        kit::makeNumberField(field);
    // textEdited comes from the user's typing and not from setText, so filling the field does not
    // mark it. This is connected before the saving slot because Qt runs slots in the order of
    // connection: the save clears the flag last.
    connect(field, &QLineEdit::textEdited, this, [this] { m_dirty = true; });
    if (save == Save::OnKeyRelease)
        connect(field, &QLineEdit::textEdited, this, [this] { this->save(true); });
    else if (save == Save::OnLeave) {
        // Every leaving saves, changed or not: a refused value is tried
        // (and reported) again, and what follows the save runs each time.
        field->installEventFilter(this);
        m_savedOnLeave.append(field);
    }
    return field;
}

QCheckBox *CodeListWindow::boundCheck(const char *name, const char *caption, const char *column, const char *tip)
{
    QCheckBox *box = kit::checkBox(this, name, caption, tip);
    m_bindings.append({box, QLatin1String(column), Kind::Text, QString()});
    // clicked is not sent by setChecked, so showing a row leaves m_dirty alone. The new state is
    // stored by the next saveCurrent, not by the click.
    connect(box, &QCheckBox::clicked, this, [this] { m_dirty = true; });
    return box;
}

QLabel *CodeListWindow::label(const char *name, const char *caption)
{
    return kit::label(this, name, caption);
}

QVariant CodeListWindow::current(const QString &column) const
{
    return m_current < 0 ? QVariant() : currentRecord().value(column);
}

// With narrowRows the list carries only some of the columns, so the record comes from m_record,
// which readCurrentRecord has to refresh whenever m_current changes.
QSqlRecord CodeListWindow::currentRecord() const
{
    if (m_current < 0)
        return QSqlRecord();
    return m_member.narrowRows ? m_record : listRecord(m_current);
}

QSqlRecord CodeListWindow::listRecord(int row) const
{
    return m_pages ? m_pages->record(row) : m_rows->record(row);
}

void CodeListWindow::readCurrentRecord()
{
    if (!m_member.narrowRows)
        return;
    m_record = m_current < 0 ? QSqlRecord() : listRecord(m_current);
    if (m_current < 0)
        return;
    // The list's own narrow record is already in m_record and stays there when this reading fails
    // or finds no row, so the code and the name remain at hand.
    try {
        QSqlQuery row = database().exec(QStringLiteral("SELECT * FROM %1 WHERE SIFRA = ?").arg(QLatin1String(m_member.table)),
                                        {m_record.value(QStringLiteral("SIFRA"))});
        if (row.next())
            m_record = row.record();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// For callers that cannot go on without a row: it throws where current would give an invalid
// value.
QVariant CodeListWindow::currentSifra() const
{
    if (m_current < 0)
        throw Error(nemaZapisa);
    return current(QStringLiteral("SIFRA"));
}

// Reads the whole list again. The key must be taken first, while m_current still fits the rows; a
// record no longer in the list leaves m_current at -1, which the callers test.
void CodeListWindow::requery()
{
    const QVariant key = current(QStringLiteral("SIFRA"));
    if (m_pages) {
        m_pages->read(database(), pagedList());
    } else {
        const RecordSource source = recordSource();
        readRows(m_rows, source.sql, source.values);
    }
    // The current row stays the same record wherever the order put it.
    m_current = rowOf(key);
    readCurrentRecord();
    if (m_current >= 0)
        nameList->setCurrentIndex(listRows->index(m_current, nameList->modelColumn()));
}

// Reads only the current row again after a write and moves it to where its new values belong,
// sparing a reading of the whole list. Where that cannot be done it falls back on requery, so
// m_current may be -1 afterwards.
void CodeListWindow::requeryCurrent()
{
    if (m_pages) {
        // The row alone is read again and put in its place; one the list
        // no longer holds (another group) goes with a new read.
        const int row = m_pages->rereadRow(QStringLiteral("SIFRA"), current(QStringLiteral("SIFRA")));
        if (row < 0)
            return requery();
        m_current = row;
        readCurrentRecord();
        nameList->setCurrentIndex(listRows->index(m_current, nameList->modelColumn()));
        return;
    }
    // A member that gives no statement for a single row has the whole list read.
    const RecordSource source = rowSource(current(QStringLiteral("SIFRA")));
    if (source.sql.isEmpty())
        return requery();
    QSqlQuery row = database().exec(source.sql, source.values);
    // A row the list no longer holds (another group) goes with a new read.
    if (!row.next())
        return requery();
    // rowBefore tells the list's order; replaceRow gives the row's new place, which may differ
    // from the old one after a change of name.
    m_current = m_rows->replaceRow(m_current, row.record(),
                                   [this](const QSqlRecord &a, const QSqlRecord &b) { return rowBefore(a, b); });
    readCurrentRecord();
    nameList->setCurrentIndex(listRows->index(m_current, nameList->modelColumn()));
}

void CodeListWindow::readRows(QSqlQueryModel *model, const QString &sql, const QVariantList &values)
{
    kit::showRows(model, database().select(sql, values));
}

CodeListWindow::RecordSource CodeListWindow::recordSource() const
{
    return { db::withCroatianKeys(QString::fromUtf8(m_member.recordSource)), {} };
}

kit::PagedList CodeListWindow::pagedList() const
{
    // Reached only when a member asks for paging without giving its list.
    Q_ASSERT_X(false, "CodeListWindow::pagedList", "a paged member gives its list");
    return {};
}

// Gives -1 for an invalid key and for one not in the list. Keys are compared as text, so a number
// 7 and a text "7" find the same row.
int CodeListWindow::rowOf(const QVariant &key)
{
    if (!key.isValid())
        return -1;
    if (m_pages)
        return m_pages->locate(QStringLiteral("SIFRA"), key);
    // The index is filled from the last row up, a later insert replacing an earlier one: for a key
    // in rows 5 and 2, row 5 goes in first and row 2 stays. Without a SIFRA column it remains
    // empty and nothing is found.
    if (!m_rowsByKeyKnown) {
        m_rowsByKey.clear();
        m_rowsByKey.reserve(m_rows->rowCount());
        const int column = m_rows->record().indexOf(QStringLiteral("SIFRA"));
        // The first row of a key wins, as a walk from the top would find it.
        for (int row = m_rows->rowCount() - 1; row >= 0 && column >= 0; --row)
            m_rowsByKey.insert(m_rows->index(row, column).data().toString(), row);
        m_rowsByKeyKnown = true;
    }
    return m_rowsByKey.value(key.toString(), -1);
}

void CodeListWindow::refresh()
{
    try {
        // With no current row requery keeps no place and save does nothing, so the list starts at
        // its first row and an edit still pending is dropped, not written into another record.
        m_current = -1;
        requery();
        makeCurrent(listRows->rowCount() > 0 ? 0 : -1);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// Stores pending edits, then moves to the row; -1 means none. A refused save does not hold the
// user back: the move goes on, and showCurrent drops the edit.
void CodeListWindow::makeCurrent(int row)
{
    // The target is remembered by its code. If row 5 is chosen and the saved row moves from 2 to
    // 9, the chosen record is then row 4, and the old number would open its neighbour.
    if (m_dirty) {
        // Saving reads the rows again, and a new name may move the chosen one.
        const QVariant key = row < 0 ? QVariant() : listRecord(row).value(QStringLiteral("SIFRA"));
        saveCurrent();
        row = rowOf(key);
    }
    m_current = row;
    readCurrentRecord();
    if (row >= 0)
        nameList->setCurrentIndex(listRows->index(row, nameList->modelColumn()));
    showCurrent();
    rowChanged();
}

// Takes the snapshot that isEdited and write compare with, then fills the fields from it. Member
// controls without a binding are left to rowChanged.
void CodeListWindow::showCurrent()
{
    m_shown = currentRecord();
    for (Binding &binding : m_bindings)
        showValue(binding, current(binding.column));
    m_dirty = false;
}

QString CodeListWindow::shownText(const Binding &binding, const QVariant &value)
{
    // Numbers show as the plain number in the Croatian format, as they are
    // typed back.
    bool number = false;
    // A null leaves `number` false and so shows as an empty field, while a stored 0 shows as a
    // number; valueOf keeps the two apart in the same way.
    const double stored = value.isNull() ? 0 : value.toDouble(&number);
    return binding.kind == Kind::Number && number ? core::formatNumber(stored, QString()) : value.toString();
}

void CodeListWindow::showValue(Binding &binding, const QVariant &value)
{
    // The control's signals are held back, so that filling it does not set off the slots for the
    // user's edits.
    const QSignalBlocker quiet(binding.control);
    if (auto *box = qobject_cast<QCheckBox *>(binding.control)) {
        box->setChecked(db::isYes(value));
    } else if (auto *field = qobject_cast<QLineEdit *>(binding.control)) {
        field->setText(shownText(binding, value));
        binding.shownText = field->text();
    }
}

// A field is compared with the text it was given and not with the stored value, so a number need
// not survive formatting and parsing to count as unchanged. A text typed back to what it was is no
// edit.
bool CodeListWindow::isEdited(const Binding &binding) const
{
    if (auto *box = qobject_cast<QCheckBox *>(binding.control))
        return box->isChecked() != db::isYes(m_shown.value(binding.column));
    return static_cast<QLineEdit *>(binding.control)->text() != binding.shownText;
}

// Gives the value to store, or throws an Error for a refused one, which save catches to put the
// shown text back. An empty number field becomes a null, not 0.
QVariant CodeListWindow::valueOf(const Binding &binding) const
{
    if (auto *box = qobject_cast<QCheckBox *>(binding.control))
        return db::yesNo(box->isChecked());
    const QString text = static_cast<QLineEdit *>(binding.control)->text();
    if (binding.kind == Kind::Text) {
        db::checkText(QLatin1String(m_member.table), binding.column, text);
        return text;
    }
    if (text.trimmed().isEmpty())
        return QVariant();
    return core::requireNumber(text);
}

void CodeListWindow::saveCurrent()
{
    save(false);
}

// Runs in three steps: collect and check the edited values, write them in one transaction, then
// read the row again and settle what other users changed. `typing` is true for a save made at each
// edit, where a required field may be empty for a moment.
void CodeListWindow::save(bool typing)
{
    // An empty list has no row to write into; the fields stay as typed.
    if (m_current < 0 || m_bindings.isEmpty())
        return;
    try {
        // Every changed field is checked before any is written.
        QList<std::pair<Binding *, QVariant>> edits;
        for (Binding &binding : m_bindings) {
            if (!isEdited(binding))
                continue;
            if (typing) {
                // A name cleared to be typed anew is refused only when the
                // user moves on, not at every key.
                const auto *field = qobject_cast<QLineEdit *>(binding.control);
                const std::optional<db::TextLimit> limit = db::textLimit(QLatin1String(m_member.table), binding.column);
                if (field && field->text().isEmpty() && limit && limit->required)
                    return;
            }
            try {
                edits.append({&binding, valueOf(binding)});
            } catch (const Error &) {
                // A refused text is told once: the field shows what is stored.
                if (auto *field = qobject_cast<QLineEdit *>(binding.control)) {
                    // Blocked so that putting the old text back does not start another save.
                    const QSignalBlocker quiet(field);
                    field->setText(binding.shownText);
                }
                throw;
            }
        }
        QStringList meanwhile;
        {
            // The block ends the transaction before the row is read again and before a message
            // waits for the user. A refusal by refusedEdit leaves it ahead of the first write, so
            // either the whole set of edits is tried or none.
            db::Transaction transaction(database());
            // A refused field shows what is stored again, and none is written.
            for (const auto &[binding, value] : std::as_const(edits)) {
                if (const std::optional<QString> refused = refusedEdit(database(), binding->column, value)) {
                    showValue(*binding, m_shown.value(binding->column));
                    throw Error(*refused);
                }
            }
            for (const auto &[binding, value] : std::as_const(edits)) {
                switch (write(binding->column, value)) {
                // What was stored becomes the field's reference text, so it no longer counts as
                // edited and takeStoredRow may replace it by what the database holds.
                case Written::Stored:
                    if (const auto *field = qobject_cast<QLineEdit *>(binding->control))
                        binding->shownText = field->text();
                    break;
                // One column changed by somebody else does not stop the others; it is noted, and
                // the user is told after the commit.
                case Written::ChangedMeanwhile:
                    meanwhile << binding->column;
                    break;
                case Written::RowGone:
                    // The transaction is ended first, since rowGone shows a message and reads the
                    // whole list again.
                    transaction.commit();
                    rowGone();
                    return;
                }
            }
            transaction.commit();
        }
        m_dirty = false;
        // The write can take the row out of the list, for example by moving it to another group.
        // m_current is then -1, which is handled like a deleted row.
        requeryCurrent();
        if (m_current < 0)
            rowGone();
        else if (!meanwhile.isEmpty())
            changedMeanwhile(meanwhile);
        else
            takeStoredRow();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// Writes one column only if it still holds the value in m_shown. A stored value then becomes the
// one the next write expects: with a name typed as "A", "Ab", "Abc" and saved at each key, the
// last write expects "Ab".
CodeListWindow::Written CodeListWindow::write(const QString &column, const QVariant &value)
{
    const QVariant sifra = current(QStringLiteral("SIFRA"));
    if (!m_shown.contains(column)) {
        // A column the rows do not show cannot have been seen changed.
        database().exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE SIFRA = ?")
                            .arg(QLatin1String(m_member.table), db::sqlName(column)),
                        {value, sifra});
        return Written::Stored;
    }
    switch (db::writeColumnIfUnchanged(database(), QLatin1String(m_member.table), column, sifra,
                                       m_shown.value(column), value)) {
    case db::ColumnWrite::Stored:
        m_shown.setValue(column, value);
        return Written::Stored;
    case db::ColumnWrite::ChangedMeanwhile:
        return Written::ChangedMeanwhile;
    case db::ColumnWrite::RowGone:
        break;
    }
    return Written::RowGone;
}

// Brings in what the reread row holds differently, field by field, without touching edits still
// open. Unlike showCurrent it leaves m_dirty as it is, so those edits are still saved later.
void CodeListWindow::takeStoredRow()
{
    if (m_current < 0)
        return;
    const QSqlRecord stored = currentRecord();
    for (int field = 0; field < stored.count(); ++field) {
        const QString column = stored.fieldName(field);
        const QVariant now = stored.value(field);
        // Null is compared apart from the value, because a null text and an empty one can compare
        // as equal.
        if (m_shown.value(column) == now && m_shown.isNull(column) == now.isNull())
            continue;
        // Field names ignore case: a server gives them in small letters.
        auto binding = std::find_if(m_bindings.begin(), m_bindings.end(), [&column](const Binding &b) {
            return b.column.compare(column, Qt::CaseInsensitive) == 0;
        });
        // What the user is changing stays as typed, to be written over what
        // was shown.
        if (binding != m_bindings.end() && isEdited(*binding))
            continue;
        m_shown.setValue(column, now);
        if (binding != m_bindings.end())
            showValue(*binding, now);
    }
}

void CodeListWindow::changedMeanwhile(const QStringList &columns)
{
    // The row as it is now stored, the member's own controls included.
    showCurrent();
    rowChanged();
    QStringList fields;
    for (const QString &column : columns)
        fields << db::columnCaption(QLatin1String(m_member.table), column);
    kit::inform(this, QStringLiteral("Ovaj zapis je u međuvremenu promijenio drugi korisnik (%1). Prikazano je ono "
                                     "što je sada upisano; Vaša promjena tog podatka nije spremljena.")
                          .arg(fields.join(QStringLiteral(", "))),
                QMessageBox::Warning);
}

void CodeListWindow::rowGone()
{
    kit::inform(this, QStringLiteral("Ovaj zapis je u međuvremenu izbrisao drugi korisnik. Vaša promjena nije spremljena."),
                QMessageBox::Warning);
    // Cleared before refresh, whose makeCurrent would otherwise begin by trying to save the edit
    // of the lost row.
    m_dirty = false;
    refresh();
}

// Stores one value at once, past the bindings: neither valueOf nor refusedEdit is asked, so the
// caller must bring a value fit for the column. Edits open in the bound fields stay open.
void CodeListWindow::saveColumn(const QString &column, const QVariant &value)
{
    if (m_current < 0)
        return;
    try {
        const Written written = write(column, value);
        if (written == Written::RowGone) {
            rowGone();
            return;
        }
        requeryCurrent();
        if (m_current < 0)
            rowGone();
        else if (written == Written::ChangedMeanwhile)
            changedMeanwhile({column});
        else
            takeStoredRow();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void CodeListWindow::deleteRow(db::Database &db, const QVariant &sifra)
{
    db::deleteUnused(db, QLatin1String(m_member.table), sifra);
}

void CodeListWindow::addNew()
{
    // Stored before the dialog, because refresh drops whatever is still pending.
    if (m_dirty)
        saveCurrent();
    // The added row becomes the current one.
    const QVariant dodan = showEntryDialog();
    refresh();
    // refresh has already chosen the first row; a code that is invalid or not in the list gives -1
    // here and leaves that choice.
    if (const int row = rowOf(dodan); row >= 0)
        makeCurrent(row);
    rowsChanged();
}

void CodeListWindow::deleteChosen()
{
    // An edit still pending is stored first: a refused deletion reads the
    // rows again.
    if (m_dirty)
        saveCurrent();
    // The member's own objection comes before the question, so that the user does not confirm a
    // deletion that is then refused.
    if (const std::optional<QString> refused = refusedDeletion()) {
        kit::inform(this, *refused);
        return;
    }
    const QString name = m_current < 0 ? QString() : nameList->currentIndex().data().toString();
    if (!kit::ask(this, QString::fromUtf8(m_member.pitanje) + name + QStringLiteral(" ?"), QStringLiteral("BRISANJE")))
        return;
    if (m_current < 0) {
        kit::inform(this, nemaZapisa, QMessageBox::Critical);
    } else {
        try {
            deleteRow(database(), current(QStringLiteral("SIFRA")));
        } catch (const Error &error) {
            kit::showError(this, error);
        }
    }
    // The rows are read again whether or not the deletion succeeded, and the first one becomes
    // current. An edit whose save was refused above is given up here.
    m_dirty = false;
    refresh();
    rowsChanged();
    nameList->setFocus();
}

bool CodeListWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving means the user moved on; a popup or a message box taking the
    // window's activation is no leaving.
    if (kit::isLeaving(event)) {
        // Only fields made with Save::OnLeave are saved here. fieldLeft comes after the save and
        // runs even if that was refused, so it cannot take the typed value as stored.
        auto *field = qobject_cast<QLineEdit *>(watched);
        if (field && m_savedOnLeave.contains(field)) {
            saveCurrent();
            fieldLeft(field);
        }
    }
    // Moving through the list by keys sends no clicked signal, so the view's current row is taken
    // over when the key is released. In an empty list that row is -1.
    if (watched == nameList && event->type() == QEvent::KeyRelease)
        makeCurrent(nameList->currentIndex().row());
    if (watched == nameList && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Backspace) {
        // Taken at the press and reported as handled, so the list itself does not see the key.
        deleteChosen();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CodeListWindow::closeEvent(QCloseEvent *event)
{
    // The last chance to store edits that no leaving or change of row has saved. A refused value
    // is told, but the window closes all the same.
    if (m_dirty)
        saveCurrent();
    QWidget::closeEvent(event);
}

} // namespace velto::masterdata
