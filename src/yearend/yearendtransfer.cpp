/*
 * Carries a company into a new year in one of two ways: into a new company built from the empty
 * one, filled with the old one's code lists, partners, articles and stock, or into a full copy
 * that keeps its years and gets the new one added. Each is given as two steps, one that makes the
 * new database and one that fills it, and both go through the same checks and the same staged
 * build. The old company is a source only; the rows are written to the new one. In either way the
 * lots go in first, then the exchange rate, then the opening notes made from those lots.
 */
#include "yearend/yearendtransfer.h"

#include "db/columnlimits.h"
#include "db/database.h"
#include "db/documenttaxsumkeeping.h"
#include "db/error.h"
#include "db/stagedcompany.h"
#include "state/emptycompany.h"
#include "yearend/yearendarticles.h"
#include "yearend/yearendbalances.h"
#include "yearend/yearendcodelists.h"
#include "yearend/yearendcompany.h"
#include "yearend/yearendlots.h"
#include "yearend/yearendopeningnotes.h"
#include "yearend/yearendpaidinvoices.h"

#include <QFileInfo>
#include <QHash>

#include <functional>

namespace velto::yearend {

namespace {

// The last year kept in kuna; from 2023 on the books are in euro.
constexpr int zadnjaKunskaGodina = 2022;

// Runs the transfer's writing on the new company that `make` builds under
// a name of its own (db/stagedcompany.h): on any failure, or a cut, the
// new name stays free.
void uNovuBazu(const PrijenosUNovuGodinu &p, db::Progress &napredak,
               const std::function<void(const db::CompanyLocation &)> &make,
               const std::function<void(db::Database &)> &fill)
{
    // Checked before the build starts, so a refused transfer creates nothing.
    provjeriPrijenos(p);
    db::buildStagedCompany(p.novaBaza, napredak, make, fill);
}

} // namespace

void provjeriDatumPrijenosa(const PrijenosUNovuGodinu &p)
{
    // First, because the checks below rely on the year of a valid date.
    if (!db::isCompanyDate(p.datum))
        throw Error(QStringLiteral("Datum prijenosa nije ispravan."));
    const int godina = p.datum.year();
    if (godina == p.staraGodina)
        throw Error(QStringLiteral("Nova i stara godina nesmiju biti iste. Pokušajte ponovno sa drugim datumom."));
    // Only an earlier year is refused here; a later one need not be the very next.
    if (godina < p.staraGodina)
        throw Error(QStringLiteral("Prijenos se radi u godinu nakon godine koja se knjiži (%1). Pokušajte ponovno "
                                   "sa drugim datumom.")
                        .arg(p.staraGodina));
    // Only a transfer across the change of currency is refused: 2021 to 2022 and 2023 to 2024
    // pass, 2022 to 2023 does not.
    if (p.staraGodina <= zadnjaKunskaGodina && godina > zadnjaKunskaGodina)
        throw Error(QStringLiteral("Godina %1 vodi se u kunama, a godina %2 u eurima. Prijenos iz kuna u eure "
                                   "(7,53450 kn = 1 EUR) još nije moguć.")
                        .arg(p.staraGodina)
                        .arg(godina));
}

void provjeriPrijenos(const PrijenosUNovuGodinu &p)
{
    provjeriDatumPrijenosa(p);
    if (p.novaBaza.text().trimmed().isEmpty())
        throw Error(QStringLiteral("Upišite ime nove datoteke."));
    // Paths are compared only when both companies are files; they are made absolute so that a
    // relative and a full spelling of one file count as the same. Otherwise the locations' own
    // equality decides.
    const bool datoteke = p.novaBaza.isFile() && p.staraBaza.isFile();
    const QString nova = datoteke ? QFileInfo(p.novaBaza.filePath()).absoluteFilePath() : QString();
    const QString stara = datoteke ? QFileInfo(p.staraBaza.filePath()).absoluteFilePath() : QString();
    if ((datoteke && nova == stara) || p.novaBaza == p.staraBaza)
        throw Error(db::noviNazivPotreban);
    // A file system blind to letter case takes it for the old one.
    if (datoteke && nova.compare(stara, Qt::CaseInsensitive) == 0)
        throw Error(QStringLiteral("Nova baza ne smije nositi ime stare baze, ni napisano drugim velikim i malim "
                                   "slovima. Izaberite drugo ime."));
    // What a transfer into this name that was cut left counts for nothing:
    // the new company's build clears it.
    if (db::finalNameTaken(p.novaBaza))
        throw Error(db::noviNazivPotreban);
    db::refuseUnusableName(p.novaBaza);
}

void UpisiKonfiguracijuPrijenosa(db::Database &db, int godina, bool viseGodina)
{
    // An UPDATE alone: a setting the table has no row for is not added.
    const QString sql = QStringLiteral("UPDATE Konfiguracija SET Vrijednost = ? WHERE Naziv = ?");
    db.exec(sql, {QString::number(godina), QStringLiteral("Godina koja se knjiži")});
    db.exec(sql, {viseGodina ? QStringLiteral("DA") : QStringLiteral("NE"), QStringLiteral("Baza sa više godina")});
}

void UpisiTecajPrijenosa(db::Database &db, const QDate &datum)
{
    // The opening notes are written in currency 1 with this same date, so the rate is put in
    // before them. A copied company may already hold a rate for the day, which is then kept.
    if (db.scalar(QStringLiteral("SELECT 1 FROM VALUTE_TECAJ WHERE SIFRA = 1 AND DATUM = ?"), {datum}).isNull())
        db.exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (1, ?, 1)"), {datum});
}

void PrijenosUNovuBazu(const PrijenosUNovuGodinu &p, db::Progress &napredak)
{
    // Read before the date is checked: an invalid date gives 0 here, but the checks throw before
    // either step below can use it.
    const int godina = p.datum.year();
    uNovuBazu(p, napredak,
              [&](const db::CompanyLocation &nova) {
                  napredak.step(QStringLiteral("Izrada nove baze"));
                  napraviPraznuBazu(nova);
              },
              [&](db::Database &nova) {
                  db::Database stara(p.staraBaza, db::Database::Kind::Company, db::Database::Access::ReadOnly);
                  // The new company's kept sums are summed once, when its
                  // rows are in, rather than by each article and line.
                  db::dropDocumentTaxSumTriggers(nova);
                  napredak.step(QStringLiteral("Prijenos šifarnika"));
                  prenesiSifarnike(stara, nova, godina);
                  napredak.step(QStringLiteral("Prijenos partnera"));
                  // Must come before the opening notes, which look for their supplier among the
                  // new company's partners.
                  prenesiPartnere(stara, nova);
                  napredak.step(QStringLiteral("Prijenos početnih stanja partnera"));
                  prenesiPocetnaStanja(stara, nova, godina, p.datum);
                  napredak.step(QStringLiteral("Prijenos artikala"));
                  // Maps old article codes to new ones. The lots are translated through it, and a
                  // lot whose article is not in it stops the transfer.
                  const QHash<qint64, qint64> artikli = prenesiArtikle(stara, nova);
                  prenesiSastavnice(stara, nova, artikli);
                  napredak.step(QStringLiteral("Prijenos zaliha"));
                  prenesiZalihe(stara, nova, p, godina, artikli);
                  UpisiTecajPrijenosa(nova, p.datum);
                  napredak.step(QStringLiteral("Izrada primki prijenosa"));
                  NapraviPrimkePrijenosa(nova, godina, p.datum, p.skladisnaMetoda);
                  // Last, when the notes' lines are in as well, to make up for the triggers
                  // dropped above.
                  db::keepDocumentTaxSums(nova);
              });
}

void PrijenosUIstojBazi(const PrijenosUNovuGodinu &p, db::Progress &napredak)
{
    const int godina = p.datum.year();
    uNovuBazu(p, napredak,
              [&](const db::CompanyLocation &kopija) {
                  napredak.step(QStringLiteral("Kopiranje baze"));
                  kopirajBazu(p.staraBaza, kopija, p.cekanjeMs);
              },
              [&](db::Database &kopija) {
                  // Asks whether a row came back at all, on the copy and before the first write to
                  // it. Without this a second transfer into the same year would add the lots
                  // again; the throw drops the staged copy and leaves the new name free.
                  if (kopija.scalar(QStringLiteral("SELECT 1 FROM NABAVE WHERE GODINA = ? UNION ALL "
                                                   "SELECT 1 FROM PRIMKE WHERE GODINA = ?"),
                                    {godina, godina})
                          .isValid())
                      throw Error(QStringLiteral("U godini %1 već postoje primke ili zalihe: poduzeće je već "
                                                 "preneseno u tu godinu.")
                                      .arg(godina));
                  UpisiKonfiguracijuPrijenosa(kopija, godina, true);
                  napredak.step(QStringLiteral("Prijenos zaliha"));
                  // Reads the old year's lots and adds the new year's to the same table, so the
                  // old year's rows stay as they are.
                  prenesiZaliheUIstojBazi(kopija, p, godina);
                  UpisiTecajPrijenosa(kopija, p.datum);
                  napredak.step(QStringLiteral("Izrada primki prijenosa"));
                  NapraviPrimkePrijenosa(kopija, godina, p.datum, p.skladisnaMetoda);
                  if (p.obrisiPlaceneRacune) {
                      napredak.step(QStringLiteral("Brisanje plaćenih računa"));
                      // Deletes from the copy alone, so the old company still holds the paid
                      // invoices.
                      ObrisiPlaceneRacune(kopija);
                  }
              });
}

} // namespace velto::yearend
