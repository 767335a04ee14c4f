#include "core/documentrows.h"
#include "db/transaction.h"
#include "stock/engine/lateruse.h"
#include "support/tempcompany.h"

#include <QVariantMap>

#include <gtest/gtest.h>

namespace velto::test::lateruse {
namespace {

constexpr int skl = 1;
constexpr int god = 2026;
constexpr int artikal = 7;
constexpr int drugiArtikal = 8;
constexpr int primka = 5; // the note, trade-book row 10
constexpr int rbrPrimke = 10;

// One kind's tables, as its rows are written here.
struct Kind
{
    stock::LotUser kind;
    const char *header;
    const char *headerNumber;
    const char *lines;
    const char *lineNumber;
    const char *article;
    const char *price;
};

const Kind kinds[] = {
    { stock::LotUser::Racun, "RACUNI", "BROJ RACUNA", "STAVKE_RACUNA", "BROJ_RACUNA", "SIFRA", "CIJENA_BEZ_RABATA" },
    { stock::LotUser::Inventura, "INVENTURE", "BROJ_INVENTURE", "STAVKE_INVENTURA", "BROJ_INVENTURE",
        "SIFRA_ARTIKLA", "V_CIJENA" },
    { stock::LotUser::Meduskladisnica, "MEDUSKLADISNICE", "BROJ_MEDUSKLADISNICE", "STAVKE_MEDUSKLADISNICA",
        "BROJ_MEDUSKLADISNICE", "SIFRA_ARTIKLA", "CIJENA" },
    { stock::LotUser::RadniNalog, "RADNI_NALOZI", "BROJ_RADNOG_NALOGA", "STAVKE_RADNIH_NALOGA", "BROJ_RADNOG_NALOGA",
        "SIFRA_ARTIKLA", "PRODAJNA_CIJENA" },
    { stock::LotUser::IzmjenaCijena, "IZMJENE_CIJENA", "BROJ_IZMJENE_CIJENA", "STAVKE_IZMJENA_CIJENA",
        "BROJ_IZMJENE_CIJENA", "ARTIKAL", "STARA_CIJENA" },
    { stock::LotUser::Specifikacija, "SPECIFIKACIJE", "BROJ_SPECIFIKACIJE", "STAVKE_SPECIFIKACIJA",
        "BROJ_SPECIFIKACIJE", "SIFRA_ARTIKLA", "CIJENA" },
    { stock::LotUser::PovratnicaDobavljacu, "POVRATNICE_DOBAVLJACIMA", "BROJ_POVRATNICE_DOBAVLJACU",
        "STAVKE_POVRATNICA_DOBAVLJACIMA", "BROJ_POVRATNICE_DOBAVLJACU", "SIFRA_ARTIKLA", "CIJENA" },
    { stock::LotUser::Rashod, "RASHODI", "BROJ_RASHODA", "STAVKE_RASHODA", "BROJ_RASHODA", "SIFRA_ARTIKLA", "CIJENA" },
    { stock::LotUser::Odjava, "ODJAVE", "BROJ_ODJAVE", "STAVKE_ODJAVA", "BROJ_ODJAVE", "SIFRA_ARTIKLA", "CIJENA" },
};

// Where a later document's one line lies against the note: its lot, its
// article, its trade-book row and the price its goods left at.
struct Line
{
    const char *what;
    int lot;
    int artikal;
    int rbrTk;
    double cijena;
};

void post(db::Database &db, const Kind &k, int broj, const Line &line, int izMetodaPrimke = 0)
{
    QVariantMap header { { QStringLiteral("SKLADISTE"), skl }, { QStringLiteral("GODINA"), god },
        { QLatin1String(k.headerNumber), broj }, { QStringLiteral("RBR_TK"), line.rbrTk } };
    QVariantMap row { { QStringLiteral("SKLADISTE"), skl }, { QStringLiteral("GODINA"), god },
        { QLatin1String(k.lineNumber), broj }, { QStringLiteral("BROJ_PRIMKE"), line.lot },
        { QLatin1String(k.article), line.artikal }, { QLatin1String(k.price), line.cijena } };
    if (k.kind == stock::LotUser::Racun) {
        header.insert(QStringLiteral("IRA"), 1);
        row.insert(QStringLiteral("IRA"), 1);
        row.insert(QStringLiteral("TIP_STAVKE"), QStringLiteral("ART"));
    }
    if (k.kind == stock::LotUser::IzmjenaCijena)
        header.insert(QStringLiteral("BROJ_PRIMKE"), izMetodaPrimke);
    insertRow(db, QLatin1String(k.header), header);
    insertRow(db, QLatin1String(k.lines), row);
}

// The search a deletion of note 5 runs under each method: under FIFO the
// note's own lot, any article, whenever; under the other two the single
// lot of the article after the note, under "Zadnja cijena" at the price
// the note set (6).
struct Method
{
    const char *name;
    stock::LotUseSearch search;
    int lot;
};

const Method methods[] = {
    { "FIFO", { skl, god, primka }, primka },
    { "Prosječna cijena", { skl, god, 0, artikal, rbrPrimke }, 0 },
    { "Zadnja cijena", { skl, god, 0, artikal, rbrPrimke, 6.0 }, 0 },
};

// Nine kinds by three methods: each placement of a later line either uses
// the note's goods or not, by the method's search.
TEST(LaterUseOfLots, EachKindIsFoundByTheSearchOfEachStockMethod)
{
    struct Placement
    {
        Line line;
        bool fifo, average, last;
    };
    const auto placements = [](int lot) {
        return QList<Placement> {
            { { "later, same article, at the note's price", lot, artikal, 11, 6 }, true, true, true },
            { { "earlier, same article", lot, artikal, 9, 6 }, true, false, false },
            { { "at the note's own trade-book row", lot, artikal, rbrPrimke, 6 }, true, false, false },
            { { "later, another article", lot, drugiArtikal, 11, 6 }, true, false, false },
            { { "later, another lot", lot + 3, artikal, 11, 6 }, false, false, false },
            { { "later, at a price a hair above the tenth decimal", lot, artikal, 11, 6.00000000001 }, true, true,
                true },
            { { "later, at another price", lot, artikal, 11, 5 }, true, true, false },
        };
    };
    TempCompany company;
    for (const Method &m : methods)
        for (const Kind &k : kinds)
            for (const Placement &p : placements(m.lot)) {
                SCOPED_TRACE(std::string(m.name) + ", " + k.header + ", " + p.line.what);
                db::Transaction undone(company.db());
                post(company.db(), k, 1, p.line);
                const bool expected = m.lot == primka ? p.fifo : (m.search.cijena ? p.last : p.average);
                const std::optional<stock::LotUser> found = stock::laterUseOfLots(company.db(), m.search,
                    { stock::LotUser::Racun, stock::LotUser::Inventura, stock::LotUser::Meduskladisnica,
                        stock::LotUser::RadniNalog, stock::LotUser::IzmjenaCijena, stock::LotUser::Specifikacija,
                        stock::LotUser::PovratnicaDobavljacu, stock::LotUser::Rashod, stock::LotUser::Odjava });
                EXPECT_EQ(found, expected ? std::optional(k.kind) : std::nullopt);
                // A kind the caller does not ask about never refuses.
                EXPECT_EQ(stock::laterUseOfLots(company.db(), m.search, { stock::LotUser::Otpremnica }), std::nullopt);
            }
}

// The first kind asked that holds a use answers, in the caller's order, and
// every document of a kind counts, not only its highest-numbered one.
TEST(LaterUseOfLots, TheCallersOrderDecidesAndEveryDocumentOfAKindCounts)
{
    TempCompany company;
    db::Database &db = company.db();
    const Kind &racun = kinds[0];
    const Kind &rashod = kinds[7];
    // Invoice 1 (book 1) came after the note; invoice 9 before it.
    post(db, racun, 1, { "", 0, artikal, 11, 6 });
    post(db, racun, 9, { "", 0, artikal, 9, 6 });
    post(db, rashod, 1, { "", 0, artikal, 12, 6 });
    const stock::LotUseSearch after { skl, god, 0, artikal, rbrPrimke };
    EXPECT_EQ(stock::laterUseOfLots(db, after, { stock::LotUser::Rashod, stock::LotUser::Racun }),
        stock::LotUser::Rashod);
    EXPECT_EQ(stock::laterUseOfLots(db, after, { stock::LotUser::Racun, stock::LotUser::Rashod }),
        stock::LotUser::Racun);
    // Another year, another warehouse and lines that are no articles are
    // no use of the lot.
    TempCompany other;
    post(other.db(), racun, 1, { "", 0, artikal, 11, 6 });
    other.db().exec(QStringLiteral("UPDATE STAVKE_RACUNA SET TIP_STAVKE = 'USL'"));
    EXPECT_EQ(stock::laterUseOfLots(other.db(), after, { stock::LotUser::Racun }), std::nullopt);
    for (const stock::LotUseSearch &elsewhere :
        { stock::LotUseSearch { skl, god + 1, 0, artikal, rbrPrimke }, stock::LotUseSearch { skl + 1, god, 0, artikal,
                                                                              rbrPrimke } })
        EXPECT_EQ(stock::laterUseOfLots(db, elsewhere, { stock::LotUser::Racun, stock::LotUser::Rashod }),
            std::nullopt);
}

// A receiving note's own price change never counts; the others do, and
// where only those of receiving notes are asked, a change typed by hand
// passes.
TEST(LaterUseOfLots, PriceChangesByTheirMaker)
{
    TempCompany company;
    db::Database &db = company.db();
    const Kind &izmjena = kinds[4];
    post(db, izmjena, 3, { "", 0, artikal, 11, 6 }, primka); // the note's own
    const QList<stock::LotUser> changes { stock::LotUser::IzmjenaCijena };
    stock::LotUseSearch search { skl, god, 0, artikal, rbrPrimke };
    search.osimIzmjeneCijena = 3;
    EXPECT_EQ(stock::laterUseOfLots(db, search, changes), std::nullopt);
    post(db, izmjena, 4, { "", 0, artikal, 12, 6 }); // typed by hand
    EXPECT_EQ(stock::laterUseOfLots(db, search, changes), stock::LotUser::IzmjenaCijena);
    search.samoIzmjenePrimki = true;
    EXPECT_EQ(stock::laterUseOfLots(db, search, changes), std::nullopt);
    post(db, izmjena, 5, { "", 0, artikal, 13, 2 }, 6); // another note's, at any price
    EXPECT_EQ(stock::laterUseOfLots(db, search, changes), stock::LotUser::IzmjenaCijena);
}

} // namespace
} // namespace velto::test::lateruse
