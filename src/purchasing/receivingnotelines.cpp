#include "purchasing/receivingnotelines.h"

#include "core/money.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "purchasing/receivingpackaging.h"
#include "stock/engine/automaticpricechange.h"
#include "stock/engine/averageprices.h"
#include "stock/engine/lateruse.h"
#include "stock/engine/receivingnoterecords.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"

#include <QHash>
#include <QSqlQuery>

namespace velto::purchasing {

namespace {

// What a later use of a posted line's goods is told as, in the order the
// kinds are asked.
struct LineUse
{
    stock::LotUser kind;
    const char *what;
};

constexpr LineUse usesBeforePriceChanges[] = {
    {stock::LotUser::Racun, "rađeni računi"},
    {stock::LotUser::Inventura, "rađene inventure"},
    {stock::LotUser::Meduskladisnica, "rađene međuskladišnice"},
    {stock::LotUser::RadniNalog, "rađeni radni nalozi"},
};

// The rest, in their order; goods that a delivery note, an issue or return
// note, a rework order, a retail transfer or a receiving note in minus (a
// storno of another note) took would stay on their lines with no lot
// behind them.
constexpr LineUse usesFromPriceChanges[] = {
    {stock::LotUser::IzmjenaCijena, "rađene izmjene cijena"},
    {stock::LotUser::Specifikacija, "rađene specifikacije"},
    {stock::LotUser::PovratnicaDobavljacu, "rađene povratnice dobavljačima"},
    {stock::LotUser::Otpremnica, "rađene otpremnice"},
    {stock::LotUser::Izdatnica, "rađene izdatnice"},
    {stock::LotUser::Povratnica, "rađene povratnice"},
    {stock::LotUser::RadniNalogDorade, "rađeni radni nalozi dorade"},
    {stock::LotUser::MaloprodajnaMeduskladisnica, "rađene maloprodajne međuskladišnice"},
    {stock::LotUser::Primka, "rađene primke u minus"},
};

// A lot of the note's own holds no goods of another note: whatever took
// from it took the note's goods.
constexpr LineUse usesOfOwnLot[] = {
    {stock::LotUser::Rashod, "rađeni rashodi"},
    {stock::LotUser::Odjava, "rađene odjave"},
};

const QString lineCannot = QStringLiteral("Ovaj artikal primke nemožete obrisati jer ");

template <std::size_t N>
void refuseUse(db::Database &db, const stock::LotUseSearch &search, const LineUse (&uses)[N])
{
    QList<stock::LotUser> kinds;
    for (const LineUse &use : uses)
        kinds << use.kind;
    if (const std::optional<stock::LotUser> used = stock::laterUseOfLots(db, search, kinds))
        for (const LineUse &use : uses)
            if (use.kind == *used)
                throw Error(lineCannot + QStringLiteral("su na njemu već %1.").arg(QString::fromUtf8(use.what)));
}

// The note's own price-change line of the article's single lot.
std::optional<stock::PriceChangeRow> ownPriceChange(db::Database &db, int skladiste, int godina,
                                                    const stock::PostedNoteHeader &note, int sifraArtikla)
{
    if (note.skladisnaMetoda != stock::metodaZadnjaCijena || note.izmjenaCijena == 0)
        return std::nullopt;
    QSqlQuery q = db.exec(QStringLiteral("SELECT KOLICINA, STARA_CIJENA, NOVA_CIJENA FROM STAVKE_IZMJENA_CIJENA "
                                         "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_IZMJENE_CIJENA = ? "
                                         "AND BROJ_PRIMKE = 0 AND ARTIKAL = ?"),
                          {skladiste, godina, note.izmjenaCijena, sifraArtikla});
    if (!q.next())
        return std::nullopt;
    stock::PriceChangeRow row;
    row.skladiste = skladiste;
    row.godina = godina;
    row.brojIzmjene = note.izmjenaCijena;
    row.artikal = sifraArtikla;
    row.kolicina = q.value(0).toDouble();
    row.staraCijena = q.value(1).toDouble();
    row.novaCijena = q.value(2).toDouble();
    return row;
}

// The lot the note's goods went into: its own under "FIFO", the single
// lot otherwise; none for a method the program does not know.
std::optional<int> lotOf(const stock::PostedNoteHeader &note, int brojPrimke)
{
    if (note.skladisnaMetoda == stock::metodaFifo)
        return brojPrimke;
    if (note.skladisnaMetoda == stock::metodaProsjecnaCijena || note.skladisnaMetoda == stock::metodaZadnjaCijena)
        return 0;
    return std::nullopt;
}

// The retail margin the single lot keeps when a note's goods leave it:
// each receipt gave it its line's, so it is that of the latest other
// receipt of the article, or the one it has when none is left.
QVariant marginLeft(db::Database &db, int skladiste, int godina, int brojPrimke, int sifraArtikla)
{
    const QVariant latest =
        db.scalar(QStringLiteral("SELECT s.MALOPRODAJNA_MARZA FROM STAVKE_PRIMKI s JOIN PRIMKE p "
                                 "ON p.SKLADISTE = s.SKLADISTE AND p.GODINA = s.GODINA "
                                 "AND p.\"BROJ PRIMKE\" = s.BROJ_PRIMKE WHERE s.SKLADISTE = ? AND s.GODINA = ? "
                                 "AND s.SIFRA = ? AND s.TIP_STAVKE = 'ART' AND s.BROJ_PRIMKE <> ? "
                                 "ORDER BY p.RBR_TK DESC, p.\"BROJ PRIMKE\" DESC LIMIT 1"),
                  {skladiste, godina, sifraArtikla, brojPrimke});
    if (latest.isValid() && !latest.isNull())
        return latest;
    return db.scalar(QStringLiteral("SELECT MALOPRODAJNA_MARZA FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                    "AND BROJ_PRIMKE = 0 AND SIFRA_ARTIKLA = ?"),
                     {skladiste, godina, sifraArtikla});
}

// The rows of one note's lines: the posted table by its key, or the
// temporary one by the code.
QString lineFilter(const NoteLines &note, QVariantList &values)
{
    if (note.posted()) {
        values << note.skladiste << note.godina << note.brojPrimke;
        return QStringLiteral("STAVKE_PRIMKI WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ?");
    }
    values << note.multiuser;
    return QStringLiteral("STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?");
}

} // namespace

void PromijeniRedniBrojStavke(db::Database &db, const NoteLines &note, int sifraArtikla, int rbrStavke)
{
    if (note.posted())
        db.exec(QStringLiteral("UPDATE STAVKE_PRIMKI SET RBR_STAVKE = ? WHERE SKLADISTE = ? AND GODINA = ? "
                               "AND BROJ_PRIMKE = ? AND TIP_STAVKE = 'ART' AND SIFRA = ?"),
                {rbrStavke, note.skladiste, note.godina, note.brojPrimke, sifraArtikla});
    else
        db.exec(QStringLiteral("UPDATE STAVKE_PRIMKE_PRIVREMENO SET RBR_STAVKE = ? WHERE Multiuser_sifra = ? "
                               "AND TIP_STAVKE = 'ART' AND SIFRA = ?"),
                {rbrStavke, note.multiuser, sifraArtikla});
}

void ObrisiPrivremenuStavkuArtikla(db::Database &db, const NoteLines &note, int sifraArtikla)
{
    QVariantList values;
    const QString rows = lineFilter(note, values);
    values << sifraArtikla;
    db.exec(QStringLiteral("DELETE FROM ") + rows + QStringLiteral(" AND TIP_STAVKE = 'ART' AND SIFRA = ?"), values);
}

void ObrisiStavkuAmbalaze(db::Database &db, const NoteLines &note, int rbrStavke)
{
    QVariantList values;
    const QString rows = lineFilter(note, values);
    values << rbrStavke;
    db.exec(QStringLiteral("DELETE FROM ") + rows + QStringLiteral(" AND TIP_STAVKE = 'AMB' AND RBR_STAVKE = ?"),
            values);
}

void UpisiAmbalazuNaPrimku(db::Database &db, const NoteLines &note, int brojPrimke, int sifraAmbalaze,
                           double kolicina)
{
    const QVariant cijena = db.scalar(QStringLiteral("SELECT CIJENA FROM AMBALAZA WHERE SIFRA = ?"), {sifraAmbalaze});
    if (!cijena.isValid())
        throw Error(QStringLiteral("Nije izabrana ambalaža !"));
    const QString table = note.posted() ? QStringLiteral("STAVKE_PRIMKI") : QStringLiteral("STAVKE_PRIMKE_PRIVREMENO");
    const QVariant highest =
        note.posted()
            ? db.scalar(QStringLiteral("SELECT MAX(RBR_STAVKE) FROM STAVKE_PRIMKI WHERE SKLADISTE = ? AND GODINA = ? "
                                       "AND BROJ_PRIMKE = ?"),
                        {note.skladiste, note.godina, note.brojPrimke})
            : db.scalar(QStringLiteral("SELECT MAX(RBR_STAVKE) FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ? "
                                       "AND SKLADISTE = ? AND GODINA = ?"),
                        {note.multiuser, note.skladiste, note.godina});
    const int rbr = highest.isNull() ? 1 : highest.toInt() + 1;
    writePackagingLine(db, table, note.skladiste, note.godina, note.posted() ? note.brojPrimke : brojPrimke,
                       sifraAmbalaze, kolicina, cijena.toDouble(), rbr,
                       note.posted() ? std::nullopt : std::optional<int>(note.multiuser));
}

QList<PostedArticleLine> postedArticleLines(db::Database &db, int skladiste, int godina, int brojPrimke,
                                            std::optional<int> sifraArtikla)
{
    QString sql = QStringLiteral("SELECT S.SIFRA, A.NAZIV, S.KOLICINA, S.CIJENA, S.VRIJEDNOST, S.MALOPRODAJNA_MARZA, "
                                 "S.NABAVNA_CIJENA "
                                 "FROM STAVKE_PRIMKI S LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA WHERE S.SKLADISTE = ? "
                                 "AND S.GODINA = ? AND S.BROJ_PRIMKE = ? AND S.TIP_STAVKE = 'ART'");
    QVariantList values{skladiste, godina, brojPrimke};
    if (sifraArtikla) {
        sql += QStringLiteral(" AND S.SIFRA = ?");
        values << *sifraArtikla;
    }
    QSqlQuery q = db.exec(sql, values);
    QList<PostedArticleLine> lines;
    while (q.next())
        lines.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toDouble(), q.value(3).toDouble(),
                      q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toDouble()});
    return lines;
}

