#include "sales/lines/externalarticlecopy.h"

#include "db/croatian.h"
#include "db/database.h"
#include "db/transaction.h"
#include "stock/articles/code128.h"
#include "stock/articles/vehicles.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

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
    QSqlQuery q = db.exec(sql, { kljuc });
    if (!q.next())
        return std::nullopt;
    return q.record();
}

// The company's code of a name in a code list, by the Croatian key its
// index holds; none when no row has that name.
std::optional<int> sifraPoNazivu(db::Database &company, const QString &table, const QString &naziv)
{
    const QVariant sifra = company.scalar(
        QStringLiteral("SELECT SIFRA FROM %1 WHERE %2 = %3")
            .arg(table, db::croatianKey(QStringLiteral("NAZIV")), db::croatianKey(QStringLiteral("?"))),
        { naziv });
    return sifra.isNull() ? std::nullopt : std::optional<int>(sifra.toInt());
}

// The company's row of a code list (GRUPE_A, VALUTE) for the external
// row `sifra`: the row of its name (the first column), or one added with
// the external row's columns. `nema` says a missing external row.
int sifraUTvrtki(db::Database &company, db::Database &external, const QString &table, const QStringList &columns,
    const QVariant &sifra, const QString &nema)
{
    const std::optional<QSqlRecord> vanjski
        = red(external, QStringLiteral("SELECT %1 FROM %2 WHERE SIFRA = ?").arg(columns.join(u", "), table), sifra);
    if (!vanjski)
        odbij(nema.arg(sifra.toString()));
    if (const std::optional<int> nadena = sifraPoNazivu(company, table, vanjski->value(0).toString()))
        return *nadena;
    QVariantList values;
    for (int i = 0; i < columns.size(); ++i)
        values << vanjski->value(i);
    return int(company.insert(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, columns.join(u", "), QStringList(columns.size(), QStringLiteral("?")).join(u", ")),
        values));
}

int prenesi(db::Database &company, db::Database &external, int vanjskaSifra)
{
    const std::optional<QSqlRecord> artikal = red(external,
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
    if (company.scalar(QStringLiteral("SELECT SIFRA FROM GRUPE_POREZA WHERE SIFRA = ?"), { grupaPoreza }).isNull())
        odbij(QStringLiteral("grupe poreza šifre %1 artikla \"%2\" nema u ovoj bazi. Upišite je pa ponovite upis.")
                  .arg(grupaPoreza.toString(), naziv));

    // A group that exists under the name keeps its margins.
    const int grupa = sifraUTvrtki(company, external, QStringLiteral("GRUPE_A"),
        { QStringLiteral("NAZIV"), QStringLiteral("VELEPRODAJNA_MARZA"), QStringLiteral("MALOPRODAJNA_MARZA") },
        artikal->value(QStringLiteral("GRUPA_A")),
        QStringLiteral("njegove grupe artikala (šifra %1) nema u vanjskoj bazi."));
    const int sifraValute = sifraUTvrtki(company, external, QStringLiteral("VALUTE"), { QStringLiteral("NAZIV") },
        artikal->value(QStringLiteral("VALUTA")), QStringLiteral("njegove valute (šifra %1) nema u vanjskoj bazi."));
    const QVariant barkod = artikal->value(QStringLiteral("BARKOD"));
    const QString barkodTekst = barkod.toString().isEmpty() ? QString() : stock::Code128Tekst(barkod.toString());
    const int sifra = int(company.insert(
        QStringLiteral("INSERT INTO ARTIKLI (NAZIV, JED_M, GRUPA_A, GRUPA_P, MIN_ZAL, OPIS, REZERVIRANO, NAPOMENA, "
                       "PAKOVANJE, CIJENA_U_VALUTI, VALUTA, BARKOD, BarCodeString) "
                       "VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?)"),
        { naziv, artikal->value(QStringLiteral("JED_M")), grupa, grupaPoreza, artikal->value(QStringLiteral("MIN_ZAL")),
            artikal->value(QStringLiteral("OPIS")), artikal->value(QStringLiteral("NAPOMENA")),
            artikal->value(QStringLiteral("PAKOVANJE")), artikal->value(QStringLiteral("CIJENA_U_VALUTI")), sifraValute,
            barkod, barkodTekst.isEmpty() ? QVariant() : QVariant(barkodTekst) }));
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
