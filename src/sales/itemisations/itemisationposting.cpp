/*
 * Posts a specifikacija from its temporary lines and corrects posted ones line by line. Lines
 * gather in the temporary table under a Multiuser_sifra and hold their goods on the lots.
 * ProknjiziSpecifikaciju then writes the price change, the wholesale book row and the header with
 * its lines, in that order, because the header stores the numbers the first two return and the
 * last step empties the temporary table. The functions for posted lines change lot, line and book
 * row together, finding the row by the header's RBR_TK. Helpers that open no transaction rely on
 * their caller's.
 */
#include "sales/itemisations/itemisationposting.h"

#include "core/freequantities.h"
#include "core/money.h"
#include "core/multiuser.h"
#include "core/numbering.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/transaction.h"
#include "db/values.h"
#include "stock/engine/automaticpricechange.h"
#include "stock/engine/averageprices.h"
#include "stock/engine/linetaxgroups.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/outgoingline.h"
#include "stock/engine/saletradebook.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/tradebook.h"
#include "stock/notes/stocknotes.h"

#include <QList>
#include <QSqlQuery>

namespace velto::sales {

namespace {

// Lines not yet posted. Several users' lines share the table, so statements on it filter by
// Multiuser_sifra.
const QString lineTable = QStringLiteral("STAVKE_SPECIFIKACIJA_PRIVREMENO");

// Starts with a space because it is appended straight to a statement; its values are bound in the
// order warehouse, year, number.
const QString specifikacijaKey = QStringLiteral(" WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_SPECIFIKACIJE = ?");

// The gate for changes to a posted specifikacija: both functions that add or delete a posted line
// call it first, inside their transaction. A missing number is an Error, a cancelled one a
// RefusedItemisationChange, which the list window tells with its own message.
PostedItemisationHeader changeableHeader(db::Database &db, int skladiste, int godina, int broj)
{
    const std::optional<PostedItemisationHeader> header = proknjizenaSpecifikacija(db, skladiste, godina, broj);
    if (!header)
        throw Error(QStringLiteral("Ne postoji specifikacija broj %1").arg(broj));
    // Its goods went back when it was cancelled; its lines stay as they
    // were then.
    if (header->storno)
        throw RefusedItemisationChange(QStringLiteral("Specifikacija je stornirana i ne može se mijenjati."));
    return *header;
}

// The invoice is checked again at posting: the window's list may be old,
// and a specifikacija of a cancelled invoice or of a book that leaves the
// goods on stock would take them twice or from nowhere.
void provjeriRacun(db::Database &db, const NewItemisation &s)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT STORNO FROM RACUNI WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? "
                                           "AND \"BROJ RACUNA\" = ?"),
        { s.skladiste, s.ira, s.godina, s.brojRacuna });
    if (!q.next() || db::isYes(q.value(0)) || !stock::knjigaSkida(db, s.ira))
        throw Error(QStringLiteral("Nije izabran račun za vezu !"));
}

} // namespace

// Must run before upisiSpecifikaciju, which deletes the lines summed here and stores the returned
// row number. The value goes in negative, as goods leaving: lines worth 60 and 40 give -100. With
// no lines COALESCE makes the sum 0 instead of null.
int upisiSpecifikacijuUKnjigu(db::Database &db, const ItemisationHeader &h)
{
    const double vrijednost
        = db.scalar(QStringLiteral("SELECT COALESCE(SUM(VRIJEDNOST), 0) FROM %1 WHERE Multiuser_sifra = ?").arg(lineTable),
                { h.multiuser })
              .toDouble();
    stock::TradeBookRow row;
    row.skladiste = h.skladiste;
    row.godina = h.godina;
    row.tipDokumenta = QStringLiteral("SPECIFIKACIJA");
    row.brojDokumenta = h.broj;
    row.datum = h.datum;
    row.opis = QStringLiteral("SPECIFIKACIJA %1 veza na račun %2").arg(h.broj).arg(h.brojRacuna);
    row.nabavaVrijednost = -vrijednost;
    return stock::appendWholesaleRow(db, row);
}

