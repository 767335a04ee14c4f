#pragma once

#include <QDate>
#include <QString>

namespace velto::db {
class Database;
}

// The three books printed in pages with carry rows, each rebuilt whole in
// its print table: the cash book (BLAGAJNICKI_IZVJESTAJ, 40 entries a
// page), the inventory book (KNJIGA_POPISA, 40) and the book of receipts
// and expenditures (KNJIGA_PRIMITAKA_I_IZDATAKA, 9). The book opens with
// "DONOS SA STRANE 0" at zero; after each full page n come its closing row
// "PRIJENOS NA STRANICU n+1" and the opening row "DONOS SA STRANE n" of
// the next page, both with the totals from the start of the book; the
// last page has no closing row. Carry rows leave the entry's number and
// date empty. A caller that prints the table builds it in its
// connection's own copy (db::makeOwnCopy), in the work in which its
// report reads it (reports::printBookToPreview).
namespace velto::books {

// The entries of a page.
constexpr int stavkiNaStraniciBlagajne = 40;
constexpr int stavkiNaStraniciKnjigePopisa = 40;
constexpr int stavkiNaStraniciKpi = 9;

// The cash receipts and payouts of the warehouse and year in the period
// ("Query blagajnički izvještaj"), numbered from 1, each with the balance
// after it. Throws velto::Error for a date that is none and db::DbError.
void BLAGAJNA_PRIJENOS(db::Database &db, int skladiste, int godina, const QDate &od, const QDate &doDana);

// The inventory book of the warehouse and year (the view KP by its RBR),
// numbered from 1. Throws db::DbError.
void KP_PRIJENOS(db::Database &db, int skladiste, int godina);

// The entries of the year's book of receipts and expenditures inside both
// the number range and the period, by their number, with the running sums
// of the eleven amounts. Throws velto::Error for a date that is none and
// db::DbError.
void KPI_PRIJENOS(db::Database &db, int godina, int brojOd, int brojDo, const QDate &od, const QDate &doDana);

// The currency a book of the year is kept in: "kn" up to 2022, "EUR" from
// 2023.
QString valutaKnjige(int godina);

} // namespace velto::books
