#pragma once

#include <QString>

// Where the report layouts lie: the folder reports/ beside the program.
namespace velto::reports {

QString layoutFolder();

// The layout file of a report by its name ("kontakti"), or of a report
// file named with its ending ("neplaceni.rpt").
QString layoutPath(const QString &reportName);

// The path of the layout file `name` (a report, a subreport or an
// included layout) in the folder, whatever the letter case of the name:
// an installation writes "STANJE_S_POREZ.RPT" where a report asks for
// "stanje_s_porez.rpt", and a case-sensitive file system would find
// neither by the other. The file of exactly that name comes first; of
// several that differ from it only by case, the first in the order of
// their characters' codes. The path as named when there is none, so that
// its reader names what is missing. Whatever is found is read by the
// reader within its bounds, which refuses a file that is not a regular one.
QString layoutFileIn(const QString &folder, const QString &name);

} // namespace velto::reports
