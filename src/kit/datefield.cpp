#include "kit/datefield.h"

#include "core/numberformat.h"
#include "kit/leaving.h"
#include "kit/messages.h"

#include <QDate>
#include <QLineEdit>

namespace velto::kit {

bool keepDate(QLineEdit *field)
{
    const QDate date = core::parseDate(field->text().trimmed());
    if (date.isValid()) {
        field->setText(core::formatDate(date));
        return true;
    }
    inform(field->window(), QStringLiteral("Nije ispravno upisan datum. Biti će postavljen današnji datum."));
    field->setText(core::formatDate(QDate::currentDate()));
    return false;
}

void keepDateOnLeaving(QLineEdit *field)
{
    whenLeft(field, [field] { keepDate(field); });
}

} // namespace velto::kit
