/*
 * Carries a company into a new year in a new database, along one of two paths. PrijenosUNovuBazu
 * fills an empty company with the old one's code lists, partners, balances, articles and stock;
 * PrijenosUIstojBazi copies the whole company and adds the new year's stock within the copy. Both
 * go through uNovuBazu, which checks the request, makes the database, fills it in one transaction
 * and removes it on failure. Both then call NapraviPrimkePrijenosa, which turns the new year's
 * NABAVE rows into receipts, so those rows must be written first.
 */
#include "purchasing/yearendtransfer.h"

#include "core/money.h"
#include "core/numbering.h"
#include "db/catalog.h"
#include "db/companylock.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/detaillinks.h"
#include "db/error.h"
#include "db/serveraddress.h"
#include "db/servercompany.h"
#include "db/transaction.h"
#include "state/programfolder.h"
#include "stock/engine/linetaxgroups.h"
#include "stock/engine/tradebook.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QThread>

#include <functional>
#include <optional>

namespace velto::purchasing {

namespace {

const QString fifo = QStringLiteral("FIFO");
// The last year kept in kuna; from 2023 on the books are in euro.
constexpr int zadnjaKunskaGodina = 2022;

QString quoted(const QString &name)
{
    return u'"' + name + u'"';
}

// Rows added to one table many at a time: a statement of several rows'
// values, prepared once for a full batch.
class RowBatch
{
public:
    // A statement is sized to hold up to 900 bound values: nine columns give 100 rows, sixteen
    // give 56 (896 values). A table wider than that still gets one row per statement, and the
    // inner max keeps an empty column list from dividing by zero.
    RowBatch(db::Database &db, const QString &table, const QStringList &columns)
        : m_db(db)
        , m_head(QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table, columns.join(QStringLiteral(", "))))
        , m_row(u'(' + QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + u')')
        , m_rowsPerStatement(std::max<int>(1, 900 / std::max<int>(1, int(columns.size()))))
    {
    }
    // Rows still waiting are not written here: whoever fills a batch has to call finish, or its
    // last incomplete statement is lost.
    ~RowBatch() = default;

    void add(const QVariantList &row)
    {
        m_values << row;
        if (++m_rows == m_rowsPerStatement)
            flush();
    }
    void finish() { flush(); }

private:
    void flush()
    {
        // An empty batch sends nothing, so finish also works for a table without rows. A partly
        // filled one gets a shorter statement with just the rows it holds.
        if (m_rows == 0)
            return;
        m_db.exec(m_head + QStringList(m_rows, m_row).join(QStringLiteral(", ")), m_values);
        m_values.clear();
        m_rows = 0;
    }

    db::Database &m_db;
    QString m_head;
    QString m_row;
    int m_rowsPerStatement;
    int m_rows = 0;
    QVariantList m_values;
};

// The columns both companies' table has, as the new one names them.
QStringList sharedColumns(db::Database &from, db::Database &to, const QString &table)
{
    // Names are compared in lower case, so a difference in case does not lose a column. A column
    // that just one side has is left out, and on the new side it takes its default.
    QSet<QString> source;
    for (const db::CatalogColumn &c : db::columnsOf(from, table))
        source.insert(c.name.toLower());
    QStringList columns;
    for (const db::CatalogColumn &c : db::columnsOf(to, table))
        if (source.contains(c.name.toLower()))
            columns << quoted(c.name);
    return columns;
}

// Every row of the old company's table (those the condition picks) into
// the new company's, every column as it was.
void copyTable(db::Database &from, db::Database &to, const QString &table, const QString &where = {},
               const QVariantList &values = {})
{
    const QStringList columns = sharedColumns(from, to, table);
    // Without a shared column the SELECT below would have an empty list, so the missing table is
    // reported by name instead.
    if (columns.isEmpty())
        throw Error(QStringLiteral("Tablica %1 ne postoji u novoj bazi podataka.").arg(table));
    QSqlQuery rows = from.exec(QStringLiteral("SELECT %1 FROM %2%3")
                                   .arg(columns.join(QStringLiteral(", ")), quoted(table),
                                        where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                               values);
    RowBatch batch(to, quoted(table), columns);
    const int n = int(columns.size());
    while (rows.next()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row << rows.value(i);
        batch.add(row);
    }
    batch.finish();
}

void emptyTable(db::Database &db, const QString &table)
{
    db.exec(QStringLiteral("DELETE FROM %1").arg(quoted(table)));
}

bool naServeru(const QString &location)
{
    return db::isServerAddress(location);
}

bool postoji(const QString &location)
{
    if (!naServeru(location))
        return QFileInfo::exists(location);
    const std::optional<db::ServerAddress> address = db::parseServerAddress(location);
    return address && db::serverCompanyExists(*address);
}

// Takes away a new company whose transfer failed: the file with its
// detail database and journals, or the server database.
void ukloniNovuBazu(const QString &location) noexcept
{
    // This runs while another exception is being handled. The function is noexcept, so an
    // exception leaving it would end the program and hide the first error.
    try {
        if (naServeru(location)) {
            if (const std::optional<db::ServerAddress> address = db::parseServerAddress(location))
                db::dropServerCompany(*address);
            return;
        }
        // Two databases with four suffixes each: the file itself and the -wal, -shm and -journal
        // files SQLite can leave beside it. A leftover journal could later be taken for that of a
        // new file of the same name. Removing a file that is not there just returns false.
        for (const QString &file : {location, db::detailPathFor(location)})
            for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"),
                                          QStringLiteral("-journal")})
                QFile::remove(file + suffix);
    } catch (...) {
        // What cannot be removed stays; the error that failed the transfer
        // is the one the user sees.
    }
}

void kopirajPredlozak(const QString &name, const QString &target)
{
    const QString source = QDir(programFolder()).filePath(name);
    // QFile::copy does not overwrite, so an existing target ends in this error and keeps its
    // content.
    if (!QFile::copy(source, target))
        throw Error(QStringLiteral("Datoteku %1 nije moguće kopirati u %2.").arg(source, target));
    // The copy can take over read-only permissions from the template, and the transfer has to
    // write to it.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
}

