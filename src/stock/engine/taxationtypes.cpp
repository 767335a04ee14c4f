/*
 * Answers from a fixed list of types; any unlisted number counts as taxed.
 */
#include "stock/engine/taxationtypes.h"

namespace velto::stock {

bool taxesNothing(int tipOporezivanja)
{
    switch (tipOporezivanja) {
    case 7:
    case 8:
    case 9:
    case 13:
    case 14:
        return true;
    default:
        return false;
    }
}

} // namespace velto::stock
