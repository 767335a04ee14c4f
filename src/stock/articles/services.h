#pragma once

#include "db/error.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace velto::db {
class Database;
}

namespace velto::stock {

// A new service as typed into the new-service dialog: the entries still as
// text (numbers in the user's regional format), the tax group as the key
// its combo holds.
struct NovaUsluga
{
    QString naziv;
    QString jedinicaMjere;
    QVariant grupaPoreza;
    QString cijena = QStringLiteral("0");
    QString trajanje = QStringLiteral("0");
};

// The entry of a new service that a check refused.
enum class PoljeUsluge { GrupaPoreza, Naziv, JedinicaMjere, Cijena, Trajanje };

// A new service refused by a check: the message and the entry to correct.
// A duplicate name names no entry: the focus stays where it is.
class OdbijenaUsluga : public Error
{
public:
    OdbijenaUsluga(std::optional<PoljeUsluge> polje, const QString &poruka)
        : Error(poruka)
        , m_polje(polje)
    { }
    std::optional<PoljeUsluge> polje() const { return m_polje; }

private:
    std::optional<PoljeUsluge> m_polje;
};

// Checks the new service in the dialog's fixed order and adds it to
// USLUGE; returns its code. Throws OdbijenaUsluga for the first failed
// check, with nothing written. The duplicate test compares names without
// regard to letter case, as the name index does.
int upisiUslugu(db::Database &db, const NovaUsluga &usluga);

// The message that refuses deleting a service named on invoice lines.
QString uslugaJeNaRacunima();

// Deletes the service unless an invoice line of kind "USL" names it; then
// it throws with uslugaJeNaRacunima() and the service stays.
void izbrisiUslugu(db::Database &db, const QVariant &sifra);

} // namespace velto::stock
