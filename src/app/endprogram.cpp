/*
 * Stops the process at once with exit code 0, first running the replaceable hook if one is set.
 */
#include "app/endprogram.h"

#include <cstdlib>

namespace velto::app {

namespace {
std::function<void()> &hook()
{
    static std::function<void()> current;
    return current;
}
} // namespace

void ZavrsiProgramOdmah()
{
    if (hook())
        hook()();
    std::_Exit(0);
}

void setEndProgramHook(std::function<void()> h)
{
    hook() = std::move(h);
}

} // namespace velto::app
