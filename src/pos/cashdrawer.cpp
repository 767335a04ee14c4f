#include "pos/cashdrawer.h"

#include "pos/posdevice.h"

namespace velto::pos {

void otvoriLadicu(bool cashDrawer, const QString &hexCodes, const QString &port)
{
    if (!cashDrawer)
        return;
    const QByteArray bytes = codeSequence(hexCodes);
    PosDevice(port).write(bytes);
}

} // namespace velto::pos
