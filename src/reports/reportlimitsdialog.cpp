#include "reports/reportlimitsdialog.h"

#include "core/numberformat.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "reports/reportlimits.h"
#include "state/programstate.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace velto::reports {

ReportLimitsDialog::ReportLimitsDialog(QWidget *parent)
    : QDialog(parent)
    , firstNumberEdit(kit::lineEdit(this, "Text1", "Upišite prvi broj dokumenta"))
    , lastNumberEdit(kit::lineEdit(this, "Text2", "Upišite zadnji broj dokumenta"))
    , firstDateEdit(kit::lineEdit(this, "Text3", "Upišite datum od kojega želite izvještaj"))
    , lastDateEdit(kit::lineEdit(this, "Text4", "Upišite datum do kojega želite izvještaj"))
    , datesLabel(kit::label(this, "Label1", "Datumi"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za izradu izvještaja"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od izvještaja"))
{
    setObjectName(QStringLiteral("Form38"));
    setWindowTitle(QStringLiteral("Određivanje ograničenja izvještaja"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(kit::label(this, "Label2", "Brojevi"), 0, 0, 1, 2);
    layout->addWidget(firstNumberEdit, 1, 0);
    layout->addWidget(lastNumberEdit, 1, 1);
    layout->addWidget(datesLabel, 2, 0, 1, 2);
    layout->addWidget(firstDateEdit, 3, 0);
    layout->addWidget(lastDateEdit, 3, 1);
    layout->addWidget(acceptButton, 4, 0);
    layout->addWidget(cancelButton, 4, 1);
    kit::enterMovesFocus(this);
    acceptButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);

    connect(acceptButton, &QPushButton::clicked, this, &ReportLimitsDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &ReportLimitsDialog::reject);
}

void ReportLimitsDialog::hideDates()
{
    firstDateEdit->hide();
    lastDateEdit->hide();
    datesLabel->hide();
}

void ReportLimitsDialog::reject()
{
    state().IzvjestajBrojOd = -1;
    state().IzvjestajBrojDo = -1;
    QDialog::reject();
}

void ReportLimitsDialog::prihvati()
{
    const std::optional<int> od = core::readWholeNumber(firstNumberEdit->text());
    const std::optional<int> doBroja = core::readWholeNumber(lastNumberEdit->text());
    const QDate datumOd = core::parseDate(firstDateEdit->text());
    const QDate datumDo = core::parseDate(lastDateEdit->text());
    if (!od || !doBroja || !datumOd.isValid() || !datumDo.isValid()) {
        kit::inform(this, QStringLiteral("Ograničenja nisu ispravno upisana."));
        return;
    }
    ProgramState &s = state();
    s.IzvjestajBrojOd = *od;
    s.IzvjestajBrojDo = *doBroja;
    s.IzvjestajDatumOd = firstDateEdit->text();
    s.IzvjestajDatumDo = lastDateEdit->text();
    s.IzvjestajDatumOdCR = datumCR(datumOd);
    s.IzvjestajDatumDoCR = datumCR(datumDo);
    accept();
}

} // namespace velto::reports
