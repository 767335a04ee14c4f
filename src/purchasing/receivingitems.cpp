/*
 * Checks, loads and writes the article lines of receiving notes, both the temporary ones of a note
 * being entered and those of a posted note. A caller first passes the entry through
 * ProvjeriStavku() and then hands over a ReceivingLine. New lines of both kinds meet in
 * writeLine(), which adjusts the selling price for the lot, refuses duplicates and derives margins
 * and line number; a Destination tells it the table and keys. DodajNaPostojecuStavku() instead
 * merges an entry into a temporary line. The two temporary writers open their own transaction and
 * add the packaging; UpisiStavkuKnjizenu() does neither.
 */
#include "purchasing/receivingitems.h"

#include "core/postingerror.h"
#include "core/retailprice.h"
#include "db/database.h"
#include "db/transaction.h"
#include "purchasing/receivingpackaging.h"
#include "stock/articles/articlelookups.h"
#include "stock/engine/stockquantity.h"

#include <QSqlQuery>

#include <limits>

namespace velto::purchasing {

namespace {

// The article as a code, when the value is a whole number strictly inside
// the 32-bit range (a typed name or barcode is none).
std::optional<int> articleCode(const QVariant &value)
{
    // An unset value means no article was picked.
    if (value.isNull())
        return std::nullopt;
    bool ok = false;
    // Going through text accepts a number held as a string: " 12 " gives 12, while "12a" and
    // "12.5" give none. A 13-digit barcode parses as a 64-bit number but falls outside the range
    // below, so it is not cut down to some other article's code.
    const qlonglong code = value.toString().trimmed().toLongLong(&ok);
    if (!ok || code <= std::numeric_limits<int>::min() || code >= std::numeric_limits<int>::max())
        return std::nullopt;
    return int(code);
}

bool articleExists(db::Database &db, int sifra)
{
    // The query yields a value only when the row is there, so validity alone answers the question.
    return db.scalar(QStringLiteral("SELECT 1 FROM ARTIKLI WHERE SIFRA = ?"), {sifra}).isValid();
}

// The retail margin the article's group gives its lines. An article whose
// group is gone cannot take one, and its line is not written.
double groupMargin(db::Database &db, int sifraArtikla)
{
    // A group without a margin counts as 0 through COALESCE; a missing group or article gives no
    // row at all, and that is what the check below tells apart.
    QSqlQuery q = db.exec(QStringLiteral("SELECT COALESCE(G.MALOPRODAJNA_MARZA, 0) FROM ARTIKLI A "
                                         "JOIN GRUPE_A G ON G.SIFRA = A.GRUPA_A WHERE A.SIFRA = ?"),
                          {sifraArtikla});
    if (!q.next())
        throw Error(QStringLiteral("Grupa artikla ne postoji, pa stavka ne može dobiti maloprodajnu maržu."));
    return q.value(0).toDouble();
}

// The same for the price its lot keeps, where a missing group gives none:
// the line's own check refuses it.
double marginOfLine(db::Database &db, const ReceivingLine &line)
{
    // A margin given with the line wins over the group's, as it does in writeLine().
    if (line.maloprodajnaMarza)
        return *line.maloprodajnaMarza;
    return db
        .scalar(QStringLiteral("SELECT COALESCE(G.MALOPRODAJNA_MARZA, 0) FROM ARTIKLI A "
                               "JOIN GRUPE_A G ON G.SIFRA = A.GRUPA_A WHERE A.SIFRA = ?"),
                {line.sifraArtikla})
        .toDouble();
}

// Where a line goes: the temporary items of a multiuser code or the lines
// of a posted note.
struct Destination
{
    // Filled by position in braces, so the order of the members matters. Both queries take their
    // bound values from the list that follows them.
    QString table;
    QString lineNumberSql; // MAX(RBR_STAVKE) of the note's lines
    QVariantList lineNumberValues;
    QString duplicateSql; // the article's line on the note
    QVariantList duplicateValues;
    std::optional<int> multiuser;
};

// Writes the article line: the next line number, the group's margin (or
// the line's own) and the margin of the line's values. Refuses a second
// line of the article before the unique key would, so that a server's
// transaction stays usable.
void writeLine(db::Database &db, int skladiste, int godina, int brojPrimke, const ReceivingLine &typed,
               const Destination &to)
{
    // The price must be settled first, because the margins and the selling value below are worked
    // out from it. A failure anywhere here comes before the INSERT, so nothing is written.
    const ReceivingLine line = sCijenomLota(db, skladiste, typed);
    if (db.scalar(to.duplicateSql, to.duplicateValues).isValid())
        throw DuplicateItem();
    const double marza = line.maloprodajnaMarza ? *line.maloprodajnaMarza : groupMargin(db, line.sifraArtikla);
    // The margin in percent of a line bought for nothing is no number.
    if (line.nabavnaVrijednost == 0)
        throw Error(QStringLiteral("Nabavna vrijednost stavke je nula, pa se razlika u cijeni u postotku ne može "
                                   "izračunati."));
    // Bought for 80 and sold for 100, a line gets (100 / 80 - 1) * 100 = 25 percent and an amount
    // of 20. Selling below the purchase value makes both negative.
    const double rucPosto = (line.prodajnaVrijednost / line.nabavnaVrijednost - 1) * 100;
    const double rucIznos = line.prodajnaVrijednost - line.nabavnaVrijednost;
    // MAX over no lines is NULL, read as 0, so the first line gets number 1. A number freed in the
    // middle is not reused.
    const int rbr = db.scalar(to.lineNumberSql, to.lineNumberValues).toInt() + 1;
    const stock::ReceivingItemValues v = itemValues(line);

    // Columns, marks and values have to stay in the same order. The line type is the literal 'ART'
    // among the marks and therefore has no entry in the values.
    QString columns = QStringLiteral(
        "SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA, FAKTURNA_CIJENA, FAKTURNA_VRIJEDNOST, "
        "\"RABAT_%\", RABAT_IZNOS, NETTO_FAKTURNA_CIJENA, NETTO_FAKTURNA_VRIJEDNOST, \"CARINA_%\", CARINA_IZNOS, "
        "\"SPEDICIJA_%\", SPEDICIJA_IZNOS, \"ZTR_%\", ZTR_IZNOS, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, \"RUC_%\", "
        "RUC_IZNOS, CIJENA, VRIJEDNOST, RBR_STAVKE, MALOPRODAJNA_MARZA");
    QString marks = QStringLiteral("?, ?, ?, 'ART', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?");
    QVariantList values{skladiste,     godina,         brojPrimke,           line.sifraArtikla,
                        v.kolicina,    v.fakturnaCijena, v.fakturnaVrijednost, v.rabatPosto,
                        v.rabatIznos,  v.nettoFakturnaCijena, v.nettoFakturnaVrijednost, v.carinaPosto,
                        v.carinaIznos, v.spedicijaPosto, v.spedicijaIznos,     v.ztrPosto,
                        v.ztrIznos,    v.nabavnaCijena,  v.nabavnaVrijednost,  rucPosto,
                        rucIznos,      v.cijena,         v.vrijednost,         rbr,
                        marza};
    // The column exists for temporary lines only here: a posted line's Destination carries no
    // code, and its INSERT leaves the column out. It is added at the end of all three lists to
    // keep them in step.
    if (to.multiuser) {
        columns += QStringLiteral(", Multiuser_sifra");
        marks += QStringLiteral(", ?");
        values << *to.multiuser;
    }
    // The one call of arg() with three texts replaces the markers in a single pass, so the percent
    // signs inside column names such as "RABAT_%" are not taken for markers.
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(to.table, columns, marks), values);
}

} // namespace