// Writes the header, takes the goods off their lots and moves the temporary lines to the posted
// table. It needs rbrTk and h.izmjenaCijena already known, since a later line deletion finds the
// book row and the price change through them.
void upisiSpecifikaciju(db::Database &db, const ItemisationHeader &h, int rbrTk)
{
    db.exec(QStringLiteral("INSERT INTO SPECIFIKACIJE (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE, DATUM, IRA, "
                           "GODINA_RACUNA, BROJ_RACUNA, SITUACIJA, RBR_TK, IZMJENA_CIJENA) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { h.skladiste, h.godina, h.broj, db::isoDate(h.datum), h.ira, h.godinaRacuna, h.brojRacuna, h.situacija,
            rbrTk, h.izmjenaCijena });

    QSqlQuery lines = db.select(QStringLiteral("SELECT SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA FROM %1 "
                                               "WHERE Multiuser_sifra = ? ORDER BY SIFRA_ARTIKLA, BROJ_PRIMKE")
                                    .arg(lineTable),
        { h.multiuser });
    while (lines.next()) {
        const int artikal = lines.value(0).toInt();
        const int lot = lines.value(1).toInt();
        const double kolicina = lines.value(2).toDouble();
        stock::skiniSLota(db, h.skladiste, h.godina, lot, artikal, kolicina);
        // Lines entered through UpisiStavkuSpecifikacije already hold their goods, and holding
        // again would count them twice; a caller whose lines hold nothing leaves linesHeld false.
        if (!h.linesHeld)
            stock::holdOnLot(db, h.skladiste, h.godina, lot, artikal, kolicina);
    }
    // Ends the reading before the same table is updated and emptied below.
    lines.finish();

    const QString columns = QStringLiteral("SKLADISTE, GODINA, BROJ_SPECIFIKACIJE, SIFRA_ARTIKLA, BROJ_PRIMKE, "
                                           "KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST");
    // The copy below takes the number from the lines themselves, so they must first carry the
    // final one: lines entered under 12 become 13 if 12 was taken before posting.
    db.exec(QStringLiteral("UPDATE %1 SET BROJ_SPECIFIKACIJE = ? WHERE Multiuser_sifra = ?").arg(lineTable),
        { h.broj, h.multiuser });
    db.exec(QStringLiteral("INSERT INTO STAVKE_SPECIFIKACIJA (%1) SELECT %1 FROM %2 WHERE Multiuser_sifra = ?")
                .arg(columns, lineTable),
        { h.multiuser });
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Multiuser_sifra = ?").arg(lineTable), { h.multiuser });
}

namespace {

// The lot of a line about to be written, its quantity tested.
stock::NoteLot lotOfNewLine(db::Database &db, const ItemisationLineEntry &line)
{
    // The rounded quantity is tested, so a remainder too small to survive rounding is refused like
    // zero or a negative quantity.
    if (core::round10(line.kolicina) <= 0)
        throw Error(QStringLiteral("Količina mora biti veća od nule."));
    const std::optional<stock::NoteLot> lot
        = stock::lotOfArticle(db, line.skladiste, line.godina, line.brojPrimke, line.artikal);
    if (!lot)
        throw Error(QStringLiteral("Nije izabran artikal ili broj primke."));
    return *lot;
}

} // namespace

// Adds a line to the temporary table and holds its goods in one transaction, so neither stays
// without the other. The purchase price comes from the lot, the selling price from the entry: 4
// pieces at 10 and 12.50 give a purchase value of 40 and a value of 50.
void UpisiStavkuSpecifikacije(db::Database &db, const ItemisationLineEntry &line)
{
    db::Transaction transaction(db);
    const stock::NoteLot lot = lotOfNewLine(db, line);
    db.exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE, SIFRA_ARTIKLA, BROJ_PRIMKE, "
                           "KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST, Multiuser_sifra) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(lineTable),
        { line.skladiste, line.godina, line.broj, line.artikal, line.brojPrimke, line.kolicina, lot.nabavnaCijena,
            line.kolicina * lot.nabavnaCijena, line.cijena, line.kolicina * line.cijena, line.multiuser });
    stock::holdOnLot(db, line.skladiste, line.godina, line.brojPrimke, line.artikal, line.kolicina);
    transaction.commit();
}

