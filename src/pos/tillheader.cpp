/*
 * These functions keep no state: they work from their arguments and the database, and the window
 * applies the answers. Both ways to a new number, retail and by terms, meet in
 * noviBrojRacunaBlagajne, which fixes the book. Refusals come back as values to show, while
 * nothing thrown by the database is caught here.
 */
#include "pos/tillheader.h"

#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "pos/tillreceipt.h"
#include "sales/conditionbookchoice.h"

#include <cmath>
#include <limits>

namespace velto::pos {

int noviBrojRacunaBlagajne(db::Database &db, int skladiste, int godina, int uvjet, bool sumiranje)
{
    // Summing is settled per terms: with sumiranje on, terms 1 pass true and terms 2 pass false.
    return sales::noviBrojRacunaPoUvjetu(db, skladiste, godina, tillBook, uvjet, sumiraSe(sumiranje, uvjet));
}

int sljedeciMaloprodajniBroj(db::Database &db, int skladiste, int godina, bool sumiranje)
{
    return noviBrojRacunaBlagajne(db, skladiste, godina, 1, sumiranje);
}

QString provjeriBrojRacuna(db::Database &db, int skladiste, int godina, const QString &text)
{
    const std::optional<double> number = core::readNumber(text);
    // A receipt number is a whole positive number; a fraction or a sign
    // would never find its lines again.
    if (!number || *number != std::floor(*number) || *number < 1 || *number > std::numeric_limits<int>::max())
        return QStringLiteral("Nije ispravno upisan broj !");
    // The checks above make the cast to int exact: 17 gets here, 17.5 does not. The values must
    // keep the order of the question marks in upitIzdanogRacuna.
    const bool taken = db.scalar(upitIzdanogRacuna(), { skladiste, tillBook, godina, int(*number) }).toInt() > 0;
    return taken ? QStringLiteral("Račun pod ovim brojem je već napravljen !") : QString();
}

IzborUvjeta izaberiUvjetProdaje(db::Database &db, const SkladisteBlagajne &s, int uvjet)
{
    if (const std::optional<core::ComboChoice> zamjena
        = sales::zamjenaMaloprodajnogUvjeta(db, uvjet, { s.maloprodajno, s.sviRacuni })) {
        // brojRacuna stays 0 on a refusal, so a caller must test refused before using it.
        IzborUvjeta refused;
        refused.refused = true;
        refused.message = odbijanjeMaloprodaje();
        refused.uvjet = zamjena->code;
        refused.nazivUvjeta = zamjena->name;
        return refused;
    }
    IzborUvjeta accepted;
    accepted.uvjet = uvjet;
    accepted.brojRacuna = noviBrojRacunaBlagajne(db, s.skladiste, s.godina, uvjet, s.sumiranje);
    return accepted;
}

QString upitIzdanogRacuna()
{
    return QStringLiteral("SELECT COUNT(*) FROM RACUNI WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? "
                          "AND \"BROJ RACUNA\" = ?");
}

QString upitKupcaPoNazivu()
{
    // Column and value go through the same key, so both sides are compared in one form.
    return QStringLiteral("SELECT SIFRA FROM PARTNERI WHERE ") + db::croatianKey(QStringLiteral("NAZIV")) + " = "
        + db::croatianKey(QStringLiteral("?"));
}

int kupacUMaloprodaji(db::Database &db)
{
    return db.scalar(upitKupcaPoNazivu(), { QStringLiteral("Kupac u maloprodaji") }).toInt();
}

} // namespace velto::pos
