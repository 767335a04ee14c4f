#pragma once

#include "reports/engine/layout.h"
#include "reports/engine/recordset.h"
#include "reports/engine/report.h"

#include <QHash>
#include <QString>

namespace velto::reports {

// A report opened from its layout file for the viewer window: the caller
// sets texts of named formula fields and hands the rows of the report and
// of its subreports as recordsets it built itself.
class ViewerReport
{
public:
    ViewerReport(ReportLayout layout, QString folder);

    // The layout file of the program folder ("cjenik.rpt"); open option 1
    // is the only one there is. Throws ReportError.
    static ViewerReport open(const QString &fileName, int option = 1);

    const ReportLayout &layout() const { return m_layout; }

    // A named formula field, by its name with or without the marks
    // ("{@NASLOV}" or "NASLOV").
    void setFormulaField(const QString &name, const QString &text);
    void setData(const Recordset &rows);
    void setSubreportData(const QString &subreport, const Recordset &rows);

    // The report laid out on pages; throws ReportError when the layout
    // names a field or subreport it was not given.
    Report make() const;

private:
    ReportLayout m_layout;
    QString m_folder;
    QHash<QString, QString> m_formulas;
    Recordset m_rows;
    QHash<QString, Recordset> m_subreportRows;
};

} // namespace velto::reports
