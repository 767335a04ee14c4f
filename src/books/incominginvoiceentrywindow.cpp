/*
 * Builds and runs the dialog in which one incoming invoice is typed or changed, from laying out
 * amount fields for the company's tax rates to saving the entry. The constructor creates the fixed
 * fields, lets layOut read the rates and fill m_rateFields, then wires the handlers and calls load
 * for the starting values. m_rateFields is the shared table: the leave handlers, the total,
 * startChange and readEntry go through it, so a rate without a row there is not booked. Amounts
 * live as text in the fields and are parsed again when needed. prihvati turns the fields into an
 * entry with readEntry, stores it and then hands it to the payment hook if asked.
 */
#include "books/incominginvoiceentrywindow.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/windowplacing.h"
#include "masterdata/newpartnerdialog.h"
#include "state/childwindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

#include <algorithm>

namespace velto::books {

namespace {

const char *const baseTip = "Upišite iznos računa bez poreza";

// The prefix is read as Latin-1, so a letter outside it, such as č, would come out garbled. The
// rate is written without the window's number format: "Osnovica " and 13 give "Osnovica 13%".
QString rateCaption(const char *prefix, double rate)
{
    return QLatin1String(prefix) + core::formatNumber(rate, {}) + u'%';
}

// A frame of the input tax at one rate: its total, the part that may be
// deducted and the part that may not.
QGroupBox *taxFrame(QWidget *parent, const char *name, QLineEdit *ukupno, QLineEdit *odbiti, QLineEdit *neOdbiti)
{
    auto *frame = new QGroupBox(parent);
    frame->setObjectName(QLatin1String(name));
    // Adding the fields to the form makes them children of the frame, so hiding the frame hides
    // its amounts with it.
    auto *form = new QFormLayout(frame);
    form->addRow(QStringLiteral("Ukupno :"), ukupno);
    form->addRow(QStringLiteral("Može se odbiti :"), odbiti);
    form->addRow(QStringLiteral("Ne može se odbiti :"), neOdbiti);
    return frame;
}

} // namespace

// The function object is created at the first call and handed out by reference, so assigning to
// the result sets it for the whole program. It starts empty, which prihvati tests before calling
// it.
std::function<void(QWidget *parent, db::Database &db, const PlacanjeUpisanogRacuna &racun)> &placanjeUpisanogRacuna()
{
    static std::function<void(QWidget *, db::Database &, const PlacanjeUpisanogRacuna &)> placanje;
    return placanje;
}

// Members are initialised in the order the header declares them, not the order written here. The
// input tax fields must stay declared before their frames, because taxFrame puts the finished
// fields into its form. The database is kept by reference and has to outlive the window.
IncomingInvoiceEntryWindow::IncomingInvoiceEntryWindow(db::Database &db, const QString &formatBrojeva, QWidget *parent)
    : QDialog(parent)
    , rbrEdit(kit::lineEdit(this, "TextRbr", "Upišite redni broj ulaznog računa"))
    , brojEdit(kit::lineEdit(this, "TextBroj", "Upišite broj ulaznog računa"))
    , datumEdit(kit::lineEdit(this, "TextDatum", "Upišite datum ulaznog računa"))
    , supplierCombo(kit::boundCombo(this, "DBCombo1", "Izaberite dobavljača"))
    , typeCombo(new QComboBox(this))
    , osnovica0Edit(kit::numberEdit(this, "TextOsnovica0", baseTip))
    , osnovica10Label(kit::label(this, "LabelOsnovica10", ""))
    , osnovica10Edit(kit::numberEdit(this, "TextOsnovica10", baseTip))
    , pretporezUkupno10Edit(kit::numberEdit(this, "TextPretporezUkupno10", "Upišite ukupni iznos pretporeza"))
    , pretporezOdbiti10Edit(
          kit::numberEdit(this, "TextPretporezOdbiti10", "Upišite iznos pretporeza koji se može odbiti"))
    , pretporezNeOdbiti10Edit(
          kit::numberEdit(this, "TextPretporezNeOdbiti10", "Upišite iznos pretporeza koji se ne može odbiti"))
    , pretporez10Frame(taxFrame(this, "Frame1", pretporezUkupno10Edit, pretporezOdbiti10Edit, pretporezNeOdbiti10Edit))
    , osnovica23Label(kit::label(this, "LabelOsnovica23", ""))
    , osnovica23Edit(kit::numberEdit(this, "TextOsnovica23", baseTip))
    , pretporezUkupno23Edit(kit::numberEdit(this, "TextPretporezUkupno23", "Upišite ukupni iznos pretporeza"))
    , pretporezOdbiti23Edit(
          kit::numberEdit(this, "TextPretporezOdbiti23", "Upišite iznos pretporeza koji se može odbiti"))
    , pretporezNeOdbiti23Edit(
          kit::numberEdit(this, "TextPretporezNeOdbiti23", "Upišite iznos pretporeza koji se ne može odbiti"))
    , pretporez23Frame(taxFrame(this, "Frame2", pretporezUkupno23Edit, pretporezOdbiti23Edit, pretporezNeOdbiti23Edit))
    , taxGroupCombo(kit::boundCombo(this, "DBCombo2", "Izaberite grupu poreza"))
    , ukupnoEdit(kit::numberEdit(this, "TextUkupno", "Upišite iznos računa sa porezom"))
    , dospijeceEdit(kit::lineEdit(this, "TextDospijece"))
    , paymentCheck(kit::checkBox(this, "Check1", "upis plaćanja"))
    , newPartnerButton(kit::button(this, "Command3", "...", "Kliknite ovdje za upis novog partnera"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prihvat upisa ulaznog računa"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa ulaznog računa"))
    , m_db(db)
    , m_formatBrojeva(formatBrojeva)
    , m_suppliers(new QSqlQueryModel(this))
    , m_taxGroups(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form77"));
    setWindowTitle(QStringLiteral("Upis ulaznog računa"));
    setModal(true);
    typeCombo->setObjectName(QStringLiteral("Combo1"));
    typeCombo->setToolTip(QStringLiteral("Izaberite tip računa (R-1 ili R-2)"));
    typeCombo->addItems({ QStringLiteral("R-1"), QStringLiteral("R-2") });
    // The total follows the amounts; nobody types it.
    ukupnoEdit->setEnabled(false);

    // Has to run before the loops below: it creates the fields of the rates in between, which
    // findChildren must find, and fills m_rateFields, which connectRate goes by.
    layOut();
    // Qt makes the push buttons of a dialog auto-default, and Enter in a field would then press
    // one of them. Here Enter moves the focus instead.
    for (QPushButton *b : { acceptButton, cancelButton, newPartnerButton })
        b->setAutoDefault(false);
    for (QLineEdit *field : findChildren<QLineEdit *>())
        kit::selectAllOnFocus(field);
    kit::enterMovesFocus(this);

    connect(acceptButton, &QPushButton::clicked, this, &IncomingInvoiceEntryWindow::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(newPartnerButton, &QPushButton::clicked, this, &IncomingInvoiceEntryWindow::addPartner);
    kit::whenLeft(rbrEdit, [this] { checkNumber(); });
    // The due date is worked out again only when the date differs from the one it last followed.
    // Otherwise merely passing through this field would overwrite a due date typed by hand.
    kit::whenLeft(datumEdit, [this] {
        kit::keepDate(datumEdit);
        if (core::parseDate(datumEdit->text()) != m_datumShown)
            dueDateFollows();
    });
    // activated comes from the user's own choice, not from code that sets the combo box, so
    // startChange can show the stored supplier without replacing the stored due date.
    connect(supplierCombo, &QComboBox::activated, this, &IncomingInvoiceEntryWindow::dueDateFollows);
    kit::keepDateOnLeaving(dospijeceEdit);
    const QString zero = core::formatNumber(0, m_formatBrojeva);
    // The amount is written back in the window's format before the total is taken, so the total
    // adds up what is shown. This base has no input tax to work out.
    kit::checkNumberWhenLeft(osnovica0Edit, zero, [this] {
        setAmount(osnovica0Edit, amountOf(osnovica0Edit));
        recomputeTotal();
    });
    // Goes by index because connectRate's handlers look the row up again when they run.
    for (qsizetype i = 0; i < m_rateFields.size(); ++i)
        connectRate(i);
    connect(taxGroupCombo, &QComboBox::activated, this, &IncomingInvoiceEntryWindow::chooseGeneralRate);
    load();
    rbrEdit->setFocus();
}

// Releases the query results here; the models themselves are children of the window and are
// deleted later, when the base class is destroyed.
IncomingInvoiceEntryWindow::~IncomingInvoiceEntryWindow()
{
    m_suppliers->clear();
    m_taxGroups->clear();
}

// Reads the rates first, because they decide which fields exist and which are shown. With rates 5,
// 13 and 25, the reduced fields stand for 5, the general ones for 25, and 13 gets a row of its
// own; the total then falls in grid row 6, the due date in 7 and the buttons in 8.
void IncomingInvoiceEntryWindow::layOut()
{
    QList<double> between;
    // Without its rates the window still opens, with the base at 0 %.
    try {
        // The rates are stored one by one, so whatever was read before a failure stays in use. A
        // rate that was not read stays 0, which hides its fields below.
        m_snizenaStopa = StopaPorezaPoRedu(m_db, 1);
        m_opcaStopa = StopaPorezaPoRedu(m_db, 2);
        // Both comparisons are strict: the reduced and the general rate have fixed fields already
        // and must not get a second row.
        for (double stopa : StopePoreza(m_db))
            if (stopa > m_snizenaStopa && stopa < m_opcaStopa)
                between << stopa;
    } catch (const Error &e) {
        kit::showError(this, e);
    }
    // One rate alone is the general one; the reduced fields would book it
    // a second time.
    if (core::samePrice(m_snizenaStopa, m_opcaStopa))
        m_snizenaStopa = 0;

    QLabel *const taxGroupCaption = kit::label(this, "LabelGrupaPoreza", "Grupa poreza :");
    auto *grid = new QGridLayout(this);
    grid->addWidget(kit::label(this, "Label1", "Rbr :"), 0, 0);
    grid->addWidget(rbrEdit, 0, 1);
    grid->addWidget(kit::label(this, "Label2", "Br. računa :"), 0, 2);
    grid->addWidget(brojEdit, 0, 3);
    grid->addWidget(kit::label(this, "Label3", "Datum :"), 0, 4);
    grid->addWidget(datumEdit, 0, 5);
    grid->addWidget(kit::label(this, "Label4", "Dobavljač :"), 1, 0);
    grid->addWidget(supplierCombo, 1, 1, 1, 2);
    grid->addWidget(newPartnerButton, 1, 3);
    grid->addWidget(kit::label(this, "Label5", "Tip računa :"), 1, 4);
    grid->addWidget(typeCombo, 1, 5);
    grid->addWidget(kit::label(this, "LabelOsnovica0", "Osnovica 0% :"), 2, 0);
    grid->addWidget(osnovica0Edit, 2, 1);
    grid->addWidget(osnovica10Label, 3, 0);
    grid->addWidget(osnovica10Edit, 3, 1);
    // The general rate's tax group stands before its base, under a caption
    // of its own.
    grid->addWidget(taxGroupCaption, 3, 2);
    grid->addWidget(taxGroupCombo, 3, 3);
    grid->addWidget(osnovica23Label, 3, 4);
    grid->addWidget(osnovica23Edit, 3, 5);
    grid->addWidget(pretporez10Frame, 4, 0, 1, 3);
    grid->addWidget(pretporez23Frame, 4, 3, 1, 3);
    // The reduced and the general rate have fields of their own, shown
    // only when the company has the rate.
    auto fixedRate = [this, taxGroupCaption](double stopa, QWidget *label, QGroupBox *frame, const RateFields &fields) {
        // A rate of 0 means the company lacks it. Its fields still exist, but they stay out of
        // m_rateFields and so out of the total and the saved entry.
        if (stopa != 0)
            m_rateFields << fields;
        for (QWidget *w : { label, static_cast<QWidget *>(fields.osnovica), static_cast<QWidget *>(frame) })
            w->setVisible(stopa != 0);
        // The choice of a tax group belongs to the general rate alone, so it is shown and hidden
        // with that rate's base.
        if (fields.osnovica == osnovica23Edit) {
            taxGroupCombo->setVisible(stopa != 0);
            taxGroupCaption->setVisible(stopa != 0);
        }
    };
    // The reduced rate is added first, then the rates between, then the general one. Keep this
    // order: chooseGeneralRate expects the general rate in the last row.
    fixedRate(m_snizenaStopa, osnovica10Label, pretporez10Frame,
        { m_snizenaStopa, osnovica10Edit, pretporezUkupno10Edit, pretporezOdbiti10Edit, pretporezNeOdbiti10Edit });

    // The rates between the reduced and the general one, a row each.
    QList<QWidget *> middleRateFields; // in the order typed
    // Grid rows 0 to 4 hold the fixed fields. Each rate in between takes one row from here on, and
    // what follows is placed relative to the row reached.
    int row = 5;
    for (double stopa : between) {
        // The rate's own number makes the object names distinct: 13 gives "TextOsnovica13" and
        // "Frame13".
        const QByteArray n = core::formatNumber(stopa, {}).toUtf8();
        auto *osnovica = kit::numberEdit(this, ("TextOsnovica" + n).constData(), baseTip);
        auto *ukupno = kit::numberEdit(this, ("TextPretporezUkupno" + n).constData(), "Upišite ukupni iznos pretporeza");
        auto *odbiti = kit::numberEdit(this, ("TextPretporezOdbiti" + n).constData(), "Upišite iznos pretporeza koji se može odbiti");
        auto *neOdbiti
            = kit::numberEdit(this, ("TextPretporezNeOdbiti" + n).constData(), "Upišite iznos pretporeza koji se ne može odbiti");
        auto *frame = taxFrame(this, ("Frame" + n).constData(), ukupno, odbiti, neOdbiti);
        frame->setTitle(rateCaption("Pretporez ", stopa));
        grid->addWidget(kit::label(this, ("LabelOsnovica" + n).constData(), rateCaption("Osnovica ", stopa).toUtf8().constData()), row, 0);
        grid->addWidget(osnovica, row, 1);
        grid->addWidget(frame, row, 3, 1, 3);
        // From here on these fields are reached through m_rateFields; no member points to them.
        m_rateFields << RateFields { stopa, osnovica, ukupno, odbiti, neOdbiti };
        middleRateFields << osnovica << ukupno << odbiti << neOdbiti;
        ++row;
    }
    fixedRate(m_opcaStopa, osnovica23Label, pretporez23Frame,
        { m_opcaStopa, osnovica23Edit, pretporezUkupno23Edit, pretporezOdbiti23Edit, pretporezNeOdbiti23Edit });

    grid->addWidget(kit::label(this, "LabelUkupno", "Ukupno :"), row, 0);
    grid->addWidget(ukupnoEdit, row, 1);
    grid->addWidget(kit::label(this, "Label6", "Dospijeće :"), row + 1, 0);
    grid->addWidget(dospijeceEdit, row + 1, 1);
    grid->addWidget(paymentCheck, row + 2, 0);
    grid->addWidget(cancelButton, row + 2, 4);
    grid->addWidget(acceptButton, row + 2, 5);
    kit::placeOnArea(this, clientArea(), 0.1, 0.2, 0.8, 0.8);

    // The order in which the entry is typed; the general rate's input tax
    // is seldom changed by hand and comes last.
    kit::setTabOrder(QList<QWidget *> { rbrEdit, brojEdit, datumEdit, supplierCombo, typeCombo, osnovica0Edit,
                         osnovica10Edit, pretporezUkupno10Edit, pretporezOdbiti10Edit, pretporezNeOdbiti10Edit }
        + middleRateFields
        + QList<QWidget *> { osnovica23Edit, dospijeceEdit, acceptButton, cancelButton, paymentCheck, newPartnerButton,
            pretporezNeOdbiti23Edit, pretporezUkupno23Edit, pretporezOdbiti23Edit, taxGroupCombo });
}

// Puts a new entry's starting values in place. It must come after layOut, whose rates and fields
// it uses, and before startChange, which overwrites these values with the stored ones.
void IncomingInvoiceEntryWindow::load()
{
    const QString today = core::formatDate(QDate::currentDate());
    datumEdit->setText(today);
    dospijeceEdit->setText(today);
    // Counts today as already followed, so leaving the date unchanged does not touch the due date.
    m_datumShown = QDate::currentDate();
    typeCombo->setCurrentIndex(0);
    const QString zero = core::formatNumber(0, m_formatBrojeva);
    // Includes the fixed fields of a rate the company lacks, which m_rateFields does not hold. The
    // loop after it reaches the rates in between.
    for (QLineEdit *amount :
        { osnovica0Edit, osnovica10Edit, pretporezUkupno10Edit, pretporezOdbiti10Edit, pretporezNeOdbiti10Edit,
            osnovica23Edit, pretporezUkupno23Edit, pretporezOdbiti23Edit, pretporezNeOdbiti23Edit, ukupnoEdit })
        amount->setText(zero);
    for (const RateFields &f : m_rateFields)
        for (QLineEdit *amount : { f.osnovica, f.pretporezUkupno, f.pretporezOdbiti, f.pretporezNeOdbiti })
            amount->setText(zero);
    // A failure leaves what came before it done; the window opens anyway.
    try {
        readSuppliers();
        // Qt's combo box makes its first row current when it is filled from empty; -1 keeps a
        // supplier nobody chose from standing in the entry.
        supplierCombo->setCurrentIndex(-1);
        // Offers the groups with a rate above 10, highest first. None is chosen at the start, so
        // the general rate read by layOut stays in force until the clerk picks one.
        kit::showRows(
            m_taxGroups, m_db.select(QStringLiteral("SELECT SIFRA, NAZIV FROM GRUPE_POREZA WHERE STOPA > 10 "
                                                    "ORDER BY STOPA DESC")));
        taxGroupCombo->bind(m_taxGroups, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        taxGroupCombo->setCurrentIndex(-1);
    } catch (const Error &e) {
        kit::showError(this, e);
    }
    // Stands outside the try block, so the captions are set even when the suppliers or tax groups
    // could not be read.
    osnovica10Label->setText(rateCaption("Osnovica ", m_snizenaStopa));
    pretporez10Frame->setTitle(rateCaption("Pretporez ", m_snizenaStopa));
    osnovica23Label->setText(rateCaption("Osnovica ", m_opcaStopa));
    pretporez23Frame->setTitle(rateCaption("Pretporez ", m_opcaStopa));
}

// Gathers the fields into an entry and stops at the first one refused, so the clerk gets one
// message and the focus on the field it concerns. Database errors are not caught here; prihvati
// shows them.
std::optional<UlazniRacun> IncomingInvoiceEntryWindow::readEntry()
{
    UlazniRacun r;
    r.ura = m_ura;
    r.godina = m_godina;
    r.brojRacuna = brojEdit->text();
    r.tipRacuna = typeCombo->currentText();
    // The supplier goes into the entry by the name shown, not by its code; startChange puts it
    // back the same way.
    r.dobavljac = supplierCombo->currentText();

    auto refuse = [this](QWidget *field, const QString &message) {
        kit::inform(this, message);
        field->setFocus();
        return std::nullopt;
    };
    // Runs while only the book, the year, the invoice number, the type and the supplier are filled
    // in. The sequence number, the dates and the amounts still have their defaults, so this check
    // cannot judge them.
    if (const auto refused = ProvjeriUlazniRacun(m_db, r)) {
        using Polje = OdbijeniUlazniRacun::Polje;
        QWidget *field = refused->polje == Polje::BrojRacuna ? static_cast<QWidget *>(brojEdit)
            : refused->polje == Polje::TipRacuna             ? static_cast<QWidget *>(typeCombo)
                                                             : static_cast<QWidget *>(supplierCombo);
        return refuse(field, refused->poruka);
    }
    bool isNumber = false;
    // toInt reports failure for an empty text, for "12.5" and for a number too large for an int,
    // so all of these are refused rather than read as 0.
    r.redniBroj = rbrEdit->text().trimmed().toInt(&isNumber);
    if (!isNumber)
        return refuse(rbrEdit, QStringLiteral("Nije ispravno upisan broj !"));
    for (auto [field, date] : { std::pair { datumEdit, &r.datum }, std::pair { dospijeceEdit, &r.dospijece } }) {
        *date = core::parseDate(field->text());
        if (!date->isValid())
            return refuse(field, QStringLiteral("Nije ispravno upisan datum !"));
    }
    // Sized before the loop because the list below keeps pointers into these elements; growing
    // poStopama afterwards could move them and leave the pointers dangling.
    r.poStopama.resize(m_rateFields.size());
    QList<std::pair<QLineEdit *, double *>> amounts { { osnovica0Edit, &r.osnovica0 } };
    for (qsizetype i = 0; i < m_rateFields.size(); ++i) {
        const RateFields &f = m_rateFields[i];
        PorezPoStopi &s = r.poStopama[i];
        // Takes the rate now in the row, which is that of the chosen tax group if
        // chooseGeneralRate has replaced the general one.
        s.stopa = f.stopa;
        amounts << std::pair { f.osnovica, &s.osnovica } << std::pair { f.pretporezUkupno, &s.pretporezUkupno }
                << std::pair { f.pretporezOdbiti, &s.pretporezOdbiti }
                << std::pair { f.pretporezNeOdbiti, &s.pretporezNeOdbiti };
    }
    amounts << std::pair { ukupnoEdit, &r.ukupno };
    for (const auto &[field, value] : amounts) {
        // Unlike amountOf, an unreadable amount stops the save here instead of counting as 0. The
        // total is disabled and cannot take the focus, so a refusal of it leads to the 0 % base.
        const std::optional<double> number = core::readNumber(field->text());
        if (!number)
            return refuse(field->isEnabled() ? field : osnovica0Edit, QStringLiteral("Nije ispravno upisan broj !"));
        *value = *number;
    }
    return r;
}

// Lists the partners marked as suppliers, sorted by a Croatian key of their names. Binding the
// rows again does not settle which one is chosen, so both callers set that afterwards.
void IncomingInvoiceEntryWindow::readSuppliers()
{
    kit::showRows(m_suppliers,
        m_db.select(QStringLiteral("SELECT SIFRA, NAZIV FROM PARTNERI WHERE Dobavljac <> 0 ORDER BY ")
            + db::croatianKey(QStringLiteral("NAZIV"))));
    supplierCombo->bind(m_suppliers, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
}

void IncomingInvoiceEntryWindow::addPartner()
{
    // Remembers the name rather than the row, since a new partner can move the rows below it. The
    // earlier choice is put back; the new partner is not chosen by itself.
    const QString chosen = supplierCombo->currentText();
    try {
        masterdata::NewPartnerDialog(this).exec();
        readSuppliers();
        supplierCombo->setShownText(chosen);
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

// Turns the window from a new entry into a change of the stored one. The book and year come from
// the entry, so the opener need not set them.
void IncomingInvoiceEntryWindow::startChange(const UlazniRacun &stored)
{
    // Checked before anything is changed, so a throw leaves the window as it was. With fields for
    // 5 and 25, an entry holding a 13 % rate is refused. Rates are doubles, hence samePrice
    // instead of ==.
    for (const PorezPoStopi &s : stored.poStopama) {
        const bool shown = std::any_of(m_rateFields.begin(), m_rateFields.end(),
            [&](const RateFields &f) { return core::samePrice(f.stopa, s.stopa); });
        if (!shown)
            throw Error(QStringLiteral("Ulazni račun ima iznose po stopi poreza %1%, a tvrtka nema grupu poreza te "
                                       "stope: račun se ovdje ne može mijenjati.")
                            .arg(core::formatNumber(s.stopa, {})));
    }
    m_editMode = true;
    m_ura = stored.ura;
    m_godina = stored.godina;
    // The number the entry is stored under. rbrEdit may be changed before the save, and
    // IspraviUlazniRacun still needs the old number to find the entry.
    m_redniBrojPrije = stored.redniBroj;
    // Leaves out the window's number format, whose decimals could shorten a stored amount; fields
    // nobody touches then go back as they were read.
    auto plain = [](double value) { return core::formatNumber(value, {}); };
    rbrEdit->setText(QString::number(stored.redniBroj));
    brojEdit->setText(stored.brojRacuna);
    datumEdit->setText(core::formatDate(stored.datum));
    // Without this, leaving the unchanged date would count as a new date and could replace the
    // stored due date.
    m_datumShown = stored.datum;
    supplierCombo->setShownText(stored.dobavljac);
    typeCombo->setCurrentIndex(typeCombo->findText(stored.tipRacuna));
    osnovica0Edit->setText(plain(stored.osnovica0));
    for (const RateFields &f : m_rateFields) {
        // A fresh value for each row: a rate the stored entry does not have shows zeros, not the
        // amounts of the row before.
        PorezPoStopi s;
        for (const PorezPoStopi &candidate : stored.poStopama)
            if (core::samePrice(candidate.stopa, f.stopa))
                s = candidate;
        f.osnovica->setText(plain(s.osnovica));
        f.pretporezUkupno->setText(plain(s.pretporezUkupno));
        f.pretporezOdbiti->setText(plain(s.pretporezOdbiti));
        f.pretporezNeOdbiti->setText(plain(s.pretporezNeOdbiti));
    }
    // Shows the stored total without adding it up again. It is recalculated once a base or an
    // input tax is left.
    ukupnoEdit->setText(plain(stored.ukupno));
    dospijeceEdit->setText(core::formatDate(stored.dospijece));
}

void IncomingInvoiceEntryWindow::dueDateFollows()
{
    const QDate datum = core::parseDate(datumEdit->text());
    // Noted before the checks below, so the date counts as followed even with no supplier yet.
    // Choosing one later calls this method directly and does not depend on the comparison.
    m_datumShown = datum;
    const std::optional<int> dobavljac = supplierCombo->boundCode();
    if (!datum.isValid() || !dobavljac)
        return;
    try {
        // No result means there is no due date to propose, and the field keeps what it has.
        if (const std::optional<QDate> dospijece = dospijeceRacunaDobavljaca(m_db, *dobavljac, datum))
            dospijeceEdit->setText(core::formatDate(*dospijece));
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

// Keeps a usable number in the field as soon as it is left. Unreadable text and a number already
// taken both lead, after their message, to the next number of the book and year.
void IncomingInvoiceEntryWindow::checkNumber()
{
    bool isNumber = false;
    const int typed = rbrEdit->text().trimmed().toInt(&isNumber);
    try {
        if (!isNumber)
            kit::inform(this, QStringLiteral("Nije ispravno upisan broj !"));
        else if (m_editMode || !postojiUlazniRacun(m_db, m_ura, m_godina, typed))
            return;
        else
            kit::inform(this, QStringLiteral("Ulazni račun pod ovim rednim brojem je već upisan !"));
        rbrEdit->setText(QString::number(NoviRbrKnjigeUra(m_db, m_ura, m_godina)));
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

// Unreadable text counts as 0, so totals can be worked out while typing is unfinished. readEntry
// is the stricter reader used for saving.
double IncomingInvoiceEntryWindow::amountOf(QLineEdit *field) const
{
    return core::readNumber(field->text()).value_or(0);
}

// Writing in the window's format also rounds to it, so reading the field back with amountOf gives
// the amount as shown.
void IncomingInvoiceEntryWindow::setAmount(QLineEdit *field, double value) const
{
    field->setText(core::formatNumber(value, m_formatBrojeva));
}

// By its place: the general rate's fields change their rate with the tax
// group chosen for them.
void IncomingInvoiceEntryWindow::connectRate(qsizetype i)
{
    // The handlers that need the rate find their row by index when they run; a copy taken now
    // would keep the old rate. The handlers of the two parts can keep a copy, because they use
    // only the field pointers, which stay the same.
    const QString zero = core::formatNumber(0, m_formatBrojeva);
    const RateFields &f = m_rateFields[i];
    kit::checkNumberWhenLeft(f.osnovica, zero, [this, i] { baseLeft(m_rateFields[i]); });
    // Left without the usual reset to zero: inputTaxLeft answers unreadable text itself and puts
    // back the amount worked out from the base.
    kit::makeNumberField(f.pretporezUkupno);
    kit::whenLeft(f.pretporezUkupno, [this, i] { inputTaxLeft(m_rateFields[i]); });
    kit::checkNumberWhenLeft(
        f.pretporezOdbiti, zero, [this, f = m_rateFields[i]] { partLeft(f.pretporezOdbiti, f.pretporezNeOdbiti, f.pretporezUkupno); });
    kit::checkNumberWhenLeft(
        f.pretporezNeOdbiti, zero, [this, f = m_rateFields[i]] { partLeft(f.pretporezNeOdbiti, f.pretporezOdbiti, f.pretporezUkupno); });
}

// The base as it is shown counts, with the decimals the format keeps.
void IncomingInvoiceEntryWindow::baseLeft(const RateFields &f)
{
    // The base is rounded by writing it back and only then used. In a format with two decimals,
    // 100.456 becomes 100.46 and the input tax is worked out from that. Any input tax typed before
    // is replaced.
    setAmount(f.osnovica, amountOf(f.osnovica));
    const double pretporez = pretporezOsnovice(amountOf(f.osnovica), f.stopa);
    setAmount(f.pretporezUkupno, pretporez);
    setAmount(f.pretporezOdbiti, pretporez);
    recomputeTotal();
}

void IncomingInvoiceEntryWindow::inputTaxLeft(const RateFields &f)
{
    const double izracunani = pretporezOsnovice(amountOf(f.osnovica), f.stopa);
    const std::optional<double> upisani = core::readNumber(f.pretporezUkupno->text());
    if (!upisani) {
        kit::inform(this, QStringLiteral("Nije ispravno upisan broj. Bit će vraćen automatski izračunani iznos."));
        setAmount(f.pretporezUkupno, izracunani);
        f.pretporezUkupno->selectAll();
        return;
    }
    // The book is passed along because the agreement asked for depends on it. In book 1, with 25
    // worked out, a typed 25.05 stays, while 26 is replaced by 25.
    if (!pretporezSeSlaze(m_ura, *upisani, izracunani)) {
        kit::inform(this,
            QStringLiteral("Pretporez %1% se ne slaže sa osnovicom, bit će vraćen automatski izračunani iznos.")
                .arg(core::formatNumber(f.stopa, {})));
        setAmount(f.pretporezUkupno, izracunani);
    } else {
        setAmount(f.pretporezUkupno, *upisani);
    }
    // Copies the text just shown, so the deductible part equals the input tax to the last decimal;
    // a split typed earlier has to be entered again.
    f.pretporezOdbiti->setText(f.pretporezUkupno->text());
    recomputeTotal();
}

void IncomingInvoiceEntryWindow::partLeft(QLineEdit *part, QLineEdit *other, QLineEdit *whole)
{
    // Serves both parts, with the callers swapping part and other, and keeps their sum equal to
    // the whole. For an input tax of 25, typing 10 sets the other part to 15; typing 30 gives 25
    // and 0. The invoice total is unaffected, as it counts the whole input tax.
    const double ukupno = amountOf(whole);
    if (!dioPretporezaDopusten(amountOf(part), ukupno)) {
        kit::inform(this, QStringLiteral("Dio pretporeza ne može biti veći od ukupnog pretporeza. Bit će postavljen "
                                         "ukupni pretporez."));
        setAmount(part, ukupno);
        part->selectAll();
    } else {
        setAmount(part, amountOf(part));
    }
    // Reads the part back after it was formatted, so the rest is taken from the figure on screen.
    setAmount(other, ukupno - amountOf(part));
}

void IncomingInvoiceEntryWindow::chooseGeneralRate()
{
    // Without a general rate the last row is missing or belongs to another rate, which must not be
    // changed here.
    if (m_rateFields.isEmpty() || m_rateFields.last().osnovica != osnovica23Edit)
        return;
    try {
        const QVariant stopa = m_db.scalar(
            QStringLiteral("SELECT STOPA FROM GRUPE_POREZA WHERE SIFRA = ?"), { taxGroupCombo->boundValue() });
        // Thrown to the handler below, which shows it. Nothing has been changed by then, so the
        // rate, the captions and the amounts stay as they were.
        if (stopa.isNull())
            throw Error(QStringLiteral("Nije izabrana grupa poreza."));
        m_opcaStopa = stopa.toDouble();
        // The rate is replaced in the row itself, where baseLeft, inputTaxLeft and readEntry pick
        // it up.
        m_rateFields.last().stopa = m_opcaStopa;
        osnovica23Label->setText(rateCaption("Osnovica ", m_opcaStopa));
        pretporez23Frame->setTitle(rateCaption("Pretporez ", m_opcaStopa));
        // Treats the new rate like a newly typed base, so the input tax and the total follow at
        // once.
        baseLeft(m_rateFields.last());
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

// Adds the 0 % base and each rate's base and whole input tax: 10 at 0 % and 100 with a tax of 25
// make 135. The deductible and non-deductible parts are shares of that tax and would count it
// twice.
void IncomingInvoiceEntryWindow::recomputeTotal()
{
    double ukupno = amountOf(osnovica0Edit);
    for (const RateFields &f : m_rateFields)
        ukupno += amountOf(f.osnovica) + amountOf(f.pretporezUkupno);
    setAmount(ukupnoEdit, ukupno);
}

void IncomingInvoiceEntryWindow::prihvati()
{
    try {
        std::optional<UlazniRacun> entry = readEntry();
        if (!entry)
            return;
        // A change is addressed by the old number and carries the new one inside the entry. A new
        // entry may come back under another number than the one typed.
        if (m_editMode) {
            IspraviUlazniRacun(m_db, m_redniBrojPrije, *entry);
        } else if (const int given = UpisiUlazniRacun(m_db, *entry); given != entry->redniBroj) {
            // Another clerk took the number meanwhile: the payment below
            // and the clerk go by the number given.
            kit::inform(this, QStringLiteral("Redni broj %1 je u međuvremenu upisan: ulazni račun je upisan pod "
                                             "rednim brojem %2.")
                                  .arg(entry->redniBroj)
                                  .arg(given));
            entry->redniBroj = given;
            rbrEdit->setText(QString::number(given));
        }
        // Set as soon as the entry is stored and before the payment, so the opener learns of the
        // save even if the payment fails.
        m_saved = true;
        // Comes after the save because the payment needs the number finally given. With no hook
        // set, the tick has no effect.
        if (paymentCheck->isChecked())
            if (const auto &placanje = placanjeUpisanogRacuna())
                placanje(this, m_db, { entry->ura, entry->godina, entry->redniBroj, entry->brojRacuna });
        accept();
    } catch (const Error &e) {
        // A number taken meanwhile by another user, a total below what was
        // paid: the entry stays on screen to be corrected.
        kit::showError(this, e);
    }
}

} // namespace velto::books
