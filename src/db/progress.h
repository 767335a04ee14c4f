#pragma once

#include <QString>

// What a long routine tells whoever watches it while it works: the step it
// is at, in the clerk's words, and how far that step has come. The routine
// knows nothing of who watches; a window shows it (the kit's progress
// dialog), a test records it.
namespace velto::db {

class Progress
{
public:
    virtual ~Progress() = default;

    // A new step begins.
    virtual void step(const QString &what) = 0;
    // Of the step's `total` parts, `done` are done.
    virtual void count(qint64 done, qint64 total) = 0;
};

// Nobody watches: for the routines' callers that show nothing.
Progress &noProgress();

} // namespace velto::db
