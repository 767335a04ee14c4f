#pragma once

#include "reports/catalogue/cataloguerow.h"
#include "reports/catalogue/limittemplates.h"

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// The kinds of limits a report of the catalogue asks, each through the
// limit dialog or picker of its own, and the names of the limits each
// hands on (docs/reports.md).
namespace velto::reports {

struct LimitValues;

// What the limit dialogs ask of the areas above the reports.
struct LimitHooks
{
    // Adds an article group in its entry dialog over the window given.
    std::function<void(QWidget *parent)> newArticleGroup;
    // Adds a partner in its entry dialog over the window given.
    std::function<void(QWidget *parent)> newPartner;
};

// Makes the report over the limits given, telling its failure over the
// window that asked them; whether it was made (a dialog still open goes
// then).
using RunOverLimits = std::function<bool(QWidget *asking, const LimitValues &limits)>;

struct LimitKind
{
    QString name;
    QList<LimitName> names;
    // Asks the limits of the row (its dialog prefilled as the row says) and
    // runs the report over them once given; nothing when the user cancels.
    void (*ask)(const LimitHooks &hooks, const CatalogueRow &row, const RunOverLimits &run);
    // Whether the row names the documents its numbers are prefilled from.
    bool prefilled = false;
};

// The kind of this name; null when there is none.
const LimitKind *limitKind(const QString &name);

// What every report is given besides its kind's limits: "skladiste" and
// "godina", the warehouse and the year being posted.
const QList<LimitName> &programLimits();

} // namespace velto::reports
