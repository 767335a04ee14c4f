#include "masterdata/newpartnerdialog.h"

#include "app/state/programstate.h"
#include "db/croatian.h"
#include "db/database.h"
#include "kit/boundcombo.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "masterdata/dodanired.h"
#include "masterdata/newdeliverymethoddialog.h"
#include "masterdata/partneri.h"
#include "kit/modelrows.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace velto::masterdata {

Form2::Form2(QWidget *parent)
    : EntryDialog("Form2", "Upis novog partnera", " Upis novog partnera", parent)
    , Text2(field("Text2", "Upišite naziv novog partnera"))
    , Text3(field("Text3", "Upišite adresu novog partnera"))
    , Text4(field("Text4", "Upišite mjesto novog partnera"))
    , Text5(field("Text5", "Upišite telefon novog partnera"))
    , Text12(field("Text12", "Upišite OIB novog partnera"))
    , Text6(field("Text6", "Upišite matični broj novog partnera"))
    , Text7(field("Text7", "Upišite žiro račun novog partnera"))
    , Text1(field("Text1", "Upišite ostale zabilješke za novog partnera"))
    , Text8(numberField("Text8", "Upišite rabat za novog partnera"))
    , Text9(numberField("Text9", "Upišite odgodu plaćanja za novog partnera"))
    , DBCombo1(new kit::BoundCombo(this))
    , Command3(new QPushButton(QStringLiteral("..."), this))
    , Check1(check("Check1", "Kupac", ""))
    , Check2(check("Check2", "Dobavljač", ""))
    , Data1(new QSqlQueryModel(this))
{
    DBCombo1->setObjectName(QStringLiteral("DBCombo1"));
    DBCombo1->setToolTip(QStringLiteral("Uobičajeni način isporuke"));
    DBCombo1->setEditable(true);
    DBCombo1->setInsertPolicy(QComboBox::NoInsert);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setToolTip(QStringLiteral("Kliknite ovdje za upis novog načina isporuke"));
    Command1->setToolTip(QStringLiteral("Kliknite ovdje za prihvat upisa novog partnera"));
    Command2->setToolTip(QStringLiteral("Kliknite ovdje za odustajanje od upisa novog partnera"));
    Text8->setText(QStringLiteral("0"));
    Text9->setText(QStringLiteral("15"));
    Check1->setChecked(true);
    Check2->setChecked(true);

    const struct
    {
        const char *name;
        const char *caption;
        QWidget *field;
        double top;
    } rows[] = {
        { "Label2", "Naziv :", Text2, 0.05 },
        { "Label3", "Adresa :", Text3, 0.12 },
        { "Label4", "Mjesto :", Text4, 0.19 },
        { "Label5", "Telefon :", Text5, 0.26 },
        { "Label7", "Žiro račun :", Text7, 0.40 },
        { "Label1", "Ostalo :", Text1, 0.47 },
        { "Label8", "Rabat :", Text8, 0.54 },
        { "Label9", "Odgoda :", Text9, 0.61 },
    };
    for (const auto &row : rows)
        proportions().place(label(row.name, row.caption), 0.05, row.top, 0.30).place(row.field, 0.30, row.top, 0.65);
    proportions()
        .place(label("Label12", "OIB      MB/JMBG :"), 0.05, 0.33, 0.30)
        .place(Text12, 0.30, 0.33, 0.30)
        .place(Text6, 0.65, 0.33, 0.30)
        .place(label("Label10", "Način isporuke :"), 0.05, 0.68, 0.30)
        .place(DBCombo1, 0.30, 0.68, 0.61)
        .place(Command3, 0.91, 0.68, 0.04)
        .place(Check1, 0.30, 0.75, 0.30)
        .place(Check2, 0.65, 0.75, 0.30)
        .place(Command2, 0.60, 0.85, 0.15)
        .place(Command1, 0.80, 0.85, 0.15);
    Command3->setFixedHeight(DBCombo1->sizeHint().height());

    // Enter follows Tab up to "Prihvati"; the check boxes come last.
    QWidget *order[] = { Text2, Text3, Text4, Text5, Text12, Text6, Text7, Text1, Text8, Text9, DBCombo1, Command1,
        Command2, Command3, Check2, Check1 };
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    Text2->setFocus();

    connect(Command3, &QPushButton::clicked, this, &Form2::addDeliveryMethod);
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        readDeliveryMethods();
        DBCombo1->bind(Data1, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

Form2::~Form2() = default;

void Form2::readDeliveryMethods()
{
    const QVariant chosen = DBCombo1->boundValue();
    kit::showRows(Data1,
        m_db->select(
            QStringLiteral("SELECT * FROM NACINI_ISPORUKE ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV"))));
    DBCombo1->setBoundValue(chosen);
}

void Form2::addDeliveryMethod()
{
    try {
        if (!m_db) {
            Form158(this).exec();
            return;
        }
        const QVariant dodan = dodaniRed(*m_db, QStringLiteral("NACINI_ISPORUKE"), [this] { Form158(this).exec(); });
        readDeliveryMethods();
        // The added method is the one chosen.
        if (dodan.isValid())
            DBCombo1->setBoundValue(dodan);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

bool Form2::store()
{
    // A typed text stands for the row that shows it, or for no method.
    DBCombo1->setShownText(DBCombo1->currentText());
    const NoviPartner partner {
        Text2->text(),
        Text3->text(),
        Text4->text(),
        Text5->text(),
        Text12->text(),
        Text6->text(),
        Text7->text(),
        Text1->text(),
        Text8->text(),
        Text9->text(),
        DBCombo1->boundValue(),
        Check1->isChecked(),
        Check2->isChecked(),
    };
    // In the order of PoljePartnera.
    QLineEdit *const fields[] = { Text2, Text3, Text4, Text5, Text12, Text6, Text7, Text1, Text8, Text9 };
    try {
        db::Database db(state().PutanjaBaze);
        const int sifra = upisiNovogPartnera(db, partner);
        state().NoviPartnerNaziv = partner.naziv;
        state().NoviPartnerSifra = sifra;
        return true;
    } catch (const OdbijeniPartner &refused) {
        return refuse(fields[int(refused.polje())], refused.message());
    }
}

} // namespace velto::masterdata
