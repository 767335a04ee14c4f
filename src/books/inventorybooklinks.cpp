/*
 * Stores in receiving notes and price changes the number of the inventory book row that carries
 * their text. Both functions read the documents of one warehouse and year, build for each the text
 * its row would have and write what rowOf finds into RBR_KNJIGE_POPISA. No transaction is opened
 * here; a second run writes the links anew.
 */
#include "books/inventorybooklinks.h"

#include "db/database.h"

#include <QSqlQuery>

namespace velto::books {

namespace {

// The book's RBR of the row with this text (never an invoice's); 0
// without one. The condition of KNJIGA_POPISA_Veze is repeated whole, so
// that each engine takes that index for the look-up.
QVariant rowOf(db::Database &db, const QString &isprava)
{
    const QVariant rbr = db.scalar(QStringLiteral("SELECT MIN(RBR) FROM KNJIGA_POPISA WHERE ISPRAVA = ?"
                                                  " AND RBR IS NOT NULL AND ISPRAVA NOT LIKE 'RAČUN %'"),
                                   {isprava});
    // MIN over no matching row still gives one row, holding NULL, which becomes 0 here.
    return rbr.isNull() ? QVariant(0) : rbr;
}

} // namespace

void PoveziPrimkeSKnjigomPopisa(db::Database &db, int skladiste, int godina)
{
    // The left join keeps a note whose supplier is not in PARTNERI; COALESCE gives it an empty
    // name, so note 12 is then looked up as "PRIMKA 12 - ".
    QSqlQuery notes = db.select(QStringLiteral("SELECT PRIMKE.\"BROJ PRIMKE\", COALESCE(PARTNERI.NAZIV, '')"
                                               " FROM PRIMKE LEFT JOIN PARTNERI"
                                               " ON PRIMKE.\"SIFRA DOBAVLJACA\" = PARTNERI.SIFRA"
                                               " WHERE PRIMKE.SKLADISTE = ? AND PRIMKE.GODINA = ?"),
                                {skladiste, godina});
    while (notes.next()) {
        const int broj = notes.value(0).toInt();
        const QString isprava = QStringLiteral("PRIMKA %1 - %2").arg(broj).arg(notes.value(1).toString());
        db.exec(QStringLiteral("UPDATE PRIMKE SET RBR_KNJIGE_POPISA = ?"
                               " WHERE SKLADISTE = ? AND GODINA = ? AND \"BROJ PRIMKE\" = ?"),
                {rowOf(db, isprava), skladiste, godina, broj});
    }
}

void PoveziIzmjeneCijenaSKnjigomPopisa(db::Database &db, int skladiste, int godina)
{
    QSqlQuery changes = db.select(
        QStringLiteral("SELECT BROJ_IZMJENE_CIJENA FROM IZMJENE_CIJENA WHERE SKLADISTE = ? AND GODINA = ?"),
        {skladiste, godina});
    while (changes.next()) {
        const int broj = changes.value(0).toInt();
        // A change without a row is written too, as 0, so that a link from an earlier run does not
        // linger.
        db.exec(QStringLiteral("UPDATE IZMJENE_CIJENA SET RBR_KNJIGE_POPISA = ?"
                               " WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_IZMJENE_CIJENA = ?"),
                {rowOf(db, QStringLiteral("IZMJENA CIJENA %1").arg(broj)), skladiste, godina, broj});
    }
}

} // namespace velto::books
