#include "company.h"

#include "fullyear.h"
#include "measure.h"
#include "rawinsert.h"

#include "db/database.h"
#include "db/designindexes.h"
#include "db/servercompany.h"
#include "db/servermove.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QStandardPaths>

#include <sqlite3.h>

#include <array>
#include <map>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace velto::bench {

namespace {

constexpr std::array nouns{"Čokolada", "Šećer", "Džem", "Ljuta paprika", "Njoki", "Đumbir", "Kruh", "Mlijeko",
                           "Sol", "Vijak", "Matica", "Kabel", "Žarulja", "Četka", "Ćevapi", "Brašno", "Ulje",
                           "Sapun", "Papir", "Olovka", "Čaša", "Tanjur", "Žlica", "Lonac", "Jogurt"};
constexpr std::array adjectives{"bijeli", "crni", "mliječni", "domaći", "svježi", "žuti", "veliki", "mali",
                                "čvrsti", "šareni", "ljuti", "njemački"};

// The cache folder's entry of the company: its articles, and "-year" with
// the full year, its invoices and its retail receipts and their year, so
// that a cache of a smaller year is not taken for it; "-paid" since the
// receipts carry their customer, payments and the company's details.
QString cacheEntry(Size size)
{
    return size.fullYear
        ? QStringLiteral("%1-year-%2-receipts-%3-%4-paid")
              .arg(size.articles)
              .arg(FullYear::invoices)
              .arg(FullYear::receipts)
              .arg(FullYear::receiptYear)
        : QString::number(size.articles);
}

QString cacheRoot()
{
    const QString set = qEnvironmentVariable("VELTO_BENCH_CACHE");
    return set.isEmpty() ? QStringLiteral(VELTO_BENCH_CACHE_DIR) : set;
}

// Copies a company file and its detail file into the folder, the company
// under its partial name.
void copyInto(const QString &folder, const QString &company, const QString &detail)
{
    QDir().mkpath(folder);
    const QString partial = folder + QStringLiteral("/firma.mdb.part");
    for (const auto &[from, target] : {std::pair{company, partial}, std::pair{detail, folder + QStringLiteral("/firma.det")}}) {
        QFile::remove(target);
        if (!QFile::copy(from, target))
            throw std::runtime_error("cannot copy the template");
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
}

// The large company's warehouses, groups, partners, articles and lots.
void generateStock(sqlite3 *db, Size size)
{
    exec(db, "INSERT INTO SKLADISTA (SIFRA, NAZIV, SKLADISTE_ZALIHA) VALUES (1, 'Glavno skladište', 1)");
    // The shop sells from the main warehouse's lots, as a till does.
    exec(db, "INSERT INTO SKLADISTA (SIFRA, NAZIV, MALOPRODAJA, SKLADISTE_ZALIHA) VALUES (2, 'Prodavaonica', -1, 1)");
    {
        Insert group(db, "INSERT INTO GRUPE_A (SIFRA, NAZIV) VALUES (?, ?)");
        for (int g = 1; g <= Size::groups; ++g)
            group(1, qint64(g))(2, QStringLiteral("Grupa %1").arg(g)).run();

        Insert partner(db, "INSERT INTO PARTNERI (SIFRA, NAZIV, MJESTO, OIB, Dobavljac) VALUES (?, ?, ?, ?, 1)");
        for (int p = 1; p <= size.partners(); ++p)
            partner(1, qint64(1000 + p))(2, QStringLiteral("Dobavljač %1 d.o.o.").arg(p))(3, QStringLiteral("Zagreb"))(
                4, QStringLiteral("%1").arg(10000000000LL + p))
                .run();

        Insert article(db, "INSERT INTO ARTIKLI (SIFRA, OPIS, NAZIV, BARKOD, GRUPA_A, GRUPA_P, VALUTA, CIJENA_U_VALUTI) "
                           "VALUES (?, ?, ?, ?, ?, 880458552, 1, ?)");
        for (int a = 1; a <= size.articles; ++a)
            article(1, qint64(a))(2, BenchCompany::code(a))(3, BenchCompany::name(a))(4, BenchCompany::barcode(a))(
                5, qint64(1 + a % Size::groups))(6, 1.0 + a % 997)
                .run();

        Insert note(db, "INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, \"SIFRA DOBAVLJACA\", "
                        "TIP_PRIMKE) VALUES (1, 2026, ?, '2026-03-01', ?, 1)");
        Insert lot(db, "INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                       "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                       "VALUES (1, 2026, ?, ?, ?, ?, ?, ?)");
        Insert line(db, "INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA, "
                        "NABAVNA_CIJENA, CIJENA, RBR_STAVKE, GRUPA_POREZA, \"POREZ_%\") "
                        "VALUES (1, 2026, ?, 'ART', ?, ?, ?, ?, ?, 'PDV', 25)");
        for (qint64 i = 0; i < size.lots(); ++i) {
            // Consecutive lots are consecutive articles: a note holds an
            // article once, and each article's lots spread over the year.
            const qint64 broj = 1 + i / Size::linesPerNote;
            const qint64 sifra = 1 + i % size.articles;
            if (i % Size::linesPerNote == 0)
                note(1, broj)(2, qint64(1001 + broj % size.partners())).run();
            const double kolicina = double(i % 7);
            const double nabavna = 1.0 + double(i % 500) / 10;
            lot(1, broj)(2, sifra)(3, kolicina)(4, kolicina)(5, nabavna)(6, nabavna * 1.3).run();
            line(1, broj)(2, sifra)(3, kolicina)(4, nabavna)(5, nabavna * 1.3)(6, 1 + i % Size::linesPerNote).run();
        }
    }
}

// Writes the year into the folder's partial company (or, without it, the
// large company's stock), gathers the planner statistics as the program
// gathers them for its own new companies, and names the file.
void generate(const QString &folder, Size size)
{
    const QString partial = folder + QStringLiteral("/firma.mdb.part");

    QElapsedTimer timer;
    timer.start();
    sqlite3 *db = nullptr;
    check(db, sqlite3_open(partial.toUtf8().constData(), &db), "open");
    // One transaction, no journal to speak of: a failed run leaves a
    // partial file that is made again next time.
    exec(db, "PRAGMA journal_mode = OFF");
    exec(db, "PRAGMA synchronous = OFF");
    exec(db, "BEGIN");
    if (size.fullYear)
        generateYear(db, size);
    else
        generateStock(db, size);
    exec(db, "COMMIT");
    exec(db, "ANALYZE");
    exec(db, "PRAGMA journal_mode = WAL");
    sqlite3_close(db);
    if (!QFile::rename(partial, folder + QStringLiteral("/firma.mdb")))
        throw std::runtime_error("cannot name the generated company");
    std::fprintf(stderr, "generated %s%d articles, %lld lots in %.1f s into %s\n",
                 size.fullYear ? "a full year beside " : "", size.articles, static_cast<long long>(size.lots()),
                 timer.elapsed() / 1000.0, qPrintable(folder));
}

} // namespace

Size sizeOf(const benchmark::State &state, int yearArgument)
{
    return {int(state.range(0)), yearArgument >= 0 && state.range(yearArgument) != 0};
}

namespace {

// The cached company as it was made, generated when missing.
QString generatedCompany(Size size)
{
    const QString folder = cacheRoot() + u'/' + cacheEntry(size);
    const QString company = folder + QStringLiteral("/firma.mdb");
    if (QFile::exists(company))
        return company;
    if (size.fullYear) {
        const QString stock = cachedCompany(Size{size.articles});
        copyInto(folder, stock, QString(stock).replace(QStringLiteral(".mdb"), QStringLiteral(".det")));
    } else {
        copyInto(folder, QStringLiteral(VELTO_PROGRAM_DIR "/velto.emp"), QStringLiteral(VELTO_PROGRAM_DIR "/det.emp"));
    }
    generate(folder, size);
    return company;
}

} // namespace

QString cachedCompany(Size size)
{
    const QString company = generatedCompany(size);
    // A company cached before a table, view or index was designed gets it
    // once a run, as the program's opening would give it, so that every copy
    // of it, on file or on the server, is of the design measured.
    static QSet<QString> designed;
    if (!designed.contains(company)) {
        db::Database db(company);
        db::addMissingDesign(db);
        designed.insert(company);
    }
    return company;
}

namespace {

// The cached companies moved onto the server, once per run, and the copies
// made of them for the benchmarks: a benchmark changes its company freely,
// so each gets its own, made from the moved one as a template (the server
// copies the files, far faster than a move).
struct ServerCompanies
{
    std::map<QString, db::ServerAddress> moved;
    std::map<QString, std::vector<db::ServerAddress>> copies;
    int made = 0;
};

ServerCompanies &serverCompanies()
{
    static ServerCompanies companies;
    return companies;
}

// How many copies of one company stay on the server: the benchmark that
// runs and the one before it, whose connections may not yet be closed.
constexpr size_t keptCopies = 2;

} // namespace

bool serverNamed()
{
    // Asked while the benchmarks register, before other files' statics are
    // made: the variable alone.
    return !qEnvironmentVariableIsEmpty("VELTO_TEST_SERVER");
}

QString serverCompany(Size size)
{
    ServerCompanies &companies = serverCompanies();
    const QString entry = cacheEntry(size);
    const QString prefix = QStringLiteral("velto_bench_%1_").arg(QCoreApplication::applicationPid());
    auto it = companies.moved.find(entry);
    if (it == companies.moved.end()) {
        const std::optional<db::ServerAddress> server
            = db::CompanyLocation::fromText(qEnvironmentVariable("VELTO_TEST_SERVER")).serverAddress();
        if (!server)
            throw std::runtime_error("VELTO_TEST_SERVER names no server");
        const db::ServerAddress address
            = server->withDatabase(prefix + QString(entry).replace(QLatin1Char('-'), QLatin1Char('_')));
        QElapsedTimer timer;
        timer.start();
        db::moveCompanyToServer(cachedCompany(size), address);
        const double moved = timer.elapsed() / 1000.0;
        // As a live server's autovacuum leaves a company's tables once it
        // has been at work: vacuumed, their visibility maps set, and
        // analysed. The copies inherit both.
        Raw(address.toString()).execute(QStringLiteral("VACUUM ANALYZE"));
        std::fprintf(stderr, "moved %s onto the server in %.1f s, vacuumed and analysed in %.1f s\n", qPrintable(entry),
            moved, timer.elapsed() / 1000.0 - moved);
        it = companies.moved.emplace(entry, address).first;
    }
    std::vector<db::ServerAddress> &copies = companies.copies[entry];
    while (copies.size() >= keptCopies) {
        db::dropServerCompany(copies.front());
        copies.erase(copies.begin());
    }
    const db::ServerAddress copy = it->second.withDatabase(QStringLiteral("%1c%2").arg(prefix).arg(++companies.made));
    db::createServerCompany(copy, it->second.database);
    copies.push_back(copy);
    return copy.toString();
}

void dropServerCompanies()
{
    ServerCompanies &companies = serverCompanies();
    for (const auto &[entry, copies] : companies.copies)
        for (const db::ServerAddress &copy : copies)
            db::dropServerCompany(copy);
    for (const auto &[entry, address] : companies.moved)
        db::dropServerCompany(address);
    companies = ServerCompanies();
}

BenchCompany::BenchCompany(Size s)
    : size(s)
{
    const QString source = cachedCompany(s);
    for (const auto &[from, to] : {std::pair{source, path()},
                                   std::pair{QString(source).replace(QStringLiteral(".mdb"), QStringLiteral(".det")),
                                             m_dir.filePath(QStringLiteral("firma.det"))}})
        if (!QFile::copy(from, to))
            throw std::runtime_error("cannot copy the cached company");
}

QString BenchCompany::path() const
{
    return m_dir.filePath(QStringLiteral("firma.mdb"));
}

QString BenchCompany::name(int article)
{
    return QStringLiteral("%1 %2 %3")
        .arg(QString::fromUtf8(nouns[size_t(article) % nouns.size()]),
             QString::fromUtf8(adjectives[size_t(article / 7) % adjectives.size()]))
        .arg(article);
}

QString BenchCompany::code(int article)
{
    return QStringLiteral("A%1").arg(article, 6, 10, QLatin1Char('0'));
}

QString BenchCompany::barcode(int article)
{
    // EAN-13: the Croatian prefix, the article, and the check digit.
    const QString digits = QStringLiteral("385%1").arg(article, 9, 10, QLatin1Char('0'));
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += digits.at(i).digitValue() * (i % 2 ? 3 : 1);
    return digits + QString::number((10 - sum % 10) % 10);
}

purchasing::NewReceivingNote purchaseNote(const QString &metoda, int multiuser)
{
    purchasing::NewReceivingNote n;
    n.skladiste = 1;
    n.godina = 2026;
    n.datum = QDate(2026, 3, 10);
    n.sifraDobavljaca = 1001;
    n.dobavljac = QStringLiteral("Dobavljač 1 d.o.o.");
    n.dokumentDobavljaca = QStringLiteral("R-1");
    n.datumDokumentaDobavljaca = n.datum;
    n.skladisnaMetoda = metoda;
    n.datumValute = n.datum;
    n.multiuser = multiuser;
    return n;
}

} // namespace velto::bench
