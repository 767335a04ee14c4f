#include "stock/engine/automatictransfer.h"

#include "core/numbering.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/salefromstock.h"
#include "stock/engine/transferposting.h"

#include <QSqlQuery>

#include <algorithm>
#include <optional>

namespace velto::stock {

namespace {

// The prices of a lot of the stock warehouse that its goods move at.
struct StockLot
{
    double nabavnaCijena = 0;
    double cijena = 0;
    double marza = 0;
};

std::optional<StockLot> stockLot(db::Database &db, const SaleFromStock &p, int brojPrimke, int artikal)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT COALESCE(\"NABAVNA CIJENA\", 0), "
                                         "COALESCE(\"VELEPRODAJNA CIJENA\", 0), COALESCE(MALOPRODAJNA_MARZA, 0) "
                                         "FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                                         "AND SIFRA_ARTIKLA = ?"),
        { p.skladisteZaliha, p.godina, brojPrimke, artikal });
    if (!q.next())
        return std::nullopt;
    return StockLot { q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble() };
}

// The sale's article lines at their lots' prices, in the window's order.
// A transfer holds an article and lot once, so lines on one lot go as one.
// What the work order made is sold where it was made: it does not move.
QList<TransferLine> linesToMove(db::Database &db, const SaleFromStock &p, const AutomaticDocuments &automatski)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT SIFRA, BROJ_PRIMKE, COALESCE(KOLICINA, 0) FROM STAVKE_RACUNA_PRIVREMENO "
                                         "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART' "
                                         "ORDER BY RBR_STAVKE, SIFRA, BROJ_PRIMKE"),
        { p.multiuser });
    QList<TransferLine> lines;
    while (q.next()) {
        const int artikal = q.value(0).toInt();
        const int brojPrimke = q.value(1).toInt();
        const double kolicina = q.value(2).toDouble();
        if (automatski.proizveden(artikal, brojPrimke))
            continue;
        auto same = std::find_if(lines.begin(), lines.end(),
            [&](const TransferLine &l) { return l.goods.artikal == artikal && l.brojPrimke == brojPrimke; });
        if (same != lines.end()) {
            same->goods.kolicina += kolicina;
            continue;
        }
        const std::optional<StockLot> lot = stockLot(db, p, brojPrimke, artikal);
        if (!lot)
            throw Error(QStringLiteral("Napravljen je storno primke po kojoj je ušao artikal ")
                + nazivArtiklaPoSifri(db, artikal));
        // The goods keep their selling price where they arrive.
        lines.append(TransferLine { brojPrimke,
            { artikal, kolicina, lot->nabavnaCijena, lot->cijena, lot->marza, lot->cijena } });
    }
    return lines;
}

} // namespace

int KnjiziMeduskladisnicuZaliha(db::Database &db, const SaleFromStock &p, const AutomaticDocuments &automatski)
{
    return core::postingStep(QStringLiteral("Greška kod knjiženja međuskladišnice"), [&] {
        const QList<TransferLine> lines = linesToMove(db, p, automatski);
        // Services and packaging stay where they are: nothing to move.
        if (lines.isEmpty())
            return 0;
        TransferDocument d;
        d.skladiste = p.skladisteZaliha;
        d.godina = p.godina;
        d.broj = core::NoviBroj(db, core::Dokument::Meduskladisnica, p.skladisteZaliha, p.godina);
        d.odrediste = p.skladiste;
        d.datum = p.datum;
        d.skladisnaMetoda = p.skladisnaMetoda;
        return KnjiziMeduskladisnicu(db, d, lines);
    });
}

} // namespace velto::stock
