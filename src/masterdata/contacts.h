#pragma once

#include "reports/engine/report.h"

#include <QDate>
#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// The contact log of the partners: dated notes of a type from
// KONTAKTI_TIPOVI_UPISA, one row of KONTAKTI each.
namespace velto::masterdata {

// The contacts grid of one partner: Datum, Napomena, "Tip kontakta" and the
// contact's SIFRA, one ? for the partner. Contacts of a type that no longer
// exists are not listed.
extern const QString kontaktiPartneraSql;

// True when the text is the code of an existing partner.
bool postojiPartner(db::Database &db, const QString &sifra);

// Stores a new contact; without a type the column's default (type 1)
// stays. Returns the contact's SIFRA.
qint64 upisiKontakt(db::Database &db, int partner, const QDate &datum, const QString &napomena,
                    std::optional<int> tip);

void promijeniDatumKontakta(db::Database &db, qint64 sifra, const QDate &datum);
void promijeniNapomenuKontakta(db::Database &db, qint64 sifra, const QString &napomena);
void obrisiKontakt(db::Database &db, qint64 sifra);

// The two prints of the contacts window.
enum class IspisKontakata { Popis, Rekapitulacija };

// The period chosen in the report-limit dialog: the dates as typed and as
// the selection formulas write them.
struct PeriodIspisa
{
    QString od;
    QString doDana;
    QString odCR;
    QString doCR;
};

// The report, its title formula NASLOV and its selection formula: of one
// partner when its code is given, of every partner otherwise.
reports::ReportRequest zahtjevIspisaKontakata(IspisKontakata ispis, const QString &partnerSifra,
                                              const QString &partnerNaziv, const PeriodIspisa &period);
// The caption of the report window, the same for both prints.
QString naslovIspisaKontakata(const PeriodIspisa &period);

} // namespace velto::masterdata
