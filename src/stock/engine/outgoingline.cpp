/*
 * Checks lines of an outgoing document against their lots and gives their goods back to those
 * lots. An OutgoingLots object serves one document: it reads the lots, the document's price change
 * and that change's old prices on first need and remembers them for later lines. provjeri looks
 * for a later stock-taking and then goes on to provjeriCijenu; vrati makes neither check and
 * writes the quantities. The first three functions build such an object for a single call.
 */
#include "stock/engine/outgoingline.h"

#include "core/money.h"
#include "db/database.h"
#include "db/error.h"
#include "stock/engine/lateruse.h"
#include "stock/engine/lotdeduction.h"

#include <QSqlQuery>

namespace velto::stock {

OutgoingCheck provjeriIzlaznuStavku(db::Database &db, const OutgoingDocument &document, const OutgoingLine &line)
{
    // The object lives for this one call, so nothing is remembered for the next line; a caller
    // with many lines can keep one OutgoingLots instead.
    return OutgoingLots(db, document).provjeri(line);
}

OutgoingCheck provjeriCijenuIzlaza(db::Database &db, const OutgoingDocument &document, const OutgoingLine &line)
{
    return OutgoingLots(db, document).provjeriCijenu(line);
}

void vratiNaLot(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal, double kolicina)
{
    // vrati uses just the warehouse and year of the document, so the two zeros have no effect.
    OutgoingLots(db, { skladiste, godina, 0, 0 }).vrati(brojPrimke, artikal, kolicina);
}

OutgoingLots::OutgoingLots(db::Database &db, const OutgoingDocument &document)
    : m_db(db)
    , m_document(document)
{ }

OutgoingCheck OutgoingLots::provjeri(const OutgoingLine &line)
{
    OutgoingCheck check;
    // Every stock-taking of the lot after the document counts, not the
    // latest one only.
    const LotUseSearch afterTheDocument { .skladiste = m_document.skladiste,
        .godina = m_document.godina,
        .brojPrimke = line.brojPrimke,
        .sifraArtikla = line.artikal,
        .nakonRbrTk = m_document.rbrTk };
    if (laterUseOfLots(m_db, afterTheDocument, { LotUser::Inventura })) {
        // The other fields of the result keep their initial values, as the lot has not been read
        // yet.
        check.refusal = OutgoingRefusal::LaterStockTaking;
        return check;
    }
    return provjeriCijenu(line);
}

OutgoingCheck OutgoingLots::provjeriCijenu(const OutgoingLine &line)
{
    OutgoingCheck check;
    const Lot *naLotu = lot(line.brojPrimke, line.artikal);
    if (!naLotu)
        return check;
    check.lotExists = true;
    check.cijenaLota = core::round10(naLotu->veleprodajnaCijena);
    // A moved purchase price is only reported; it sets no refusal.
    check.purchasePriceMoved = !core::samePrice(naLotu->nabavnaCijena, line.nabavnaCijena);

    check.cijenaIzlaza = core::round10(line.cijenaBezRabata);
    if (m_document.izmjenaCijena != 0) {
        // Asked once per object and remembered, whichever way the answer falls.
        if (!m_izmjenaProknjizena)
            m_izmjenaProknjizena = m_db.scalar(QStringLiteral("SELECT 1 FROM IZMJENE_CIJENA WHERE SKLADISTE = ? "
                                                              "AND GODINA = ? AND BROJ_IZMJENE_CIJENA = ?"),
                                           { m_document.skladiste, m_document.godina, m_document.izmjenaCijena })
                                       .isValid();
        if (!*m_izmjenaProknjizena) {
            check.refusal = OutgoingRefusal::PriceChangeGone;
            return check;
        }
        // A levelled line left at the lot's price before the change.
        if (const std::optional<double> stara = staraCijena(line.brojPrimke, line.artikal))
            check.cijenaIzlaza = core::round10(*stara);
    }
    // A line sold at 8 whose price change recorded an old price of 10 left the lot at 10, so a lot
    // now at 10 is accepted and one at 8 refused. Without a price change the line's own 8 is
    // compared.
    if (!core::samePrice(check.cijenaIzlaza, check.cijenaLota))
        check.refusal = OutgoingRefusal::OtherPrice;
    return check;
}

void OutgoingLots::vrati(int brojPrimke, int artikal, double kolicina)
{
    Lot *naLotu = lot(brojPrimke, artikal);
    if (!naLotu)
        throw Error(QStringLiteral("Napravljen je storno primke po kojoj je ušao artikal %1")
                        .arg(nazivArtiklaPoSifri(m_db, artikal)));
    const LotQuantities left = vratiNaProcitaniLot(
        m_db, m_document.skladiste, m_document.godina, brojPrimke, artikal, kolicina, naLotu->kolicina, naLotu->slobodno);
    // A later line of the same lot starts from what this one left.
    naLotu->kolicina = left.naLotu;
    // With 5 on hand and 3 free, two lines of 2 give 7 and 5, then 9 and 7; without this step the
    // second line would write 7 and 5 again.
    naLotu->slobodno = left.slobodno;
}

// Of a lot with 5 on hand and 1 free, taking 2 off again is refused, because the free 1 does not
// cover it.
LotQuantities vratiNaProcitaniLot(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal,
    double kolicina, double naLotu, double slobodno)
{
    // A line of goods taken back (a negative quantity) takes them off the
    // lot again: as a sale, only what the lot holds and no open document
    // holds of it.
    if (kolicina < 0 && !(core::coversQuantity(naLotu, -kolicina) && core::coversQuantity(slobodno, -kolicina)))
        throw Error(QStringLiteral("Nedovoljna količina artikla ") + nazivArtiklaPoSifri(db, artikal));
    const LotQuantities left { core::round10(naLotu + kolicina), core::round10(slobodno + kolicina) };
    // The row gets whole new quantities, not a difference, so the quantities the caller read must
    // still be current when this runs.
    db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = ?, KOLICINA_PRIVREMENO = ? WHERE SKLADISTE = ? AND GODINA = ? "
                           "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        { left.naLotu, left.slobodno, skladiste, godina, brojPrimke, artikal });
    return left;
}

OutgoingLots::Lot *OutgoingLots::lot(int brojPrimke, int artikal)
{
    const LotKey key { brojPrimke, artikal };
    auto found = m_lots.find(key);
    if (found == m_lots.end()) {
        QSqlQuery q = m_db.select(QStringLiteral("SELECT \"VELEPRODAJNA CIJENA\", \"NABAVNA CIJENA\", "
                                                 "COALESCE(KOLICINA, 0), COALESCE(KOLICINA_PRIVREMENO, 0) FROM NABAVE "
                                                 "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                                                 "AND SIFRA_ARTIKLA = ?"),
            { m_document.skladiste, m_document.godina, brojPrimke, artikal });
        std::optional<Lot> read;
        if (q.next())
            read = Lot { q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble() };
        q.finish();
        // A lot that does not exist is remembered too, as an empty entry, so it is not looked up
        // again.
        found = m_lots.insert(key, read);
    }
    return found->has_value() ? &**found : nullptr;
}

std::optional<double> OutgoingLots::staraCijena(int brojPrimke, int artikal)
{
    // The map is created before its rows are read, so a change without rows is not read again for
    // each line.
    if (!m_stareCijene) {
        // The change's rows in one read; should a lot have two, the first
        // found stands, as a look-up of the one lot would take it.
        m_stareCijene.emplace();
        QSqlQuery q = m_db.select(QStringLiteral("SELECT BROJ_PRIMKE, ARTIKAL, STARA_CIJENA FROM STAVKE_IZMJENA_CIJENA "
                                                 "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_IZMJENE_CIJENA = ?"),
            { m_document.skladiste, m_document.godina, m_document.izmjenaCijena });
        while (q.next()) {
            const LotKey key { q.value(0).toInt(), q.value(1).toInt() };
            if (!m_stareCijene->contains(key))
                m_stareCijene->insert(key, q.value(2).toDouble());
        }
    }
    const auto found = m_stareCijene->constFind({ brojPrimke, artikal });
    // Without a row for this lot the line keeps its own price in provjeriCijenu.
    if (found == m_stareCijene->constEnd())
        return std::nullopt;
    return *found;
}

} // namespace velto::stock
