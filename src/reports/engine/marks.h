#pragma once

#include "reports/engine/selection.h"

#include <QHash>
#include <QString>

namespace velto::reports {

// The marks a print's query reads of a picker's choice: the multiuser code
// they are written under in OZNAKE_ISPISA and, by OZNAKE_ISPISA.TABLICA,
// the choices of every row of a list, which are not written at all: the
// list's own statement of its codes stands in their place.
struct Oznacene
{
    Oznacene(int sifra = 0) // NOLINT(google-explicit-constructor): a code alone marks rows written
        : sifra(sifra)
    {
    }
    int sifra = 0;
    QHash<QString, SqlCondition> svi;
};

// "{oznake:TABLICA:EXPR}" of a layout's query, its text after the colon
// given as `mark` ("TABLICA:EXPR"): EXPR among the codes the print chose
// of TABLICA, its values appended to `values`. Throws velto::Error for a
// mark without a table or an expression.
QString oznaceno(const QString &mark, const Oznacene &oznake, QVariantList &values);

} // namespace velto::reports
