#pragma once

#include <QDate>
#include <QString>

// The date field of a document header, as it is left: the sales document
// window and the till check it alike.
namespace velto::core {

// The text to show and the message to show first (empty for none). A text
// that is no date gives today's date; a Sunday is told and kept. The date
// is not held against the year being posted.
struct DatumDokumenta
{
    QString text;
    QString message;
};
DatumDokumenta provjeriDatumDokumenta(const QString &text, const QDate &today = QDate::currentDate());

} // namespace velto::core
