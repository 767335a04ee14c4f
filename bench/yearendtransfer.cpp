// The year-end transfer of the large company (100 000 articles, a million
// lots of 2026) into 2027, both ways, under the average price, on a file
// and on the server, beside the raw statements doing the same work: into
// a new company made from the template (the code lists, partners and
// articles copied whole, the lots merged by one grouped statement, the
// opening note, its lines and its trade-book row), and into a copy that
// keeps every year (the copy, the merged lots, the note). Between two
// files the rows move by statements over an attached file; between two
// server databases, which no statement spans, by COPY out of one and
// into the other. The new companies are removed after each run, out of
// its time.

#include "company.h"
#include "measure.h"

#include "db/companylocation.h"
#include "db/croatian.h"
#include "db/servercompany.h"
#include "state/programfolder.h"
#include "yearend/yearendtransfer.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

using namespace velto;

namespace yearendtransfer {
namespace {

const QString metoda = QStringLiteral("Prosječna cijena");

void remove(const db::CompanyLocation &location)
{
    if (location.onServer()) {
        db::dropServerCompany(*location.serverAddress());
        return;
    }
    for (const QString &file : {location.filePath(), location.detailFilePath()})
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(file + suffix);
}

// The opening note of warehouse 1 in the company `n` (an attached file's
// name and its dot, or none): its header, its lines in the Croatian order
// of article names with their tax groups, the trade-book row.
void rawOpeningNote(bench::Raw &raw, const QString &n)
{
    raw.run(QStringLiteral("INSERT INTO %1PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, \"SIFRA DOBAVLJACA\", "
                           "\"DOKUMENT DOBAVLJACA\", \"DATUM DOKUMENTA DOBAVLJACA\", RBR_TK, SkladisnaMetoda, VALUTA, "
                           "DATUM_VALUTE, TIP_PRIMKE) VALUES (1, 2027, 1, '2027-01-01', 2, 'Prijenos', '2027-01-01', 1, "
                           "?, 1, '2027-01-01', 1)")
                .arg(n),
            {metoda});
    raw.run(QStringLiteral(
                "INSERT INTO %1STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA, "
                "FAKTURNA_CIJENA, NETTO_FAKTURNA_CIJENA, NABAVNA_CIJENA, FAKTURNA_VRIJEDNOST, NETTO_FAKTURNA_VRIJEDNOST, "
                "NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS, CIJENA, VRIJEDNOST, MALOPRODAJNA_MARZA, RBR_STAVKE, "
                "GRUPA_POREZA, \"POREZ_%\") "
                "SELECT N.SKLADISTE, N.GODINA, 1, 'ART', N.SIFRA_ARTIKLA, N.KOLICINA, N.\"NABAVNA CIJENA\", "
                "N.\"NABAVNA CIJENA\", N.\"NABAVNA CIJENA\", N.KOLICINA * N.\"NABAVNA CIJENA\", "
                "N.KOLICINA * N.\"NABAVNA CIJENA\", N.KOLICINA * N.\"NABAVNA CIJENA\", "
                "CASE WHEN N.\"NABAVNA CIJENA\" <> 0 THEN (N.\"VELEPRODAJNA CIJENA\" / N.\"NABAVNA CIJENA\" - 1) * 100 "
                "ELSE 0 END, N.KOLICINA * (N.\"VELEPRODAJNA CIJENA\" - N.\"NABAVNA CIJENA\"), N.\"VELEPRODAJNA CIJENA\", "
                "N.KOLICINA * N.\"VELEPRODAJNA CIJENA\", N.MALOPRODAJNA_MARZA, ROW_NUMBER() OVER (ORDER BY %2, "
                "N.SIFRA_ARTIKLA), G.NAZIV, G.STOPA FROM %1NABAVE N LEFT JOIN %1ARTIKLI A ON A.SIFRA = N.SIFRA_ARTIKLA "
                "LEFT JOIN %1GRUPE_POREZA G ON G.SIFRA = A.GRUPA_P "
                "WHERE N.SKLADISTE = 1 AND N.GODINA = 2027 AND N.BROJ_PRIMKE = 0")
                .arg(n, db::croatianOrder(QStringLiteral("A.NAZIV"))));
    raw.run(QStringLiteral("INSERT INTO %1TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                           "BROJ_DOKUMENTA, DATUM, OPIS, NABAVA_VRIJEDNOST, STANJE_ROBE) SELECT 1, 2027, 1, 'PRIMKA', 1, "
                           "'2027-01-01', 'PRIMKA 1 - PRIJENOS', SUM(VRIJEDNOST), SUM(VRIJEDNOST) FROM "
                           "%1STAVKE_PRIMKI WHERE SKLADISTE = 1 AND GODINA = 2027 AND BROJ_PRIMKE = 1")
                .arg(n));
}

const QString lotColumns = QStringLiteral("SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                          "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", "
                                          "MALOPRODAJNA_MARZA");

// The lots of 2026 of the company `from` (its name and dot, or none),
// merged into one of 2027 an article in each warehouse.
QString mergedLots(const QString &from)
{
    return QStringLiteral("SELECT SKLADISTE, 2027, 0, SIFRA_ARTIKLA, SUM(KOLICINA), SUM(KOLICINA_PRIVREMENO), "
                          "SUM(KOLICINA * \"NABAVNA CIJENA\") / SUM(KOLICINA), "
                          "SUM(KOLICINA * \"VELEPRODAJNA CIJENA\") / SUM(KOLICINA), MAX(MALOPRODAJNA_MARZA) "
                          "FROM %1NABAVE WHERE GODINA = 2026 GROUP BY SKLADISTE, SIFRA_ARTIKLA")
        .arg(from);
}

void rawMergedLots(bench::Raw &raw, const QString &into, const QString &from)
{
    raw.run(QStringLiteral("INSERT INTO %1NABAVE (%2) %3").arg(into, lotColumns, mergedLots(from)));
}

// The articles under new codes, in the order of the old ones.
const QString articleColumns = QStringLiteral("NAZIV, JED_M, GRUPA_A, GRUPA_P, MIN_ZAL, OPIS, REZERVIRANO, NAPOMENA, "
                                              "PAKOVANJE, CIJENA_U_VALUTI, VALUTA, \"CARINA%\", BARKOD, BarCodeString");

QString articles(const QString &from)
{
    return QStringLiteral("SELECT NAZIV, JED_M, GRUPA_A, GRUPA_P, MIN_ZAL, OPIS, 0, NAPOMENA, PAKOVANJE, "
                          "CIJENA_U_VALUTI, VALUTA, \"CARINA%\", BARKOD, BarCodeString FROM %1ARTIKLI ORDER BY SIFRA")
        .arg(from);
}

// The code lists the template's own rows give way to, and those copied
// whole.
const char *const emptiedTables[] = {"Konfiguracija", "GRUPE_POREZA", "PODACI_FIRME", "VALUTE_TECAJ", "VALUTE",
                                     "NACINI_ISPORUKE", "CJENICI", "TIPOVI_KARTICA", "KORISNICI", "PARTNERI"};
const char *const copiedTables[] = {"Konfiguracija", "AMBALAZA", "GRUPE_A", "GRUPE_POREZA", "PLANER",
                                    "PODACI_FIRME", "SKLADISTA", "USLUGE", "VALUTE", "NACINI_ISPORUKE",
                                    "CJENICI", "TIPOVI_KARTICA", "KORISNICI", "PARTNERI", "ARTIKLI_VOZILA"};

const QString rate = QStringLiteral("INSERT INTO %1VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (1, '2027-01-01', 1)");

void rawNewCompany(bench::Raw &raw, const QString &target)
{
    const QDir program(programFolder());
    QFile::copy(program.filePath(QStringLiteral("velto.emp")), target);
    QFile::copy(program.filePath(QStringLiteral("det.emp")), db::CompanyLocation::file(target).detailFilePath());
    raw.run(QStringLiteral("ATTACH ? AS nova"), {target});
    raw.run(QStringLiteral("BEGIN"));
    for (const char *table : emptiedTables)
        raw.run(QStringLiteral("DELETE FROM nova.\"%1\"").arg(QLatin1String(table)));
    for (const char *table : copiedTables)
        raw.run(QStringLiteral("INSERT INTO nova.\"%1\" SELECT * FROM main.\"%1\"").arg(QLatin1String(table)));
    raw.run(QStringLiteral("INSERT INTO nova.ARTIKLI (%1) %2").arg(articleColumns, articles(QStringLiteral("main."))));
    rawMergedLots(raw, QStringLiteral("nova."), QStringLiteral("main."));
    raw.run(rate.arg(QStringLiteral("nova.")));
    rawOpeningNote(raw, QStringLiteral("nova."));
    raw.run(QStringLiteral("COMMIT"));
    raw.run(QStringLiteral("DETACH nova"));
}

// The same on a server: the new company made from the design as the
// program makes it, the rows copied into it from the old one.
void rawNewServerCompany(bench::Raw &old, const db::ServerAddress &target)
{
    db::createServerCompany(target);
    bench::Raw nova(target.toString());
    nova.run(QStringLiteral("BEGIN"));
    for (const char *table : emptiedTables)
        nova.run(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    for (const char *table : copiedTables)
        old.copyInto(nova, QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)), QLatin1String(table));
    old.copyInto(nova, articles(QString()), QStringLiteral("ARTIKLI"), articleColumns);
    old.copyInto(nova, mergedLots(QString()), QStringLiteral("NABAVE"), lotColumns);
    nova.run(rate.arg(QString()));
    rawOpeningNote(nova, QString());
    nova.run(QStringLiteral("COMMIT"));
}

