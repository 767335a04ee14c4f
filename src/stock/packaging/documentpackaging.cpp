/*
 * Keeps the packaging lines of a document in step with its articles while the document is still in
 * STAVKE_RACUNA_PRIVREMENO. UpisiAmbalazuRacuna and OduzmiAmbalazuRacuna both look up the
 * article's ties, multiply them by the article's quantity and look for lines of each kind under
 * the same multiuser code. From there one enlarges a line or adds it through dodajStavkuAmbalaze,
 * and the other reduces or deletes it.
 */
#include "stock/packaging/documentpackaging.h"

#include "core/money.h"
#include "core/postingerror.h"
#include "db/database.h"

#include <QSqlQuery>

namespace velto::stock {

namespace {

const QString packagingStep = QStringLiteral("Greška kod upisa ambalaže.");

struct Packaging
{
    int sifra = 0;
    double poJedinici = 0; // units of packaging per unit of the article
    double cijena = 0;     // the deposit per unit of packaging
};

// A kind tied twice to the article comes back twice, once for each tie. NULL quantities and prices
// read as 0.
QList<Packaging> packagingOf(db::Database &db, int artikal)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT AMBALAZA.SIFRA, ARTIKLI_AMBALAZA.KOLICINA, AMBALAZA.CIJENA "
                                         "FROM ARTIKLI_AMBALAZA INNER JOIN AMBALAZA "
                                         "ON ARTIKLI_AMBALAZA.AMBALAZA = AMBALAZA.SIFRA "
                                         "WHERE ARTIKLI_AMBALAZA.Artikal = ? ORDER BY AMBALAZA.SIFRA"),
        { artikal });
    QList<Packaging> list;
    while (q.next())
        list << Packaging { q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toDouble() };
    return list;
}

// One packaging line given out (lot 0, 'AMB') of the document's code: its
// key beside the code and kind, and its quantity.
struct PackagingLine
{
    int skladiste = 0;
    int ira = 0;
    int godina = 0;
    int brojRacuna = 0;
    double kolicina = 0;
};

// The code's lines of the kind, earliest first. There are two when the
// receipt's number was changed between the entries.
QList<PackagingLine> packagingLines(db::Database &db, int multiuser, int ambalaza)
{
    // The search goes by the multiuser code and not by the document's number, so each line found
    // carries the rest of its own key for the later update or delete.
    QSqlQuery q = db.exec(QStringLiteral("SELECT SKLADISTE, IRA, GODINA, BROJ_RACUNA, KOLICINA "
                                         "FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ? "
                                         "AND TIP_STAVKE = 'AMB' AND SIFRA = ? AND BROJ_PRIMKE = 0 "
                                         "ORDER BY RBR_STAVKE"),
        { multiuser, ambalaza });
    QList<PackagingLine> found;
    while (q.next())
        found << PackagingLine { q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(),
            q.value(4).toDouble() };
    return found;
}

// The placeholders must stay in the order in which keyOf lists the values; a change to one needs
// the same change in the other.
const QString oneLine = QStringLiteral("Multiuser_sifra = ? AND SKLADISTE = ? AND IRA = ? AND GODINA = ? "
                                       "AND BROJ_RACUNA = ? AND TIP_STAVKE = 'AMB' AND SIFRA = ? AND BROJ_PRIMKE = 0");

QVariantList keyOf(int multiuser, int ambalaza, const PackagingLine &line)
{
    return { multiuser, line.skladiste, line.ira, line.godina, line.brojRacuna, ambalaza };
}

// A packaging line's quantity and the values that follow from it.
void setQuantity(db::Database &db, int multiuser, int ambalaza, const PackagingLine &line, double kolicina)
{
    // The values are worked out from the price stored in the line, not from today's deposit in
    // AMBALAZA: a line at 0.50 set to quantity 12 gets 6.00 in all four. The five quantities fill
    // the SET part, so they are bound ahead of the key.
    db.exec(QStringLiteral("UPDATE STAVKE_RACUNA_PRIVREMENO SET KOLICINA = ?, "
                           "NABAVNA_VRIJEDNOST = NABAVNA_CIJENA * ?, VRIJEDNOST_BEZ_RABATA = NABAVNA_CIJENA * ?, "
                           "VRIJEDNOST_ = NABAVNA_CIJENA * ?, UKUPNO_ = NABAVNA_CIJENA * ? WHERE ")
            + oneLine,
        QVariantList { kolicina, kolicina, kolicina, kolicina, kolicina } + keyOf(multiuser, ambalaza, line));
}

} // namespace