// The new company made from the empty one, ready to be written.
void napraviPraznuBazu(const QString &location)
{
    if (naServeru(location)) {
        db::createServerCompany(*db::parseServerAddress(location));
        return;
    }
    kopirajPredlozak(QStringLiteral("velto.emp"), location);
    const QString detail = db::detailPathFor(location);
    kopirajPredlozak(QStringLiteral("det.emp"), detail);
    // This connection serves the link alone and closes with the function; uNovuBazu then opens its
    // own for the filling.
    db::Database db(location);
    db::linkDetailDatabase(db, detail);
}

const QString uUpotrebi = QStringLiteral(
    "Poduzeće je otvoreno u drugom programu. Kopija sa više godina čeka da ga ostali zatvore: "
    "zatvorite ga ondje pa ponovite prijenos.");

// A consistent copy of the whole company under the new name, taken while
// no other instance has it open (waiting up to `cekanjeMs` for them).
void kopirajBazu(const QString &stara, const QString &nova, int cekanjeMs)
{
    // The limit covers all attempts together. Both loops try first and look at the clock
    // afterwards, so even a wait of 0 makes one attempt.
    QDeadlineTimer rok(cekanjeMs);
    if (naServeru(stara)) {
        const std::optional<db::ServerAddress> from = db::parseServerAddress(stara);
        const std::optional<db::ServerAddress> to = db::parseServerAddress(nova);
        // The server makes the copy out of one of its own databases, so both addresses have to
        // name the same host and port.
        if (!from || !to || from->host != to->host || from->port != to->port)
            throw Error(QStringLiteral("Kopija sa više godina mora biti na istom poslužitelju kao poduzeće."));
        for (;;) {
            try {
                db::createServerCompany(*to, from->database);
                return;
            } catch (const db::DbError &error) {
                // The server copies a database nobody else is connected to.
                if (!error.detail().contains(QLatin1String("accessed by other users")))
                    throw;
                // The company is still in use. Once the time is up the server's own text goes
                // along as the detail; until then the next attempt follows after 200 ms.
                if (rok.hasExpired())
                    throw Error(uUpotrebi, error.detail());
            }
            QThread::msleep(200);
        }
    }
    // Held until the function returns, past both copies below. Were it released between them,
    // another instance could write in the meantime and the company and its details would be of
    // different moments.
    std::optional<db::ExclusiveUse> alone;
    for (;;) {
        try {
            alone.emplace(stara, uUpotrebi);
            break;
        } catch (const Error &) {
            // While time remains the refusal is swallowed and the attempt repeated; the last
            // refusal goes on to the caller as it is.
            if (rok.hasExpired())
                throw;
        }
        QThread::msleep(200);
    }
    QString detail;
    {
        // VACUUM INTO takes what the journal still holds, which a plain
        // file copy would miss.
        db::Database company(stara);
        // The old details are found through the company's link and not by its file name, so they
        // are copied from wherever the link points.
        detail = db::linkedDetailPath(company);
        company.exec(QStringLiteral("VACUUM INTO ?"), {nova});
    }
    const QString novaDetail = db::detailPathFor(nova);
    // A company whose detail file is missing gets an empty one from the template, so that the link
    // below has a file to point to.
    if (QFileInfo::exists(detail)) {
        db::Database details(detail, db::Database::Kind::Standalone);
        details.exec(QStringLiteral("VACUUM INTO ?"), {novaDetail});
    } else {
        kopirajPredlozak(QStringLiteral("det.emp"), novaDetail);
    }
    // The copy is of the whole company, its link to the old details included. Without a new link
    // both companies would use one detail database.
    db::Database copy(nova);
    db::linkDetailDatabase(copy, novaDetail);
}

// Runs the transfer's writing on the new company made by `make`: one
// transaction; on any failure the new company goes.
void uNovuBazu(const PrijenosUNovuGodinu &p, const std::function<void()> &make,
               const std::function<void(db::Database &)> &fill)
{
    // The check stays outside the try. It refuses a name that already exists, and inside the try
    // that refusal would make ukloniNovuBazu delete the existing company.
    provjeriPrijenos(p);
    try {
        make();
        db::Database nova(p.novaBaza);
        // Declared after the connection and so destroyed before it. On an exception both are gone
        // before the handler removes the database, which would otherwise still be open.
        db::Transaction transaction(nova);
        fill(nova);
        transaction.commit();
    } catch (...) {
        ukloniNovuBazu(p.novaBaza);
        throw;
    }
}

// A lot as it is carried.
struct Lot
{
    int skladiste = 0;
    // Stays 0 for a merged lot; under "FIFO" the lots of an article in a warehouse count from 1.
    int broj = 0;
    // The article's code in the new company, already translated from the old one.
    qint64 artikl = 0;
    double kolicina = 0;
    double privremeno = 0;
    double nabavna = 0;
    double veleprodajna = 0;
    double marza = 0;
};

