/*
 * Turns the new year's rows of NABAVE into receiving notes: for each warehouse it writes a note's
 * head, fills its lines from the lots by one INSERT ... SELECT, and enters the sum of those lines
 * in the wholesale trade book. The lots must therefore be in place, with their final numbers,
 * before it runs, and the supplier must be among the partners. Under FIFO a lot's number is its
 * note's number; under the other methods the lots of number 0 share one note.
 */
#include "yearend/yearendopeningnotes.h"

#include "core/numbering.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "stock/engine/linetaxgroups.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"
#include "yearend/yearendtransfer.h"

#include <QSqlQuery>

namespace velto::yearend {

int NapraviPrimkePrijenosa(db::Database &db, int godina, const QDate &datum, const QString &skladisnaMetoda)
{
    // Looked up before anything is written; of several partners with this name the lowest code
    // comes first.
    const QVariant dobavljac
        = db.scalar(QStringLiteral("SELECT SIFRA FROM PARTNERI WHERE NAZIV = ? ORDER BY SIFRA"), {dobavljacPrijenosa});
    if (dobavljac.isNull())
        throw Error(QStringLiteral("Nema partnera \"%1\": primke prijenosa ne mogu se napraviti.").arg(dobavljacPrijenosa));
    const bool poLotovima = skladisnaMetoda == stock::metodaFifo;
    QList<int> skladista;
    QSqlQuery q = db.exec(QStringLiteral("SELECT DISTINCT SKLADISTE FROM NABAVE WHERE GODINA = ? ORDER BY SKLADISTE"),
                          {godina});
    // The warehouses come from the lots themselves, so one without lots in the new year gets no
    // note.
    while (q.next())
        skladista << q.value(0).toInt();
    // Each line takes its article's tax group as it is written: a fill of
    // the lines afterwards would write every line of the notes twice.
    const QString items = QStringLiteral(
        "INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA, FAKTURNA_CIJENA, "
        "NETTO_FAKTURNA_CIJENA, NABAVNA_CIJENA, FAKTURNA_VRIJEDNOST, NETTO_FAKTURNA_VRIJEDNOST, NABAVNA_VRIJEDNOST, "
        "\"RABAT_%\", RABAT_IZNOS, \"CARINA_%\", CARINA_IZNOS, \"SPEDICIJA_%\", SPEDICIJA_IZNOS, \"ZTR_%\", ZTR_IZNOS, "
        "\"RUC_%\", RUC_IZNOS, CIJENA, VRIJEDNOST, MALOPRODAJNA_MARZA, RBR_STAVKE, GRUPA_POREZA, \"POREZ_%\") "
        "SELECT N.SKLADISTE, N.GODINA, ?, 'ART', N.SIFRA_ARTIKLA, N.KOLICINA, N.\"NABAVNA CIJENA\", "
        "N.\"NABAVNA CIJENA\", N.\"NABAVNA CIJENA\", N.KOLICINA * N.\"NABAVNA CIJENA\", "
        "N.KOLICINA * N.\"NABAVNA CIJENA\", N.KOLICINA * N.\"NABAVNA CIJENA\", 0, 0, 0, 0, 0, 0, 0, 0, "
        "CASE WHEN N.\"NABAVNA CIJENA\" <> 0 THEN (N.\"VELEPRODAJNA CIJENA\" / N.\"NABAVNA CIJENA\" - 1) * 100 "
        "ELSE 0 END, N.KOLICINA * (N.\"VELEPRODAJNA CIJENA\" - N.\"NABAVNA CIJENA\"), N.\"VELEPRODAJNA CIJENA\", "
        "N.KOLICINA * N.\"VELEPRODAJNA CIJENA\", N.MALOPRODAJNA_MARZA, "
        "ROW_NUMBER() OVER (ORDER BY %1, N.SIFRA_ARTIKLA), G.NAZIV, COALESCE(G.STOPA, 0) "
        "FROM NABAVE N LEFT JOIN ARTIKLI A ON A.SIFRA = N.SIFRA_ARTIKLA LEFT JOIN GRUPE_POREZA G ON G.SIFRA = A.GRUPA_P "
        "WHERE N.SKLADISTE = ? AND N.GODINA = ? AND N.BROJ_PRIMKE = ?")
                              .arg(db::croatianOrder(QStringLiteral("A.NAZIV")));
    int made = 0;
    for (const int skladiste : skladista) {
        // The number a next note would get, 1 while the warehouse has none in this year.
        const int prvi = core::NoviBrojPrimke(db, skladiste, godina, 1);
        QList<int> lotovi; // the lots' numbers, one note each
        if (poLotovima) {
            QSqlQuery numbers = db.exec(QStringLiteral("SELECT DISTINCT BROJ_PRIMKE FROM NABAVE WHERE SKLADISTE = ? "
                                                       "AND GODINA = ? ORDER BY BROJ_PRIMKE"),
                                        {skladiste, godina});
            // If one article has three lots and another has one, the numbers are 1, 2 and 3: note
            // 1 takes the first lot of each article, notes 2 and 3 one line each.
            while (numbers.next())
                lotovi << numbers.value(0).toInt();
            // The lots carry their notes' numbers: the year holds no note yet.
            if (prvi != 1)
                throw Error(QStringLiteral("Skladište %1 već ima primke u godini %2.").arg(skladiste).arg(godina));
        } else {
            lotovi << 0;
        }
        for (const int lot : lotovi) {
            // Outside FIFO the two numbers differ: the lots stay under 0 in NABAVE while their
            // note takes the next free number.
            const int broj = poLotovima ? lot : prvi;
            // The head is written before its trade-book row, so it takes the number that row is
            // expected to get; the append below tells the real one.
            const int rbr = stock::NoviRbrKnjigeVeleprodaje(db, skladiste, godina);
            db.exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, \"SIFRA DOBAVLJACA\", "
                                   "\"DOKUMENT DOBAVLJACA\", \"DATUM DOKUMENTA DOBAVLJACA\", RBR_TK, SkladisnaMetoda, "
                                   "VALUTA, DATUM_VALUTE, TIP_PRIMKE) VALUES (?, ?, ?, ?, ?, 'Prijenos', ?, ?, ?, 1, ?, 1)"),
                    {skladiste, godina, broj, datum, dobavljac, datum, rbr, skladisnaMetoda, datum});
            // The first value is the number written on the lines, the last the lot number that
            // picks them from NABAVE. Four pieces bought at 10 with a wholesale price of 12.5 give
            // a margin of 25 % and 10 in amount, and a value of 50; a purchase price of 0 gives 0
            // % instead of a division by zero. The outer joins keep a lot whose article has no tax
            // group: its line gets a rate of 0.
            db.exec(items, {broj, skladiste, godina, lot});
            // Summed from the lines just written, so it is quantity times wholesale price, and 0
            // for a note without lines.
            const double nabava = db.scalar(QStringLiteral("SELECT COALESCE(SUM(VRIJEDNOST), 0) FROM STAVKE_PRIMKI "
                                                           "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                                                           "AND TIP_STAVKE = 'ART'"),
                                            {skladiste, godina, broj})
                                      .toDouble();
            stock::TradeBookRow row;
            row.skladiste = skladiste;
            row.godina = godina;
            row.tipDokumenta = QStringLiteral("PRIMKA");
            row.brojDokumenta = broj;
            row.datum = datum;
            row.opis = QStringLiteral("PRIMKA %1 - PRIJENOS").arg(broj);
            row.nabavaVrijednost = nabava;
            const int upisan = stock::appendWholesaleRow(db, row);
            // Keeps the head pointing at its row in the trade book when the append gave another
            // number than the expected one.
            if (upisan != rbr)
                db.exec(QStringLiteral("UPDATE PRIMKE SET RBR_TK = ? WHERE SKLADISTE = ? AND GODINA = ? AND "
                                       "\"BROJ PRIMKE\" = ?"),
                        {upisan, skladiste, godina, broj});
            ++made;
        }
    }
    // The notes' lines took their groups as they were written; this fills
    // the lines of earlier years a copy may hold without one.
    stock::DopuniPorezneGrupe(db, QStringLiteral("STAVKE_PRIMKI"));
    return made;
}

} // namespace velto::yearend