// Returns a copy with the selling price its lot will keep; the purchase side is untouched.
ReceivingLine sCijenomLota(db::Database &db, int skladiste, const ReceivingLine &line)
{
    ReceivingLine kept = line;
    kept.prodajnaCijena
        = core::cijenaZaLot(db, skladiste, line.sifraArtikla, line.prodajnaCijena, marginOfLine(db, line));
    // An unchanged price leaves the entered value alone, even where it is not exactly quantity
    // times price. If 3 pieces at 3.40 come back at 3.50, the value becomes 10.50.
    if (kept.prodajnaCijena != line.prodajnaCijena)
        kept.prodajnaVrijednost = kept.kolicina * kept.prodajnaCijena;
    return kept;
}

// 5 of 20 is 25. A zero base gives 0 instead of a division by zero, so a line without an invoice
// value can still be written.
double percentOf(double amount, double base)
{
    return base == 0 ? 0 : 100 * amount / base;
}

// A line entered without an invoice side counts its purchase price and value as both the gross and
// the net invoice figures, with no rebate.
stock::ReceivingItemValues itemValues(const ReceivingLine &line)
{
    const InvoiceSide f = line.fakturno.value_or(InvoiceSide{line.nabavnaCijena, line.nabavnaVrijednost, 0, 0,
                                                             line.nabavnaCijena, line.nabavnaVrijednost});
    // The values are matched by position with the members of ReceivingItemValues; two swapped
    // doubles would compile and land in the wrong columns.
    return {line.kolicina,        f.fakturnaCijena,         f.fakturnaVrijednost, f.rabatPosto,
            f.rabatIznos,         f.nettoFakturnaCijena,    f.nettoFakturnaVrijednost, f.carinaPosto,
            f.carinaIznos,        f.spedicijaPosto,         f.spedicijaIznos,     f.ztrPosto,
            f.ztrIznos,           line.nabavnaCijena,       line.nabavnaVrijednost, line.prodajnaCijena,
            line.prodajnaVrijednost};
}

