/*
 * Writes a sales document's header row and its lines into the posted tables, choosing tables,
 * column names and the error step by the document's kind. The header is collected as a list of
 * column and value pairs, partly here and partly by stupciZaglavlja, and becomes one INSERT with
 * bound values. The lines are copied inside the database from STAVKE_RACUNA_PRIVREMENO and then
 * deleted there. Both routines do their SQL within core::postingStep, so that a failure carries
 * the text of its step, and both rely on the caller's transaction to keep header and lines
 * together.
 */
#include "sales/posting/postedheaders.h"

#include "core/postingerror.h"
#include "db/database.h"
#include "db/values.h"
#include "stock/engine/tradebook.h"

#include <QDateTime>
#include <QStringList>

namespace velto::sales {

QString korakZaglavlja(core::SalesDocument vrsta)
{
    // The switch has no default, so a compiler that checks enum switches can point out a kind
    // added without a step text.
    switch (vrsta) {
    case core::SalesDocument::Racun:
    case core::SalesDocument::RacunDetaljno:
        return QStringLiteral("Greška kod knjiženja zaglavlja računa");
    case core::SalesDocument::Ponuda:
        return QStringLiteral("Greška kod knjiženja zaglavlja ponude");
    case core::SalesDocument::Predracun:
        return QStringLiteral("Greška kod knjiženja zaglavlja predračuna");
    case core::SalesDocument::Otpremnica:
        return QStringLiteral("Greška kod knjiženja zaglavlja otpremnice");
    }
    // A value outside the cases above ends here and gives an empty step text.
    return {};
}

namespace {

// The SKIDA of the invoice's book; a book that is not there fails.
int knjigaSkida(db::Database &db, int ira)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT SKIDA FROM KNJIGE_IRA WHERE SIFRA = ?"), { ira });
    if (!q.next())
        throw Error(QStringLiteral("Knjiga IRA %1 ne postoji.").arg(ira));
    // The stored flag is read to a bool and written out again by db::yesNo, so the header gets the
    // same form of yes and no as PLACENO does.
    return db::yesNo(db::isYes(q.value(0)));
}

// Names go into the SQL text as they are, so a name with a blank must arrive already in double
// quotes; values are bound. Two pairs SKLADISTE and GODINA give "(SKLADISTE, GODINA) VALUES (?,
// ?)".
void insertRow(db::Database &db, const QString &table, const Stupci &stupci)
{
    QStringList names;
    QStringList marks;
    QVariantList values;
    // Name, marker and value are added in the same pass, which keeps the nth value with the nth
    // column.
    for (const auto &[name, value] : stupci) {
        names << name;
        marks << QStringLiteral("?");
        values << value;
    }
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
        values);
}

// The columns of a posted line after its document's key, as the temporary
// line has them.
const QString stupciStavke = QStringLiteral(
    "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, \"RUC_%\", "
    "RUC_IZNOS, CIJENA_BEZ_RABATA, VRIJEDNOST_BEZ_RABATA, \"RABAT_%\", RABAT_IZNOS, CIJENA_, "
    "VRIJEDNOST_, GRUPA_POREZA, \"POREZ_%\", POREZ_IZNOS, UKUPNO_, TIP_OPOREZIVANJA, OPIS, RBR_STAVKE");

} // namespace

