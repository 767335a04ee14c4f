/*
 * Copies one row of company data and one warehouse row into the program state given by the caller.
 * Columns are read by position, so a SELECT list and the q.value() indexes beneath it must be
 * changed together. A missing company row throws, while a missing warehouse is an ordinary answer;
 * both are found out before the state is touched.
 */
#include "app/startofwork.h"

#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "state/companydata.h"
#include "state/programstate.h"

#include <QSqlQuery>

namespace velto::app {

const QStringList &consignmentItems()
{
    static const QStringList items{QStringLiteral("Knjizenje_odjava"), QStringLiteral("Pregledi_odjave"),
                                   QStringLiteral("Rekapitulacija_odjava"),
                                   QStringLiteral("Odjava_artikala_po_meduskladisnicama")};
    return items;
}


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
    postaviPrikazArtikala(q.value(5).toString(), s);
    return showsTradesmanBooks(q.value(0).toString());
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
    // A warehouse that is found but holds no consignment goods gives an optional containing false,
    // which itself tests as true. Callers must look at the value inside, not just at whether there
    // is one.
    return db::isYes(q.value(5));
}



} // namespace velto::app