// The code lists that move whole, in this order: those the empty company
// holds rows of are emptied first (of the KPI and contact kinds only all
// but the built-in 1, which stays the empty company's).
void prenesiSifarnike(db::Database &stara, db::Database &nova, int godina)
{
    const auto empty = [&](const char *table) { emptyTable(nova, QLatin1String(table)); };
    const auto copy = [&](const char *table) { copyTable(stara, nova, QLatin1String(table)); };
    // The empty company's settings go first so that they do not stand beside the copied ones. The
    // year is set after the copy, which has just brought in the old company's value.
    empty("Konfiguracija");
    copy("Konfiguracija");
    UpisiKonfiguracijuPrijenosa(nova, godina, false);
    copy("AMBALAZA");
    copy("GRUPE_A");
    empty("GRUPE_POREZA");
    copy("GRUPE_POREZA");
    // Both names come in again with the old company's partners in prenesiPartnere, under the codes
    // they have there. NapraviPrimkePrijenosa later looks up dobavljacPrijenosa by name, so an old
    // company without that partner fails at that step.
    nova.exec(QStringLiteral("DELETE FROM PARTNERI WHERE NAZIV IN (?, ?)"),
              {dobavljacPrijenosa, QStringLiteral("Kupac u maloprodaji")});
    copy("PLANER");
    empty("PODACI_FIRME");
    copy("PODACI_FIRME");
    // The copied row still names the old company's year, so this has to follow the copy.
    nova.exec(QStringLiteral("UPDATE PODACI_FIRME SET AktualnaGodina = ?"), {godina});
    copy("SKLADISTA");
    copy("USLUGE");
    // The rates are emptied and not copied. UpisiTecajPrijenosa later adds the one the receipts
    // refer to: currency 1 on the transfer date.
    empty("VALUTE_TECAJ");
    nova.exec(QStringLiteral("DELETE FROM VALUTE WHERE SIFRA = 1"));
    copy("VALUTE");
    empty("NACINI_ISPORUKE");
    copy("NACINI_ISPORUKE");
    empty("CJENICI");
    copy("CJENICI");
    empty("TIPOVI_KARTICA");
    copy("TIPOVI_KARTICA");
    // The old company's users bring their own 'admin' row if they have one; the empty company's
    // would stand in its way.
    nova.exec(QStringLiteral("DELETE FROM KORISNICI WHERE Username = 'admin'"));
    copy("KORISNICI");
    for (const char *table : {"KPI_TIPOVI_UPISA", "KONTAKTI_TIPOVI_UPISA"}) {
        // The deletion and the copy use the same condition, so kind 1 is neither removed nor
        // brought in a second time.
        nova.exec(QStringLiteral("DELETE FROM %1 WHERE SIFRA <> 1").arg(QLatin1String(table)));
        copyTable(stara, nova, QLatin1String(table), QStringLiteral("SIFRA <> 1"));
    }
}

// The partners keep their codes; a delivery method the code list no longer
// holds is left empty.
void prenesiPartnere(db::Database &stara, db::Database &nova)
{
    // A fixed list, used for both reading and writing, so values and columns stay in step. A
    // column not named here is not carried and takes its default in the new company.
    const QStringList columns{
        QStringLiteral("SIFRA"),      QStringLiteral("NAZIV"),         QStringLiteral("ADRESA"),
        QStringLiteral("MJESTO"),     QStringLiteral("TELEFON"),       QStringLiteral("OIB"),
        QStringLiteral("\"MB/JMBG\""), QStringLiteral("ZIRO_RACUN"),   QStringLiteral("OSTALO"),
        QStringLiteral("RABAT"),      QStringLiteral("ODGODA"),        QStringLiteral("IZABRAN"),
        QStringLiteral("Kupac"),      QStringLiteral("Dobavljac"),     QStringLiteral("NacinIsporuke"),
        QStringLiteral("Cjenik")};
    QSqlQuery rows = stara.exec(
        QStringLiteral("SELECT %1 FROM PARTNERI ORDER BY SIFRA").arg(columns.join(QStringLiteral(", "))));
    RowBatch batch(nova, QStringLiteral("PARTNERI"), columns);
    while (rows.next()) {
        QVariantList row;
        for (int i = 0; i < columns.size(); ++i)
            row << rows.value(i);
        batch.add(row);
    }
    // The batch has to be written out before the UPDATE, which would miss the partners still
    // waiting in it. The UPDATE compares with the new NACINI_ISPORUKE, so prenesiSifarnike has to
    // come before this function; otherwise valid delivery methods would be cleared too.
    batch.finish();
    nova.exec(QStringLiteral("UPDATE PARTNERI SET NacinIsporuke = NULL WHERE NacinIsporuke IS NOT NULL AND "
                             "NOT EXISTS (SELECT 1 FROM NACINI_ISPORUKE N WHERE N.SIFRA = PARTNERI.NacinIsporuke)"));
}

// The customers' and suppliers' balances that do not round to 0,00, as
// they stand, on the transfer date.
void prenesiPocetnaStanja(db::Database &stara, db::Database &nova, int godina, const QDate &datum)
{
    const QString opis = QStringLiteral("Početno stanje");
    // A balance lands on one side as a positive amount: 120.50 gives Duguje 120.50 and Potražuje
    // 0, while -35 gives 0 and 35. Rounding decides just the side; the amount keeps all its
    // decimals.
    const auto strane = [](double saldo) {
        return core::round2(saldo) > 0 ? std::pair{saldo, 0.0} : std::pair{0.0, -saldo};
    };
    QSqlQuery kupci = stara.exec(QStringLiteral(
        "SELECT \"Skladište\", \"Šifra kupca\", Saldo FROM \"Kartice kupaca analitika za prijenos\""));
    RowBatch kupciStanja(nova, QStringLiteral("\"PARTNERI POCETNO STANJE\""),
                         {QStringLiteral("Skladiste"), QStringLiteral("GODINA"), QStringLiteral("Partner"),
                          QStringLiteral("Datum"), QStringLiteral("Opis"), QStringLiteral("Duguje"),
                          QStringLiteral("\"Potražuje\"")});
    while (kupci.next()) {
        const double saldo = kupci.value(2).toDouble();
        // A balance of 0.004 is skipped, while 0.006 rounds to 0.01 and is carried as 0.006.
        if (core::round2(saldo) == 0)
            continue;
        const auto [duguje, potrazuje] = strane(saldo);
        kupciStanja.add({kupci.value(0), godina, kupci.value(1), datum, opis, duguje, potrazuje});
    }
    kupciStanja.finish();
    QSqlQuery dobavljaci
        = stara.exec(QStringLiteral("SELECT \"Šifra dobavljača\", Saldo FROM \"Kartice dobavljača analitika\""));
    // Supplier balances have no warehouse, but follow the same sign rule as the customers': a
    // positive balance goes to Duguje.
    RowBatch dobavljaciStanja(nova, QStringLiteral("\"DOBAVLJACI POCETNO STANJE\""),
                              {QStringLiteral("Partner"), QStringLiteral("GODINA"), QStringLiteral("Datum"),
                               QStringLiteral("Opis"), QStringLiteral("Duguje"), QStringLiteral("\"Potražuje\"")});
    while (dobavljaci.next()) {
        const double saldo = dobavljaci.value(1).toDouble();
        if (core::round2(saldo) == 0)
            continue;
        const auto [duguje, potrazuje] = strane(saldo);
        dobavljaciStanja.add({dobavljaci.value(0), godina, datum, opis, duguje, potrazuje});
    }
    dobavljaciStanja.finish();
}

