#include "db/documenttaxsums.h"

#include <cstdint>
#include <string_view>

namespace velto::db {

namespace {

constexpr std::string_view sums = documentTaxSumTable;

// A lines table and how its row names its document and values; `{r}` stands
// for the row (NEW, OLD or a line of a statement).
struct SummedLines
{
    std::string_view table;
    std::string_view book; // the document's book: 0 where its kind has none
    std::string_view number;
    std::string_view purchase;
    std::string_view selling;
    std::string_view changed; // the columns whose change moves the sums
};

constexpr SummedLines summedLines[] = {
    { "STAVKE_PRIMKI", "0", "{r}.BROJ_PRIMKE", "{r}.KOLICINA * {r}.NABAVNA_CIJENA", "{r}.KOLICINA * {r}.CIJENA",
      "SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA, NABAVNA_CIJENA, CIJENA" },
    { "STAVKE_RACUNA", "{r}.IRA", "{r}.BROJ_RACUNA", "{r}.KOLICINA * {r}.NABAVNA_CIJENA", "{r}.KOLICINA * {r}.CIJENA_",
      "SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, KOLICINA, NABAVNA_CIJENA, CIJENA_" },
};

std::string replaced(std::string_view text, std::string_view from, std::string_view to)
{
    std::string out;
    std::size_t at = 0;
    for (std::size_t found; (found = text.find(from, at)) != std::string_view::npos; at = found + from.size())
        out.append(text.substr(at, found - at)).append(to);
    return out.append(text.substr(at));
}

std::string of(std::string_view expression, std::string_view row)
{
    return replaced(expression, "{r}", row);
}

std::string cat(std::initializer_list<std::string_view> parts)
{
    std::string out;
    for (std::string_view part : parts)
        out.append(part);
    return out;
}

std::string documentKey(const SummedLines &lines, std::string_view row)
{
    return cat({ row, ".SKLADISTE, ", of(lines.book, row), ", ", row, ".GODINA, ", of(lines.number, row) });
}

// The key as a statement's result names it.
std::string namedDocumentKey(const SummedLines &lines, std::string_view row)
{
    return cat({ row, ".SKLADISTE AS SKLADISTE, ", of(lines.book, row), " AS KNJIGA, ", row, ".GODINA AS GODINA, ",
                 of(lines.number, row), " AS BROJ" });
}

// The key to group by: a constant book is left out, as a number there
// would name a column of the result.
std::string groupedDocumentKey(const SummedLines &lines, std::string_view row)
{
    const bool constantBook = lines.book.find("{r}") == std::string_view::npos;
    return cat({ row, ".SKLADISTE, ", constantBook ? "" : of(lines.book, row), constantBook ? "" : ", ", row,
                 ".GODINA, ", of(lines.number, row) });
}

std::string groupOf(std::string_view row)
{
    return cat({ "COALESCE((SELECT A.GRUPA_P FROM ARTIKLI A WHERE A.SIFRA = ", row, ".SIFRA), 0)" });
}

std::string addedToKept()
{
    return cat({ " ON CONFLICT (STAVKE, SKLADISTE, KNJIGA, GODINA, BROJ, GRUPA_P) DO UPDATE SET STAVKI = ", sums,
                 ".STAVKI + excluded.STAVKI, NABAVNA = ", sums, ".NABAVNA + excluded.NABAVNA, PRODAJNA = ", sums,
                 ".PRODAJNA + excluded.PRODAJNA" });
}

std::string insertInto()
{
    return cat({ "INSERT INTO ", sums, " (STAVKE, SKLADISTE, KNJIGA, GODINA, BROJ, GRUPA_P, STAVKI, NABAVNA, PRODAJNA) " });
}

// One line added to (sign "") or taken from (sign "-") its document's group.
std::string lineCounted(const SummedLines &lines, std::string_view row, std::string_view sign)
{
    return cat({ insertInto(), "SELECT '", lines.table, "', ", documentKey(lines, row), ", ", groupOf(row), ", ", sign,
                 "1, ", sign, "COALESCE(", of(lines.purchase, row), ", 0), ", sign, "COALESCE(", of(lines.selling, row),
                 ", 0) WHERE ", row, ".TIP_STAVKE = 'ART'", addedToKept() });
}

std::string emptiedGroupsDeleted(const SummedLines &lines, std::string_view row)
{
    return cat({ "DELETE FROM ", sums, " WHERE STAVKE = '", lines.table, "' AND SKLADISTE = ", row,
                 ".SKLADISTE AND KNJIGA = ", of(lines.book, row), " AND GODINA = ", row, ".GODINA AND BROJ = ",
                 of(lines.number, row), " AND STAVKI = 0" });
}

// The lines of article `code` moved from group `from` to group `to` in each
// of their documents, where `guard` holds. A group it empties stays, at a
// count of 0, until a line of its document is changed or deleted: looking
// each one up would cost a tax-group change of every article as much again.
std::vector<std::string> linesMoved(std::string_view code, std::string_view from, std::string_view to,
                                    std::string_view guard = {})
{
    std::vector<std::string> statements;
    for (const SummedLines &lines : summedLines) {
        const std::string ofArticle = cat({ " FROM ", lines.table, " L WHERE L.SIFRA = ", code,
                                            " AND L.TIP_STAVKE = 'ART' AND ", from, " <> ", to,
                                            guard.empty() ? "" : " AND ", guard });
        for (const auto &[group, sign] : { std::pair{ to, std::string_view() }, std::pair{ from, std::string_view("-") } })
            statements.push_back(cat({ insertInto(), "SELECT '", lines.table, "', ", documentKey(lines, "L"), ", ", group,
                                       ", ", sign, "COUNT(*), ", sign, "SUM(COALESCE(", of(lines.purchase, "L"), ", 0)), ",
                                       sign, "SUM(COALESCE(", of(lines.selling, "L"), ", 0))", ofArticle, " GROUP BY ",
                                       groupedDocumentKey(lines, "L"), addedToKept() }));
    }
    return statements;
}

std::string triggerName(const SummedLines &lines)
{
    return cat({ lines.table, "_GrupePoreza" });
}

constexpr std::string_view articleTrigger = "ARTIKLI_GrupePoreza";

std::string articleGroup(std::string_view row)
{
    return cat({ "COALESCE(", row, ".GRUPA_P, 0)" });
}

std::string body(const std::vector<std::string> &statements, std::string_view indent)
{
    std::string out;
    for (const std::string &statement : statements)
        out.append(indent).append(statement).append(";\n");
    return out;
}

std::string fileTrigger(std::string_view name, std::string_view event, std::string_view table, std::string_view when,
                        const std::vector<std::string> &statements)
{
    return cat({ "CREATE TRIGGER ", name, " AFTER ", event, " ON ", table, when.empty() ? "" : " WHEN ", when,
                 " BEGIN\n", body(statements, "    "), "END" });
}

const std::string_view articleChanged =
    "OLD.SIFRA IS NOT NEW.SIFRA OR COALESCE(OLD.GRUPA_P, 0) <> COALESCE(NEW.GRUPA_P, 0)";

constexpr std::string_view fileEvents[] = { "Upis", "Brisanje", "Izmjena" };

std::vector<std::string> fileStatements()
{
    std::vector<std::string> statements;
    for (const SummedLines &lines : summedLines) {
        const std::string name = triggerName(lines);
        statements.push_back(fileTrigger(cat({ name, fileEvents[0] }), "INSERT", lines.table, "NEW.TIP_STAVKE = 'ART'",
                                         { lineCounted(lines, "NEW", "") }));
        statements.push_back(fileTrigger(cat({ name, fileEvents[1] }), "DELETE", lines.table, "OLD.TIP_STAVKE = 'ART'",
                                         { lineCounted(lines, "OLD", "-"), emptiedGroupsDeleted(lines, "OLD") }));
        statements.push_back(fileTrigger(cat({ name, fileEvents[2] }), cat({ "UPDATE OF ", lines.changed }), lines.table, {},
                                         { lineCounted(lines, "OLD", "-"), lineCounted(lines, "NEW", ""),
                                           emptiedGroupsDeleted(lines, "OLD") }));
    }
    const std::string name(articleTrigger);
    const std::string before = articleGroup("OLD");
    const std::string after = articleGroup("NEW");
    statements.push_back(fileTrigger(cat({ name, fileEvents[0] }), "INSERT", "ARTIKLI", "COALESCE(NEW.GRUPA_P, 0) <> 0",
                                     linesMoved("NEW.SIFRA", "0", after)));
    statements.push_back(fileTrigger(cat({ name, fileEvents[1] }), "DELETE", "ARTIKLI", "COALESCE(OLD.GRUPA_P, 0) <> 0",
                                     linesMoved("OLD.SIFRA", before, "0")));
    // Its group straight from the old to the new while its code stays.
    std::vector<std::string> moved = linesMoved("NEW.SIFRA", before, after, "OLD.SIFRA = NEW.SIFRA");
    for (std::string &s : linesMoved("OLD.SIFRA", before, "0", "OLD.SIFRA <> NEW.SIFRA"))
        moved.push_back(std::move(s));
    for (std::string &s : linesMoved("NEW.SIFRA", "0", after, "OLD.SIFRA <> NEW.SIFRA"))
        moved.push_back(std::move(s));
    statements.push_back(fileTrigger(cat({ name, fileEvents[2] }), "UPDATE OF SIFRA, GRUPA_P", "ARTIKLI", articleChanged, moved));
    return statements;
}

// A function of PL/pgSQL and its trigger; search_path pinned, the session's
// own tables last, so that a private table of a company table's name (the
// work tables of db/privatework.h) cannot stand in for the company's.
// Each is a statement's, with its rows before and after as transition
// tables STARI and NOVI.
std::vector<std::string> serverTrigger(std::string_view name, std::string_view event, std::string_view table,
                                       bool before, bool after, std::string_view code, std::string_view declared = {})
{
    std::string function = cat({ "velto_", name });
    for (char &c : function)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return { cat({ "CREATE OR REPLACE FUNCTION ", function,
                   "() RETURNS trigger LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $body$\n",
                   declared.empty() ? "" : "DECLARE\n", declared, "BEGIN\n", code, "    RETURN NULL;\nEND\n$body$" }),
             cat({ "CREATE TRIGGER ", name, " AFTER ", event, " ON ", table, " REFERENCING",
                   before ? " OLD TABLE AS STARI" : "", after ? " NEW TABLE AS NOVI" : "",
                   " FOR EACH STATEMENT EXECUTE FUNCTION ", function, "()" }) };
}

// The events of a server's triggers: a file's names, whether the
// statement has rows before and after.
struct ServerEvent
{
    std::string_view name;
    std::string_view sql;
    bool before;
    bool after;
};

constexpr ServerEvent serverEvents[] = {
    { fileEvents[0], "INSERT", false, true },
    { fileEvents[1], "DELETE", true, false },
    { fileEvents[2], "UPDATE", true, true },
};

// A server counts the lines of a statement by document and group at its
// end, each document's group once: a row kept by the same transaction
// again and again leaves a version behind each time, which every later
// look-up of it steps over, so that counting a long note line by line
// would cost its lines squared. A line's group is looked up by its
// article, whatever plan the session keeps.
std::string lineRows(const SummedLines &lines, std::string_view rows, std::string_view sign)
{
    return cat({ "SELECT ", namedDocumentKey(lines, "L"), ", ", groupOf("L"), " AS GRUPA_P, ", sign, "1 AS PREDZNAK, ",
                 sign, "COALESCE(", of(lines.purchase, "L"), ", 0) AS NABAVNA, ", sign, "COALESCE(",
                 of(lines.selling, "L"), ", 0) AS PRODAJNA FROM ", rows, " L WHERE L.TIP_STAVKE = 'ART'" });
}

std::string serverLinesCounted(const SummedLines &lines, const ServerEvent &e)
{
    std::string arms;
    if (e.before)
        arms = lineRows(lines, "STARI", "-");
    if (e.after)
        arms.append(arms.empty() ? "" : " UNION ALL ").append(lineRows(lines, "NOVI", ""));
    std::string out = cat({ "    ", insertInto(), "SELECT '", lines.table,
                            "', SKLADISTE, KNJIGA, GODINA, BROJ, GRUPA_P, SUM(PREDZNAK), SUM(NABAVNA), SUM(PRODAJNA) FROM (",
                            arms, ") M GROUP BY SKLADISTE, KNJIGA, GODINA, BROJ, GRUPA_P HAVING SUM(PREDZNAK) <> 0 OR "
                            "SUM(NABAVNA) <> 0 OR SUM(PRODAJNA) <> 0", addedToKept(), ";\n" });
    // Each document a line left, by its key.
    if (e.before)
        out.append(cat({ "    FOR R IN SELECT DISTINCT ", documentKey(lines, "L"), " FROM STARI L WHERE L.TIP_STAVKE = 'ART' "
                         "LOOP\n        ", emptiedGroupsDeleted(lines, "R"), ";\n    END LOOP;\n" }));
    return out;
}

// A server moves the lines of the articles a statement changed once, when
// the statement ends, from the rows it wrote and those it replaced (its
// transition tables, STARI and NOVI): each row before takes its article's
// lines from its group to 0, each row after from 0 to its group, and what
// nets to nothing (a row whose code and group stayed) moves nothing. So a
// change of all articles' group moves their lines in one statement, and
// nothing grows with the transaction: each statement reads only its own
// rows. A statement's plan is kept for the session whatever its first rows
// were, so each moved article's lines are looked up by the article (the
// subquery kept apart by its OFFSET), never by reading all the lines.
std::string articleMoves(const ServerEvent &e)
{
    std::string arms;
    const auto arm = [&](std::string_view rows, std::string_view group, std::string_view sign) {
        arms.append(arms.empty() ? "" : " UNION ALL ")
            .append(cat({ "SELECT SIFRA, ", group, " AS GRUPA_P, ", sign, " AS PREDZNAK FROM ", rows }));
    };
    if (e.before) {
        arm("STARI", articleGroup("STARI"), "-1");
        arm("STARI", "0", "1");
    }
    if (e.after) {
        arm("NOVI", "0", "-1");
        arm("NOVI", articleGroup("NOVI"), "1");
    }
    return cat({ "(SELECT SIFRA, GRUPA_P, SUM(PREDZNAK) AS PREDZNAK FROM (", arms,
                 ") P GROUP BY SIFRA, GRUPA_P HAVING SUM(PREDZNAK) <> 0)" });
}

std::string articlesMoved(const ServerEvent &e)
{
    const std::string moves = articleMoves(e);
    std::string out = cat({ "    IF NOT EXISTS (SELECT 1 FROM ", moves, " M) THEN\n        RETURN NULL;\n    END IF;\n" });
    for (const SummedLines &lines : summedLines)
        out.append(cat({ "    ", insertInto(), "SELECT '", lines.table, "', ", documentKey(lines, "L"),
                         ", M.GRUPA_P, SUM(M.PREDZNAK), SUM(M.PREDZNAK * COALESCE(", of(lines.purchase, "L"),
                         ", 0)), SUM(M.PREDZNAK * COALESCE(", of(lines.selling, "L"), ", 0)) FROM ", moves,
                         " M CROSS JOIN LATERAL (SELECT * FROM ", lines.table,
                         " WHERE SIFRA = M.SIFRA AND TIP_STAVKE = 'ART' OFFSET 0) L GROUP BY ",
                         groupedDocumentKey(lines, "L"), ", M.GRUPA_P", addedToKept(), ";\n" }));
    return out;
}

std::vector<std::string> serverStatements()
{
    std::vector<std::string> statements;
    const auto add = [&](std::vector<std::string> made) {
        for (std::string &s : made)
            statements.push_back(std::move(s));
    };
    for (const SummedLines &lines : summedLines)
        for (const ServerEvent &e : serverEvents)
            add(serverTrigger(cat({ triggerName(lines), e.name }), e.sql, lines.table, e.before, e.after,
                              serverLinesCounted(lines, e), e.before ? "    R record;\n" : ""));
    for (const ServerEvent &e : serverEvents)
        add(serverTrigger(cat({ articleTrigger, e.name }), e.sql, "ARTIKLI", e.before, e.after, articlesMoved(e)));
    return statements;
}

// The lines summed by document and group, each kind an arm.
std::string summedFromLines()
{
    std::string out;
    for (const SummedLines &lines : summedLines) {
        if (!out.empty())
            out.append(" UNION ALL ");
        out.append(cat({ "SELECT '", lines.table, "' AS STAVKE, ", namedDocumentKey(lines, "L"), ", ",
                         "COALESCE(A.GRUPA_P, 0) AS GRUPA_P, COUNT(*) AS STAVKI, SUM(COALESCE(", of(lines.purchase, "L"),
                         ", 0)) AS NABAVNA, SUM(COALESCE(", of(lines.selling, "L"), ", 0)) AS PRODAJNA FROM ",
                         lines.table, " L LEFT JOIN ARTIKLI A ON A.SIFRA = L.SIFRA WHERE L.TIP_STAVKE = 'ART' GROUP BY ",
                         groupedDocumentKey(lines, "L"), ", COALESCE(A.GRUPA_P, 0)" }));
    }
    return out;
}

} // namespace

std::vector<std::string> documentTaxSumStatements(bool server)
{
    return server ? serverStatements() : fileStatements();
}

std::vector<DocumentTaxSumTrigger> documentTaxSumTriggers(bool)
{
    std::vector<DocumentTaxSumTrigger> triggers;
    for (const SummedLines &lines : summedLines)
        for (std::string_view event : fileEvents)
            triggers.push_back({ cat({ triggerName(lines), event }), std::string(lines.table) });
    for (std::string_view event : fileEvents)
        triggers.push_back({ cat({ articleTrigger, event }), "ARTIKLI" });
    return triggers;
}

std::string documentTaxSumStamp(bool server)
{
    // FNV-1a over the statements, each ended by a zero byte.
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::string &statement : documentTaxSumStatements(server))
        for (const char c : statement + '\0') {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
    static const char digits[] = "0123456789abcdef";
    std::string stamp;
    for (int shift = 60; shift >= 0; shift -= 4)
        stamp += digits[(hash >> shift) & 0xf];
    return stamp;
}

std::string documentTaxSumStampRow(bool server)
{
    return cat({ "INSERT INTO OTISCI_POGLEDA (POGLED, OTISAK) VALUES ('", sums, "', '", documentTaxSumStamp(server),
                 "')" });
}

std::string documentTaxSumFill()
{
    return cat({ insertInto(), "SELECT * FROM (", summedFromLines(), ") S" });
}

std::string documentTaxSumDifferences()
{
    const std::string_view key = "STAVKE, SKLADISTE, KNJIGA, GODINA, BROJ, GRUPA_P";
    return cat({ "SELECT ", key, ", SUM(STAVKI), SUM(NABAVNA), SUM(PRODAJNA) FROM (SELECT ", key,
                 ", STAVKI, NABAVNA, PRODAJNA FROM ", sums, " UNION ALL SELECT ", key,
                 ", -STAVKI, -NABAVNA, -PRODAJNA FROM (", summedFromLines(), ") F) D GROUP BY ", key,
                 " HAVING SUM(STAVKI) <> 0 OR ABS(SUM(NABAVNA)) > 0.005 OR ABS(SUM(PRODAJNA)) > 0.005 ORDER BY ", key });
}

} // namespace velto::db