void KnjiziZaglavlje(db::Database &db, const ProdajniDokument &d, const PoljaZaglavlja &polja,
    const BrojKnjizenja &broj, const QString &korisnik)
{
    core::postingStep(korakZaglavlja(d.vrsta), [&] {
        const bool racun = core::isInvoice(d.vrsta);
        const bool otpremnica = d.vrsta == core::SalesDocument::Otpremnica;
        Stupci stupci { { QStringLiteral("SKLADISTE"), d.skladiste } };
        if (!otpremnica)
            stupci.append({ QStringLiteral("IRA"), d.ira });
        stupci.append({ QStringLiteral("GODINA"), d.godina });
        stupci.append({ stupacBroja(d.vrsta), broj.broj });
        if (racun)
            stupci.append({ QStringLiteral("SKIDA"), knjigaSkida(db, d.ira) });
        stupci.append({ QStringLiteral("DATUM"), db::isoDate(d.datum) });
        // The delivery note's table spells the partner column with an underscore, the other kinds'
        // tables with a blank, hence the quotes.
        stupci.append(
            { otpremnica ? QStringLiteral("SIFRA_PARTNERA") : QStringLiteral("\"SIFRA PARTNERA\""), d.kupac });
        stupci.append({ QStringLiteral("\"UVJET PRODAJE\""), d.uvjetProdaje });
        // The delivery note mark and the payment reference come from broj, as settled for the
        // number, and not from the typed texts in polja.
        stupci += stupciZaglavlja(d, polja, broj.oznakaOtpremnice, broj.pozivNaBroj);
        stupci.append({ QStringLiteral("IZMJENA_CIJENA"), broj.brojIzmjeneCijena });
        stupci.append({ QStringLiteral("MALOPRODAJNA_MEDUSKLADISNICA"), 0 });
        stupci.append({ QStringLiteral("MALOPRODAJNA_PRIMKA"), 0 });
        // Offers and pro-formas belong to no situation.
        if (d.situacija != 0 && (racun || otpremnica))
            stupci.append({ QStringLiteral("SITUACIJA"), d.situacija });
        // The function gives the next free row number, so one less is the last row in use: a next
        // number of 58 stores 57. Trade-book rows of this document must therefore be written
        // before its header.
        stupci.append({ QStringLiteral("RBR_TK"), stock::NoviRbrKnjigeVeleprodaje(db, d.skladiste, d.godina) - 1 });
        if (racun) {
            stupci.append({ QStringLiteral("KORISNIK"), korisnik });
            stupci.append(
                { QStringLiteral("DATUM_I_VRIJEME_KNJIZENJA"), db::isoDateTime(QDateTime::currentDateTime()) });
        }
        insertRow(db, core::headerTable(d.vrsta), stupci);
    });
}

void KnjiziStavkeKakoSuUpisane(db::Database &db, const ProdajniDokument &d, int broj)
{
    struct Stavke
    {
        const char *tablica;
        const char16_t *korak;
    };
    // The delivery note is the last branch, so a kind that is neither offer, pro-forma nor invoice
    // would land in its table too.
    const Stavke stavke = d.vrsta == core::SalesDocument::Ponuda
        ? Stavke { "STAVKE_PONUDA", u"Greška kod knjiženja stavki ponude" }
        : d.vrsta == core::SalesDocument::Predracun
        ? Stavke { "STAVKE_PREDRACUNA", u"Greška kod knjiženja stavki predračuna" }
        : core::isInvoice(d.vrsta) ? Stavke { "STAVKE_RACUNA", u"Greška kod knjiženja stavki računa" }
                                   : Stavke { "STAVKE_OTPREMNICA", u"Greška kod knjiženja stavki otpremnice" };
    // A delivery note has no book, and its number column is its own.
    const bool otpremnica = d.vrsta == core::SalesDocument::Otpremnica;
    // stupciU and stupciIz are matched by position: a column added to one prefix needs its
    // counterpart at the same place in the other, while the shared tail keeps itself in step.
    // Offers and pro-formas use BROJ_RACUNA for their number as well.
    const QString stupciU = (otpremnica ? QStringLiteral("SKLADISTE, GODINA, BROJ_OTPREMNICE, ")
                                        : QStringLiteral("SKLADISTE, IRA, GODINA, BROJ_RACUNA, "))
        + stupciStavke;
    // The lines take the posted number as they are copied: the window's
    // lines are deleted after, so nothing of them needs writing first.
    const QString stupciIz = (otpremnica ? QStringLiteral("SKLADISTE, GODINA, CAST(? AS INTEGER), ")
                                         : QStringLiteral("SKLADISTE, IRA, GODINA, CAST(? AS INTEGER), "))
        + stupciStavke;
    core::postingStep(QString::fromUtf16(stavke.korak), [&] {
        // The number is bound first because its marker stands in the SELECT list, ahead of the one
        // in WHERE. That marker has no column to take a type from, hence the cast.
        db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM STAVKE_RACUNA_PRIVREMENO "
                               "WHERE Multiuser_sifra = ? ORDER BY RBR_STAVKE")
                    .arg(QLatin1String(stavke.tablica), stupciU, stupciIz),
            { broj, d.multiuserRacun });
        // This must follow the copy, which reads the same rows; a failure in either statement is
        // reported as the same step.
        db.exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"), { d.multiuserRacun });
    });
}

} // namespace velto::sales
