#include "purchasing/receivingnotedeletion.h"

#include "core/postingerror.h"
#include "db/database.h"
#include "db/error.h"
#include "purchasing/receivingnotelines.h"
#include "stock/engine/receivingnoterecords.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"

#include <QSqlQuery>

#include <utility>

namespace velto::purchasing {

namespace {

const QString deletionStep = QStringLiteral("Greška kod brisanja primke");

// Runs a step whose own refusals (a plain velto::Error) refuse the
// deletion with the text told(refusal) gives; a failure of the database
// or of a posting step fails it.
template <typename Step, typename Told>
decltype(auto) refusable(Step &&step, Told &&told)
{
    try {
        return std::forward<Step>(step)();
    } catch (const core::PostingError &) {
        throw;
    } catch (const db::DbError &failure) {
        throw core::PostingError(deletionStep, failure.message(), failure.detail());
    } catch (const Error &refusal) {
        throw RefusedDeletion(deletionStep, told(refusal.message()));
    }
}

} // namespace

void ObrisiPrimku(db::Database &db, int skladiste, int godina, int brojPrimke, bool debugMode)
{
    const QVariantList note{skladiste, godina, brojPrimke};
    // A number without a posted note is told as it stands.
    const stock::PostedNoteHeader header = refusable(
        [&] { return stock::postedNoteHeader(db, skladiste, godina, brojPrimke); },
        [](const QString &missing) { return missing; });
    const int rbrTk = header.rbrTk;
    const bool fifo = header.skladisnaMetoda == stock::metodaFifo;

    // A price change the note made revalued goods of other notes too; it
    // cannot be taken back with the note.
    const int priceChanges = db.scalar(QStringLiteral("SELECT COUNT(*) FROM IZMJENE_CIJENA WHERE SKLADISTE = ? "
                                                      "AND GODINA = ? AND BROJ_PRIMKE = ?"),
                                       note)
                                 .toInt();
    if (priceChanges > 0)
        throw RefusedDeletion(deletionStep, QStringLiteral("Ovu primku nemožete izbrisati jer je njome "
                                                              "proknjižena izmjena cijena."));

    QSqlQuery articles = db.select(QStringLiteral("SELECT S.SIFRA, A.NAZIV FROM STAVKE_PRIMKI S "
                                                  "LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA WHERE S.SKLADISTE = ? "
                                                  "AND S.GODINA = ? AND S.BROJ_PRIMKE = ? AND S.TIP_STAVKE = 'ART'"),
                                   note);
    QList<std::pair<int, QString>> lines;
    while (articles.next())
        lines << std::pair(articles.value(0).toInt(), articles.value(1).toString());
    for (const auto &[sifra, naziv] : lines) {
        // A storno note under "FIFO" took its goods off the cancelled
        // note's lot and has none of its own to give them back to.
        if (fifo && !db.select(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                              "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                               {skladiste, godina, brojPrimke, sifra})
                         .next())
            throw RefusedDeletion(deletionStep, QStringLiteral("Ovu primku nemožete izbrisati jer njezina roba "
                                                                  "nije na njezinoj zalihi (storno primke). "
                                                                  "Umjesto brisanja je stornirajte."));
        refusable([&, code = sifra] { ObrisiStavkuPrimke(db, skladiste, godina, brojPrimke, code); },
                  [name = naziv](const QString &refusal) {
                      return QStringLiteral("Ovu primku nemožete izbrisati (artikal %1): %2").arg(name, refusal);
                  });
    }

    core::postingStep(deletionStep, [&] {
        // What is left: packaging lines, the emptied lots of the note
        // under "FIFO", its dependent costs, its book row and the header.
        db.exec(QStringLiteral("DELETE FROM STAVKE_PRIMKI WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ?"),
                note);
        db.exec(QStringLiteral("DELETE FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ?"), note);
        db.exec(QStringLiteral("DELETE FROM PRIMKE_ZAVISNI_TROSKOVI WHERE SKLADISTE = ? AND GODINA = ? "
                               "AND \"BROJ PRIMKE\" = ?"),
                note);
        if (rbrTk != 0) {
            db.exec(QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? AND GODINA = ? "
                                   "AND RBR = ?"),
                    {skladiste, godina, rbrTk});
            stock::PreracunajKnjiguVeleprodaje(db, skladiste, godina);
        }
        db.exec(QStringLiteral("DELETE FROM PRIMKE WHERE SKLADISTE = ? AND GODINA = ? AND \"BROJ PRIMKE\" = ?"),
                note);
    });
    stock::ProvjeriSkladisteIKartice(db, debugMode);
}

} // namespace velto::purchasing
