/*
 * Edits the sales conditions: a list of names with controls for the chosen row, on top of the
 * shared code-list window. The constructor ties the name, the starting number and the
 * own-numbering box to their columns, while the tax treatment travels by hand: rowChanged() puts
 * the stored code into the frame, and the frame's napusten signal writes it back. rowChanged()
 * also locks what a built-in condition must keep, and refusedDeletion() puts the deletion rule to
 * zabranaBrisanjaUvjeta().
 */
#include "masterdata/salesconditionlistwindow.h"

#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "masterdata/newsalesconditiondialog.h"
#include "masterdata/salesconditions.h"
#include "masterdata/taxtreatmentframe.h"
#include "state/childwindows.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace velto::masterdata {

namespace {

const CodeListWindow::Member uvjeti {
    "Form14",
    "Uvjeti prodaje",
    "UVJETI_PRODAJE",
    "SELECT * FROM UVJETI_PRODAJE ORDER BY CROATIAN_KEY(NAZIV), NAZIV",
    "Kliknite na naziv uvjeta prodaje",
    "Kliknite ovdje za dodavanje novog uvjeta prodaje",
    "Za brisanje uvjeta prodaje najprije kliknite na naziv uvjeta prodaje iz liste a onda ovdje",
    "Sigurno želite izbrisati uvjet prodaje ",
    " Dodavanje novog uvjeta prodaje",
    " Brisanje uvjeta prodaje",
};

} // namespace

SalesConditionListWindow::SalesConditionListWindow(QWidget *parent)
    : CodeListWindow(uvjeti, parent)
    , nameEdit(boundField("Text1", "NAZIV", "Naziv uvjeta prodaje možete izmijeniti", Save::OnKeyRelease))
    , taxationFrame(new TipOporezivanjaOkvir(
          TipOporezivanjaOkvir::Tuzemstvo::Ponudjeno, "Tip oporezivanja možete izmijeniti", 0.85, this))
    , firstInvoiceNumberEdit(boundField("Text2", "POCETNI_BR_RACUNA", "", Save::WithRow, Kind::Number))
    , ownNumberingCheck(boundCheck("Check1", "Samostalna numeracija", "SAMOSTALNA_NUMERACIJA", ""))
{
    proportions()
        .place(nameList, 0.05, 0.05, 0.45, 0.75)
        .place(label("Label1", "Naziv :"), 0.55, 0.05, 0.40)
        .place(nameEdit, 0.55, 0.08, 0.40)
        .place(taxationFrame, 0.55, 0.18, 0.40, 0.45)
        .place(label("Label2", "Početni broj računa :"), 0.55, 0.67, 0.15)
        .place(firstInvoiceNumberEdit, 0.55, 0.70, 0.15)
        .place(ownNumberingCheck, 0.74, 0.70, 0.21)
        .place(deleteButton, 0.70, 0.85, 0.10)
        .place(addButton, 0.85, 0.85, 0.10);
    // The name is written on every key and once more when it is left.
    kit::whenLeft(nameEdit, [this] { saveCurrent(); });
    kit::enterMovesTo(nameEdit, { addButton }, kit::EnterKey::GoesOn);
    // The chosen treatment is written as soon as the user leaves its button.
    connect(taxationFrame, &TipOporezivanjaOkvir::napusten, this,
        [this](int sifra) { saveColumn(QStringLiteral("TIP_OPOREZIVANJA"), sifra); });
    // The first load waits until the controls exist and are connected, because rowChanged() uses
    // them; from the base constructor a virtual call would not reach this class's override either.
    load();
}

void SalesConditionListWindow::open()
{
    kit::setStatusText(QStringLiteral(" Podaci o uvjetima prodaje"));
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form14"), [] { return new SalesConditionListWindow; });
}

QVariant SalesConditionListWindow::showEntryDialog()
{
    return NewSalesConditionDialog(this).addRow();
}

// Code 1 locks the name, the treatment, deletion and own numbering; codes 2 to 7 leave own
// numbering open, and 8 locks none of them. A missing value reads as 0, which counts as not
// built-in.
void SalesConditionListWindow::rowChanged()
{
    const int sifra = current(QStringLiteral("SIFRA")).toInt();
    const bool ugradeni = ugradeniUvjet(sifra);
    nameEdit->setEnabled(!ugradeni);
    taxationFrame->setEnabled(!ugradeni);
    deleteButton->setEnabled(!ugradeni);
    ownNumberingCheck->setEnabled(sifra != UvjetMaloprodaja);
    taxationFrame->setTip(current(QStringLiteral("TIP_OPOREZIVANJA")).toInt());
}

std::optional<QString> SalesConditionListWindow::refusedDeletion()
{
    // No value must become none rather than 0, since 0 would pass the test for 7 or less and be
    // refused like a built-in condition.
    const QVariant sifra = current(QStringLiteral("SIFRA"));
    return zabranaBrisanjaUvjeta(sifra.isValid() ? std::optional(sifra.toInt()) : std::nullopt, nameEdit->text());
}

} // namespace velto::masterdata