QList<NoteLot> noteLotsOf(db::Database &db, int skladiste, int godina, int brojPrimke,
                          const stock::PostedNoteHeader &note, const QList<PostedArticleLine> &lines)
{
    // Each article of a note has one line and one lot.
    QString sql = QStringLiteral("SELECT n.SIFRA_ARTIKLA, n.KOLICINA, n.\"NABAVNA CIJENA\", n.\"VELEPRODAJNA CIJENA\", "
                                 "COALESCE(n.KOLICINA_PRIVREMENO, 0) "
                                 "FROM STAVKE_PRIMKI p JOIN NABAVE n ON n.SKLADISTE = p.SKLADISTE "
                                 "AND n.GODINA = p.GODINA AND n.BROJ_PRIMKE = ? AND n.SIFRA_ARTIKLA = p.SIFRA "
                                 "WHERE p.SKLADISTE = ? AND p.GODINA = ? AND p.BROJ_PRIMKE = ? AND p.TIP_STAVKE = 'ART'");
    QVariantList values{lotOf(note, brojPrimke).value_or(-1), skladiste, godina, brojPrimke};
    if (lines.size() == 1) {
        sql += QStringLiteral(" AND p.SIFRA = ?");
        values << lines.first().sifra;
    }
    QSqlQuery q = db.exec(sql, values);
    QHash<int, NoteLot> found;
    while (q.next())
        found.insert(q.value(0).toInt(),
                     {LotShortfall::None, q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble(),
                      q.value(4).toDouble()});
    QList<NoteLot> lots;
    for (const PostedArticleLine &line : lines) {
        NoteLot lot = found.value(line.sifra);
        if (found.contains(line.sifra) && !core::coversQuantity(lot.kolicina, line.kolicina))
            lot.shortfall = LotShortfall::BelowZero;
        lots << lot;
    }
    return lots;
}

