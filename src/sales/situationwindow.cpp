#include "sales/situationwindow.h"

#include "app/state/programstate.h"
#include "core/correctionloading.h"
#include "core/documenttotals.h"
#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "production/zapocni.h"
#include "sales/specifikacija.h"
#include "sales/situacija.h"
#include "sales/zapocniracun.h"
#include "stock/zapocni.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSqlQueryModel>

#include <utility>

namespace velto::sales {

namespace {

// The kinds of document a situation gathers, each with its opening routine.
const std::pair<const char *, void (*)(const QVariant &)> documentKinds[] = {
    { "Račun", ZapocniRacun },
    { "Otpremnica", ZapocniOtpremnicu },
    { "Radni nalog", production::ZapocniRadniNalog },
    { "Radni nalog dorada", production::ZapocniRadniNalogDorada },
    { "Specifikacija", ZapocniSpecifikaciju },
    { "Rashod", stock::ZapocniRashod },
    { "Izdatnica", stock::ZapocniIzdatnicu },
    { "Povratnica", stock::ZapocniPovratnicu },
};

} // namespace

SituationWindow::SituationWindow(QWidget *parent)
    : kit::DocumentWindow(state().PutanjaBaze, QStringLiteral("Form188"), QStringLiteral("Situacija"), parent)
    , Data1(dataModel(QStringLiteral("Data1")))
    , Data2(dataModel(QStringLiteral("Data2")))
    , Label1(named(new QLabel(QStringLiteral("Broj :"), this), "Label1"))
    , Text1(named(new QLineEdit(this), "Text1"))
    , Label2(named(new QLabel(QStringLiteral("Datum :"), this), "Label2"))
    , Text2(named(new QLineEdit(this), "Text2"))
    , Label3(named(new QLabel(QStringLiteral("Partner :"), this), "Label3"))
    , DBCombo1(named(new kit::BoundCombo(this), "DBCombo1"))
    , Label4(named(new QLabel(QStringLiteral("Opis :"), this), "Label4"))
    , Text3(named(new QLineEdit(this), "Text3"))
    , DBGrid1(named(new kit::BoundGrid(this), "DBGrid1"))
    , Combo1(named(new QComboBox(this), "Combo1"))
    , Command2(named(new QPushButton(QStringLiteral("Dodaj"), this), "Command2"))
    , Command3(named(new QPushButton(QStringLiteral("Briši"), this), "Command3"))
    , Command4(named(new QPushButton(QStringLiteral("Ispis"), this), "Command4"))
    , Command1(named(new QPushButton(QStringLiteral("Snimi"), this), "Command1"))
{
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setModel(Data2);
    for (const auto &kind : documentKinds)
        Combo1->addItem(QString::fromUtf8(kind.first));
    setDocumentFields(Text1, Text2);
    kit::enterMovesFocus(this);
    connect(Command1, &QPushButton::clicked, this, &SituationWindow::Snimi);
    connect(Command2, &QPushButton::clicked, this, &SituationWindow::Dodaj);

    (new kit::Proportions(this))
        ->place(Label1, 0.02, 0.02, 0.06)
        .place(Text1, 0.08, 0.02, 0.08)
        .place(Label2, 0.18, 0.02, 0.06)
        .place(Text2, 0.24, 0.02, 0.10)
        .place(Label3, 0.36, 0.02, 0.07)
        .place(DBCombo1, 0.43, 0.02, 0.30)
        .place(Label4, 0.02, 0.08, 0.06)
        .place(Text3, 0.08, 0.08, 0.65)
        .place(DBGrid1, 0.02, 0.15, 0.96, 0.72)
        .place(Combo1, 0.02, 0.90, 0.20)
        .place(Command2, 0.23, 0.90, 0.10)
        .place(Command3, 0.34, 0.90, 0.10)
        .place(Command4, 0.66, 0.90, 0.10)
        .place(Command1, 0.77, 0.90, 0.10);
}

void SituationWindow::ispravak(const SituationCorrection &c)
{
    bind(Data1, QStringLiteral("SELECT * FROM PARTNERI ORDER BY ") + db::croatianKey(QStringLiteral("NAZIV")));
    DBCombo1->bind(Data1, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    Text3->setText(c.opis);
    setTag(QLatin1String(core::correctionTag));
    showPosted(c.broj, c.datum);
    DBCombo1->setShownText(c.partner);
    for (QPushButton *button : { Command1, Command2, Command3, Command4 })
        button->setEnabled(true);
    setWindowTitle(c.Caption);
}

void SituationWindow::PrikaziDokumente()
{
    bool numeric = false;
    const int broj = Text1->text().trimmed().toInt(&numeric);
    if (!numeric)
        return;
    try {
        bind(Data2,
            core::ItemBinding { QStringLiteral("DokumentiSituacije"),
                { { QStringLiteral("paramSkladiste"), state().SifraSkladista },
                    { QStringLiteral("paramGodina"), state().GodinaKnjizenja },
                    { QStringLiteral("paramSituacija"), broj } },
                {} });
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

bool SituationWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        PrikaziDokumente();
    return kit::DocumentWindow::event(event);
}

void SituationWindow::showEvent(QShowEvent *event)
{
    // Inside the main window the frame, not this window, is activated.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()); frame && !m_followsActivation) {
        connect(frame, &QMdiSubWindow::aboutToActivate, this, &SituationWindow::PrikaziDokumente);
        m_followsActivation = true;
    }
    kit::DocumentWindow::showEvent(event);
}

void SituationWindow::Snimi()
{
    const QDate datum = core::parseDate(Text2->text());
    if (!datum.isValid()) {
        kit::inform(this, QStringLiteral("Datum nije ispravno upisan."));
        Text2->setFocus();
        return;
    }
    try {
        const QVariant partner = DBCombo1->boundText().isEmpty() ? QVariant() : DBCombo1->boundValue();
        SnimiSituaciju(database(), state().SifraSkladista, state().GodinaKnjizenja, core::wholeNumber(Text1->text()),
            datum, partner, Text3->text());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void SituationWindow::Dodaj()
{
    const int kind = Combo1->currentIndex();
    if (kind < 0)
        return;
    try {
        documentKinds[kind].second(core::wholeNumber(Text1->text()));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::sales
