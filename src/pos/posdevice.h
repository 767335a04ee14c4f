#pragma once

#include <QByteArray>
#include <QString>

namespace velto {
class Error;
}

// Raw output to the POS printer's port: a device (/dev/usb/lp0,
// /dev/ttyS0) or a plain file, named by the POS Printer Port setting.
namespace velto::pos {

// The bytes of a code setting (printer initialisation, paper cut, cash
// drawer): up to three hexadecimal byte values separated by blanks, each
// from 0 to FF, a last one of a single digit too ("1B 70 5"); values after
// the third are ignored. The values given are sent in order, an empty
// setting sends none, and CR LF ends the sequence. Throws velto::Error for a
// value that is not a hexadecimal number from 0 to FF.
QByteArray codeSequence(const QString &setting);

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
