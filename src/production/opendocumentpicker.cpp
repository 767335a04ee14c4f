/*
 * Lets the user choose or delete one of the open documents of a warehouse and year. The caller
 * sets Skladiste and Godina first, because setDokument reads the list with them at once, and reads
 * Broj after the dialog closes. Deleting goes through the same setDokument again, with the kind
 * remembered in m_dokument, so the grid follows the database.
 */
#include "production/opendocumentpicker.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/captioned.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "production/unfinishedworkorders.h"

#include <QAbstractItemView>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace velto::production {

OpenDocumentPicker::OpenDocumentPicker(db::Database &db, QWidget *parent)
    : QDialog(parent)
    , grid(new kit::BoundGrid(this))
    , acceptButton(kit::button(this, "Command1", "Prihvati"))
    , cancelButton(kit::button(this, "Command2", "Odustani"))
    , deleteButton(kit::button(this, "Command3", "Brisanje"))
    , m_db(db)
    , m_rows(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form187"));
    setWindowTitle(QStringLiteral("Izbor"));
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setModel(m_rows);
    grid->setColumns({ kit::wholeColumn("Broj", "Broj"), kit::dateColumn("Datum", "Datum"),
        kit::textColumn("Odredišno skladište", "Odredišno skladište"), kit::nameColumn("Opis", "Opis") });
    (new kit::Proportions(this))
        ->place(kit::captioned(this, QStringLiteral("Otvoreni dokumenti"), grid), 0.02, 0.03, 0.96, 0.78)
        .place(deleteButton, 0.02, 0.86, 0.2, 0.1)
        .place(cancelButton, 0.56, 0.86, 0.2, 0.1)
        .place(acceptButton, 0.78, 0.86, 0.2, 0.1);
    resize(640, 360);
    connect(acceptButton, &QPushButton::clicked, this, &OpenDocumentPicker::acceptChoice);
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        // A number left from an earlier acceptance must not survive a cancel; closing the window
        // another way does not pass through here.
        Broj = 0;
        reject();
    });
    connect(deleteButton, &QPushButton::clicked, this, &OpenDocumentPicker::deleteChoice);
}

void OpenDocumentPicker::setDokument(const QString &dokument)
{
    m_dokument = dokument;
    try {
        kit::BusyCursor busy;
        kit::showRows(m_rows, OtvoreniDokumenti(m_db, Skladiste, Godina, dokument), popisOtvorenihDokumenata);
        // With the first row current, "Prihvati" works at once; on an empty list it and "Brisanje"
        // do nothing.
        if (m_rows->rowCount() > 0)
            grid->selectRow(0);
    } catch (const Error &error) {
        // Rows of the previous reading would otherwise stay on offer under the new kind.
        m_rows->clear();
        kit::showError(this, error);
    }
}

int OpenDocumentPicker::currentNumber() const
{
    const int row = grid->currentIndex().row();
    // The number is taken from column 0 of the query, so "Broj" must stay its first column.
    return row < 0 ? 0 : m_rows->record(row).value(0).toInt();
}

void OpenDocumentPicker::acceptChoice()
{
    if (grid->currentIndex().row() < 0)
        return;
    Broj = currentNumber();
    accept();
}

void OpenDocumentPicker::deleteChoice()
{
    if (grid->currentIndex().row() < 0)
        return;
    try {
        ObrisiOtvoreniDokument(m_db, Skladiste, Godina, m_dokument, currentNumber());
    } catch (const Error &error) {
        kit::showError(this, error);
        // After a failed deletion the list and the chosen row stay as they were.
        return;
    }
    // The deleted document can no longer be chosen.
    setDokument(m_dokument);
}

} // namespace velto::production
