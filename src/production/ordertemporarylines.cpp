/*
 * Deletes temporary rows by instance code, so rows that other codes have in the same tables stay.
 * Consumed and cost lines go by one code and products by another, hence the separate calls.
 */
#include "production/ordertemporarylines.h"

#include "db/database.h"

namespace velto::production {

void ObrisiPrivremeneRadneNalogeDorada(db::Database &db, int multiuserSifra)
{
    db.exec(QStringLiteral("DELETE FROM STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO WHERE Multiuser_sifra = ?"),
        { multiuserSifra });
    db.exec(QStringLiteral("DELETE FROM STAVKE_RADNIH_NALOGA_DORADA_USLUGE_PRIVREMENO WHERE Multiuser_sifra = ?"),
        { multiuserSifra });
}

void pripremiProizvodnju(db::Database &db, int multiuserSifraProizvodnje)
{
    db.exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"),
        { multiuserSifraProizvodnje });
}

} // namespace velto::production
