/*
 * Rewrites a sale's temporary article lines after an automatic transfer and takes line quantities
 * off the document warehouse's lots. The merge reads the window's lines, folds them in memory,
 * deletes the stored ones and inserts the result. The stock steps then read article, lot and
 * quantity afresh from the same table, so after a transfer the merge has to come first, or they
 * would look for the goods on the lots the lines named before. What the steps share is that table,
 * picked by the window's code.
 */
#include "stock/engine/salelinelots.h"

#include "core/money.h"
#include "db/database.h"
#include "db/error.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/salefromstock.h"
#include "stock/engine/salesline.h"

#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace velto::stock {

namespace {

// Column positions of a temporary line read with all its columns.
enum LineColumn {
    // Positions follow the column order of salesLineColumns, with Multiuser_sifra appended as the
    // 26th value at position 25. A column added or moved there shifts the positions after it here
    // as well.
    cBrojRacuna = 3,
    cSifra = 5,
    cBrojPrimke,
    cKolicina,
    cNabavnaCijena,
    cNabavnaVrijednost,
    cRucPosto,
    cRucIznos,
    cCijenaBezRabata,
    cVrijednostBezRabata,
    cRabatPosto,
    cRabatIznos,
    cCijena,
    cVrijednost,
    cPorezIznos = 20,
    cUkupno,
    cTipOporezivanja,
    allLineColumns = 26
};

// Folds a further line of the article into its first one: quantities,
// values and amounts add up, prices follow from them, and the two
// percentages take the plain mean, as the merged receipts always had.
void foldLine(db::Database &db, QVariantList &into, const QVariantList &line)
{
    // Tested before the first addition, since one line can carry one kind of taxation and the tax
    // amounts below are simply added.
    if (into[cTipOporezivanja].toInt() != line[cTipOporezivanja].toInt())
        throw Error(QStringLiteral("Tip oporezivanja je različit za isti artikal po dvije različite primke"));
    const auto add = [&](int c) { into[c] = into[c].toDouble() + line[c].toDouble(); };
    const auto mean = [&](int c) { into[c] = (into[c].toDouble() + line[c].toDouble()) / 2; };
    add(cKolicina);
    add(cNabavnaVrijednost);
    // Read after the quantities were added, because the three prices below divide by the total.
    // Lines of 2 at 10 and 3 at 20 hold a purchase value of 80, so the merged price is 80 / 5 =
    // 16, not the mean of 15.
    const double kolicina = into[cKolicina].toDouble();
    // Quantities of 2 and -2 cancel out and end here, ahead of the divisions.
    if (kolicina == 0)
        throw Error(QStringLiteral("Ukupna količina artikla %1 na računu je 0, pa mu se ne može izračunati cijena.")
                        .arg(nazivArtiklaPoSifri(db, into[cSifra].toInt())));
    into[cNabavnaCijena] = into[cNabavnaVrijednost].toDouble() / kolicina;
    mean(cRucPosto);
    add(cRucIznos);
    add(cVrijednostBezRabata);
    into[cCijenaBezRabata] = into[cVrijednostBezRabata].toDouble() / kolicina;
    mean(cRabatPosto);
    add(cRabatIznos);
    add(cVrijednost);
    into[cCijena] = into[cVrijednost].toDouble() / kolicina;
    add(cPorezIznos);
    add(cUkupno);
}

// Under the one-lot methods the transfer's note averaged the goods into
// lot 0 with what the warehouse held there. The line leaves that lot at its
// purchase price as it now stands, as a line entered on it would, and its
// margin follows; at the price the goods came with it stays as merged.
void naNabavnuCijenuLota(db::Database &db, const SaleFromStock &p, QVariantList &line)
{
    const QVariant cijena = db.scalar(QStringLiteral("SELECT \"NABAVNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? "
                                                     "AND GODINA = ? AND BROJ_PRIMKE = 0 AND SIFRA_ARTIKLA = ?"),
        { p.skladiste, p.godina, line[cSifra] });
    // A missing lot, an empty price or one equal to the line's leaves the merged figures
    // untouched.
    if (!cijena.isValid() || cijena.isNull() || core::samePrice(cijena.toDouble(), line[cNabavnaCijena].toDouble()))
        return;
    const double nabavnaVrijednost = line[cKolicina].toDouble() * cijena.toDouble();
    // The selling value stays and the margin takes up the difference: 5 pieces sold for 100 with a
    // lot price of 12 give a purchase value of 60, a margin of 40 and 66.67 percent.
    const double ruc = line[cVrijednost].toDouble() - nabavnaVrijednost;
    line[cNabavnaCijena] = cijena.toDouble();
    line[cNabavnaVrijednost] = nabavnaVrijednost;
    line[cRucIznos] = ruc;
    // Goods with no purchase value take 0 percent in place of a division by zero.
    line[cRucPosto] = nabavnaVrijednost != 0 ? ruc / nabavnaVrijednost * 100 : 0;
}

} // namespace

