#include "pos/receiptlines.h"

#include "core/money.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "pos/lotholds.h"
#include "pos/receiptposting.h"
#include "stock/lotdeduction.h"
#include "stock/stocklots.h"

#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace velto::pos {

namespace {

// The posted lines take the temporary lines' first 25 columns as they are.
const QString lineColumns = QStringLiteral(
    "SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, "
    "NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS, CIJENA_BEZ_RABATA, VRIJEDNOST_BEZ_RABATA, \"RABAT_%\", RABAT_IZNOS, "
    "CIJENA_, VRIJEDNOST_, GRUPA_POREZA, \"POREZ_%\", POREZ_IZNOS, UKUPNO_, TIP_OPOREZIVANJA, OPIS, RBR_STAVKE");
const QString employeeColumns
    = QStringLiteral("SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, DJELATNIK");

// Each line is tested against its lot as the lines before it left it.
// After a transfer the goods came in free while the till's hold lies on
// the stock warehouse's lot: they leave this lot's free quantity too. The
// work order's products are held on their lot already.
void skiniSaZaliha(db::Database &db, const ReceiptPosting &p, const AutomaticDocuments &automatski)
{
    const bool preneseno = automatski.brojPrimkeMeduskladisnice != 0;
    QSqlQuery lines = db.select(QStringLiteral("SELECT SIFRA, BROJ_PRIMKE, KOLICINA FROM STAVKE_RACUNA_PRIVREMENO "
                                               "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART'"),
        { p.multiuser });
    while (lines.next()) {
        const int artikal = lines.value(0).toInt();
        const int lot = lines.value(1).toInt();
        const double kolicina = lines.value(2).toDouble();
        stock::skiniSLota(db, p.skladiste, p.godina, lot, artikal, kolicina);
        if (preneseno && !automatski.proizveden(artikal, lot))
            holdOnLot(db, p.skladiste, p.godina, lot, artikal, kolicina);
    }
}

// Column positions of a temporary line read with all its columns.
enum LineColumn {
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
    if (into[cTipOporezivanja].toInt() != line[cTipOporezivanja].toInt())
        throw Error(QStringLiteral("Tip oporezivanja je različit za isti artikal po dvije različite primke"));
    const auto add = [&](int c) { into[c] = into[c].toDouble() + line[c].toDouble(); };
    const auto mean = [&](int c) { into[c] = (into[c].toDouble() + line[c].toDouble()) / 2; };
    add(cKolicina);
    add(cNabavnaVrijednost);
    const double kolicina = into[cKolicina].toDouble();
    if (kolicina == 0)
        throw Error(QStringLiteral("Ukupna količina artikla %1 na računu je 0, pa mu se ne može izračunati cijena.")
                        .arg(stock::nazivArtiklaPoSifri(db, into[cSifra].toInt())));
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
void naNabavnuCijenuLota(db::Database &db, const ReceiptPosting &p, QVariantList &line)
{
    const QVariant cijena = db.scalar(QStringLiteral("SELECT \"NABAVNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? "
                                                     "AND GODINA = ? AND BROJ_PRIMKE = 0 AND SIFRA_ARTIKLA = ?"),
        { p.skladiste, p.godina, line[cSifra] });
    if (!cijena.isValid() || cijena.isNull() || core::samePrice(cijena.toDouble(), line[cNabavnaCijena].toDouble()))
        return;
    const double nabavnaVrijednost = line[cKolicina].toDouble() * cijena.toDouble();
    const double ruc = line[cVrijednost].toDouble() - nabavnaVrijednost;
    line[cNabavnaCijena] = cijena.toDouble();
    line[cNabavnaVrijednost] = nabavnaVrijednost;
    line[cRucIznos] = ruc;
    line[cRucPosto] = nabavnaVrijednost != 0 ? ruc / nabavnaVrijednost * 100 : 0;
}

// The goods the automatic transfer brought lie in one lot per article
// here: the lines of an article become one line on it, and every other
// line of the till names that lot (services and packaging too, with their
// employees, so that these still name their line). The work order's lines
// stay on the products' lot.
void spojiStavkePreneseneRobe(db::Database &db, const ReceiptPosting &p, const AutomaticDocuments &automatski)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT %1, Multiuser_sifra FROM STAVKE_RACUNA_PRIVREMENO "
                                         "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART' ORDER BY SKLADISTE, IRA, "
                                         "GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, RBR_STAVKE, BROJ_PRIMKE")
                              .arg(lineColumns),
        { p.multiuser });
    QList<QVariantList> merged;
    QList<QVariantList> produced;
    while (q.next()) {
        QVariantList line;
        for (int c = 0; c < allLineColumns; ++c)
            line << q.value(c);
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
    const int lot = automatski.lotPrijenosa(p.skladisnaMetoda);
    for (QVariantList &line : merged) {
        line[cBrojPrimke] = lot;
        if (lot == 0)
            naNabavnuCijenuLota(db, p, line);
    }
    db.exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART'"),
        { p.multiuser });
    const QString marks = QStringList(allLineColumns, QStringLiteral("?")).join(QStringLiteral(", "));
    for (const QVariantList &line : merged + produced)
        db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (%1, Multiuser_sifra) VALUES (%2)")
                    .arg(lineColumns, marks),
            line);
    db.exec(QStringLiteral("UPDATE STAVKE_RACUNA_PRIVREMENO SET BROJ_PRIMKE = ? WHERE Multiuser_sifra = ? "
                           "AND TIP_STAVKE <> 'ART'"),
        { lot, p.multiuser });
    db.exec(QStringLiteral("UPDATE STAVKE_RACUNA_DJELATNICI_PRIVREMENO SET BROJ_PRIMKE = ? WHERE Multiuser_sifra = ?"),
        { lot, p.multiuser });
}

} // namespace

