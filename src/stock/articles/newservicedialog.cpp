#include "stock/articles/newservicedialog.h"

#include "core/numberformat.h"
#include "core/taxedprices.h"
#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/hoverstatus.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "masterdata/addtocombo.h"
#include "masterdata/newtaxgroupdialog.h"
#include "masterdata/taxgroups.h"
#include "state/programstate.h"
#include "stock/articles/services.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::stock {

NewServiceDialog::NewServiceDialog(QWidget *parent)
    : EntryDialog("Form6", "Upis nove usluge", " Upis nove usluge", parent)
    , nameEdit(field("Text2", "Upišite naziv nove usluge"))
    , unitEdit(field("Text3", "Upišite jedinicu mjere nove usluge"))
    , taxGroupCombo(new kit::BoundCombo(this))
    , newTaxGroupButton(kit::button(this, "Command3", "..."))
    , priceEdit(numberField("Text4", "Upišite cijenu nove usluge"))
    , priceWithTaxEdit(numberField("Text1", "Upišite cijenu nove usluge"))
    , durationCaption(label("Label6", "Trajanje min. :"))
    , durationEdit(numberField("Text5", "Upišite trajanje u minutama"))
    , taxGroupRows(new QSqlQueryModel(this))
{
    taxGroupCombo->setObjectName(QStringLiteral("DBCombo1"));
    taxGroupCombo->setToolTip(QStringLiteral("Izaberite grupu poreza nove usluge"));
    cancelButton->setToolTip(QStringLiteral("Kliknite ovdje za odustajanje od upisa nove usluge"));
    cancelButton->setAutoDefault(false);
    acceptButton->setAutoDefault(false);
    newTaxGroupButton->setAutoDefault(false);
    kit::statusOnHover(newTaxGroupButton, QStringLiteral(" Upis nove grupe poreza"));

    proportions()
        .place(label("Label1", "Naziv :"), 0.05, 0.05, 0.90)
        .place(nameEdit, 0.05, 0.10, 0.90)
        .place(label("Label2", "Jedinica mjere :"), 0.05, 0.18, 0.90)
        .place(unitEdit, 0.05, 0.23, 0.90)
        .place(label("Label3", "Grupa poreza :"), 0.05, 0.31, 0.90)
        .place(taxGroupCombo, 0.05, 0.36, 0.85)
        .place(newTaxGroupButton, 0.90, 0.36, 0.05)
        .place(label("Label4", "Cijena :"), 0.05, 0.44, 0.44)
        .place(priceEdit, 0.05, 0.49, 0.44)
        .place(label("Label5", "Cijena sa porezom :"), 0.51, 0.44, 0.44)
        .place(priceWithTaxEdit, 0.51, 0.49, 0.44)
        .place(durationCaption, 0.05, 0.57, 0.90)
        .place(durationEdit, 0.05, 0.62, 0.90)
        .place(cancelButton, 0.60, 0.82, 0.15)
        .place(acceptButton, 0.80, 0.82, 0.15);
    kit::tabAfter(taxGroupCombo, newTaxGroupButton);
    kit::setTabOrder({ nameEdit, unitEdit, taxGroupCombo, priceEdit, priceWithTaxEdit, acceptButton, cancelButton,
        newTaxGroupButton, durationEdit });
    // Enter from the price with tax goes on to the duration where it is
    // shown, and from there to "Prihvati", which it does not press.
    kit::keepEnter(priceWithTaxEdit);
    kit::enterMovesTo(priceWithTaxEdit, {durationEdit, acceptButton}, kit::EnterKey::Dropped);
    kit::keepEnter(durationEdit);
    kit::enterMovesTo(durationEdit, {acceptButton}, kit::EnterKey::Dropped);

    connect(newTaxGroupButton, &QPushButton::clicked, this, &NewServiceDialog::novaGrupaPoreza);
    kit::whenLeft(priceEdit, [this] { preracunaj(priceEdit, priceWithTaxEdit, core::cijenaSPorezom); });
    kit::whenLeft(priceWithTaxEdit, [this] { preracunaj(priceWithTaxEdit, priceEdit, core::cijenaBezPoreza); });

    const bool trajanje = state().DjelatniciITrajanjeUsluga;
    durationCaption->setVisible(trajanje);
    durationEdit->setVisible(trajanje);
    const QString nula = core::formatNumber(0, state().FormatBrojeva);
    priceEdit->setText(nula);
    priceWithTaxEdit->setText(nula);
    durationEdit->setText(QStringLiteral("0"));
    nameEdit->setFocus();

    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::showRows(taxGroupRows, m_db->select(masterdata::upitGrupaPoreza()));
        taxGroupCombo->bind(taxGroupRows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        taxGroupCombo->setCurrentIndex(-1);
        if (const std::optional<int> pdv = masterdata::zadanaGrupaPoreza(*m_db))
            taxGroupCombo->setBoundValue(*pdv);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

NewServiceDialog::~NewServiceDialog()
{
    // Deleting the fields moves the focus out of a price field; a hidden
    // window recomputes nothing then.
    hide();
}

void NewServiceDialog::novaGrupaPoreza()
{
    if (!m_db) {
        masterdata::NewTaxGroupDialog(this).exec();
        return;
    }
    // The added group is the one chosen; otherwise the choice stays.
    masterdata::NewTaxGroupDialog dialog(this);
    masterdata::dodajIIzaberi(
        dialog, taxGroupCombo, [this] { kit::showRows(taxGroupRows, m_db->select(masterdata::upitGrupaPoreza())); });
}

void NewServiceDialog::preracunaj(QLineEdit *izvor, QLineEdit *cilj, double (*racun)(double, double))
{
    try {
        db::Database db(state().PutanjaBaze);
        const std::optional<double> stopa = core::stopaGrupePoreza(db, taxGroupCombo->boundValue());
        if (!stopa)
            return;
        const double cijena = core::requireNumber(izvor->text());
        cilj->setText(core::tekstCijene(racun(cijena, *stopa)));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

bool NewServiceDialog::store()
{
    NovaUsluga usluga;
    usluga.naziv = nameEdit->text();
    usluga.jedinicaMjere = unitEdit->text();
    usluga.grupaPoreza = taxGroupCombo->boundValue();
    usluga.cijena = priceEdit->text();
    usluga.trajanje = durationEdit->isVisibleTo(this) ? durationEdit->text() : QStringLiteral("0");
    try {
        db::Database db(state().PutanjaBaze);
        added(upisiUslugu(db, usluga));
        return true;
    } catch (const OdbijenaUsluga &odbijena) {
        if (!odbijena.polje()) {
            kit::showError(this, odbijena);
            return false;
        }
        QWidget *const polja[] = {taxGroupCombo, nameEdit, unitEdit, priceEdit, durationEdit};
        return refuse(polja[int(*odbijena.polje())], odbijena.message());
    }
}

} // namespace velto::stock
