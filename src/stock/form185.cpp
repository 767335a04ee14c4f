/*
 * Ties one kind of packaging, with a quantity, to the article given by setArtikal(), which has to
 * be called before exec(). Picking an entry in DBCombo1 shows its unit and price; "Prihvati" runs
 * ProvjeriAmbalazu(), which leaves the checked quantity in m_kolicina, and then
 * UpisiAmbalazuArtikla(), which passes on that number and not the text. Both work on m_db, opened
 * in the constructor and null if that failed.
 */
#include "stock/form185.h"

#include "app/state/programstate.h"
#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "stock/ambalazaartikala.h"
#include "stock/usluge.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::stock {

Form185::Form185(QWidget *parent)
    : QDialog(parent)
    , DBCombo1(kit::boundCombo(this, "DBCombo1", "Izaberite ambalažu"))
    , Command3(kit::button(this, "Command3", "...", "Ovdje kliknite za upis nove ambalaže"))
    , Text2(kit::numberEdit(this, "Text2", "Upišite količinu ambalaže"))
    , Label4(kit::label(this, "Label4", ""))
    , Label6(kit::label(this, "Label6", ""))
    , Command1(kit::button(this, "Command1", "Prihvati"))
    , Command2(kit::button(this, "Command2", "Odustani", "Ovdje kliknite za odustajanje od upisa ambalaže"))
    , Data1(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form185"));
    setWindowTitle(QStringLiteral("Upis ambalaže"));
    Label4->setToolTip(QStringLiteral("Jedinica mjere"));
    Label6->setToolTip(QStringLiteral("Cijena ambalaže (samo evidentno praćenje)"));
    // Enter belongs to the fields; no button takes it as the default one.
    for (QPushButton *b : { Command1, Command2, Command3 })
        b->setAutoDefault(false);
    // The new-packaging dialog is not part of the program yet.
    Command3->setEnabled(false);

    kit::placeOnScreen(this, 0.05, 0.3, 0.9, 0.4);
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label1", "Ambalaža :"), 0.04, 0.10, 0.20)
        .place(DBCombo1, 0.28, 0.10, 0.60)
        .place(Command3, 0.88, 0.10, 0.04)
        .place(kit::label(this, "Label2", "Količina :"), 0.04, 0.25, 0.20)
        .place(Text2, 0.28, 0.25, 0.20)
        .place(Label4, 0.52, 0.25, 0.20)
        .place(kit::label(this, "Label5", "Cijena :"), 0.04, 0.40, 0.20)
        .place(Label6, 0.28, 0.40, 0.20)
        .place(Command2, 0.60, 0.75, 0.15)
        .place(Command1, 0.80, 0.75, 0.15);
    // "..." is as high as the list.
    Command3->setFixedHeight(DBCombo1->sizeHint().height());
    setTabOrder(DBCombo1, Text2);
    setTabOrder(Text2, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);

    kit::enterMovesFocus(this);
    kit::enterMovesTo(DBCombo1, { Text2 }, kit::EnterKey::Dropped);
    // Enter in the quantity moves to "Prihvati" and ends there; the button has to be pressed on
    // its own.
    kit::enterMovesTo(Text2, { Command1 }, kit::EnterKey::Dropped);
    kit::selectAllOnFocus(Text2);

    // activated comes only from a choice by the user, so binding the rows and setting index -1
    // below do not look anything up.
    connect(DBCombo1, &QComboBox::activated, this, [this] { PrikaziPodatkeAmbalaze(DBCombo1->boundValue()); });
    connect(Command1, &QPushButton::clicked, this, &Form185::prihvati);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::showRows(Data1,
            m_db->select(
                QStringLiteral("SELECT * FROM AMBALAZA ORDER BY ") + db::croatianKey(QStringLiteral("NAZIV"))));
        DBCombo1->bind(Data1, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        // Nothing is chosen at the start, so the packaging has to be picked on purpose.
        DBCombo1->setCurrentIndex(-1);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    // Set outside the try block, so the field holds a zero in the program's number format even
    // when the database could not be opened.
    Text2->setText(core::formatNumber(0, state().FormatBrojeva));
}

Form185::~Form185()
{
    // The rows go before the connection they were read on.
    Data1->clear();
}

void Form185::PrikaziPodatkeAmbalaze(const QVariant &sifra)
{
    bool ok = false;
    const int ambalaza = sifra.toInt(&ok);
    // A value that is no number, such as an invalid variant, ends here; toInt() alone would give 0
    // and the query would look for SIFRA 0.
    if (!ok || !m_db)
        return;
    try {
        QSqlQuery query
            = m_db->exec(QStringLiteral("SELECT JED_M, CIJENA FROM AMBALAZA WHERE SIFRA = ?"), { ambalaza });
        if (query.next()) {
            Label4->setText(query.value(0).toString());
            Label6->setText(tekstCijene(query.value(1).toDouble()));
        }
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// Returns true only with a checked quantity stored. A refusal is told and the focus goes to the
// field it concerns: the combo when ambalaza() is true, as for the refusal thrown here without a
// connection, otherwise the quantity. Any other error is shown and the focus is not directed
// anywhere.
bool Form185::ProvjeriAmbalazu()
{
    try {
        if (!m_db)
            throw OdbijenaAmbalaza(true, QStringLiteral("Nije izabrana ambalaža !"));
        m_kolicina = provjeriAmbalazu(*m_db, DBCombo1->boundValue(), Text2->text());
        return true;
    } catch (const OdbijenaAmbalaza &refused) {
        kit::inform(this, refused.message());
        if (refused.ambalaza())
            DBCombo1->setFocus();
        else
            Text2->setFocus();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    return false;
}

void Form185::UpisiAmbalazuArtikla()
{
    try {
        // m_db is used without a test: prihvati() gets here only after ProvjeriAmbalazu() returned
        // true, which it does not do without a connection.
        upisiAmbalazuArtikla(*m_db, m_artikal, DBCombo1->boundValue().toInt(), m_kolicina);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void Form185::prihvati()
{
    if (!ProvjeriAmbalazu())
        return;
    UpisiAmbalazuArtikla();
    accept();
}

} // namespace velto::stock
