/*
 * Gives the windows of stock documents their item-grid columns as ready lists, one function for
 * each stored-query shape. Each entry pairs the query's column name with the caption shown to the
 * user, and the helper that builds it sets whether it is an ordinal, text, quantity or amount
 * column. The lists are built anew at each call and share no state.
 */
#include "stock/documents/linecolumns.h"

namespace velto::stock {

QList<kit::GridColumn> receivingArticleColumns()
{
    // The first text must match the query's column name, spaces and diacritics included; the
    // second is only the caption. A percentage stands just before its amount, as "carina %" before
    // "carina". In the last entry the percent sign is in the caption alone, not in the column
    // name.
    return { kit::ordinalColumn("RBR_STAVKE", "Rbr"), kit::nameColumn("artikal", "Naziv"),
        kit::textColumn("šifra", "Šifra"), kit::textColumn("jmj", "Jmj"), kit::quantityColumn("količina", "Količina"),
        kit::amountColumn("fakturna cijena valuta", "Fakt. cijena val."),
        kit::amountColumn("fakturna vrijednost valuta", "Fakt. vrijednost val."),
        kit::amountColumn("fakturna cijena", "Fakt. cijena"),
        kit::amountColumn("fakturna vrijednost", "Fakt. vrijednost"), kit::amountColumn("rabat %", "Rabat %"),
        kit::amountColumn("rabat", "Rabat"), kit::amountColumn("neto fakturna cijena", "Neto fakt. cijena"),
        kit::amountColumn("neto fakturna vrijednost", "Neto fakt. vrijednost"),
        kit::amountColumn("carina %", "Carina %"), kit::amountColumn("carina", "Carina"),
        kit::amountColumn("špedicija %", "Špedicija %"), kit::amountColumn("špedicija", "Špedicija"),
        kit::amountColumn("zavisni trošak %", "Zav. trošak %"), kit::amountColumn("zavisni trošak", "Zav. trošak"),
        kit::amountColumn("nabavna cijena", "Nab. cijena"), kit::amountColumn("nabavna vrijednost", "Nab. vrijednost"),
        kit::amountColumn("ruc %", "RUC %"), kit::amountColumn("ruc", "RUC"),
        kit::amountColumn("prodajna cijena", "Prod. cijena"),
        kit::amountColumn("prodajna vrijednost", "Prod. vrijednost"),
        kit::amountColumn("maloprodajna marža", "MP marža %") };
}

QList<kit::GridColumn> receivingPackagingColumns()
{
    // Packaging has one price and one value, with no discount, duty or margin columns.
    return { kit::ordinalColumn("RBR_STAVKE", "Rbr"), kit::nameColumn("ambalaža", "Ambalaža"),
        kit::textColumn("jmj", "Jmj"), kit::quantityColumn("količina", "Količina"),
        kit::amountColumn("cijena", "Cijena"), kit::amountColumn("vrijednost", "Vrijednost") };
}

QList<kit::GridColumn> stockLineColumns()
{
    // Lines of one article from different lots are told apart by "broj primke".
    return { kit::nameColumn("artikal", "Naziv"), kit::textColumn("šifra", "Šifra"),
        kit::wholeColumn("broj primke", "Primka"), kit::quantityColumn("količina", "Količina"),
        kit::amountColumn("nabavna cijena", "Nab. cijena"), kit::amountColumn("nabavna vrijednost", "Nab. vrijednost"),
        kit::amountColumn("cijena", "Cijena"), kit::amountColumn("vrijednost", "Vrijednost") };
}

} // namespace velto::stock
