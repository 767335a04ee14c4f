#pragma once

#include "reports/engine/report.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

#include <memory>

namespace velto::db {
class Database;
class Transaction;
}

// What the report pickers choose and hand to their reports: partners,
// articles and services by code, written as the selection marks IZABRAN or
// as the rows of Izabrani_partneri. The marks and the report that reads
// them go in one transaction, so that another program instance marking at
// the same moment waits until this report has read its own choice.
namespace velto::reports {

// The rows chosen in a picker's list: every row the list holds (the codes
// of `sviSql`) but those left out, or the codes given.
struct Izbor
{
    QString sviSql;
    QVariantList sviValues;
    bool svi = false;
    QList<int> osim;
    QList<int> sifre;
};

// Where a choice is written.
enum class Oznake { Partneri, Artikli, Usluge, IzabraniPartneri };

struct Oznaka
{
    Oznake kamo;
    Izbor izbor;
};

// The marks of a print written in a transaction that stays open while the
// report reads them; a failure throws db::DbError with nothing written.
class OznakeIspisa
{
public:
    OznakeIspisa(db::Database &db, const QList<Oznaka> &oznake);
    ~OznakeIspisa();
    void commit();

private:
    std::unique_ptr<db::Transaction> m_transaction;
};

// Writes one choice: IZABRAN true for the chosen codes and false for every
// other row, or Izabrani_partneri emptied and holding the chosen codes;
// set statements, never one per row.
void upisiIzbor(db::Database &db, const Oznaka &oznaka);

// Marks the choices and makes the report that reads them, in one
// transaction. Throws velto::Error; nothing is kept written then.
Report izvjestajIzbora(db::Database &db, const QList<Oznaka> &oznake, const ReportRequest &request);

// A report request and the caption of its preview window.
struct IspisIzbora
{
    ReportRequest request;
    QString caption;
};

// The period as typed and as read.
struct Razdoblje
{
    QString odTekst;
    QString doTekst;
    QDate od;
    QDate doDana;
};

// The unpaid invoices by invoice date or by due date, of one customer
// (code and name) or of all (null name).
enum class DatumNeplacenih { Racuna, Dospijeca };
IspisIzbora ispisNeplacenih(DatumNeplacenih datum, int skladiste, int godina, const Razdoblje &razdoblje,
                            int sifraKupca, const QString &kupac);

} // namespace velto::reports
