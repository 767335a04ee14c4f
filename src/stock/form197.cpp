#include "stock/form197.h"

#include "app/state/programstate.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "stock/form4.h"
#include "stock/form5.h"
#include "stock/artikli.h"
#include "stock/uslugeartikli.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::stock {

namespace {

// All articles as the company's article display setting lists them; the
// columns and the order come from the setting's fixed choices, by name
// while none is read.
} // namespace

Form197::Form197(Form5 &usluge)
    : QDialog(&usluge)
    , Label1(kit::label(this, "Label1", "Artikal :"))
    , DBCombo1(kit::boundCombo(this, "DBCombo1", "Izaberite artikal"))
    , Command3(kit::button(this, "Command3", "...", "Kliknite ovdje za upis novog artikla"))
    , Label2(kit::label(this, "Label2", "Količina :"))
    , Text1(kit::numberEdit(this, "Text1", "Upišite količinu"))
    , Command1(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za upis artikla"))
    , Command2(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa artikla"))
    , m_usluge(usluge)
    , Data1(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form197"));
    setWindowTitle(QStringLiteral("Upis"));
    kit::placeOnScreen(this, 0.05, 0.30, 0.90, 0.40);
    Command3->setFixedHeight(DBCombo1->sizeHint().height());
    (new kit::Proportions(this))
        ->place(Label1, 0.04, 0.10, 0.20)
        .place(DBCombo1, 0.28, 0.10, 0.60)
        .place(Command3, 0.88, 0.10, 0.04)
        .place(Label2, 0.04, 0.25, 0.20)
        .place(Text1, 0.28, 0.25, 0.20)
        .place(Command2, 0.60, 0.75, 0.15)
        .place(Command1, 0.80, 0.75, 0.15);
    setTabOrder(DBCombo1, Command3);
    setTabOrder(Command3, Text1);
    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
    for (QPushButton *button : { Command1, Command2, Command3 })
        button->setAutoDefault(false);

    // Enter goes from the article to the quantity and on to "Prihvati",
    // which it does not press.
    kit::enterMovesFocus(this);
    kit::enterMovesTo(DBCombo1, { Text1 }, kit::EnterKey::Dropped);
    kit::enterMovesTo(Text1, { Command1 }, kit::EnterKey::Dropped);
    kit::selectAllOnFocus(Text1);
    const QString nula = core::formatNumber(0, state().FormatBrojeva);
    Text1->setText(nula);
    kit::checkNumberEntry(Text1, nula);

    connect(Command1, &QPushButton::clicked, this, &Form197::prihvati);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, &Form197::noviArtikal);

    kit::BusyCursor busy;
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        readArticles();
        DBCombo1->setCurrentIndex(-1);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    DBCombo1->setFocus();
}

// Out of line: the connection's type is known here.
Form197::~Form197() = default;

void Form197::readArticles()
{
    if (!m_db)
        throw Error(QStringLiteral("Baza podataka nije otvorena."));
    kit::showRows(Data1, m_db->select(upitArtikala()));
    if (DBCombo1->model() != Data1)
        DBCombo1->bind(Data1, QStringLiteral("NAZIV1"), QStringLiteral("SIFRA"));
}

void Form197::noviArtikal()
{
    try {
        Form4(this).exec();
        // The list is read again; the article chosen before stays chosen.
        const QVariant izabran = DBCombo1->boundValue();
        readArticles();
        DBCombo1->setBoundValue(izabran);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void Form197::prihvati()
{
    try {
        db::Database db(state().PutanjaBaze);
        upisiArtikalUsluge(db, m_usluge.currentService(), DBCombo1->boundValue(), Text1->text());
    } catch (const NeizabranArtikal &refused) {
        kit::inform(this, refused.message());
        DBCombo1->setFocus();
        return;
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // The row is stored; a grid that cannot be read again is only told.
    try {
        m_usluge.readServiceArticles();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
    accept();
}

} // namespace velto::stock
