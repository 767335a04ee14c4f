#pragma once

#include <functional>

// Where the program "ends at once" (a wrong program-entry password, a
// refused log-on, the warehouse dialog closed without a warehouse) the
// process stops on the spot: no window's closing code, no exit question, no
// backup, no giving back of the multiuser row.
namespace velto::app {

[[noreturn]] void ZavrsiProgramOdmah();

// Tests replace the ending with their own (which must not return, e.g. by
// throwing); an empty hook restores the real one.
void setEndProgramHook(std::function<void()> hook);

} // namespace velto::app
