/*
 * Cancels a posted receiving note by posting a second note with the opposite quantities and
 * values. The header is read and checked first, then the lines are copied negated into the
 * temporary table under a new multiuser code, and the stock engine's posting steps take them from
 * there. That code ties the steps together, so the temporary lines are deleted last. No
 * transaction is opened here: a caller that wants all or nothing must hold one, since a failure
 * can come after the first writes.
 */
#include "purchasing/receivingnotecancellation.h"

#include "core/multiuser.h"
#include "core/numbering.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/values.h"
#include "stock/engine/cancellednotes.h"
#include "stock/engine/receivingnoterecords.h"
#include "stock/engine/repricing.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"

#include <QSqlQuery>

namespace velto::purchasing {

namespace {

// The step named by each PostingError thrown here; the second argument gives the cause.
const QString stornoStep = QStringLiteral("Greška kod storniranja primke");

// The supplier's name travels beside the header because the trade book entry takes it separately.
// It stays empty for a note without a supplier.
struct CancelledNote
{
    stock::ReceivingNoteHeader header;
    QString dobavljac;
};

CancelledNote readCancelledNote(db::Database &db, int skladiste, int godina, int brojPrimke)
{
    QSqlQuery note = db.select(
        QStringLiteral("SELECT DATUM, \"SIFRA DOBAVLJACA\", \"DOKUMENT DOBAVLJACA\", \"DATUM DOKUMENTA DOBAVLJACA\", "
                       "SkladisnaMetoda, VALUTA, DATUM_VALUTE, TIP_PRIMKE FROM PRIMKE "
                       "WHERE SKLADISTE = ? AND GODINA = ? AND \"BROJ PRIMKE\" = ?"),
        {skladiste, godina, brojPrimke});
    if (!note.next())
        throw core::PostingError(stornoStep,
                                 QStringLiteral("Ne postoji proknjižena primka broj %1").arg(brojPrimke));
    // Only the supplier and the supplier's document may be missing: the
    // rest is copied onto the cancellation, which is dated as the note.
    const struct
    {
        // Position in the SELECT list above, counted from 0. A column inserted there shifts these
        // numbers and the value() calls below.
        int column;
        // Worded in the accusative to follow "nema" in the message, as in "Primka broj 15 nema
        // valutu."
        const char *what;
        // Dates must also be readable as ISO dates, not merely present.
        bool date;
    } required[] = {
        {0, "datum", true},         {3, "datum dokumenta dobavljača", true}, {4, "skladišnu metodu", false},
        {5, "valutu", false},       {6, "datum tečaja", true},               {7, "tip primke", false},
    };
    for (const auto &r : required) {
        const QVariant value = note.value(r.column);
        if (value.isNull() || (r.date && !db::dateFromIso(value).isValid()))
            throw core::PostingError(
                stornoStep, QStringLiteral("Primka broj %1 nema %2.").arg(brojPrimke).arg(QString::fromUtf8(r.what)));
    }
    CancelledNote c;
    stock::ReceivingNoteHeader &h = c.header;
    h.skladiste = skladiste;
    h.godina = godina;
    h.datum = db::dateFromIso(note.value(0));
    // A missing supplier's document reads as an empty string here, so it does not stop the
    // cancellation.
    h.dokumentDobavljaca = stock::stornoDocument(brojPrimke, note.value(2).toString());
    h.datumDokumentaDobavljaca = db::dateFromIso(note.value(3));
    h.skladisnaMetoda = note.value(4).toString();
    h.valuta = note.value(5).toInt();
    h.datumValute = db::dateFromIso(note.value(6));
    h.tipPrimke = note.value(7).toInt();
    // No supplier at all is accepted, but a code that names no partner is refused, because the
    // name could not be given to the trade book.
    if (!note.value(1).isNull()) {
        h.sifraDobavljaca = note.value(1).toInt();
        QSqlQuery partner = db.select(QStringLiteral("SELECT NAZIV FROM PARTNERI WHERE SIFRA = ?"), {h.sifraDobavljaca});
        if (!partner.next())
            throw core::PostingError(stornoStep,
                                     QStringLiteral("Dobavljač primke (šifra %1) ne postoji.").arg(h.sifraDobavljaca));
        c.dobavljac = partner.value(0).toString();
    }
    return c;
}

// The cancelled note's lines under `multiuser`, negated, still under the
// cancelled note's number.
void copyNegatedLines(db::Database &db, int skladiste, int godina, int brojPrimke, int multiuser)
{
    // Quantities and amounts change sign while unit prices and percentages do not, so quantity
    // times price still gives the value: 10 at 2.50 = 25 becomes -10 at 2.50 = -25. There is no
    // filter on TIP_STAVKE, so lines of every type are copied. The multiuser code is bound first
    // because its placeholder stands in the SELECT list, ahead of the WHERE. A column added to one
    // list needs its partner at the same place in the other.
    db.exec(QStringLiteral(
                "INSERT INTO STAVKE_PRIMKE_PRIVREMENO (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA, "
                "FAKTURNA_CIJENA, FAKTURNA_VRIJEDNOST, \"RABAT_%\", RABAT_IZNOS, NETTO_FAKTURNA_CIJENA, "
                "NETTO_FAKTURNA_VRIJEDNOST, \"CARINA_%\", CARINA_IZNOS, \"SPEDICIJA_%\", SPEDICIJA_IZNOS, \"ZTR_%\", "
                "ZTR_IZNOS, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS, CIJENA, VRIJEDNOST, "
                "MALOPRODAJNA_MARZA, RBR_STAVKE, Multiuser_sifra) "
                "SELECT SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, -KOLICINA, FAKTURNA_CIJENA, "
                "-FAKTURNA_VRIJEDNOST, \"RABAT_%\", -RABAT_IZNOS, NETTO_FAKTURNA_CIJENA, -NETTO_FAKTURNA_VRIJEDNOST, "
                "\"CARINA_%\", -CARINA_IZNOS, \"SPEDICIJA_%\", -SPEDICIJA_IZNOS, \"ZTR_%\", -ZTR_IZNOS, "
                "NABAVNA_CIJENA, -NABAVNA_VRIJEDNOST, \"RUC_%\", -RUC_IZNOS, CIJENA, -VRIJEDNOST, "
                "MALOPRODAJNA_MARZA, RBR_STAVKE, ? FROM STAVKE_PRIMKI "
                "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ?"),
            {multiuser, skladiste, godina, brojPrimke});
}

// Every line of an article with a single lot takes that lot's selling
// price, its margin following; a line without a purchase value keeps a
// margin of 0 rather than dividing by it.
void keepCurrentPrices(db::Database &db, int multiuser)
{
    // The single lot is the one stored under BROJ_PRIMKE 0. The subquery carries its own
    // parentheses so that it fits both as a value and after EXISTS.
    const QString lotPrice = QStringLiteral(
        "(SELECT N.\"VELEPRODAJNA CIJENA\" FROM NABAVE N WHERE N.SKLADISTE = STAVKE_PRIMKE_PRIVREMENO.SKLADISTE "
        "AND N.GODINA = STAVKE_PRIMKE_PRIVREMENO.GODINA AND N.BROJ_PRIMKE = 0 "
        "AND N.SIFRA_ARTIKLA = STAVKE_PRIMKE_PRIVREMENO.SIFRA)");
    // EXISTS leaves a line without such a lot at its copied price; without it the price and the
    // value would become null.
    db.exec(QStringLiteral("UPDATE STAVKE_PRIMKE_PRIVREMENO SET CIJENA = %1, VRIJEDNOST = KOLICINA * %1 "
                           "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART' AND EXISTS %1")
                .arg(lotPrice),
            {multiuser});
    // Must follow the update above, whose new VRIJEDNOST it reads. The negative signs cancel in
    // the percentage: a value of -130 against a purchase value of -100 gives an amount of -30 and
    // a margin of 30 %.
    db.exec(QStringLiteral("UPDATE STAVKE_PRIMKE_PRIVREMENO SET \"RUC_%\" = CASE WHEN NABAVNA_VRIJEDNOST = 0 THEN 0 "
                           "ELSE (VRIJEDNOST - NABAVNA_VRIJEDNOST) / NABAVNA_VRIJEDNOST * 100 END, "
                           "RUC_IZNOS = VRIJEDNOST - NABAVNA_VRIJEDNOST WHERE Multiuser_sifra = ?"),
            {multiuser});
}

// Goods whose lot a typed price change re-priced after the note no longer
// leave at the note's selling price; under "Zadnja cijena" the
// cancellation's own price change carries the difference.
void refuseWhenRepricedByHand(
    db::Database &db, int skladiste, int godina, int brojPrimke, const QString &skladisnaMetoda)
{
    if (skladisnaMetoda == stock::metodaZadnjaCijena)
        return;
    // The note's RBR_TK is the point after which a price change counts against the cancellation.
    const int rbrTk = db.scalar(QStringLiteral("SELECT RBR_TK FROM PRIMKE WHERE SKLADISTE = ? AND GODINA = ? "
                                               "AND \"BROJ PRIMKE\" = ?"),
                            {skladiste, godina, brojPrimke})
                          .toInt();
    // The left join keeps a line whose article is no longer in ARTIKLI, so its lot is checked too;
    // the message then just lacks the name.
    QSqlQuery items = db.select(QStringLiteral("SELECT S.SIFRA, A.NAZIV FROM STAVKE_PRIMKI S LEFT JOIN ARTIKLI A "
                                               "ON A.SIFRA = S.SIFRA WHERE S.SKLADISTE = ? AND S.GODINA = ? "
                                               "AND S.BROJ_PRIMKE = ? AND S.TIP_STAVKE = 'ART'"),
                                {skladiste, godina, brojPrimke});
    // Under FIFO the lot bears the note's own number, otherwise it is lot 0: for note 15 the check
    // looks at lot 15 or at lot 0.
    const int lot = skladisnaMetoda == stock::metodaFifo ? brojPrimke : 0;
    while (items.next())
        if (stock::lotRepricedByHandAfter(db, skladiste, godina, lot, items.value(0).toInt(), rbrTk))
            throw core::PostingError(stornoStep,
                                     QStringLiteral("Primku nije moguće stornirati jer je nakon nje rađena izmjena "
                                                    "cijena artikla %1.")
                                         .arg(items.value(1).toString()));
}

} // namespace

// Returns the number of the new note. zadrziCijene has an effect only together with "Zadnja
// cijena". The method passed in governs the lots and prices, while the header keeps the method
// stored with the cancelled note.
int StornirajPrimku(db::Database &db, int skladiste, int godina, int brojPrimke, const QString &skladisnaMetoda,
    bool zadrziCijene, bool debugMode)
{
    CancelledNote c = readCancelledNote(db, skladiste, godina, brojPrimke);
    // The next number of the note's own type; a type without a series of
    // numbers is refused before anything is written.
    c.header.brojPrimke = core::postingStep(
        stornoStep, [&] { return core::NoviBrojPrimke(db, skladiste, godina, c.header.tipPrimke); });
    refuseWhenRepricedByHand(db, skladiste, godina, brojPrimke, skladisnaMetoda);
    // A code of its own keeps the negated lines apart from temporary lines held under other codes,
    // as the updates, the posting and the final deletion all select by it.
    const int multiuser = core::NovaMultiuserSifra(db);
    core::postingStep(stornoStep, [&] {
        copyNegatedLines(db, skladiste, godina, brojPrimke, multiuser);
        if (zadrziCijene && skladisnaMetoda == stock::metodaZadnjaCijena)
            keepCurrentPrices(db, multiuser);
    });
    // From here on the new number is used for the header, the trade book and the lines.
    // KnjiziNabave is also given the number of the cancelled note.
    stock::KnjiziZaglavljePrimke(db, c.header);
    stock::KnjiziPrimkuUKnjiguVeleprodaje(db, skladiste, godina, c.header.brojPrimke, c.header.datum, c.dobavljac,
                                          multiuser);
    stock::KnjiziStavkePrimke(db, c.header.brojPrimke, multiuser);
    stock::KnjiziNabave(db, multiuser, c.header.datum, godina, skladisnaMetoda, brojPrimke);
    stock::ProvjeriSkladisteIKartice(db, debugMode);
    // Only after the last step that reads the lines by this code.
    core::ObrisiPrivremene(db, core::PrivremeneStavke::Primke, multiuser);
    return c.header.brojPrimke;
}

} // namespace velto::purchasing