// The articles take the new company's next codes in the order of their
// old ones; returns each old code's new one. Their vehicle data follow
// under the new codes.
QHash<qint64, qint64> prenesiArtikle(db::Database &stara, db::Database &nova)
{
    // Old code to new code, the key to everything that refers to an article. Codes 3, 7 and 12 may
    // become 1, 2 and 3, so bills of materials, vehicle data and stock have to be translated
    // through this map and cannot be copied as they are.
    QHash<qint64, qint64> noveSifre;
    QSqlQuery rows = stara.exec(QStringLiteral(
        "SELECT SIFRA, NAZIV, JED_M, GRUPA_A, GRUPA_P, MIN_ZAL, OPIS, NAPOMENA, PAKOVANJE, CIJENA_U_VALUTI, VALUTA, "
        "\"CARINA%\", BARKOD, BarCodeString FROM ARTIKLI ORDER BY SIFRA"));
    const QString insert = QStringLiteral(
        "INSERT INTO ARTIKLI (NAZIV, JED_M, GRUPA_A, GRUPA_P, MIN_ZAL, OPIS, REZERVIRANO, NAPOMENA, PAKOVANJE, "
        "CIJENA_U_VALUTI, VALUTA, \"CARINA%\", BARKOD, BarCodeString) "
        "VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?)");
    while (rows.next()) {
        QVariantList values;
        // Column 0 is the old code, which stays out of the INSERT. The other 13 fill the 13 marks,
        // which stand around a literal 0 for REZERVIRANO: reservations are not carried over.
        for (int i = 1; i < 14; ++i)
            values << rows.value(i);
        // Articles go in one at a time and not through a RowBatch, because each INSERT has to
        // return the code the database gave to that row.
        noveSifre.insert(rows.value(0).toLongLong(), nova.insert(insert, values));
    }
    const QStringList vozila = sharedColumns(stara, nova, QStringLiteral("ARTIKLI_VOZILA"));
    QSqlQuery podaci = stara.exec(
        QStringLiteral("SELECT %1 FROM ARTIKLI_VOZILA ORDER BY SIFRA").arg(vozila.join(QStringLiteral(", "))));
    int sifra = 0;
    // sharedColumns returns quoted names in the new company's spelling, so the code column is
    // sought with its quotes and without regard to case.
    while (sifra < vozila.size() && vozila.at(sifra).compare(QStringLiteral("\"SIFRA\""), Qt::CaseInsensitive) != 0)
        ++sifra;
    RowBatch batch(nova, QStringLiteral("ARTIKLI_VOZILA"), vozila);
    while (podaci.next()) {
        const auto it = noveSifre.constFind(podaci.value(sifra).toLongLong());
        if (it == noveSifre.constEnd())
            continue; // of an article that is gone
        QVariantList row;
        for (int i = 0; i < vozila.size(); ++i)
            row << (i == sifra ? QVariant(*it) : podaci.value(i));
        batch.add(row);
    }
    batch.finish();
    return noveSifre;
}

// Each bill of materials under its article's new code, with its parts.
void prenesiSastavnice(db::Database &stara, db::Database &nova, const QHash<qint64, qint64> &artikli)
{
    // Old bill code to new one, for the parts, which name their bill by code. A bill whose article
    // is not in the map gets no entry here, and its parts drop out with it.
    QHash<qint64, qint64> sastavnice;
    QSqlQuery bills
        = stara.exec(QStringLiteral("SELECT SIFRA_SASTAVNICE, SIFRA_ARTIKLA FROM SASTAVNICE ORDER BY SIFRA_SASTAVNICE"));
    while (bills.next()) {
        const auto artikl = artikli.constFind(bills.value(1).toLongLong());
        if (artikl == artikli.constEnd())
            continue;
        sastavnice.insert(bills.value(0).toLongLong(),
                          nova.insert(QStringLiteral("INSERT INTO SASTAVNICE (SIFRA_ARTIKLA) VALUES (?)"), {*artikl}));
    }
    QSqlQuery parts = stara.exec(QStringLiteral("SELECT SIFRA_SASTAVNICE, SIFRA_DIJELA, KOLICINA FROM STAVKE_SASTAVNICA "
                                                "ORDER BY SIFRA_SASTAVNICE, SIFRA_DIJELA"));
    RowBatch batch(nova, QStringLiteral("STAVKE_SASTAVNICA"),
                   {QStringLiteral("SIFRA_SASTAVNICE"), QStringLiteral("SIFRA_DIJELA"), QStringLiteral("KOLICINA")});
    while (parts.next()) {
        const auto bill = sastavnice.constFind(parts.value(0).toLongLong());
        const auto dio = artikli.constFind(parts.value(1).toLongLong());
        // A part needs both its bill and its own article in the new company; if either is gone,
        // the line is left out without an error.
        if (bill != sastavnice.constEnd() && dio != artikli.constEnd())
            batch.add({*bill, *dio, parts.value(2)});
    }
    batch.finish();
}

// The order matters to the callers: prenesiZalihe adds its values and prenesiZaliheUIstojBazi
// lists its SELECT expressions by position. A column added here needs its place in the row writer
// and in both of those SELECTs.
const QStringList lotColumns{QStringLiteral("SKLADISTE"),           QStringLiteral("GODINA"),
                             QStringLiteral("BROJ_PRIMKE"),         QStringLiteral("SIFRA_ARTIKLA"),
                             QStringLiteral("KOLICINA"),            QStringLiteral("KOLICINA_PRIVREMENO"),
                             QStringLiteral("\"NABAVNA CIJENA\""),  QStringLiteral("\"VELEPRODAJNA CIJENA\""),
                             QStringLiteral("MALOPRODAJNA_MARZA")};