void removePostedArticleLine(db::Database &db, int skladiste, int godina, int brojPrimke,
                             const stock::PostedNoteHeader &note, const PostedArticleLine &line,
                             const NoteLot &onLot, LineRemoval removal)
{
    const int lot = lotOf(note, brojPrimke).value();
    const QVariantList lotKey{skladiste, godina, lot, line.sifra};
    const double kolicina = onLot.kolicina;
    const double cijena = onLot.prodajnaCijena;
    const double nabavna = onLot.nabavnaCijena;
    const double ostaje = core::sumQuantities(kolicina, -line.kolicina);
    const std::optional<stock::PriceChangeRow> own = ownPriceChange(db, skladiste, godina, note, line.sifra);

    const bool follow = removal == LineRemoval::Single;
    // The single lot's replay walks the lines that remain; a whole note's
    // lines go at its end.
    if (follow)
        db.exec(QStringLiteral("DELETE FROM STAVKE_PRIMKI WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                               "AND SIFRA = ? AND TIP_STAVKE = 'ART'"),
                {skladiste, godina, brojPrimke, line.sifra});
    if (ostaje == 0) {
        db.exec(QStringLiteral("DELETE FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                               "AND SIFRA_ARTIKLA = ?"),
                lotKey);
    } else {
        // Under "Zadnja cijena" the goods left keep the value they had
        // without the line and its price change: the selling price the
        // lot had before the note, when nothing came in since. Under
        // "Prosječna cijena" the average loses the line's value.
        const bool last = note.skladisnaMetoda == stock::metodaZadnjaCijena;
        const bool byValue = last || (lot == 0 && !follow);
        const double prodajna =
            byValue ? (kolicina * cijena - line.kolicina * line.cijena - (own ? own->value() : 0)) / ostaje : cijena;
        const double nabavnaOstatka =
            lot == 0 && !follow ? (kolicina * nabavna - line.kolicina * line.nabavna) / ostaje : nabavna;
        // The free quantity loses the line's goods as the quantity on hand
        // does, as a decimal.
        db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = ?, KOLICINA_PRIVREMENO = ?, "
                               "\"VELEPRODAJNA CIJENA\" = ?, \"NABAVNA CIJENA\" = ?, MALOPRODAJNA_MARZA = ? "
                               "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                QVariantList{ostaje, core::sumQuantities(onLot.slobodno, -line.kolicina), prodajna, nabavnaOstatka,
                             lot == 0 ? marginLeft(db, skladiste, godina, brojPrimke, line.sifra) : line.marza} +
                    lotKey);
    }
    if (follow && note.rbrTk != 0)
        stock::addToWholesaleRow(db, skladiste, godina, note.rbrTk, -line.vrijednost, 0);
    if (own) {
        if (follow)
            stock::addToPriceChangeInBook(db, skladiste, godina, own->brojIzmjene, -own->value());
        db.exec(QStringLiteral("DELETE FROM STAVKE_IZMJENA_CIJENA WHERE SKLADISTE = ? AND GODINA = ? "
                               "AND BROJ_IZMJENE_CIJENA = ? AND BROJ_PRIMKE = 0 AND ARTIKAL = ?"),
                {skladiste, godina, own->brojIzmjene, line.sifra});
    }
    // The single lot's purchase price is an average that counted the line:
    // the year is replayed without it, the selling price too where it is
    // averaged.
    if (lot == 0 && follow)
        stock::PreracunajCijeneArtikla(db, skladiste, godina, line.sifra,
                                       note.skladisnaMetoda == stock::metodaProsjecnaCijena, note.rbrTk);
}

