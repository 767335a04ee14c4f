/*
 * Lets the user choose partners, articles or services, a period or a sales condition, and passes
 * the choice on to a report. razdobljePolja checks the dates and izborListe packs what a list has
 * chosen. CustomerArticlePicker and SalesConditionPicker give the choice to a callback and close
 * only when it returns true; UnpaidInvoicesPicker shows the preview itself; PartnerPicker keeps
 * the choice for its opener to read. DuzniciPoUvjetimaProdaje joins two of them, debtors first and
 * then the sales condition.
 */
#include "reports/limits/reportpickers.h"

#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/choicelist.h"
#include "kit/closeondeactivation.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "kit/windowplacing.h"
#include "reports/limits/reportlimits.h"
#include "reports/running/reportpreviewwindow.h"
#include "state/articlelists.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::reports {

namespace {

// The column names by which lists are read and bound; they must match the columns selected by
// popisPoNazivu and by the sales condition query.
const QString sifra = QStringLiteral("SIFRA");
const QString naziv = QStringLiteral("NAZIV");

// Describes a list of codes and names from one table in Croatian order of the name; condition
// stays empty for a list of the whole table.
kit::PagedList popisPoNazivu(const QString &table, const QString &condition = {})
{
    return {QStringLiteral("SIFRA, NAZIV"), table, condition, {}, {QStringLiteral("CROATIAN_KEY(NAZIV)")}};
}

// The partners a debtors' list holds before its debt: those with a name.
const QString imenovaniPartneri = QStringLiteral("NAZIV IS NOT NULL");

// Without a client area there is no main window to give, and the pickers then open without a
// parent.
QWidget *mainWindow()
{
    QWidget *area = clientArea();
    return area ? area->window() : nullptr;
}

// A picker's date field: its text chosen on focus, a date written again
// (or today's after the message) on leaving.
QLineEdit *dateField(QWidget *window, const char *name, const char *tip)
{
    QLineEdit *field = kit::lineEdit(window, name, tip);
    kit::selectAllOnFocus(field);
    kit::keepDateOnLeaving(field);
    return field;
}

// The picker's buttons take Enter only while they have the focus.
void noDefaultButtons(std::initializer_list<QPushButton *> buttons)
{
    for (QPushButton *button : buttons)
        button->setAutoDefault(false);
}

// The pickers' two date fields below their lists and their two buttons at
// the foot, Enter moving from the first date to the second and on to
// "Prihvati".
void placePeriodAndButtons(kit::Proportions &proportions, QLineEdit *fromEdit, QLineEdit *toEdit,
                           QPushButton *acceptButton, QPushButton *cancelButton)
{
    // The two date fields exist together or not at all, so testing the first is enough; a picker
    // without a period gets its buttons alone.
    if (fromEdit) {
        proportions.place(fromEdit, 0.025, 0.68, 0.45, 0.1).place(toEdit, 0.525, 0.68, 0.45, 0.1);
        kit::enterMovesTo(fromEdit, {toEdit}, kit::EnterKey::Dropped);
        kit::enterMovesTo(toEdit, {acceptButton}, kit::EnterKey::Dropped);
    }
    // "Prihvati" ends at 0.8 + 0.175 = 0.975, level with the right date field (0.525 + 0.45), and
    // "Odustani" ends at 0.775, which leaves a gap of 0.025.
    proportions.place(acceptButton, 0.8, 0.84, 0.175, 0.1).place(cancelButton, 0.6, 0.84, 0.175, 0.1);
    noDefaultButtons({acceptButton, cancelButton});
}

QString dateText(const QDate &date)
{
    return core::formatDate(date);
}

void presetPeriod(QLineEdit *fromEdit, QLineEdit *toEdit)
{
    // The same default as LimitDialog::presetPeriod, repeated for the pickers because they derive
    // from QDialog directly.
    const Period period = zadaniPeriod(state().GodinaKnjizenja, QDate::currentDate());
    fromEdit->setText(dateText(period.od));
    toEdit->setText(dateText(period.doDana));
}

// Shows the report in a new preview; false after telling the user why it
// could not.
bool prikaziIspis(QWidget *window, db::Database &db, const IspisIzbora &ispis)
{
    kit::BusyCursor busy;
    try {
        ReportPreviewWindow::prikazi(db, ispis.request, ispis.caption);
        return true;
    } catch (const Error &error) {
        // The error goes no further than this message; the false tells the picker to stay open
        // with its choice intact.
        kit::showError(window, error);
        return false;
    }
}

QString pickerCaption(PickerLists lists)
{
    switch (lists) {
    case PickerLists::KupciUsluge:
        return QStringLiteral("Izbor kupca i usluge");
    case PickerLists::DobavljaciArtikli:
        return QStringLiteral("Izbor dobavljača i artikla");
    // Leaves the switch for the return below it, which gives every path a caption.
    case PickerLists::KupciArtikli:
        break;
    }
    return QStringLiteral("Izbor kupca i artikla");
}

} // namespace

