/*
 * Gives every caller the same hooks object, made at the first call.
 */
#include "app/state/mainwindowhooks.h"

namespace velto {

MainWindowHooks &mainWindowHooks()
{
    static MainWindowHooks hooks;
    return hooks;
}

} // namespace velto
