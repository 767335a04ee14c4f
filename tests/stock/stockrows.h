#pragma once

#include "core/documentrows.h"
#include "db/database.h"
#include "stock/engine/tradebook.h"
#include "support/receivingnotes.h"

#include <QSqlQuery>
#include <QString>
#include <QVariantMap>

#include <optional>

// Posted receiving notes, lots and the later documents that took goods
// from them, written straight into their tables with their rows of the
// wholesale trade book, for the tests of price changes.
namespace velto::test {

inline constexpr int skl = lotWarehouse;
inline constexpr int god = lotYear;

// A kind of posted document that takes goods from a lot, as its tables
// name the columns. A kind without a selling-price column sold the goods at
// a price of its own (invoices, delivery notes).
struct LaterKind
{
    const char *name;
    const char *header;
    const char *headerNumber;
    const char *lines;
    const char *lineNumber;
    bool salesLine; // TIP_STAVKE 'ART' and SIFRA
    bool ira;
    const char *nabavnaCijena;
    const char *nabavnaVrijednost; // null: the price alone
    const char *cijena;
    const char *vrijednost;
    const char *kolicina; // what the selling value counts
};

inline const LaterKind laterKinds[] = {
    { "račun", "RACUNI", "BROJ RACUNA", "STAVKE_RACUNA", "BROJ_RACUNA", true, true, "NABAVNA_CIJENA",
        "NABAVNA_VRIJEDNOST", nullptr, "VRIJEDNOST_BEZ_RABATA", "KOLICINA" },
    { "međuskladišnica", "MEDUSKLADISNICE", "BROJ_MEDUSKLADISNICE", "STAVKE_MEDUSKLADISNICA", "BROJ_MEDUSKLADISNICE",
        false, false, "NABAVNA_CIJENA", "NABAVNA_VRIJEDNOST", "CIJENA", "VRIJEDNOST", "KOLICINA" },
    { "povratnica dobavljaču", "POVRATNICE_DOBAVLJACIMA", "BROJ_POVRATNICE_DOBAVLJACU",
        "STAVKE_POVRATNICA_DOBAVLJACIMA", "BROJ_POVRATNICE_DOBAVLJACU", false, false, "NABAVNA_CIJENA",
        "NABAVNA_VRIJEDNOST", "CIJENA", "VRIJEDNOST", "KOLICINA" },
    { "otpremnica", "OTPREMNICE", "BROJ_OTPREMNICE", "STAVKE_OTPREMNICA", "BROJ_OTPREMNICE", true, false,
        "NABAVNA_CIJENA", "NABAVNA_VRIJEDNOST", nullptr, "VRIJEDNOST_BEZ_RABATA", "KOLICINA" },
    { "specifikacija", "SPECIFIKACIJE", "BROJ_SPECIFIKACIJE", "STAVKE_SPECIFIKACIJA", "BROJ_SPECIFIKACIJE", false,
        false, "NABAVNA_CIJENA", "NABAVNA_VRIJEDNOST", "CIJENA", "VRIJEDNOST", "KOLICINA" },
    { "radni nalog", "RADNI_NALOZI", "BROJ_RADNOG_NALOGA", "STAVKE_RADNIH_NALOGA", "BROJ_RADNOG_NALOGA", false, false,
        "NABAVNA_CIJENA", "NABAVNA_VRIJEDNOST", "PRODAJNA_CIJENA", "PRODAJNA_VRIJEDNOST", "KOLICINA" },
    { "radni nalog dorade", "RADNI_NALOZI_DORADA", "BROJ_RADNOG_NALOGA", "STAVKE_RADNIH_NALOGA_DORADA",
        "BROJ_RADNOG_NALOGA", false, false, "NABAVNA_CIJENA", "NABAVNA_VRIJEDNOST", "PRODAJNA_CIJENA",
        "PRODAJNA_VRIJEDNOST", "KOLICINA" },
    { "inventura", "INVENTURE", "BROJ_INVENTURE", "STAVKE_INVENTURA", "BROJ_INVENTURE", false, false, "N_CIJENA",
        nullptr, "V_CIJENA", "KNJIZNO_VRIJEDNOST", "KNJIZNO_KOLICINA" },
    { "rashod", "RASHODI", "BROJ_RASHODA", "STAVKE_RASHODA", "BROJ_RASHODA", false, false, "NABAVNA_CIJENA",
        "NABAVNA_VRIJEDNOST", "CIJENA", "VRIJEDNOST", "KOLICINA" },
    { "odjava", "ODJAVE", "BROJ_ODJAVE", "STAVKE_ODJAVA", "BROJ_ODJAVE", false, false, "NABAVNA_CIJENA",
        "NABAVNA_VRIJEDNOST", "CIJENA", "VRIJEDNOST", "KOLICINA" },
    { "maloprodajna međuskladišnica", "MALOPRODAJNE_MEDUSKLADISNICE", "BROJ_MEDUSKLADISNICE",
        "STAVKE_MALOPRODAJNE_MEDUSKLADISNICE", "BROJ_MEDUSKLADISNICE", false, false, "NABAVNA_CIJENA",
        "NABAVNA_VRIJEDNOST", "CIJENA", "VRIJEDNOST", "KOLICINA" },
};

inline const LaterKind &laterKind(const char *header)
{
    for (const LaterKind &kind : laterKinds)
        if (QLatin1String(kind.header) == QLatin1String(header))
            return kind;
    throw std::logic_error(header);
}

inline void bookRow(db::Database &db, int rbr, double nabava, double prodaja)
{
    insertRow(db, QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE"),
        { { QStringLiteral("SKLADISTE"), skl }, { QStringLiteral("GODINA"), god }, { QStringLiteral("RBR"), rbr },
            { QStringLiteral("NABAVA_VRIJEDNOST"), nabava }, { QStringLiteral("PRODAJA_VRIJEDNOST"), prodaja } });
    // Its running value, as a posting leaves it: a deletion recomputes
    // only from the rows it changed on.
    stock::PreracunajKnjiguVeleprodaje(db, skl, god, rbr);
}

// A posted receiving note with one article item, its book row (goods in at
// selling value) and its lot: under FIFO a lot of its own, under the other
// methods the article's lot 0, which grows. Posted again with the same
// number it gains another item, and its book row the item's value.
struct PostedNote
{
    int broj;
    int rbrTk;
    const char *metoda;
    int artikal;
    double kolicina;
    double nabavnaCijena;
    double cijena;
};

inline void postNote(db::Database &db, const PostedNote &n)
{
    const bool more = !db.scalar(QStringLiteral("SELECT 1 FROM PRIMKE WHERE SKLADISTE = ? AND GODINA = ? AND "
                                                "\"BROJ PRIMKE\" = ?"),
                             { skl, god, n.broj })
                           .isNull();
    if (!more)
        insertRow(db, QStringLiteral("PRIMKE"),
            { { QStringLiteral("SKLADISTE"), skl }, { QStringLiteral("GODINA"), god },
                { QStringLiteral("BROJ PRIMKE"), n.broj }, { QStringLiteral("RBR_TK"), n.rbrTk },
                { QStringLiteral("SkladisnaMetoda"), QString::fromUtf8(n.metoda) },
                { QStringLiteral("DATUM"), QStringLiteral("2026-03-01") } });
    insertRow(db, QStringLiteral("STAVKE_PRIMKI"),
        { { QStringLiteral("SKLADISTE"), skl }, { QStringLiteral("GODINA"), god },
            { QStringLiteral("BROJ_PRIMKE"), n.broj }, { QStringLiteral("TIP_STAVKE"), QStringLiteral("ART") },
            { QStringLiteral("SIFRA"), n.artikal }, { QStringLiteral("KOLICINA"), n.kolicina },
            { QStringLiteral("FAKTURNA_CIJENA"), n.nabavnaCijena },
            { QStringLiteral("FAKTURNA_VRIJEDNOST"), n.kolicina * n.nabavnaCijena },
            { QStringLiteral("NABAVNA_CIJENA"), n.nabavnaCijena },
            { QStringLiteral("NABAVNA_VRIJEDNOST"), n.kolicina * n.nabavnaCijena },
            { QStringLiteral("CIJENA"), n.cijena }, { QStringLiteral("VRIJEDNOST"), n.kolicina * n.cijena },
            { QStringLiteral("MALOPRODAJNA_MARZA"), 17.5 }, { QStringLiteral("RBR_STAVKE"), 1 } });
    if (more) {
        stock::addToWholesaleRow(db, skl, god, n.rbrTk, n.kolicina * n.cijena, 0);
        stock::PreracunajKnjiguVeleprodaje(db, skl, god, n.rbrTk);
    } else
        bookRow(db, n.rbrTk, n.kolicina * n.cijena, 0);
    const int lot = QLatin1String(n.metoda) == QLatin1String("FIFO") ? n.broj : 0;
    const QVariantList key { skl, god, lot, n.artikal };
    if (db.scalar(QStringLiteral("SELECT 1 FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                                 "AND SIFRA_ARTIKLA = ?"),
              key)
            .isNull())
        insertRow(db, QStringLiteral("NABAVE"),
            { { QStringLiteral("SKLADISTE"), skl }, { QStringLiteral("GODINA"), god },
                { QStringLiteral("BROJ_PRIMKE"), lot }, { QStringLiteral("SIFRA_ARTIKLA"), n.artikal },
                { QStringLiteral("KOLICINA"), 0 }, { QStringLiteral("MALOPRODAJNA_MARZA"), 17.5 } });
    db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA + ?, KOLICINA_PRIVREMENO = KOLICINA + ?, "
                           "\"NABAVNA CIJENA\" = ?, \"VELEPRODAJNA CIJENA\" = ? WHERE SKLADISTE = ? AND GODINA = ? "
                           "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        QVariantList { n.kolicina, n.kolicina, n.nabavnaCijena, n.cijena } + key);
}

// A later document of one kind with one line taken from a lot, and its
// book row: goods out at their selling value (the value an invoice sold
// them for).
struct LaterDocument
{
    int broj;
    int rbrTk;
    int artikal;
    int lot;
    double kolicina;
    double nabavnaCijena;
    double cijena;
};

inline QVariantMap laterKey(const LaterKind &kind, int broj, const char *numberColumn)
{
    QVariantMap key { { QStringLiteral("SKLADISTE"), skl }, { QStringLiteral("GODINA"), god },
        { QLatin1String(numberColumn), broj } };
    if (kind.ira)
        key.insert(QStringLiteral("IRA"), 1);
    return key;
}

inline void postLater(db::Database &db, const LaterKind &kind, const LaterDocument &d)
{
    QVariantMap header = laterKey(kind, d.broj, kind.headerNumber);
    header.insert(QStringLiteral("RBR_TK"), d.rbrTk);
    // An invoice that took its goods off stock.
    if (kind.ira)
        header.insert(QStringLiteral("SKIDA"), -1);
    insertRow(db, QLatin1String(kind.header), header);
    QVariantMap line = laterKey(kind, d.broj, kind.lineNumber);
    if (kind.salesLine) {
        line.insert(QStringLiteral("TIP_STAVKE"), QStringLiteral("ART"));
        line.insert(QStringLiteral("SIFRA"), d.artikal);
        line.insert(QStringLiteral("CIJENA_BEZ_RABATA"), d.cijena);
        // The card takes sold goods out at the price after discount
        // (CIJENA_); without a levelling price change among these rows
        // that is the lot's own price.
        line.insert(QStringLiteral("CIJENA_"), d.cijena);
        line.insert(QStringLiteral("VRIJEDNOST_"), d.kolicina * d.cijena * 0.9);
    } else {
        line.insert(QStringLiteral("SIFRA_ARTIKLA"), d.artikal);
    }
    line.insert(QStringLiteral("BROJ_PRIMKE"), d.lot);
    line.insert(QLatin1String(kind.kolicina), d.kolicina);
    if (QLatin1String(kind.kolicina) != QLatin1String("KOLICINA")) {
        line.insert(QStringLiteral("STVARNO_KOLICINA"), d.kolicina);
        line.insert(QStringLiteral("STVARNO_VRIJEDNOST"), d.kolicina * d.cijena);
    } else {
        line.insert(QStringLiteral("KOLICINA"), d.kolicina);
    }
    line.insert(QLatin1String(kind.nabavnaCijena), d.nabavnaCijena);
    if (kind.nabavnaVrijednost)
        line.insert(QLatin1String(kind.nabavnaVrijednost), d.kolicina * d.nabavnaCijena);
    if (kind.cijena)
        line.insert(QLatin1String(kind.cijena), d.cijena);
    line.insert(QLatin1String(kind.vrijednost), d.kolicina * d.cijena);
    insertRow(db, QLatin1String(kind.lines), line);
    // A stock-taking that counts what the book holds moves nothing.
    const bool counted = QLatin1String(kind.header) == QLatin1String("INVENTURE");
    if (kind.cijena)
        bookRow(db, d.rbrTk, counted ? 0 : -d.kolicina * d.cijena, 0);
    else
        bookRow(db, d.rbrTk, 0, d.kolicina * d.cijena);
    if (!counted)
        db.exec(
            QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA - ?, KOLICINA_PRIVREMENO = KOLICINA_PRIVREMENO - ? "
                           "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            { d.kolicina, d.kolicina, skl, god, d.lot, d.artikal });
}

// One line's columns, by the kind's own names.
struct LaterLine
{
    double nabavnaCijena = 0;
    double nabavnaVrijednost = 0;
    std::optional<double> cijena;
    double vrijednost = 0;
    double rucIznos = 0;
    double rucPosto = 0;
};

inline LaterLine laterLine(db::Database &db, const LaterKind &kind, int broj, int artikal)
{
    const QString articleColumn = kind.salesLine ? QStringLiteral("SIFRA") : QStringLiteral("SIFRA_ARTIKLA");
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT %1, %2, %3, %4%5 FROM %6 WHERE SKLADISTE = ? AND GODINA = ? "
                       "AND %7 = ? AND %8 = ?")
            .arg(QLatin1String(kind.nabavnaCijena),
                kind.nabavnaVrijednost ? QLatin1String(kind.nabavnaVrijednost) : QLatin1String("0"),
                kind.cijena ? QLatin1String(kind.cijena) : QLatin1String("NULL"), QLatin1String(kind.vrijednost),
                kind.salesLine ? QStringLiteral(", RUC_IZNOS, \"RUC_%\"") : QString(), QLatin1String(kind.lines),
                QLatin1String(kind.lineNumber), articleColumn),
        { skl, god, broj, artikal });
    if (!q.next())
        throw std::logic_error("no such line");
    LaterLine line;
    line.nabavnaCijena = q.value(0).toDouble();
    line.nabavnaVrijednost = q.value(1).toDouble();
    if (!q.value(2).isNull())
        line.cijena = q.value(2).toDouble();
    line.vrijednost = q.value(3).toDouble();
    if (kind.salesLine) {
        line.rucIznos = q.value(4).toDouble();
        line.rucPosto = q.value(5).toDouble();
    }
    return line;
}

// The lot's prices and quantity; a missing lot fails the test's step.
inline StockLot lotPrices(db::Database &db, int lot, int artikal)
{
    const std::optional<StockLot> found = stockLot(db, lot, artikal);
    if (!found)
        throw std::logic_error("no such lot");
    return *found;
}

// The running balance after each row, as stored and as the rows' own
// values make it; equal when the book is whole.
struct BookBalances
{
    QList<double> stored;
    QList<double> recomputed;
};

inline BookBalances bookBalances(db::Database &db)
{
    BookBalances b;
    QSqlQuery q
        = db.exec(QStringLiteral("SELECT STANJE_ROBE, NABAVA_VRIJEDNOST - PRODAJA_VRIJEDNOST FROM "
                                 "TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? AND GODINA = ? ORDER BY RBR"),
            { skl, god });
    double running = 0;
    while (q.next()) {
        running += q.value(1).toDouble();
        b.stored << q.value(0).toDouble();
        b.recomputed << running;
    }
    return b;
}

inline double bookRowValue(db::Database &db, int rbr)
{
    return db
        .scalar(QStringLiteral("SELECT NABAVA_VRIJEDNOST - PRODAJA_VRIJEDNOST FROM TRGOVACKA_KNJIGA_VELEPRODAJE "
                               "WHERE SKLADISTE = ? AND GODINA = ? AND RBR = ?"),
            { skl, god, rbr })
        .toDouble();
}

} // namespace velto::test
