#include "reports/reportperioddialog.h"

#include "app/state/programstate.h"
#include "core/numberformat.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "reports/reportlimits.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::reports {

namespace {

QLineEdit *dateField(QWidget *parent, const char *name)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    return field;
}

} // namespace

ReportPeriodDialog::ReportPeriodDialog(QWidget *parent)
    : QDialog(parent)
    , Label1(new QLabel(QStringLiteral("Datumi"), this))
    , Text1(dateField(this, "Text1"))
    , Text2(dateField(this, "Text2"))
    , Command1(kit::button(this, "Command1", "Prihvati"))
    , Command2(kit::button(this, "Command2", "Odustani"))
{
    setObjectName(QStringLiteral("Form76"));
    setWindowTitle(QStringLiteral("Određivanje ograničenja izvještaja"));
    Label1->setObjectName(QStringLiteral("Label1"));
    state().IzvjestajOdustani = -1;
    const Period period = zadaniPeriod(state().GodinaKnjizenja, QDate::currentDate());
    Text1->setText(core::formatDate(period.od));
    Text2->setText(core::formatDate(period.doDana));

    auto *layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0, 1, 2);
    layout->addWidget(Text1, 1, 0);
    layout->addWidget(Text2, 1, 1);
    layout->addWidget(Command1, 2, 0);
    layout->addWidget(Command2, 2, 1);
    kit::enterMovesFocus(this);
    Command1->setAutoDefault(false);
    Command2->setAutoDefault(false);

    connect(Command1, &QPushButton::clicked, this, &ReportPeriodDialog::prihvati);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void ReportPeriodDialog::prihvati()
{
    const QDate od = core::parseDate(Text1->text());
    const QDate doDana = core::parseDate(Text2->text());
    if (!od.isValid() || !doDana.isValid()) {
        kit::inform(this, QStringLiteral("Ograničenja nisu ispravno upisana."));
        return;
    }
    state().IzvjestajDatumOd = Text1->text();
    state().IzvjestajDatumDo = Text2->text();
    state().IzvjestajDatumOdCR = datumCR(od);
    state().IzvjestajDatumDoCR = datumCR(doDana);
    state().IzvjestajOdustani = 0;
    accept();
}

} // namespace velto::reports
