/*
 * Gives callers without a watcher one shared Progress object that ignores every step and count.
 */
#include "db/progress.h"

namespace velto::db {

namespace {

class Unwatched final : public Progress
{
public:
    void step(const QString &) override {}
    void count(qint64, qint64) override {}
};

} // namespace

Progress &noProgress()
{
    static Unwatched unwatched;
    return unwatched;
}

} // namespace velto::db
