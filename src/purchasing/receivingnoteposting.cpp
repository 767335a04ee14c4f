/*
 * Turns a new receiving note and its temporary items into a posted note, with every write between
 * the opening of one transaction and its commit. The number is settled first, because the header,
 * trade-book row, items and named costs are all filed under it. Failures inside the transaction
 * leave as core::PostingError, either the step's own or one wrapped at the end.
 * UpisiZavisneTroskove opens no transaction and relies on the one already running.
 */
#include "purchasing/receivingnoteposting.h"

#include "core/multiuser.h"
#include "core/numbering.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/transaction.h"
#include "stock/engine/postingdate.h"
#include "stock/engine/receivingnoterecords.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"

namespace velto::purchasing {

namespace {

// The typed number, or the next free one when another program instance
// posted a note under it after the window proposed it.
int numberToPost(db::Database &db, const NewReceivingNote &note)
{
    // Zero or a negative number counts as taken without asking the database. Otherwise any row
    // with that warehouse, year and number takes it, whatever its series: with 12 typed and 12
    // already posted, NoviBrojPrimke supplies the number instead.
    const bool taken = note.typedNumber <= 0
        || db.scalar(QStringLiteral("SELECT 1 FROM PRIMKE WHERE SKLADISTE = ? AND GODINA = ? AND \"BROJ PRIMKE\" = ?"),
                 { note.skladiste, note.godina, note.typedNumber })
               .isValid();
    return taken ? core::NoviBrojPrimke(db, note.skladiste, note.godina, note.tipPrimke) : note.typedNumber;
}

} // namespace

void UpisiZavisneTroskove(db::Database &db, int skladiste, int godina, int brojPrimke, const QList<NamedCost> &costs)
{
    core::postingStep(QStringLiteral("Greška kod knjiženja zaglavlja primke"), [&] {
        int rbr = 0;
        for (const NamedCost &cost : costs)
            db.exec(
                QStringLiteral("INSERT INTO PRIMKE_ZAVISNI_TROSKOVI (SKLADISTE, GODINA, \"BROJ PRIMKE\", RBR, Opis, "
                               "Iznos) VALUES (?, ?, ?, ?, ?, ?)"),
                { skladiste, godina, brojPrimke, ++rbr, cost.opis, cost.iznos });
    });
}

int postReceivingNote(db::Database &db, const NewReceivingNote &note, const QList<NamedCost> &costs, bool debugMode)
{
    // Stands outside the try block, so its error reaches the caller unchanged.
    stock::provjeriDatumKnjizenja(QStringLiteral("Greška kod knjiženja zaglavlja primke"), QStringLiteral("PRIMKE"),
        note.datum);
    db::Transaction transaction(db);
    try {
        core::ProvjeriSifruDokumenta(db, note.multiuser);
        // From here on only this number may be used, since it can differ from note.typedNumber. It
        // is also what the caller gets back.
        const int broj = numberToPost(db, note);
        stock::ReceivingNoteHeader header;
        header.skladiste = note.skladiste;
        header.godina = note.godina;
        header.brojPrimke = broj;
        header.datum = note.datum;
        header.sifraDobavljaca = note.sifraDobavljaca;
        header.dokumentDobavljaca = note.dokumentDobavljaca;
        header.datumDokumentaDobavljaca = note.datumDokumentaDobavljaca;
        header.skladisnaMetoda = note.skladisnaMetoda;
        header.valuta = note.valuta;
        header.datumValute = note.datumValute;
        header.tipPrimke = note.tipPrimke;
        stock::KnjiziZaglavljePrimke(db, header);
        stock::KnjiziPrimkuUKnjiguVeleprodaje(
            db, note.skladiste, note.godina, broj, note.datum, note.dobavljac, note.multiuser);
        // No list of lines is passed: the items are found through the multiuser code, so the
        // temporary items must still be there at this point.
        stock::KnjiziStavkePrimke(db, broj, note.multiuser);
        stock::KnjiziNabave(db, note.multiuser, note.datum, note.godina, note.skladisnaMetoda);
        UpisiZavisneTroskove(db, note.skladiste, note.godina, broj, costs);
        stock::ProvjeriSkladisteIKartice(db, debugMode);
        transaction.commit();
        return broj;
    } catch (const core::PostingError &) {
        // Rethrown as it is, so that the general handler below does not replace the title of the
        // step that failed.
        throw;
    } catch (const Error &e) {
        // The number asked inside the transaction, or the commit.
        throw core::PostingError(QStringLiteral("Greška kod knjiženja primke"), e.message(), e.detail());
    }
}

} // namespace velto::purchasing
