#include "sales/reservations/reservationline.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/transaction.h"
#include "stock/engine/stockquantity.h"

#include <QSqlQuery>

namespace velto::sales {

namespace {

bool artikalPostoji(db::Database &db, int artikal)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM ARTIKLI WHERE SIFRA = ?"), { artikal }).isValid();
}

bool stavkaUpisana(db::Database &db, const ReservationLine &line)
{
    return db
        .scalar(QStringLiteral("SELECT 1 FROM STAVKE_REZERVACIJA_PRIVREMENO WHERE Multiuser_sifra = ? "
                               "AND SKLADISTE = ? AND GODINA = ? AND SIFRA_ARTIKLA = ?"),
            { line.multiuser, line.skladiste, line.godina, line.artikal })
        .isValid();
}

} // namespace

void UpisiStavkuRezervacijePrivremeno(db::Database &db, const ReservationLine &line, const QString &formatBrojeva)
{
    using Reason = ReservationLineRefused::Reason;
    if (!artikalPostoji(db, line.artikal))
        throw ReservationLineRefused(Reason::NoArticle, QStringLiteral("Nije izabran artikal !"));
    core::checkTypedNumber(line.kolicina, QStringLiteral("Količina"));
    // The quantity as the clerk sees it: one too small for the format's
    // decimals reads as the 0 he is shown.
    if (core::readNumber(core::formatNumber(line.kolicina, formatBrojeva)).value_or(line.kolicina) == 0)
        throw ReservationLineRefused(Reason::Quantity, QStringLiteral("Količina ne može biti nula !"));
    if (line.kolicina < 0)
        throw ReservationLineRefused(Reason::Quantity, QStringLiteral("Količina ne može biti negativna !"));
    try {
        // On its own, so that a refused row leaves the connection usable
        // for the look-up below, as a server requires.
        db::Transaction upis(db);
        db.exec(QStringLiteral("INSERT INTO STAVKE_REZERVACIJA_PRIVREMENO (SKLADISTE, GODINA, BROJ_REZERVACIJE, "
                               "SIFRA_ARTIKLA, KOLICINA, TIP_OPOREZIVANJA, Multiuser_sifra) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            { line.skladiste, line.godina, line.brojRezervacije, line.artikal, line.kolicina, line.tipOporezivanja,
                line.multiuser });
        upis.commit();
    } catch (const db::DbError &) {
        // The table's key refuses a second line of the article; any other
        // refusal is passed on as it is.
        if (stavkaUpisana(db, line))
            throw ReservationLineRefused(Reason::AlreadyEntered, QStringLiteral("Ova stavka je već upisana."));
        throw;
    }
}

std::optional<ReservationArticleStock> stanjeArtiklaRezervacije(
    db::Database &db, int skladiste, int godina, int artikal)
{
    QSqlQuery article = db.select(QStringLiteral("SELECT JED_M FROM ARTIKLI WHERE SIFRA = ?"), { artikal });
    if (!article.next())
        return std::nullopt;
    return ReservationArticleStock { stock::KolicinaNaSkladistu(db, skladiste, godina, artikal),
        article.value(0).toString() };
}

} // namespace velto::sales
