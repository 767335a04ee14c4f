/*
 * Carries a limit dialog from its fields to its result. A derived constructor makes fields with
 * numberField and dateField and registers them through checkFields; "Prihvati" reads them, asks
 * furtherLimitsValid, runs onAccepted and stores the limits for accepted(). The opener shows the
 * dialog and reads accepted() afterwards.
 */
#include "reports/limits/reportlimitskit.h"

#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "reports/limits/reportlimits.h"
#include "state/programstate.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardItemModel>

#include <algorithm>
#include <iterator>

namespace velto::reports {

LimitDialog::LimitDialog(const char *name, const char *caption, MinusOnes minusOnes, QWidget *parent)
    : QDialog(parent)
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za izradu izvještaja"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od izvještaja"))
    , m_minusOnes(minusOnes)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QString::fromUtf8(caption));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    kit::enterMovesFocus(this);
    // Buttons in a QDialog are auto-default unless told otherwise, so Enter in a field could press
    // one instead of moving the focus.
    acceptButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);
    connect(acceptButton, &QPushButton::clicked, this, &LimitDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &LimitDialog::reject);
}

void LimitDialog::presetPeriod(QLineEdit *datumOd, QLineEdit *datumDo)
{
    const Period period = zadaniPeriod(state().GodinaKnjizenja, QDate::currentDate());
    datumOd->setText(core::formatDate(period.od));
    datumDo->setText(core::formatDate(period.doDana));
}

QLineEdit *LimitDialog::numberField(const char *name, const char *tip)
{
    QLineEdit *field = kit::numberEdit(this, name, tip);
    kit::selectAllOnFocus(field);
    return field;
}

QLineEdit *LimitDialog::dateField(const char *name, const char *tip)
{
    QLineEdit *field = kit::lineEdit(this, name, tip);
    kit::selectAllOnFocus(field);
    kit::keepDateOnLeaving(field);
    return field;
}

void LimitDialog::loadCodeList(QStandardItemModel *model, const char *table)
{
    model->removeRows(0, model->rowCount());
    try {
        db::Database db(state().PutanjaBaze);
        QSqlQuery rows = db.select(QStringLiteral("SELECT SIFRA, NAZIV FROM %1 ORDER BY %2")
                                       .arg(QLatin1String(table), db::croatianKey(QStringLiteral("NAZIV"))));
        // The columns are turned round here: the query gives code then name, the model holds name
        // in column 0 and code in column 1.
        while (rows.next())
            model->appendRow({new QStandardItem(rows.value(1).toString()), new QStandardItem(rows.value(0).toString())});
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void LimitDialog::checkFields(QLineEdit *brojOd, QLineEdit *brojDo, QLineEdit *datumOd, QLineEdit *datumDo)
{
    m_brojOd = brojOd;
    m_brojDo = brojDo;
    m_datumOd = datumOd;
    m_datumDo = datumDo;
}

void LimitDialog::showEvent(QShowEvent *event)
{
    // A dialog can be shown again; without the reset, cancelling the second showing would hand
    // back the limits of the first.
    m_accepted.reset();
    QDialog::showEvent(event);
}

std::optional<LimitDialog::Limits> LimitDialog::accepted() const
{
    // Both numbers must be -1: a range of -1 to 5 is handed back as it stands.
    if (m_accepted && m_minusOnes == MinusOnes::Cancel && m_accepted->brojOd == -1 && m_accepted->brojDo == -1)
        return std::nullopt;
    return m_accepted;
}

std::optional<LimitDialog::Limits> LimitDialog::checkedLimits() const
{
    Limits limits;
    // A null field passes and leaves its value at the default, so a dialog without number fields
    // hands back 0 and 0.
    const auto number = [](QLineEdit *field, int &value) {
        if (!field)
            return true;
        const std::optional<int> read = core::readRoundedNumber(field->text());
        value = read.value_or(0);
        return read.has_value();
    };
    const auto date = [](QLineEdit *field, QDate &value) {
        if (!field)
            return true;
        value = core::parseDate(field->text());
        return value.isValid();
    };
    // Each field is read even after one that is wrong.
    const bool read[] = { date(m_datumDo, limits.datumDo), date(m_datumOd, limits.datumOd),
        number(m_brojDo, limits.brojDo), number(m_brojOd, limits.brojOd) };
    const bool valid = std::all_of(std::begin(read), std::end(read), [](bool ok) { return ok; });
    // The derived condition is asked only once the registered fields have all been read correctly.
    if (!valid || !furtherLimitsValid())
        return std::nullopt;
    if (m_datumOd)
        limits.datumOdTekst = m_datumOd->text();
    if (m_datumDo)
        limits.datumDoTekst = m_datumDo->text();
    return limits;
}

void LimitDialog::prihvati()
{
    const std::optional<Limits> limits = checkedLimits();
    if (!limits) {
        kit::inform(this, QStringLiteral("Ograničenja nisu ispravno upisana."));
        return;
    }
    try {
        onAccepted(*limits);
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // Stored only after onAccepted has returned: set earlier, a failed run followed by "Odustani"
    // would still hand back limits.
    m_accepted = limits;
    accept();
}

} // namespace velto::reports
