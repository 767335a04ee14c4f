#pragma once

#include "reports/engine/reporterror.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace velto::db {
class Database;
}

// Pieces the document prints share beyond the common steps: named
// formulas of quoted text, subreports with their own data and selection,
// the amount in words and the end of a print that failed.
namespace velto::reports {

class ReportControl;
class ReportPreviewWindow;

// A text between apostrophes as the formulas write it, an apostrophe in it
// doubled so that it cannot end the text early.
QString quotedText(QString text);

// "NAME= 'text'", the text quoted as above.
QString quotedFormula(const QString &name, const QString &text);

// A subreport gets the company database, its password and its selection
// (its formula entry 0 emptied first when asked); the main report is
// addressed again after it.
void setSubreport(ReportControl &control, const QString &name, const QString &selection, bool emptyFormula = false);

// The amount in the home currency's words; an amount of nothing or less
// has no words rather than an error that stops the print.
QString amountInWords(double amount);

// Whether a failed print takes its preview window away.
enum class FailedPreview { Stays, ClosesUnlessStopped };

// After a failure: the main report is addressed again, so that a failure
// while a subreport was named does not reach the next print; the preview
// window goes as asked (a stopped run always leaves it open) and the user
// is told. Nothing when nothing failed.
void endPrint(const std::optional<ReportError> &failure, const QPointer<ReportPreviewWindow> &preview,
              FailedPreview onFailure);

// A report of the company database in a new preview window under the
// caption, its title formula NASLOV and its selection handed over (to the
// subreport named too); a failure is told, and takes the preview away
// unless the run was stopped. Whether the report was made.
bool printToPreview(const QString &file, const QString &title, const QString &selection, const QString &caption,
                    const QString &subreport = {});

// A book printed from its print table: the layout, its named formulas
// (the title first), the main report's selection, the caption, and a
// subreport with a selection of its own.
struct BookPrint
{
    QString file;
    QStringList formulas;
    QString selection;
    QString caption;
    QString subreport;
    QString subreportSelection;
};

// How a book's print table is built: the table, made the connection's
// own (db::makeOwnCopy), and what writes it over that connection.
struct BookBuild
{
    QString table;
    std::function<void(db::Database &)> write;
};

// Builds the book's print table and prints it as printToPreview does: the
// build writes the connection's own copy of the table, in work that
// writes nothing of the company (db::PrivateWork), and the report reads
// it in that same work, so every row comes from one state of the company,
// another instance's build never mixes in and no other connection waits
// for it. The work ends, rolled back, once the last row is read: before
// the pages are laid out, at the end of a reading the preview shows while
// it goes on, or when the preview is closed mid-read; nothing stays
// written. A build that fails is told and prints nothing; without a build
// the report reads as it stands, as any other print. Whether it was made.
bool printBookToPreview(const BookPrint &print, const BookBuild &build = {});

} // namespace velto::reports
