#include "reports/running/printparts.h"

#include "core/amountinwords.h"
#include "db/database.h"
#include "db/privatework.h"
#include "kit/messages.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/running/reportsteps.h"
#include "state/programstate.h"

#include <QApplication>

#include <memory>
#include <optional>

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
    control.setDataFile(0, state().PutanjaBaze.text());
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

namespace {

// A book built into the connection's own copy of its print table, in work
// that holds nothing of the company. A reading that goes on in the
// preview keeps it; with its last holder the work is rolled back and the
// connection closed, the copy going with both.
struct BuiltBook
{
    explicit BuiltBook(const db::CompanyLocation &company)
        : db(company)
    {
    }

    db::Database db;
    std::optional<db::PrivateWork> work;
};

} // namespace

bool printBookToPreview(const BookPrint &print, const BookBuild &build)
{
    ReportControl &control = reportControl();
    QPointer<ReportPreviewWindow> preview;
    std::optional<ReportError> failure;
    try {
        std::shared_ptr<BuiltBook> built;
        if (build.write) {
            built = std::make_shared<BuiltBook>(state().PutanjaBaze);
            built->work.emplace(built->db, QStringList{build.table});
            build.write(built->db);
            built->work->checkWritesNothingShared();
        }
        failure = runPrintSteps([&] {
            handOverDatabase(control);
            // Read whole, the rows read, the work goes before the pages are
            // laid out; without a build the report opens its own
            // connection, as any other print.
            if (built)
                control.setBuildingConnection(std::shared_ptr<db::Database>(built, &built->db),
                                              [&built] { built->work.reset(); });
            for (int i = 0; i < print.formulas.size(); ++i)
                control.setFormula(i, print.formulas.at(i));
            control.setSelectionFormula(print.selection);
            preview = openPreview(control, print.caption);
            control.setReportFileName(reportFile(print.file));
            control.setDestination(PreviewDestination);
            if (!print.subreport.isEmpty())
                setSubreport(control, print.subreport, print.subreportSelection);
            runReport(control);
        });
        control.setBuildingConnection(nullptr);
        // The formulas past the title are the book's own: the next report
        // starts without them.
        for (int i = 1; i < print.formulas.size(); ++i)
            control.setFormula(i, QString());
    } catch (const Error &error) {
        control.setBuildingConnection(nullptr);
        kit::showError(QApplication::activeWindow(), error);
        return false;
    }
    endPrint(failure, preview, FailedPreview::ClosesUnlessStopped);
    return !failure;
}

} // namespace velto::reports
