#pragma once

#include "kit/pagedrows.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// The article pick lists of every window, by the company's naming (its
// columns and order, as postaviPrikazArtikala sets them), and the lists of
// receiving notes with goods beside them.
namespace velto {

// The article list of the pickers: every article, one group's, or those
// with a lot in the warehouse and year (holding goods, or any), a page at a
// time along the naming's index, in the narrowed columns of the list
// (SIFRA, the list text NAZIV1 and what it is made of). Values: the group,
// then warehouse and year, as asked.
enum class ArticleLots { Any, InLots, InStock };
kit::PagedList popisArtikala(
    const QString &polja, const QString &raspored, bool grupa, ArticleLots lots, const QVariantList &vrijednosti);
// That list of every article by its name alone, whatever the naming:
// SIFRA and NAZIV.
kit::PagedList popisNazivaArtikala();

// The columns of that narrowed list of a naming.
QString poljaPopisa(const QString &polja, const QString &raspored);

// The columns of an order of Croatian keys of columns, "CROATIAN_KEY(NAZIV)"
// or "CROATIAN_KEY(COALESCE(OPIS, ''))", one or more; none for any other.
std::optional<QStringList> stupciRasporeda(const QString &raspored);

// How a naming makes its list text NAZIV1 of columns: the leading column
// alone, or the leading column, " - " and the trailing one (a null column
// shows as empty).
struct SastavTeksta
{
    QString prvi;
    QString drugi; // empty for a text of the leading column alone
    bool drugiPoredan = false; // rows of one leading key in the trailing key's order
};
// The text's make when the list is in the order of the Croatian key of the
// text's leading column; none for any other naming.
std::optional<SastavTeksta> sastavTeksta(const QString &polja, const QString &raspored);

// The receiving notes of the lots holding goods (a negative quantity
// counts) in the warehouse and year, of one article when asked, lowest
// first, a page at a time along the lots' index; typed digits find the
// lowest note that begins with them. Column BROJ_PRIMKE. Values:
// warehouse, year, then the article.
kit::PagedList popisPrimkiSaZalihom(bool artikal, const QVariantList &vrijednosti);

} // namespace velto