void SpojiStavkePreneseneRobe(db::Database &db, const SaleFromStock &p, const AutomaticDocuments &automatski)
{
    // The order decides which line survives: within a receipt and article the lowest RBR_STAVKE
    // comes first and keeps the columns foldLine does not touch, such as description and ordinal;
    // those of the later lines are dropped.
    QSqlQuery q = db.exec(QStringLiteral("SELECT %1, Multiuser_sifra FROM STAVKE_RACUNA_PRIVREMENO "
                                         "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART' ORDER BY SKLADISTE, IRA, "
                                         "GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, RBR_STAVKE, BROJ_PRIMKE")
                              .arg(salesLineColumns),
        { p.multiuser });
    QList<QVariantList> merged;
    QList<QVariantList> produced;
    while (q.next()) {
        QVariantList line;
        for (int c = 0; c < allLineColumns; ++c)
            line << q.value(c);
        // Judged on the lot the line still names, so this has to happen before the lot is
        // rewritten below. These lines are neither folded nor re-priced.
        if (automatski.proizveden(line[cSifra].toInt(), line[cBrojPrimke].toInt())) {
            produced << line;
            continue;
        }
        auto first = std::find_if(merged.begin(), merged.end(), [&](const QVariantList &m) {
            return m[cBrojRacuna].toInt() == line[cBrojRacuna].toInt() && m[cSifra].toInt() == line[cSifra].toInt();
        });
        if (first == merged.end())
            merged << line;
        else
            foldLine(db, *first, line);
    }
    q.finish();
    // Zero under the one-lot methods, which also sends each merged line through the purchase-price
    // step; a note's number under "FIFO" leaves the merged price as it is.
    const int lot = automatski.lotPrijenosa(p.skladisnaMetoda);
    for (QVariantList &line : merged) {
        line[cBrojPrimke] = lot;
        if (lot == 0)
            naNabavnuCijenuLota(db, p, line);
    }
    // The stored article lines go before the insert, since the two lists in memory replace them,
    // produced ones included. Lines of other kinds stay in place and change their lot further
    // down.
    db.exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART'"),
        { p.multiuser });
    // One mark for each of the 26 values; the last is the window's code read with the line, so the
    // lines return under the same code.
    const QString marks = QStringList(allLineColumns, QStringLiteral("?")).join(QStringLiteral(", "));
    for (const QVariantList &line : merged + produced)
        db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (%1, Multiuser_sifra) VALUES (%2)")
                    .arg(salesLineColumns, marks),
            line);
    db.exec(QStringLiteral("UPDATE STAVKE_RACUNA_PRIVREMENO SET BROJ_PRIMKE = ? WHERE Multiuser_sifra = ? "
                           "AND TIP_STAVKE <> 'ART'"),
        { lot, p.multiuser });
    for (const char *table : { "STAVKE_RACUNA_DJELATNICI_PRIVREMENO", "STAVKE_RACUNA_DODATNI_PODACI_PRIVREMENO" })
        db.exec(QStringLiteral("UPDATE %1 SET BROJ_PRIMKE = ? WHERE Multiuser_sifra = ?").arg(QLatin1String(table)),
            { lot, p.multiuser });
}

namespace {

struct ArticleLine
{
    int artikal = 0;
    int lot = 0;
    double kolicina = 0;
};

// Collects the rows before returning them, so the callers change the lots with no query over the
// lines still open.
QList<ArticleLine> articleLines(db::Database &db, int multiuser)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT SIFRA, BROJ_PRIMKE, KOLICINA FROM STAVKE_RACUNA_PRIVREMENO "
                                           "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART'"),
        { multiuser });
    QList<ArticleLine> lines;
    while (q.next())
        lines << ArticleLine { q.value(0).toInt(), q.value(1).toInt(), q.value(2).toDouble() };
    return lines;
}

} // namespace

void SkiniStavkeSaZaliha(db::Database &db, const SaleFromStock &p, const AutomaticDocuments &automatski)
{
    for (const ArticleLine &l : articleLines(db, p.multiuser))
        skiniSLota(db, p.skladiste, p.godina, l.lot, l.artikal, l.kolicina);
    ZadrziPrenesenuRobu(db, p, automatski);
}

void ZadrziPrenesenuRobu(db::Database &db, const SaleFromStock &p, const AutomaticDocuments &automatski)
{
    if (automatski.brojPrimkeMeduskladisnice == 0)
        return;
    // Goes by the lot the line names now, so the merge must already have put the moved lines on
    // their new lot.
    for (const ArticleLine &l : articleLines(db, p.multiuser))
        if (!automatski.proizveden(l.artikal, l.lot))
            holdOnLot(db, p.skladiste, p.godina, l.lot, l.artikal, l.kolicina);
}

} // namespace velto::stock