// Books a price change for lines whose selling price calls for one against the lot's wholesale
// price, and returns its number, or 0 when there is none. That 0 goes into the header, where
// BrisiStavkuSpecifikacije reads it as nothing to take back. It reads the temporary lines, so it
// must run before they are moved.
int KnjiziNivelacijuSpecifikacije(db::Database &db, const ItemisationHeader &h)
{
    return core::postingStep(QStringLiteral("Greška kod knjiženja izmijene cijena vezane za račun"), [&] {
        // Lines whose lot is gone are left to the posting of the lines.
        QSqlQuery q = db.select(QStringLiteral("SELECT S.SIFRA_ARTIKLA, S.BROJ_PRIMKE, S.KOLICINA, S.CIJENA, "
                                               "N.\"VELEPRODAJNA CIJENA\" FROM %1 S JOIN NABAVE N "
                                               "ON N.SKLADISTE = ? AND N.GODINA = ? AND N.BROJ_PRIMKE = S.BROJ_PRIMKE "
                                               "AND N.SIFRA_ARTIKLA = S.SIFRA_ARTIKLA WHERE S.Multiuser_sifra = ? "
                                               "ORDER BY S.SIFRA_ARTIKLA, S.BROJ_PRIMKE")
                                    .arg(lineTable),
            { h.skladiste, h.godina, h.multiuser });
        // The rows are gathered before anything is written, so that no price change is started
        // when levellingRow yields none.
        QList<stock::PriceChangeRow> rows;
        while (q.next())
            if (const std::optional<stock::PriceChangeRow> row = stock::levellingRow(h.skladiste, h.godina, q))
                rows << *row;
        q.finish();
        if (rows.isEmpty())
            return 0;
        // The header takes the RBR that the change's own row below gets.
        const int broj = stock::startItemisationPriceChange(db, h.skladiste, h.godina, h.broj, h.datum);
        double vrijednost = 0;
        // The rows were built before the change had a number, so each gets it here. Their values
        // add up to one book row: 15 and -5 are booked as 10.
        for (stock::PriceChangeRow &row : rows) {
            row.brojIzmjene = broj;
            stock::appendPriceChangeRow(db, row);
            vrijednost += row.value();
        }
        stock::appendPriceChangeToBook(db, h.skladiste, h.godina, broj, h.datum, vrijednost,
            QStringLiteral("IZMJENA CIJENA (NIVELACIJA) %1 ZA SPECIFIKACIJU").arg(broj));
        return broj;
    });
}

// Posts the temporary lines of one Multiuser_sifra in a single transaction, so a failure at any
// step ends before the commit. postingStep gives each stage its own error text. The caller must
// use the returned number, which can differ from the typed one.
PostedItemisation ProknjiziSpecifikaciju(db::Database &db, const NewItemisation &s)
{
    db::Transaction transaction(db);
    core::postingStep(QStringLiteral("Greška kod knjiženja specifikacije"), [&] {
        provjeriRacun(db, s);
        if (!db.select(QStringLiteral("SELECT 1 FROM %1 WHERE Multiuser_sifra = ?").arg(lineTable), { s.multiuser })
                 .next())
            throw Error(QStringLiteral("Dokument nema stavki."));
        core::ProvjeriSifruDokumenta(db, s.multiuser);
    });
    ItemisationHeader h;
    h.skladiste = s.skladiste;
    // If 12 was typed and 12 exists by now, NoviBroj supplies another number; otherwise the typed
    // one is kept. This has to be settled first, as the price change and the book row both carry
    // the number.
    h.godina = s.godina;
    // Another user may have posted the typed number meanwhile.
    h.broj = postojiSpecifikacija(db, s.skladiste, s.godina, s.broj)
        ? core::NoviBroj(db, core::Dokument::Specifikacija, s.skladiste, s.godina)
        : s.broj;
    h.datum = s.datum;
    h.ira = s.ira;
    // The invoice's year is the specifikacija's own, the same year in which provjeriRacun looked
    // the invoice up.
    h.godinaRacuna = s.godina;
    h.brojRacuna = s.brojRacuna;
    h.situacija = s.situacija;
    h.multiuser = s.multiuser;
    h.linesHeld = true;
    h.izmjenaCijena = KnjiziNivelacijuSpecifikacije(db, h);
    const int rbrTk = core::postingStep(QStringLiteral("Greška kod knjiženja u trgovačku knjigu veleprodaje"),
        [&] { return upisiSpecifikacijuUKnjigu(db, h); });
    core::postingStep(QStringLiteral("Greška kod knjiženja specifikacije"), [&] {
        upisiSpecifikaciju(db, h, rbrTk);
        // Works on the posted table, so it follows the copying of the lines.
        stock::DopuniPorezneGrupe(db, QStringLiteral("STAVKE_SPECIFIKACIJA"));
    });
    // Checked before the commit, so an error thrown here still keeps the whole posting from being
    // saved.
    stock::ProvjeriSkladisteIKartice(db, s.debugMode);
    transaction.commit();
    return { h.broj, h.izmjenaCijena };
}

