/*
 * Tests key events by the text they carry or by key code and modifiers.
 */
#include "kit/keys.h"

#include <QKeyEvent>

namespace velto::kit {

bool isBarcodePrefix(const QKeyEvent *key)
{
    // Either sign is enough.
    return key->text() == QStringLiteral("\x02")
        || (key->key() == Qt::Key_B && key->modifiers().testFlag(Qt::ControlModifier));
}

bool isEnter(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace velto::kit
