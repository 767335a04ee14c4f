/*
 * Lets the clerk enter a service line and writes it either among an open document's temporary
 * lines or into a posted document under correction. m_values holds the numbers, m_stopa and
 * m_grupaPoreza the tax, and m_conditionRow the row the tax treatment is read from. Picking a
 * service or condition and leaving a field update these, and showValues copies the numbers to the
 * screen. On accepting, prihvati checks the entry and writeLine builds a ServiceEntry from the
 * held state and sends it to the target.
 */
#include "sales/lines/servicelinedialog.h"

#include "core/numberformat.h"
#include "core/saleslists.h"
#include "core/taxedprices.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "masterdata/newsalesconditiondialog.h"
#include "sales/correction/postedserviceline.h"
#include "sales/lines/servicechoice.h"
#include "sales/lines/temporaryserviceline.h"
#include "state/programstate.h"
#include "stock/articles/newservicedialog.h"
#include "stock/engine/taxationtypes.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace velto::sales {

namespace {

// The number fields whose text comes from m_values. The constructor wires them and showValues
// fills them from this one list, so a new number field belongs here and in fieldOf.
constexpr ServiceField valueFields[] = { ServiceField::Kolicina, ServiceField::Cijena, ServiceField::Vrijednost,
    ServiceField::Rabat, ServiceField::CijenaSPorezom, ServiceField::VrijednostSPorezom };

// Both names are matched exactly against names in the lists, so a service or condition with
// another spelling gets no special treatment.
const QString cassaScontoService = QStringLiteral("CASSA SCONTO");
const QString zeroRatedCondition = QStringLiteral("Neoporezivo");

QString format()
{
    // Read from the program state at each call rather than kept, so the fields follow the number
    // format in force at that moment.
    return state().FormatBrojeva;
}

int rowNamed(const QSqlQueryModel &model, const QString &naziv)
{
    // The first row of that name wins. The -1 for no match can be handed straight to
    // chooseCondition, which ignores it.
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.record(row).value(QStringLiteral("NAZIV")).toString() == naziv)
            return row;
    }
    return -1;
}

} // namespace