bool postojiSpecifikacija(db::Database &db, int skladiste, int godina, int broj)
{
    return db.select(QStringLiteral("SELECT 1 FROM SPECIFIKACIJE") + specifikacijaKey, { skladiste, godina, broj }).next();
}

// Empty when the number is not posted; cancelled ones are returned too, and callers must look at
// storno. The values are listed in the order of the struct's fields, so the selected columns and
// the fields have to change together.
std::optional<PostedItemisationHeader> proknjizenaSpecifikacija(db::Database &db, int skladiste, int godina, int broj)
{
    QSqlQuery q = db.select(
        QStringLiteral("SELECT DATUM, IRA, BROJ_RACUNA, RBR_TK, IZMJENA_CIJENA, STORNO FROM SPECIFIKACIJE")
            + specifikacijaKey,
        { skladiste, godina, broj });
    if (!q.next())
        return std::nullopt;
    return PostedItemisationHeader { skladiste, godina, broj, db::dateFromIso(q.value(0)), q.value(1).toInt(),
        q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt(), db::isYes(q.value(5)) };
}

// Deletes one temporary line and resets the free quantity of its lot. Of two equal lines one goes,
// as LIMIT 1 picks a row and the delete uses that row's identity. With no match it returns without
// a commit, having changed nothing.
void ObrisiStavkuPrivremeneSpecifikacije(db::Database &db, int multiuser, int artikal, int brojPrimke, double kolicina)
{
    db::Transaction transaction(db);
    const QString id = db.rowIdentity();
    QSqlQuery q = db.select(QStringLiteral("SELECT %1, SKLADISTE, GODINA FROM %2 WHERE Multiuser_sifra = ? "
                                           "AND SIFRA_ARTIKLA = ? AND BROJ_PRIMKE = ? AND KOLICINA = ? LIMIT 1")
                                .arg(id, lineTable),
        { multiuser, artikal, brojPrimke, kolicina });
    if (!q.next())
        return;
    const QVariant row = q.value(0);
    const core::HeldLot lot { q.value(1), q.value(2), brojPrimke, artikal };
    // The row and lot are copied out first, because the query's values are gone once it is
    // finished.
    q.finish();
    db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(lineTable, id), { row });
    core::resetFreeQuantities(db, { lot });
    transaction.commit();
}

// Adds a line straight to a posted specifikacija, past the temporary table. The price is the lot's
// own, not the one in the entry, so no price change is booked here. Two pieces at 30 lower the
// wholesale row by 60.
void UpisiStavkuProknjizeneSpecifikacije(db::Database &db, const ItemisationLineEntry &line)
{
    db::Transaction transaction(db);
    const PostedItemisationHeader header = changeableHeader(db, line.skladiste, line.godina, line.broj);
    const stock::NoteLot lot = lotOfNewLine(db, line);
    const double vrijednost = line.kolicina * lot.cijena;
    db.exec(QStringLiteral("INSERT INTO STAVKE_SPECIFIKACIJA (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE, SIFRA_ARTIKLA, "
                           "BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { line.skladiste, line.godina, line.broj, line.artikal, line.brojPrimke, line.kolicina, lot.nabavnaCijena,
            line.kolicina * lot.nabavnaCijena, lot.cijena, vrijednost });
    // Nobody held these goods: what is free leaves with them.
    stock::skiniSLota(db, line.skladiste, line.godina, line.brojPrimke, line.artikal, line.kolicina);
    stock::holdOnLot(db, line.skladiste, line.godina, line.brojPrimke, line.artikal, line.kolicina);
    // Negative as in upisiSpecifikacijuUKnjigu, so the book row keeps matching the sum of the
    // lines.
    stock::addToWholesaleRow(db, line.skladiste, line.godina, header.rbrTk, -vrijednost, 0);
    stock::DopuniPorezneGrupe(db, QStringLiteral("STAVKE_SPECIFIKACIJA"));
    transaction.commit();
}

