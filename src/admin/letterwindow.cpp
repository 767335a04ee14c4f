#include "admin/letterwindow.h"

#include "admin/dopis.h"
#include "app/state/programstate.h"
#include "core/correctionloading.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/proportions.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::admin {

Form64::Form64(QWidget *parent)
    : kit::DocumentWindow(state().PutanjaBaze, QStringLiteral("Form64"), QStringLiteral("Dopis"), parent)
    , Data1(dataModel(QStringLiteral("Data1")))
    , Label1(named(new QLabel(QStringLiteral("Dopis br. :"), this), "Label1"))
    , Text3(named(new QLineEdit(this), "Text3"))
    , Label2(named(new QLabel(QStringLiteral("Datum :"), this), "Label2"))
    , Text1(named(new QLineEdit(this), "Text1"))
    , Label3(named(new QLabel(QStringLiteral("Partner :"), this), "Label3"))
    , DBCombo1(named(new kit::BoundCombo(this), "DBCombo1"))
    , Command3(named(new QPushButton(QStringLiteral("..."), this), "Command3"))
    , Text2(named(new QPlainTextEdit(this), "Text2"))
    , Check1(named(new QCheckBox(QStringLiteral(" Ispis dokumenta"), this), "Check1"))
    , Command2(named(new QPushButton(QStringLiteral("Ispis"), this), "Command2"))
    , Command4(named(new QPushButton(QStringLiteral("Prihvati izmjene"), this), "Command4"))
    , Command1(named(new QPushButton(QStringLiteral("Prihvati"), this), "Command1"))
{
    Command2->setVisible(false);
    Command4->setVisible(false);
    setDocumentFields(Text3, Text1);
    kit::enterMovesFocus(this);
    connect(Command4, &QPushButton::clicked, this, &Form64::PrihvatiIzmjene);

    (new kit::Proportions(this))
        ->place(Label1, 0.02, 0.02, 0.08)
        .place(Text3, 0.10, 0.02, 0.08)
        .place(Label2, 0.20, 0.02, 0.06)
        .place(Text1, 0.26, 0.02, 0.10)
        .place(Label3, 0.38, 0.02, 0.07)
        .place(DBCombo1, 0.45, 0.02, 0.40)
        .place(Command3, 0.86, 0.02, 0.04)
        .place(Text2, 0.02, 0.08, 0.96, 0.80)
        .place(Check1, 0.02, 0.91, 0.16)
        .place(Command2, 0.50, 0.90, 0.14)
        .place(Command4, 0.66, 0.90, 0.16)
        .place(Command1, 0.84, 0.90, 0.14);
}

void Form64::ispravak(const LetterCorrection &c)
{
    bind(Data1, QStringLiteral("SELECT * FROM PARTNERI"));
    DBCombo1->bind(Data1, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    Text2->setPlainText(c.tekst);
    setTag(QLatin1String(core::correctionTag));
    showPosted(c.broj, c.datum);
    DBCombo1->setShownText(c.partner);
    DBCombo1->setEnabled(false);
    Command1->setEnabled(false);
    Command3->setEnabled(false);
    Command2->setVisible(true);
    Command4->setVisible(true);
    Check1->setVisible(false);
    setWindowTitle(c.Caption);

    m_skladiste = c.skladiste;
    m_godina = c.godina;
    writeDateChanges([this](const QDate &datum) {
        PromijeniDatumDopisa(database(), m_skladiste, m_godina, numberField()->text().toInt(), datum);
    });
}

void Form64::PrihvatiIzmjene()
{
    try {
        PromijeniTekstDopisa(database(), m_skladiste, m_godina, numberField()->text().toInt(), Text2->toPlainText());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::admin
