#pragma once

// What the raw statements of an order's reversal run to delete its
// products' receiving note (warehouse 2 of 2026): the note looked up, its
// lots checked unused by the lines of every later document that names a
// lot, as the deletion asks them, then its lots, trade-book row, lines and
// header deleted.

#include "measure.h"

#include <QString>

namespace velto::bench {

inline void rawDeleteProductsNote(Raw &raw, const QString &note)
{
    raw.run(
        QStringLiteral("SELECT 1 FROM PRIMKE WHERE SKLADISTE = 2 AND GODINA = 2026 AND \"BROJ PRIMKE\" = ?"), { note });
    for (const char *lines : { "STAVKE_RACUNA", "STAVKE_INVENTURA", "STAVKE_MEDUSKLADISNICA", "STAVKE_RADNIH_NALOGA",
             "STAVKE_IZMJENA_CIJENA", "STAVKE_SPECIFIKACIJA", "STAVKE_POVRATNICA_DOBAVLJACIMA", "STAVKE_RASHODA",
             "STAVKE_ODJAVA", "STAVKE_OTPREMNICA", "STAVKE_IZDATNICA", "STAVKE_POVRATNICA",
             "STAVKE_RADNIH_NALOGA_DORADA", "STAVKE_MALOPRODAJNE_MEDUSKLADISNICE" })
        raw.run(QStringLiteral("SELECT 1 FROM %1 WHERE SKLADISTE = 2 AND GODINA = 2026 AND BROJ_PRIMKE = ? LIMIT 1")
                    .arg(QLatin1String(lines)),
            { note });
    raw.run(QStringLiteral("DELETE FROM NABAVE WHERE SKLADISTE = 2 AND GODINA = 2026 AND BROJ_PRIMKE = ?"), { note });
    raw.run(QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 2 AND TIP_DOKUMENTA = 'PRIMKA' "
                           "AND GODINA = 2026 AND BROJ_DOKUMENTA = ?"),
        { note });
    raw.run(QStringLiteral("DELETE FROM STAVKE_PRIMKI WHERE SKLADISTE = 2 AND GODINA = 2026 AND BROJ_PRIMKE = ?"),
        { note });
    raw.run(
        QStringLiteral("DELETE FROM PRIMKE WHERE SKLADISTE = 2 AND GODINA = 2026 AND \"BROJ PRIMKE\" = ?"), { note });
}

} // namespace velto::bench
