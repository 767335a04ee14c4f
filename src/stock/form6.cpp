/*
 * Collects one new service and hands it to upisiUslugu() when the dialog is accepted. The two
 * price fields follow each other: leaving one recomputes the other at the chosen group's rate, and
 * only the price without tax is passed on. The connection in m_db serves the tax group list for as
 * long as the dialog lives, while recomputing and storing each open their own. If m_db cannot be
 * opened, the dialog still appears, with an empty group list.
 */
#include "stock/form6.h"

#include "app/state/programstate.h"
#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/hoverstatus.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "masterdata/dodanired.h"
#include "masterdata/grupeporeza.h"
#include "masterdata/newtaxgroupdialog.h"
#include "stock/usluge.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::stock {

namespace {

// Built during static initialisation, before main() runs, so croatianOrder() must not depend on
// anything set up later.
const QString grupePoreza
    = QStringLiteral("SELECT * FROM GRUPE_POREZA ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV"));

} // namespace

Form6::Form6(QWidget *parent)
    : EntryDialog("Form6", "Upis nove usluge", " Upis nove usluge", parent)
    , Text2(field("Text2", "Upišite naziv nove usluge"))
    , Text3(field("Text3", "Upišite jedinicu mjere nove usluge"))
    , DBCombo1(new kit::BoundCombo(this))
    , Command3(kit::button(this, "Command3", "..."))
    , Text4(numberField("Text4", "Upišite cijenu nove usluge"))
    , Text1(numberField("Text1", "Upišite cijenu nove usluge"))
    , Label6(label("Label6", "Trajanje min. :"))
    , Text5(numberField("Text5", "Upišite trajanje u minutama"))
    , Data1(new QSqlQueryModel(this))
{
    DBCombo1->setObjectName(QStringLiteral("DBCombo1"));
    DBCombo1->setToolTip(QStringLiteral("Izaberite grupu poreza nove usluge"));
    cancelButton->setToolTip(QStringLiteral("Kliknite ovdje za odustajanje od upisa nove usluge"));
    // In a dialog, Enter typed in a field can press an auto-default button; with this off for all
    // three, Enter is left to the navigation set up below.
    cancelButton->setAutoDefault(false);
    acceptButton->setAutoDefault(false);
    Command3->setAutoDefault(false);
    kit::statusOnHover(Command3, QStringLiteral(" Upis nove grupe poreza"));

    proportions()
        .place(label("Label1", "Naziv :"), 0.05, 0.05, 0.90)
        .place(Text2, 0.05, 0.10, 0.90)
        .place(label("Label2", "Jedinica mjere :"), 0.05, 0.18, 0.90)
        .place(Text3, 0.05, 0.23, 0.90)
        .place(label("Label3", "Grupa poreza :"), 0.05, 0.31, 0.90)
        .place(DBCombo1, 0.05, 0.36, 0.85)
        .place(Command3, 0.90, 0.36, 0.05)
        .place(label("Label4", "Cijena :"), 0.05, 0.44, 0.44)
        .place(Text4, 0.05, 0.49, 0.44)
        .place(label("Label5", "Cijena sa porezom :"), 0.51, 0.44, 0.44)
        .place(Text1, 0.51, 0.49, 0.44)
        .place(Label6, 0.05, 0.57, 0.90)
        .place(Text5, 0.05, 0.62, 0.90)
        .place(cancelButton, 0.60, 0.82, 0.15)
        .place(acceptButton, 0.80, 0.82, 0.15);
    // Each call puts its second widget right after its first, so the pairs must stay in this
    // sequence. Command3 and the duration come after both dialog buttons.
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, DBCombo1);
    setTabOrder(DBCombo1, Text4);
    setTabOrder(Text4, Text1);
    setTabOrder(Text1, acceptButton);
    setTabOrder(acceptButton, cancelButton);
    setTabOrder(cancelButton, Command3);
    setTabOrder(Command3, Text5);
    // Enter from the price with tax goes on to the duration where it is
    // shown, and from there to "Prihvati", which it does not press.
    kit::keepEnter(Text1);
    kit::enterMovesTo(Text1, {Text5, acceptButton}, kit::EnterKey::Dropped);
    kit::keepEnter(Text5);
    kit::enterMovesTo(Text5, {acceptButton}, kit::EnterKey::Dropped);

    connect(Command3, &QPushButton::clicked, this, &Form6::novaGrupaPoreza);
    // The function passed sets the direction: leaving Text4 adds the tax and fills Text1, leaving
    // Text1 takes it off and fills Text4.
    kit::whenLeft(Text4, [this] { preracunaj(Text4, Text1, cijenaSPorezom); });
    kit::whenLeft(Text1, [this] { preracunaj(Text1, Text4, cijenaBezPoreza); });

    const bool trajanje = state().DjelatniciITrajanjeUsluga;
    Label6->setVisible(trajanje);
    Text5->setVisible(trajanje);
    const QString nula = core::formatNumber(0, state().FormatBrojeva);
    Text4->setText(nula);
    Text1->setText(nula);
    Text5->setText(QStringLiteral("0"));
    Text2->setFocus();

    try {
        // When this throws, m_db stays null, and novaGrupaPoreza() relies on that to tell that
        // there is no list to read again.
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::showRows(Data1, m_db->select(grupePoreza));
        DBCombo1->bind(Data1, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        // Clears whatever binding selected, so that without a default group the choice stays empty
        // and the user has to make one.
        DBCombo1->setCurrentIndex(-1);
        if (const std::optional<int> pdv = masterdata::zadanaGrupaPoreza(*m_db))
            DBCombo1->setBoundValue(*pdv);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

Form6::~Form6()
{
    // Deleting the fields moves the focus out of a price field; a hidden
    // window recomputes nothing then.
    hide();
}

void Form6::novaGrupaPoreza()
{
    if (!m_db) {
        masterdata::NewTaxGroupDialog(this).exec();
        return;
    }
    // The added group is the one chosen; otherwise the choice stays.
    masterdata::NewTaxGroupDialog dialog(this);
    masterdata::dodajIIzaberi(dialog, DBCombo1, [this] { kit::showRows(Data1, m_db->select(grupePoreza)); });
}

// The rate is looked up before the number is read, so with no known group nothing happens, not
// even a message about bad text. The target is written last and keeps its old value on any error.
void Form6::preracunaj(QLineEdit *izvor, QLineEdit *cilj, double (*racun)(double, double))
{
    try {
        db::Database db(state().PutanjaBaze);
        const std::optional<double> stopa = stopaGrupePoreza(db, DBCombo1->boundValue());
        if (!stopa)
            return;
        const double cijena = core::requireNumber(izvor->text());
        cilj->setText(tekstCijene(racun(cijena, *stopa)));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// Returns true only once the service is written and its result passed to added(). Only
// OdbijenaUsluga is handled here; any other error goes on to the caller.
bool Form6::store()
{
    NovaUsluga usluga;
    usluga.naziv = Text2->text();
    usluga.jedinicaMjere = Text3->text();
    usluga.grupaPoreza = DBCombo1->boundValue();
    usluga.cijena = Text4->text();
    // isVisibleTo() tells whether the field itself was hidden by the setting, whether or not the
    // dialog is on screen; a hidden duration is stored as 0.
    usluga.trajanje = Text5->isVisibleTo(this) ? Text5->text() : QStringLiteral("0");
    try {
        db::Database db(state().PutanjaBaze);
        added(upisiUslugu(db, usluga));
        return true;
    } catch (const OdbijenaUsluga &odbijena) {
        if (!odbijena.polje()) {
            kit::showError(this, odbijena);
            return false;
        }
        // Indexed by the value of polje(), so the order must match that enumeration: 0 leads to
        // the tax group, 3 to the price without tax. A refusal that names no field was dealt with
        // above.
        QWidget *const polja[] = {DBCombo1, Text2, Text3, Text4, Text5};
        return refuse(polja[int(*odbijena.polje())], odbijena.message());
    }
}

} // namespace velto::stock
