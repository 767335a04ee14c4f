/*
 * Turns the transferred goods into a posted receiving note in the warehouse where they arrive. The
 * note's header goes in first, then its trade-book row, valued from the groups at target prices.
 * After that the groups are merged to one line per article and written as temporary lines under a
 * fresh multiuser code, from which the note's items and the lots are posted. The temporary lines
 * are removed and the code given back at the end.
 */
#include "stock/engine/transferreceivingnote.h"

#include "core/multiuser.h"
#include "db/database.h"
#include "stock/engine/receivingnoterecords.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"

#include <algorithm>

namespace velto::stock {

namespace {

// One line of the note: the article's groups merged in their order. Prices
// are the quantity-weighted averages; the margin is the running mean of the
// groups' margins, as the note was always made.
struct TransferNoteLine
{
    int artikal = 0;
    double kolicina = 0;
    double nabavnaCijena = 0;
    double nabavnaVrijednost = 0;
    double cijena = 0;
    double vrijednost = 0;
    double rucPosto = 0;
    double marza = 0;

    double rucIznos() const { return vrijednost - nabavnaVrijednost; }
};

// The order here must match the values in addTransferNoteLine: these 26 columns, followed there by
// Multiuser_sifra as the 27th. A column added here needs its value at the same place there.
const QString transferNoteColumns = QStringLiteral(
    "SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA, FAKTURNA_CIJENA, FAKTURNA_VRIJEDNOST, \"RABAT_%\", "
    "RABAT_IZNOS, NETTO_FAKTURNA_CIJENA, NETTO_FAKTURNA_VRIJEDNOST, \"CARINA_%\", CARINA_IZNOS, \"SPEDICIJA_%\", "
    "SPEDICIJA_IZNOS, \"ZTR_%\", ZTR_IZNOS, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS, CIJENA, "
    "VRIJEDNOST, MALOPRODAJNA_MARZA, RBR_STAVKE");

// Goods bought at nothing have no margin to speak of.
double transferMarginPercent(double vrijednost, double nabavnaVrijednost)
{
    // A value of 120 on a purchase value of 100 gives 20 percent. The test for zero also keeps the
    // division from yielding infinity or NaN, which would go into the line.
    return nabavnaVrijednost != 0 ? (vrijednost / nabavnaVrijednost - 1) * 100 : 0;
}

// The purchase price and value are bound three times, as invoice, net and purchase figures;
// discount, customs, forwarding and other cost columns are literal zeros. RBR_STAVKE stays NULL.
void addTransferNoteLine(db::Database &db, const TransferReceivingNote &note, int multiuser, const TransferNoteLine &l)
{
    // Invoice, net and purchase price are one: no discount, no costs.
    db.exec(QStringLiteral("INSERT INTO STAVKE_PRIMKE_PRIVREMENO (%1, Multiuser_sifra) VALUES "
                           "(?, ?, ?, 'ART', ?, ?, ?, ?, 0, 0, ?, ?, 0, 0, 0, 0, 0, 0, ?, ?, ?, ?, ?, ?, ?, NULL, ?)")
                .arg(transferNoteColumns),
        { note.skladiste, note.godina, note.brojPrimke, l.artikal, l.kolicina, l.nabavnaCijena, l.nabavnaVrijednost,
            l.nabavnaCijena, l.nabavnaVrijednost, l.nabavnaCijena, l.nabavnaVrijednost, l.rucPosto, l.rucIznos(),
            l.cijena, l.vrijednost, l.marza, multiuser });
}

// Merges by article alone, so groups that differ in price or margin meet in one line. The line
// stands where the article's first group stood.
QList<TransferNoteLine> linijePrimkeMeduskladisnice(const QList<TransferredGoods> &groups)
{
    QList<TransferNoteLine> lines;
    for (const TransferredGoods &g : groups) {
        auto line = std::find_if(
            lines.begin(), lines.end(), [&](const TransferNoteLine &l) { return l.artikal == g.artikal; });
        if (line == lines.end()) {
            // The values follow the order of the struct's fields, so reordering those fields would
            // silently mix up prices and values.
            lines.append(TransferNoteLine { g.artikal, g.kolicina, g.nabavnaCijena, g.nabavnaVrijednost(),
                g.odredisnaCijena, g.odredisnaVrijednost(),
                transferMarginPercent(g.odredisnaVrijednost(), g.nabavnaVrijednost()), g.marza });
            continue;
        }
        // Quantity and values are summed before any price is derived from them, so the unit prices
        // below are weighted by quantity.
        line->kolicina += g.kolicina;
        line->nabavnaVrijednost += g.nabavnaVrijednost();
        line->vrijednost += g.odredisnaVrijednost();
        // Quantities that cancel out give no unit price: the line keeps the
        // one it had.
        if (line->kolicina != 0) {
            // 10 pieces at 2 and 30 at 4 make a value of 140 on 40 pieces, a purchase price of
            // 3.50.
            line->nabavnaCijena = line->nabavnaVrijednost / line->kolicina;
            line->cijena = line->vrijednost / line->kolicina;
        }
        line->rucPosto = transferMarginPercent(line->vrijednost, line->nabavnaVrijednost);
        // Margins of 10, 20 and 40 give 15 and then 27.5, not the plain mean of 23.33; the result
        // depends on the order of the groups and ignores their quantities.
        line->marza = (line->marza + g.marza) / 2;
    }
    return lines;
}

} // namespace

double vrijednostRobe(const QList<TransferredGoods> &groups)
{
    double vrijednost = 0;
    for (const TransferredGoods &g : groups)
        vrijednost += g.vrijednost();
    return vrijednost;
}

double odredisnaVrijednostRobe(const QList<TransferredGoods> &groups)
{
    double vrijednost = 0;
    for (const TransferredGoods &g : groups)
        vrijednost += g.odredisnaVrijednost();
    return vrijednost;
}

void KnjiziPrimkuMeduskladisnice(
    db::Database &db, const TransferReceivingNote &note, const QList<TransferredGoods> &groups)
{
    ReceivingNoteHeader header;
    header.skladiste = note.skladiste;
    header.godina = note.godina;
    header.brojPrimke = note.brojPrimke;
    header.datum = note.datum;
    header.dokumentDobavljaca = QStringLiteral("Međuskl.%1/%2").arg(note.brojMeduskladisnice).arg(note.skladisteZaliha);
    header.datumDokumentaDobavljaca = note.datum;
    header.skladisnaMetoda = note.skladisnaMetoda;
    header.valuta = 1;
    header.datumValute = note.datum;
    header.tipPrimke = PrimkaMeduskladisnice;
    KnjiziZaglavljePrimke(db, header);

    TradeBookRow row;
    row.skladiste = note.skladiste;
    row.godina = note.godina;
    row.tipDokumenta = QStringLiteral("PRIMKA");
    row.brojDokumenta = note.brojPrimke;
    row.datum = note.datum;
    row.opis = QStringLiteral("PRIMKA-MEĐUSKL. %1 %2").arg(note.brojPrimke).arg(note.odrediste);
    // The goods come in at the target's selling prices, so this amount can differ from the one the
    // source's row took out.
    row.nabavaVrijednost = odredisnaVrijednostRobe(groups);
    appendWholesaleRow(db, row);

    // The lots are posted from temporary lines under a code of the note's
    // own, so that nothing the window keeps under its codes mixes in.
    const int multiuser = core::NovaMultiuserSifra(db);
    for (const TransferNoteLine &l : linijePrimkeMeduskladisnice(groups))
        addTransferNoteLine(db, note, multiuser, l);
    // Both calls find the lines by the multiuser code, so the temporary lines must be complete
    // before them and may be deleted only after them.
    KnjiziStavkePrimke(db, note.brojPrimke, multiuser);
    KnjiziNabave(db, multiuser, note.datum, note.godina, note.skladisnaMetoda);
    // The lines are deleted before the code is given back, so that they do not remain under a code
    // that is no longer held.
    core::ObrisiPrivremene(db, core::PrivremeneStavke::Primke, multiuser);
    core::VratiMultiuserSifru(db, multiuser);
}

} // namespace velto::stock
