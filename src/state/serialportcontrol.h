#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace velto {

// A serial port as the main window keeps it for the POS printer (MSComm1)
// and the customer display (MSComm2): a port number and a settings text
// "baud,parity,data,stop" ("9600,n,8,1"). Port n is the system's n-th
// serial device (COM1 is /dev/ttyS0 on Linux) unless a device is named by
// its path ("/dev/ttyUSB0").
struct SerialPortControl
{
    int CommPort = 1;
    QString Settings = QStringLiteral("9600,n,8,1");
    QString DevicePath = {}; // empty: the port number's device

    QString deviceName() const;
    // Opens and closes the port at once, as a check that it is there;
    // throws velto::Error with the reason when it is not.
    void openAndClose() const;
    // Throws velto::Error for a settings text the port cannot take.
    static void checkSettings(const QString &settings);

    // The port number of a setting beginning with "COM": the one digit
    // after it, so that COM12 is port 1; none for any other text or for
    // "COM" without a digit.
    static std::optional<int> comPortNumber(const QString &value);
    // Whether the text is a COM name that means what it says: COM1 to COM9.
    static bool isComName(const QString &value);
    // The device of port n on this system ("/dev/ttyS0" for port 1).
    static QString deviceOf(int commPort);
    // Where text written to a port setting goes: the device of a COM name,
    // any other text (a device, a file) as it stands.
    static QString fileOf(const QString &port);

    // The machine's serial devices, as Qt lists them ("/dev/ttyUSB0").
    static QStringList machinePorts();
    // Whether the text names a serial device by its path: one of the
    // machine's, or a /dev/ttyS*, /dev/ttyUSB* or /dev/ttyACM* device that
    // may be plugged in later.
    static bool isDevicePath(const QString &value);
};

} // namespace velto
