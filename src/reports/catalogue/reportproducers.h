#pragma once

#include "reports/catalogue/cataloguerow.h"
#include "reports/catalogue/limitvalues.h"

#include <QString>
#include <QStringList>

#include <functional>

// The producers of the catalogue: reports made in code, or that open a
// dialog of their own in an area above the reports, which the catalogue
// names. Each area registers its producers by name through a function of
// its own, called once before the menu items are bound.
namespace velto::reports {

// A row of the catalogue with its texts filled from its limits.
struct ReportRun
{
    CatalogueRow row;
    LimitValues limits;
    QString title;
    QString caption;
    QString selection;
    QString status;
};

// Makes the report, telling the user of its own failure; whether it was
// made.
using ReportProducer = std::function<bool(const ReportRun &run)>;

// A producer and the limits it reads, which its row's kind must always
// give.
struct RegisteredProducer
{
    ReportProducer make;
    QStringList reads;
};

// Registers the producer under its name, in place of one of that name.
void registerReportProducer(const QString &name, ReportProducer producer, const QStringList &reads = {});

// The producer of this name; null when none is registered.
const RegisteredProducer *reportProducer(const QString &name);

} // namespace velto::reports
