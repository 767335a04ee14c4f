#pragma once

#include "reports/engine/chargedprice.h"
#include "reports/engine/report.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

// The report engine control of the main window: one object for the whole
// program whose settings stay from one print to the next, until a later
// print sets them again. Prints hand it the company database, its
// password, named formulas, the selection formula and the layout file, in
// that order, and then run it; every failure is thrown as a ReportError
// with its number and description.
namespace velto::reports {

// What a report or one of its subreports reads: the data file (entry 0 is
// the only one used), the password, the named formulas by entry, the
// selection formula and the till's prices its layout's routine of them
// reads (reports/engine/lineformulas.h).
struct ReportSource
{
    QMap<int, QString> dataFiles;
    QString password;
    QMap<int, QString> formulas;
    QString selection;
    CijenaNaplate naplata;
};

class ReportControl
{
public:
    // Where a run to the printer goes: by default the system's default
    // printer; tests and PDF output put their own here.
    using PrinterOutput = std::function<void(const Report &)>;

    ReportControl();

    // While a subreport is named, the source settings below apply to it;
    // the empty name directs them to the main report again.
    void setSubreportToChange(const QString &name);
    const QString &subreportToChange() const { return m_subreport; }

    void setDataFile(int index, const QString &path);
    void setPassword(const QString &password);
    // "NAME= text"; the empty text clears the entry.
    void setFormula(int index, const QString &formula);
    void setSelectionFormula(const QString &formula);
    void setTillPrices(const CijenaNaplate &naplata);

    void setReportFileName(const QString &path);
    // 0 = the parent window, 1 = the printer.
    void setDestination(int destination);
    void setParentWindow(QWidget *window);
    // The report window's place and size in the parent window; 16-bit whole
    // numbers, a value out of that range is refused.
    void setWindowLeft(int left);
    void setWindowTop(int top);
    void setWindowHeight(int height);
    void setWindowWidth(int width);
    // 1 runs the report now to the destination and returns when it ended.
    void setAction(int action);
    // The zoom of the report window in percent, after a run.
    void pageZoom(int percent);

    void setPrinterOutput(PrinterOutput output);
    // A report made elsewhere sent where runs to the printer go.
    void print(const Report &report);

    // The connection that has just built a print table in work of its own:
    // while set, a data file of its path is read over it, so that the
    // report sees that build and no other. A report read whole runs the
    // hook given once every row is read (the work may end before the pages
    // are laid out); one shown while read keeps the connection, and what
    // its owner holds along with it, until its reading ends. Null opens
    // every data file anew.
    void setBuildingConnection(std::shared_ptr<db::Database> db, std::function<void()> read = {})
    {
        m_building = std::move(db);
        m_read = std::move(read);
    }

    const ReportSource &mainReport() const { return m_main; }
    // The settings of a subreport; empty ones when it was never named.
    ReportSource subreport(const QString &name) const { return m_subreports.value(name); }
    const QString &reportFileName() const { return m_reportFile; }
    int destination() const { return m_destination; }
    QWidget *parentWindow() const { return m_parent; }
    QRect windowRect() const { return m_windowRect; }
    // The report made by the last run that succeeded.
    const Report &lastReport() const { return m_last; }

private:
    ReportSource &source();
    void run();

    ReportSource m_main;
    QMap<QString, ReportSource> m_subreports;
    QString m_subreport;
    QString m_reportFile;
    int m_destination = 0;
    QPointer<QWidget> m_parent;
    QRect m_windowRect;
    PrinterOutput m_printer;
    Report m_last;
    std::shared_ptr<db::Database> m_building;
    std::function<void()> m_read;
};

// The one control of this program instance.
ReportControl &reportControl();

// A whole number handed over in 16 bits; throws a ReportError (overflow)
// when it does not fit.
int checked16(int value);

} // namespace velto::reports
