#include "sales/itemisations/serviceitemisation.h"

#include "core/money.h"
#include "core/numbering.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "sales/itemisations/itemisationposting.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/stocklots.h"

#include <QSqlQuery>

namespace velto::sales {

namespace {

const QString gatheringStep = QStringLiteral("Greška kod upisa stavki specifikacije artikala vezanih na uslugu");
const QString postingStepText = QStringLiteral("Greška kod knjiženja specifikacije artikala vezanih na uslugu");

// The single lot an article has under "Prosječna cijena" and "Zadnja
// cijena": receiving note 0.
struct SingleLot
{
    double kolicina = 0;
    double nabavnaCijena = 0;
    double veleprodajnaCijena = 0;
};

SingleLot singleLot(db::Database &db, const ServiceItemisation &d, int artikal)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT KOLICINA, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\" FROM NABAVE "
                                           "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = 0 AND SIFRA_ARTIKLA = ?"),
        { d.skladiste, d.godina, artikal });
    if (!q.next())
        throw Error(QStringLiteral("Artikal %1 nema zalihu na ovom skladištu u %2. godini.")
                        .arg(stock::nazivArtiklaPoSifri(db, artikal))
                        .arg(d.godina));
    return { q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble() };
}

// Adds one service's need of an article to the article's temporary line,
// valued at the lot's prices; the first need of the article makes the line.
void addNeed(db::Database &db, const ServiceItemisation &d, int broj, int artikal, double potreba, const SingleLot &lot)
{
    const QString key = QStringLiteral("Multiuser_sifra = ? AND SKLADISTE = ? AND GODINA = ? AND BROJ_SPECIFIKACIJE = ? "
                                       "AND SIFRA_ARTIKLA = ? AND BROJ_PRIMKE = 0");
    const QVariantList keyValues { d.multiuser, d.skladiste, d.godina, broj, artikal };
    QSqlQuery line = db.select(QStringLiteral("SELECT KOLICINA FROM STAVKE_SPECIFIKACIJA_PRIVREMENO WHERE ") + key,
        keyValues);
    if (!line.next()) {
        db.exec(QStringLiteral("INSERT INTO STAVKE_SPECIFIKACIJA_PRIVREMENO (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE, "
                               "SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, "
                               "VRIJEDNOST, Multiuser_sifra) VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?)"),
            { d.skladiste, d.godina, broj, artikal, potreba, lot.nabavnaCijena, potreba * lot.nabavnaCijena,
                lot.veleprodajnaCijena, potreba * lot.veleprodajnaCijena, d.multiuser });
        return;
    }
    const double kolicina = line.value(0).toDouble() + potreba;
    db.exec(QStringLiteral("UPDATE STAVKE_SPECIFIKACIJA_PRIVREMENO SET KOLICINA = ?, NABAVNA_VRIJEDNOST = ?, "
                           "CIJENA = ?, VRIJEDNOST = ? WHERE ")
            + key,
        QVariantList { kolicina, kolicina * lot.nabavnaCijena, lot.veleprodajnaCijena,
            kolicina * lot.veleprodajnaCijena }
            + keyValues);
}

QDate datumRacuna(db::Database &db, const ServiceItemisation &d)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT DATUM FROM RACUNI WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? "
                                           "AND \"BROJ RACUNA\" = ?"),
        { d.skladiste, d.ira, d.godina, d.brojRacuna });
    if (!q.next())
        throw Error(QStringLiteral("Račun %1 nije proknjižen.").arg(d.brojRacuna));
    return db::dateFromIso(q.value(0));
}

} // namespace

int AutomatskaSpecifikacijaUsluga(db::Database &db, const ServiceItemisation &d)
{
    return core::postingStep(gatheringStep, [&] {
        // Computed, not reserved: without a service that lists articles the
        // number stays free.
        const int broj = core::NoviBroj(db, core::Dokument::Specifikacija, d.skladiste, d.godina);
        bool gathered = false;
        QSqlQuery usluge = db.select(QStringLiteral("SELECT SIFRA, KOLICINA FROM STAVKE_RACUNA WHERE SKLADISTE = ? "
                                                    "AND IRA = ? AND GODINA = ? AND BROJ_RACUNA = ? AND TIP_STAVKE = 'USL'"),
            { d.skladiste, d.ira, d.godina, d.brojRacuna });
        while (usluge.next()) {
            const double kolicinaUsluge = usluge.value(1).toDouble();
            QSqlQuery artikli = db.select(
                QStringLiteral("SELECT ARTIKAL, KOLICINA FROM USLUGE_SPECIFIKACIJA_ARTIKALA WHERE USLUGA = ?"),
                { usluge.value(0) });
            while (artikli.next()) {
                // Tested here, so that services without articles still
                // post under "FIFO".
                if (d.skladisnaMetoda == stock::metodaFifo)
                    throw Error(QStringLiteral("Automatske specifikacije vezane na usluge nisu podržane ako se "
                                               "skladište vodi po FIFO metodi."));
                const int artikal = artikli.value(0).toInt();
                const double potreba = kolicinaUsluge * artikli.value(1).toDouble();
                const SingleLot lot = singleLot(db, d, artikal);
                // Each need alone; what the services need together is
                // tested when the lots are lowered.
                if (!core::coversQuantity(lot.kolicina, potreba))
                    throw Error(QStringLiteral("Nedovoljna količina artikla ") + stock::nazivArtiklaPoSifri(db, artikal));
                addNeed(db, d, broj, artikal, potreba, lot);
                gathered = true;
            }
        }
        return gathered ? KnjiziSpecifikacijuUsluga(db, d) : 0;
    });
}

int KnjiziSpecifikacijuUsluga(db::Database &db, const ServiceItemisation &d)
{
    return core::postingStep(postingStepText, [&] {
        ItemisationHeader h;
        h.skladiste = d.skladiste;
        h.godina = d.godina;
        h.broj = core::NoviBroj(db, core::Dokument::Specifikacija, d.skladiste, d.godina);
        h.datum = datumRacuna(db, d);
        h.ira = d.ira;
        h.godinaRacuna = d.godina;
        h.brojRacuna = d.brojRacuna;
        h.multiuser = d.multiuser;
        upisiSpecifikaciju(db, h, upisiSpecifikacijuUKnjigu(db, h));
        return h.broj;
    });
}

} // namespace velto::sales
