/*
 * Shows the article groups as a code list with three editable fields: the name and the two
 * margins. The frame CodeListWindow gets the table, the ordering statement and the texts from one
 * constant, and this class adds the fields, their layout and two overrides. Those overrides pass
 * adding to NewArticleGroupDialog and deleting to izbrisiGrupuArtikala.
 */
#include "stock/articles/articlegrouplistwindow.h"

#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/enternavigation.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "state/childwindows.h"
#include "stock/articles/articlegroups.h"
#include "stock/articles/newarticlegroupdialog.h"

#include <QLineEdit>
#include <QPushButton>

namespace velto::stock {

namespace {

// The values are matched to the members by position only, so two exchanged texts would still
// compile.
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

ArticleGroupListWindow::ArticleGroupListWindow(QWidget *parent)
    : CodeListWindow(grupe, parent)
    , nameEdit(boundField("Text2", "NAZIV", "Naziv grupe artikala možete izmijeniti", Save::OnKeyRelease))
    , wholesaleMarginEdit(boundField("Text3", "VELEPRODAJNA_MARZA", "Maržu grupe artikala možete izmijeniti", Save::OnLeave,
                       Kind::Number))
    , retailMarginEdit(boundField("Text4", "MALOPRODAJNA_MARZA", "Maloprodajnu maržu grupe artikala možete izmijeniti",
                       Save::OnLeave, Kind::Number))
{
    proportions()
        .place(nameList, 0.05, 0.05, 0.45, 0.85)
        .place(label("Label1", "Naziv :"), 0.55, 0.05, 0.40)
        .place(nameEdit, 0.55, 0.10, 0.40)
        .place(label("Label2", "Marža % :"), 0.55, 0.20, 0.40)
        .place(wholesaleMarginEdit, 0.55, 0.25, 0.40)
        .place(label("Label3", "Maloprodajna marža :"), 0.55, 0.35, 0.40)
        .place(retailMarginEdit, 0.55, 0.40, 0.40)
        .place(deleteButton, 0.70, 0.85, 0.10)
        .place(addButton, 0.85, 0.85, 0.10);
    // Enter leads from the name to the first margin and no further.
    kit::enterMovesTo(nameEdit, {wholesaleMarginEdit}, kit::EnterKey::Dropped);
    // Enter in the margins does nothing.
    kit::enterMovesTo(wholesaleMarginEdit, {}, kit::EnterKey::Dropped);
    kit::enterMovesTo(retailMarginEdit, {}, kit::EnterKey::Dropped);
    // Comes last, once the fields bound to the columns exist and have their places.
    load();
}

void ArticleGroupListWindow::open()
{
    kit::setStatusText(QStringLiteral(" Podaci o grupama artikala"));
    kit::BusyCursor busy;
    // The window is created inside the lambda, thus only if showSingleChildWindow calls it.
    showSingleChildWindow(QStringLiteral("Form9"), [] { return new ArticleGroupListWindow; });
}

QVariant ArticleGroupListWindow::showEntryDialog()
{
    // The temporary dialog lives until addRow has returned its result.
    return NewArticleGroupDialog(this).addRow();
}

void ArticleGroupListWindow::deleteRow(db::Database &db, const QVariant &sifra)
{
    // A group still in use makes this call throw, and the Error passes on to the frame.
    izbrisiGrupuArtikala(db, sifra.toInt());
}

} // namespace velto::stock
