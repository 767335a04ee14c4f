/*
 * Answers whether lines of later posted documents used a lot, by one SELECT for each kind of
 * document asked about. A static table gives the kinds' table and column names, and useStatement
 * turns a row of it and the caller's search into SQL text with bound values. laterUseOfLots runs
 * these in the caller's order of kinds and compares prices itself, stopping at the first match
 * unless a whole note's articles are searched. laterUseStatements sends sample searches through
 * the same builder, so a change to the builder shows there too.
 */
#include "stock/engine/lateruse.h"

#include "core/money.h"
#include "db/database.h"
#include "stock/engine/cancellednotes.h"

#include <QSqlQuery>
#include <QStringList>

namespace velto::stock {

namespace {

// A kind's tables as they name their columns.
struct UserTables
{
    LotUser kind;
    const char *header;
    // Paired by position with lineNumber: entry i here is joined to entry i there, so both lists
    // need the same length and order. Names with a space carry their own SQL quotes, since they go
    // into the statement as they stand.
    QStringList headerNumber; // after SKLADISTE and GODINA
    const char *lines;
    QStringList lineNumber; // the same, as the lines name them
    const char *article;
    const char *price; // the selling price the goods left at
};

const QList<UserTables> &userTables()
{
    static const QList<UserTables> tables {
        { LotUser::Racun, "RACUNI", { QStringLiteral("IRA"), QStringLiteral("\"BROJ RACUNA\"") }, "STAVKE_RACUNA",
            { QStringLiteral("IRA"), QStringLiteral("BROJ_RACUNA") }, "SIFRA", "CIJENA_BEZ_RABATA" },
        { LotUser::Inventura, "INVENTURE", { QStringLiteral("BROJ_INVENTURE") }, "STAVKE_INVENTURA",
            { QStringLiteral("BROJ_INVENTURE") }, "SIFRA_ARTIKLA", "V_CIJENA" },
        { LotUser::Meduskladisnica, "MEDUSKLADISNICE", { QStringLiteral("BROJ_MEDUSKLADISNICE") },
            "STAVKE_MEDUSKLADISNICA", { QStringLiteral("BROJ_MEDUSKLADISNICE") }, "SIFRA_ARTIKLA", "CIJENA" },
        { LotUser::RadniNalog, "RADNI_NALOZI", { QStringLiteral("BROJ_RADNOG_NALOGA") }, "STAVKE_RADNIH_NALOGA",
            { QStringLiteral("BROJ_RADNOG_NALOGA") }, "SIFRA_ARTIKLA", "PRODAJNA_CIJENA" },
        { LotUser::IzmjenaCijena, "IZMJENE_CIJENA", { QStringLiteral("BROJ_IZMJENE_CIJENA") },
            "STAVKE_IZMJENA_CIJENA", { QStringLiteral("BROJ_IZMJENE_CIJENA") }, "ARTIKAL", "STARA_CIJENA" },
        { LotUser::Specifikacija, "SPECIFIKACIJE", { QStringLiteral("BROJ_SPECIFIKACIJE") }, "STAVKE_SPECIFIKACIJA",
            { QStringLiteral("BROJ_SPECIFIKACIJE") }, "SIFRA_ARTIKLA", "CIJENA" },
        { LotUser::PovratnicaDobavljacu, "POVRATNICE_DOBAVLJACIMA", { QStringLiteral("BROJ_POVRATNICE_DOBAVLJACU") },
            "STAVKE_POVRATNICA_DOBAVLJACIMA", { QStringLiteral("BROJ_POVRATNICE_DOBAVLJACU") }, "SIFRA_ARTIKLA",
            "CIJENA" },
        { LotUser::Rashod, "RASHODI", { QStringLiteral("BROJ_RASHODA") }, "STAVKE_RASHODA",
            { QStringLiteral("BROJ_RASHODA") }, "SIFRA_ARTIKLA", "CIJENA" },
        { LotUser::Odjava, "ODJAVE", { QStringLiteral("BROJ_ODJAVE") }, "STAVKE_ODJAVA",
            { QStringLiteral("BROJ_ODJAVE") }, "SIFRA_ARTIKLA", "CIJENA" },
        { LotUser::Otpremnica, "OTPREMNICE", { QStringLiteral("BROJ_OTPREMNICE") }, "STAVKE_OTPREMNICA",
            { QStringLiteral("BROJ_OTPREMNICE") }, "SIFRA", "CIJENA_BEZ_RABATA" },
        { LotUser::Izdatnica, "IZDATNICE", { QStringLiteral("BROJ") }, "STAVKE_IZDATNICA", { QStringLiteral("BROJ") },
            "SIFRA_ARTIKLA", "CIJENA" },
        { LotUser::Povratnica, "POVRATNICE", { QStringLiteral("BROJ") }, "STAVKE_POVRATNICA",
            { QStringLiteral("BROJ") }, "SIFRA_ARTIKLA", "CIJENA" },
        { LotUser::RadniNalogDorade, "RADNI_NALOZI_DORADA", { QStringLiteral("BROJ_RADNOG_NALOGA") },
            "STAVKE_RADNIH_NALOGA_DORADA", { QStringLiteral("BROJ_RADNOG_NALOGA") }, "SIFRA_ARTIKLA",
            "PRODAJNA_CIJENA" },
        { LotUser::MaloprodajnaMeduskladisnica, "MALOPRODAJNE_MEDUSKLADISNICE",
            { QStringLiteral("BROJ_MEDUSKLADISNICE") }, "STAVKE_MALOPRODAJNE_MEDUSKLADISNICE",
            { QStringLiteral("BROJ_MEDUSKLADISNICE") }, "SIFRA_ARTIKLA", "CIJENA" },
        { LotUser::Primka, "PRIMKE", { QStringLiteral("\"BROJ PRIMKE\"") }, "STAVKE_PRIMKI",
            { QStringLiteral("BROJ_PRIMKE") }, "SIFRA", "CIJENA" },
    };
    return tables;
}

const UserTables &tablesOf(LotUser kind)
{
    // Each LotUser has its row in the table. A new kind needs one too, since running past this
    // loop is undefined behaviour.
    for (const UserTables &t : userTables())
        if (t.kind == kind)
            return t;
    Q_UNREACHABLE();
}

// The lines of the lot the search reaches, with their price: the lot index
// finds them, the header (by its key) only where its order or maker counts.
LotUseStatement useStatement(const UserTables &t, const LotUseSearch &search)
{
    // The placeholders are positional and stand only in the WHERE part, so each condition with a ?
    // must add its value at the same point; the joins below bring none.
    QStringList where { QStringLiteral("l.SKLADISTE = ?"), QStringLiteral("l.GODINA = ?") };
    QVariantList values { search.skladiste, search.godina };
    // A receiving note's lines name the note, not a lot: on the single lot
    // its goods out are its negative lines, a FIFO lot's went out on its
    // storno notes, which only their supplier's document names.
    const bool receipt = t.kind == LotUser::Primka;
    // Set only for receiving notes searched by a nonzero lot; it then forces the header join
    // below, because the supplier's document stands on the header.
    std::optional<std::pair<QString, QString>> stornoRange;
    if (!receipt) {
        where << QStringLiteral("l.BROJ_PRIMKE = ?");
        values << search.brojPrimke;
    } else {
        where << QStringLiteral("l.KOLICINA < 0");
        if (search.brojPrimke != 0)
            stornoRange = stornoDocumentRange(search.brojPrimke);
    }
    if (search.sifraArtikla) {
        where << QStringLiteral("l.%1 = ?").arg(QLatin1String(t.article));
        values << *search.sifraArtikla;
    }
    QString from = QStringLiteral("%1 l").arg(QLatin1String(t.lines));
    if (search.artikliPrimke != 0) {
        const QString onArticle
            = QStringLiteral("p.SKLADISTE = l.SKLADISTE AND p.GODINA = l.GODINA AND p.SIFRA = l.%1")
                  .arg(QLatin1String(t.article));
        // Receipts have no lot to find their lines by: the note's lines come
        // first, each giving the article whose receipts are read.
        if (receipt) {
            from = QStringLiteral("STAVKE_PRIMKI p CROSS JOIN ") + from;
            where << onArticle;
        } else {
            from += QStringLiteral(" JOIN STAVKE_PRIMKI p ON ") + onArticle;
        }
        where << QStringLiteral("p.BROJ_PRIMKE = ?") << QStringLiteral("p.TIP_STAVKE = 'ART'");
        values << search.artikliPrimke;
    }
    if (t.kind == LotUser::Racun || t.kind == LotUser::Otpremnica || receipt)
        where << QStringLiteral("l.TIP_STAVKE = 'ART'");
    // The two filters on price changes apply to this kind alone; for the others those search
    // fields are passed over.
    const bool priceChange = t.kind == LotUser::IzmjenaCijena;
    if (priceChange && search.osimIzmjeneCijena != 0) {
        where << QStringLiteral("l.BROJ_IZMJENE_CIJENA <> ?");
        values << search.osimIzmjeneCijena;
    }
    const bool madeByNotes = priceChange && search.samoIzmjenePrimki;
    // The header is joined on warehouse, year and its number. For Racun the number pairs give
    // h.IRA = l.IRA AND h."BROJ RACUNA" = l.BROJ_RACUNA.
    if (search.nakonRbrTk || madeByNotes || stornoRange) {
        QString join = QStringLiteral("h.SKLADISTE = l.SKLADISTE AND h.GODINA = l.GODINA");
        for (qsizetype i = 0; i < t.headerNumber.size(); ++i)
            join += QStringLiteral(" AND h.%1 = l.%2").arg(t.headerNumber[i], t.lineNumber[i]);
        from += QStringLiteral(" JOIN %1 h ON %2").arg(QLatin1String(t.header), join);
        // Strictly later: with 12 given, a document at row 13 counts and the one at row 12 does
        // not. An empty value, not 0, turns the test off.
        if (search.nakonRbrTk) {
            where << QStringLiteral("h.RBR_TK > ?");
            values << *search.nakonRbrTk;
        }
        if (madeByNotes)
            where << QStringLiteral("h.BROJ_PRIMKE <> 0");
        if (stornoRange) {
            where << QStringLiteral("h.\"DOKUMENT DOBAVLJACA\" >= ?") << QStringLiteral("h.\"DOKUMENT DOBAVLJACA\" < ?");
            values << stornoRange->first << stornoRange->second;
        }
    }
    // laterUseOfLots reads the columns by position, price as 0 and article as 1. Names come from
    // the static table, while the search's values are bound.
    QString sql = QStringLiteral("SELECT l.%1, l.%2 FROM %3 WHERE %4")
                      .arg(QLatin1String(t.price), QLatin1String(t.article), from,
                          where.join(QStringLiteral(" AND ")));
    // Without a price or a note's articles to choose from any line decides.
    if (!search.cijena && search.artikliPrimke == 0)
        sql += QStringLiteral(" LIMIT 1");
    return { sql, values };
}

} // namespace

// Without a note's articles the first matching line ends the search. With them all the kinds asked
// about must be read, as a later one may use a smaller article code: if Racun comes first and uses
// article 9, and Rashod uses article 5, the answer is Rashod.
std::optional<LotUser> laterUseOfLots(db::Database &db, const LotUseSearch &search, const QList<LotUser> &kinds)
{
    std::optional<std::pair<int, LotUser>> first; // the note's first article used, and by what
    for (LotUser kind : kinds) {
        const LotUseStatement statement = useStatement(tablesOf(kind), search);
        QSqlQuery lines = db.exec(statement.sql, statement.values);
        while (lines.next()) {
            // Compared here and not in SQL, so that the tolerance is that of samePrice; this is
            // why a search with a price has to read on past the first row.
            if (search.cijena && !core::samePrice(lines.value(0).toDouble(), *search.cijena))
                continue;
            if (search.artikliPrimke == 0)
                return kind;
            const int artikal = lines.value(1).toInt();
            // Strictly smaller, so on the same article the kind that came earlier in the list
            // stays.
            if (!first || artikal < first->first)
                first = { artikal, kind };
        }
    }
    if (first)
        return first->second;
    return std::nullopt;
}

// Four searches for each of the 15 kinds give 60 statements. Between them they cover a FIFO lot
// with and without an article, the single lot with the row, price and price-change filters, and a
// note's articles.
QList<LotUseStatement> laterUseStatements()
{
    LotUseSearch fifoNote { 1, 2026, 5 };
    LotUseSearch fifoLine { 1, 2026, 5, 7 };
    LotUseSearch single { 1, 2026, 0, 7, 12, 4.5, 3, true };
    LotUseSearch noteArticles { 1, 2026, 0, std::nullopt, 12, std::nullopt, 3, false, 5 };
    QList<LotUseStatement> statements;
    for (const UserTables &t : userTables())
        for (const LotUseSearch &search : { fifoNote, fifoLine, single, noteArticles })
            statements << useStatement(t, search);
    return statements;
}

} // namespace velto::stock
