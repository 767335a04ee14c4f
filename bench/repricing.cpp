// The average-price replay after a changed receiving-note item, beside the
// raw statements that write the same rows.
//
// The bench company holds every article under FIFO with no later
// documents. Its copy is given, for one article, the year the replay walks:
// the article's ten notes posted under "Prosječna cijena" in trade-book
// order with one lot 0, and between each two receipts the invoices,
// transfers and write-offs that took goods from it; besides, two hundred
// thousand invoice lines and fifty thousand transfer lines of other
// articles that the replay must not read. The changed item is the second
// last receipt, a month back; its purchase price changes, which every
// stretch of documents after the first receipt takes over.

#include "company.h"
#include "measure.h"

#include "db/database.h"
#include "db/transaction.h"
#include "stock/engine/itemchange.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <climits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace velto::bench::repricing {

namespace {

constexpr int article = 4242;
constexpr int receipts = 10;
// Counted from 0, so 8 is the ninth receipt, at trade-book number 8001; one more receipt follows
// it.
constexpr int changedReceipt = receipts - 2;
constexpr double receivedQuantity = 100;

// Trade-book number of receipt k: 1, 1001 and so on to 9001. The 999 free numbers after a receipt
// hold its stretch of documents. Their offsets in giveTheArticleAYear() reach 701, so none passes
// the next receipt; a larger offset must stay below 1000.
int receiptRbr(int k)
{
    return 1 + k * 1000;
}

// One raw connection with its statements prepared once.
class RawConnection
{
public:
    explicit RawConnection(const QString &path)
    {
        if (sqlite3_open(path.toUtf8().constData(), &m_db) != SQLITE_OK)
            throw std::runtime_error("cannot open the company");
    }
    // Statements go before the connection, since sqlite3_close() refuses to close while one is
    // still open. An entry left null by a failed prepare does no harm, as finalizing null does
    // nothing.
    ~RawConnection()
    {
        for (auto &[sql, stmt] : m_statements)
            sqlite3_finalize(stmt);
        sqlite3_close(m_db);
    }
    // For statements without values, such as BEGIN and ROLLBACK; nothing is kept prepared for
    // them.
    void exec(const char *sql)
    {
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sql) + ": " + sqlite3_errmsg(m_db));
    }
    // Runs one statement with numeric values; each row read goes to the
    // callback.
    template <typename Row = std::nullptr_t>
    void run(const std::string &sql, const std::vector<double> &values, Row row = nullptr)
    {
        // The SQL text is the key. A new text gets a null entry, which is prepared through the
        // reference and stays in the map, so later calls with the same text skip the preparing.
        // Values therefore belong in the parameters, not in the text.
        sqlite3_stmt *&stmt = m_statements[sql];
        if (!stmt && sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(m_db));
        // SQLite counts parameters from 1. Whole numbers such as 4242 are exact in a double, and
        // SQLite compares integers and reals by value.
        for (size_t i = 0; i < values.size(); ++i)
            sqlite3_bind_double(stmt, int(i + 1), values[i]);
        int rc;
        // Without a callback Row is nullptr_t, which can't be called, so the call is left out at
        // compile time; the statement is still stepped to its end.
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            if constexpr (!std::is_same_v<Row, std::nullptr_t>)
                row(stmt);
        // Reset before the error check, so that a failed statement too is ready for its next use
        // and no longer holds the transaction open. The result of the last step is kept in rc for
        // the check.
        sqlite3_reset(stmt);
        if (rc != SQLITE_DONE)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(m_db));
    }

private:
    sqlite3 *m_db = nullptr;
    // Owned here, one for each distinct SQL text, until the destructor finalizes them.
    std::map<std::string, sqlite3_stmt *> m_statements;
};

// The notes that hold the article's ten lots (the generator puts lot i of
// the company on note 1 + i / 100, article 1 + i % articles).
int noteOfReceipt(const Size &size, int k)
{
    // Lot i of the article is article - 1 + k * articles. With 100 000 articles and 100 lines a
    // note, receipt 0 is lot 4241 on note 43, and receipt 8 is lot 804241 on note 8043.
    return 1 + (article - 1 + k * size.articles) / Size::linesPerNote;
}

