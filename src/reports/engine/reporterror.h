#pragma once

#include "db/error.h"

namespace velto::reports {

// A failure of the report engine: a number and a description, as the
// document prints read them. 20000 stands for a run that was stopped.
class ReportError : public Error
{
public:
    enum Number {
        Stopped = 20000,
        BadSetting = 20501,
        NoReportFile = 20504,
        BadLayout = 20507,
        BadFormula = 20515,
        BadSelection = 20516,
        NoData = 20599,
        PrinterFailed = 20545,
    };

    ReportError(int number, const QString &description, const QString &detail = {})
        : Error(description, detail)
        , m_number(number)
    {
    }

    int number() const { return m_number; }
    const QString &description() const { return message(); }

private:
    int m_number;
};

} // namespace velto::reports
