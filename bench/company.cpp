#include "company.h"

#include "db/servercompany.h"
#include "db/servermove.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>

#include <sqlite3.h>

#include <array>
#include <map>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace velto::bench {

namespace {

void check(sqlite3 *db, int rc, const char *what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

void exec(sqlite3 *db, const char *sql)
{
    check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr), sql);
}

// One prepared statement, bound and run once per row.
class Insert
{
public:
    Insert(sqlite3 *db, const char *sql)
        : m_db(db)
    {
        check(db, sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr), sql);
    }
    ~Insert() { sqlite3_finalize(m_stmt); }
    Insert &operator()(int i, qint64 v)
    {
        sqlite3_bind_int64(m_stmt, i, v);
        return *this;
    }
    Insert &operator()(int i, double v)
    {
        sqlite3_bind_double(m_stmt, i, v);
        return *this;
    }
    Insert &operator()(int i, const QString &v)
    {
        const QByteArray utf8 = v.toUtf8();
        sqlite3_bind_text(m_stmt, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        return *this;
    }
    void run()
    {
        check(m_db, sqlite3_step(m_stmt), "insert");
        sqlite3_reset(m_stmt);
    }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

constexpr std::array nouns{"Čokolada", "Šećer", "Džem", "Ljuta paprika", "Njoki", "Đumbir", "Kruh", "Mlijeko",
                           "Sol", "Vijak", "Matica", "Kabel", "Žarulja", "Četka", "Ćevapi", "Brašno", "Ulje",
                           "Sapun", "Papir", "Olovka", "Čaša", "Tanjur", "Žlica", "Lonac", "Jogurt"};
constexpr std::array adjectives{"bijeli", "crni", "mliječni", "domaći", "svježi", "žuti", "veliki", "mali",
                                "čvrsti", "šareni", "ljuti", "njemački"};

QString cacheRoot()
{
    const QString set = qEnvironmentVariable("VELTO_BENCH_CACHE");
    return set.isEmpty() ? QStringLiteral(VELTO_BENCH_CACHE_DIR) : set;
}

void generate(const QString &folder, Size size)
{
    QDir().mkpath(folder);
    const QString partial = folder + QStringLiteral("/firma.mdb.part");
    QFile::remove(partial);
    for (const char *name : {"velto.emp", "det.emp"}) {
        const QString target = QString::fromUtf8(name) == u"det.emp" ? folder + QStringLiteral("/firma.det") : partial;
        QFile::remove(target);
        if (!QFile::copy(QStringLiteral(VELTO_PROGRAM_DIR "/") + QString::fromUtf8(name), target))
            throw std::runtime_error("cannot copy the template");
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }

    QElapsedTimer timer;
    timer.start();
    sqlite3 *db = nullptr;
    check(db, sqlite3_open(partial.toUtf8().constData(), &db), "open");
    // One transaction, no journal to speak of: a failed run leaves a
    // partial file that is made again next time.
    exec(db, "PRAGMA journal_mode = OFF");
    exec(db, "PRAGMA synchronous = OFF");
    exec(db, "BEGIN");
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
    exec(db, "COMMIT");
    exec(db, "PRAGMA journal_mode = WAL");
    sqlite3_close(db);
    if (!QFile::rename(partial, folder + QStringLiteral("/firma.mdb")))
        throw std::runtime_error("cannot name the generated company");
    std::fprintf(stderr, "generated %d articles, %lld lots in %.1f s into %s\n", size.articles,
                 static_cast<long long>(size.lots()), timer.elapsed() / 1000.0, qPrintable(folder));
}

} // namespace

QString cachedCompany(Size size)
{
    const QString folder = cacheRoot() + QStringLiteral("/%1").arg(size.articles);
    const QString company = folder + QStringLiteral("/firma.mdb");
    if (!QFile::exists(company))
        generate(folder, size);
    return company;
}

namespace {

std::map<int, db::ServerAddress> &serverCompanies()
{
    static std::map<int, db::ServerAddress> moved;
    return moved;
}

} // namespace

bool serverNamed()
{
    // Asked while the benchmarks register, before other files' statics are
    // made: the variable alone.
    return !qEnvironmentVariableIsEmpty("VELTO_TEST_SERVER");
}

QString serverCompany(Size size)
{
    auto it = serverCompanies().find(size.articles);
    if (it == serverCompanies().end()) {
        const std::optional<db::ServerAddress> server = db::parseServerAddress(qEnvironmentVariable("VELTO_TEST_SERVER"));
        if (!server)
            throw std::runtime_error("VELTO_TEST_SERVER names no server");
        const db::ServerAddress address = server->withDatabase(
            QStringLiteral("velto_bench_%1_%2").arg(QCoreApplication::applicationPid()).arg(size.articles));
        QElapsedTimer timer;
        timer.start();
        db::moveCompanyToServer(cachedCompany(size), address);
        std::fprintf(stderr, "moved %d articles onto the server in %.1f s\n", size.articles, timer.elapsed() / 1000.0);
        it = serverCompanies().emplace(size.articles, address).first;
    }
    return it->second.toString();
}

void dropServerCompanies()
{
    for (const auto &[articles, address] : serverCompanies())
        db::dropServerCompany(address);
    serverCompanies().clear();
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