// Runs once, before the program's connection is opened, and commits, so that both sides start from
// the same rows. One transaction around it all saves a commit for each of the many inserts.
void giveTheArticleAYear(RawConnection &raw, const Size &size)
{
    raw.exec("BEGIN");
    // The FIFO lots go first; the single lot 0 that replaces them is written after the loop, when
    // the remaining stock is known.
    raw.run("DELETE FROM NABAVE WHERE SKLADISTE = 1 AND GODINA = 2026 AND SIFRA_ARTIKLA = ?", { article });
    double stock = 0;
    // One running number for invoices, transfers and write-offs together. A stretch uses 37, so
    // after ten receipts it stands at 370 and the other articles' documents can start at 371
    // without meeting these.
    int number = 0;
    for (int k = 0; k < receipts; ++k) {
        const double broj = noteOfReceipt(size, k);
        const double rbr = receiptRbr(k);
        raw.run("UPDATE PRIMKE SET SkladisnaMetoda = 'Prosječna cijena', RBR_TK = ? "
                "WHERE SKLADISTE = 1 AND GODINA = 2026 AND \"BROJ PRIMKE\" = ?",
            { rbr, broj });
        // The purchase price rises by 0.1 a receipt, from 5.0 to 5.9, so the average moves at each
        // one; the changed receipt starts at 5.8. The selling price stays 10.
        raw.run("UPDATE STAVKE_PRIMKI SET KOLICINA = ?, NABAVNA_CIJENA = ?, NABAVNA_VRIJEDNOST = ?, CIJENA = 10, "
                "VRIJEDNOST = ? WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_PRIMKE = ? AND TIP_STAVKE = 'ART' "
                "AND SIFRA = ?",
            { receivedQuantity, 5 + k * 0.1, receivedQuantity * (5 + k * 0.1), receivedQuantity * 10, broj, article });
        stock += receivedQuantity;
        // 30 invoices of 2 pieces, 5 transfers and 2 write-offs of one.
        for (int j = 0; j < 30; ++j, ++number) {
            // Invoices take the offsets 10 to 300 after the receipt, transfers 500 to 504 and
            // write-offs 700 and 701.
            raw.run("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", RBR_TK) VALUES (1, 1, 2026, ?, ?)",
                { double(number + 1), rbr + 10 + j * 10 });
            raw.run("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, "
                    "KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA_BEZ_RABATA, VRIJEDNOST_BEZ_RABATA, "
                    "RBR_STAVKE) VALUES (1, 1, 2026, ?, 'ART', ?, 0, 2, 5, 10, 10, 20, 1)",
                { double(number + 1), article });
        }
        for (int j = 0; j < 5; ++j, ++number) {
            raw.run("INSERT INTO MEDUSKLADISNICE (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, RBR_TK) "
                    "VALUES (1, 2026, ?, ?)",
                { double(number + 1), rbr + 500 + j });
            raw.run("INSERT INTO STAVKE_MEDUSKLADISNICA (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, SIFRA_ARTIKLA, "
                    "BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST) "
                    "VALUES (1, 2026, ?, ?, 0, 1, 5, 5, 10, 10)",
                { double(number + 1), article });
        }
        for (int j = 0; j < 2; ++j, ++number) {
            raw.run("INSERT INTO RASHODI (SKLADISTE, GODINA, BROJ_RASHODA, RBR_TK) VALUES (1, 2026, ?, ?)",
                { double(number + 1), rbr + 700 + j });
            raw.run("INSERT INTO STAVKE_RASHODA (SKLADISTE, GODINA, BROJ_RASHODA, SIFRA_ARTIKLA, BROJ_PRIMKE, "
                    "KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST) "
                    "VALUES (1, 2026, ?, ?, 0, 1, 5, 5, 10, 10)",
                { double(number + 1), article });
        }
        // Each stretch takes out 67 of the 100 pieces received, so 33 stay, and 330 are left after
        // ten receipts. The stock never falls below zero.
        stock -= 30 * 2 + 5 + 2;
    }
    raw.run("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, KOLICINA_PRIVREMENO, "
            "\"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") VALUES (1, 2026, 0, ?, ?, ?, 5, 10)",
        { article, stock, stock });
    // Other articles' sales and transfers, numbered after the article's.
    raw.run("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 20000) "
            "INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", RBR_TK) "
            "SELECT 1, 1, 2026, ? + x, x % 10000 FROM n",
        { double(number) });
    // Ten lines an invoice, on the 20 000 headers just written. The last condition drops lines
    // that fall on the measured article, which would otherwise count as its sales: with 100 000
    // articles that is 2 of the 200 000.
    raw.run("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < 199999) "
            "INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, "
            "KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, RBR_STAVKE) "
            "SELECT 1, 1, 2026, ? + 1 + x / 10, 'ART', 1 + (x * 7919) % ?, 0, 1, 5, 5, 1 + x % 10 FROM n "
            "WHERE 1 + (x * 7919) % ? <> ?",
        { double(number), double(size.articles), double(size.articles), article });
    raw.run("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 5000) "
            "INSERT INTO MEDUSKLADISNICE (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, RBR_TK) "
            "SELECT 1, 2026, ? + x, x % 10000 FROM n",
        { double(number) });
    raw.run("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < 49999) "
            "INSERT INTO STAVKE_MEDUSKLADISNICA (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, SIFRA_ARTIKLA, BROJ_PRIMKE, "
            "KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST) "
            "SELECT 1, 2026, ? + 1 + x / 10, 1 + (x * 104729) % ?, 0, 1, 5, 5 FROM n WHERE 1 + (x * 104729) % ? <> ?",
        { double(number), double(size.articles), double(size.articles), article });
    raw.exec("COMMIT");
}