// The lots of the year being posted as the new year's, under the articles'
// new codes: under "FIFO" each lot, the k-th of its article in its
// warehouse numbered k; under the other methods one lot of number 0 a
// warehouse and article, merged lot by lot as the stock method keeps them
// (quantity-weighted prices; lots that come to nothing keep the prices they
// had, and the margin is the latest lot's).
void prenesiZalihe(db::Database &stara, db::Database &nova, const PrijenosUNovuGodinu &p, int godina,
                   const QHash<qint64, qint64> &artikli)
{
    // The ordering makes one pass enough: the rows of one warehouse and article stand together, by
    // rising receipt number. Numbering, merging and the choice of the last margin all rest on it.
    QSqlQuery rows = stara.exec(QStringLiteral("SELECT SKLADISTE, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                               "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", "
                                               "MALOPRODAJNA_MARZA FROM NABAVE WHERE GODINA = ? "
                                               "ORDER BY SKLADISTE, SIFRA_ARTIKLA, BROJ_PRIMKE"),
                                {p.staraGodina});
    const bool poLotovima = p.skladisnaMetoda == fifo;
    RowBatch batch(nova, QStringLiteral("NABAVE"), lotColumns);
    const auto write = [&](const Lot &l) {
        batch.add({l.skladiste, godina, l.broj, l.artikl, l.kolicina, l.privremeno, l.nabavna, l.veleprodajna,
                   l.marza});
    };
    std::optional<Lot> current;
    qint64 staraSifra = -1;
    while (rows.next()) {
        const qint64 sifra = rows.value(2).toLongLong();
        const auto artikl = artikli.constFind(sifra);
        // Stock is not left out quietly, unlike vehicle data or a bill of materials: the new year
        // would then open with less stock than the old one closed with. The error ends the whole
        // transfer.
        if (artikl == artikli.constEnd())
            throw Error(QStringLiteral("Zaliha artikla šifre %1 u skladištu %2 ne može se prenijeti: toga artikla "
                                       "nema među artiklima.")
                            .arg(sifra)
                            .arg(rows.value(0).toInt()));
        Lot lot{rows.value(0).toInt(), 0, *artikl, rows.value(3).toDouble(), rows.value(4).toDouble(),
                rows.value(5).toDouble(), rows.value(6).toDouble(), rows.value(7).toDouble()};
        // staraSifra still holds the previous row's code at this point, so it may be updated only
        // after this comparison.
        const bool same = current && current->skladiste == lot.skladiste && staraSifra == sifra;
        staraSifra = sifra;
        if (poLotovima) {
            // Lots 4, 9 and 17 of an article in one warehouse become 1, 2 and 3, and the next
            // article starts again at 1. These numbers later become receipt numbers.
            lot.broj = same ? current->broj + 1 : 1;
            write(lot);
            current = lot;
            continue;
        }
        if (!same) {
            // A new warehouse or article begins, so the finished sum is written and the next one
            // starts from its first lot.
            if (current)
                write(*current);
            current = lot;
            continue;
        }
        Lot &n = *current;
        const double zbroj = n.kolicina + lot.kolicina;
        // 10 pieces at 2.00 and 30 at 4.00 give 40 at (20 + 120) / 40 = 3.50. With 5 and -5 the
        // sum is zero and the division is skipped. Rounding also catches a tiny residue, which as
        // a divisor would throw the price far off.
        if (core::round10(zbroj) != 0) {
            n.nabavna = (n.nabavna * n.kolicina + lot.nabavna * lot.kolicina) / zbroj;
            n.veleprodajna = (n.veleprodajna * n.kolicina + lot.veleprodajna * lot.kolicina) / zbroj;
        }
        n.marza = lot.marza;
        // Both prices above are weighted with the quantity from before this lot, so the sum is
        // stored after them.
        n.kolicina = zbroj;
        n.privremeno += lot.privremeno;
    }
    // No further row pushes the last sum out, so it is written here. Under "FIFO" the loop has
    // written each lot already, and current served just the numbering.
    if (current && !poLotovima)
        write(*current);
    batch.finish();
}

// The lots of the year being posted as the new year's in the same company,
// by statement: under "FIFO" each lot, numbered k for the k-th of its
// article in its warehouse; otherwise one lot a warehouse and article
// (prices weighted by quantity, the highest when the quantities come to
// nothing; the highest margin).
void prenesiZaliheUIstojBazi(db::Database &db, const PrijenosUNovuGodinu &p, int godina)
{
    const QString into = QStringLiteral("INSERT INTO NABAVE (%1) ").arg(lotColumns.join(QStringLiteral(", ")));
    // The numbering gives the same result as the counter in prenesiZalihe: lots 4, 9 and 17 become
    // 1, 2 and 3. Article codes stay as they are, since the company is a copy. The statement reads
    // the table it writes to, and the condition on the old year keeps the new rows out of its
    // source.
    if (p.skladisnaMetoda == fifo) {
        db.exec(into
                    + QStringLiteral("SELECT SKLADISTE, ?, ROW_NUMBER() OVER (PARTITION BY SKLADISTE, SIFRA_ARTIKLA "
                                     "ORDER BY BROJ_PRIMKE), SIFRA_ARTIKLA, KOLICINA, KOLICINA_PRIVREMENO, "
                                     "\"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", MALOPRODAJNA_MARZA "
                                     "FROM NABAVE WHERE GODINA = ?"),
                {godina, p.staraGodina});
        return;
    }
    // With a sum of zero there is nothing to weight by, and the CASE avoids the division. Lots of
    // 10 at 2.00 and -10 at 3.00 then give 3.00, the higher price, where prenesiZalihe would keep
    // the 2.00 of the first lot.
    const QString nothing = QStringLiteral("ROUND(CAST(SUM(KOLICINA) AS NUMERIC), 10) = 0");
    // The first mark is the new year, as a value in the SELECT; the second is the old year in the
    // condition. The one arg call fills %1 in both CASE expressions.
    db.exec(into
                + QStringLiteral("SELECT SKLADISTE, ?, 0, SIFRA_ARTIKLA, SUM(KOLICINA), SUM(KOLICINA_PRIVREMENO), "
                                 "CASE WHEN %1 THEN MAX(\"NABAVNA CIJENA\") "
                                 "ELSE SUM(KOLICINA * \"NABAVNA CIJENA\") / SUM(KOLICINA) END, "
                                 "CASE WHEN %1 THEN MAX(\"VELEPRODAJNA CIJENA\") "
                                 "ELSE SUM(KOLICINA * \"VELEPRODAJNA CIJENA\") / SUM(KOLICINA) END, "
                                 "MAX(MALOPRODAJNA_MARZA) FROM NABAVE WHERE GODINA = ? "
                                 "GROUP BY SKLADISTE, SIFRA_ARTIKLA")
                      .arg(nothing),
            {godina, p.staraGodina});
}

