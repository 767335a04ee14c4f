#pragma once

#include <QString>

namespace velto::db {
class Database;
}

namespace velto::production {

// What sets a work order's records apart from a rework order's: the tables
// they live in, their row of the trade book, their numbering and the words
// their messages use. Everything else of posting and cancelling them is
// one routine.
struct OrderKind
{
    QString zaglavlja; // the posted headers
    QString stavke; // the consumed goods (the temporary rows: + "_PRIVREMENO")
    QString troskovi; // the cost lines (likewise)
    QString stupciStavki; // what a consumed row carries into its posted line
    QString stupciTroskova; // what a cost row carries
    QString dokument; // TIP_DOKUMENTA of its trade-book row
    QString naziv; // as the messages name it: "radni nalog"
    QString genitiv; // "radnog naloga"
    QString knjizenje; // the step a failed posting names
    QString promijenjenaCijena; // a lot that sells at another price than the line was priced at
    QString primkaProizvoda; // the products' note names the order after this
    // Refuses a cancel after a later price change on a consumed lot, and a
    // consumed lot that sells at another price with this text; empty: the
    // message names the article and both prices.
    QString drugaCijena;
    bool provjeraIzmjenaCijena = false;
    int (*noviBroj)(db::Database &, int skladiste, int godina) = nullptr;
};

const OrderKind &radniNalog();
const OrderKind &radniNalogDorada();

} // namespace velto::production
