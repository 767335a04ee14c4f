#include "stock/automatictransfer.h"

#include "core/money.h"
#include "core/numbering.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/values.h"
#include "stock/lotdeduction.h"
#include "stock/salefromstock.h"
#include "stock/tradebook.h"
#include "stock/transferreceivingnote.h"

#include <QSqlQuery>

#include <optional>

namespace velto::stock {

namespace {

// What one lot of the stock warehouse gives the transfer.
struct MovedLine
{
    int brojPrimke = 0;
    TransferredGoods goods;
};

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
QList<MovedLine> linesToMove(db::Database &db, const SaleFromStock &p, const AutomaticDocuments &automatski)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT SIFRA, BROJ_PRIMKE, COALESCE(KOLICINA, 0) FROM STAVKE_RACUNA_PRIVREMENO "
                                         "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART' "
                                         "ORDER BY RBR_STAVKE, SIFRA, BROJ_PRIMKE"),
        { p.multiuser });
    QList<MovedLine> lines;
    while (q.next()) {
        const int artikal = q.value(0).toInt();
        const int brojPrimke = q.value(1).toInt();
        const double kolicina = q.value(2).toDouble();
        if (automatski.proizveden(artikal, brojPrimke))
            continue;
        auto same = std::find_if(lines.begin(), lines.end(),
            [&](const MovedLine &l) { return l.goods.artikal == artikal && l.brojPrimke == brojPrimke; });
        if (same != lines.end()) {
            same->goods.kolicina += kolicina;
            continue;
        }
        const std::optional<StockLot> lot = stockLot(db, p, brojPrimke, artikal);
        if (!lot)
            throw Error(QStringLiteral("Napravljen je storno primke po kojoj je ušao artikal ")
                + nazivArtiklaPoSifri(db, artikal));
        lines.append(MovedLine { brojPrimke, { artikal, kolicina, lot->nabavnaCijena, lot->cijena, lot->marza } });
    }
    return lines;
}

// The goods of one article at one purchase price, selling price and margin
// go as one, in the order of their first line.
QList<TransferredGoods> groupsOf(const QList<MovedLine> &lines)
{
    QList<TransferredGoods> groups;
    for (const MovedLine &l : lines) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const TransferredGoods &g) {
            return g.artikal == l.goods.artikal && core::samePrice(g.nabavnaCijena, l.goods.nabavnaCijena)
                && core::samePrice(g.cijena, l.goods.cijena) && g.marza == l.goods.marza;
        });
        if (group == groups.end())
            groups.append(l.goods);
        else
            group->kolicina += l.goods.kolicina;
    }
    return groups;
}

// The line's goods leave their lot. Only the quantity falls: the window
// took them off the lot's free quantity when the line was entered.
void takeOffStockLot(db::Database &db, const SaleFromStock &p, int brojMeduskladisnice, const MovedLine &l)
{
    const TransferredGoods &g = l.goods;
    skiniSLotaPoCijeni(db, p.skladisteZaliha, p.godina, l.brojPrimke, g.artikal, g.kolicina, g.cijena);
    // The goods keep their selling price where they arrive.
    db.exec(QStringLiteral("INSERT INTO STAVKE_MEDUSKLADISNICA (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, "
                           "SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, "
                           "VRIJEDNOST, ODREDISNA_CIJENA, ODREDISNA_VRIJEDNOST, MALOPRODAJNA_MARZA) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { p.skladisteZaliha, p.godina, brojMeduskladisnice, g.artikal, l.brojPrimke, g.kolicina, g.nabavnaCijena,
            g.nabavnaVrijednost(), g.cijena, g.vrijednost(), g.cijena, g.vrijednost(), g.marza });
}

} // namespace

int KnjiziMeduskladisnicuZaliha(db::Database &db, const SaleFromStock &p, const AutomaticDocuments &automatski)
{
    return core::postingStep(QStringLiteral("Greška kod knjiženja međuskladišnice"), [&] {
        const QList<MovedLine> lines = linesToMove(db, p, automatski);
        // Services and packaging stay where they are: nothing to move.
        if (lines.isEmpty())
            return 0;
        const QList<TransferredGoods> groups = groupsOf(lines);
        const double vrijednost = vrijednostRobe(groups);

        TransferReceivingNote note;
        note.skladiste = p.skladiste;
        note.godina = p.godina;
        note.brojMeduskladisnice = core::NoviBroj(db, core::Dokument::Meduskladisnica, p.skladisteZaliha, p.godina);
        note.brojPrimke = core::NoviBrojPrimke(db, p.skladiste, p.godina, 2);
        note.skladisteZaliha
            = db.scalar(QStringLiteral("SELECT NAZIV FROM SKLADISTA WHERE SIFRA = ?"), { p.skladisteZaliha }).toString();
        note.datum = p.datum;
        note.skladisnaMetoda = p.skladisnaMetoda;

        TradeBookRow row;
        row.skladiste = p.skladisteZaliha;
        row.godina = p.godina;
        row.tipDokumenta = QStringLiteral("MEĐUSKLADIŠNICA");
        row.brojDokumenta = note.brojMeduskladisnice;
        row.datum = p.datum;
        row.opis = QStringLiteral("MEĐUSKLADIŠNICA %1 ").arg(note.brojMeduskladisnice);
        row.nabavaVrijednost = -vrijednost;
        const int rbr = appendWholesaleRow(db, row);
        db.exec(QStringLiteral("INSERT INTO MEDUSKLADISNICE (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, "
                               "ODREDISNO_SKLADISTE, BROJ_ODREDISNE_PRIMKE, DATUM, RBR_TK) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            { p.skladisteZaliha, p.godina, note.brojMeduskladisnice, p.skladiste, note.brojPrimke,
                db::isoDate(p.datum), rbr });

        // Each line is tested against its lot as the lines before it left it.
        for (const MovedLine &l : lines)
            takeOffStockLot(db, p, note.brojMeduskladisnice, l);
        KnjiziPrimkuMeduskladisnice(db, note, groups);
        return note.brojPrimke;
    });
}

} // namespace velto::stock
