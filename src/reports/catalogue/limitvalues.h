#pragma once

#include "reports/limits/reportpicks.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

namespace velto::reports {

// One limit the user gave: its text as titles show it and, for a number,
// a date or a code, its value as selections and producers read it.
struct LimitValue
{
    QString text;
    QVariant value;
};

// The limits a report was asked, by name (docs/reports.md lists the names
// of each kind), and the choices of lists its report reads as marks.
struct LimitValues
{
    QHash<QString, LimitValue> byName;
    QList<Oznaka> oznake;

    void set(const QString &name, const QString &text, const QVariant &value = {});
    void setNumber(const QString &name, int number);
    // A period: "od" and "do", as typed and as dates.
    void setPeriod(const Razdoblje &razdoblje);
    // The limit of this name; null when it was not given.
    const LimitValue *find(const QString &name) const;
};

} // namespace velto::reports
