/*
 * Turns an accepted article entry into a row of STAVKE_RACUNA_PRIVREMENO and keeps packaging and
 * the lot's hold in step with it. The entry first becomes a complete stock::SalesLine, which is
 * then inserted under the next line number or combined with the stored row and written back.
 * Callers ask postojecaStavka beforehand and pass its answer as `merge`, because the writing
 * functions do not look for a row themselves. A used vehicle takes a path of its own that never
 * merges, but ends in the same packaging and hold step.
 */
#include "sales/lines/articlelinewriter.h"

#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "sales/lines/usedvehicle.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/salesline.h"
#include "stock/engine/taxationtypes.h"
#include "stock/packaging/documentpackaging.h"

#include <QSqlQuery>

namespace velto::sales {

namespace {

// The percent the line is really taxed at. The stored percent and the tax amount both come from
// here, so they cannot disagree when the taxation type takes the tax off.
double rate(const ArticleLineEntry &e)
{
    return stock::taxesNothing(e.tipOporezivanja) ? 0 : e.stopaPoreza;
}

// The tax base, taken from the discount amount and not from its percent: a value of 200 with a
// discount of 20 gives 180.
double netValue(const ArticleLineEntry &e)
{
    return e.figures.vrijednost - e.figures.rabatIznos;
}

// Tax on the discounted value, left unrounded: 180 at 25 percent gives 45.
double tax(const ArticleLineEntry &e)
{
    return netValue(e) * (rate(e) / 100);
}

// The article's code is cast: compared bare, the partial index of the
// line key (which names a code) makes SQLite prepare the statement anew at
// every run. The lot's index bounds the look-up either way.
const QString keyCondition = QStringLiteral(
    "SKLADISTE = ? AND IRA = ? AND GODINA = ? AND BROJ_RACUNA = ? AND TIP_STAVKE = 'ART' AND SIFRA = CAST(? AS INTEGER) "
    "AND BROJ_PRIMKE = ? AND Multiuser_sifra = ?");

// The order must match the placeholders of keyCondition. A statement with placeholders of its own
// before the condition puts their values in front of these.
QVariantList keyValues(const stock::DocumentLines &d, const ArticleLineEntry &e)
{
    return { d.skladiste, d.ira, d.godina, d.brojRacuna, e.artikal, e.brojPrimke, d.multiuser };
}

// Fills only the figures and the description. The tax group, percent, type and line number stay
// unset in the result, which does no harm because storeMerged writes none of them.
stock::SalesLine storedLine(db::Database &db, const stock::DocumentLines &d, const ArticleLineEntry &e)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, \"RUC_%\", "
                                           "RUC_IZNOS, CIJENA_BEZ_RABATA, VRIJEDNOST_BEZ_RABATA, \"RABAT_%\", "
                                           "RABAT_IZNOS, CIJENA_, VRIJEDNOST_, POREZ_IZNOS, UKUPNO_, OPIS "
                                           "FROM STAVKE_RACUNA_PRIVREMENO WHERE ")
            + keyCondition,
        keyValues(d, e));
    // The row can be gone although the caller chose to merge; throwing here comes before anything
    // is written.
    if (!q.next())
        throw Error(QStringLiteral("Stavka artikla više nije na dokumentu."));
    stock::SalesLine l;
    // The positions follow the column list of the SELECT above, so a column added in the middle
    // shifts all that come after it.
    l.kolicina = q.value(0).toDouble();
    l.nabavnaCijena = q.value(1).toDouble();
    l.nabavnaVrijednost = q.value(2).toDouble();
    l.rucPosto = q.value(3).toDouble();
    l.rucIznos = q.value(4).toDouble();
    l.cijenaBezRabata = q.value(5).toDouble();
    l.vrijednostBezRabata = q.value(6).toDouble();
    l.rabatPosto = q.value(7).toDouble();
    l.rabatIznos = q.value(8).toDouble();
    l.cijena = q.value(9).toDouble();
    l.vrijednost = q.value(10).toDouble();
    l.porezIznos = q.value(11).toDouble();
    l.ukupno = q.value(12).toDouble();
    l.opis = q.value(13).toString();
    return l;
}

// Leaves the row's tax group, percent, type and line number as they are. That holds because a
// merge is meant only for a row of the same tax.
void storeMerged(db::Database &db, const stock::DocumentLines &d, const ArticleLineEntry &e, const stock::SalesLine &l)
{
    db.exec(QStringLiteral("UPDATE STAVKE_RACUNA_PRIVREMENO SET KOLICINA = ?, NABAVNA_CIJENA = ?, "
                           "NABAVNA_VRIJEDNOST = ?, \"RUC_%\" = ?, RUC_IZNOS = ?, CIJENA_BEZ_RABATA = ?, "
                           "VRIJEDNOST_BEZ_RABATA = ?, \"RABAT_%\" = ?, RABAT_IZNOS = ?, CIJENA_ = ?, VRIJEDNOST_ = ?, "
                           "POREZ_IZNOS = ?, UKUPNO_ = ?, OPIS = ? WHERE ")
            + keyCondition,
        QVariantList { l.kolicina, l.nabavnaCijena, l.nabavnaVrijednost, l.rucPosto, l.rucIznos, l.cijenaBezRabata,
            l.vrijednostBezRabata, l.rabatPosto, l.rabatIznos, l.cijena, l.vrijednost, l.porezIznos, l.ukupno, l.opis }
            + keyValues(d, e));
}

