/*
 * Writes price changes in three steps that callers run in order: a header, its lot rows, then one
 * trade-book row with their total value. The start functions that return a number give it to the
 * caller, who puts it in each row. The header notes the next trade-book number before that book
 * row exists, so no other row of the same warehouse and year may be booked in between. No function
 * here opens a transaction, so keeping the steps together is up to the caller.
 */
#include "stock/engine/automaticpricechange.h"

#include "core/money.h"
#include "core/numbering.h"
#include "db/database.h"
#include "db/values.h"
#include "stock/engine/linetaxgroups.h"
#include "stock/engine/tradebook.h"

#include <QSqlQuery>

namespace velto::stock {

namespace {

// The header of change `broj`, linked through `link` (a column of
// IZMJENE_CIJENA) to the document that made the change; its RBR_TK is the
// number the warehouse's next trade-book row takes.
void writePriceChangeHeader(db::Database &db, int skladiste, int godina, int broj, QLatin1String link, int dokument,
    const QDate &datum)
{
    // A column name cannot be a bound parameter, so `link` is put into the SQL text; it must stay
    // one of the literals passed in this file.
    db.exec(QStringLiteral("INSERT INTO IZMJENE_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, %1, DATUM, "
                           "RBR_TK) VALUES (?, ?, ?, ?, ?, ?)")
                .arg(link),
        { skladiste, godina, broj, dokument, db::isoDate(datum), NoviRbrKnjigeVeleprodaje(db, skladiste, godina) });
}

// The same under the next number. Returns it.
int startLinkedPriceChange(
    db::Database &db, int skladiste, int godina, QLatin1String link, int dokument, const QDate &datum)
{
    const int broj = core::NoviBroj(db, core::Dokument::IzmjenaCijena, skladiste, godina);
    writePriceChangeHeader(db, skladiste, godina, broj, link, dokument, datum);
    return broj;
}

} // namespace

int startAutomaticPriceChange(db::Database &db, int skladiste, int godina, int brojPrimke, const QDate &datum)
{
    return startLinkedPriceChange(db, skladiste, godina, QLatin1String("BROJ_PRIMKE"), brojPrimke, datum);
}

int startReceiptPriceChange(db::Database &db, int skladiste, int godina, int brojRacuna, const QDate &datum)
{
    return startLinkedPriceChange(db, skladiste, godina, QLatin1String("BROJ_RACUNA"), brojRacuna, datum);
}

int startItemisationPriceChange(db::Database &db, int skladiste, int godina, int brojSpecifikacije, const QDate &datum)
{
    return startLinkedPriceChange(db, skladiste, godina, QLatin1String("BROJ_SPECIFIKACIJE"), brojSpecifikacije, datum);
}

int startDeliveryNotePriceChange(db::Database &db, int skladiste, int godina, const QDate &datum)
{
    // Zero names no receipt, so the header alone does not lead back to the delivery note.
    return startLinkedPriceChange(db, skladiste, godina, QLatin1String("BROJ_RACUNA"), 0, datum);
}

// Takes the number as given, without checking that it is free.
void startTypedPriceChange(db::Database &db, int skladiste, int godina, int broj, const QDate &datum)
{
    // No document: the link columns keep their "none".
    writePriceChangeHeader(db, skladiste, godina, broj, QLatin1String("BROJ_PRIMKE"), 0, datum);
}

void linkPriceChangeToNote(db::Database &db, int skladiste, int godina, int brojPrimke, int brojIzmjene)
{
    db.exec(QStringLiteral("UPDATE PRIMKE SET IZMJENA_CIJENA = ? WHERE SKLADISTE = ? AND GODINA = ? "
                           "AND \"BROJ PRIMKE\" = ?"),
        { brojIzmjene, skladiste, godina, brojPrimke });
}

std::optional<PriceChangeRow> levellingRow(int skladiste, int godina, const QSqlQuery &q)
{
    // The columns are read by position, the new price before the old; swapping them would turn the
    // sign of the change. `brojIzmjene` stays 0 here and has to be set before the row is appended.
    PriceChangeRow row;
    row.skladiste = skladiste;
    row.godina = godina;
    row.artikal = q.value(0).toInt();
    row.brojPrimke = q.value(1).toInt();
    row.kolicina = q.value(2).toDouble();
    row.novaCijena = q.value(3).toDouble();
    row.staraCijena = q.value(4).toDouble();
    // Equal prices change no value and need no row. Selling 5 pieces at 10 from a lot priced 12
    // does give one, worth 5 * (10 - 12) = -10.
    if (core::samePrice(row.novaCijena, row.staraCijena))
        return std::nullopt;
    return row;
}

void appendPriceChangeRow(db::Database &db, const PriceChangeRow &row)
{
    // The tax group is not written here; fillPriceChangeTaxGroups completes it afterwards.
    db.exec(QStringLiteral("INSERT INTO STAVKE_IZMJENA_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, BROJ_PRIMKE, "
                           "ARTIKAL, KOLICINA, STARA_CIJENA, NOVA_CIJENA) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        { row.skladiste, row.godina, row.brojIzmjene, row.brojPrimke, row.artikal, row.kolicina, row.staraCijena,
            row.novaCijena });
}

int appendPriceChangeToBook(
    db::Database &db, int skladiste, int godina, int brojIzmjene, const QDate &datum, double value, const QString &opis)
{
    TradeBookRow row;
    row.skladiste = skladiste;
    row.godina = godina;
    row.tipDokumenta = QStringLiteral("IZMJENA CIJENA");
    row.brojDokumenta = brojIzmjene;
    row.datum = datum;
    row.opis = opis.isEmpty() ? QStringLiteral("IZMJENA CIJENA %1").arg(brojIzmjene) : opis;
    // The value keeps its sign: a fall of 10 is booked as -10 goods in, not as goods out.
    row.nabavaVrijednost = value;
    return appendWholesaleRow(db, row);
}

// Expects only the added value, not the new total: for a change booked at 100 that gains a row
// worth -10, pass -10, not 90.
void addToPriceChangeInBook(db::Database &db, int skladiste, int godina, int brojIzmjene, double value)
{
    // The header keeps the RBR its row took; the row must still be the
    // change's own, as a deleted change's number may have been given again.
    const QVariant rbr = db.scalar(
        QStringLiteral("SELECT k.RBR FROM IZMJENE_CIJENA i JOIN TRGOVACKA_KNJIGA_VELEPRODAJE k "
                       "ON k.SKLADISTE = i.SKLADISTE AND k.GODINA = i.GODINA AND k.RBR = i.RBR_TK "
                       "WHERE i.SKLADISTE = ? AND i.GODINA = ? AND i.BROJ_IZMJENE_CIJENA = ? "
                       "AND k.TIP_DOKUMENTA = 'IZMJENA CIJENA' AND k.BROJ_DOKUMENTA = i.BROJ_IZMJENE_CIJENA"),
        { skladiste, godina, brojIzmjene });
    if (rbr.isValid() && !rbr.isNull())
        addToWholesaleRow(db, skladiste, godina, rbr.toInt(), value, 0);
}

void fillPriceChangeTaxGroups(db::Database &db)
{
    // Works on the whole table, not on one change, so it is run once the rows are in.
    DopuniPorezneGrupe(db, QStringLiteral("STAVKE_IZMJENA_CIJENA"));
}

} // namespace velto::stock