// A type of its own lets a caller tell a repeated article from other failures, provided it catches
// this one before Error.
DuplicateItem::DuplicateItem()
    : Error(QStringLiteral("Ova stavka je već upisana."))
{
}

// The article is checked before the quantity, so when both are wrong the user hears about the
// article first. Only an exact zero quantity is refused; a negative one passes. The code returned
// is known to exist in ARTIKLI.
int ProvjeriStavku(db::Database &db, const QVariant &sifraArtikla, double kolicina)
{
    const std::optional<int> sifra = articleCode(sifraArtikla);
    if (!sifra || !articleExists(db, *sifra))
        throw RefusedItem(RefusedItem::Field::Artikal, QStringLiteral("Nije izabran artikal !"));
    if (kolicina == 0)
        throw RefusedItem(RefusedItem::Field::Kolicina, QStringLiteral("Količina nesmije biti nula !"));
    return *sifra;
}

void UpisiStavkuPrivremeno(db::Database &db, int skladiste, int godina, int multiuser, int brojPrimke,
                           const ReceivingLine &line)
{
    // The line and its packaging stand or fall together: a line without
    // the packaging that comes with it would post short.
    db::Transaction transaction(db);
    // The next line number is sought over all temporary lines of this multiuser code in the
    // warehouse and year, without regard to the note number, whereas the duplicate check also
    // compares the note number.
    writeLine(db, skladiste, godina, brojPrimke, line,
              {QStringLiteral("STAVKE_PRIMKE_PRIVREMENO"),
               QStringLiteral("SELECT MAX(RBR_STAVKE) FROM STAVKE_PRIMKE_PRIVREMENO "
                              "WHERE Multiuser_sifra = ? AND SKLADISTE = ? AND GODINA = ?"),
               {multiuser, skladiste, godina},
               QStringLiteral("SELECT 1 FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ? AND SKLADISTE = ? "
                              "AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA = ? AND TIP_STAVKE = 'ART'"),
               {multiuser, skladiste, godina, brojPrimke, line.sifraArtikla},
               multiuser});
    // Comes after the line itself, so a refused duplicate adds no packaging.
    UpisiAmbalazuPrimke(db, skladiste, godina, multiuser, line.sifraArtikla, line.kolicina);
    transaction.commit();
}