// The raw side: the same reads of receipts and movements, the same average,
// and one statement per kind and stretch that holds the article's lines.
void rawReplay(RawConnection &raw, const Size &size, double nabavnaCijena)
{
    // Written before the receipts are read, because the walk takes its prices from these rows. At
    // 5.5 the value is 550, the margin 100 * (10 - 5.5) = 450 and its percentage about 81.8. The
    // price must not be zero, as it divides.
    raw.run("UPDATE STAVKE_PRIMKI SET NABAVNA_CIJENA = ?, NABAVNA_VRIJEDNOST = ?, FAKTURNA_CIJENA = ?, "
            "FAKTURNA_VRIJEDNOST = ?, NETTO_FAKTURNA_CIJENA = ?, NETTO_FAKTURNA_VRIJEDNOST = ?, RUC_IZNOS = ?, "
            "\"RUC_%\" = ? WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_PRIMKE = ? AND TIP_STAVKE = 'ART' "
            "AND SIFRA = ?",
        { nabavnaCijena, receivedQuantity * nabavnaCijena, nabavnaCijena, receivedQuantity * nabavnaCijena,
            nabavnaCijena, receivedQuantity * nabavnaCijena, receivedQuantity * (10 - nabavnaCijena),
            (10 / nabavnaCijena - 1) * 100, double(noteOfReceipt(size, changedReceipt)), article });
    struct Receipt
    {
        int rbr;
        double kolicina;
        double cijena;
    };
    std::vector<Receipt> walk;
    // The order by trade-book number matters: each step of the walk builds on the stock and
    // average of the receipt before it.
    raw.run("SELECT p.RBR_TK, s.KOLICINA, s.NABAVNA_CIJENA FROM STAVKE_PRIMKI s JOIN PRIMKE p "
            "ON p.SKLADISTE = s.SKLADISTE AND p.GODINA = s.GODINA AND p.\"BROJ PRIMKE\" = s.BROJ_PRIMKE "
            "WHERE s.SKLADISTE = 1 AND s.GODINA = 2026 AND s.SIFRA = ? AND s.TIP_STAVKE = 'ART' ORDER BY p.RBR_TK",
        { article }, [&](sqlite3_stmt *s) {
            walk.push_back({ sqlite3_column_int(s, 0), sqlite3_column_double(s, 1), sqlite3_column_double(s, 2) });
        });
    // Quantity taken out at each trade-book number, for the three kinds together. The sums are
    // added, so two kinds on the same number don't overwrite each other, and the sorted keys let
    // the walk pick out a stretch.
    std::map<int, double> out;
    const auto sum = [&](sqlite3_stmt *s) { out[sqlite3_column_int(s, 0)] += sqlite3_column_double(s, 1); };
    raw.run("SELECT h.RBR_TK, SUM(l.KOLICINA) FROM STAVKE_RACUNA l JOIN RACUNI h ON h.SKLADISTE = l.SKLADISTE "
            "AND h.IRA = l.IRA AND h.GODINA = l.GODINA AND h.\"BROJ RACUNA\" = l.BROJ_RACUNA "
            "WHERE l.SKLADISTE = 1 AND l.GODINA = 2026 AND l.SIFRA = ? AND l.TIP_STAVKE = 'ART' GROUP BY h.RBR_TK",
        { article }, sum);
    // The two kinds differ only in their tables and number columns. The texts come out the same on
    // every replay, so the prepared statements are found again.
    for (const char *kind : { "MEDUSKLADISNICA", "RASHODA" })
        raw.run(std::string("SELECT h.RBR_TK, SUM(l.KOLICINA) FROM STAVKE_") + kind + " l JOIN "
                + (std::string(kind) == "RASHODA" ? "RASHODI h ON h.BROJ_RASHODA = l.BROJ_RASHODA"
                                                  : "MEDUSKLADISNICE h ON h.BROJ_MEDUSKLADISNICE = "
                                                    "l.BROJ_MEDUSKLADISNICE")
                + " AND h.SKLADISTE = l.SKLADISTE AND h.GODINA = l.GODINA WHERE l.SKLADISTE = 1 "
                  "AND l.GODINA = 2026 AND l.SIFRA_ARTIKLA = ? GROUP BY h.RBR_TK",
            { article }, sum);
    double stock = 0;
    // Needs at least one receipt, which giveTheArticleAYear() provides.
    double average = walk.front().cijena;
    int previous = 1;
    for (size_t i = 0; i < walk.size(); ++i) {
        const Receipt &r = walk[i];
        // After the last receipt the stretch has no end, so the upper bound is the largest int.
        const double next = i + 1 < walk.size() ? walk[i + 1].rbr : INT_MAX;
        // Takes off what left between the previous receipt and this one, both ends excluded. For
        // the first receipt, at number 1, the range is empty.
        for (auto it = out.upper_bound(previous); it != out.end() && it->first < r.rbr; ++it)
            stock -= it->second;
        // Weighted average of the stock left and the goods received. At the second receipt 33
        // pieces at 5 meet 100 at 5.1: (510 + 165) / 133 = 5.075. If the quantities add up to
        // zero, the old average is kept instead of dividing by zero.
        if (r.kolicina + stock != 0)
            average = (r.cijena * r.kolicina + average * stock) / (r.kolicina + stock);
        stock += r.kolicina;
        // Gives the new average to the invoice lines taken from lot 0 between this receipt and the
        // next. A line of 2 pieces worth 20, at an average of 5, gets a margin of 10 and 100 %;
        // the CASE gives 0 where the purchase value is zero. The average is bound five times
        // because each ? is a parameter of its own.
        raw.run("UPDATE STAVKE_RACUNA SET NABAVNA_CIJENA = ?, NABAVNA_VRIJEDNOST = KOLICINA * ?, "
                "RUC_IZNOS = VRIJEDNOST_BEZ_RABATA - KOLICINA * ?, \"RUC_%\" = CASE WHEN KOLICINA * ? = 0 THEN 0 "
                "ELSE (VRIJEDNOST_BEZ_RABATA / (KOLICINA * ?) - 1) * 100 END "
                "WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_PRIMKE = 0 AND TIP_STAVKE = 'ART' AND SIFRA = ? "
                "AND EXISTS (SELECT 1 FROM RACUNI h WHERE h.SKLADISTE = STAVKE_RACUNA.SKLADISTE "
                "AND h.IRA = STAVKE_RACUNA.IRA AND h.GODINA = STAVKE_RACUNA.GODINA "
                "AND h.\"BROJ RACUNA\" = STAVKE_RACUNA.BROJ_RACUNA AND h.RBR_TK > ? AND h.RBR_TK < ?)",
            { average, average, average, average, average, article, double(r.rbr), next });
        raw.run("UPDATE STAVKE_MEDUSKLADISNICA SET NABAVNA_CIJENA = ?, NABAVNA_VRIJEDNOST = KOLICINA * ? "
                "WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_PRIMKE = 0 AND SIFRA_ARTIKLA = ? "
                "AND EXISTS (SELECT 1 FROM MEDUSKLADISNICE h WHERE h.SKLADISTE = STAVKE_MEDUSKLADISNICA.SKLADISTE "
                "AND h.GODINA = STAVKE_MEDUSKLADISNICA.GODINA "
                "AND h.BROJ_MEDUSKLADISNICE = STAVKE_MEDUSKLADISNICA.BROJ_MEDUSKLADISNICE "
                "AND h.RBR_TK > ? AND h.RBR_TK < ?)",
            { average, average, article, double(r.rbr), next });
        raw.run("UPDATE STAVKE_RASHODA SET NABAVNA_CIJENA = ?, NABAVNA_VRIJEDNOST = KOLICINA * ? "
                "WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_PRIMKE = 0 AND SIFRA_ARTIKLA = ? "
                "AND EXISTS (SELECT 1 FROM RASHODI h WHERE h.SKLADISTE = STAVKE_RASHODA.SKLADISTE "
                "AND h.GODINA = STAVKE_RASHODA.GODINA AND h.BROJ_RASHODA = STAVKE_RASHODA.BROJ_RASHODA "
                "AND h.RBR_TK > ? AND h.RBR_TK < ?)",
            { average, average, article, double(r.rbr), next });
        previous = r.rbr;
    }
    // The lot ends with the average after the last receipt. Its quantity stays, since only a price
    // changed.
    raw.run("UPDATE NABAVE SET \"NABAVNA CIJENA\" = ? WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_PRIMKE = 0 "
            "AND SIFRA_ARTIKLA = ?",
        { average, article });
}

