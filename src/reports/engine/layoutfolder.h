#pragma once

#include <QString>

// Where the report layouts lie: the folder reports/ beside the program.
namespace velto::reports {

QString layoutFolder();

// The layout file of a report by its name ("kontakti"), or of a report
// file named with its ending ("neplaceni.rpt").
QString layoutPath(const QString &reportName);

} // namespace velto::reports
