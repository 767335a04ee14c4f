/*
 * Turns open delivery notes into invoices, one per customer, in a single transaction. covered()
 * builds the condition that picks the run's notes, and the summing, listing and linking queries
 * all start from it, so they agree on which notes are meant. groupsOf() sums the lines into sorted
 * groups, and RacuniIzOtpremnica walks these, starting an invoice whenever the customer changes
 * and writing one invoice line per group. Linking a note fills its BROJ_RACUNA, which is also what
 * takes it out of the open ones.
 */
#include "sales/deliverynotes/invoicesfromdeliverynotes.h"

#include "core/money.h"
#include "db/database.h"
#include "db/error.h"
#include "db/plannerstatistics.h"
#include "db/transaction.h"
#include "db/values.h"
#include "sales/conditionbookchoice.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/tradebook.h"

#include <QDateTime>
#include <QSqlQuery>

namespace velto::sales {

namespace {

// Written as IRA in the invoice, its lines and the link on the notes, and used for numbering.
// These must agree, or the notes would point to an invoice that does not exist.
constexpr int knjiga = 1;

// A condition on the notes and its values.
struct Covered
{
    // Holds one placeholder for each entry of values, in the same order. Whoever adds a condition
    // must append its values at the same time. The text expects OTPREMNICE under the alias O.
    QString where;
    QVariantList values;
};

// The open delivery notes of the run, of one customer or (nullopt) of
// every customer the run covers.
Covered covered(const DeliveryNoteInvoicing &run, const std::optional<QVariant> &kupac)
{
    Covered c { QStringLiteral("O.SKLADISTE = ? AND O.GODINA = ? AND O.BROJ_RACUNA IS NULL"),
        { run.skladiste, run.godina } };
    // Chosen numbers replace the period altogether. The list is not empty here, because
    // RacuniIzOtpremnica returns early for an empty one.
    if (run.izabrane) {
        c.where += QStringLiteral(" AND O.BROJ_OTPREMNICE IN (%1)").arg(db::placeholders(run.izabrane->size()));
        for (int broj : *run.izabrane)
            c.values << broj;
    } else {
        // Dates are compared as ISO text cut to ten characters, so a time part does not push a
        // note out of the last day: "2024-03-31 14:00" would sort after "2024-03-31", but its
        // first ten characters are equal to it.
        c.where += QStringLiteral(" AND substr(O.DATUM, 1, 10) >= ? AND substr(O.DATUM, 1, 10) <= ?");
        c.values << db::isoDate(run.od) << db::isoDate(run.doDana);
    }
    if (kupac) {
        c.where += QStringLiteral(" AND O.SIFRA_PARTNERA = ?");
        c.values << *kupac;
    }
    return c;
}

// Expects STAVKE_OTPREMNICA under the alias S. The sums and the check for lines to invoice share
// it, so a note is linked only if some line of it was summed.
const QString invoicedLines = QStringLiteral("S.TIP_STAVKE IN ('ART', 'USL')");

// The summed lines: per customer, terms, kind, code, lot and tax, in that
// order, so that each customer's groups come together.
const QString groupKeys = QStringLiteral("O.SIFRA_PARTNERA, O.\"UVJET PRODAJE\", S.TIP_STAVKE, S.SIFRA, S.BROJ_PRIMKE, "
                                         "S.GRUPA_POREZA, S.\"POREZ_%\", S.TIP_OPOREZIVANJA");

// One future invoice line: the values its delivery note lines have in common, and their sums. Two
// notes with 3 and 2 pieces of one article, under the same terms, lot and tax, give one group of
// 5; different lots give two groups.
struct Group
{
    QVariant kupac;
    int uvjet = 0;
    // Kept in the column order of STAVKE_RACUNA, because writeLine() inserts the list as it
    // stands.
    QVariantList keys; // kind, code, lot, tax group, rate, taxation type
    double kolicina = 0, nabavna = 0, ruc = 0, bezRabata = 0, rabat = 0, vrijednost = 0, porez = 0, ukupno = 0;
};

QList<Group> groupsOf(db::Database &db, const DeliveryNoteInvoicing &run)
{
    // The customer filter applies only to a run by period. With chosen notes, or with customer 0,
    // every customer is covered.
    const Covered notes
        = covered(run, !run.izabrane && run.kupac != 0 ? std::optional<QVariant>(run.kupac) : std::nullopt);
    // The three texts are put in by one arg() call, which does not search inserted text for
    // further markers. The same key list serves SELECT, GROUP BY and ORDER BY, so the grouping and
    // the reading by position below cannot drift apart.
    QSqlQuery q = db.exec(QStringLiteral("SELECT %1, SUM(S.KOLICINA), SUM(S.NABAVNA_VRIJEDNOST), SUM(S.RUC_IZNOS), "
                                         "SUM(S.VRIJEDNOST_BEZ_RABATA), SUM(S.RABAT_IZNOS), SUM(S.VRIJEDNOST_), "
                                         "SUM(S.POREZ_IZNOS), SUM(S.UKUPNO_) FROM OTPREMNICE O JOIN STAVKE_OTPREMNICA S "
                                         "ON S.SKLADISTE = O.SKLADISTE AND S.GODINA = O.GODINA "
                                         "AND S.BROJ_OTPREMNICE = O.BROJ_OTPREMNICE WHERE %2 AND %3 "
                                         "GROUP BY %1 ORDER BY %1")
                              .arg(groupKeys, notes.where, invoicedLines),
        notes.values);
    QList<Group> groups;
    while (q.next()) {
        Group g;
        g.kupac = q.value(0);
        g.uvjet = q.value(1).toInt();
        // Columns 0 to 7 are the keys, with customer and terms already taken, and 8 to 15 are the
        // sums. A new key would shift all the positions after it.
        for (int c = 2; c < 8; ++c)
            g.keys << q.value(c);
        g.kolicina = q.value(8).toDouble();
        g.nabavna = q.value(9).toDouble();
        g.ruc = q.value(10).toDouble();
        g.bezRabata = q.value(11).toDouble();
        g.rabat = q.value(12).toDouble();
        g.vrijednost = q.value(13).toDouble();
        g.porez = q.value(14).toDouble();
        g.ukupno = q.value(15).toDouble();
        groups.append(g);
    }
    return groups;
}

// The customer's notes of the run that have lines to invoice.
Covered notesToInvoice(const DeliveryNoteInvoicing &run, const QVariant &kupac)
{
    // Leaves out notes without a single line to invoice. They contribute no group, so they are
    // neither listed on an invoice nor linked, and stay open.
    Covered c = covered(run, kupac);
    c.where += QStringLiteral(" AND EXISTS (SELECT 1 FROM STAVKE_OTPREMNICA S WHERE S.SKLADISTE = O.SKLADISTE "
                              "AND S.GODINA = O.GODINA AND S.BROJ_OTPREMNICE = O.BROJ_OTPREMNICE AND %1)")
                   .arg(invoicedLines);
    return c;
}

QList<int> notesOf(db::Database &db, const DeliveryNoteInvoicing &run, const QVariant &kupac)
{
    const Covered covering = notesToInvoice(run, kupac);
    QSqlQuery q = db.exec(QStringLiteral("SELECT O.BROJ_OTPREMNICE FROM OTPREMNICE O WHERE %1 ORDER BY O.BROJ_OTPREMNICE")
                              .arg(covering.where),
        covering.values);
    QList<int> notes;
    while (q.next())
        notes << q.value(0).toInt();
    return notes;
}

// The notes listed on the invoice are those linked to it: the same notes,
// in one statement.
void linkNotes(db::Database &db, const DeliveryNoteInvoicing &run, const QVariant &kupac, int broj)
{
    // Uses the same condition as notesOf(). The four new values come first in the list because the
    // placeholders of SET stand before those of WHERE.
    const Covered notes = notesToInvoice(run, kupac);
    db.exec(QStringLiteral("UPDATE OTPREMNICE SET SKLADISTE_RACUNA = ?, IRA_RACUNA = ?, GODINA_RACUNA = ?, "
                           "BROJ_RACUNA = ? WHERE (SKLADISTE, GODINA, BROJ_OTPREMNICE) IN "
                           "(SELECT O.SKLADISTE, O.GODINA, O.BROJ_OTPREMNICE FROM OTPREMNICE O WHERE %1)")
                .arg(notes.where),
        QVariantList { run.skladiste, knjiga, run.godina, broj } + notes.values);
}

void writeHeader(db::Database &db, const DeliveryNoteInvoicing &run, const Group &first, int broj,
    const QList<int> &notes, const QVariant &ziroRacun)
{
    QSqlQuery kupac = db.exec(QStringLiteral("SELECT NAZIV, ADRESA, MJESTO, ODGODA FROM PARTNERI WHERE SIFRA = ?"),
        { first.kupac });
    // A customer missing from PARTNERI stops the whole run, and the invoices already written for
    // other customers are undone with it.
    if (!kupac.next())
        throw Error(QStringLiteral("Kupca otpremnica (šifra %1) nema među partnerima.").arg(first.kupac.toString()));
    // Days until payment; NULL reads as 0, which makes the invoice due on its own date. With 15
    // days, an invoice of 20 March is due on 4 April.
    const int odgoda = kupac.value(3).toInt();
    QStringList otpremnice;
    for (int note : notes)
        otpremnice << QString::number(note);
    const QDate danas = QDate::currentDate();
    const QString prazno = QStringLiteral("");
    // Column list, placeholders and values run in parallel, 29 of each, and have to be changed
    // together. The delivery address is copied from the customer, and the invoice number serves as
    // the payment reference too.
    db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", SKIDA, PLACENO, DATUM, "
                           "\"SIFRA PARTNERA\", \"UVJET PRODAJE\", \"ISPORUKA NAZIV\", \"ISPORUKA ADRESA\", "
                           "\"ISPORUKA MJESTO\", \"NACIN ISPORUKE\", \"ROBU PREUZEO\", NARUDZBENICA, \"DODATNI TEKST\", "
                           "OTPREMNICA, \"ROK PLACANJA\", \"DOSPIJECE RACUNA\", \"NACIN PLACANJA\", \"POZIV NA BROJ\", "
                           "\"VEC PLACENO\", ZIRO_RACUN, IZMJENA_CIJENA, MALOPRODAJNA_MEDUSKLADISNICA, "
                           "MALOPRODAJNA_PRIMKA, RBR_TK, KORISNIK, DATUM_I_VRIJEME_KNJIZENJA) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { run.skladiste, knjiga, run.godina, broj, db::yesNo(false), db::yesNo(false), db::isoDate(danas), first.kupac,
            first.uvjet, kupac.value(0), kupac.value(1), kupac.value(2), prazno, prazno, prazno, prazno,
            otpremnice.join(u','), odgoda, db::isoDate(danas.addDays(odgoda)), QStringLiteral("virmanom"),
            QString::number(broj), 0.0, ziroRacun, 0, 0, 0,
            stock::NoviRbrKnjigeVeleprodaje(db, run.skladiste, run.godina), run.korisnik,
            db::isoDateTime(QDateTime::currentDateTime()) });
}

