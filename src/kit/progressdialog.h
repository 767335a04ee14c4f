#pragma once

#include "db/progress.h"
#include "kit/busycursor.h"

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

namespace velto::kit {

// What long work shows while it runs, for as long as the object lives:
// a dialog over the window with the step the work is at and, once it
// counts, a bar of how far it has come, and the hourglass. Each report
// lets the program paint its windows again, while the clerk's keys and
// clicks wait for the work to end. Routines report to it as a db::Progress
// and know nothing of it.
class ProgressDialog final : public db::Progress
{
public:
    ProgressDialog(QWidget *parent, const QString &title);
    ~ProgressDialog() override;

    ProgressDialog(const ProgressDialog &) = delete;
    ProgressDialog &operator=(const ProgressDialog &) = delete;

    void step(const QString &what) override;
    void count(qint64 done, qint64 total) override;

    QProgressDialog &dialog() { return *m_dialog; }

private:
    // Paints at most every few hundredths of a second: counts come by the
    // thousand.
    void paint(bool now);

    BusyCursor m_busy;
    std::unique_ptr<QProgressDialog> m_dialog;
    QElapsedTimer m_sincePainted;
};

} // namespace velto::kit
