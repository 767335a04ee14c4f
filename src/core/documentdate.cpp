/*
 * Parses the trimmed text and answers with date text and a message; a failed parse returns at
 * once, so the Sunday test sees valid dates only.
 */
#include "core/documentdate.h"

#include "core/numberformat.h"

namespace velto::core {

DatumDokumenta provjeriDatumDokumenta(const QString &text, const QDate &today)
{
    const QDate date = parseDate(text.trimmed());
    if (!date.isValid())
        return { formatDate(today), QStringLiteral("Nije ispravno upisan datum. Biti će postavljen današnji datum.") };
    return { formatDate(date),
        date.dayOfWeek() == Qt::Sunday ? QStringLiteral("Ovaj datum je nedjelja !") : QString() };
}

} // namespace velto::core
