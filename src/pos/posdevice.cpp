/*
 * Writes raw bytes to the port of the POS printer, opening and closing it around each write. The
 * m_started flag links the writes of one object: until an open succeeds the target is truncated,
 * afterwards it is appended to. Failures leave as an Error that names the port and the system's
 * reason.
 */
#include "pos/posdevice.h"

#include "db/error.h"
#include "reports/engine/printerfailure.h"
#include "state/devicesettings.h"
#include "state/serialportcontrol.h"

#include <QFile>

namespace velto::pos {

PosDevice::PosDevice(QString port)
    : m_port(std::move(port))
{ }

void PosDevice::write(const QByteArray &bytes)
{
    if (m_port.isEmpty())
        throw Error(QStringLiteral("POS printer nije postavljen. U konfiguraciji programa (%1) upišite u \"POS "
                                   "Printer Port\" ime instaliranog pisača, \"%2\" za zadani pisač, ili port POS "
                                   "printera (npr. /dev/usb/lp0).")
                        .arg(reports::whereDevicesAreSet, defaultPrinterName));
    // A COM name is a device that is there or not: no file is made for it.
    const QString file = SerialPortControl::fileOf(m_port);
    QFile out(file);
    QIODevice::OpenMode mode = QIODevice::WriteOnly | (m_started ? QIODevice::Append : QIODevice::Truncate);
    if (file != m_port)
        mode |= QIODevice::ExistingOnly;
    if (!out.open(mode))
        throw portFailure(out.errorString());
    // Set as soon as the port is open, before the result of the write is known: after a partial
    // write, the next one adds to it instead of wiping it.
    m_started = true;
    // QFile buffers its output, so an error of the device may show only at the flush; without it
    // the print would count as sent.
    if (out.write(bytes) != bytes.size() || !out.flush())
        throw portFailure(out.errorString());
}

Error PosDevice::portFailure(const QString &reason) const
{
    return Error(QStringLiteral("Na POS printer \"%1\" nije moguće pisati: %2. Provjerite je li POS printer uključen "
                                "i spojen na taj port i smije li korisnik pisati na njega (npr. grupa lp ili "
                                "dialout), ili u konfiguraciji programa (%3) upišite ispravan \"POS Printer Port\".")
                     .arg(m_port, reason, reports::whereDevicesAreSet));
}

} // namespace velto::pos
