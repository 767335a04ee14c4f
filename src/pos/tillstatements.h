#pragma once

#include "stock/articles/articlelookups.h"

#include <QList>
#include <QString>

// The statements with which the till finds lots and its own lines, in one
// place, so that the check of the engine's plans runs each of them: every
// one walks an index however many lots and lines the company holds.
//
// A line's code is bound as CAST(? AS INTEGER): the lines' unique index
// holds the rows "WHERE ... OR SIFRA = 1", and SQLite compiles a statement
// comparing SIFRA with a bare value anew whenever that value changes, to
// see whether the index could serve it; a cast value is not compared.
namespace velto::pos {

// Which of an article's lots in the stock warehouse and year.
enum class LotsOfArticle {
    All,       // every lot, lowest receiving note first
    Chosen,    // the one lot chosen
    FirstAny,  // the first lot, whatever it holds
    FirstHeld, // the first lot with stock
    Latest,    // the lot of the highest receiving note
};

// BROJ_PRIMKE, KOLICINA and "NABAVNA CIJENA" of the lots. Values: stock
// warehouse, year, article, and the lot for Chosen.
QString upitNabavaArtikla(LotsOfArticle which);

// The condition naming the till's line of an article on a lot. Values: the
// till's code, article, lot.
QString uvjetStavkeArtikla();

// KOLICINA of the till's line of an article on a lot. Values: the till's
// code, article, lot.
QString upitStavkeArtikla();

// The sum of KOLICINA of the till's lines of an article on the lots the
// stock warehouse holds in the year (a line without stock has none).
// Values: stock warehouse, year, the till's code, article.
QString upitKolicineNaLotovima();

// The next line number of a receipt. Values: code, warehouse, year.
QString upitSljedecegRbr();

// RBR_STAVKE, IRA, BROJ_RACUNA and KOLICINA of the line a grid row names.
// Values: code, warehouse, year, kind, code of the article, service or
// packaging, lot.
QString upitStavkeRacuna();

// Every statement above, the line list and the search list's order, with
// values of the right kind.
QList<stock::UpitArtikala> upitiBlagajne();

} // namespace velto::pos
