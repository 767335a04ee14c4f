/*
 * Posts an inter-warehouse transfer as one posting step. The target prices are settled first,
 * because they are part of the key by which lines are merged into groups. The groups then feed the
 * source's trade-book row and the receiving note of the target warehouse, while the unmerged lines
 * each go against their own lot. The header is inserted only after the note's number and the RBR
 * of the trade-book row are known, since it stores both.
 */
#include "stock/engine/transferposting.h"

#include "core/money.h"
#include "core/numbering.h"
#include "core/postingerror.h"
#include "core/retailprice.h"
#include "db/database.h"
#include "db/values.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/tradebook.h"

#include <algorithm>

namespace velto::stock {

namespace {

// The goods of one article at one purchase price, target price and margin
// go into the note as one, in the order of their first line.
QList<TransferredGoods> groupsOf(const QList<TransferLine> &lines)
{
    // Three pieces and then two of one article at equal prices and margin make one group of 5;
    // another margin starts a second group. Prices are compared through core::samePrice, the
    // margin exactly.
    QList<TransferredGoods> groups;
    for (const TransferLine &l : lines) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const TransferredGoods &g) {
            return g.artikal == l.goods.artikal && core::samePrice(g.nabavnaCijena, l.goods.nabavnaCijena)
                && core::samePrice(g.odredisnaCijena, l.goods.odredisnaCijena) && g.marza == l.goods.marza;
        });
        if (group == groups.end())
            groups.append(l.goods);
        else
            group->kolicina += l.goods.kolicina;
    }
    return groups;
}

// Reduces the lot first and then writes the line, so a refused deduction leaves no line behind it.
void takeOffStockLot(db::Database &db, const TransferDocument &d, const TransferLine &l)
{
    const TransferredGoods &g = l.goods;
    skiniSLotaPoCijeni(db, d.skladiste, d.godina, l.brojPrimke, g.artikal, g.kolicina, g.cijena);
    // The line takes its article's tax group as it is written, not by a
    // second write of every line after.
    const QString group = QStringLiteral("(SELECT g.%1 FROM ARTIKLI a JOIN GRUPE_POREZA g ON g.SIFRA = a.GRUPA_P "
                                         "WHERE a.SIFRA = ?)");
    // Both subqueries look the article up again, which is why its number ends the value list
    // twice. An article without a matching tax group gets NULL in both columns, and a line number
    // of 0 is stored as NULL too.
    db.exec(QStringLiteral("INSERT INTO STAVKE_MEDUSKLADISNICA (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, "
                           "SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, "
                           "VRIJEDNOST, ODREDISNA_CIJENA, ODREDISNA_VRIJEDNOST, MALOPRODAJNA_MARZA, RBR_STAVKE, "
                           "GRUPA_POREZA, \"POREZ_%\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, %1, %2)")
                .arg(group.arg(QStringLiteral("NAZIV")), group.arg(QStringLiteral("STOPA"))),
        { d.skladiste, d.godina, d.broj, g.artikal, l.brojPrimke, g.kolicina, g.nabavnaCijena, g.nabavnaVrijednost(),
            g.cijena, g.vrijednost(), g.odredisnaCijena, g.odredisnaVrijednost(), g.marza,
            l.rbrStavke != 0 ? QVariant(l.rbrStavke) : QVariant(), g.artikal, g.artikal });
}

} // namespace

int KnjiziMeduskladisnicu(db::Database &db, const TransferDocument &d, const QList<TransferLine> &given)
{
    return core::postingStep(QStringLiteral("Greška kod knjiženja međuskladišnice"), [&] {
        // The goods arrive at the price their lot there keeps.
        QList<TransferLine> lines = given;
        // Asked once for the target warehouse, as the answer holds for every line.
        const bool maloprodaja = core::maloprodajnoSkladiste(db, d.odrediste);
        for (TransferLine &l : lines)
            l.goods.odredisnaCijena
                = core::cijenaZaLot(db, maloprodaja, l.goods.artikal, l.goods.odredisnaCijena, l.goods.marza);
        const QList<TransferredGoods> groups = groupsOf(lines);

        TransferReceivingNote note;
        note.skladiste = d.odrediste;
        note.godina = d.godina;
        note.brojMeduskladisnice = d.broj;
        // The number is taken before the note exists because the transfer's header refers to it.
        note.brojPrimke = core::NoviBrojPrimke(db, d.odrediste, d.godina, 2);
        note.skladisteZaliha
            = db.scalar(QStringLiteral("SELECT NAZIV FROM SKLADISTA WHERE SIFRA = ?"), { d.skladiste }).toString();
        note.odrediste = d.odredisteNaziv;
        note.datum = d.datum;
        note.skladisnaMetoda = d.skladisnaMetoda;

        TradeBookRow row;
        row.skladiste = d.skladiste;
        row.godina = d.godina;
        row.tipDokumenta = QStringLiteral("MEĐUSKLADIŠNICA");
        row.brojDokumenta = d.broj;
        row.datum = d.datum;
        row.opis = QStringLiteral("MEĐUSKLADIŠNICA %1 %2").arg(d.broj).arg(d.odredisteNaziv);
        // The goods leave as negative goods in, not as goods out. With a balance of 1000 and goods
        // worth 200, the row carries -200 and the balance after it is 800.
        row.nabavaVrijednost = -vrijednostRobe(groups);
        const int rbr = appendWholesaleRow(db, row);
        db.exec(QStringLiteral("INSERT INTO MEDUSKLADISNICE (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, "
                               "ODREDISNO_SKLADISTE, BROJ_ODREDISNE_PRIMKE, DATUM, RBR_TK) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            { d.skladiste, d.godina, d.broj, d.odrediste, note.brojPrimke, db::isoDate(d.datum), rbr });

        // Each line is tested against its lot as the lines before it left it.
        for (const TransferLine &l : lines)
            takeOffStockLot(db, d, l);
        KnjiziPrimkuMeduskladisnice(db, note, groups);
        return note.brojPrimke;
    });
}

} // namespace velto::stock