// Merges by adding amounts and deriving unit prices and percentages afresh from the sums. 10
// pieces worth 100 plus 5 worth 80 make 15 worth 180, or 12 each; averaging the prices 10 and 16
// would give 13.
void DodajNaPostojecuStavku(db::Database &db, int skladiste, int godina, int multiuser, int brojPrimke,
                            const ReceivingLine &line)
{
    const QString where = QStringLiteral(" FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ? AND SKLADISTE = ? "
                                         "AND GODINA = ? AND BROJ_PRIMKE = ? AND TIP_STAVKE = 'ART' AND SIFRA = ?");
    const QVariantList key{multiuser, skladiste, godina, brojPrimke, line.sifraArtikla};
    db::Transaction transaction(db);
    // The values are read by position below, so this column order is tied to the indexes 0 to 8. A
    // NULL amount reads as 0.
    QSqlQuery q = db.exec(QStringLiteral("SELECT KOLICINA, FAKTURNA_VRIJEDNOST, RABAT_IZNOS, NETTO_FAKTURNA_VRIJEDNOST, "
                                         "CARINA_IZNOS, SPEDICIJA_IZNOS, ZTR_IZNOS, NABAVNA_VRIJEDNOST, VRIJEDNOST")
                              + where,
                          key);
    // The line may have been deleted since the caller found it; there is then nothing to add to.
    if (!q.next())
        throw Error(QStringLiteral("Stavka artikla više ne postoji na primci."));
    const stock::ReceivingItemValues v = itemValues(line);
    const double kolicina = q.value(0).toDouble() + v.kolicina;
    const double fakturna = q.value(1).toDouble() + v.fakturnaVrijednost;
    // Rebates add up as amounts because percentages do not: 10 on an invoice of 100 and none on 80
    // make 10 of 180, about 5.6 percent, not 5.
    const double rabat = q.value(2).toDouble() + v.rabatIznos;
    const double netto = q.value(3).toDouble() + v.nettoFakturnaVrijednost;
    const double carina = q.value(4).toDouble() + v.carinaIznos;
    const double spedicija = q.value(5).toDouble() + v.spedicijaIznos;
    const double ztr = q.value(6).toDouble() + v.ztrIznos;
    const double nabavna = q.value(7).toDouble() + v.nabavnaVrijednost;
    double vrijednost = q.value(8).toDouble() + v.vrijednost;
    // A line whose quantities cancel out has no price per unit.
    const auto perUnit = [&](double value) { return kolicina == 0 ? 0 : value / kolicina; };
    // The blended price is kept as its lot keeps it.
    const double marza = marginOfLine(db, line);
    // The lot's price is sought for the blended price, not for the added entry's own. Only when it
    // differs is the total replaced, so an unchanged price keeps the exact sum.
    if (const double cijena = core::cijenaZaLot(db, skladiste, line.sifraArtikla, perUnit(vrijednost), marza);
        cijena != perUnit(vrijednost))
        vrijednost = kolicina * cijena;
    // The rebate is a percentage of the gross invoice value, while CARINA, SPEDICIJA and ZTR are
    // percentages of the net one. Unlike in writeLine(), a zero purchase value is accepted here,
    // with a percentage of 0. A missing article group still stops the update through groupMargin()
    // unless the line brings its own margin. The line keeps its number.
    db.exec(QStringLiteral("UPDATE STAVKE_PRIMKE_PRIVREMENO SET KOLICINA = ?, FAKTURNA_CIJENA = ?, "
                           "FAKTURNA_VRIJEDNOST = ?, \"RABAT_%\" = ?, RABAT_IZNOS = ?, NETTO_FAKTURNA_CIJENA = ?, "
                           "NETTO_FAKTURNA_VRIJEDNOST = ?, \"CARINA_%\" = ?, CARINA_IZNOS = ?, \"SPEDICIJA_%\" = ?, "
                           "SPEDICIJA_IZNOS = ?, \"ZTR_%\" = ?, ZTR_IZNOS = ?, NABAVNA_CIJENA = ?, "
                           "NABAVNA_VRIJEDNOST = ?, \"RUC_%\" = ?, RUC_IZNOS = ?, CIJENA = ?, VRIJEDNOST = ?, "
                           "MALOPRODAJNA_MARZA = ? WHERE Multiuser_sifra = ? AND SKLADISTE = ? AND GODINA = ? "
                           "AND BROJ_PRIMKE = ? AND TIP_STAVKE = 'ART' AND SIFRA = ?"),
            {kolicina, perUnit(fakturna), fakturna, percentOf(rabat, fakturna), rabat, perUnit(netto), netto,
             percentOf(carina, netto), carina, percentOf(spedicija, netto), spedicija, percentOf(ztr, netto), ztr,
             perUnit(nabavna), nabavna, percentOf(vrijednost - nabavna, nabavna), vrijednost - nabavna,
             perUnit(vrijednost), vrijednost,
             line.maloprodajnaMarza ? QVariant(*line.maloprodajnaMarza) : QVariant(groupMargin(db, line.sifraArtikla)),
             multiuser, skladiste, godina, brojPrimke, line.sifraArtikla});
    // Passes the added quantity, not the new total: the packaging of the earlier pieces was handed
    // over when they were entered.
    UpisiAmbalazuPrimke(db, skladiste, godina, multiuser, line.sifraArtikla, line.kolicina);
    transaction.commit();
}

