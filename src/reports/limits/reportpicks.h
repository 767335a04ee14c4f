#pragma once

#include "reports/engine/report.h"
#include "reports/limits/reportlimits.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

#include <memory>

namespace velto::db {
class Database;
}

// What the report pickers choose and hand to their reports: partners,
// articles and services by code, written as rows of OZNAKE_ISPISA under
// a multiuser code of the print's own, which its report's layout reads as
// {oznake:TABLICA:EXPR}. Each print keeps its own marks, so that another
// program instance marking or posting at the same moment never waits for
// this report to be built. A choice of every row of a list is not written:
// the report reads the list's statement in its place.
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

// Which codes a choice marks: OZNAKE_ISPISA.TABLICA names them.
enum class Oznake { Partneri, Artikli, Usluge, IzabraniPartneri };

struct Oznaka
{
    Oznake kamo;
    Izbor izbor;
};

// The marks of one print, under a multiuser code drawn for it and held as
// long as the object lives: written and committed at once (but for the
// choices of every row), deleted with the code when it goes. A print of
// choices of every row alone writes nothing and draws no code (0). A
// failure throws db::DbError with nothing kept written.
class OznakeIspisa
{
public:
    OznakeIspisa(db::Database &db, const QList<Oznaka> &oznake);
    ~OznakeIspisa();
    OznakeIspisa(const OznakeIspisa &) = delete;
    OznakeIspisa &operator=(const OznakeIspisa &) = delete;

    int sifra() const { return m_oznacene.sifra; }
    // What the report's query reads them as.
    const Oznacene &oznacene() const { return m_oznacene; }

private:
    db::Database &m_db;
    Oznacene m_oznacene;
};

// Writes one choice under the code: the chosen codes that the table (or,
// for Izabrani_partneri, PARTNERI) holds, with set statements, never one
// per row. A choice written again under the same code replaces the last.
void upisiIzbor(db::Database &db, int sifra, const Oznaka &oznaka);

// Marks the choices and makes the report that reads them; no lock is held
// while the report is built. Throws velto::Error.
Report izvjestajIzbora(db::Database &db, const QList<Oznaka> &oznake, const ReportRequest &request);
// The same for a preview, which may show a long list while it is read:
// the reading keeps the connection and the marks until it ends.
Report izvjestajIzbora(std::shared_ptr<db::Database> db, const QList<Oznaka> &oznake, const ReportRequest &request);

// A report request and the caption of its preview window.
struct IspisIzbora
{
    ReportRequest request;
    QString caption;
};

// The unpaid invoices by invoice date or by due date, of one customer
// (code and name) or of all (null name).
enum class DatumNeplacenih { Racuna, Dospijeca };
IspisIzbora ispisNeplacenih(DatumNeplacenih datum, int skladiste, int godina, const Razdoblje &razdoblje,
                            int sifraKupca, const QString &kupac);

} // namespace velto::reports