// Takes a line out of a posted specifikacija and undoes what posting it did: goods, price change
// and book value. The refusals are thrown before the first write. The line's quantity, prices and
// value are read at the start, since they are needed after the line is deleted.
void BrisiStavkuSpecifikacije(db::Database &db, const PostedItemisationLineDeletion &d)
{
    db::Transaction transaction(db);
    const PostedItemisationHeader header = changeableHeader(db, d.skladiste, d.godina, d.broj);
    const QString lineKey = specifikacijaKey + QStringLiteral(" AND SIFRA_ARTIKLA = ? AND BROJ_PRIMKE = ?");
    const QVariantList lineValues { d.skladiste, d.godina, d.broj, d.artikal, d.brojPrimke };
    QSqlQuery q = db.select(
        QStringLiteral("SELECT KOLICINA, CIJENA, NABAVNA_CIJENA, VRIJEDNOST FROM STAVKE_SPECIFIKACIJA") + lineKey,
        lineValues);
    if (!q.next())
        throw RefusedItemisationChange(QStringLiteral("Nije pronađena stavka specifikacije."));
    const double kolicina = q.value(0).toDouble();
    const stock::OutgoingLine line { d.brojPrimke, d.artikal, q.value(1).toDouble(), q.value(2).toDouble() };
    const double vrijednost = q.value(3).toDouble();
    q.finish();

    // The check gets the book row and price change of the header along with the line's prices, so
    // it can judge whether stock taking or another price since then stands in the way.
    const stock::OutgoingCheck check = stock::provjeriIzlaznuStavku(
        db, { d.skladiste, d.godina, header.rbrTk, header.izmjenaCijena }, line);
    switch (check.refusal) {
    case stock::OutgoingRefusal::None:
        break;
    case stock::OutgoingRefusal::LaterStockTaking:
        throw RefusedItemisationChange(QStringLiteral("Ovaj artikal specifikacije nemožete obrisati jer su na njemu "
                                                      "nakon izdavanja specifikacije rađene inventure."));
    case stock::OutgoingRefusal::PriceChangeGone:
    case stock::OutgoingRefusal::OtherPrice:
        throw RefusedItemisationChange(
            QStringLiteral("Ovaj artikal specifikacije nemožete obrisati jer cijena na skladištu više nije ista."));
    }
    // Goods with nowhere to go would be lost.
    if (!check.lotExists)
        throw RefusedItemisationChange(QStringLiteral("Ovaj artikal specifikacije nemožete obrisati jer više ne "
                                                      "postoji nabava artikla '%1' (primka %2) na koju bi se roba vratila.")
                                           .arg(stock::nazivArtiklaPoSifri(db, d.artikal))
                                           .arg(d.brojPrimke));
    stock::vratiNaLot(db, d.skladiste, d.godina, d.brojPrimke, d.artikal, kolicina);
    // The line's part of the price change goes with it. For 5 pieces raised from 10 to 12 the
    // difference is 5 * (12 - 10) = 10, so the change's book row gets -10. If the change has no
    // row for this lot and article, its book row is left alone.
    if (header.izmjenaCijena != 0) {
        const QString changeKey = QStringLiteral(" WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_IZMJENE_CIJENA = ? "
                                                 "AND BROJ_PRIMKE = ? AND ARTIKAL = ?");
        const QVariantList changeValues { d.skladiste, d.godina, header.izmjenaCijena, d.brojPrimke, d.artikal };
        QSqlQuery c = db.select(
            QStringLiteral("SELECT KOLICINA * (NOVA_CIJENA - STARA_CIJENA) FROM STAVKE_IZMJENA_CIJENA") + changeKey,
            changeValues);
        if (c.next()) {
            const double razlika = c.value(0).toDouble();
            c.finish();
            db.exec(QStringLiteral("DELETE FROM STAVKE_IZMJENA_CIJENA") + changeKey, changeValues);
            stock::addToPriceChangeInBook(db, d.skladiste, d.godina, header.izmjenaCijena, -razlika);
        }
    }
    db.exec(QStringLiteral("DELETE FROM STAVKE_SPECIFIKACIJA") + lineKey, lineValues);
    // The opposite sign of posting: a line worth 60 had lowered the row by 60 and now raises it by
    // 60.
    stock::addToWholesaleRow(db, d.skladiste, d.godina, header.rbrTk, vrijednost, 0);
    // Recalculated after the goods are back on the lot and the line is gone, so that it works from
    // the corrected state.
    if (check.purchasePriceMoved)
        stock::PreracunajCijeneArtikla(db, d.skladiste, d.godina, d.artikal, false);
    stock::ProvjeriSkladisteIKartice(db, d.debugMode);
    transaction.commit();
}

} // namespace velto::sales
