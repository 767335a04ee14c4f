#include "masterdata/newcontactdialog.h"

#include "app/state/programstate.h"
#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "masterdata/tableeditordialog.h"
#include "masterdata/kontakti.h"
#include "kit/modelrows.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace velto::masterdata {

Form119::Form119(int partner, QWidget *parent)
    : QDialog(parent)
    , Text1(new QLineEdit(this))
    , DBCombo1(new kit::BoundCombo(this))
    , Command3(kit::button(this, "Command3", "...", "Kliknite ovdje za upis novog tipa kontakta"))
    , Text2(new QPlainTextEdit(this))
    , Command1(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za upis novog kontakta"))
    , Command2(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upis novog kontakta"))
    , m_partner(partner)
    , Data1(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form119"));
    // Enter belongs to the fields; no button takes it as the default one.
    for (QPushButton *b : {Command1, Command2, Command3})
        b->setAutoDefault(false);
    setWindowTitle(QStringLiteral("Upis kontakta"));
    Text1->setObjectName(QStringLiteral("Text1"));
    DBCombo1->setObjectName(QStringLiteral("DBCombo1"));
    DBCombo1->setPlaceholderText(QStringLiteral("Izaberite tip kontakta"));
    Text2->setObjectName(QStringLiteral("Text2"));
    // The narrow face stands in for "Arial Narrow CE".
    Text2->setFont(QFont(QStringLiteral("DejaVu Sans Condensed"), 12));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    kit::selectAllOnFocus(Text1);
    // Enter walks the date and the type to the note, past "...".
    kit::enterMovesFocus(this);
    kit::enterMovesTo(DBCombo1, {Text2}, kit::EnterKey::Dropped);

    kit::placeOnScreen(this, 0.05, 0.2, 0.9, 0.6);
    auto *proportions = new kit::Proportions(this);
    proportions->place(Text1, 0.01, 0.01, 0.2)
        .place(DBCombo1, 0.22, 0.01, 0.73)
        .place(Command3, 0.95, 0.01, 0.04)
        .place(Text2, 0.01, 0.09, 0.98, 0.8)
        .place(Command2, 0.67, 0.91, 0.15)
        .place(Command1, 0.84, 0.91, 0.15);
    // "..." is as high as the type combo.
    Command3->setFixedHeight(DBCombo1->sizeHint().height());

    m_db = std::make_unique<db::Database>(state().PutanjaBaze);
    procitajTipove();
    DBCombo1->setBoundValue(1);
    Text1->setText(core::formatDate(QDate::currentDate()));

    kit::whenLeft(Text1, [this] { provjeriDatum(); });
    connect(Command1, &QPushButton::clicked, this, &Form119::prihvati);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, &Form119::tipoviUpisa);
}

Form119::~Form119()
{
    // The rows go before the connection they were read on.
    Data1->clear();
}

void Form119::procitajTipove()
{
    kit::showRows(Data1,
        m_db->select(QStringLiteral("SELECT * FROM KONTAKTI_TIPOVI_UPISA ORDER BY ")
            + db::croatianOrder(QStringLiteral("NAZIV"))));
    DBCombo1->bind(Data1, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
}

void Form119::provjeriDatum()
{
    const QDate date = core::parseDate(Text1->text());
    if (date.isValid()) {
        Text1->setText(core::formatDate(date));
        return;
    }
    Text1->setText(core::formatDate(QDate::currentDate()));
    kit::inform(this, QStringLiteral("Nije ispravno upisan datum. Biti će postavljen današnji datum."));
}

void Form119::prihvati()
{
    provjeriDatum();
    bool chosen = false;
    const int tip = DBCombo1->boundText().toInt(&chosen);
    try {
        upisiKontakt(*m_db, m_partner, core::parseDate(Text1->text()), Text2->toPlainText(),
                     chosen ? std::optional<int>(tip) : std::nullopt);
        accept();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void Form119::tipoviUpisa()
{
    try {
        const QVariant chosen = DBCombo1->boundValue();
        {
            masterdata::Form84 editor(QStringLiteral("KONTAKTI_TIPOVI_UPISA"), QStringLiteral("Kontakti - tipovi upisa"), this);
            editor.exec();
        }
        procitajTipove();
        DBCombo1->setBoundValue(chosen);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::masterdata