// Opens no transaction, so a caller that must undo the line together with its other posting steps
// has to hold one around this call. The step's message tells the user which part of the posting
// failed.
void UpisiStavkuKnjizenu(db::Database &db, int skladiste, int godina, int brojPrimke, const ReceivingLine &line)
{
    core::postingStep(QStringLiteral("Greška kod upisa stavke artikla."), [&] {
        // Numbering runs within this one note, and the empty multiuser code keeps that column out
        // of the INSERT.
        writeLine(db, skladiste, godina, brojPrimke, line,
                  {QStringLiteral("STAVKE_PRIMKI"),
                   QStringLiteral("SELECT MAX(RBR_STAVKE) FROM STAVKE_PRIMKI "
                                  "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ?"),
                   {skladiste, godina, brojPrimke},
                   QStringLiteral("SELECT 1 FROM STAVKE_PRIMKI WHERE SKLADISTE = ? AND GODINA = ? "
                                  "AND BROJ_PRIMKE = ? AND SIFRA = ? AND TIP_STAVKE = 'ART'"),
                   {skladiste, godina, brojPrimke, line.sifraArtikla},
                   std::nullopt});
    });
}

// Loads a posted line for the item dialog, which has no fields for rebate and the other
// percentages.
ReceivingLine UcitajStavkuZaPromjenu(db::Database &db, int skladiste, int godina, int brojPrimke, int sifraArtikla)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT KOLICINA, \"RABAT_%\", \"CARINA_%\", \"SPEDICIJA_%\", \"ZTR_%\", "
                                         "NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST FROM STAVKE_PRIMKI "
                                         "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                                         "AND TIP_STAVKE = 'ART' AND SIFRA = ?"),
                          {skladiste, godina, brojPrimke, sifraArtikla});
    if (!q.next())
        throw Error(QStringLiteral("Stavka artikla više ne postoji na primci broj %1.").arg(brojPrimke));
    ReceivingLine line;
    line.sifraArtikla = sifraArtikla;
    line.kolicina = q.value(0).toDouble();
    // Columns 1 to 4 are the four percentages, and all must be a plain 0 for the prices to be
    // taken over. A NULL does not count as 0: what is unknown is treated as a cost.
    bool withoutCosts = true;
    for (int column = 1; column <= 4; ++column)
        withoutCosts = withoutCosts && !q.value(column).isNull() && q.value(column).toDouble() == 0;
    // With a rebate of 5 percent, for example, only the article and quantity are filled in, and
    // the prices stay as a new ReceivingLine has them.
    if (withoutCosts) {
        line.nabavnaCijena = q.value(5).toDouble();
        line.nabavnaVrijednost = q.value(6).toDouble();
        line.prodajnaCijena = q.value(7).toDouble();
        line.prodajnaVrijednost = q.value(8).toDouble();
    }
    return line;
}

// Nothing is refused here: an unknown article simply gets an empty unit.
ArticleOnHand PrikaziZalihuICijenu(db::Database &db, int skladiste, int godina, int sifraArtikla)
{
    ArticleOnHand shown;
    shown.jedinicaMjere = db.scalar(QStringLiteral("SELECT JED_M FROM ARTIKLI WHERE SIFRA = ?"), {sifraArtikla}).toString();
    shown.zaliha = stock::KolicinaNaSkladistu(db, skladiste, godina, sifraArtikla);
    // The latest lot is the one with the highest note number in this warehouse and year, not the
    // one with the latest date.
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"VELEPRODAJNA CIJENA\" FROM NABAVE "
                                         "WHERE SKLADISTE = ? AND GODINA = ? AND SIFRA_ARTIKLA = ? "
                                         "ORDER BY BROJ_PRIMKE DESC LIMIT 1"),
                          {skladiste, godina, sifraArtikla});
    // Without a lot the price stays unset, which the caller can tell from a price of 0; the dialog
    // then shows no price at all.
    if (q.next())
        shown.zadnjaCijena = q.value(0).toDouble();
    return shown;
}

// The code picked from the list is tried first and the text only after it, so a valid choice is
// not overridden by another article whose barcode matches the text.
std::optional<int> nadjiArtikalPrimke(db::Database &db, const QVariant &sifra, const QString &tekst)
{
    if (const std::optional<int> code = articleCode(sifra); code && articleExists(db, *code))
        return code;
    // Reached with no usable code, or with one no longer in ARTIKLI. No match is an ordinary
    // outcome and gives an empty result, not an error.
    const QVariant found = stock::nadjiArtikal(db, stock::StupacArtikla::Barkod, tekst);
    if (!found.isValid())
        return std::nullopt;
    return found.toInt();
}

} // namespace velto::purchasing