// Prices and percentages are worked out anew from the sums, not taken from the notes. With 2
// pieces bought at 10 and 3 at 15, the purchase value is 65 and the price 65 / 5 = 13. RUC_% is
// taken of the purchase value, RABAT_% of the value before the discount, so a discount of 6 on 60
// gives 10.
void writeLine(db::Database &db, const DeliveryNoteInvoicing &run, const Group &g, int broj, int rbr)
{
    db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                           "BROJ_PRIMKE, GRUPA_POREZA, \"POREZ_%\", TIP_OPOREZIVANJA, KOLICINA, NABAVNA_CIJENA, "
                           "NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS, CIJENA_BEZ_RABATA, VRIJEDNOST_BEZ_RABATA, "
                           "\"RABAT_%\", RABAT_IZNOS, CIJENA_, VRIJEDNOST_, POREZ_IZNOS, UKUPNO_, OPIS, RBR_STAVKE) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        QVariantList { run.skladiste, knjiga, run.godina, broj } + g.keys
            + QVariantList { g.kolicina, core::shareOf(g.nabavna, g.kolicina), g.nabavna,
                100 * core::shareOf(g.ruc, g.nabavna), g.ruc, core::shareOf(g.bezRabata, g.kolicina), g.bezRabata,
                100 * core::shareOf(g.rabat, g.bezRabata), g.rabat, core::shareOf(g.vrijednost, g.kolicina),
                g.vrijednost, g.porez, g.ukupno, QStringLiteral(""), rbr });
}

} // namespace

