#include "sales/externalarticlecopy.h"

#include "db/croatian.h"
#include "db/database.h"
#include "db/transaction.h"
#include "stock/articles/code128.h"
#include "stock/articles/vehicles.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>

namespace velto::sales {

namespace {

const QString naslov = QStringLiteral("Artikal nije prenesen iz vanjske baze podataka: %1");

[[noreturn]] void odbij(const QString &zasto, const QString &detail = {})
{
    throw ArtikalNijePrenesen(naslov.arg(zasto), detail);
}

// The one row of a look-up by key; none when there is none.
std::optional<QSqlRecord> red(db::Database &db, const QString &sql, const QVariant &kljuc)
{
    QSqlQuery q = db.exec(sql, {kljuc});
    if (!q.next())
        return std::nullopt;
    return q.record();
}

// The company's code of a name in a code list, by the Croatian key its
// index holds; none when no row has that name.
std::optional<int> sifraPoNazivu(db::Database &company, const QString &table, const QString &naziv)
{
    const QVariant sifra = company.scalar(QStringLiteral("SELECT SIFRA FROM %1 WHERE %2 = %3")
                                              .arg(table, db::croatianKey(QStringLiteral("NAZIV")),
                                                   db::croatianKey(QStringLiteral("?"))),
                                          {naziv});
    return sifra.isNull() ? std::nullopt : std::optional<int>(sifra.toInt());
}

// The company's group of the external group `grupa`, added with the
// external margins when the company has none of its name.
int grupaArtikla(db::Database &company, db::Database &external, const QVariant &grupa)
{
    const std::optional<QSqlRecord> vanjska = red(
        external, QStringLiteral("SELECT NAZIV, VELEPRODAJNA_MARZA, MALOPRODAJNA_MARZA FROM GRUPE_A WHERE SIFRA = ?"),
        grupa);
    if (!vanjska)
        odbij(QStringLiteral("njegove grupe artikala (šifra %1) nema u vanjskoj bazi.").arg(grupa.toString()));
    const QString naziv = vanjska->value(0).toString();
    if (const std::optional<int> sifra = sifraPoNazivu(company, QStringLiteral("GRUPE_A"), naziv))
        return *sifra;
    return int(company.insert(
        QStringLiteral("INSERT INTO GRUPE_A (NAZIV, VELEPRODAJNA_MARZA, MALOPRODAJNA_MARZA) VALUES (?, ?, ?)"),
        {naziv, vanjska->value(1), vanjska->value(2)}));
}

// The company's currency of the external currency `valuta`, added by its
// name when the company has none of that name.
int valuta(db::Database &company, db::Database &external, const QVariant &valuta)
{
    const std::optional<QSqlRecord> vanjska = red(external, QStringLiteral("SELECT NAZIV FROM VALUTE WHERE SIFRA = ?"),
                                                  valuta);
    if (!vanjska)
        odbij(QStringLiteral("njegove valute (šifra %1) nema u vanjskoj bazi.").arg(valuta.toString()));
    const QString naziv = vanjska->value(0).toString();
    if (const std::optional<int> sifra = sifraPoNazivu(company, QStringLiteral("VALUTE"), naziv))
        return *sifra;
    return int(company.insert(QStringLiteral("INSERT INTO VALUTE (NAZIV) VALUES (?)"), {naziv}));
}

int prenesi(db::Database &company, db::Database &external, int vanjskaSifra)
{
    const std::optional<QSqlRecord> artikal
        = red(external,
              QStringLiteral("SELECT NAZIV, JED_M, GRUPA_A, GRUPA_P, MIN_ZAL, OPIS, NAPOMENA, PAKOVANJE, "
                             "CIJENA_U_VALUTI, VALUTA, BARKOD FROM ARTIKLI WHERE SIFRA = ?"),
              vanjskaSifra);
    if (!artikal)
        odbij(QStringLiteral("artikla šifre %1 nema u vanjskoj bazi.").arg(vanjskaSifra));
    const QString naziv = artikal->value(QStringLiteral("NAZIV")).toString();
    // Under the company's write lock from the look-up on: two stations
    // copying one article at once make one article.
    db::Transaction transaction(company);
    if (const std::optional<int> sifra = sifraPoNazivu(company, QStringLiteral("ARTIKLI"), naziv))
        return *sifra;

    // Carried over by its code: the company must know that code.
    const QVariant grupaPoreza = artikal->value(QStringLiteral("GRUPA_P"));
    if (company.scalar(QStringLiteral("SELECT SIFRA FROM GRUPE_POREZA WHERE SIFRA = ?"), {grupaPoreza}).isNull())
        odbij(QStringLiteral("grupe poreza šifre %1 artikla \"%2\" nema u ovoj bazi. Upišite je pa ponovite upis.")
                  .arg(grupaPoreza.toString(), naziv));

    const int grupa = grupaArtikla(company, external, artikal->value(QStringLiteral("GRUPA_A")));
    const int sifraValute = valuta(company, external, artikal->value(QStringLiteral("VALUTA")));
    const QVariant barkod = artikal->value(QStringLiteral("BARKOD"));
    const QString barkodTekst = barkod.toString().isEmpty() ? QString() : stock::Code128Tekst(barkod.toString());
    const int sifra = int(company.insert(
        QStringLiteral("INSERT INTO ARTIKLI (NAZIV, JED_M, GRUPA_A, GRUPA_P, MIN_ZAL, OPIS, REZERVIRANO, NAPOMENA, "
                       "PAKOVANJE, CIJENA_U_VALUTI, VALUTA, BARKOD, BarCodeString) "
                       "VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?)"),
        {naziv, artikal->value(QStringLiteral("JED_M")), grupa, grupaPoreza, artikal->value(QStringLiteral("MIN_ZAL")),
         artikal->value(QStringLiteral("OPIS")), artikal->value(QStringLiteral("NAPOMENA")),
         artikal->value(QStringLiteral("PAKOVANJE")), artikal->value(QStringLiteral("CIJENA_U_VALUTI")), sifraValute,
         barkod, barkodTekst.isEmpty() ? QVariant() : QVariant(barkodTekst)}));
    if (const std::optional<stock::PodaciVozila> vozilo = stock::podaciVozila(external, vanjskaSifra)) {
        stock::oznaciVozilo(company, sifra, true);
        stock::upisiPodatkeVozila(company, sifra, *vozilo);
    }
    transaction.commit();
    return sifra;
}

} // namespace

int PrenesiArtikalIzVanjskeBaze(db::Database &company, db::Database &external, int vanjskaSifra)
{
    try {
        return prenesi(company, external, vanjskaSifra);
    } catch (const ArtikalNijePrenesen &) {
        throw;
    } catch (const Error &error) {
        odbij(error.message(), error.detail());
    }
}

} // namespace velto::sales