// Packs both forms of a choice: the SQL of all the list's codes with its values, and the codes
// left out or chosen one by one. The SQL and its values belong together, so whoever replaces one
// must replace the other, as izborDuznika does.
Izbor izborListe(const kit::ChoiceList &list)
{
    return {list.allCodesSql(), list.list().values, list.allChosen(), list.leftOutCodes(), list.chosenCodes()};
}

std::optional<Razdoblje> razdobljePolja(QWidget *window, const QLineEdit *fromEdit, const QLineEdit *toEdit)
{
    // The texts are kept beside the parsed dates, so the receiver also has the period exactly as
    // the user saw it.
    const Razdoblje razdoblje{fromEdit->text(), toEdit->text(), core::parseDate(fromEdit->text()),
                              core::parseDate(toEdit->text())};
    // The first date is tested first and a failure returns at once, so two wrong dates give one
    // message at a time.
    if (!razdoblje.od.isValid()) {
        kit::inform(window, QStringLiteral("Početni datum nije ispravno upisan."));
        return std::nullopt;
    }
    if (!razdoblje.doDana.isValid()) {
        kit::inform(window, QStringLiteral("Završni datum nije ispravno upisan."));
        return std::nullopt;
    }
    return razdoblje;
}

// Opens with everything chosen in both lists and the default period, so "Prihvati" at once covers
// all. A database failure is shown but does not stop the construction; when the database itself
// could not be opened, m_db stays null and prihvati does nothing.
CustomerArticlePicker::CustomerArticlePicker(PickerLists lists, Accept accept, QWidget *parent)
    : QDialog(parent)
    , partnerList(new kit::ChoiceList(this))
    , itemList(new kit::ChoiceList(this))
    , fromEdit(dateField(this, "Text1", "Upišite datum od kojeg želite izvještaj"))
    , toEdit(dateField(this, "Text2", "Upišite datum do kojeg želite izvještaj"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za izradu izvještaja"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od izvještaja"))
    , m_lists(lists)
    , m_accept(std::move(accept))
{
    setObjectName(QStringLiteral("Form56"));
    // The picker is shown without exec() and deletes itself once closed, by a button or by the
    // close box; open() keeps just a QPointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(pickerCaption(lists));
    partnerList->setObjectName(QStringLiteral("DBList1"));
    partnerList->setToolTip(QStringLiteral("Izaberite kupce za koje želite izvještaj (koristite CTRL za višestruki izbor)"));
    itemList->setObjectName(QStringLiteral("DBList2"));
    itemList->setToolTip(
        QStringLiteral("Izaberite artikle/usluge za koje želite izvještaj (koristite CTRL za višestruki izbor)"));
    kit::BusyCursor busy;
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        // For suppliers the partners are narrowed to those whose code stands as a supplier in
        // PRIMKE; both customer variants list all partners.
        partnerList->read(*m_db,
                          lists != PickerLists::DobavljaciArtikli
                              ? popisPartnera()
                              : popisPoNazivu(QStringLiteral("PARTNERI"),
                                              QStringLiteral("SIFRA IN (SELECT \"SIFRA DOBAVLJACA\" FROM PRIMKE)")),
                          sifra, naziv);
        const bool usluge = lists == PickerLists::KupciUsluge;
        itemList->read(*m_db, usluge ? popisPoNazivu(QStringLiteral("USLUGE")) : popisNazivaArtikala(), sifra, naziv);
        partnerList->chooseAll();
        itemList->chooseAll();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // Stands outside the try, so the dates are filled even when the lists could not be read.
    presetPeriod(fromEdit, toEdit);

    kit::placeOnArea(this, clientArea(), 0.1, 0.35, 0.8, 0.5);
    auto *proportions = new kit::Proportions(this);
    proportions->place(partnerList, 0.025, 0.05, 0.45, 0.6).place(itemList, 0.525, 0.05, 0.45, 0.6);
    placePeriodAndButtons(*proportions, fromEdit, toEdit, acceptButton, cancelButton);
    kit::setTabOrder({partnerList, itemList, fromEdit, toEdit, acceptButton, cancelButton});
    kit::closeWhenAnotherWindowActivates(this);
    connect(acceptButton, &QPushButton::clicked, this, &CustomerArticlePicker::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

CustomerArticlePicker::~CustomerArticlePicker()
{
    // Members such as m_db are destroyed before the base class deletes the child widgets. Clearing
    // the lists here lets go of their rows while the database still exists.
    partnerList->clear();
    itemList->clear();
}

CustomerArticlePicker *CustomerArticlePicker::open(PickerLists lists, Accept accept)
{
    // Keeps one such picker at a time: the earlier one is closed before the next is made. The
    // QPointer turns null when its picker is deleted, so a picker the user has already closed is
    // not touched again.
    static QPointer<CustomerArticlePicker> open;
    if (open)
        open->close();
    open = new CustomerArticlePicker(lists, std::move(accept), mainWindow());
    open->show();
    // The pointer is good only until the picker closes and deletes itself.
    return open;
}

void CustomerArticlePicker::prihvati()
{
    const std::optional<Razdoblje> razdoblje = razdobljePolja(this, fromEdit, toEdit);
    // A wrong date has already been told by razdobljePolja; a database that did not open was told
    // in the constructor.
    if (!razdoblje || !m_db)
        return;
    // The second list holds services or articles, and its choice must carry the matching mark for
    // the receiver to tell them apart.
    const Oznake stavke = m_lists == PickerLists::KupciUsluge ? Oznake::Usluge : Oznake::Artikli;
    const PartnerItemChoice choice{*razdoblje, partnerList->onlyChosenName(), itemList->onlyChosenName(),
                                   {{Oznake::Partneri, izborListe(*partnerList)}, {stavke, izborListe(*itemList)}}};
    // A false from the callback keeps the picker open with its choice, ready for another try.
    if (m_accept(this, choice))
        close();
}

// Offers one customer or none, where the other pickers take several. datum is only stored here and
// given to ispisNeplacenih when the report is built.
UnpaidInvoicesPicker::UnpaidInvoicesPicker(DatumNeplacenih datum, QWidget *parent)
    : QDialog(parent)
    , customerList(new kit::BoundList(this))
    , fromEdit(dateField(this, "Text1", "Upišite datum od kojeg želite izvještaj o neplaćenim računima"))
    , toEdit(dateField(this, "Text2", "Upišite datum do kojeg želite izvještaj o neplaćenim računima"))
    , acceptButton(kit::button(this, "Command1", "Prihvati"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od izvještaja"))
    , m_datum(datum)
{
    setObjectName(QStringLiteral("Form66"));
    setWindowTitle(QStringLiteral("Izbor kupca"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    customerList->setObjectName(QStringLiteral("DBList1"));
    customerList->setToolTip(QStringLiteral("Ako izaberete kupca tada će biti prikazani samo njegovi neplaćeni računi"));
    auto *rows = new kit::PagedRows(this);
    kit::BusyCursor busy;
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        rows->read(*m_db, popisPartnera());
        // Reached only when the rows were read; after a failure the list is left without this
        // model, which the destructor and prihvati both allow for.
        customerList->bind(rows, naziv, sifra);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    kit::placeOnArea(this, clientArea(), 0.1, 0.35, 0.8, 0.5);
    auto *proportions = new kit::Proportions(this);
    proportions->place(customerList, 0.025, 0.05, 0.45, 0.6);
    placePeriodAndButtons(*proportions, fromEdit, toEdit, acceptButton, cancelButton);
    kit::setTabOrder({customerList, fromEdit, toEdit, acceptButton, cancelButton});
    connect(acceptButton, &QPushButton::clicked, this, &UnpaidInvoicesPicker::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

UnpaidInvoicesPicker::~UnpaidInvoicesPicker()
{
    // The rows are a child object and outlive m_db, so they are cleared here first; the cast gives
    // null when they were never bound.
    if (auto *rows = qobject_cast<kit::PagedRows *>(customerList->model()))
        rows->clear();
}

void UnpaidInvoicesPicker::prihvati()
{
    const std::optional<Razdoblje> razdoblje = razdobljePolja(this, fromEdit, toEdit);
    if (!razdoblje || !m_db)
        return;
    // The selection decides, not the current row, since a row can be current without being
    // selected. A list that never got a model has no selection model, hence the null test.
    const bool jedan = customerList->selectionModel() && customerList->selectionModel()->hasSelection();
    // Without a selection, code 0 and an empty name go on in place of a customer.
    const IspisIzbora ispis = ispisNeplacenih(m_datum, state().SifraSkladista, state().GodinaKnjizenja, *razdoblje,
                                              jedan ? customerList->boundValue().toInt() : 0,
                                              jedan ? customerList->currentIndex().data().toString() : QString());
    if (prikaziIspis(this, *m_db, ispis))
        close();
}

kit::PagedList popisDuznika()
{
    // The customers of "Query dužnici", asked of each partner along the
    // name's index: a live invoice of theirs whose total, less what was
    // collected on it, is above a cent. Each invoice is summed along its
    // lines' and collections' indexes (DUGOVI_RACUNA); the view would sum
    // every invoice of the company before the first page. Asked as a
    // value, not through EXISTS, which a server turns into one join over
    // every invoice of the company.
    return popisPoNazivu(QStringLiteral("PARTNERI"),
                         imenovaniPartneri + QStringLiteral(" AND (SELECT 1 FROM DUGOVI_RACUNA D "
                                        "WHERE D.\"SIFRA PARTNERA\" = PARTNERI.SIFRA "
                                        "AND ROUND(CAST(D.UKUPNO - D.NAPLACENO AS NUMERIC), 2) > 0 LIMIT 1) "
                                        "IS NOT NULL"));
}

// When all are chosen, the SQL of the debtors' list gives way to a plain one of every named
// partner, so the debt condition is not worked out again inside the report's query. That SQL also
// covers partners who owe nothing. Codes left out stay in the choice, and a choice made one by one
// passes unchanged.
Izbor izborDuznika(Izbor izbor)
{
    if (izbor.svi) {
        izbor.sviSql = QStringLiteral("SELECT SIFRA FROM PARTNERI WHERE ") + imenovaniPartneri;
        // The values belonged to the replaced SQL; the new text has no place for them.
        izbor.sviValues.clear();
    }
    return izbor;
}

// SUM over no payments gives NULL, and a total less NULL is NULL, which would drop an entry
// nothing was paid on; COALESCE makes it zero, so 250.00 without payments stays 250.00 and counts.
// A missing total also counts as zero. A payment belongs to an entry only when URA, GODINA and the
// entry's number all agree.
kit::PagedList popisDobavljacaDuznika()
{
    // The suppliers of "Query UFA dugovi", asked of each partner along the
    // name's index: an entry of theirs whose total, less what was paid on
    // it, is above a cent, each summed along the payments' index.
    return popisPoNazivu(QStringLiteral("PARTNERI"),
                         imenovaniPartneri + QStringLiteral(" AND (SELECT 1 FROM KNJIGE_ULAZNIH_RACUNA K "
                                        "WHERE K.\"Šifra dobavljača\" = PARTNERI.SIFRA "
                                        "AND ROUND(CAST(COALESCE(K.\"Iznos računa sa porezom\", 0) "
                                        "- COALESCE((SELECT SUM(PL.Iznos) FROM PLACANJA PL "
                                        "WHERE PL.URA = K.URA AND PL.GODINA = K.GODINA "
                                        "AND PL.\"Redni broj knjige UFA\" = K.\"Redni broj\"), 0) "
                                        "AS NUMERIC), 2) > 0 LIMIT 1) IS NOT NULL"));
}

// Unlike the debtors' lists, this one sets no condition on the name, so partners without a name
// are in it.
kit::PagedList popisPartnera()
{
    return popisPoNazivu(QStringLiteral("PARTNERI"));
}

namespace {

// What tells the three partner pickers apart.
struct PartnerPickerTexts
{
    // window and list become object names through QLatin1String, while caption and listTip are
    // read as UTF-8 because they hold Croatian letters.
    const char *window;
    const char *caption;
    const char *list;
    const char *listTip;
    const char *acceptTip;
    const char *cancelTip; // none: the picker has no "Odustani"
};

// The texts are static, so the reference stays good after the call; the constructor asks for them
// several times while its members are still being set up.
const PartnerPickerTexts &partnerPickerTexts(PartnerPicker::Vrsta vrsta)
{
    static const PartnerPickerTexts duznici{
        "Form93", "Izbor dužnika", "List1",
        "Izaberite dužnike za koje želite izvještaj (koristite CTRL za višestruki izbor)",
        "Kliknite ovdje za izradu izvještaja o dužnicima", "Kliknite ovdje za odustajanje od izvještaja"};
    static const PartnerPickerTexts partneri{
        "Form140", "Izbor partnera", "List1",
        "Izaberite partnere za koje želite cirkularno pismo (koristite CTRL za višestruki izbor)",
        "Kliknite ovdje za izradu cirkularnog pisma", "Kliknite ovdje za odustajanje od cirkularnog pisma"};
    static const PartnerPickerTexts kuverte{
        "Form162", "Ispis kuverti", "DBList1",
        "Izaberite partnere za koje želite ispis kuverti (koristite CTRL za višestruki izbor)",
        "Kliknite ovdje za ispis kuverte", nullptr};
    switch (vrsta) {
    case PartnerPicker::Vrsta::Duznici:
        return duznici;
    case PartnerPicker::Vrsta::Kuverte:
        return kuverte;
    case PartnerPicker::Vrsta::Partneri:
        break;
    }
    return partneri;
}

} // namespace

// The database belongs to the opener and must outlive the picker. Date fields are made only for
// Duznici, the "..." button only for Kuverte and "Odustani" only where a tip for it exists;
// elsewhere these pointers are null, so code using them must go by vrsta or test them. "Odustani"
// and "..." share an object name but do not occur in the same window.
PartnerPicker::PartnerPicker(Vrsta vrsta, db::Database &db, const kit::PagedList &partneri, QWidget *parent,
                             NewPartner newPartner)
    : QDialog(parent)
    , partnerList(new kit::ChoiceList(this))
    , fromEdit(vrsta == Vrsta::Duznici
                   ? dateField(this, "Text1", "Upišite datum od kojeg želite izvještaj o neplaćenim računima")
                   : nullptr)
    , toEdit(vrsta == Vrsta::Duznici
                 ? dateField(this, "Text2", "Upišite datum do kojeg želite izvještaj o neplaćenim računima")
                 : nullptr)
    , acceptButton(kit::button(this, "Command1", "Prihvati", partnerPickerTexts(vrsta).acceptTip))
    , cancelButton(partnerPickerTexts(vrsta).cancelTip
                       ? kit::button(this, "Command2", "Odustani", partnerPickerTexts(vrsta).cancelTip)
                       : nullptr)
    , newPartnerButton(vrsta == Vrsta::Kuverte
                           ? kit::button(this, "Command2", "...", "Kliknite ovdje za upis novog partnera")
                           : nullptr)
    , m_vrsta(vrsta)
    , m_newPartner(std::move(newPartner))
{
    const PartnerPickerTexts &texts = partnerPickerTexts(vrsta);
    setObjectName(QLatin1String(texts.window));
    setWindowTitle(QString::fromUtf8(texts.caption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    partnerList->setObjectName(QLatin1String(texts.list));
    partnerList->setToolTip(QString::fromUtf8(texts.listTip));
    // Not caught here: an Error leaves the constructor, so the opener has to create the picker
    // inside its own try.
    partnerList->read(db, partneri, sifra, naziv);

    kit::placeOnArea(this, clientArea(), 0.1, 0.35, 0.8, 0.5);
    auto *proportions = new kit::Proportions(this);
    switch (vrsta) {
    case Vrsta::Duznici:
        partnerList->chooseAll();
        presetPeriod(fromEdit, toEdit);
        proportions->place(partnerList, 0.025, 0.05, 0.45, 0.6);
        kit::setTabOrder({partnerList, fromEdit, toEdit, acceptButton, cancelButton});
        placePeriodAndButtons(*proportions, fromEdit, toEdit, acceptButton, cancelButton);
        break;
    case Vrsta::Partneri:
        partnerList->chooseAll();
        proportions->place(partnerList, 0.025, 0.05, 0.95, 0.75);
        kit::setTabOrder({partnerList, acceptButton, cancelButton});
        // Both date fields are null for this kind, so this places the two buttons alone.
        placePeriodAndButtons(*proportions, fromEdit, toEdit, acceptButton, cancelButton);
        break;
    case Vrsta::Kuverte:
        // None chosen as it opens; "..." beneath the list adds a partner to it.
        proportions->place(partnerList, 0.05, 0.05, 0.9, 0.75)
            .place(newPartnerButton, 0.05, 0.81, 0.1, 0.1)
            .place(acceptButton, 0.75, 0.85, 0.2, 0.1);
        kit::setTabOrder({partnerList, acceptButton, newPartnerButton});
        noDefaultButtons({acceptButton, newPartnerButton});
        connect(newPartnerButton, &QPushButton::clicked, this, &PartnerPicker::addPartner);
        break;
    }
    connect(acceptButton, &QPushButton::clicked, this, &PartnerPicker::prihvati);
    // Kuverte has no such button and is left through Esc or the close box.
    if (cancelButton)
        connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

PartnerPicker::~PartnerPicker()
{
    // Lets go of the rows while the opener's database is still open.
    partnerList->clear();
}

// The list is read again as soon as the callback returns, so a new partner must be saved by then
// to appear. The reading takes place even without a callback, and a failure is shown while the
// picker stays open.
void PartnerPicker::addPartner()
{
    if (m_newPartner)
        m_newPartner(this);
    try {
        partnerList->readAgain();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    partnerList->setFocus();
}

void PartnerPicker::prihvati()
{
    if (m_vrsta == Vrsta::Duznici) {
        const std::optional<Razdoblje> razdoblje = razdobljePolja(this, fromEdit, toEdit);
        if (!razdoblje)
            return;
        // Stored for debtors only; the other kinds leave the period at its default.
        m_razdoblje = *razdoblje;
    }
    // The widening to all named partners fits only the debtors' list; the other kinds keep the SQL
    // their own list was read with.
    m_izbor = m_vrsta == Vrsta::Duznici ? izborDuznika(izborListe(*partnerList)) : izborListe(*partnerList);
    accept();
}

SalesConditionPicker::SalesConditionPicker(Izbor duznici, Razdoblje razdoblje, Accept accept, QWidget *parent)
    : QDialog(parent)
    , conditionCombo(kit::editableBoundCombo(this, "DBCombo1", "Izaberite uvjet prodaje"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za potvrdu izbora uvjeta prodaje"))
    , m_duznici(std::move(duznici))
    , m_razdoblje(std::move(razdoblje))
    , m_accept(std::move(accept))
{
    setObjectName(QStringLiteral("Form130"));
    setWindowTitle(QStringLiteral("Izbor uvjeta prodaje"));
    // No close button is asked for, but Esc still rejects the dialog, and the callback is then not
    // run.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    auto *conditions = new QSqlQueryModel(this);
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::showRows(conditions, m_db->select(QStringLiteral("SELECT SIFRA, NAZIV FROM UVJETI_PRODAJE ORDER BY ")
                                               + db::croatianOrder(naziv)));
        conditionCombo->bind(conditions, naziv, sifra);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // A combo box may make its first row current when it gets a model. Clearing both index and
    // text lets an untouched dialog stand for no condition.
    conditionCombo->setCurrentIndex(-1);
    conditionCombo->setEditText(QString());
    kit::placeOnScreen(this, 0.2, 0.3, 0.6, 0.4);
    (new kit::Proportions(this))->place(conditionCombo, 0.05, 0.35, 0.9).place(acceptButton, 0.75, 0.7, 0.2);
    kit::setTabOrder({conditionCombo, acceptButton});
    kit::enterMovesTo(conditionCombo, {acceptButton}, kit::EnterKey::Dropped);
    noDefaultButtons({acceptButton});
    connect(acceptButton, &QPushButton::clicked, this, &SalesConditionPicker::prihvati);
}

// Defined where db::Database is a complete type, which the unique_ptr needs in order to delete it.
SalesConditionPicker::~SalesConditionPicker() = default;

void SalesConditionPicker::prihvati()
{
    if (!m_db)
        return;
    const QString uvjet = conditionCombo->currentText();
    const int row = conditionCombo->findText(uvjet, Qt::MatchExactly);
    // A typed text names a condition of the list or is refused: it would
    // otherwise print a condition nobody chose.
    if (!uvjet.isEmpty() && row < 0) {
        kit::inform(this, QStringLiteral("Uvjet prodaje nije ispravno izabran."));
        conditionCombo->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The debtors and the period are copied, not moved, because a false from the callback leaves
    // the dialog open and "Prihvati" may need them again. Code 0 with no name stands for no
    // condition.
    DebtorConditionChoice choice{m_razdoblje, 0, QString(), {{Oznake::IzabraniPartneri, m_duznici}}};
    if (!uvjet.isEmpty()) {
        // Typed text need not have moved the current row, so the matching row is set before its
        // code is read. row is not negative here, as the refusal above has returned otherwise.
        conditionCombo->setCurrentIndex(row);
        choice.sifraUvjeta = *conditionCombo->boundCode();
        choice.uvjet = uvjet;
    }
    if (m_accept(this, choice))
        accept();
}

void DuzniciPoUvjetimaProdaje(const SalesConditionPicker::Accept &accept)
{
    QWidget *parent = mainWindow();
    // Declared outside the try so that they outlive the first picker and its database, both of
    // which are gone before the second dialog opens.
    Izbor duznici;
    Razdoblje razdoblje;
    try {
        db::Database db(state().PutanjaBaze);
        PartnerPicker picker(PartnerPicker::Vrsta::Duznici, db, popisDuznika(), parent);
        // Cancelling the debtors ends the whole run without a message or a second dialog.
        if (picker.exec() != QDialog::Accepted)
            return;
        duznici = picker.izbor();
        razdoblje = picker.razdoblje();
    } catch (const Error &error) {
        kit::showError(parent, error);
        return;
    }
    kit::setStatusText(QStringLiteral(" Dužnici po datumu računa i uvjetu prodaje"));
    // exec() blocks, so the temporary dialog lives until the user is done, and the callback runs
    // within that time.
    SalesConditionPicker(std::move(duznici), std::move(razdoblje), accept, parent).exec();
}

} // namespace velto::reports
