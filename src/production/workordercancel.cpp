/*
 * Cancels a posted work order by taking back, step by step, what its posting left behind. The
 * header is read first, since its receiving note and trade-book number steer the rest. Then the
 * products' note is deleted, later use of the lots is checked, the materials go back to their
 * lots, and the book row, the lines and the header are removed. Prices are worked out again only
 * after that. One transaction spans it all, so a refusal thrown halfway, even after the note was
 * deleted, leaves the order as it was.
 */
#include "production/workordercancel.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/transaction.h"
#include "purchasing/receivingnotedeletion.h"
#include "stock/engine/averageprices.h"
#include "stock/engine/lateruse.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/outgoingline.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/tradebook.h"

#include <QList>
#include <QSqlQuery>

namespace velto::production {

namespace {

// A material line as it was posted. The article and the receipt number together lead to its lot,
// and the two prices are compared with that lot before the goods go back.
struct Material
{
    int artikal = 0;
    int brojPrimke = 0;
    double kolicina = 0;
    double nabavnaCijena = 0;
    double prodajnaCijena = 0;
};

// The values in `order` must come as warehouse, year and number, the order of the placeholders.
// The rows are read out in full, so the caller can change and delete records with no query still
// open on the lines.
QList<Material> materialsOf(db::Database &db, const OrderKind &kind, const QVariantList &order)
{
    QSqlQuery q
        = db.select(QStringLiteral("SELECT SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, PRODAJNA_CIJENA "
                                   "FROM %1 WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_RADNOG_NALOGA = ?")
                        .arg(kind.stavke),
            order);
    QList<Material> lines;
    while (q.next())
        lines << Material { q.value(0).toInt(), q.value(1).toInt(), q.value(2).toDouble(), q.value(3).toDouble(),
            q.value(4).toDouble() };
    return lines;
}

// A price as the refusal shows it: to 10 decimals, no trailing zeros.
QString plainPrice(double price)
{
    return core::formatNumber(core::round10(price));
}

} // namespace

void StornirajRadniNalog(db::Database &db, const PostedWorkOrderKey &k, bool bezPrimke, bool debugMode)
{
    const OrderKind &kind = *k.kind;
    db::Transaction transaction(db);
    const QVariantList order { k.skladiste, k.godina, k.broj };
    QSqlQuery header = db.select(QStringLiteral("SELECT ODREDISNO_SKLADISTE, BROJ_PRIMKE, RBR_TK FROM %1 "
                                                "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_RADNOG_NALOGA = ?")
                                     .arg(kind.zaglavlja),
        order);
    if (!header.next())
        throw RefusedWorkOrderCancel(QStringLiteral("Ne postoji proknjiženi %1 broj %2").arg(kind.naziv).arg(k.broj));
    const int odrediste = header.value(0).toInt();
    const int brojPrimke = header.value(1).toInt();
    const int rbrTk = header.value(2).toInt();
    header.finish();

    // The products' note lies in the destination warehouse, not in the one the materials came
    // from, but in the same year as the order.
    const bool noteThere = db.scalar(QStringLiteral("SELECT 1 FROM PRIMKE WHERE SKLADISTE = ? AND GODINA = ? "
                                                    "AND \"BROJ PRIMKE\" = ?"),
                                 { odrediste, k.godina, brojPrimke })
                               .isValid();
    // Thrown before anything is written, so the caller can ask the user and call again with
    // bezPrimke set. It derives from RefusedWorkOrderCancel, so a caller that treats the two
    // differently has to catch it first.
    if (!noteThere && !bezPrimke)
        throw ProductsNoteGone(
            QStringLiteral("Odredišna primka je već stornirana. Želite li nastaviti sa stornom %1!").arg(kind.genitiv));
    if (noteThere) {
        // A refusal to delete the note becomes a refusal of the whole cancel, with a line added
        // that says why it stopped. Other errors pass through unchanged.
        try {
            purchasing::ObrisiPrimku(db, odrediste, k.godina, brojPrimke, false);
        } catch (const purchasing::RefusedDeletion &refusal) {
            throw RefusedWorkOrderCancel(refusal.message()
                + QStringLiteral("\nZbog nemogućnosti storniranja primke storno radnog naloga je prekinut"));
        }
    }

    const QList<Material> materials = materialsOf(db, kind, order);
    // Tells whether the given kind of use touched the line's lot after the order. "After" is
    // measured by the order's number in the trade book, not by its date.
    const auto laterOnLot = [&](const Material &m, stock::LotUser user) {
        const stock::LotUseSearch search { .skladiste = k.skladiste,
            .godina = k.godina,
            .brojPrimke = m.brojPrimke,
            .sifraArtikla = m.artikal,
            .nakonRbrTk = rbrTk };
        return stock::laterUseOfLots(db, search, { user }).has_value();
    };
    const QString refusedAfter = QStringLiteral("Ovaj %1 nemožete stornirati jer su na artiklima iz radnog naloga nakon "
                                                "njegovog knjiženja rađene %2.");
    // Not each kind asks for this check. A kind without it still has its prices compared with the
    // lot in the loop further down.
    if (kind.provjeraIzmjenaCijena)
        for (const Material &m : materials)
            if (laterOnLot(m, stock::LotUser::IzmjenaCijena))
                throw RefusedWorkOrderCancel(refusedAfter.arg(kind.naziv, QStringLiteral("izmjene cijena")));
    // Every stock-taking of a lot after the order counts, not its latest only.
    for (const Material &m : materials)
        if (laterOnLot(m, stock::LotUser::Inventura))
            throw RefusedWorkOrderCancel(refusedAfter.arg(kind.naziv, QStringLiteral("inventure")));
    stock::OutgoingLots lots(db, { k.skladiste, k.godina, rbrTk, 0 });
    // Holds an article once, however many lines name it, so its prices are worked out a single
    // time at the end.
    QList<int> recost;
    // Checking and returning go line by line, so a refusal on the third line comes when the first
    // two are already back on their lots; leaving without the commit takes those back too.
    for (const Material &m : materials) {
        const stock::OutgoingCheck check
            = lots.provjeriCijenu({ m.brojPrimke, m.artikal, m.prodajnaCijena, m.nabavnaCijena });
        // Goods with no lot to go back to would be lost.
        if (!check.lotExists)
            throw RefusedWorkOrderCancel(
                QStringLiteral("Ovaj %1 nemožete izbrisati jer više ne postoji nabava "
                               "artikla '%2' (primka %3) na koju bi se materijal vratio.")
                    .arg(kind.naziv, stock::nazivArtiklaPoSifri(db, m.artikal))
                    .arg(m.brojPrimke));
        // A kind with its own message for a changed price uses that one; an empty message leads on
        // to the longer text, which shows both prices.
        if (check.refusal != stock::OutgoingRefusal::None && !kind.drugaCijena.isEmpty())
            throw RefusedWorkOrderCancel(kind.drugaCijena);
        if (check.refusal != stock::OutgoingRefusal::None)
            throw RefusedWorkOrderCancel(QStringLiteral("Ovaj radni nalog nemožete izbrisati jer artikal ")
                + stock::nazivArtiklaPoSifri(db, m.artikal) + QStringLiteral(" ima na radnom nalogu cijenu ")
                + plainPrice(m.prodajnaCijena) + QStringLiteral(" a na skladištu cijenu ")
                + plainPrice(check.cijenaLota) + QLatin1Char('.'));
        // The posting took the free quantity with the goods.
        lots.vrati(m.brojPrimke, m.artikal, m.kolicina);
        // Only the single lot of average or last price shares its purchase
        // price with other documents.
        if (check.purchasePriceMoved && m.brojPrimke == 0 && !recost.contains(m.artikal))
            recost << m.artikal;
    }

    // The number of the deleted row is kept, because the rewriting of the balances needs to know
    // from where the book has changed.
    const int orderRow = stock::obrisiRedoveDokumentaVeleprodaje(db, k.skladiste, k.godina, kind.dokument, k.broj);
    stock::PreracunajKnjiguVeleprodaje(db, k.skladiste, k.godina, stock::prviPromijenjeniRbr({ orderRow }));
    // The lines go with their header, also where no relation takes them:
    // the next work order may take the number.
    for (const QString &table : { kind.stavke, kind.troskovi, kind.zaglavlja })
        db.exec(QStringLiteral("DELETE FROM %1 WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_RADNOG_NALOGA = ?").arg(table),
            order);
    // Has to follow the deletion above, so that the cancelled order's lines are no longer there
    // when the year's prices are worked out.
    for (int artikal : recost)
        stock::PreracunajCijeneArtikla(db, k.skladiste, k.godina, artikal, false);
    // Comes last so that it sees the lots, the book and the prices in their final state; an error
    // from it still stops the commit.
    stock::ProvjeriSkladisteIKartice(db, debugMode);
    transaction.commit();
}

} // namespace velto::production
