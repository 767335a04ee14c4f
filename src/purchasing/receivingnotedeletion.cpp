#include "purchasing/receivingnotedeletion.h"

#include "core/postingerror.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "purchasing/receivingnotelines.h"
#include "stock/engine/lateruse.h"
#include "stock/engine/receivingnoterecords.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"
#include "stock/pricechanges/pricechangeposting.h"

#include <QSqlQuery>

namespace velto::purchasing {

namespace {

const QString deletionStep = QStringLiteral("Greška kod storniranja primke");
const QString cannot = QStringLiteral("Ovu primku nemožete izbrisati jer ");

// The kinds whose later lines hold the note's goods, in the order they
// are asked, and what each is told as.
struct NoteUse
{
    stock::LotUser kind;
    const char *what;
};

constexpr NoteUse noteUses[] = {
    {stock::LotUser::Racun, "su iz njenih nabava već rađeni računi"},
    {stock::LotUser::Inventura, "je nakon nje rađena inventura"},
    {stock::LotUser::Meduskladisnica, "je iz njenih nabava već rađena međuskladišnica"},
    {stock::LotUser::RadniNalog, "je iz njenih nabava već rađen radni nalog"},
    {stock::LotUser::IzmjenaCijena, "je iz njenih nabava već rađena izmjena cijena"},
    {stock::LotUser::Specifikacija, "je iz njenih nabava već rađena specifikacija"},
    {stock::LotUser::PovratnicaDobavljacu, "je iz njenih nabava već rađena povratnica dobavljaču"},
    {stock::LotUser::Rashod, "je iz njenih nabava već rađen rashod"},
    {stock::LotUser::Odjava, "je iz njenih nabava već rađena odjava"},
    // Goods these took would stay on their lines with no lot behind them.
    {stock::LotUser::Otpremnica, "je iz njenih nabava već rađena otpremnica"},
    {stock::LotUser::Izdatnica, "je iz njenih nabava već rađena izdatnica"},
    {stock::LotUser::Povratnica, "je iz njenih nabava već rađena povratnica"},
    {stock::LotUser::RadniNalogDorade, "je iz njenih nabava već rađen radni nalog dorade"},
    {stock::LotUser::MaloprodajnaMeduskladisnica, "je iz njenih nabava već rađena maloprodajna međuskladišnica"},
    // A storno of another note may have taken goods at the price this one
    // set, which goes with it.
    {stock::LotUser::Primka, "je iz njenih nabava već rađena primka u minus"},
};

void refuseUse(db::Database &db, const stock::LotUseSearch &search)
{
    QList<stock::LotUser> kinds;
    for (const NoteUse &use : noteUses)
        kinds << use.kind;
    if (const std::optional<stock::LotUser> used = stock::laterUseOfLots(db, search, kinds))
        for (const NoteUse &use : noteUses)
            if (use.kind == *used)
                throw RefusedDeletion(deletionStep, cannot + QString::fromUtf8(use.what) + u'.');
}

} // namespace

void ObrisiPrimku(db::Database &db, int skladiste, int godina, int brojPrimke, bool debugMode)
{
    // Whatever fails on the way leaves the note as it was, also to a
    // caller that goes on with its own work.
    db::Transaction transaction(db);
    const QVariantList key{skladiste, godina, brojPrimke};
    stock::PostedNoteHeader header;
    try {
        header = stock::postedNoteHeader(db, skladiste, godina, brojPrimke);
    } catch (const db::DbError &) {
        throw;
    } catch (const Error &missing) {
        // A number without a posted note is told as it stands.
        throw RefusedDeletion(deletionStep, missing.message());
    }
    const QList<PostedArticleLine> lines = postedArticleLines(db, skladiste, godina, brojPrimke);
    const bool fifo = header.skladisnaMetoda == stock::metodaFifo;
    if (!fifo && header.skladisnaMetoda != stock::metodaProsjecnaCijena
        && header.skladisnaMetoda != stock::metodaZadnjaCijena)
        throw RefusedDeletion(deletionStep, cannot + QStringLiteral("nije poznata skladišna metoda po kojoj je "
                                                                    "proknjižena."));

    // The guard first, over every line: a refusal changes nothing.
    if (fifo) {
        refuseUse(db, {skladiste, godina, brojPrimke});
    } else {
        stock::LotUseSearch search{skladiste, godina, 0, std::nullopt, header.rbrTk};
        // The note's own price change goes with it.
        search.osimIzmjeneCijena = header.izmjenaCijena;
        search.artikliPrimke = brojPrimke;
        refuseUse(db, search);
    }
    const QList<NoteLot> lots = noteLotsOf(db, skladiste, godina, brojPrimke, header, lines);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const PostedArticleLine &line = lines[i];
        switch (lots[i].shortfall) {
        case LotShortfall::Gone:
            throw RefusedDeletion(deletionStep,
                                  cannot + QStringLiteral("robe artikla %1 s nje više nema na zalihi.").arg(line.naziv));
        case LotShortfall::BelowZero:
            throw RefusedDeletion(deletionStep, cannot + QStringLiteral("bi količina artikla %1 pala ispod nule.")
                                                             .arg(line.naziv));
        case LotShortfall::None:
            break;
        }
    }

    // Each line has a lot of its own: what was read of it still holds.
    for (qsizetype i = 0; i < lines.size(); ++i)
        core::postingStep(deletionStep, [&] {
            removePostedArticleLine(db, skladiste, godina, brojPrimke, header, lines[i], lots[i],
                                    LineRemoval::WholeNote);
        });

    core::postingStep(deletionStep, [&] {
        int changeRow = 0;
        if (header.izmjenaCijena != 0) {
            changeRow = stock::obrisiRedoveDokumentaVeleprodaje(
                db, skladiste, godina, QStringLiteral("IZMJENA CIJENA"), header.izmjenaCijena);
            stock::obrisiZapiseIzmjeneCijena(db, skladiste, godina, header.izmjenaCijena);
        }
        if (header.rbrTk != 0)
            db.exec(QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? AND GODINA = ? "
                                   "AND RBR = ?"),
                    {skladiste, godina, header.rbrTk});
        stock::PreracunajKnjiguVeleprodaje(
            db, skladiste, godina, stock::prviPromijenjeniRbr({ changeRow, header.rbrTk }));
        // Its packaging lines and dependent costs go with the header.
        db.exec(QStringLiteral("DELETE FROM STAVKE_PRIMKI WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ?"),
                key);
        db.exec(QStringLiteral("DELETE FROM PRIMKE_ZAVISNI_TROSKOVI WHERE SKLADISTE = ? AND GODINA = ? "
                               "AND \"BROJ PRIMKE\" = ?"),
                key);
        db.exec(QStringLiteral("DELETE FROM PRIMKE WHERE SKLADISTE = ? AND GODINA = ? AND \"BROJ PRIMKE\" = ?"),
                key);
    });
    stock::ProvjeriSkladisteIKartice(db, debugMode);
    transaction.commit();
}

} // namespace velto::purchasing