// An unknown (null) debt is not a paid one. A residue such as 5.5e-17 left by floating-point sums
// rounds to zero and counts as paid, while a debt of 0.01 does not.
bool placen(const QVariant &dug)
{
    return !dug.isNull() && core::round10(dug.toDouble()) == 0;
}

} // namespace

void provjeriDatumPrijenosa(const PrijenosUNovuGodinu &p)
{
    if (!p.datum.isValid() || p.datum.year() < 1900 || p.datum.year() > 9999)
        throw Error(QStringLiteral("Datum prijenosa nije ispravan."));
    const int godina = p.datum.year();
    // The same year is refused apart from an earlier one so that each gets its own message. Past
    // both checks the new year is the later one, which the statements that read and write NABAVE
    // within one database rely on.
    if (godina == p.staraGodina)
        throw Error(QStringLiteral("Nova i stara godina nesmiju biti iste. Pokušajte ponovno sa drugim datumom."));
    if (godina < p.staraGodina)
        throw Error(QStringLiteral("Prijenos se radi u godinu nakon godine koja se knjiži (%1). Pokušajte ponovno "
                                   "sa drugim datumom.")
                        .arg(p.staraGodina));
    // Amounts are carried as they stand, without conversion, so the two years have to share a
    // currency: 2021 to 2022 and 2023 to 2024 pass, 2022 to 2023 is refused.
    if (p.staraGodina <= zadnjaKunskaGodina && godina > zadnjaKunskaGodina)
        throw Error(QStringLiteral("Godina %1 vodi se u kunama, a godina %2 u eurima. Prijenos iz kuna u eure "
                                   "(7,53450 kn = 1 EUR) još nije moguć.")
                        .arg(p.staraGodina)
                        .arg(godina));
}

void provjeriPrijenos(const PrijenosUNovuGodinu &p)
{
    provjeriDatumPrijenosa(p);
    if (p.novaBaza.trimmed().isEmpty())
        throw Error(QStringLiteral("Upišite ime nove datoteke."));
    // Absolute paths make a relative and a full spelling of one file equal. Server addresses have
    // no such form and are compared as text below.
    const bool istaDatoteka = !naServeru(p.novaBaza) && !naServeru(p.staraBaza)
                              && QFileInfo(p.novaBaza).absoluteFilePath() == QFileInfo(p.staraBaza).absoluteFilePath();
    // The comparisons come before postoji, so a name equal to the old one is refused without a
    // look at the disk or the server.
    if (istaDatoteka || p.novaBaza == p.staraBaza || postoji(p.novaBaza))
        throw Error(QStringLiteral("Za novu datoteku morate izabrati novo ime !"));
}

void UpisiKonfiguracijuPrijenosa(db::Database &db, int godina, bool viseGodina)
{
    // Both values are stored as text, the year included. These are updates, so the two named rows
    // have to exist already; a missing one is not added.
    const QString sql = QStringLiteral("UPDATE Konfiguracija SET Vrijednost = ? WHERE Naziv = ?");
    db.exec(sql, {QString::number(godina), QStringLiteral("Godina koja se knjiži")});
    db.exec(sql, {viseGodina ? QStringLiteral("DA") : QStringLiteral("NE"), QStringLiteral("Baza sa više godina")});
}

void UpisiTecajPrijenosa(db::Database &db, const QDate &datum)
{
    // A rate already entered for that day is left as it is. The receipts are written in currency 1
    // with this date as DATUM_VALUTE, and a new company has no rates until this runs.
    if (db.scalar(QStringLiteral("SELECT 1 FROM VALUTE_TECAJ WHERE SIFRA = 1 AND DATUM = ?"), {datum}).isNull())
        db.exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (1, ?, 1)"), {datum});
}