// The copy that keeps every year, once copied: the year moved on, the
// lots merged within it, the note.
void rawNextYearIn(bench::Raw &raw, const QString &n)
{
    raw.run(QStringLiteral("BEGIN"));
    raw.run(QStringLiteral("UPDATE %1Konfiguracija SET Vrijednost = '2027' WHERE Naziv = 'Godina koja se knjiži'").arg(n));
    rawMergedLots(raw, n, n);
    raw.run(rate.arg(n));
    rawOpeningNote(raw, n);
    raw.run(QStringLiteral("COMMIT"));
}

void rawMultiYear(bench::Raw &raw, const QString &old, const QString &target)
{
    raw.run(QStringLiteral("VACUUM INTO ?"), {target});
    bench::Raw details(db::CompanyLocation::file(old).detailFilePath());
    details.run(QStringLiteral("VACUUM INTO ?"), {db::CompanyLocation::file(target).detailFilePath()});
    raw.run(QStringLiteral("ATTACH ? AS kopija"), {target});
    rawNextYearIn(raw, QStringLiteral("kopija."));
    raw.run(QStringLiteral("DETACH kopija"));
}

// On a server the copy is the old company taken as the new one's
// template, as the program copies it.
void rawMultiYearOnServer(const db::ServerAddress &old, const db::ServerAddress &target)
{
    db::createServerCompany(target, old.database);
    bench::Raw kopija(target.toString());
    rawNextYearIn(kopija, QString());
}