void KnjiziStavkeRacuna(
    db::Database &db, const ReceiptPosting &p, int brojRacuna, bool skidanje, const AutomaticDocuments &automatski)
{
    core::postingStep(QStringLiteral("Greška kod knjiženja stavki računa"), [&] {
        if (automatski.brojPrimkeMeduskladisnice != 0)
            spojiStavkePreneseneRobe(db, p, automatski);
        if (skidanje)
            skiniSaZaliha(db, p, automatski);
        // The employees follow their service line to the posted number, so
        // that they still name it when a taken number was replaced.
        db.exec(QStringLiteral("UPDATE STAVKE_RACUNA_PRIVREMENO SET BROJ_RACUNA = ? WHERE Multiuser_sifra = ?"),
            { brojRacuna, p.multiuser });
        db.exec(QStringLiteral("UPDATE STAVKE_RACUNA_DJELATNICI_PRIVREMENO SET BROJ_RACUNA = ? WHERE Multiuser_sifra = ?"),
            { brojRacuna, p.multiuser });
        db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?")
                    .arg(p.sumiranje ? QLatin1String("STAVKE_RACUNA_DETALJNO") : QLatin1String("STAVKE_RACUNA"),
                        lineColumns),
            { p.multiuser });
        // Detailed receipts keep no employees.
        if (!p.sumiranje)
            db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_DJELATNICI (%1) SELECT %1 FROM "
                                   "STAVKE_RACUNA_DJELATNICI_PRIVREMENO WHERE Multiuser_sifra = ?")
                        .arg(employeeColumns),
                { p.multiuser });
        // Goods that left the lots, or leave them with the day's deferred
        // deduction, stay held; a book that takes nothing off stock gives
        // the holds back, or the lots' free quantity would fall for good.
        if (!skidanje && !p.naknadnoSkidanje)
            releaseHolds(db, p.multiuser, p.skladisteZaliha, p.godina);
        db.exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"), { p.multiuser });
        db.exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_DJELATNICI_PRIVREMENO WHERE Multiuser_sifra = ?"),
            { p.multiuser });
    });
}

} // namespace velto::pos