int NapraviPrimkePrijenosa(db::Database &db, int godina, const QDate &datum, const QString &skladisnaMetoda)
{
    // The receipts need a supplier, who is found by name because the code differs from company to
    // company. Without one nothing has been written yet when the error is thrown.
    const QVariant dobavljac
        = db.scalar(QStringLiteral("SELECT SIFRA FROM PARTNERI WHERE NAZIV = ? ORDER BY SIFRA"), {dobavljacPrijenosa});
    if (dobavljac.isNull())
        throw Error(QStringLiteral("Nema partnera \"%1\": primke prijenosa ne mogu se napraviti.").arg(dobavljacPrijenosa));
    const bool poLotovima = skladisnaMetoda == fifo;
    QList<int> skladista;
    // The warehouses are taken from the new year's lots, so one without stock gets no receipt, and
    // a year without lots gives a result of 0.
    QSqlQuery q = db.exec(QStringLiteral("SELECT DISTINCT SKLADISTE FROM NABAVE WHERE GODINA = ? ORDER BY SKLADISTE"),
                          {godina});
    while (q.next())
        skladista << q.value(0).toInt();
    // One statement turns the lots of one number in one warehouse into receipt lines. A lot of 10
    // bought at 80 and sold at 100 gets a margin of (100 / 80 - 1) * 100 = 25 %, a margin amount
    // of 200 and a VRIJEDNOST of 1000. A purchase price of 0 gives 0 % and so avoids the division.
    // ARTIKLI serves just the order by name, and the LEFT JOIN keeps a lot even without its
    // article.
    const QString items = QStringLiteral(
        "INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA, FAKTURNA_CIJENA, "
        "NETTO_FAKTURNA_CIJENA, NABAVNA_CIJENA, FAKTURNA_VRIJEDNOST, NETTO_FAKTURNA_VRIJEDNOST, NABAVNA_VRIJEDNOST, "
        "\"RABAT_%\", RABAT_IZNOS, \"CARINA_%\", CARINA_IZNOS, \"SPEDICIJA_%\", SPEDICIJA_IZNOS, \"ZTR_%\", ZTR_IZNOS, "
        "\"RUC_%\", RUC_IZNOS, CIJENA, VRIJEDNOST, MALOPRODAJNA_MARZA, RBR_STAVKE) "
        "SELECT N.SKLADISTE, N.GODINA, ?, 'ART', N.SIFRA_ARTIKLA, N.KOLICINA, N.\"NABAVNA CIJENA\", "
        "N.\"NABAVNA CIJENA\", N.\"NABAVNA CIJENA\", N.KOLICINA * N.\"NABAVNA CIJENA\", "
        "N.KOLICINA * N.\"NABAVNA CIJENA\", N.KOLICINA * N.\"NABAVNA CIJENA\", 0, 0, 0, 0, 0, 0, 0, 0, "
        "CASE WHEN N.\"NABAVNA CIJENA\" <> 0 THEN (N.\"VELEPRODAJNA CIJENA\" / N.\"NABAVNA CIJENA\" - 1) * 100 "
        "ELSE 0 END, N.KOLICINA * (N.\"VELEPRODAJNA CIJENA\" - N.\"NABAVNA CIJENA\"), N.\"VELEPRODAJNA CIJENA\", "
        "N.KOLICINA * N.\"VELEPRODAJNA CIJENA\", N.MALOPRODAJNA_MARZA, "
        "ROW_NUMBER() OVER (ORDER BY %1, N.SIFRA_ARTIKLA) "
        "FROM NABAVE N LEFT JOIN ARTIKLI A ON A.SIFRA = N.SIFRA_ARTIKLA "
        "WHERE N.SKLADISTE = ? AND N.GODINA = ? AND N.BROJ_PRIMKE = ?")
                              .arg(db::croatianOrder(QStringLiteral("A.NAZIV")));
    int made = 0;
    for (const int skladiste : skladista) {
        // The number the next receipt would get, with 1 meaning that the warehouse has no receipt
        // in this year yet.
        const int prvi = core::NoviBrojPrimke(db, skladiste, godina, 1);
        QList<int> lotovi; // the lots' numbers, one note each
        if (poLotovima) {
            QSqlQuery numbers = db.exec(QStringLiteral("SELECT DISTINCT BROJ_PRIMKE FROM NABAVE WHERE SKLADISTE = ? "
                                                       "AND GODINA = ? ORDER BY BROJ_PRIMKE"),
                                        {skladiste, godina});
            while (numbers.next())
                lotovi << numbers.value(0).toInt();
            // The lots carry their notes' numbers: the year holds no note yet.
            if (prvi != 1)
                throw Error(QStringLiteral("Skladište %1 već ima primke u godini %2.").arg(skladiste).arg(godina));
        } else {
            // The transfer has merged the lots under number 0, so a warehouse gets a single
            // receipt.
            lotovi << 0;
        }
        for (const int lot : lotovi) {
            // Under "FIFO" the receipt takes the lot's number, which ties the two together. A
            // merged lot keeps 0 in NABAVE while its receipt gets the next number, so the items
            // statement is given both: broj to write and lot to search by.
            const int broj = poLotovima ? lot : prvi;
            // The receipt is written before its trade book row and has to name it, so the number
            // is asked for in advance.
            const int rbr = stock::NoviRbrKnjigeVeleprodaje(db, skladiste, godina);
            db.exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, \"SIFRA DOBAVLJACA\", "
                                   "\"DOKUMENT DOBAVLJACA\", \"DATUM DOKUMENTA DOBAVLJACA\", RBR_TK, SkladisnaMetoda, "
                                   "VALUTA, DATUM_VALUTE, TIP_PRIMKE) VALUES (?, ?, ?, ?, ?, 'Prijenos', ?, ?, ?, 1, ?, 1)"),
                    {skladiste, godina, broj, datum, dobavljac, datum, rbr, skladisnaMetoda, datum});
            db.exec(items, {broj, skladiste, godina, lot});
            // The sum is of VRIJEDNOST, quantity times wholesale price: 1000 and not 800 for the
            // lot of 10 bought at 80 and sold at 100.
            const double nabava = db.scalar(QStringLiteral("SELECT COALESCE(SUM(VRIJEDNOST), 0) FROM STAVKE_PRIMKI "
                                                           "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                                                           "AND TIP_STAVKE = 'ART'"),
                                            {skladiste, godina, broj})
                                      .toDouble();
            stock::TradeBookRow row;
            row.skladiste = skladiste;
            row.godina = godina;
            row.tipDokumenta = QStringLiteral("PRIMKA");
            row.brojDokumenta = broj;
            row.datum = datum;
            row.opis = QStringLiteral("PRIMKA %1 - PRIJENOS").arg(broj);
            row.nabavaVrijednost = nabava;
            const int upisan = stock::appendWholesaleRow(db, row);
            // The book reports the number it really gave the row. If that is not the expected one,
            // the receipt is corrected, or it would point to another row.
            if (upisan != rbr)
                db.exec(QStringLiteral("UPDATE PRIMKE SET RBR_TK = ? WHERE SKLADISTE = ? AND GODINA = ? AND "
                                       "\"BROJ PRIMKE\" = ?"),
                        {upisan, skladiste, godina, broj});
            ++made;
        }
    }
    // Runs once, after the lines of all the receipts are in, as it works on the table and not on a
    // single receipt.
    stock::DopuniPorezneGrupe(db, QStringLiteral("STAVKE_PRIMKI"));
    return made;
}

