/*
 * Moves figures between the company's tables and a PriceCalculation. A calculation is filled in a
 * fixed order: startCalculation puts in the percentages that UcitajPodatkeArtikla has read,
 * UcitajStavkuPrimke lays a posted line over them, and takeEnteredPrices puts the typed prices on
 * top. calculatedLine goes the other way and turns the finished rows into a line of the note.
 * Required rows and figures are read through oneRow and number, so a missing one ends in
 * velto::Error instead of entering the calculation as 0.
 */
#include "purchasing/pricecalculationdata.h"

#include "core/exchangerate.h"
#include "core/money.h"
#include "core/numberformat.h"
#include "db/database.h"

#include <QSqlQuery>

namespace velto::purchasing {

namespace {

using P = Polje;

// The one row the query finds; velto::Error with the message when none.
QSqlQuery oneRow(db::Database &db, const QString &sql, const QVariantList &values, const QString &missing)
{
    QSqlQuery q = db.exec(sql, values);
    if (!q.next())
        throw Error(missing);
    // The query is handed back standing on its first row, so callers read value() without another
    // next(); further rows are ignored.
    return q;
}

// A stored number that a field takes; an empty one is refused.
double number(const QSqlQuery &q, int column, const QString &what)
{
    if (q.value(column).isNull())
        throw Error(QStringLiteral("Nije upisan podatak: %1.").arg(what));
    return q.value(column).toDouble();
}

// Throws when the currency has no row; a row with an empty name gives an empty mark.
QString currencyMark(db::Database &db, const QVariant &valuta)
{
    return oneRow(db, QStringLiteral("SELECT NAZIV FROM VALUTE WHERE SIFRA = ?"), { valuta },
        QStringLiteral("Valuta %1 ne postoji.").arg(valuta.toString()))
        .value(0)
        .toString();
}

// The currency, its mark and its rate of a posted note.
struct NoteCurrency
{
    QString mark;
    // Never 0 when it comes from noteCurrency, so callers may divide by it.
    double tecaj = 1;
};

// Turns a posted note into the divisor for its domestic amounts. The rate is the one stored for
// the note's DATUM_VALUTE, not today's, so old amounts go back to the currency figures they came
// from.
NoteCurrency noteCurrency(db::Database &db, int skladiste, int godina, int brojPrimke)
{
    QSqlQuery header = oneRow(db,
        QStringLiteral("SELECT VALUTA, DATUM_VALUTE FROM PRIMKE WHERE SKLADISTE = ? AND GODINA = ? "
                       "AND \"BROJ PRIMKE\" = ?"),
        { skladiste, godina, brojPrimke }, QStringLiteral("Primka broj %1 ne postoji.").arg(brojPrimke));
    const QVariant valuta = header.value(0);
    const std::optional<double> tecaj = core::storedRate(db, valuta.toInt(), header.value(1).toDate());
    // A NULL currency was looked up as 0 just above; this test refuses it even if that lookup
    // found a rate.
    if (valuta.isNull() || !tecaj)
        throw Error(QStringLiteral("Nema tečaja valute primke broj %1 na datum valute.").arg(brojPrimke));
    // A division by 0 in floating point would not fail but give an infinite or undefined price.
    if (*tecaj == 0)
        throw Error(QStringLiteral("Tečaj valute primke broj %1 je nula.").arg(brojPrimke));
    return { currencyMark(db, valuta), *tecaj };
}

} // namespace

// Any failing read throws before the result is returned, so the caller gets either complete
// defaults or none.
ArticleDefaults UcitajPodatkeArtikla(
    db::Database &db, int skladiste, int godina, int sifraArtikla, const CalculationHeader &header)
{
    ArticleDefaults d;
    QSqlQuery article = oneRow(db,
        QStringLiteral("SELECT GRUPA_P, GRUPA_A, \"CARINA%\", CIJENA_U_VALUTI, VALUTA "
                       "FROM ARTIKLI WHERE SIFRA = ?"),
        { sifraArtikla }, QStringLiteral("Artikal %1 ne postoji.").arg(sifraArtikla));
    d.porezPosto = number(oneRow(db, QStringLiteral("SELECT STOPA FROM GRUPE_POREZA WHERE SIFRA = ?"),
                              { article.value(0) }, QStringLiteral("Grupa poreza artikla ne postoji.")),
        0, QStringLiteral("stopa poreza"));
    QSqlQuery group
        = oneRow(db, QStringLiteral("SELECT VELEPRODAJNA_MARZA, MALOPRODAJNA_MARZA FROM GRUPE_A WHERE SIFRA = ?"),
            { article.value(1) }, QStringLiteral("Grupa artikla ne postoji."));
    d.marzaPosto = number(group, 0, QStringLiteral("veleprodajna marža"));
    d.maloprodajnaMarza = number(group, 1, QStringLiteral("maloprodajna marža"));
    // The article's own percentage is read only when the header asks for it, so an article without
    // one is refused only in that case.
    d.carinaPosto = header.carinaIzArtikala ? number(article, 2, QStringLiteral("carina artikla")) : header.carinaPosto;
    d.spedicijaPosto = header.spedicijaPosto;
    d.ztrPosto = header.zavisniPosto;
    d.rabatPosto = header.sifraDobavljaca
        ? number(oneRow(db, QStringLiteral("SELECT RABAT FROM PARTNERI WHERE SIFRA = ?"), { *header.sifraDobavljaca },
                     QStringLiteral("Dobavljač ne postoji.")),
            0, QStringLiteral("rabat dobavljača"))
        : 0;
    // The supplier's own discount wins over the header's.
    if (d.rabatPosto == 0)
        d.rabatPosto = header.rabatPosto;
    // A NULL price reads as 0 and leaves the text empty. The currency is looked up only for a real
    // price, so an article without a price needs no valid currency.
    if (const double cijena = article.value(3).toDouble(); core::round10(cijena) != 0)
        d.cijenaUValuti = core::formatCurrency(cijena) + u' ' + currencyMark(db, article.value(4));

    // The article's earlier line: the note of the highest number, which
    // makes a transfer or production receipt win over any ordinary one.
    const QVariant broj = db.scalar(QStringLiteral("SELECT MAX(BROJ_PRIMKE) FROM STAVKE_PRIMKI WHERE SKLADISTE = ? "
                                                   "AND GODINA = ? AND TIP_STAVKE = 'ART' AND SIFRA = ?"),
        { skladiste, godina, sifraArtikla });
    // MAX over no rows still returns one row, holding NULL; an article without a line in this
    // warehouse and year ends here with earlier left unset.
    if (broj.isNull() || !broj.isValid())
        return d;
    QSqlQuery line = oneRow(db,
        QStringLiteral("SELECT FAKTURNA_CIJENA, NETTO_FAKTURNA_CIJENA, \"RABAT_%\", CIJENA "
                       "FROM STAVKE_PRIMKI WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                       "AND TIP_STAVKE = 'ART' AND SIFRA = ?"),
        { skladiste, godina, broj, sifraArtikla }, QStringLiteral("Stavka primke ne postoji."));
    // The currency and rate belong to the earlier note, which may differ from those of the note
    // being entered.
    const NoteCurrency currency = noteCurrency(db, skladiste, godina, broj.toInt());
    ArticleDefaults::Earlier earlier;
    earlier.nettoUValuti
        = core::formatCurrency(number(line, 1, QStringLiteral("netto fakturna cijena")) / currency.tecaj) + u' '
        + currency.mark;
    // The line is stored in domestic money: a price of 75 at a rate of 7.5 becomes 10 in the
    // currency.
    earlier.fakturnaCijenaUValuti = number(line, 0, QStringLiteral("fakturna cijena")) / currency.tecaj;
    earlier.rabatPosto = number(line, 2, QStringLiteral("rabat"));
    earlier.cijena = number(line, 3, QStringLiteral("cijena"));
    d.earlier = earlier;
    return d;
}

// Without earlier figures only percentages are set and no recalculation runs, so in a new
// calculation the prices stay 0 until one is entered.
void startCalculation(PriceCalculation &calc, const ArticleDefaults &d, bool takeEarlier, const CalculationContext &c)
{
    calc.set(P::PorezPosto, d.porezPosto, c);
    calc.set(P::MarzaPosto, d.marzaPosto, c);
    calc.set(P::MaloprodajnaMarza, d.maloprodajnaMarza, c);
    calc.set(P::CarinaPosto, d.carinaPosto, c);
    calc.set(P::SpedicijaPosto, d.spedicijaPosto, c);
    calc.set(P::ZtrPosto, d.ztrPosto, c);
    calc.set(P::RabatPosto, d.rabatPosto, c);
    if (!takeEarlier || !d.earlier)
        return;
    calc.set(P::CijenaUValuti, d.earlier->fakturnaCijenaUValuti, c);
    // Replaces the default discount set above, and has to do so before recalculate() uses it.
    calc.set(P::RabatPosto, d.earlier->rabatPosto, c);
    calc.recalculate(c);
    // Comes after recalculate(), which works the price without tax out of the margin for a new
    // item and would overwrite a price put in earlier.
    calc.left(P::CijenaBezPoreza, d.earlier->cijena, c);
}

void UcitajStavkuPrimke(db::Database &db, int skladiste, int godina, int brojPrimke, int sifraArtikla,
    PriceCalculation &calc, const CalculationContext &c)
{
    QSqlQuery q = oneRow(db,
        QStringLiteral("SELECT FAKTURNA_CIJENA, FAKTURNA_VRIJEDNOST, \"RABAT_%\", RABAT_IZNOS, KOLICINA, "
                       "NETTO_FAKTURNA_CIJENA, NETTO_FAKTURNA_VRIJEDNOST, \"CARINA_%\", CARINA_IZNOS, "
                       "\"SPEDICIJA_%\", SPEDICIJA_IZNOS, \"ZTR_%\", ZTR_IZNOS, NABAVNA_CIJENA, "
                       "NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS, CIJENA FROM STAVKE_PRIMKI "
                       "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                       "AND TIP_STAVKE = 'ART' AND SIFRA = ?"),
        { skladiste, godina, brojPrimke, sifraArtikla },
        QStringLiteral("Stavka artikla ne postoji na primci broj %1.").arg(brojPrimke));
    // Read before the first set(), so a missing line or rate leaves the calculation as it was.
    const double tecaj = noteCurrency(db, skladiste, godina, brojPrimke).tecaj;
    const auto stored = [&](int column) { return number(q, column, QStringLiteral("stavka primke")); };
    // An empty quantity throws here, before any field is set. A quantity of 0 throws only at the
    // first per-unit figure, when the currency row, the invoice row and the discount percentage
    // are already in.
    const double kolicina = stored(4);
    // A per-unit figure of a line stored with no quantity is none.
    const auto perUnit = [&](int column) {
        if (kolicina == 0)
            throw Error(QStringLiteral("Količina stavke primke je nula."));
        // The table holds totals for the line: a RABAT_IZNOS of 30 on a quantity of 12 gives 2.5
        // per unit.
        return stored(column) / kolicina;
    };
    calc.set(P::CijenaUValuti, stored(0) / tecaj, c);
    // Must follow the price, because setting the currency price also moves the currency value; the
    // stored value then replaces the derived one.
    calc.set(P::VrijednostUValuti, stored(1) / tecaj, c);
    calc.set(P::FakturnaCijena, stored(0), c);
    calc.set(P::FakturnaVrijednost, stored(1), c);
    calc.set(P::RabatPosto, stored(2), c);
    calc.set(P::RabatCijena, perUnit(3), c);
    calc.set(P::RabatVrijednost, stored(3), c);
    calc.set(P::NettoFakturnaCijena, stored(5), c);
    calc.set(P::NettoFakturnaVrijednost, stored(6), c);
    calc.set(P::CarinaPosto, stored(7), c);
    calc.set(P::CarinaCijena, perUnit(8), c);
    calc.set(P::CarinaVrijednost, stored(8), c);
    calc.set(P::SpedicijaPosto, stored(9), c);
    calc.set(P::SpedicijaCijena, perUnit(10), c);
    calc.set(P::SpedicijaVrijednost, stored(10), c);
    calc.set(P::ZtrPosto, stored(11), c);
    calc.set(P::ZtrCijena, perUnit(12), c);
    calc.set(P::ZtrVrijednost, stored(12), c);
    calc.set(P::NabavnaCijena, stored(13), c);
    calc.set(P::NabavnaVrijednost, stored(14), c);
    calc.set(P::MarzaPosto, stored(15), c);
    calc.set(P::MarzaIznos, perUnit(16), c);
    calc.set(P::CijenaBezPoreza, stored(17), c);
    // The stored line brings no tax rate, so this uses the PorezPosto already in the calculation;
    // startCalculation has to run first.
    calc.taxRows(c);
}

void takeEnteredPrices(
    PriceCalculation &calc, double nabavnaCijena, double prodajnaCijena, const CalculationContext &c)
{
    // The invoice price goes first because leaving it recalculates everything after it, including
    // the selling price of a new item, which the typed one below then replaces.
    if (nabavnaCijena != 0)
        calc.left(P::FakturnaCijena, nabavnaCijena, c);
    if (prodajnaCijena != 0 && !c.promjena)
        calc.left(P::CijenaBezPoreza, prodajnaCijena, c);
}

double IznosAmbalaze(db::Database &db, int sifraArtikla)
{
    // SUM over no rows is NULL and reads as 0. Two pieces at 0.50 and one at 3 give 4 per unit.
    return db
        .scalar(QStringLiteral("SELECT SUM(AA.KOLICINA * A.CIJENA) FROM ARTIKLI_AMBALAZA AA "
                               "JOIN AMBALAZA A ON A.SIFRA = AA.AMBALAZA WHERE AA.Artikal = ?"),
            { sifraArtikla })
        .toDouble();
}

ReceivingLine calculatedLine(int sifraArtikla, const PriceCalculation &v, const CalculationContext &c)
{
    ReceivingLine line;
    line.sifraArtikla = sifraArtikla;
    line.kolicina = c.kolicina;
    // The values are matched by position and are all doubles, so a swapped pair would still
    // compile. Per-unit discount and costs are left out; UcitajStavkuPrimke gets them back by
    // dividing the totals by the quantity.
    line.fakturno = InvoiceSide { v[P::FakturnaCijena], v[P::FakturnaVrijednost], v[P::RabatPosto],
        v[P::RabatVrijednost], v[P::NettoFakturnaCijena], v[P::NettoFakturnaVrijednost], v[P::CarinaPosto],
        v[P::CarinaVrijednost], v[P::SpedicijaPosto], v[P::SpedicijaVrijednost], v[P::ZtrPosto], v[P::ZtrVrijednost] };
    line.nabavnaCijena = v[P::NabavnaCijena];
    line.nabavnaVrijednost = v[P::NabavnaVrijednost];
    line.prodajnaCijena = v[P::CijenaBezPoreza];
    // The calculation has no row for the selling value, so it is worked out here: 12.5 for a
    // quantity of 4 gives 50.
    line.prodajnaVrijednost = v[P::CijenaBezPoreza] * c.kolicina;
    line.maloprodajnaMarza = v[P::MaloprodajnaMarza];
    return line;
}

} // namespace velto::purchasing
