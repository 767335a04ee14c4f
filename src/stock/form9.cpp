/*
 * Edits article groups and their two margins in place. The list, the saving of fields and the add
 * and delete buttons come from the shared code list window; this class supplies the texts, the
 * fields with their layout, the entry dialog and the delete itself.
 */
#include "stock/form9.h"

#include "app/state/childwindows.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/enternavigation.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "stock/form10.h"
#include "stock/grupeartikala.h"

#include <QLineEdit>
#include <QPushButton>

namespace velto::stock {

namespace {

// Positional, like the fields of Member; reordering the texts would put them on the wrong
// controls.
const masterdata::CodeListWindow::Member grupe {
    "Form9",
    "Grupe artikla",
    "GRUPE_A",
    "SELECT * FROM GRUPE_A ORDER BY CROATIAN_KEY(NAZIV)",
    "Izaberite grupu artikala",
    "Kliknite ovdje za dodavanje nove grupe artikala",
    "Kliknite ovdje za brisanje izabrane grupe artikala",
    "Sigurno želite izbrisati grupu artikla ",
    " Dodavanje nove grupe artikala",
    " Brisanje grupe artikala",
};

} // namespace

// The name is saved on each key release, the margins only when left, so a half-typed number is not
// written.
Form9::Form9(QWidget *parent)
    : CodeListWindow(grupe, parent)
    , Text2(boundField("Text2", "NAZIV", "Naziv grupe artikala možete izmijeniti", Save::OnKeyRelease))
    , Text3(boundField("Text3", "VELEPRODAJNA_MARZA", "Maržu grupe artikala možete izmijeniti", Save::OnLeave,
                       Kind::Number))
    , Text4(boundField("Text4", "MALOPRODAJNA_MARZA", "Maloprodajnu maržu grupe artikala možete izmijeniti",
                       Save::OnLeave, Kind::Number))
{
    proportions()
        .place(nameList, 0.05, 0.05, 0.45, 0.85)
        .place(label("Label1", "Naziv :"), 0.55, 0.05, 0.40)
        .place(Text2, 0.55, 0.10, 0.40)
        .place(label("Label2", "Marža % :"), 0.55, 0.20, 0.40)
        .place(Text3, 0.55, 0.25, 0.40)
        .place(label("Label3", "Maloprodajna marža :"), 0.55, 0.35, 0.40)
        .place(Text4, 0.55, 0.40, 0.40)
        .place(deleteButton, 0.70, 0.85, 0.10)
        .place(addButton, 0.85, 0.85, 0.10);
    kit::enterMovesTo(Text2, {Text3}, kit::EnterKey::Dropped);
    // Enter in the margins does nothing.
    kit::enterMovesTo(Text3, {}, kit::EnterKey::Dropped);
    kit::enterMovesTo(Text4, {}, kit::EnterKey::Dropped);
    // Comes last, when the fields that show the current row exist and have their places.
    load();
}

void Form9::Sifarnici_grupe_artikala_Click()
{
    kit::setStatusText(QStringLiteral(" Grupe artikala"));
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form9"), [] { return new Form9; });
}

QVariant Form9::showEntryDialog()
{
    // The dialog is a temporary that lives until addRow() has returned.
    return Form10(this).addRow();
}

void Form9::deleteRow(db::Database &db, const QVariant &sifra)
{
    // The delete takes an int; a code that does not convert would arrive as 0.
    izbrisiGrupuArtikala(db, sifra.toInt());
}

} // namespace velto::stock
