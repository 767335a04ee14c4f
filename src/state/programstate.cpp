/*
 * Hands out one mutable record, built on the first call.
 */
#include "state/programstate.h"

namespace velto {

ProgramState &state()
{
    static ProgramState record;
    return record;
}

} // namespace velto
