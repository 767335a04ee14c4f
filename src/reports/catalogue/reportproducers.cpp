/*
 * Keeps the producers in one hash, created on first use and shared by registering and look-up.
 */
#include "reports/catalogue/reportproducers.h"

#include <QHash>

namespace velto::reports {

namespace {

QHash<QString, RegisteredProducer> &producers()
{
    static QHash<QString, RegisteredProducer> registered;
    return registered;
}

} // namespace

void registerReportProducer(const QString &name, ReportProducer producer, const QStringList &reads)
{
    producers().insert(name, { std::move(producer), reads });
}

// The pointer leads into the hash, so a later registration may invalidate it.
const RegisteredProducer *reportProducer(const QString &name)
{
    const auto found = producers().constFind(name);
    return found == producers().constEnd() ? nullptr : &*found;
}

} // namespace velto::reports
