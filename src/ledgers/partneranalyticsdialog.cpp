/*
 * Asks for a period and an order, then shows the analytic report of the customers or the
 * suppliers. The constructor fixes the side and the warehouse rule for the dialog's life.
 * showReport checks the dates, turns the choices into an AnalitikaPartnera, a layout name and a
 * title, closes the dialog and hands over a callback that reads the rows.
 */
#include "ledgers/partneranalyticsdialog.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "kit/windowplacing.h"
#include "ledgers/partnerreport.h"
#include "reports/limits/reportlimits.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace velto::ledgers {

namespace {

// The caption is decoded as UTF-8 for its Croatian letters; the object name is plain ASCII, for
// which Latin-1 is enough.
QGroupBox *frame(QWidget *parent, const char *name, const char *caption)
{
    auto *box = new QGroupBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Radio buttons under one parent exclude each other, so both orders must get the same frame as
// parent.
QRadioButton *option(QWidget *parent, const char *name, const char *caption)
{
    auto *button = new QRadioButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

// Members are initialised in the order the class declares them: orderFrame has to stay declared
// before the two options, which take it as their parent.
PartnerAnalyticsDialog::PartnerAnalyticsDialog(Partneri partneri, bool skladistaOdvojeno, QWidget *parent)
    : QDialog(parent)
    , fromEdit(kit::lineEdit(this, "Text3", "Upišite datum od kojeg želite izvještaj"))
    , toEdit(kit::lineEdit(this, "Text4", "Upišite datum do kojeg želite izvještaj"))
    , orderFrame(frame(this, "Frame1", "Sortiranje izvještaja"))
    , byBalanceOption(option(orderFrame, "Option1", "Po saldima"))
    , byNameOption(option(orderFrame, "Option2", "Abecedno"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za prikaz izvještaja"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od izvještaja"))
    , m_partneri(partneri)
    , m_skladistaOdvojeno(skladistaOdvojeno)
{
    setObjectName(QStringLiteral("Form109"));
    setWindowTitle(QStringLiteral("Izvještaj analitike kupaca"));
    // One order is chosen from the start, so showReport needs to ask only this button: not checked
    // means by name.
    byBalanceOption->setChecked(true);
    (new kit::Proportions(orderFrame))->place(byBalanceOption, 0.05, 0.25, 0.9).place(byNameOption, 0.05, 0.55, 0.9);
    (new kit::Proportions(this))
        ->place(orderFrame, 0.05, 0.05, 0.9, 0.5)
        .place(kit::label(this, "Label3", "Datum od :"), 0.05, 0.6, 0.4)
        .place(fromEdit, 0.05, 0.68, 0.4)
        .place(kit::label(this, "Label4", "Datum do :"), 0.55, 0.6, 0.4)
        .place(toEdit, 0.55, 0.68, 0.4)
        .place(cancelButton, 0.3, 0.85, 0.3)
        .place(acceptButton, 0.65, 0.85, 0.3);
    kit::placeOnArea(this, clientArea(), 0.3, 0.35, 0.4, 0.5);
    kit::setTabOrder({ acceptButton, cancelButton, byBalanceOption, byNameOption, toEdit, fromEdit });

    kit::periodFields(fromEdit, toEdit, state().GodinaKnjizenja);
    kit::enterMovesTo(fromEdit, { toEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(toEdit, { acceptButton }, kit::EnterKey::Dropped);
    connect(acceptButton, &QPushButton::clicked, this, &PartnerAnalyticsDialog::showReport);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void PartnerAnalyticsDialog::showReport()
{
    const ProgramState &s = state();
    const QDate od = core::parseDate(fromEdit->text());
    const QDate doDana = core::parseDate(toEdit->text());
    // Leaving a field puts a date into it; one set otherwise is refused.
    if (!od.isValid() || !doDana.isValid()) {
        // Returning before accept keeps the dialog open, with the dates still there to correct.
        kit::inform(this, QStringLiteral("Ograničenja nisu ispravno upisana."));
        return;
    }
    const bool kupci = m_partneri == Partneri::Kupci;
    const QString caption = kupci ? QStringLiteral("Analitika kupaca") : QStringLiteral("Analitika dobavljača");
    kit::setStatusText(QStringLiteral(" ") + caption);
    // The warehouse starts as none and is filled in only for customers whose warehouses are kept
    // apart.
    AnalitikaPartnera analitika { m_partneri, od, doDana, std::nullopt, byBalanceOption->isChecked() };
    if (kupci && m_skladistaOdvojeno)
        analitika.skladiste = s.SifraSkladista;
    // Customers by balance give kart_kupaca_as.rpt, suppliers by name kart_dobavljaca_aa.rpt.
    const QString file = QStringLiteral("kart_%1_%2.rpt")
                             .arg(kupci ? QStringLiteral("kupaca") : QStringLiteral("dobavljaca"),
                                 analitika.poSaldima ? QStringLiteral("as") : QStringLiteral("aa"));
    const QString naslov = caption + QStringLiteral(" od ") + fromEdit->text() + QStringLiteral(" do ") + toEdit->text();
    // accept hides the dialog and sets its result, but exec returns only after this method does,
    // so the dialog's members can still be used below.
    accept();
    // The callback holds analitika by reference, so it has to run before this method returns.
    prikaziIzvjestajPartnera(file, caption, naslov, [&] {
        // The connection is opened when the rows are wanted and goes when the callback ends.
        db::Database db(s.PutanjaBaze);
        return analitikaPartnera(db, analitika);
    });
}

void otvoriAnalitikuPartnera(Partneri partneri, bool skladistaOdvojeno, QWidget *parent)
{
    PartnerAnalyticsDialog dialog(partneri, skladistaOdvojeno, parent);
    dialog.exec();
}

} // namespace velto::ledgers