void ObrisiStavkuPrimke(db::Database &db, int skladiste, int godina, int brojPrimke, int sifraArtikla, bool debugMode)
{
    db::Transaction transaction(db);
    const QList<PostedArticleLine> lines = postedArticleLines(db, skladiste, godina, brojPrimke, sifraArtikla);
    if (lines.isEmpty())
        throw Error(QStringLiteral("Nije pronađena stavka primke."));
    const PostedArticleLine &line = lines.first();
    // The lot is the one the note was posted into, whatever the company's
    // method is now.
    const stock::PostedNoteHeader note = stock::postedNoteHeader(db, skladiste, godina, brojPrimke);
    const std::optional<int> lot = lotOf(note, brojPrimke);
    if (!lot)
        throw Error(lineCannot + QStringLiteral("nije poznata skladišna metoda po kojoj je primka proknjižena."));

    stock::LotUseSearch search{skladiste, godina, *lot, sifraArtikla};
    if (*lot == 0)
        search.nakonRbrTk = note.rbrTk;
    search.osimIzmjeneCijena = note.izmjenaCijena;
    // Where the note set a new selling price, only the goods that left at
    // it are the note's.
    if (const std::optional<stock::PriceChangeRow> own = ownPriceChange(db, skladiste, godina, note, sifraArtikla))
        search.cijena = own->novaCijena;
    refuseUse(db, search, usesBeforePriceChanges);
    if (note.skladisnaMetoda == stock::metodaZadnjaCijena) {
        stock::LotUseSearch ofNotes = search;
        ofNotes.cijena.reset();
        ofNotes.samoIzmjenePrimki = true;
        if (stock::laterUseOfLots(db, ofNotes, {stock::LotUser::IzmjenaCijena}))
            throw Error(lineCannot + QStringLiteral("su na njemu već rađene izmjene cijena vezane za primke."));
    }
    refuseUse(db, search, usesFromPriceChanges);
    if (*lot != 0)
        refuseUse(db, search, usesOfOwnLot);

    const NoteLot onLot = noteLotsOf(db, skladiste, godina, brojPrimke, note, {line}).first();
    switch (onLot.shortfall) {
    case LotShortfall::Gone:
        throw Error(lineCannot + QStringLiteral("ga više nema na skladištu."));
    case LotShortfall::BelowZero:
        throw Error(lineCannot + QStringLiteral("bi njegova količina na skladištu pala ispod nule."));
    case LotShortfall::None:
        break;
    }
    removePostedArticleLine(db, skladiste, godina, brojPrimke, note, line, onLot);
    stock::ProvjeriSkladisteIKartice(db, debugMode);
    transaction.commit();
}

} // namespace velto::purchasing
