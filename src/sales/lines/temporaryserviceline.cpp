/*
 * Writes a service entry as a temporary line of a sales document, either as a new line or added to
 * one with the same key. The same lookup first tells a caller whether such a line exists and then,
 * inside the transaction, finds it again for the write. The line and its employees are committed
 * together.
 */
#include "sales/lines/temporaryserviceline.h"

#include "core/money.h"
#include "db/database.h"
#include "db/transaction.h"
#include "stock/engine/salesline.h"

#include <QSqlQuery>

namespace velto::sales {

namespace {

// The rowid finds the line again to change it; PostgreSQL has none, so
// the line is found by its key, line number included.
const QString existingLineSql = QStringLiteral(
    "SELECT RBR_STAVKE, KOLICINA, RUC_IZNOS, VRIJEDNOST_BEZ_RABATA, RABAT_IZNOS, VRIJEDNOST_, POREZ_IZNOS, UKUPNO_, "
    "OPIS FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ? AND SKLADISTE = ? AND GODINA = ? AND IRA = ? "
    "AND BROJ_RACUNA = ? AND TIP_STAVKE = 'USL' AND SIFRA = ? AND BROJ_PRIMKE = 0 AND GRUPA_POREZA = ? "
    "AND TIP_OPOREZIVANJA = ? ORDER BY RBR_STAVKE");

// The order must match the placeholders of both the SELECT and the UPDATE's WHERE; a change to the
// key has to be made in all three. Tax group and taxation type belong to it, so one service under
// two tax groups keeps two lines.
QVariantList lineKey(const stock::DocumentLines &document, const ServiceEntry &entry)
{
    return { document.multiuser, document.skladiste, document.godina, document.ira, document.brojRacuna,
        entry.usluga, entry.grupaPoreza, entry.tipOporezivanja };
}

// The entry added to the line: quantities, values, discount, tax and
// total summed, the prices and the discount share of the sums.
void addToLine(db::Database &db, const stock::DocumentLines &document, const ServiceEntry &entry,
    const stock::SalesLine &added, QSqlQuery &line)
{
    // The column numbers here and below follow the SELECT list: 1 is the quantity, 3 the value
    // before discount, 8 the description. Both sums are tested because they are divisors further
    // down. The value can be zero with a quantity left: 1 at 100 plus 2 at -50 gives quantity 3
    // and value 0.
    const double kolicina = core::sumQuantities(line.value(1).toDouble(), added.kolicina);
    if (kolicina == 0)
        throw ServiceLineError(QStringLiteral("Usluga se ne može dodati na postojeću stavku: količina bi bila nula."));
    const double vrijednostBezRabata = line.value(3).toDouble() + added.vrijednostBezRabata;
    if (vrijednostBezRabata == 0)
        throw ServiceLineError(
            QStringLiteral("Usluga se ne može dodati na postojeću stavku: vrijednost bi bila nula."));
    const double rabatIznos = line.value(4).toDouble() + added.rabatIznos;
    const double vrijednost = line.value(5).toDouble() + added.vrijednost;
    const QString opis = line.value(8).toString();
    // Prices and percentage are derived from the sums, not averaged. A line of 2 at 50 with 20 %
    // discount plus 2 at 150 without gives quantity 4, value 400, price 100, discount 20 or 5 %,
    // net value 380 and net price 95.
    QVariantList values { kolicina, line.value(2).toDouble() + added.vrijednost, vrijednostBezRabata,
        vrijednostBezRabata / kolicina, rabatIznos, rabatIznos / vrijednostBezRabata * 100, vrijednost,
        vrijednost / kolicina, line.value(6).toDouble() + added.porezIznos,
        line.value(7).toDouble() + added.vrijednost + added.porezIznos,
        opis.isEmpty() ? added.opis : opis + QStringLiteral(", ") + added.opis };
    // The line number, last in the WHERE, limits the update to the first matching line when
    // several share the key.
    values << lineKey(document, entry) << line.value(0);
    db.exec(QStringLiteral("UPDATE STAVKE_RACUNA_PRIVREMENO SET KOLICINA = ?, NABAVNA_VRIJEDNOST = 0, "
                           "NABAVNA_CIJENA = 0, RUC_IZNOS = ?, \"RUC_%\" = 100, VRIJEDNOST_BEZ_RABATA = ?, "
                           "CIJENA_BEZ_RABATA = ?, RABAT_IZNOS = ?, \"RABAT_%\" = ?, VRIJEDNOST_ = ?, CIJENA_ = ?, "
                           "POREZ_IZNOS = ?, UKUPNO_ = ?, OPIS = ? WHERE Multiuser_sifra = ? AND SKLADISTE = ? "
                           "AND GODINA = ? AND IRA = ? AND BROJ_RACUNA = ? AND TIP_STAVKE = 'USL' AND SIFRA = ? "
                           "AND BROJ_PRIMKE = 0 AND GRUPA_POREZA = ? AND TIP_OPOREZIVANJA = ? AND RBR_STAVKE = ?"),
        values);
}

} // namespace

bool hasTemporaryServiceLine(db::Database &db, const stock::DocumentLines &document, const ServiceEntry &entry)
{
    return db.exec(existingLineSql, lineKey(document, entry)).next();
}

// The choice for an existing line matters only if one is found; otherwise a new line is inserted.
// With a choice other than AddTo the found line stays as it is, but the employees are still
// written. A refusal while adding throws before the commit.
void UpisiUsluguPrivremeno(db::Database &db, const stock::DocumentLines &document, const ServiceEntry &entry,
    ExistingServiceLine existing)
{
    db::Transaction transaction(db);
    stock::SalesLine line = serviceSalesLine(entry);
    QSqlQuery existingLine = db.exec(existingLineSql, lineKey(document, entry));
    if (!existingLine.next()) {
        line.rbr = stock::sljedeciRbrPrivremeneStavke(db, document);
        stock::upisiPrivremenuStavku(db, document, line);
    } else if (existing == ExistingServiceLine::AddTo) {
        addToLine(db, document, entry, line, existingLine);
    }
    // Only one row was fetched, so the SELECT may still be active; it is released before the next
    // writes, and only after the addition has read its values.
    existingLine.finish();
    stock::upisiPrivremeneDjelatnike(db, document, entry.usluga, entry.djelatnici);
    transaction.commit();
}

} // namespace velto::sales
