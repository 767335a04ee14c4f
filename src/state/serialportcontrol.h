#pragma once

#include <QString>

namespace velto {

// A serial port as the main window keeps it for the POS printer (MSComm1)
// and the customer display (MSComm2): a port number and a settings text
// "baud,parity,data,stop" ("9600,n,8,1"). Port n is the system's n-th
// serial device (COM1 is /dev/ttyS0 on Linux).
struct SerialPortControl
{
    int CommPort = 1;
    QString Settings = QStringLiteral("9600,n,8,1");

    QString deviceName() const;
    // Opens and closes the port at once, as a check that it is there;
    // throws velto::Error with the reason when it is not.
    void openAndClose() const;
    // Throws velto::Error for a settings text the port cannot take.
    static void checkSettings(const QString &settings);
};

} // namespace velto
