#include "stock/transfers/transferfromreceivingnote.h"

#include "core/money.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"

#include <QDate>
#include <QList>
#include <QSqlQuery>

#include <optional>

namespace velto::stock {

namespace {

struct NoteItem
{
    int artikal = 0;
    double kolicina = 0;
};

struct SourceLot
{
    int brojPrimke = 0;
    double kolicina = 0;
    double privremeno = 0;
    double nabavnaCijena = 0;
    double prodajnaCijena = 0;
    double marza = 0;
};

// One note line as it goes into the transfer: its quantity at the lot's
// prices.
struct TakenGoods
{
    int artikal = 0;
    double q = 0;
    SourceLot lot;
    double odredisnaCijena = 0; // the selling price where the goods arrive
    int rbrStavke = 0;          // 0: no line number

    double nabavnaVrijednost() const { return lot.nabavnaCijena * q; }
    double vrijednost() const { return lot.prodajnaCijena * q; }
    double odredisnaVrijednost() const { return odredisnaCijena * q; }
    QVariant rbr() const { return rbrStavke != 0 ? QVariant(rbrStavke) : QVariant(); }
};

// The receiving note that a posted transfer made in the target warehouse,
// and the transfer's own row of the trade book.
struct TargetNote
{
    int skladiste = 0;
    int godina = 0;
    int broj = 0;
    QDate datum;
    int rbrTk = 0;
    int transferRbrTk = 0;
};

const QString duplicateLine = QStringLiteral("Ova stavka je već upisana.");

// In the note's order; lines without a number (those a transfer brought)
// first, as a file orders them, also on a server.
QList<NoteItem> articleItems(db::Database &db, int skladiste, int godina, int brojPrimke)
{
    QSqlQuery q
        = db.exec(QStringLiteral("SELECT SIFRA, COALESCE(KOLICINA, 0) FROM STAVKE_PRIMKI "
                                 "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND TIP_STAVKE = 'ART' "
                                 "ORDER BY CASE WHEN RBR_STAVKE IS NULL THEN 0 ELSE 1 END, RBR_STAVKE, SIFRA"),
            { skladiste, godina, brojPrimke });
    QList<NoteItem> items;
    while (q.next())
        items.append({ q.value(0).toInt(), q.value(1).toDouble() });
    return items;
}

std::optional<SourceLot> findLot(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal)
{
    QSqlQuery q
        = db.exec(QStringLiteral("SELECT COALESCE(KOLICINA, 0), COALESCE(KOLICINA_PRIVREMENO, 0), "
                                 "COALESCE(\"NABAVNA CIJENA\", 0), COALESCE(\"VELEPRODAJNA CIJENA\", 0), "
                                 "COALESCE(MALOPRODAJNA_MARZA, 0) FROM NABAVE "
                                 "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            { skladiste, godina, brojPrimke, artikal });
    if (!q.next())
        return std::nullopt;
    return SourceLot { brojPrimke, q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(),
        q.value(3).toDouble(), q.value(4).toDouble() };
}

QString articleName(db::Database &db, int artikal)
{
    return db.scalar(QStringLiteral("SELECT NAZIV FROM ARTIKLI WHERE SIFRA = ?"), { artikal }).toString();
}

TargetNote targetNoteOf(db::Database &db, const TransferTarget &t)
{
    QSqlQuery header = db.exec(QStringLiteral("SELECT ODREDISNO_SKLADISTE, BROJ_ODREDISNE_PRIMKE, RBR_TK "
                                              "FROM MEDUSKLADISNICE "
                                              "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_MEDUSKLADISNICE = ?"),
        { t.skladiste, t.godina, t.brojMeduskladisnice });
    if (!header.next())
        throw Error(QStringLiteral("Ne postoji proknjižena međuskladišnica broj %1").arg(t.brojMeduskladisnice));
    TargetNote note;
    note.skladiste = header.value(0).toInt();
    note.godina = t.godina;
    note.broj = header.value(1).toInt();
    note.transferRbrTk = header.value(2).toInt();
    QSqlQuery target = db.exec(QStringLiteral("SELECT DATUM, RBR_TK FROM PRIMKE "
                                              "WHERE SKLADISTE = ? AND GODINA = ? AND \"BROJ PRIMKE\" = ?"),
        { note.skladiste, note.godina, note.broj });
    if (!target.next())
        throw Error(QStringLiteral("Ne postoji odredišna primka broj %1 međuskladišnice broj %2.")
                        .arg(note.broj)
                        .arg(t.brojMeduskladisnice));
    note.datum = db::dateFromIso(target.value(0));
    note.rbrTk = target.value(1).toInt();
    return note;
}

// Asked before writing: a refused statement would leave a server's
// transaction unusable, and the user reads the same words on both engines.
void refuseDuplicate(db::Database &db, const QString &sql, const QVariantList &values)
{
    if (db.scalar(sql, values).isValid())
        throw Error(duplicateLine);
}

// The transfer line; RBR_STAVKE stays empty on lines taken from a note. A
// new transfer's line holds its goods on the lot's free quantity until the
// transfer is posted or the line deleted.
void addTransferLine(db::Database &db, const TransferTarget &t, const TakenGoods &g)
{
    const QString table
        = t.ispravak ? QStringLiteral("STAVKE_MEDUSKLADISNICA") : QStringLiteral("STAVKE_MEDUSKLADISNICA_PRIVREMENO");
    QString owner;
    QVariantList key { t.skladiste, t.godina, t.brojMeduskladisnice, g.artikal, g.lot.brojPrimke };
    if (!t.ispravak) {
        owner = QStringLiteral(" AND Multiuser_sifra = ?");
        key << t.multiuser;
    }
    refuseDuplicate(db,
        QStringLiteral("SELECT 1 FROM %1 WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_MEDUSKLADISNICE = ? "
                       "AND SIFRA_ARTIKLA = ? AND BROJ_PRIMKE = ?%2")
            .arg(table, owner),
        key);

    QString columns = QStringLiteral("SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, "
                                     "NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST, ODREDISNA_CIJENA, "
                                     "ODREDISNA_VRIJEDNOST, MALOPRODAJNA_MARZA, RBR_STAVKE");
    QString marks = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?");
    QVariantList values { t.skladiste, t.godina, t.brojMeduskladisnice, g.artikal, g.lot.brojPrimke, g.q,
        g.lot.nabavnaCijena, g.nabavnaVrijednost(), g.lot.prodajnaCijena, g.vrijednost(), g.odredisnaCijena,
        g.odredisnaVrijednost(), g.lot.marza, g.rbr() };
    if (!t.ispravak) {
        columns += QStringLiteral(", Multiuser_sifra");
        marks += QStringLiteral(", ?");
        values << t.multiuser;
    }
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns, marks), values);
    if (!t.ispravak)
        holdOnLot(db, t.skladiste, t.godina, g.lot.brojPrimke, g.artikal, g.q);
}

// The goods leave the source lot for good: its free quantity follows, so
// that no open document can still count on them.
void lowerSourceLot(db::Database &db, const TransferTarget &t, const TakenGoods &g)
{
    db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = ?, KOLICINA_PRIVREMENO = ? "
                           "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        { core::sumQuantities(g.lot.kolicina, -g.q), core::sumQuantities(g.lot.privremeno, -g.q), t.skladiste, t.godina,
            g.lot.brojPrimke, g.artikal });
}

