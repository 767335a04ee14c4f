#include "admin/companydatadialog.h"

#include "app/state/companydata.h"
#include "app/state/mainwindowhooks.h"
#include "app/state/programstate.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "kit/busycursor.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace velto::admin {

namespace {

struct Field
{
    const char *control;
    const char *label;
    const char *column; // quoted where the name has a blank
    const char *tip;
};

const char *const headerNote = " (ovi podaci se ispisuju u zaglavlju dokumenata)";

// The text fields in the order Enter moves through them.
constexpr Field fields[] = {
    {"Text1", "Naziv :", "NAZIV", "Upišite naziv poduzeća"},
    {"Text2", "Adresa :", "ADRESA", "Upišite adresu poduzeća"},
    {"Text3", "Mjesto :", "MJESTO", "Upišite mjesto poduzeća"},
    {"Text4", "Telefon :", "TELEFON", "Upišite telefon poduzeća"},
    {"Text5", "Telefax :", "TELEFAX", "Upišite telefax poduzeća"},
    {"Text6", "Email :", "EMAIL", "Upišite email poduzeća"},
    {"Text7", "URL :", "URL", "Upišite URL poduzeća"},
    {"Text8", "Žiro račun :", "ZIRO_RACUN", "Upišite žiro račun poduzeća"},
    {"Text9", "Djelatnost :", "DJELATNOST", "Upišite djelatnost poduzeća"},
    {"Text12", "OIB :", "OIB", "Upišite OIB poduzeća"},
    {"Text10", "MB :", "\"MB/JMBG\"", "Upišite matični broj poduzeća"},
    {"Text11", "Registracija :", "\"TEKST O REGISTRACIJI\"", nullptr},
    {"Text13", "Direktor :", "DIREKTOR", nullptr},
};
constexpr int nameField = 0;
constexpr int accountField = 7;

QString tipOf(const Field &f)
{
    if (QLatin1String(f.control) == u"Text11")
        return QStringLiteral("Upišite podatke o registraciji Vašeg poduzeća (npr. temeljni kapital i registracija "
                              "kod trgovačkog suda)");
    if (QLatin1String(f.control) == u"Text13")
        return QStringLiteral("Upišite direktora poduzeća");
    return QString::fromUtf8(f.tip) + QString::fromUtf8(headerNote);
}

QString columnList()
{
    QStringList columns;
    for (const Field &f : fields)
        columns << QString::fromUtf8(f.column);
    return columns.join(QStringLiteral(", ")) + QStringLiteral(", OZNAKA_NA_RACUNU, ARTIKLI, AutoBackup");
}

} // namespace

Form46::Form46(QWidget *parent)
    : QDialog(parent)
    , Combo1(new QComboBox(this))
    , Combo2(new QComboBox(this))
    , Check1(new QCheckBox(QStringLiteral(" AutoBackup"), this))
    , Command1(new QPushButton(QStringLiteral("Prihvati"), this))
{
    setObjectName(QStringLiteral("Form46"));
    setWindowTitle(QStringLiteral("Upis podataka poduzeća"));
    auto *form = new QFormLayout;
    for (const Field &f : fields) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(f.control));
        edit->setToolTip(tipOf(f));
        form->addRow(QString::fromUtf8(f.label), edit);
        m_fields << edit;
        if (QLatin1String(f.control) == u"Text11") {
            Combo1->setObjectName(QStringLiteral("Combo1"));
            Combo1->addItems({QStringLiteral("R-1"), QStringLiteral("R-2")});
            Combo1->setToolTip(QStringLiteral("Izaberite tip računa (R-1 ili R-2)"));
            form->addRow(QStringLiteral("Oznaka na računu :"), Combo1);
        }
    }
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->addItems({QStringLiteral("po nazivu"), QStringLiteral("po nazivu i šifri"), QStringLiteral("po šifri i nazivu")});
    Combo2->setToolTip(QStringLiteral("Izaberite način izbora artikala"));
    form->addRow(QStringLiteral("Izbor artikala :"), Combo2);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setToolTip(QStringLiteral("Kliknite ovdje ako želite automatski backup podataka kod zatvaranja poduzeća"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Kliknite ovdje za prihvat upisa podataka poduzeća"));
    Command1->setAutoDefault(false);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Check1);
    layout->addWidget(Command1, 0, Qt::AlignRight);

    // Enter walks the fields in their order and ends on "Prihvati".
    QWidget *previous = nullptr;
    for (QWidget *w : m_fields) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
        if (w->objectName() == u"Text11") {
            setTabOrder(w, Combo1);
            previous = Combo1;
        }
    }
    setTabOrder(previous, Command1);
    kit::enterMovesFocus(this);
    connect(Command1, &QPushButton::clicked, this, &Form46::prihvati);
    load();
}

void Form46::load()
{
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        QSqlQuery q = db.exec(QStringLiteral("SELECT %1 FROM PODACI_FIRME").arg(columnList()));
        if (!q.next())
            throw Error(QStringLiteral("Nema podataka o poduzeću."));
        for (int i = 0; i < m_fields.size(); ++i)
            m_fields[i]->setText(q.value(i).toString());
        Combo1->setCurrentIndex(Combo1->findText(q.value(m_fields.size()).toString()));
        Combo2->setCurrentIndex(Combo2->findText(q.value(m_fields.size() + 1).toString()));
        Check1->setChecked(db::isYes(q.value(m_fields.size() + 2)));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void Form46::prihvati()
{
    if (m_fields[nameField]->text().isEmpty()) {
        kit::inform(this, QStringLiteral("Naziv mora biti upisan."));
        m_fields[nameField]->setFocus();
        return;
    }
    if (m_fields[accountField]->text().isEmpty()) {
        kit::inform(this, QStringLiteral("Žiro račun mora biti upisan."));
        m_fields[accountField]->setFocus();
        return;
    }
    try {
        db::Database db(state().PutanjaBaze);
        QStringList assignments;
        QVariantList values;
        for (int i = 0; i < m_fields.size(); ++i) {
            assignments << QString::fromUtf8(fields[i].column) + QStringLiteral(" = ?");
            values << m_fields[i]->text();
        }
        assignments << QStringLiteral("OZNAKA_NA_RACUNU = ?") << QStringLiteral("ARTIKLI = ?")
                    << QStringLiteral("AutoBackup = ?");
        values << Combo1->currentText() << Combo2->currentText() << db::yesNo(Check1->isChecked());
        // The table holds the company's one row.
        db.exec(QStringLiteral("UPDATE PODACI_FIRME SET %1").arg(assignments.join(QStringLiteral(", "))), values);
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    setMenuItemsVisible(tradesmanBookItems(), showsTradesmanBooks(Combo1->currentText()));
    postaviPrikazArtikala(Combo2->currentText(), state());
    accept();
}

} // namespace velto::admin