// Arguments: articles, 1 on the server, 1 for the copy that keeps every
// year.
void TransferIntoNewYear(benchmark::State &state)
{
    setProgramFolder(QStringLiteral(VELTO_PROGRAM_DIR));
    const bench::Size size = bench::sizeOf(state);
    const bool server = state.range(1) != 0;
    const bool viseGodina = state.range(2) != 0;
    std::optional<bench::BenchCompany> files;
    if (!server)
        files.emplace(size);
    const QString old = server ? bench::serverCompany(size) : files->path();
    QTemporaryDir dir;
    int run = 0;
    const auto target = [&](const char *kind) {
        const QString name = QStringLiteral("prijenos_%1_%2").arg(QLatin1String(kind)).arg(++run);
        return server ? db::CompanyLocation::fromText(old).serverAddress()->withDatabase(name).toString()
                      : dir.filePath(name + QStringLiteral(".mdb"));
    };
    // A server copies a company nobody is connected to: the raw side's
    // connection to the old one is held only where it reads from it.
    std::unique_ptr<bench::Raw> raw;
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            yearend::PrijenosUNovuGodinu p;
            p.staraBaza = db::CompanyLocation::fromText(old);
            p.novaBaza = db::CompanyLocation::fromText(target("program"));
            p.datum = QDate(2027, 1, 1);
            p.staraGodina = 2026;
            p.skladisnaMetoda = metoda;
            viseGodina ? yearend::PrijenosUIstojBazi(p) : yearend::PrijenosUNovuBazu(p);
            untimed([&] { remove(p.novaBaza); });
        },
        [&](bench::Untimed &untimed) {
            if (!raw && !(server && viseGodina))
                raw = std::make_unique<bench::Raw>(old);
            const db::CompanyLocation made = db::CompanyLocation::fromText(target("raw"));
            if (!server)
                viseGodina ? rawMultiYear(*raw, old, made.filePath()) : rawNewCompany(*raw, made.filePath());
            else if (viseGodina)
                rawMultiYearOnServer(*db::CompanyLocation::fromText(old).serverAddress(), *made.serverAddress());
            else
                rawNewServerCompany(*raw, *made.serverAddress());
            untimed([&] { remove(made); });
        });
    raw.reset();
}

} // namespace
} // namespace yearendtransfer

BENCHMARK(yearendtransfer::TransferIntoNewYear)->Apply([](benchmark::internal::Benchmark *b) {
    b->ArgNames({"articles", "server", "multiyear"})->Args({100000, 0, 0})->Args({100000, 0, 1});
    if (bench::serverNamed())
        b->Args({100000, 1, 0})->Args({100000, 1, 1});
    b->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
});