// Lists the notes without an invoice for the picker, by number. The inner join leaves out a note
// whose customer is not in PARTNERI.
QList<OpenDeliveryNote> otvoreneOtpremnice(db::Database &db, int skladiste, int godina)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT O.BROJ_OTPREMNICE, O.DATUM, P.NAZIV FROM OTPREMNICE O "
                                           "JOIN PARTNERI P ON P.SIFRA = O.SIFRA_PARTNERA WHERE O.SKLADISTE = ? "
                                           "AND O.GODINA = ? AND O.BROJ_RACUNA IS NULL ORDER BY O.BROJ_OTPREMNICE"),
        { skladiste, godina });
    QList<OpenDeliveryNote> notes;
    while (q.next())
        notes.append({ q.value(0).toInt(), db::dateFromIso(q.value(1)), q.value(2).toString() });
    return notes;
}

QList<int> RacuniIzOtpremnica(db::Database &db, const DeliveryNoteInvoicing &run)
{
    // Nothing chosen is a valid run with no invoices, settled before a transaction is opened and
    // before covered() would build an IN list without numbers.
    if (run.izabrane && run.izabrane->isEmpty())
        return {};
    db::Transaction transaction(db);
    // A month of notes was written since the server last looked at these
    // tables; planned as nearly empty, the sums would join every line
    // against every note.
    db::refreshPlannerStatistics(db, { QStringLiteral("OTPREMNICE"), QStringLiteral("STAVKE_OTPREMNICA") });
    // Read once, so all invoices of the run carry the same account.
    const QVariant ziroRacun = db.scalar(QStringLiteral("SELECT ZIRO_RACUN FROM PODACI_FIRME"));
    const QList<Group> groups = groupsOf(db, run);
    QList<int> invoices;
    int broj = 0;
    int rbr = 0;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const Group &g = groups[i];
        // Comparing with the previous group is enough, because the groups are sorted by customer
        // first. Groups (7, terms 1), (7, terms 2), (9, terms 1) give two invoices: the first has
        // two lines and terms 1 in its header, the second has one line.
        if (i == 0 || g.kupac != groups[i - 1].kupac) {
            // The customer's first group, of the lowest terms, numbers the
            // invoice and names its terms.
            broj = noviBrojRacunaPoUvjetu(db, run.skladiste, run.godina, knjiga, g.uvjet);
            // Must be read before linkNotes(), which fills BROJ_RACUNA; after that the same
            // condition would find none of these notes. The header needs the list for its
            // OTPREMNICA text, such as "12,15".
            const QList<int> notes = notesOf(db, run, g.kupac);
            writeHeader(db, run, g, broj, notes, ziroRacun);
            linkNotes(db, run, g.kupac, broj);
            invoices << broj;
            // Line numbers start again at 1 on each invoice and rise with every group written
            // below.
            rbr = 1;
        }
        writeLine(db, run, g, broj, rbr++);
    }
    // Runs once, after all invoices are written and before the commit, so an exception here leaves
    // neither invoices nor links behind.
    stock::ProvjeriSkladisteIKartice(db, run.debugMode);
    transaction.commit();
    return invoices;
}

} // namespace velto::sales
