/*
 * Posts one note of a package into the company's warehouse and year given by the context, using
 * the code maps already filled in Lists. Lines are first written as temporary rows marked with the
 * multiuser number, and the posting call that follows gets the same number. A receiving note's
 * lines are copied nearly as they stand, then posted and the temporary rows deleted. A delivery
 * note's article lines are first spread in memory over the lots the company holds, then written,
 * held on those lots and posted, and its header row is inserted last because it stores numbers the
 * posting returns.
 */
#include "exchange/packagenoteimport.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "core/numbering.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "exchange/packagematching.h"
#include "masterdata/dailyrates.h"
#include "purchasing/receivingnoteposting.h"
#include "sales/posting/salesstockposting.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/salesline.h"

#include <QPair>

#include <optional>


namespace velto::exchange::packages {

namespace {

// The columns of a receiving note's line carried as they stand.
const char *const receivingLineColumns[] = { "KOLICINA", "FAKTURNA_CIJENA", "FAKTURNA_VRIJEDNOST", "RABAT_%",
    "RABAT_IZNOS", "NETTO_FAKTURNA_CIJENA", "NETTO_FAKTURNA_VRIJEDNOST", "CARINA_%", "CARINA_IZNOS", "SPEDICIJA_%",
    "SPEDICIJA_IZNOS", "ZTR_%", "ZTR_IZNOS", "NABAVNA_CIJENA", "NABAVNA_VRIJEDNOST", "RUC_%", "RUC_IZNOS", "CIJENA",
    "VRIJEDNOST", "MALOPRODAJNA_MARZA", "RBR_STAVKE" };

// The article's lots in the warehouse and year that hold goods, lowest
// receiving note first.
QList<Row> lotsWithGoods(db::Database &company, const ImportContext &ctx, int artikal)
{
    // The order decides which lot is used up first. The quantities are those in the table at the
    // time of reading, so a caller spreading several lines must itself subtract what earlier lines
    // took.
    return readRows(company,
        QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA, \"NABAVNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? AND "
                       "GODINA = ? AND SIFRA_ARTIKLA = ? AND KOLICINA > 0 ORDER BY BROJ_PRIMKE"),
        { ctx.skladiste, ctx.godina, artikal });
}

// A price of a line and the value it makes with the line's quantity, and
// how the refusal names them.
struct LineValue
{
    // The first two fields are column names of the line; the other two are Croatian words put into
    // the refusal, declined to fit the sentence.
    const char *cijena;
    const char *vrijednost;
    const char16_t *poCijeni; // "po cijeni 7,00"
    const char16_t *naziv;    // "a vrijednost stavke je"
};
const LineValue sellingValue { "CIJENA", "VRIJEDNOST", u"cijeni", u"vrijednost" };
const LineValue purchaseValue { "NABAVNA_CIJENA", "NABAVNA_VRIJEDNOST", u"nabavnoj cijeni", u"nabavna vrijednost" };
// Lines of a delivery note have their selling price and value in columns ending in an underscore,
// unlike those of a receiving note.
const LineValue deliveredValue { "CIJENA_", "VRIJEDNOST_", u"cijeni", u"vrijednost" };

// A line whose quantity and price do not make its value (a package edited
// by hand) would put its goods into the lots at one value and into the
// trade book at another: it is refused, named by its note and line. Within
// half a cent: the values are unrounded products.
void checkLineValue(const QString &dokument, const Row &line, const LineValue &v)
{
    const double kolicina = number(line, "KOLICINA");
    const double umnozak = kolicina * number(line, v.cijena);
    const double upisano = number(line, v.vrijednost);
    // The difference is rounded, not the two values, so unrounded products pass: 3 at 7.00 against
    // a stored 21.004 differs by 0.004 and is accepted, while 21.01 differs by a whole cent and is
    // refused.
    if (core::round2(umnozak - upisano) == 0)
        return;
    const QString money = QStringLiteral("#,##0.00");
    // The eight texts go into one arg call, which fills the places in a single pass, so a percent
    // sign inside an inserted text is not taken for a place.
    throw Error(QStringLiteral("%1 u paketu, stavka %2: količina %3 po %4 %5 daje %6, a %7 stavke je %8: paket se "
                               "ne donosi.")
                    .arg(dokument, line.value(QStringLiteral("RBR_STAVKE")).toString(), core::formatNumber(kolicina),
                         QString::fromUtf16(v.poCijeni), core::formatNumber(number(line, v.cijena), money),
                         core::formatNumber(umnozak, money), QString::fromUtf16(v.naziv),
                         core::formatNumber(upisano, money)));
}

// The part of a line that one lot gives: the quantity, and the values and
// amounts in its share; prices and percents stay.
stock::SalesLine partOfLine(const stock::SalesLine &s, double kolicina)
{
    // A line that fits whole on one lot comes back unchanged, with no rounding from the
    // multiplication. It also keeps a line of zero quantity away from the division below.
    if (kolicina == s.kolicina)
        return s;
    // Of a line of 10 pieces worth 50.00, a lot giving 4 has the share 0.4 and gets a value of
    // 20.00; discount, tax and total are cut in the same ratio, so the parts add up to the line.
    const double share = kolicina / s.kolicina;
    stock::SalesLine part = s;
    part.kolicina = kolicina;
    part.vrijednostBezRabata *= share;
    part.rabatIznos *= share;
    part.vrijednost *= share;
    part.porezIznos *= share;
    part.ukupno *= share;
    return part;
}

} // namespace