ServiceLineDialog::ServiceLineDialog(db::Database &db, ServiceLineTarget target, QWidget *parent)
    : QDialog(parent)
    , serviceCombo(kit::boundCombo(this, "DBCombo1", "Izaberite uslugu"))
    , newServiceButton(kit::button(this, "Command3", "...", "Kliknite ovdje za upis nove usluge"))
    , conditionCombo(kit::boundCombo(this, "DBCombo2",
          "Izaberite uvjet prodaje ako se razlikuje od uvjeta prodaje za druge stavke"))
    , newConditionButton(kit::button(this, "Command4", "...", "Kliknite ovdje za upis novog uvjeta prodaje"))
    , quantityEdit(kit::numberEdit(this, "Text2", "Upišite količinu za izabranu uslugu"))
    , unitLabel(kit::label(this, "Label6", ""))
    , priceEdit(kit::numberEdit(this, "Text3", "Upišite jediničnu cijenu usluge"))
    , valueEdit(kit::numberEdit(this, "Text4", "Upišite vrijednost usluge"))
    , discountEdit(kit::numberEdit(this, "Text5", "Upišite rabat koji odobravate kupcu"))
    , descriptionEdit(kit::lineEdit(this, "Text1", "Ovdje možete upisati dodatni opis"))
    , priceWithTaxEdit(kit::numberEdit(this, "Text6", "Upišite jediničnu cijenu usluge s porezom"))
    , valueWithTaxEdit(kit::numberEdit(this, "Text7", "Upišite vrijednost usluge s porezom"))
    , employeesLabel(kit::label(this, "Label9", "Djelatnici-F2"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prihvat upisa usluge"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa usluge"))
    , m_db(db)
    , m_target(std::move(target))
    , m_services(new QSqlQueryModel(this))
    , m_conditions(new QSqlQueryModel(this))
    , m_values(zeroServiceValues(format()))
{
    setObjectName(QStringLiteral("Form29"));
    setWindowTitle(QStringLiteral("Upis usluge"));
    setFont(QFont(QStringLiteral("Arial"), font().pointSize()));
    m_services->setObjectName(QStringLiteral("Data1"));
    m_conditions->setObjectName(QStringLiteral("Data2"));
    unitLabel->setToolTip(QStringLiteral("Jedinica mjere"));
    employeesLabel->setVisible(state().DjelatniciITrajanjeUsluga && !m_target.caption.contains(u"Ponuda"));

    // A list that cannot be read is reported and the dialog still opens. The services come first,
    // so their failure leaves the conditions unloaded as well.
    try {
        loadServices();
        loadConditions();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // Has to follow loadConditions, as the document's condition is found by name among the loaded
    // rows.
    chooseCondition(rowNamed(*m_conditions, m_target.uvjetNaziv));
    layOut();

    const QString zero = m_values.kolicina.shown;
    for (ServiceField field : valueFields) {
        QLineEdit *edit = fieldOf(field);
        kit::checkNumberEntry(edit, zero);
        kit::selectAllOnFocus(edit);
        // The field is captured by value because the loop variable is gone by the time the handler
        // runs.
        kit::whenLeft(edit, [this, field] { fieldLeft(field); });
    }
    showValues();
    kit::whenLeft(serviceCombo, [this] { serviceListLeft(); });
    connect(serviceCombo, &QComboBox::activated, this, &ServiceLineDialog::servicePicked);
    connect(conditionCombo, &QComboBox::activated, this, &ServiceLineDialog::conditionPicked);
    connect(newServiceButton, &QPushButton::clicked, this, &ServiceLineDialog::addService);
    connect(newConditionButton, &QPushButton::clicked, this, &ServiceLineDialog::addCondition);
    connect(acceptButton, &QPushButton::clicked, this, &ServiceLineDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &ServiceLineDialog::reject);
    kit::enterMovesFocus(this);
    kit::setTabOrder({ serviceCombo, quantityEdit, priceEdit, valueEdit, discountEdit, priceWithTaxEdit,
        valueWithTaxEdit, descriptionEdit, acceptButton, cancelButton, conditionCombo, newServiceButton,
        newConditionButton });
    serviceCombo->setFocus();
}

ServiceLineDialog::~ServiceLineDialog()
{
    // The lists go before the connection they were read from.
    m_services->clear();
    m_conditions->clear();
}

void ServiceLineDialog::layOut()
{
    kit::placeOnScreen(this, 0.05, 0.25, 0.9, 0.5);
    auto *p = new kit::Proportions(this);
    p->place(kit::label(this, "Label1", "Usluga :"), 0.04, 0.05, 0.2)
        .place(serviceCombo, 0.28, 0.05, 0.64)
        .place(newServiceButton, 0.92, 0.05, 0.04)
        .place(kit::label(this, "Label5", "Uvjet prodaje :"), 0.04, 0.18, 0.2)
        .place(conditionCombo, 0.28, 0.18, 0.64)
        .place(newConditionButton, 0.92, 0.18, 0.04)
        .place(kit::label(this, "Label2", "Količina :"), 0.04, 0.30, 0.2)
        .place(quantityEdit, 0.28, 0.30, 0.2)
        .place(unitLabel, 0.52, 0.30, 0.2)
        .place(kit::label(this, "Label3", "Cijena :"), 0.04, 0.42, 0.2)
        .place(priceEdit, 0.28, 0.42, 0.2)
        .place(kit::label(this, "Label4", "Vrijednost :"), 0.52, 0.42, 0.2)
        .place(valueEdit, 0.76, 0.42, 0.2)
        .place(kit::label(this, "Label7", "Rabat % :"), 0.04, 0.54, 0.2)
        .place(discountEdit, 0.28, 0.54, 0.2)
        .place(kit::label(this, "Label8", "Opis :"), 0.52, 0.54, 0.1)
        .place(descriptionEdit, 0.62, 0.54, 0.34)
        .place(kit::label(this, "Label10", "Cijena s porezom :"), 0.04, 0.66, 0.2)
        .place(priceWithTaxEdit, 0.28, 0.66, 0.2)
        .place(kit::label(this, "Label11", "Vrijednost s porezom :"), 0.52, 0.66, 0.2)
        .place(valueWithTaxEdit, 0.76, 0.66, 0.2)
        .place(cancelButton, 0.62, 0.78, 0.15)
        .place(acceptButton, 0.81, 0.78, 0.15)
        .place(employeesLabel, 0.05, 0.9, 0.9);
    kit::tabAfter(serviceCombo, newServiceButton);
    kit::tabAfter(conditionCombo, newConditionButton);
    p->apply();
}

void ServiceLineDialog::loadServices()
{
    kit::showRows(m_services, m_db.select(core::serviceListSql()));
    serviceCombo->bind(m_services, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    // Starts with nothing chosen, so a service has to be picked before ProvjeriUnos lets the line
    // through.
    serviceCombo->setCurrentIndex(-1);
}

void ServiceLineDialog::loadConditions()
{
    // m_conditionRow is an index into these rows. After a reload the caller has to choose the
    // condition again by name, or the index may point at a different one.
    kit::showRows(m_conditions, m_db.select(core::salesConditionListSql()));
    conditionCombo->bind(m_conditions, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
}

void ServiceLineDialog::setDiscount(const QString &text)
{
    // The shown and the kept text are set alike. Setting the edit alone would not be enough, since
    // writeLine takes the discount from the kept text.
    m_values.rabat = { text, text };
    discountEdit->setText(text);
}

QLineEdit *ServiceLineDialog::fieldOf(ServiceField field) const
{
    switch (field) {
    case ServiceField::Kolicina:
        return quantityEdit;
    case ServiceField::Cijena:
        return priceEdit;
    case ServiceField::Vrijednost:
        return valueEdit;
    case ServiceField::Rabat:
        return discountEdit;
    case ServiceField::CijenaSPorezom:
        return priceWithTaxEdit;
    case ServiceField::VrijednostSPorezom:
        // Leaves the switch for the return below it, which also gives the function a result on the
        // path after the switch.
        break;
    }
    return valueWithTaxEdit;
}

void ServiceLineDialog::showValues()
{
    // Copies the shown texts alone; the kept ones, which writeLine reads, are not touched by a
    // refresh.
    for (ServiceField field : valueFields)
        fieldOf(field)->setText(m_values[field].shown);
}

// What the steps did before one failed stays.
void ServiceLineDialog::fieldLeft(ServiceField field)
{
    try {
        // Passes the text now in the field together with the current rate, and changes m_values in
        // place. The display is refreshed on both paths, so the fields agree with m_values after
        // an error too.
        serviceFieldLeft(m_values, field, fieldOf(field)->text(), m_stopa, format());
        showValues();
    } catch (const Error &error) {
        showValues();
        kit::showError(this, error);
    }
}

void ServiceLineDialog::chooseCondition(int row)
{
    // A name that was not found keeps the previous condition, in the list and in m_conditionRow
    // alike.
    if (row < 0)
        return;
    conditionCombo->setCurrentIndex(row);
    // Kept beside the list's own index because writeLine reads the tax treatment from this row.
    // Set both here, so that the condition shown is the one written.
    m_conditionRow = row;
}

void ServiceLineDialog::servicePicked()
{
    // An empty bound text converts to 0, which is then looked up like any other code.
    m_sifraUsluge = serviceCombo->boundText().toInt();
    PrikaziPodatkeUsluge();
}

// The chosen service's unit, tax and price; a service taxed at 0 takes the
// condition "Neoporezivo", any other the document's condition. What cannot
// be read stays as it was.
void ServiceLineDialog::PrikaziPodatkeUsluge()
{
    std::optional<UslugaZaStavku> usluga;
    try {
        // Errors are swallowed here, so an unreadable service ends like an unknown one: the
        // function returns and unit, tax and prices keep their values.
        usluga = uslugaZaStavku(m_db, m_sifraUsluge);
    } catch (const Error &) {
    }
    if (!usluga)
        return;
    unitLabel->setText(usluga->jedinicaMjere);
    if (usluga->grupa) {
        m_stopa = usluga->grupa->stopa;
        m_grupaPoreza = usluga->grupa->naziv;
    }
    // A service without a tax group is not taken for zero rated; it gets the document's condition
    // and keeps the rate and group name held so far.
    const bool zeroRated = usluga->grupa && usluga->grupa->stopa == 0;
    chooseCondition(rowNamed(*m_conditions, zeroRated ? zeroRatedCondition : m_target.uvjetNaziv));
    m_values.cijena = computedField(usluga->cijena, format());
    // Uses m_stopa, so it must stay below the step that takes the rate from the group. The value
    // fields are not recomputed here.
    m_values.cijenaSPorezom = computedField(core::cijenaSPorezom(usluga->cijena, m_stopa), format());
    showValues();
}

// A condition that taxes nothing zeroes the rate; the prices with tax
// follow when a field that uses the rate is next left.
void ServiceLineDialog::conditionPicked()
{
    // The row is saved first because PrikaziPodatkeUsluge moves the list to the service's default
    // condition; chooseCondition then restores the clerk's choice. Reading the service again also
    // brings back its rate. With a group rate of 25, a condition that taxes nothing sets m_stopa
    // to 0, and picking a taxing one afterwards makes it 25 again. The service's listed price
    // replaces a typed one in the same step.
    const int row = conditionCombo->currentIndex();
    PrikaziPodatkeUsluge();
    chooseCondition(row);
    if (row >= 0 && stock::taxesNothing(m_conditions->record(row).value(QStringLiteral("TIP_OPOREZIVANJA")).toInt()))
        m_stopa = 0;
}

void ServiceLineDialog::serviceListLeft()
{
    // Runs when the service list loses focus, not when a row is picked. Other services, and a
    // document that passes no value, leave without a question.
    if (serviceCombo->currentText() != cassaScontoService || m_target.vrijednostDokumenta.isEmpty())
        return;
    const std::optional<QString> answer = kit::askNumber(this, QStringLiteral("Upišite postotak za CASSA SCONTO."));
    // Cancel and a text that is no number both end as an empty postotak, so they share the message
    // below and leave the values unchanged.
    const std::optional<double> postotak = answer ? core::readNumber(*answer) : std::nullopt;
    if (!postotak) {
        kit::inform(this, QStringLiteral("Nije upisan broj"));
        return;
    }
    const double vrijednost = core::readNumber(m_target.vrijednostDokumenta).value_or(0);
    // The call fills m_values and returns the text for the description, so showValues has to come
    // after it. A document value that could not be read counts as 0.
    descriptionEdit->setText(cassaSconto(m_values, *postotak, vrijednost, m_stopa, format()));
    showValues();
}

void ServiceLineDialog::addService()
{
    stock::NewServiceDialog dialog(this);
    dialog.exec();
    // Remembered before the reload, which clears the selection. Putting back the bound code rather
    // than the row number finds the same service even if a new one has shifted the rows.
    const QVariant chosen = serviceCombo->boundValue();
    try {
        loadServices();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    serviceCombo->setBoundValue(chosen);
}

void ServiceLineDialog::addCondition()
{
    masterdata::NewSalesConditionDialog dialog(this);
    dialog.exec();
    // The name is taken before the reload and looked up afterwards, since the row number may
    // belong to another condition once one has been added.
    const QString shown = conditionCombo->currentText();
    try {
        loadConditions();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    chooseCondition(rowNamed(*m_conditions, shown));
}

void ServiceLineDialog::nameEmployees()
{
    // Works with m_djelatnici, the list from which writeLine takes the employees' codes. Without
    // this step a line is written with whatever that list holds, at first nobody.
    admin::EmployeeDialog employees(m_db, m_djelatnici, this);
    employees.exec();
}

void ServiceLineDialog::keyPressEvent(QKeyEvent *event)
{
    // F2 is consumed even where it opens nothing. Other keys go on to QDialog, which needs them
    // for Escape and the default button.
    if (event->key() == Qt::Key_F2) {
        if (m_target.caption.contains(u"Račun") && state().DjelatniciITrajanjeUsluga)
            nameEmployees();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ServiceLineDialog::prihvati()
{
    try {
        ProvjeriUnos(m_db, serviceCombo->boundText(), quantityEdit->text(), descriptionEdit->text());
    } catch (const ServiceEntryRefused &refused) {
        // This handler must stand before the one for Error, its base class, which would otherwise
        // catch the refusal and leave the focus where it was.
        kit::inform(this, refused.message());
        // Indexed by the enum's value, so the order has to match ServiceEntryField: Usluga,
        // Kolicina, Opis. A new enumerator needs its widget at the same position.
        QWidget *fields[] = { serviceCombo, quantityEdit, descriptionEdit };
        fields[int(refused.field())]->setFocus();
        return;
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // A posted document of another kind takes no service line here.
    if (m_target.ispravak && !m_target.posted)
        return;
    // writeLine reports its own failures and returns normally, so the dialog closes as accepted
    // whether or not the line was written.
    writeLine();
    accept();
}

void ServiceLineDialog::writeLine()
{
    // Lives to the end of the function, so it covers the database work as well as the messages
    // shown from here.
    kit::BusyCursor busy;
    try {
        ServiceEntry entry;
        entry.usluga = serviceCombo->boundText().toInt();
        entry.grupaPoreza = m_grupaPoreza;
        entry.stopa = m_stopa;
        // With no condition chosen the entry keeps its initial tipOporezivanja of 0.
        if (m_conditionRow >= 0)
            entry.tipOporezivanja
                = m_conditions->record(m_conditionRow).value(QStringLiteral("TIP_OPOREZIVANJA")).toInt();
        // The four numbers come from the kept texts, not from the fields. A text that is no number
        // throws here, before anything has been written.
        entry.kolicina = core::requireNumber(m_values.kolicina.kept);
        entry.cijena = core::requireNumber(m_values.cijena.kept);
        entry.vrijednost = core::requireNumber(m_values.vrijednost.kept);
        entry.rabat = core::requireNumber(m_values.rabat.kept);
        entry.opis = descriptionEdit->text();
        for (const admin::Djelatnik &djelatnik : m_djelatnici)
            entry.djelatnici << djelatnik.sifra;
        if (m_target.ispravak) {
            // The dereference relies on prihvati, which returns before this call when a correction
            // has no posted kind. The return keeps a correction away from the temporary lines.
            UpisiUsluguNaDokument(m_db, *m_target.posted, m_target.document, entry, state().DebugMode);
            return;
        }
        ExistingServiceLine existing = ExistingServiceLine::KeepAsItIs;
        // The question comes up only when the lookup finds a matching temporary line. Answering no
        // keeps KeepAsItIs, which is also what is passed when there is no such line.
        if (hasTemporaryServiceLine(m_db, m_target.document, entry) && kit::ask(this, addToExistingServiceQuestion))
            existing = ExistingServiceLine::AddTo;
        UpisiUsluguPrivremeno(m_db, m_target.document, entry, existing);
    } catch (const Error &error) {
        // Two messages follow one another: the first gives the reason, the second says that the
        // transaction failed.
        kit::showError(this, error);
        kit::inform(this, db::failedTransactionMessage, QMessageBox::Critical);
    }
}

} // namespace velto::sales