// The article's returnable packaging comes with the line, and the line
// holds its quantity of the lot.
void packagingAndHold(
    db::Database &db, const stock::DocumentLines &document, const ArticleLineEntry &entry, int skladisteZaliha)
{
    // Both calls take the entry's own quantity, also on a merge: adding 3 to a line of 5 passes 3,
    // not the total of 8.
    stock::UpisiAmbalazuRacuna(db, document, entry.artikal, entry.figures.kolicina);
    stock::holdOnLot(db, skladisteZaliha, document.godina, entry.brojPrimke, entry.artikal, entry.figures.kolicina);
}

} // namespace

// Two pieces at 100 with a 10 percent discount, bought for 120 in all and taxed at 25 percent,
// give a net value of 180, a margin of 60 or 50 percent, a net price of 90, tax of 45 and a total
// of 225.
stock::SalesLine novaStavka(const ArticleLineEntry &e, int rbr)
{
    const LineFigures &f = e.figures;
    const double n = netValue(e);
    stock::SalesLine l;
    l.tipStavke = QStringLiteral("ART");
    l.sifra = e.artikal;
    l.brojPrimke = e.brojPrimke;
    l.kolicina = f.kolicina;
    l.nabavnaCijena = f.nabavnaCijena;
    l.nabavnaVrijednost = f.nabavnaVrijednost;
    // Without a purchase value the percent has no base and is set to 0, while the margin amount
    // below is then the whole net value.
    l.rucPosto = f.nabavnaVrijednost == 0 ? 0 : (n / f.nabavnaVrijednost - 1) * 100;
    l.rucIznos = n - f.nabavnaVrijednost;
    l.cijenaBezRabata = f.cijena;
    l.vrijednostBezRabata = f.vrijednost;
    l.rabatPosto = f.rabatPosto;
    l.rabatIznos = f.rabatIznos;
    // Worked back from the net value, so price times quantity agrees with it. A quantity of 0
    // throws velto::Error here, before the line reaches the database.
    l.cijena = quotient(n, f.kolicina);
    l.vrijednost = n;
    l.grupaPoreza = e.grupaPoreza;
    l.porezPosto = rate(e);
    l.porezIznos = tax(e);
    l.ukupno = n + l.porezIznos;
    l.tipOporezivanja = e.tipOporezivanja;
    l.opis = e.opis;
    l.rbr = rbr;
    return l;
}

// The entry is made into a full line first, so that two lines of the same shape are added.
stock::SalesLine spojenaStavka(const stock::SalesLine &existing, const ArticleLineEntry &e)
{
    return stock::spojeneStavke(existing, novaStavka(e, existing.rbr));
}

// Built on the same condition as the merge's read and update, so all three address the same row.
QString upitPostojeceStavke()
{
    return QStringLiteral("SELECT GRUPA_POREZA, TIP_OPOREZIVANJA FROM STAVKE_RACUNA_PRIVREMENO WHERE ") + keyCondition;
}

// Both the group's name and the taxation type must match for SameTax. A NULL group reads as empty
// text and so equals an entry without a group.
ExistingLine postojecaStavka(db::Database &db, const stock::DocumentLines &d, const ArticleLineEntry &e)
{
    QSqlQuery q = db.select(upitPostojeceStavke(), keyValues(d, e));
    if (!q.next())
        return ExistingLine::None;
    return q.value(0).toString() == e.grupaPoreza && q.value(1).toInt() == e.tipOporezivanja ? ExistingLine::SameTax
                                                                                             : ExistingLine::OtherTax;
}

void UpisiStavkuRacunaPrivremeno(db::Database &db, const stock::DocumentLines &document, const ArticleLineEntry &entry,
    int skladisteZaliha, bool merge)
{
    db::Transaction transaction(db);
    upisiStavkuUTransakciji(db, document, entry, skladisteZaliha, merge);
    transaction.commit();
}

void upisiStavkuUTransakciji(db::Database &db, const stock::DocumentLines &document, const ArticleLineEntry &entry,
    int skladisteZaliha, bool merge)
{
    // Checked in debug builds only; in a release build the caller alone answers for the open
    // transaction.
    Q_ASSERT(db.inTransaction());
    // The stored row is read again here, so the sum rests on its figures inside this transaction
    // and not on those seen at the look-up.
    if (merge)
        storeMerged(db, document, entry, spojenaStavka(storedLine(db, document, entry), entry));
    else
        stock::upisiPrivremenuStavku(db, document, novaStavka(entry, stock::sljedeciRbrPrivremeneStavke(db, document)));
    packagingAndHold(db, document, entry, skladisteZaliha);
}

void UpisiPolovnoVoziloPrivremeno(db::Database &db, const stock::DocumentLines &document,
    const ArticleLineEntry &entry, double cijenaSPorezom, int skladisteZaliha)
{
    db::Transaction transaction(db);
    // No selling price or discount goes along from the figures; the selling side comes from
    // cijenaSPorezom alone.
    const UsedVehicle vozilo { entry.artikal, entry.brojPrimke, entry.figures.kolicina, entry.figures.nabavnaCijena,
        entry.figures.nabavnaVrijednost, entry.opis };
    UpisiPolovnoVozilo(db, document, vozilo, cijenaSPorezom, entry.tipOporezivanja, stock::sljedeciRbrPrivremeneStavke(db, document));
    // Done once with the entry's quantity, although the vehicle takes two lines.
    packagingAndHold(db, document, entry, skladisteZaliha);
    transaction.commit();
}

} // namespace velto::sales
