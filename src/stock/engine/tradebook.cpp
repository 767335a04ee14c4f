#include "stock/engine/tradebook.h"

#include "core/postingerror.h"
#include "db/database.h"
#include "db/values.h"

#include <QSqlQuery>

namespace velto::stock {

namespace {

const QString wholesaleBook = QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE");
const QString retailBook = QStringLiteral("TRGOVACKA_KNJIGA_MALOPRODAJE");

// The book's key is (SKLADISTE, GODINA, RBR), so the last row is one index
// step away.
double lastBalance(db::Database &db, const QString &book, int skladiste, int godina)
{
    return db
        .scalar(QStringLiteral("SELECT STANJE_ROBE FROM %1 WHERE SKLADISTE = ? AND GODINA = ? "
                               "ORDER BY RBR DESC LIMIT 1")
                    .arg(book),
            { skladiste, godina })
        .toDouble();
}

int nextRbr(db::Database &db, const QString &book, int skladiste, int godina)
{
    return db
               .scalar(QStringLiteral("SELECT MAX(RBR) FROM %1 WHERE SKLADISTE = ? AND GODINA = ?").arg(book),
                   { skladiste, godina })
               .toInt()
        + 1;
}

void recompute(db::Database &db, const QString &book, int skladiste, int godina)
{
    QSqlQuery rows = db.exec(QStringLiteral("SELECT RBR, COALESCE(NABAVA_VRIJEDNOST, 0) - "
                                            "COALESCE(PRODAJA_VRIJEDNOST, 0) FROM %1 "
                                            "WHERE SKLADISTE = ? AND GODINA = ? ORDER BY RBR")
                                 .arg(book),
        { skladiste, godina });
    QList<std::pair<int, double>> changes;
    while (rows.next())
        changes.append({ rows.value(0).toInt(), rows.value(1).toDouble() });
    const QString update =
        QStringLiteral("UPDATE %1 SET STANJE_ROBE = ? WHERE SKLADISTE = ? AND GODINA = ? AND RBR = ?").arg(book);
    double running = 0;
    for (const auto &[rbr, change] : changes) {
        running += change;
        db.exec(update, { running, skladiste, godina, rbr });
    }
}

void insertWholesaleRow(db::Database &db, const TradeBookRow &row, int rbr, double stanje)
{
    db.exec(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                           "BROJ_DOKUMENTA, DATUM, OPIS, NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST, PRODAJA_POREZ, "
                           "PRODAJA_UKUPNO, STANJE_ROBE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { row.skladiste, row.godina, rbr, row.tipDokumenta, row.brojDokumenta, db::isoDate(row.datum), row.opis,
            row.nabavaVrijednost, row.prodajaVrijednost, row.prodajaPorez, row.prodajaUkupno, stanje });
}

} // namespace

double StanjeKnjigeVeleprodaje(db::Database &db, int skladiste, int godina)
{
    return lastBalance(db, wholesaleBook, skladiste, godina);
}

double StanjeKnjigeMaloprodaje(db::Database &db, int skladiste, int godina)
{
    return lastBalance(db, retailBook, skladiste, godina);
}

int NoviRbrKnjigeVeleprodaje(db::Database &db, int skladiste, int godina)
{
    return nextRbr(db, wholesaleBook, skladiste, godina);
}

int NoviRbrKnjigeMaloprodaje(db::Database &db, int skladiste, int godina)
{
    return nextRbr(db, retailBook, skladiste, godina);
}

void PreracunajKnjiguVeleprodaje(db::Database &db, int skladiste, int godina)
{
    recompute(db, wholesaleBook, skladiste, godina);
}

void PreracunajKnjiguMaloprodaje(db::Database &db, int skladiste, int godina)
{
    recompute(db, retailBook, skladiste, godina);
}

int appendWholesaleRow(db::Database &db, const TradeBookRow &row)
{
    const int rbr = NoviRbrKnjigeVeleprodaje(db, row.skladiste, row.godina);
    insertWholesaleRow(db, row, rbr,
        StanjeKnjigeVeleprodaje(db, row.skladiste, row.godina) + row.nabavaVrijednost - row.prodajaVrijednost);
    return rbr;
}

