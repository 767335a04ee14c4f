#include "app/startofwork.h"

#include "app/state/mainwindowhooks.h"
#include "app/state/programstate.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"

#include <QSqlQuery>

namespace velto::app {

const char *const consignmentItems[4] = {"Knjizenje_odjava", "Pregledi_odjave", "Rekapitulacija_odjava",
                                         "Odjava_artikala_po_meduskladisnicama"};
const char *const tradesmanBookItems[3] = {"KPI", "PDI", "Knjiga_prometa"};

namespace {

struct PickList
{
    const char *choice;
    const char *fields;
    const char *order;
};

// Article pick lists by name, name and code, or code and name; the texts go
// into the pick lists' SQL, so they join with the standard ||.
constexpr PickList pickLists[] = {
    {"po nazivu", "*, NAZIV, NAZIV AS NAZIV1", "NAZIV"},
    {"po nazivu i šifri", "*, NAZIV || ' - ' || OPIS AS NAZIV1", "NAZIV || ' - ' || OPIS"},
    {"po šifri i nazivu", "*, OPIS || ' - ' || NAZIV AS NAZIV1", "OPIS || ' - ' || NAZIV"},
};

} // namespace

bool UcitajPodatkeFirme(db::Database &db, ProgramState &s)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT OZNAKA_NA_RACUNU, FormatBroj, \"REPORT VRACUNA\", \"REPORT MRACUNA\", "
                                         "\"REPORT RACUNA VOZILA\", ARTIKLI FROM PODACI_FIRME"));
    if (!q.next())
        throw Error(QStringLiteral("Nema podataka o poduzeću."));
    s.FormatBrojeva = q.value(1).toString();
    s.ReportVeleprodajnogRacuna = q.value(2).toString();
    s.ReportMaloprodajnogRacuna = q.value(3).toString();
    s.ReportRacunaZaVozilo = q.value(4).toString();
    const QString choice = q.value(5).toString();
    for (const PickList &p : pickLists) {
        if (choice == QString::fromUtf8(p.choice)) {
            s.PrikazArtikalaPolja = QString::fromUtf8(p.fields);
            s.PrikazArtikalaRaspored = QString::fromUtf8(p.order);
        }
    }
    return q.value(0).toString() == u"R-2";
}

std::optional<bool> UcitajSkladiste(db::Database &db, int sifra, ProgramState &s)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT CijeneValuta, SKLADISTE_ZALIHA, SKLADISTE_AUTOM_RN, MALOPRODAJA, "
                                         "DOZVOLJENI_SVI_RACUNI, KOMISIJSKO_SKLADISTE FROM SKLADISTA WHERE SIFRA = ?"),
                          {sifra});
    if (!q.next())
        return std::nullopt;
    s.CijeneIzArtikala = db::isYes(q.value(0));
    s.SifraSkladistaZaliha = q.value(1).toInt();
    s.SifraSkladistaRadnihNaloga = q.value(2).toInt();
    s.MaloprodajnoSkladiste = db::isYes(q.value(3));
    s.DozvoljeniSviRacuni = db::isYes(q.value(4));
    return db::isYes(q.value(5));
}

void setItemsVisible(const char *const *items, int count, bool visible)
{
    for (int i = 0; i < count; ++i)
        callHook(mainWindowHooks().setMenuItemVisible, QString::fromLatin1(items[i]), visible);
}

} // namespace velto::app