// The target note's line: the goods come in at the transfer's prices, with
// no discount and no dependent costs.
void addTargetNoteLine(db::Database &db, const TargetNote &note, const TakenGoods &g)
{
    refuseDuplicate(db,
        QStringLiteral("SELECT 1 FROM STAVKE_PRIMKI WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                       "AND SIFRA = ? AND TIP_STAVKE = 'ART'"),
        { note.skladiste, note.godina, note.broj, g.artikal });
    const double nabavna = g.nabavnaVrijednost();
    const double vrijednost = g.odredisnaVrijednost();
    // A line bought at nothing has no margin to speak of.
    const double ruc = nabavna != 0 ? 100 * (vrijednost / nabavna - 1) : 0;
    db.exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA, "
                           "FAKTURNA_CIJENA, FAKTURNA_VRIJEDNOST, \"RABAT_%\", RABAT_IZNOS, NETTO_FAKTURNA_CIJENA, "
                           "NETTO_FAKTURNA_VRIJEDNOST, \"CARINA_%\", CARINA_IZNOS, \"SPEDICIJA_%\", SPEDICIJA_IZNOS, "
                           "\"ZTR_%\", ZTR_IZNOS, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS, CIJENA, "
                           "VRIJEDNOST, MALOPRODAJNA_MARZA, RBR_STAVKE) "
                           "VALUES (?, ?, ?, 'ART', ?, ?, ?, ?, 0, 0, ?, ?, 0, 0, 0, 0, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { note.skladiste, note.godina, note.broj, g.artikal, g.q, g.lot.nabavnaCijena, nabavna, g.lot.nabavnaCijena,
            nabavna, g.lot.nabavnaCijena, nabavna, ruc, vrijednost - nabavna, g.odredisnaCijena, vrijednost,
            g.lot.marza, g.rbr() });
}

