/*
 * Keeps the program's one payment handler in a function-local static, empty until assigned.
 */
#include "sales/posting/invoicepayment.h"

namespace velto::sales {

std::function<void(QWidget *parent, const NaplataRacuna &racun)> &naplataRacuna()
{
    static std::function<void(QWidget *, const NaplataRacuna &)> naplata;
    return naplata;
}

} // namespace velto::sales
