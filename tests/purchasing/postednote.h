#pragma once

#include "purchasing/receivingnoteposting.h"
#include "support/receivingnotes.h"

#include <QDate>

namespace velto::test {

// A purchase note of the test warehouse and year from supplier 1, dated
// 2026-03-<number>, posted under the stock method with the check of the
// lots against the cards, its temporary lines then cleared as the window
// clears them. Returns the number posted.
inline int postNote(db::Database &db, int multiuser, int broj, const QList<NoteLine> &lines, const QString &metoda)
{
    addTemporaryLines(db, multiuser, broj, lines);
    purchasing::NewReceivingNote n;
    n.skladiste = lotWarehouse;
    n.godina = lotYear;
    n.typedNumber = broj;
    n.datum = QDate(2026, 3, broj);
    n.sifraDobavljaca = 1;
    n.dobavljac = QStringLiteral("Kraš d.d.");
    n.dokumentDobavljaca = QStringLiteral("R-%1").arg(broj);
    n.datumDokumentaDobavljaca = n.datum;
    n.skladisnaMetoda = metoda;
    n.datumValute = n.datum;
    n.multiuser = multiuser;
    const int posted = purchasing::postReceivingNote(db, n, {}, true);
    db.exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"), { multiuser });
    return posted;
}

} // namespace velto::test