void correctPostedTransfer(db::Database &db, const TransferTarget &t, const TargetNote &note, const TakenGoods &g,
    const QString &skladisnaMetoda)
{
    addTransferLine(db, t, g);
    lowerSourceLot(db, t, g);
    addTargetNoteLine(db, note, g);
    // The target stock takes the prices its note line and the article card
    // carry, so that the lots and the cards keep the same value; margin 0
    // is the article group's.
    KnjiziNabavuArtikla(db, note.skladiste, note.godina, note.broj, g.artikal, g.q, g.lot.nabavnaCijena,
        g.odredisnaCijena, 0, note.datum, skladisnaMetoda);
    // The goods leave the source warehouse with the transfer's row and come
    // into the target warehouse with its note's row; the stock value of
    // the later rows follows. A document posted without a row keeps none.
    core::postingStep(QStringLiteral("Greška kod knjiženja u trgovačku knjigu veleprodaje"), [&] {
        if (note.transferRbrTk != 0)
            addToWholesaleRow(db, t.skladiste, t.godina, note.transferRbrTk, -g.vrijednost(), 0);
        if (note.rbrTk != 0)
            addToWholesaleRow(db, note.skladiste, note.godina, note.rbrTk, g.odredisnaVrijednost(), 0);
    });
}

} // namespace

void UpisiStavkuKnjizeneMeduskladisnice(db::Database &db, const TransferTarget &target, const PostedTransferLine &line,
    const QString &skladisnaMetoda)
{
    const std::optional<SourceLot> lot = findLot(db, target.skladiste, target.godina, line.brojPrimke, line.artikal);
    if (!lot)
        throw Error(QStringLiteral("Napravljen je storno primke po kojoj je ušao artikal ")
            + articleName(db, line.artikal));
    if (!core::coversQuantity(lot->kolicina, line.kolicina))
        throw Error(QStringLiteral("Nedovoljna količina artikla ") + articleName(db, line.artikal));
    const TargetNote note = targetNoteOf(db, target);
    const QVariant highest = db.scalar(QStringLiteral("SELECT MAX(RBR_STAVKE) FROM STAVKE_MEDUSKLADISNICA "
                                                      "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_MEDUSKLADISNICE = ?"),
        { target.skladiste, target.godina, target.brojMeduskladisnice });
    TakenGoods goods { line.artikal, line.kolicina, *lot, line.odredisnaCijena };
    goods.rbrStavke = highest.isNull() ? 1 : highest.toInt() + 1;
    correctPostedTransfer(db, target, note, goods, skladisnaMetoda);
}

bool JeOdredisnoSkladiste(db::Database &db, const QVariant &sifra)
{
    return sifra.isValid() && !sifra.isNull()
        && db.scalar(QStringLiteral("SELECT 1 FROM SKLADISTA WHERE SIFRA = ?"), { sifra }).isValid();
}

QString nedovoljnaKolicinaMessage(const QString &nazivArtikla)
{
    return QStringLiteral("Artikal %1 nema dovoljnu količinu na skladištu i neće biti upisan u međuskladišnicu.")
        .arg(nazivArtikla);
}

QStringList UcitajPrimkuUMeduskladisnicu(
    db::Database &db, const TransferTarget &target, int brojPrimke, const QString &skladisnaMetoda, bool debugMode)
{
    const QVariant metodaPrimke
        = db.scalar(QStringLiteral("SELECT COALESCE(SkladisnaMetoda, '') FROM PRIMKE "
                                   "WHERE SKLADISTE = ? AND GODINA = ? AND \"BROJ PRIMKE\" = ?"),
            { target.skladiste, target.godina, brojPrimke });
    if (!metodaPrimke.isValid())
        throw Error(QStringLiteral("Ne postoji proknjižena primka broj %1").arg(brojPrimke));
    // The note's goods lie in the lots of the method it was posted under.
    const int lotPrimke = metodaPrimke.toString() == metodaFifo ? brojPrimke : 0;
    std::optional<TargetNote> note;
    if (target.ispravak)
        note = targetNoteOf(db, target);

    QStringList shortStock;
    for (const NoteItem &item : articleItems(db, target.skladiste, target.godina, brojPrimke)) {
        const std::optional<SourceLot> lot = findLot(db, target.skladiste, target.godina, lotPrimke, item.artikal);
        // The whole line or nothing; a lot that is gone holds nothing.
        if (!lot || !core::coversQuantity(lot->kolicina, item.kolicina)) {
            shortStock << nedovoljnaKolicinaMessage(articleName(db, item.artikal));
            continue;
        }
        const TakenGoods goods { item.artikal, item.kolicina, *lot, lot->prodajnaCijena };
        if (note)
            correctPostedTransfer(db, target, *note, goods, skladisnaMetoda);
        else
            addTransferLine(db, target, goods);
    }
    ProvjeriSkladisteIKartice(db, debugMode);
    return shortStock;
}

} // namespace velto::stock