bool upisiProtuRedKnjige(db::Database &db, int skladiste, int godina, const QString &tipDokumenta, int brojDokumenta,
    int rbr, const QString &stornoTip, const QString &opis, const QDate &datum)
{
    QSqlQuery found
        = db.select(QStringLiteral("SELECT COALESCE(NABAVA_VRIJEDNOST, 0), COALESCE(PRODAJA_VRIJEDNOST, 0), "
                                   "COALESCE(PRODAJA_POREZ, 0), COALESCE(PRODAJA_UKUPNO, 0) "
                                   "FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? "
                                   "AND TIP_DOKUMENTA = ? AND GODINA = ? AND BROJ_DOKUMENTA = ? "
                                   "ORDER BY RBR LIMIT 1"),
            { skladiste, tipDokumenta, godina, brojDokumenta });
    if (!found.next())
        return false;
    const TradeBookRow row { skladiste, godina, stornoTip, brojDokumenta, datum, opis + QString::number(brojDokumenta),
        -found.value(0).toDouble(), -found.value(1).toDouble(), -found.value(2).toDouble(),
        -found.value(3).toDouble() };
    found.finish();
    insertWholesaleRow(db, row, rbr, StanjeKnjigeVeleprodaje(db, skladiste, godina));
    return true;
}

void addToWholesaleRow(db::Database &db, int skladiste, int godina, int rbr, double nabavaVrijednost,
                       double prodajaVrijednost)
{
    const double change = nabavaVrijednost - prodajaVrijednost;
    db.exec(QStringLiteral("UPDATE TRGOVACKA_KNJIGA_VELEPRODAJE SET "
                           "NABAVA_VRIJEDNOST = COALESCE(NABAVA_VRIJEDNOST, 0) + ?, "
                           "PRODAJA_VRIJEDNOST = COALESCE(PRODAJA_VRIJEDNOST, 0) + ? "
                           "WHERE SKLADISTE = ? AND GODINA = ? AND RBR = ?"),
        { nabavaVrijednost, prodajaVrijednost, skladiste, godina, rbr });
    db.exec(QStringLiteral("UPDATE TRGOVACKA_KNJIGA_VELEPRODAJE SET STANJE_ROBE = COALESCE(STANJE_ROBE, 0) + ? "
                           "WHERE SKLADISTE = ? AND GODINA = ? AND RBR >= ?"),
        { change, skladiste, godina, rbr });
}

void addToSaleRow(db::Database &db, int skladiste, int godina, int rbr, double vrijednost, double porez)
{
    if (rbr == 0)
        return;
    db.exec(QStringLiteral("UPDATE TRGOVACKA_KNJIGA_VELEPRODAJE SET "
                           "PRODAJA_POREZ = COALESCE(PRODAJA_POREZ, 0) + ?, "
                           "PRODAJA_UKUPNO = COALESCE(PRODAJA_UKUPNO, 0) + ? "
                           "WHERE SKLADISTE = ? AND GODINA = ? AND RBR = ?"),
        { porez, vrijednost + porez, skladiste, godina, rbr });
    addToWholesaleRow(db, skladiste, godina, rbr, 0, vrijednost);
}

int KnjiziPrimkuUKnjiguVeleprodaje(db::Database &db, int skladiste, int godina, int brojDokumenta,
                                   const QDate &datum, const QString &dobavljac, int multiuser)
{
    return core::postingStep(QStringLiteral("Greška kod knjiženja u trgovačku knjigu veleprodaje"), [&] {
        // An item without a value would leave the row short of it.
        QSqlQuery bezVrijednosti =
            db.exec(QStringLiteral("SELECT COUNT(*), MIN(SIFRA) FROM STAVKE_PRIMKE_PRIVREMENO "
                                   "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART' AND VRIJEDNOST IS NULL"),
                { multiuser });
        if (bezVrijednosti.next() && bezVrijednosti.value(0).toInt() > 0)
            throw Error(QStringLiteral("Stavka primke s artiklom šifre %1 nema vrijednosti.")
                            .arg(bezVrijednosti.value(1).toString()));
        const double vrijednost =
            db.scalar(QStringLiteral("SELECT COALESCE(SUM(VRIJEDNOST), 0) FROM STAVKE_PRIMKE_PRIVREMENO "
                                     "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART'"),
                  { multiuser })
                .toDouble();
        TradeBookRow row;
        row.skladiste = skladiste;
        row.godina = godina;
        row.tipDokumenta = QStringLiteral("PRIMKA");
        row.brojDokumenta = brojDokumenta;
        row.datum = datum;
        row.opis = QStringLiteral("PRIMKA %1 %2").arg(brojDokumenta).arg(dobavljac);
        row.nabavaVrijednost = vrijednost;
        return appendWholesaleRow(db, row);
    });
}

} // namespace velto::stock
