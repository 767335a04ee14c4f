#include "reports/running/printparts.h"

#include "core/amountinwords.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/running/reportsteps.h"
#include "state/programstate.h"

namespace velto::reports {

QString quotedText(QString text)
{
    return u'\'' + text.replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString quotedFormula(const QString &name, const QString &text)
{
    return name + QStringLiteral("= ") + quotedText(text);
}

void setSubreport(ReportControl &control, const QString &name, const QString &selection, bool emptyFormula)
{
    control.setSubreportToChange(name);
    control.setDataFile(0, state().PutanjaBaze);
    control.setPassword(QChar(10) + state().PasswordBaze);
    if (emptyFormula) {
        control.setFormula(0, QString());
        control.setSelectionFormula(QString());
    }
    control.setSelectionFormula(selection);
    control.setSubreportToChange(QString());
}

QString amountInWords(double amount)
{
    return amount > 0 ? core::IznosSlovima(amount, state().DomacaValuta) : QString();
}

void endPrint(const std::optional<ReportError> &failure, const QPointer<ReportPreviewWindow> &preview,
              FailedPreview onFailure)
{
    if (!failure)
        return;
    reportControl().setSubreportToChange(QString());
    if (onFailure == FailedPreview::ClosesUnlessStopped && failure->number() != ReportError::Stopped && preview)
        preview->close();
    tellReportFailure(*failure);
}

bool printToPreview(const QString &file, const QString &title, const QString &selection, const QString &caption,
                    const QString &subreport)
{
    ReportControl &control = reportControl();
    QPointer<ReportPreviewWindow> preview;
    const std::optional<ReportError> failure = runPrintSteps([&] {
        handOverDatabase(control);
        control.setFormula(0, quotedFormula(QStringLiteral("NASLOV"), title));
        control.setSelectionFormula(selection);
        preview = openPreview(control, caption);
        control.setReportFileName(reportFile(file));
        control.setDestination(PreviewDestination);
        if (!subreport.isEmpty())
            setSubreport(control, subreport, selection);
        runReport(control);
    });
    endPrint(failure, preview, FailedPreview::ClosesUnlessStopped);
    return !failure;
}

} // namespace velto::reports
