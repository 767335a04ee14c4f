#pragma once

#include "reports/reporterror.h"

#include <QPointer>
#include <QString>

#include <optional>

// Pieces the document prints share beyond the common steps: named
// formulas of quoted text, subreports with their own data and selection,
// and the end of a print that failed.
namespace velto::reports {

class ReportControl;
class ReportPreviewWindow;

// "NAME= 'text'", a quote inside the text doubled.
QString quotedFormula(const QString &name, QString text);

// A subreport gets the company database, its password and its selection;
// the main report is addressed again after it.
void setSubreport(ReportControl &control, const QString &name, const QString &selection);

// The amount in the home currency's words; an amount of nothing or less
// has no words rather than an error that stops the print.
QString amountInWords(double amount);

// A stopped run leaves its preview window open; any other failure closes
// the window this print opened. Then the user is told.
void endFailedPrint(const ReportError &failure, const QPointer<ReportPreviewWindow> &preview);

} // namespace velto::reports
