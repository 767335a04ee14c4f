#pragma once

#include "db/error.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace velto::db {
class Database;
}

namespace velto::masterdata {

// A new partner as typed into the new-partner dialog: texts as they stand,
// discount and payment delay still as text, the delivery method as the
// combo's bound value.
struct NoviPartner
{
    QString naziv;
    QString adresa;
    QString mjesto;
    QString telefon;
    QString oib;
    QString mbJmbg;
    QString ziroRacun;
    QString ostalo;
    QString rabat = QStringLiteral("0");
    QString odgoda = QStringLiteral("15");
    QVariant nacinIsporuke; // stored only when it is a number
    bool kupac = true;
    bool dobavljac = true;
};

// The field of a new partner that a check refused.
enum class PoljePartnera { Naziv, Adresa, Mjesto, Telefon, Oib, MbJmbg, ZiroRacun, Ostalo, Rabat, Odgoda };

// A new partner refused by a check: the message and the field to correct.
class OdbijeniPartner : public Error
{
public:
    OdbijeniPartner(PoljePartnera polje, const QString &poruka)
        : Error(poruka)
        , m_polje(polje)
    { }
    PoljePartnera polje() const { return m_polje; }

private:
    PoljePartnera m_polje;
};

// Checks the new partner in the fixed order (the fields, then a name and a
// non-empty OIB already present) and adds it; returns its SIFRA. The first
// failed check throws OdbijeniPartner and nothing is written.
int upisiNovogPartnera(db::Database &db, const NoviPartner &partner);

// The two partners the template brings and other work relies on.
bool ugradeniPartner(const QString &naziv);

// SELECT 1 of the partner with this name, and of the one with this tax
// number (OIB), letter case not counting, each on its unique index.
QString upitPartneraPoNazivu();
QString upitPartneraPoOibu();
// Why a partner of this name may not be deleted; exact comparison.
std::optional<QString> zabranaBrisanjaPartnera(const QString &naziv);

// The NAZIV of the row of a code list (NACINI_ISPORUKE, CJENICI) with this
// SIFRA; empty when there is none.
QString nazivPoSifri(db::Database &db, const char *table, const QVariant &sifra);

} // namespace velto::masterdata
