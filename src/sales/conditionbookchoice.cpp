/*
 * Decides what follows when the sales condition or the invoice book of a sales document is left.
 * napustenUvjet applies the retail-warehouse rule, then for a correction compares tax groups and
 * updates the header, and ends in napustenaKnjiga, which finds the number of a new invoice. A
 * refusal travels as OdbijeniUvjet with the condition to show again. Treatments are read from the
 * database at each call, so no state is kept between calls.
 */
#include "sales/conditionbookchoice.h"

#include "core/documenttotals.h"
#include "core/numbering.h"
#include "db/database.h"
#include "masterdata/salesconditions.h"
#include "sales/windowdocument.h"

#include <QSqlQuery>

namespace velto::sales {

namespace {

constexpr int krajnjaPotrosnja = 12; // "oporezivo - krajnja potrošnja"
constexpr int zamjenskiUvjet = 2;

// The treatment of a condition; a condition without one has 0.
int tipOporezivanja(db::Database &db, int uvjet)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT TIP_OPOREZIVANJA FROM UVJETI_PRODAJE WHERE SIFRA = ?"), { uvjet });
    if (!q.next())
        throw Error(QStringLiteral("Ne postoji uvjet prodaje sa šifrom %1.").arg(uvjet));
    // A NULL treatment becomes 0 through toInt(), and skupina() then puts it in Nijedna.
    return q.value(0).toInt();
}

enum class Skupina { Oporezivo, Neoporezivo, Nijedna };

// Sorts a treatment into the group that a correction must keep: going from 10 to 12 passes, from
// 10 to 7 does not.
Skupina skupina(int tip)
{
    switch (tip) {
    case 10:
    case krajnjaPotrosnja:
        return Skupina::Oporezivo;
    case 7:
    case 8:
    case 9:
    case 13:
        return Skupina::Neoporezivo;
    default:
        return Skupina::Nijedna;
    }
}

// A correction of an offer, pro-forma or delivery note takes a condition
// of the posted one's tax group.
void upisiUvjetIspravka(db::Database &db, const ProdajniDokument &dokument, int uvjet)
{
    if (core::isInvoice(dokument.vrsta))
        return;
    const ZaglavljeDokumenta z = zaglavlje(dokument);
    QSqlQuery header
        = db.exec(QStringLiteral("SELECT \"UVJET PRODAJE\" FROM %1 WHERE %2").arg(z.tablica, z.uvjet), z.kljuc);
    if (!header.next())
        return;
    const int stari = header.value(0).toInt();
    const Skupina staraSkupina = skupina(tipOporezivanja(db, stari));
    // Has to come before the comparison: two treatments outside both groups, such as 0 and 5,
    // would otherwise count as equal and the header would be rewritten.
    if (staraSkupina == Skupina::Nijedna)
        return;
    // With 10 posted and 9 chosen the groups differ; the throw comes before the update, so the
    // header keeps its condition and the list gets that one back.
    if (skupina(tipOporezivanja(db, uvjet)) != staraSkupina)
        throw OdbijeniUvjet(
            QStringLiteral("Nemožete promijeniti na ovaj uvjet prodaje."), core::salesConditionRow(db, stari));
    upisiUZaglavlje(db, z, QStringLiteral("\"UVJET PRODAJE\" = ?"), { uvjet });
}

bool noviRacun(const ProdajniDokument &dokument)
{
    return !dokument.ispravak && core::isInvoice(dokument.vrsta);
}

} // namespace

QString odbijanjeMaloprodaje()
{
    return QStringLiteral("Ovo nije maloprodajno skladište i nije dozvoljena izrada maloprodajnog računa.");
}

std::optional<core::ComboChoice> zamjenaMaloprodajnogUvjeta(
    db::Database &db, int uvjet, const DozvoleSkladista &dozvole)
{
    // The treatment is looked up first, so an unknown code throws even in a warehouse that allows
    // every invoice.
    if (tipOporezivanja(db, uvjet) != krajnjaPotrosnja || dozvole.maloprodajno || dozvole.sviRacuni)
        return std::nullopt;
    return core::salesConditionRow(db, zamjenskiUvjet);
}

int noviBrojRacunaPoUvjetu(db::Database &db, int skladiste, int godina, int knjiga, int uvjet, bool detaljno)
{
    // The test is on the condition's code, not its treatment: another condition with treatment 12
    // still counts in its own series.
    return uvjet == masterdata::UvjetMaloprodaja
        ? core::NoviBrojMaloprodajnogRacuna(db, skladiste, godina, knjiga, detaljno)
        : core::NoviBrojRacuna(db, skladiste, godina, knjiga, uvjet, detaljno);
}

std::optional<int> napustenUvjet(
    db::Database &db, const ProdajniDokument &dokument, const QString &uvjet, const DozvoleSkladista &dozvole)
{
    // An emptied list changes nothing: the document check tells of it.
    if (uvjet.trimmed().isEmpty())
        return std::nullopt;
    const int sifra = core::wholeNumber(uvjet);
    // Checked before anything is written; after upisiUvjetIspravka a refused condition could
    // already stand in the header.
    if (const std::optional<core::ComboChoice> zamjena = zamjenaMaloprodajnogUvjeta(db, sifra, dozvole))
        throw OdbijeniUvjet(odbijanjeMaloprodaje(), *zamjena);
    if (dokument.ispravak)
        upisiUvjetIspravka(db, dokument, sifra);
    return napustenaKnjiga(db, dokument, uvjet);
}

std::optional<int> napustenaKnjiga(db::Database &db, const ProdajniDokument &dokument, const QString &uvjet)
{
    // The book list calls this directly, so the empty condition is tested here as well;
    // wholeNumber below would otherwise be given an empty text.
    if (!noviRacun(dokument) || dokument.ira == 0 || uvjet.trimmed().isEmpty())
        return std::nullopt;
    return noviBrojRacunaPoUvjetu(db, dokument.skladiste, dokument.godina, dokument.ira, core::wholeNumber(uvjet));
}

} // namespace velto::sales
