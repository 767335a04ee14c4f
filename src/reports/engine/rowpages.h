#pragma once

#include "reports/engine/reportpagelist.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

// What a report's rows are laid out into as they are read (listreading.h):
// a list's pages, or a document's whose own rows make its table. Each row
// is taken once and let go; the pages may be shown while rows still come
// (begin, layOutAdded) and are completed once the last is in.
namespace velto::reports {

class RowPages
{
public:
    virtual ~RowPages() = default;

    // The next row, its values in the order of the fields.
    virtual void add(const QVariantList &row) = 0;
    // The last row is in and its read-only work still open: what else the
    // pages read (a document's subreports) comes from the same state of
    // the company.
    virtual void allRead() {}
    // The rows still to come are held, received whole, and the connection
    // is free: what the pages read after the last row may be sent now.
    virtual void rowsHeld() {}
    // The pages of the rows added so far under the named formulas (their
    // sums over the rows filled in), in the widths these rows ask for;
    // later rows are laid out in them by layOutAdded.
    virtual ReportPages begin(const QHash<QString, QString> &formulas) = 0;
    virtual void layOutAdded() = 0;
    // Completes the pages, laying out up to `lines` lines a call; whether
    // they are complete. The pages stay as they were until every line is
    // laid out in the widths of all the rows.
    virtual bool finishSome(const QHash<QString, QString> &formulas, qsizetype lines) = 0;
    // The pages complete.
    virtual ReportPages finish(const QHash<QString, QString> &formulas) = 0;
};

// How a reading lays out its rows: the pages for the rows' fields, and
// whether what opens them needs every row first (a sum over the rows).
struct RowLayout
{
    std::function<std::unique_ptr<RowPages>(const QStringList &fields)> pagesOf;
    bool needsEveryRow = false;
};

} // namespace velto::reports