// The lines go into STAVKE_PRIMKE_PRIVREMENO, then the header data is passed to postReceivingNote,
// which returns the new number. The note's own number serves to find its lines and to name it in a
// refusal; paketSkladiste is the warehouse in the package, ctx.skladiste the one that receives.
int importReceivingNote(db::Database &company, db::Database &package, const ImportContext &ctx, const Lists &l,
                        int paketSkladiste, const Row &note, int multiuser)
{
    const QDate datum = db::dateFromIso(note.value(QStringLiteral("DATUM")));
    const int broj = note.value(QStringLiteral("BROJ PRIMKE")).toInt();
    const masterdata::RatePrompt noAnswer = [](const QString &) { return std::optional<QString>(); };
    const masterdata::Notice noNotice = [](const QString &) {};
    masterdata::ProvjeriTecaj(company, datum, QString(), ctx.askRate ? ctx.askRate : noAnswer,
                              ctx.inform ? ctx.inform : noNotice);
    // Looked up before the lines are written, so an unknown supplier refuses the note while no
    // temporary row of it exists. No supplier gives NULL, which becomes 0 further down.
    const QVariant dobavljac = companyPartner(l, note.value(QStringLiteral("SIFRA DOBAVLJACA")));
    for (const Row &line : readRows(package,
             QStringLiteral("SELECT * FROM STAVKE_PRIMKI WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                            "ORDER BY RBR_STAVKE"),
             { paketSkladiste, ctx.godina, broj })) {
        const QString tip = line.value(QStringLiteral("TIP_STAVKE")).toString();
        // Article lines alone are checked, for both the selling and the purchase value; lines of
        // other types are carried unchecked.
        if (tip == QLatin1String("ART")) {
            const QString dokument = QStringLiteral("Primka %1").arg(broj);
            checkLineValue(dokument, line, sellingValue);
            checkLineValue(dokument, line, purchaseValue);
        }
        QStringList columns { QStringLiteral("SKLADISTE"), QStringLiteral("GODINA"), QStringLiteral("BROJ_PRIMKE"),
            QStringLiteral("TIP_STAVKE"), QStringLiteral("Multiuser_sifra") };
        // The number stays 0 here because the note has none until it is posted.
        QVariantList values { ctx.skladiste, ctx.godina, 0, tip, multiuser };
        // Articles and packaging have separate lists, so the type picks the map: code 5 can be one
        // thing as ART and another as AMB. Lines of other types get no SIFRA.
        if (tip == QLatin1String("ART") || tip == QLatin1String("AMB")) {
            columns << QStringLiteral("SIFRA");
            values << (tip == QLatin1String("ART") ? companyCode(l.artikli, line.value(QStringLiteral("SIFRA")), articleMissing)
                                                   : companyCode(l.ambalaza, line.value(QStringLiteral("SIFRA")), packagingMissing));
        }
        // Amounts are copied and not worked out again, so the new note keeps the package's figures
        // to the last decimal.
        for (const char *c : receivingLineColumns) {
            columns << QString::fromLatin1(c);
            values << line.value(QString::fromLatin1(c));
        }
        insertRow(company, QStringLiteral("STAVKE_PRIMKE_PRIVREMENO"), columns, values);
    }
    purchasing::NewReceivingNote n;
    n.skladiste = ctx.skladiste;
    n.godina = ctx.godina;
    n.datum = datum;
    n.sifraDobavljaca = dobavljac.toInt();
    // The supplier's name comes from the package, while the code above it is the company's.
    n.dobavljac = partnerName(l, note.value(QStringLiteral("SIFRA DOBAVLJACA")));
    n.dokumentDobavljaca = note.value(QStringLiteral("DOKUMENT DOBAVLJACA")).toString();
    n.datumDokumentaDobavljaca = db::dateFromIso(note.value(QStringLiteral("DATUM DOKUMENTA DOBAVLJACA")));
    n.skladisnaMetoda = ctx.skladisnaMetoda;
    n.valuta = 1;
    n.datumValute = datum;
    n.multiuser = multiuser;
    n.tipPrimke = note.value(QStringLiteral("TIP_PRIMKE")).toInt();
    const int novi = purchasing::postReceivingNote(company, n, {}, false);
    // Clears the rows under this multiuser number, so a next note imported with the same number
    // does not pick them up.
    company.exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"), { multiuser });
    return novi;
}

// Works in two passes. The first reads the lines and spreads the articles over lots in memory,
// where a refusal can still stop the note before a temporary row is written. The second writes the
// lines, holds the goods, posts the sale and inserts the header. Returns the new number.
int importDeliveryNote(db::Database &company, db::Database &package, const ImportContext &ctx, const Lists &l,
                       int paketSkladiste, const Row &note, int multiuser)
{
    const QDate datum = db::dateFromIso(note.value(QStringLiteral("DATUM")));
    const int broj = note.value(QStringLiteral("BROJ_OTPREMNICE")).toInt();
    const QVariant partner = companyPartner(l, note.value(QStringLiteral("SIFRA_PARTNERA")));
    const stock::DocumentLines document { ctx.skladiste, 0, ctx.godina, 0, multiuser };
    QHash<QPair<int, int>, double> takenOff; // what earlier lines took of each article's lot
    QHash<QPair<int, int>, stock::SalesLine> onLot; // one line per article and lot, as a document holds it
    // A QHash has no dependable order, so the keys are kept in the order of first use and the
    // lines are written in that order.
    QList<QPair<int, int>> order;
    QList<stock::SalesLine> others;
    for (const Row &line : readRows(package,
             QStringLiteral("SELECT * FROM STAVKE_OTPREMNICA WHERE SKLADISTE = ? AND GODINA = ? AND "
                            "BROJ_OTPREMNICE = ? ORDER BY RBR_STAVKE"),
             { paketSkladiste, ctx.godina, broj })) {
        stock::SalesLine s;
        s.tipStavke = line.value(QStringLiteral("TIP_STAVKE")).toString();
        s.cijenaBezRabata = number(line, "CIJENA_BEZ_RABATA");
        s.vrijednostBezRabata = number(line, "VRIJEDNOST_BEZ_RABATA");
        s.rabatPosto = number(line, "RABAT_%");
        s.rabatIznos = number(line, "RABAT_IZNOS");
        s.cijena = number(line, "CIJENA_");
        s.vrijednost = number(line, "VRIJEDNOST_");
        s.grupaPoreza = line.value(QStringLiteral("GRUPA_POREZA")).toString();
        s.porezPosto = number(line, "POREZ_%");
        s.porezIznos = number(line, "POREZ_IZNOS");
        s.ukupno = number(line, "UKUPNO_");
        s.tipOporezivanja = line.value(QStringLiteral("TIP_OPOREZIVANJA")).toInt();
        s.opis = line.value(QStringLiteral("OPIS")).toString();
        s.rbr = line.value(QStringLiteral("RBR_STAVKE")).toInt();
        if (s.tipStavke == QLatin1String("ART")) {
            s.sifra = companyCode(l.artikli, line.value(QStringLiteral("SIFRA")), articleMissing);
            // Lot number and purchase price are not read from an article line: they are facts of
            // the sender's stock and are set below from the company's lots.
            s.kolicina = number(line, "KOLICINA");
            checkLineValue(QStringLiteral("Otpremnica %1").arg(broj), line, deliveredValue);
            // The line goes off the article's lots in order, each giving
            // what it still holds after the lines before it, as the till
            // takes an article's quantity: a part of the line on each lot.
            double ostatak = s.kolicina;
            bool taken = false;
            for (const Row &lot : lotsWithGoods(company, ctx, s.sifra)) {
                const QPair<int, int> key { s.sifra, lot.value(QStringLiteral("BROJ_PRIMKE")).toInt() };
                // takenOff gives 0 for a lot not used so far. The subtraction is needed because
                // the lots are read afresh for each line, while what earlier lines took is not yet
                // written.
                const double naLotu = number(lot, "KOLICINA") - takenOff.value(key);
                // Rounding makes a tiny remainder of floating-point subtraction count as nothing,
                // so no line is made for a lot that is in fact empty.
                if (core::round10(naLotu) <= 0)
                    continue;
                // True when this lot covers the rest of the line. Both sides are rounded, so a
                // rest that exceeds the lot by a floating-point residue does not spill over to the
                // next lot.
                taken = core::round10(ostatak) <= core::round10(naLotu);
                stock::SalesLine part = partOfLine(s, taken ? ostatak : naLotu);
                ostatak -= part.kolicina;
                part.brojPrimke = key.second;
                // The cost is that of the company's lot, so a line spread over two lots can have
                // two purchase prices.
                part.nabavnaCijena = number(lot, "NABAVNA CIJENA");
                part.nabavnaVrijednost = part.kolicina * part.nabavnaCijena;
                takenOff[key] += part.kolicina;
                // A second line of the article on the same lot joins the
                // first, as a document holds one line of an article and
                // lot: its price then follows from the sums, and the sale
                // levels the whole.
                if (onLot.contains(key)) {
                    // A reference into the hash: assigning to it changes the stored line, and the
                    // hash must not be inserted into while it is in use.
                    stock::SalesLine &m = onLot[key];
                    // The joined line has room for one tax group and one kind of taxation, so
                    // lines that differ in either cannot be added up and the note is refused.
                    if (m.grupaPoreza != part.grupaPoreza)
                        throw Error(QStringLiteral("Grupa poreza '%1' nije ista kao za već upisani isti artikal.")
                                        .arg(part.grupaPoreza));
                    if (m.tipOporezivanja != part.tipOporezivanja)
                        throw Error(QStringLiteral("Tip oporezivanja nije isti kao za već upisani isti artikal."));
                    m = stock::spojeneStavke(m, part);
                } else {
                    onLot.insert(key, part);
                    order << key;
                }
                if (taken)
                    break;
            }
            // Reached with nothing taken when there are no lots, or when they run out: 10 wanted
            // from lots of 4 and 5 leaves 1 over, and the whole note is refused.
            if (!taken)
                throw Error(QStringLiteral("Nedovoljna količina artikla '%1' na skladištu.")
                                .arg(stock::nazivArtiklaPoSifri(company, s.sifra)));
            continue;
        }
        // Packaging has its code translated; an AMP line gets no code, but takes its quantity and
        // purchase figures from the package in the block below.
        if (s.tipStavke == QLatin1String("AMB"))
            s.sifra = companyCode(l.ambalaza, line.value(QStringLiteral("SIFRA")), packagingMissing);
        if (s.tipStavke == QLatin1String("AMB") || s.tipStavke == QLatin1String("AMP")) {
            s.brojPrimke = line.value(QStringLiteral("BROJ_PRIMKE")).toInt();
            s.kolicina = number(line, "KOLICINA");
            s.nabavnaCijena = number(line, "NABAVNA_CIJENA");
            s.nabavnaVrijednost = number(line, "NABAVNA_VRIJEDNOST");
            s.rucPosto = number(line, "RUC_%");
            s.rucIznos = number(line, "RUC_IZNOS");
        }
        // Lines that are not articles wait here and are written after the article lines, without
        // being held on a lot.
        others << s;
    }
    for (const QPair<int, int> &key : order) {
        stock::SalesLine s = onLot.value(key);
        // Worked out again from the final quantity, since lines may have been joined: 4 and 2
        // pieces at 5.00 give 30.00.
        s.nabavnaVrijednost = s.kolicina * s.nabavnaCijena;
        // Goods that cost nothing leave no margin to divide by.
        s.rucPosto = core::round10(s.nabavnaVrijednost) == 0 ? 0 : s.vrijednostBezRabata / s.nabavnaVrijednost * 100;
        s.rucIznos = s.vrijednost - s.nabavnaVrijednost;
        stock::upisiPrivremenuStavku(company, document, s);
        // Called once per article and lot with the joined quantity, so the goods of two joined
        // lines are held together, and before the posting below.
        stock::holdOnLot(company, ctx.skladiste, ctx.godina, s.brojPrimke, s.sifra, s.kolicina);
    }
    for (const stock::SalesLine &s : others)
        stock::upisiPrivremenuStavku(company, document, s);

    sales::SalesStockPosting posting;
    posting.vrsta = core::SalesDocument::Otpremnica;
    posting.skladiste = ctx.skladiste;
    posting.godina = ctx.godina;
    posting.skladisteZaliha = ctx.skladiste;
    posting.multiuser = multiuser;
    // Taken once and used for the posting, the header row and the return value, so the three
    // agree.
    posting.broj = core::NoviBroj(company, core::Dokument::Otpremnica, ctx.skladiste, ctx.godina);
    posting.datum = datum;
    posting.kupac = partnerName(l, note.value(QStringLiteral("SIFRA_PARTNERA")));
    posting.skladisnaMetoda = ctx.skladisnaMetoda;
    posting.izmjenaUzOtpremnicu = true;
    // Must come before the header: the number of the price change and rbrTk, both stored there,
    // are known from its result.
    const sales::SalesStockDocuments posted = sales::postSalesStock(company, posting);
    // Warehouse, year, number and partner code are the company's; the terms, delivery details and
    // invoice references are copied from the package's note. The 21 values follow the order of the
    // columns, so the two lists must be changed together.
    company.exec(
        QStringLiteral("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE, DATUM, SIFRA_PARTNERA, "
                       "\"UVJET PRODAJE\", \"ISPORUKA NAZIV\", \"ISPORUKA ADRESA\", \"ISPORUKA MJESTO\", "
                       "\"NACIN ISPORUKE\", \"ROBU PREUZEO\", NARUDZBENICA, IZMJENA_CIJENA, "
                       "MALOPRODAJNA_MEDUSKLADISNICA, MALOPRODAJNA_PRIMKA, \"DODATNI TEKST\", SKLADISTE_RACUNA, "
                       "IRA_RACUNA, GODINA_RACUNA, BROJ_RACUNA, RBR_TK) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { ctx.skladiste, ctx.godina, posting.broj, db::isoDate(datum), partner, note.value(QStringLiteral("UVJET PRODAJE")),
            note.value(QStringLiteral("ISPORUKA NAZIV")), note.value(QStringLiteral("ISPORUKA ADRESA")),
            note.value(QStringLiteral("ISPORUKA MJESTO")), note.value(QStringLiteral("NACIN ISPORUKE")),
            note.value(QStringLiteral("ROBU PREUZEO")), note.value(QStringLiteral("NARUDZBENICA")), posted.brojIzmjeneCijena,
            note.value(QStringLiteral("MALOPRODAJNA_MEDUSKLADISNICA")), note.value(QStringLiteral("MALOPRODAJNA_PRIMKA")),
            note.value(QStringLiteral("DODATNI TEKST")), note.value(QStringLiteral("SKLADISTE_RACUNA")),
            note.value(QStringLiteral("IRA_RACUNA")), note.value(QStringLiteral("GODINA_RACUNA")),
            note.value(QStringLiteral("BROJ_RACUNA")), posted.rbrTk });
    return posting.broj;
}

} // namespace velto::exchange::packages
