#include "stock/stockcheck.h"

namespace velto::stock {

void ProvjeriSkladisteIKartice(db::Database &, bool)
{
    // The article card and its check come with the next commit.
}

} // namespace velto::stock
