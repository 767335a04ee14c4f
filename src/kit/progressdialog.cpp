#include "kit/progressdialog.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>
#include <limits>

namespace velto::kit {

namespace {

constexpr int paintEveryMs = 50;

} // namespace

ProgressDialog::ProgressDialog(QWidget *parent, const QString &title)
    : m_dialog(std::make_unique<QProgressDialog>(parent))
{
    m_dialog->setObjectName(QStringLiteral("Napredak"));
    m_dialog->setWindowTitle(title);
    // The work cannot be stopped halfway: it ends whole or not at all.
    m_dialog->setCancelButton(nullptr);
    // Not modal: the reports let no key or click through while the work
    // runs anyway, and a question the work asks comes on top of it.
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setMinimumDuration(0);
    m_dialog->setMinimumWidth(360);
    m_dialog->setRange(0, 0);
    m_sincePainted.start();
}

ProgressDialog::~ProgressDialog() = default;

void ProgressDialog::step(const QString &what)
{
    m_dialog->setLabelText(what);
    // Not counted (yet): the bar only shows that the work goes on.
    m_dialog->setRange(0, 0);
    m_dialog->show();
    paint(true);
}

void ProgressDialog::count(qint64 done, qint64 total)
{
    // The bar counts in int: a larger total is shown in proportion.
    const qint64 scale = total / std::numeric_limits<int>::max() + 1;
    m_dialog->setRange(0, int(total / scale));
    m_dialog->setValue(int(std::clamp(done, qint64(0), total) / scale));
    m_dialog->show();
    paint(done >= total);
}

void ProgressDialog::paint(bool now)
{
    if (!now && m_sincePainted.elapsed() < paintEveryMs)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_sincePainted.restart();
}

} // namespace velto::kit
