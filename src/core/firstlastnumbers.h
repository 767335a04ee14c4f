#pragma once

#include <QDate>
#include <QString>

namespace velto::db {
class Database;
}

// The number ranges and the period that report dialogs fill in advance, so
// that accepting a dialog at once covers every document of the year being
// posted. Only reads.
namespace velto::core {

// The lowest and the highest number of a kind of document of the warehouse
// and year; 0 when there is none. The kind is named as the report menus name
// it, exactly ("Veleprodajni račun", "Primka", "Međuskladišnica", ...); an
// unknown name is an error. "Račun" is an invoice of book 1 of every terms
// of sale. "KPI", the book of receipts and expenditures,
// counts its entries per year over all warehouses: its next entry number is
// ZadnjiBrojDokumenta + 1.
int PrviBrojDokumenta(db::Database &db, int skladiste, int godina, const QString &vrsta);
int ZadnjiBrojDokumenta(db::Database &db, int skladiste, int godina, const QString &vrsta);

// The first and the last invoice number of one book of outgoing invoices,
// every terms of sale (retail too) included; 0 when there is none.
int PrviBrojRacuna(db::Database &db, int skladiste, int godina, int knjiga);
int ZadnjiBrojRacuna(db::Database &db, int skladiste, int godina, int knjiga);

// The first and the last entry number ("Redni broj") of one book of
// incoming invoices in the year, of every warehouse; 0 when there is none.
int PrviRbrKnjigeUra(db::Database &db, int godina, int knjiga);
int ZadnjiRbrKnjigeUra(db::Database &db, int godina, int knjiga);

// The default period: from 1 January of the year being posted to today, or
// to 31 December when that year is not the current one.
QDate PocetniDatumRazdoblja(int godina);
QDate ZavrsniDatumRazdoblja(int godina, const QDate &danas = QDate::currentDate());

} // namespace velto::core