void dodajStavkuAmbalaze(db::Database &db, const DocumentLines &lines, const QString &tipStavke, int ambalaza,
    double kolicina, double cijena, int rbr)
{
    const double vrijednost = kolicina * cijena;
    SalesLine line;
    line.tipStavke = tipStavke;
    line.sifra = ambalaza;
    line.kolicina = kolicina;
    // The three prices are equal, and so are the four values below, because packaging carries
    // neither rebate nor tax. Quantity 6 at 0.50 gives 0.50 in each price and 3.00 in each value.
    line.nabavnaCijena = line.cijenaBezRabata = line.cijena = cijena;
    line.nabavnaVrijednost = line.vrijednostBezRabata = line.vrijednost = line.ukupno = vrijednost;
    line.grupaPoreza = QStringLiteral("AMBALAŽA");
    line.tipOporezivanja = 7;
    line.rbr = rbr;
    upisiPrivremenuStavku(db, lines, line);
}

void UpisiAmbalazuRacuna(db::Database &db, const DocumentLines &lines, int artikal, double kolicina)
{
    // The work runs inside postingStep so that a failure is reported under this step's name. A
    // return in the lambda ends the step, here with nothing written.
    core::postingStep(packagingStep, [&] {
        const QList<Packaging> packaging = packagingOf(db, artikal);
        if (packaging.isEmpty())
            return;
        // One number for every line this call adds.
        const int rbr = db.scalar(QStringLiteral("SELECT COALESCE(MAX(RBR_STAVKE), 0) + 1 FROM "
                                                 "STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"),
                              { lines.multiuser })
                            .toInt();
        // The lines are read again for each tie, so a kind tied twice adds up: with an existing
        // line of 4, ties of 1 and 2 per unit and 3 units sold, the first pass makes it 7 and the
        // second 13.
        for (const Packaging &p : packaging) {
            const double q = p.poJedinici * kolicina;
            const QList<PackagingLine> existing = packagingLines(db, lines.multiuser, p.sifra);
            if (!existing.isEmpty()) {
                // The earliest line grows, even when the code has two of this kind. It keeps its
                // line number and its price; p.cijena is used for new lines only.
                setQuantity(
                    db, lines.multiuser, p.sifra, existing.first(), core::sumQuantities(existing.first().kolicina, q));
                continue;
            }
            dodajStavkuAmbalaze(db, lines, QStringLiteral("AMB"), p.sifra, q, p.cijena, rbr);
        }
    });
}

void OduzmiAmbalazuRacuna(db::Database &db, const DocumentLines &lines, int artikal, double kolicina)
{
    core::postingStep(packagingStep, [&] {
        for (const Packaging &p : packagingOf(db, artikal)) {
            const QList<PackagingLine> existing = packagingLines(db, lines.multiuser, p.sifra);
            // With no line there is nothing to take from, and with two nothing here tells which of
            // them the article's packaging went into.
            if (existing.size() != 1)
                continue;
            // Summed as every quantity is, so that what the entries gave
            // (0.1 three times) comes back out to nothing, not a hair.
            const double left = core::sumQuantities(existing.first().kolicina, -p.poJedinici * kolicina);
            // For a line of 10 and a tie of 2 per unit, taking back 3 units leaves 4, taking back
            // 5 leaves 0 and deletes the line, and taking back 6 leaves a line of -2. The exact
            // comparison with 0 relies on the sum having gone through sumQuantities.
            if (left == 0)
                db.exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE ") + oneLine,
                    keyOf(lines.multiuser, p.sifra, existing.first()));
            else
                setQuantity(db, lines.multiuser, p.sifra, existing.first(), left);
        }
    });
}

} // namespace velto::stock