// The values are given by position, so their order must follow the fields of ReceivingItemValues.
// Quantity 100 and selling price 10 repeat what giveTheArticleAYear() wrote, so only the purchase
// side differs: at 5.5, v is 550.
stock::ReceivingItemValues changedItem(double nabavnaCijena)
{
    const double v = receivedQuantity * nabavnaCijena;
    return { receivedQuantity, nabavnaCijena, v, 0, 0, nabavnaCijena, v, 0, 0, 0, 0, 0, 0, nabavnaCijena, v, 10,
        receivedQuantity * 10 };
}

// Each run changes the item inside a transaction and rolls it back, so
// that every iteration replays the same year; only the change is timed.
void AveragePriceReplay(benchmark::State &state)
{
    const Size size { int(state.range(0)) };
    BenchCompany files(size);
    RawConnection raw(files.path());
    giveTheArticleAYear(raw, size);
    db::Database db(files.path());
    const int broj = noteOfReceipt(size, changedReceipt);
    // Shared by both sides; it switches the new price between 5.5 and 5.51, both different from
    // the stored 5.8.
    int i = 0;
    compare(
        state,
        [&](Untimed &untimed) {
            // Held in an optional so that it can be opened and dropped in the two untimed parts
            // and still span the change between them. It is never committed, so reset() undoes the
            // change.
            std::optional<db::Transaction> transaction;
            untimed([&] { transaction.emplace(db); });
            stock::IzmijeniStavkuPrimke(db, 1, 2026, broj, article, changedItem(5.5 + (i++ % 2) * 0.01));
            untimed([&] { transaction.reset(); });
        },
        [&] {
            raw.exec("BEGIN");
            rawReplay(raw, size, 5.5 + (i++ % 2) * 0.01);
            // Puts the rows back and frees the file for the program's connection, which writes to
            // the same one.
            raw.exec("ROLLBACK");
        });
}

} // namespace

// The one argument is the number of articles, which must be at least 4242 for the measured article
// to exist.
BENCHMARK(AveragePriceReplay)->Arg(100000)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace velto::bench::repricing
