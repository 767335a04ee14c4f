#pragma once

#include <QByteArray>
#include <QString>

namespace velto {
class Error;
}

// Raw output to the POS printer's port: a device (/dev/usb/lp0,
// /dev/ttyS0, or COMn for the system's n-th serial device) or a plain file,
// named by the POS Printer Port setting.
namespace velto::pos {

// One print's writes to the port, each in an open of its own, so that the
// port is free between them. The print's first write replaces a file of
// that name; the later ones add to it, so that a file holds the whole
// print as a port would have received it.
class PosDevice
{
public:
    explicit PosDevice(QString port);

    // Throws velto::Error when the port cannot be opened or written.
    void write(const QByteArray &bytes);

    const QString &port() const { return m_port; }

private:
    // The port, the system's reason and what to do about it.
    Error portFailure(const QString &reason) const;

    QString m_port;
    bool m_started = false;
};

} // namespace velto::pos