int ObrisiPlaceneRacune(db::Database &db)
{
    int deleted = 0;
    // The key parts are kept as QVariant, just as the query gave them, so they go back into the
    // conditions without conversion. Outgoing invoices use all four, incoming ones the first
    // three.
    struct Key
    {
        QVariant a, b, c, d;
    };
    // The paid invoices are gathered before the first deletion, so that deleting does not change
    // the result still being read.
    QList<Key> izlazni;
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"Skladište\", IRA, GODINA, Broj, Dug FROM \"Query računi\""));
    while (q.next())
        if (placen(q.value(4)))
            izlazni.append({q.value(0), q.value(1), q.value(2), q.value(3)});
    for (const Key &r : izlazni) {
        // The same four values serve NAPLATA and RACUNI, which spell the columns differently; both
        // conditions therefore have to keep this order.
        const QVariantList key{r.a, r.b, r.c, r.d};
        const QString where
            = QStringLiteral(" WHERE \"Skladište\" = ? AND IRA = ? AND Godina = ? AND \"Broj računa\" = ?");
        QSqlQuery naplate = db.exec(QStringLiteral("SELECT Iznos, \"Sifra uplate\" FROM NAPLATA") + where, key);
        QList<std::pair<double, QVariant>> uplate;
        while (naplate.next())
            uplate.append({naplate.value(0).toDouble(), naplate.value(1)});
        // A payment that paid this invoice alone goes with it; one spread
        // over several invoices is larger than any one closing row and stays.
        for (const auto &[iznos, sifra] : uplate) {
            if (sifra.isNull())
                continue;
            // A closing row of 100 takes away a payment of 100. A payment of 250 with rows of 100
            // and 150 differs from each by more than zero and stays. If the payment is already
            // gone the result is null and nothing is deleted.
            const QVariant uplata = db.scalar(QStringLiteral("SELECT Iznos FROM UPLATE WHERE Sifra = ?"), {sifra});
            if (!uplata.isNull() && core::round10(uplata.toDouble() - iznos) == 0)
                db.exec(QStringLiteral("DELETE FROM UPLATE WHERE Sifra = ?"), {sifra});
        }
        // The closing rows may go only now, since they hold the payment codes needed above.
        db.exec(QStringLiteral("DELETE FROM NAPLATA") + where, key);
        db.exec(QStringLiteral("DELETE FROM RACUNI WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? AND "
                               "\"BROJ RACUNA\" = ?"),
                key);
        ++deleted;
    }
    QList<Key> ulazni;
    q = db.exec(QStringLiteral("SELECT URA, Godina, \"Redni broj\", \"Dug:\" FROM \"Query UFA dugovi1\""));
    while (q.next())
        if (placen(q.value(3)))
            ulazni.append({q.value(0), q.value(1), q.value(2), {}});
    for (const Key &r : ulazni) {
        // The incoming half repeats the steps with PLACANJA, UPLATE_URA and the book of incoming
        // invoices. The third value is "Redni broj" there and "Redni broj knjige UFA" in PLACANJA.
        const QVariantList key{r.a, r.b, r.c};
        const QString where = QStringLiteral(" WHERE URA = ? AND GODINA = ? AND \"Redni broj knjige UFA\" = ?");
        QSqlQuery placanja = db.exec(QStringLiteral("SELECT Iznos, \"Sifra uplate URA\" FROM PLACANJA") + where, key);
        QList<std::pair<double, QVariant>> uplate;
        while (placanja.next())
            uplate.append({placanja.value(0).toDouble(), placanja.value(1)});
        for (const auto &[iznos, sifra] : uplate) {
            if (sifra.isNull())
                continue;
            const QVariant uplata = db.scalar(QStringLiteral("SELECT Iznos FROM UPLATE_URA WHERE Sifra = ?"), {sifra});
            if (!uplata.isNull() && core::round10(uplata.toDouble() - iznos) == 0)
                db.exec(QStringLiteral("DELETE FROM UPLATE_URA WHERE Sifra = ?"), {sifra});
        }
        db.exec(QStringLiteral("DELETE FROM PLACANJA") + where, key);
        db.exec(QStringLiteral("DELETE FROM KNJIGE_ULAZNIH_RACUNA WHERE URA = ? AND GODINA = ? AND \"Redni broj\" = ?"),
                key);
        ++deleted;
    }
    // Counts the invoices of both kinds, not the payments or closing rows deleted with them.
    return deleted;
}

void PrijenosUNovuBazu(const PrijenosUNovuGodinu &p)
{
    const int godina = p.datum.year();
    uNovuBazu(p, [&] { napraviPraznuBazu(p.novaBaza); },
              [&](db::Database &nova) {
                  // The old company is opened for reading alone, so this path leaves it unchanged
                  // whatever happens.
                  db::Database stara(p.staraBaza, db::Database::Kind::Company, db::Database::Access::ReadOnly);
                  // The order carries dependencies: partners need the delivery methods from the
                  // code lists, bills and stock need the map of article codes, and the receipts
                  // need the supplier among the partners and the new year's lots.
                  prenesiSifarnike(stara, nova, godina);
                  prenesiPartnere(stara, nova);
                  prenesiPocetnaStanja(stara, nova, godina, p.datum);
                  const QHash<qint64, qint64> artikli = prenesiArtikle(stara, nova);
                  prenesiSastavnice(stara, nova, artikli);
                  prenesiZalihe(stara, nova, p, godina, artikli);
                  UpisiTecajPrijenosa(nova, p.datum);
                  NapraviPrimkePrijenosa(nova, godina, p.datum, p.skladisnaMetoda);
              });
}

void PrijenosUIstojBazi(const PrijenosUNovuGodinu &p)
{
    const int godina = p.datum.year();
    // The writing below goes to the copy, so the old company keeps its state even where paid
    // invoices are deleted. The copying may wait up to cekanjeMs for others to close the company.
    uNovuBazu(p, [&] { kopirajBazu(p.staraBaza, p.novaBaza, p.cekanjeMs); },
              [&](db::Database &kopija) {
                  // Either lots or receipts in the target year are enough to refuse. Otherwise the
                  // old year's stock would be added to what is already there and counted twice.
                  // The error also removes the copy just made.
                  if (kopija.scalar(QStringLiteral("SELECT 1 FROM NABAVE WHERE GODINA = ? UNION ALL "
                                                   "SELECT 1 FROM PRIMKE WHERE GODINA = ?"),
                                    {godina, godina})
                          .isValid())
                      throw Error(QStringLiteral("U godini %1 već postoje primke ili zalihe: poduzeće je već "
                                                 "preneseno u tu godinu.")
                                      .arg(godina));
                  UpisiKonfiguracijuPrijenosa(kopija, godina, true);
                  // The lots come before the receipts, which are made by reading them back.
                  prenesiZaliheUIstojBazi(kopija, p, godina);
                  UpisiTecajPrijenosa(kopija, p.datum);
                  NapraviPrimkePrijenosa(kopija, godina, p.datum, p.skladisnaMetoda);
                  // The deletion runs in the same transaction as the rest, so a failure here
                  // undoes the transfer as a whole.
                  if (p.obrisiPlaceneRacune)
                      ObrisiPlaceneRacune(kopija);
              });
}

} // namespace velto::purchasing
