/*
 * Converts the codes before making the device, so codes that throw leave the port untouched.
 */
#include "pos/cashdrawer.h"

#include "pos/posdevice.h"
#include "state/devicesettings.h"

namespace velto::pos {

void otvoriLadicu(bool cashDrawer, const QString &hexCodes, const QString &port)
{
    if (!cashDrawer)
        return;
    const QByteArray bytes = codeSequence(hexCodes);
    PosDevice(port).write(bytes);
}

} // namespace velto::pos
