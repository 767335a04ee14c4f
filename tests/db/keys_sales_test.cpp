// The sales documents of a new company: what their keys refuse (and the
// repeated lines they must let through), how lines follow their header,
// the values a posting leaves to the tables, and the stored queries that
// list lines, situations and the detailed receipts to be summed.
#include "db/error.h"
#include "db/storedqueries.h"
#include "db/transaction.h"
#include "support/keycases.h"
#include "support/sqltext.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QSqlRecord>
#include <QStringList>

#include <vector>

using velto::db::Database;
using velto::db::DbError;

namespace {

using velto::test::text;

// Statements that write one row each; %1 and the like are filled in by the
// cases below.
const char *const invoice =
    "INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM) VALUES (1, %1, 2026, %2, '2026-03-02')";
// Belongs to the invoice that header(1, 7) writes: warehouse 1, book 1, year 2026, number 7. The
// markers are kind, code, lot, tax group and place; the quantity is fixed at 1.
const char *const invoiceLine = "INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                                "BROJ_PRIMKE, KOLICINA, GRUPA_POREZA, RBR_STAVKE) VALUES (1, 1, 2026, 7, %1, %2, %3, "
                                "1, %4, %5)";
// The counterpart for lines still being entered. It has no place on the invoice, but adds the
// taxation type and, as %6, the Multiuser code that tells one window's lines from another's.
const char *const openLine = "INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                             "SIFRA, BROJ_PRIMKE, KOLICINA, GRUPA_POREZA, TIP_OPOREZIVANJA, Multiuser_sifra) "
                             "VALUES (1, 1, 2026, 7, %1, %2, %3, 1, %4, %5, %6)";

// QString::arg replaces the lowest-numbered marker left, so the arguments go into %1, %2 and so on
// in list order. Their number has to match the markers in the statement. They are pasted in as
// SQL, not bound, so text values must bring their own quotes, and an argument must not itself
// contain a marker such as %1.
QString fill(const char *sql, const QStringList &args)
{
    QString result = QString::fromUtf8(sql);
    for (const QString &arg : args)
        result = result.arg(arg);
    return result;
}

// Warehouse, year and date are fixed, so two calls with the same book and number give the same
// key, and a change of either gives another invoice.
QString header(int book, int number)
{
    return fill(invoice, {QString::number(book), QString::number(number)});
}

// kind, code, lot, tax group, place on the invoice (the next one unless
// given)
QString postedLine(const char *kind, int code, int lot, const char *group = "'PDV'",
                   const char *place = "(SELECT COUNT(*) + 1 FROM STAVKE_RACUNA)")
{
    // Kind, group and place are SQL fragments, which is why callers write "'ART'" with inner
    // quotes and can pass NULL or a subquery as the place. The default place counts all rows of
    // STAVKE_RACUNA, so in a new company the first line gets 1 and the second 2, even if both
    // calls are identical.
    return fill(invoiceLine, {text(kind), QString::number(code), QString::number(lot), text(group), text(place)});
}

// kind, code, lot, tax group, taxation type, window
QString enteredLine(const char *kind, int code, int lot, const char *group, int type, int window)
{
    // Two calls with equal arguments give identical rows here, since there is no place that moves
    // on by itself as in postedLine.
    return fill(openLine, {text(kind), QString::number(code), QString::number(lot), text(group),
                           QString::number(type), QString::number(window)});
}

// One template for two tables. With {"", "", "7", ""} it writes to STAVKE_RACUNA_DJELATNICI; with
// {"_PRIVREMENO", ", Multiuser_sifra", "7", ", 40"} it writes to the table of entered lines with
// window 40. %2 and %4 must be filled together, or the column and value lists differ in length.
// Employee 3 and service 4 are fixed.
const char *const employee = "INSERT INTO STAVKE_RACUNA_DJELATNICI%1 (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                             "SIFRA, BROJ_PRIMKE, DJELATNIK%2) VALUES (1, 1, 2026, %3, 'USL', 4, 0, 3%4)";

// A case writes the statements of `setup`, then `attempt`, in a new
// company; `refused` says whether the design must refuse the attempt.
void runCases(const std::vector<velto::test::KeyCase> &cases)
{
    velto::test::expectKeyCases(cases);
}

TEST(KeysSales, InvoiceLinesRefuseASecondArticleLotButNotASecondService)
{
    // Most cases put this header first because a line without an invoice is refused, as one case
    // below shows. Without it, the cases expecting a refusal would be refused for the wrong
    // reason.
    const QString h = header(1, 7);
    // For articles the place belongs to the key: article 5 of lot 12 is refused twice at place 1
    // but allowed at 1 and 2. Two lines without a place are refused as well, which a plain unique
    // key would not ensure, since standard SQL treats nulls as different. Service 1 and packaging
    // 2 are refused although postedLine gives their second line place 2, so for them the place
    // doesn't help. Service 4 may repeat. The employee and additional data rows need no header.
    runCases({
        {"second invoice under the same warehouse, book, year and number", {h}, header(1, 7), true},
        {"the same number in another book", {h}, header(2, 7), false},
        {"second line of the same article and lot at the same place", {h, postedLine("'ART'", 5, 12, "'PDV'", "1")},
         postedLine("'ART'", 5, 12, "'PDV'", "1"), true},
        {"the same article and lot at another place, as delivery notes of two tax rates give it",
         {h, postedLine("'ART'", 5, 12, "'PDV'", "1")}, postedLine("'ART'", 5, 12, "'PDV'", "2"), false},
        {"second line of the same article and lot, neither with a place", {h, postedLine("'ART'", 5, 12, "'PDV'", "NULL")},
         postedLine("'ART'", 5, 12, "'PDV'", "NULL"), true},
        {"the same article from another lot", {h, postedLine("'ART'", 5, 12)}, postedLine("'ART'", 5, 13), false},
        {"the same service added again to a posted invoice", {h, postedLine("'USL'", 4, 0)}, postedLine("'USL'", 4, 0),
         false},
        {"tax-base line of a second used vehicle", {h, postedLine("'USL'", 1, 0)}, postedLine("'USL'", 1, 0), true},
        {"second issue of the same packaging", {h, postedLine("'AMB'", 2, 0)}, postedLine("'AMB'", 2, 0), true},
        {"packaging issued and taken back on one receipt", {h, postedLine("'AMB'", 2, 0)}, postedLine("'AMP'", 2, 0),
         false},
        {"a line of an invoice that does not exist", {}, postedLine("'ART'", 5, 12), true},
        {"employee of a service of a detailed receipt (no header in RACUNI)", {},
         fill(employee, {"", "", "7", ""}), false},
        {"the same employee twice for one service", {h, fill(employee, {"", "", "7", ""})},
         fill(employee, {"", "", "7", ""}), false},
        {"additional data of a line whose number changed at posting", {},
         text("INSERT INTO STAVKE_RACUNA_DODATNI_PODACI VALUES (1, 1, 2026, 99, 'ART', 5, 0, 1, 'Serijski broj', 'A1')"),
         false},
    });
}

TEST(KeysSales, EnteredLinesRefuseWhatTheWindowsReportAsAlreadyEntered)
{
    // The base line that the cases vary in one respect at a time: window 40, tax group 'PDV',
    // taxation type 10.
    const QString article = enteredLine("'ART'", 5, 12, "'PDV'", 10, 40);
    const QString service = enteredLine("'USL'", 4, 0, "'PDV'", 10, 40);
    // No case writes a header first, so entered lines must be accepted without an invoice in
    // RACUNI. For an article, moving from window 40 to 41 makes a new key, but another tax group
    // and taxation type don't: that line is still refused. Service 4 may be repeated in the same
    // window, while service 1 and returned packaging may not.
    runCases({
        {"second line of the same article and lot in one window", {article}, article, true},
        {"the same article and lot in another window", {article}, enteredLine("'ART'", 5, 12, "'PDV'", 10, 41), false},
        {"the same article and lot under another tax group", {article}, enteredLine("'ART'", 5, 12, "'Neoporezivo'", 7, 40),
         true},
        {"the same service entered twice at the till", {service}, service, false},
        {"the same service under another taxation type", {service}, enteredLine("'USL'", 4, 0, "'PDV'", 13, 40), false},
        {"tax-base line of a second used vehicle", {enteredLine("'USL'", 1, 0, "'PDV'", 10, 40)},
         enteredLine("'USL'", 1, 0, "'PDV'", 10, 40), true},
        {"second return of the same packaging", {enteredLine("'AMP'", 2, 0, "'AMBALAŽA'", 7, 40)},
         enteredLine("'AMP'", 2, 0, "'AMBALAŽA'", 7, 40), true},
        {"the same employee named again for a service", {fill(employee, {"_PRIVREMENO", ", Multiuser_sifra", "7", ", 40"})},
         fill(employee, {"_PRIVREMENO", ", Multiuser_sifra", "7", ", 40"}), false},
    });
}

TEST(KeysSales, OtherDocumentsRefuseTakenNumbersAndRepeatedArticles)
{
    // The inner quotes are part of the value, because it is put into the statements below as an
    // SQL literal.
    const QString art = QStringLiteral("'ART'");
    const QString usl = QStringLiteral("'USL'");
    const QString note = text("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE) VALUES (1, 2026, 3)");
    // The markers are kind and code, filled by two chained arg calls. The lot is fixed at 0, so
    // two lines of one kind differ only by their code.
    const QString noteLine = text("INSERT INTO STAVKE_OTPREMNICA (SKLADISTE, GODINA, BROJ_OTPREMNICE, TIP_STAVKE, SIFRA, "
                                  "BROJ_PRIMKE) VALUES (1, 2026, 3, %1, %2, 0)");
    // The header's number column has a space in its name and needs double quotes, while the lines
    // use BROJ_RACUNA with an underscore. The pro-forma and reservation statements below mix the
    // two spellings in the same way.
    const QString offer = text("INSERT INTO PONUDE (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\") VALUES (1, 1, 2026, 4)");
    const QString offerLine = text("INSERT INTO STAVKE_PONUDA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                                   "BROJ_PRIMKE) VALUES (1, 1, 2026, 4, %1, %2, 0)");
    const QString proForma = text("INSERT INTO PREDRACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\") VALUES (1, 1, 2026, 4)");
    const QString proFormaLine = text("INSERT INTO STAVKE_PREDRACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                                      "SIFRA, BROJ_PRIMKE) VALUES (1, 1, 2026, 4, %1, %2, 0)");
    const QString reservation =
        text("INSERT INTO REZERVACIJE (SKLADISTE, GODINA, \"BROJ REZERVACIJE\") VALUES (1, 2026, 2)");
    const QString reservationLine = text("INSERT INTO STAVKE_REZERVACIJA (SKLADISTE, GODINA, BROJ_REZERVACIJE, "
                                         "SIFRA_ARTIKLA, KOLICINA) VALUES (1, 2026, 2, %1, 1)");
    // Both the document number and the Multiuser code vary. The cases show that only the latter
    // separates rows: article 5 under numbers 2 and 3 is refused for code 40, but number 2 is
    // accepted again for code 41.
    const QString reservedNow = text("INSERT INTO STAVKE_REZERVACIJA_PRIVREMENO (SKLADISTE, GODINA, BROJ_REZERVACIJE, "
                                     "SIFRA_ARTIKLA, KOLICINA, Multiuser_sifra) VALUES (1, 2026, %1, 5, 1, %2)");
    const QString specifikacija =
        text("INSERT INTO SPECIFIKACIJE (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE) VALUES (1, 2026, 6)");
    // Only the lot varies, so lot 12 twice is refused and 12 beside 13 is accepted.
    const QString specificationLine = text("INSERT INTO STAVKE_SPECIFIKACIJA (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE, "
                                           "SIFRA_ARTIKLA, BROJ_PRIMKE) VALUES (1, 2026, 6, 5, %1)");
    // Has no markers and is run twice as it stands. Unlike the posted lines above, entered lines
    // of a specifikacija may repeat article and lot even in one window.
    const QString specifiedNow = text("INSERT INTO STAVKE_SPECIFIKACIJA_PRIVREMENO (SKLADISTE, GODINA, "
                                      "BROJ_SPECIFIKACIJE, SIFRA_ARTIKLA, BROJ_PRIMKE, Multiuser_sifra) "
                                      "VALUES (1, 2026, 6, 5, 12, 40)");
    // The duplicate case uses partner 1 and then partner 2, so the refusal comes from the repeated
    // number and not from equal rows. NULL as the partner must be accepted.
    const QString situation = text("INSERT INTO SITUACIJE (SKLADISTE, GODINA, BROJ, PARTNER) VALUES (1, 2026, 1, %1)");
    // A refused line case lists the header as well as the first line in its setup, so that the
    // repeated line is the only thing wrong with the attempt.
    runCases({
        {"second delivery note under the same number", {note}, note, true},
        {"second line of the same article on a delivery note", {note, noteLine.arg(art).arg(5)},
         noteLine.arg(art).arg(5), true},
        {"the same service added again to a delivery note", {note, noteLine.arg(usl).arg(4)},
         noteLine.arg(usl).arg(4), false},
        {"second offer under the same number", {offer}, offer, true},
        {"second line of the same article on an offer", {offer, offerLine.arg(art).arg(5)},
         offerLine.arg(art).arg(5), true},
        {"the same service added again to an offer", {offer, offerLine.arg(usl).arg(4)},
         offerLine.arg(usl).arg(4), false},
        {"second pro-forma under the same number", {proForma}, proForma, true},
        {"the same service added again to a pro-forma", {proForma, proFormaLine.arg(usl).arg(4)},
         proFormaLine.arg(usl).arg(4), false},
        {"second reservation under the same number", {reservation}, reservation, true},
        {"second line of the same article in a reservation", {reservation, reservationLine.arg(5)},
         reservationLine.arg(5), true},
        {"another article in the same reservation", {reservation, reservationLine.arg(5)}, reservationLine.arg(6), false},
        {"the same article entered twice in one instance's reservation", {reservedNow.arg(2).arg(40)},
         reservedNow.arg(2).arg(40), true},
        {"the same article entered again after the shown number changed", {reservedNow.arg(2).arg(40)},
         reservedNow.arg(3).arg(40), true},
        {"the same article in another instance's reservation", {reservedNow.arg(2).arg(40)},
         reservedNow.arg(2).arg(41), false},
        {"second specifikacija under the same number", {specifikacija}, specifikacija, true},
        {"second line of the same article and lot in a specifikacija", {specifikacija, specificationLine.arg(12)},
         specificationLine.arg(12), true},
        {"the same article from another lot in a specifikacija", {specifikacija, specificationLine.arg(12)},
         specificationLine.arg(13), false},
        {"the same article and lot entered twice before posting", {specifiedNow}, specifiedNow, false},
        {"second situation under the same number", {situation.arg(1)}, situation.arg(2), true},
        {"a situation without a partner", {}, situation.arg(QStringLiteral("NULL")), false},
    });
}

// Deleting a posted header takes its lines with it, and a header whose key
// changes takes its lines along.
TEST(KeysSales, LinesGoWithTheirHeader)
{
    // The statements of one document type, written so that the same steps can run for all of them.
    // Each document starts with number 7 and one line.
    struct Document
    {
        const char *what;
        // Has to begin with "INSERT INTO" and the table name, separated by single spaces, because
        // the test cuts the table name out of this text.
        const char *header;
        const char *line;
        const char *lines;    // counts the document's lines under its old key
        const char *moved;    // counts them under the new key
        // Has no WHERE, so it changes all headers of the table; the test writes only one.
        const char *renumber; // changes the header's number from 7 to 8
    };
    const Document documents[] = {
        {"invoice", "INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\") VALUES (1, 1, 2026, 7)",
         "INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE) "
         "VALUES (1, 1, 2026, 7, 'ART', 5, 0)",
         "SELECT COUNT(*) FROM STAVKE_RACUNA WHERE BROJ_RACUNA = 7",
         "SELECT COUNT(*) FROM STAVKE_RACUNA WHERE BROJ_RACUNA = 8",
         "UPDATE RACUNI SET \"BROJ RACUNA\" = 8"},
        {"offer", "INSERT INTO PONUDE (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\") VALUES (1, 1, 2026, 7)",
         "INSERT INTO STAVKE_PONUDA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE) "
         "VALUES (1, 1, 2026, 7, 'USL', 4, 0)",
         "SELECT COUNT(*) FROM STAVKE_PONUDA WHERE BROJ_RACUNA = 7",
         "SELECT COUNT(*) FROM STAVKE_PONUDA WHERE BROJ_RACUNA = 8", "UPDATE PONUDE SET \"BROJ RACUNA\" = 8"},
        {"pro-forma", "INSERT INTO PREDRACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\") VALUES (1, 1, 2026, 7)",
         "INSERT INTO STAVKE_PREDRACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE) "
         "VALUES (1, 1, 2026, 7, 'ART', 5, 0)",
         "SELECT COUNT(*) FROM STAVKE_PREDRACUNA WHERE BROJ_RACUNA = 7",
         "SELECT COUNT(*) FROM STAVKE_PREDRACUNA WHERE BROJ_RACUNA = 8", "UPDATE PREDRACUNI SET \"BROJ RACUNA\" = 8"},
        {"delivery note", "INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE) VALUES (1, 2026, 7)",
         "INSERT INTO STAVKE_OTPREMNICA (SKLADISTE, GODINA, BROJ_OTPREMNICE, TIP_STAVKE, SIFRA, BROJ_PRIMKE) "
         "VALUES (1, 2026, 7, 'ART', 5, 0)",
         "SELECT COUNT(*) FROM STAVKE_OTPREMNICA WHERE BROJ_OTPREMNICE = 7",
         "SELECT COUNT(*) FROM STAVKE_OTPREMNICA WHERE BROJ_OTPREMNICE = 8",
         "UPDATE OTPREMNICE SET BROJ_OTPREMNICE = 8"},
        {"reservation", "INSERT INTO REZERVACIJE (SKLADISTE, GODINA, \"BROJ REZERVACIJE\") VALUES (1, 2026, 7)",
         "INSERT INTO STAVKE_REZERVACIJA (SKLADISTE, GODINA, BROJ_REZERVACIJE, SIFRA_ARTIKLA) VALUES (1, 2026, 7, 5)",
         "SELECT COUNT(*) FROM STAVKE_REZERVACIJA WHERE BROJ_REZERVACIJE = 7",
         "SELECT COUNT(*) FROM STAVKE_REZERVACIJA WHERE BROJ_REZERVACIJE = 8",
         "UPDATE REZERVACIJE SET \"BROJ REZERVACIJE\" = 8"},
        {"specifikacija", "INSERT INTO SPECIFIKACIJE (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE) VALUES (1, 2026, 7)",
         "INSERT INTO STAVKE_SPECIFIKACIJA (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE, SIFRA_ARTIKLA, BROJ_PRIMKE) "
         "VALUES (1, 2026, 7, 5, 0)",
         "SELECT COUNT(*) FROM STAVKE_SPECIFIKACIJA WHERE BROJ_SPECIFIKACIJE = 7",
         "SELECT COUNT(*) FROM STAVKE_SPECIFIKACIJA WHERE BROJ_SPECIFIKACIJE = 8",
         "UPDATE SPECIFIKACIJE SET BROJ_SPECIFIKACIJE = 8"},
    };
    for (const Document &d : documents) {
        // A new company for each document, because the updates and deletes below have no WHERE and
        // the counts expect exactly one line.
        velto::test::TempCompany company;
        Database &db = company.db();
        {
            // A posting may write the lines before the header: the relation is
            // checked when the transaction commits.
            velto::db::Transaction tx(db);
            // The line goes in before its header on purpose: a relation checked at each statement
            // would throw here.
            db.exec(text(d.line));
            db.exec(text(d.header));
            // By now the header exists, so the postponed check passes. The inner block ends right
            // after, so the transaction object is gone before the renumbering starts.
            tx.commit();
        }
        db.exec(text(d.renumber));
        // This count and the next are both needed: lines that were deleted instead of moved would
        // also give 0 here, and only the 1 under number 8 proves that they followed.
        EXPECT_EQ(db.scalar(text(d.lines)).toInt(), 0) << d.what;
        EXPECT_EQ(db.scalar(text(d.moved)).toInt(), 1) << d.what << ": lines follow the new number";

        // Takes the third word of the header statement: in "INSERT INTO RACUNI (...", INSERT is
        // section 0, INTO is 1 and RACUNI is 2.
        const QString table = text(d.header).section(u' ', 2, 2);
        db.exec(QStringLiteral("DELETE FROM %1").arg(table));
        // Counts under number 8, where the line was just shown to be, so a 0 now can only come
        // from the delete.
        EXPECT_EQ(db.scalar(text(d.moved)).toInt(), 0) << d.what << ": lines deleted with the header";
    }
}

// Columns that the postings leave to the table: the cancellation and
// retail flags start false, "none" is 0 where readers test for 0 and
// empty (Null) where they test for empty.
TEST(KeysSales, ColumnsLeftToTheTableKeepTheirMeaning)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    // Gives only the key columns, so everything the list below reads from RACUNI is what the table
    // fills in by itself. A column that is checked below must not be added to these inserts.
    db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\") VALUES (1, 1, 2026, 1)"));
    db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                           "BROJ_PRIMKE, KOLICINA, GRUPA_POREZA, OPIS, RBR_STAVKE) "
                           "VALUES (1, 1, 2026, 1, 'AMP', 2, 0, -1, 'AMBALAŽA', '', 1)"));
    // No transaction is open here, unlike in the test above, so each header is written before its
    // lines.
    db.exec(QStringLiteral("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE) VALUES (1, 2026, 1)"));
    db.exec(QStringLiteral("INSERT INTO STAVKE_OTPREMNICA (SKLADISTE, GODINA, BROJ_OTPREMNICE, TIP_STAVKE, SIFRA, "
                           "BROJ_PRIMKE) VALUES (1, 2026, 1, 'ART', 5, 0)"));
    db.exec(QStringLiteral("INSERT INTO PONUDE (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\") VALUES (1, 1, 2026, 1)"));
    db.exec(QStringLiteral("INSERT INTO SPECIFIKACIJE (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE) VALUES (1, 2026, 1)"));
    db.exec(QStringLiteral("INSERT INTO STAVKE_SPECIFIKACIJA (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE, SIFRA_ARTIKLA, "
                           "BROJ_PRIMKE) VALUES (1, 2026, 1, 5, 0)"));
    db.exec(QStringLiteral("INSERT INTO RACUNI_DETALJNO (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\") VALUES (1, 1, 2026, 1)"));

    struct Column
    {
        // Reads one column without a WHERE, which works because each table holds just one row
        // here.
        const char *sql;
        QVariant expected; // a null QVariant: the column must be empty
    };
    const Column columns[] = {
        {"SELECT STORNO FROM RACUNI", 0},
        {"SELECT SUMARNI FROM RACUNI", 0},
        {"SELECT NAKNADNO_SKIDANJE FROM RACUNI", 0},
        {"SELECT SITUACIJA FROM RACUNI", 0},
        {"SELECT IZMJENA_CIJENA FROM RACUNI", 0},
        {"SELECT \"VEC PLACENO\" FROM RACUNI", 0},
        {"SELECT DATUM_STORNA FROM RACUNI", QVariant()},
        {"SELECT \"DATUM ISPORUKE\" FROM RACUNI", QVariant()},
        {"SELECT NABAVNA_CIJENA FROM STAVKE_RACUNA", 0},
        {"SELECT UKUPNO_ FROM STAVKE_RACUNA", 0},
        {"SELECT TIP_OPOREZIVANJA FROM STAVKE_RACUNA", 0},
        {"SELECT BROJ_RACUNA FROM OTPREMNICE", QVariant()},
        {"SELECT SKLADISTE_RACUNA FROM OTPREMNICE", QVariant()},
        {"SELECT SITUACIJA FROM OTPREMNICE", 0},
        {"SELECT OPIS FROM OTPREMNICE", QVariant()},
        {"SELECT GRUPA_POREZA FROM STAVKE_OTPREMNICA", QVariant()},
        {"SELECT \"POREZ_%\" FROM STAVKE_OTPREMNICA", QVariant()},
        {"SELECT STORNO FROM PONUDE", 0},
        {"SELECT STORNO FROM SPECIFIKACIJE", 0},
        {"SELECT IZMJENA_CIJENA FROM SPECIFIKACIJE", 0},
        {"SELECT GRUPA_POREZA FROM STAVKE_SPECIFIKACIJA", QVariant()},
        {"SELECT \"POREZ_%\" FROM STAVKE_SPECIFIKACIJA", QVariant()},
        {"SELECT SUMARNI FROM RACUNI_DETALJNO", 0},
        {"SELECT STORNO FROM RACUNI_DETALJNO", 0},
    };
    for (const Column &c : columns) {
        const QVariant value = db.scalar(text(c.sql));
        // Compared before the value, because toInt turns null into 0: a column that wrongly stays
        // empty would otherwise pass as 0. The value itself is compared only where one is
        // expected.
        EXPECT_EQ(value.isNull(), c.expected.isNull()) << c.sql;
        if (!c.expected.isNull()) {
            EXPECT_EQ(value.toInt(), c.expected.toInt()) << c.sql;
        }
    }
}

// Fetches the SQL stored under the name and runs it with values bound by parameter name. The
// result stands before its first row, so callers must call next() before reading.
QSqlQuery runStored(Database &db, const char *name, const QVariantMap &values)
{
    return db.execNamed(velto::db::storedQuery(text(name)), values);
}

// The line grids rely on positions: the line number first, the name second,
// the stock lot fourth, purchase figures at 6 to 9 and the price figures
// that user rights hide at 12 to 18.
TEST(KeysSales, LineGridsKeepTheirColumnLayout)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    // The grids show the article's name, not its code, so the article has to exist for "Čekić" to
    // appear.
    db.exec(text("INSERT INTO ARTIKLI (SIFRA, NAZIV, OPIS) VALUES (5, 'Čekić', 'C1')"));
    db.exec(enteredLine("'ART'", 5, 12, "'PDV'", 10, 40));
    // Fills in figures that enteredLine leaves out. There is no WHERE, as the table holds only the
    // line just entered.
    db.exec(text("UPDATE STAVKE_RACUNA_PRIVREMENO SET RBR_STAVKE = 3, NABAVNA_CIJENA = 8, \"RABAT_%\" = 10, "
                 "UKUPNO_ = 112.5"));
    // Must come before the copy below, since a posted line is refused if its invoice doesn't
    // exist.
    db.exec(header(1, 7));
    // The target has no column list, so these 25 columns must match STAVKE_RACUNA in number and
    // order; a column added there has to be added here too. Multiuser_sifra is left out, as the
    // posted line belongs to the invoice and no longer to a window.
    db.exec(text("INSERT INTO STAVKE_RACUNA SELECT SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, "
                 "KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS, CIJENA_BEZ_RABATA, "
                 "VRIJEDNOST_BEZ_RABATA, \"RABAT_%\", RABAT_IZNOS, CIJENA_, VRIJEDNOST_, GRUPA_POREZA, \"POREZ_%\", "
                 "POREZ_IZNOS, UKUPNO_, TIP_OPOREZIVANJA, OPIS, RBR_STAVKE FROM STAVKE_RACUNA_PRIVREMENO"));

    const QVariantMap posted{{QStringLiteral("sifra_skladista"), 1}, {QStringLiteral("SifraIRA"), 1},
                             {QStringLiteral("QGodina"), 2026}, {QStringLiteral("BrojRacuna"), 7}};
    // Both grids show the same line and must pass the same checks. They differ only in how the
    // line is found: by window code 40 while it is being entered, by the invoice's full key once
    // it is posted.
    const std::pair<const char *, QVariantMap> grids[] = {
        {"STAVKE_RACUNA_PRIVREMENO_ARTIKLI", {{QStringLiteral("MULTISIFRA"), 40}}},
        {"STAVKE_RACUNA_ARTIKLI", posted},
    };
    for (const auto &[name, values] : grids) {
        QSqlQuery rows = runStored(db, name, values);
        ASSERT_TRUE(rows.next()) << name;
        // Field names come from the record, values from the query. Checking a name together with
        // its position catches columns that have been swapped even if their values happen to
        // agree.
        const QSqlRecord record = rows.record();
        EXPECT_EQ(rows.value(0).toInt(), 3) << name;
        EXPECT_EQ(record.fieldName(1), QStringLiteral("artikal")) << name;
        EXPECT_EQ(rows.value(1).toString(), text("Čekić")) << name;
        EXPECT_EQ(record.fieldName(3), QStringLiteral("broj primke")) << name;
        EXPECT_EQ(rows.value(3).toInt(), 12) << name;
        // Names are compared in upper case here because only the column at this position matters,
        // not how the query spells it.
        EXPECT_EQ(record.fieldName(6).toUpper(), QStringLiteral("NABAVNA_CIJENA")) << name;
        EXPECT_EQ(record.fieldName(12).toUpper(), QStringLiteral("RABAT_%")) << name;
        EXPECT_EQ(record.fieldName(18).toUpper(), QStringLiteral("UKUPNO_")) << name;
        EXPECT_DOUBLE_EQ(rows.value(18).toDouble(), 112.5) << name;
        EXPECT_TRUE(record.contains(text("količina"))) << name;
        EXPECT_FALSE(rows.next()) << name << ": only the article line of the window or invoice";
    }
    // Another window sees none of it.
    EXPECT_FALSE(runStored(db, "STAVKE_RACUNA_PRIVREMENO_ARTIKLI", {{QStringLiteral("MULTISIFRA"), 41}}).next());
}

TEST(KeysSales, SituationListsTheDocumentsOfItsWarehouseYearAndNumber)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    // Three documents belong to situation 3 of warehouse 1: this invoice, delivery note 5 and
    // specifikacija 9. The other two are there to be left out: invoice 8 has situation 4, and
    // delivery note 6 is in warehouse 2.
    db.exec(text("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", SITUACIJA) VALUES (1, 2, 2026, 7, 3)"));
    db.exec(text("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", SITUACIJA) VALUES (1, 1, 2026, 8, 4)"));
    db.exec(text("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE, SITUACIJA) VALUES (1, 2026, 5, 3)"));
    db.exec(text("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE, SITUACIJA) VALUES (2, 2026, 6, 3)"));
    db.exec(text("INSERT INTO SPECIFIKACIJE (SKLADISTE, GODINA, BROJ_SPECIFIKACIJE, SITUACIJA) VALUES (1, 2026, 9, 3)"));

    QSqlQuery rows = runStored(db, "DokumentiSituacije",
                               {{QStringLiteral("paramSkladiste"), 1}, {QStringLiteral("paramGodina"), 2026},
                                {QStringLiteral("paramSituacija"), 3}});
    QStringList found;
    while (rows.next())
        found << QStringLiteral("%1 %2/%3").arg(rows.value(QStringLiteral("Dokument")).toString(),
                                                 rows.value(QStringLiteral("Broj")).toString(),
                                                 rows.value(QStringLiteral("IRA")).toString());
    // The lists are compared in order, so invoices must come first, then delivery notes, then
    // specifikacije. The last two have no book, and the query has to give 0 for it; the invoice
    // shows its book 2.
    EXPECT_EQ(found, (QStringList{text("Račun 7/2"), QStringLiteral("Otpremnica 5/0"), QStringLiteral("Specifikacija 9/0")}));
}

// The summing run takes the detailed retail receipts of the period that are
// not summed yet, one summing row per summary receipt and article, and
// their payments per summary receipt and kind.
TEST(KeysSales, SummingRowsCoverTheUnsummedRetailReceiptsOfThePeriod)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    // The placeholders are, in order, the receipt number, the date, the sales condition and the
    // summed flag, where -1 means already summed.
    const QString receipt = text("INSERT INTO RACUNI_DETALJNO_LINKED (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, "
                                 "\"SIFRA PARTNERA\", \"UVJET PRODAJE\", \"ISPORUKA NAZIV\", SUMARNI) "
                                 "VALUES (1, 1, 2026, ?, ?, 1, ?, 'Kupac u maloprodaji', ?)");
    // Placeholders: receipt number, quantity, value and total. The article is the same on all
    // receipts, so their lines can fall into one summing row.
    const QString line = text("INSERT INTO STAVKE_RACUNA_DETALJNO_LINKED (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                              "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, VRIJEDNOST_, UKUPNO_) "
                              "VALUES (1, 1, 2026, ?, 'ART', 5, 0, ?, ?, ?)");
    const QString payment = text("INSERT INTO NAPLATA_DETALJNO_LINKED (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, "
                                 "Datum, Iznos) VALUES (1, 1, 2026, ?, ?, '2026-03-02', ?)");
    {
        // Everything is written in one transaction and committed before the stored queries run.
        velto::db::Transaction tx(db);
        // Two receipts of one day, one already summed, one of another day,
        // one of another sales condition.
        db.exec(receipt, {1, QStringLiteral("2026-03-02"), 1, 0});
        db.exec(receipt, {2, QStringLiteral("2026-03-02"), 1, 0});
        db.exec(receipt, {3, QStringLiteral("2026-03-02"), 1, -1});
        db.exec(receipt, {4, QStringLiteral("2026-03-05"), 1, 0});
        db.exec(receipt, {5, QStringLiteral("2026-03-02"), 2, 0});
        // The receipts to be left out get the same line as the others, so taking one in by mistake
        // shows in the sums: the quantity would be 6 instead of 4.
        for (int number = 1; number <= 5; ++number)
            db.exec(line, {number, 2.0, 20.0, 25.0});
        db.exec(payment, {1, QStringLiteral("gotovina"), 25.0});
        db.exec(payment, {2, QStringLiteral("gotovina"), 15.0});
        db.exec(payment, {2, QStringLiteral("kartica"), 10.0});
        // Receipt 3 is already summed, so its payment must not count; it would raise the cash
        // total from 40 to 65.
        db.exec(payment, {3, QStringLiteral("gotovina"), 25.0});
        tx.commit();
    }
    // The two receipts to be summed are dated 2026-03-02, the same as DATUM2, so the end of the
    // period must be included. Receipt 4 of 2026-03-05 lies after it.
    const QVariantMap period{{QStringLiteral("QSkladiste"), 1}, {QStringLiteral("QGodina"), 2026},
                             {QStringLiteral("DATUM1"), QStringLiteral("2026-03-01")},
                             {QStringLiteral("DATUM2"), QStringLiteral("2026-03-02")}};

    QSqlQuery rows = runStored(db, "STAVKE_RACUNA_SUMIRANJE_DETALJNO", period);
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.record().fieldName(25).toUpper(), QStringLiteral("TIP_STAVKE")) << "the receipt key is the first 25 columns";
    // Only receipts 1 and 2 remain: 2 + 2 pieces, then 20 + 20 for the value and 25 + 25 for the
    // total.
    EXPECT_DOUBLE_EQ(rows.value(QStringLiteral("KOLICINA1")).toDouble(), 4.0);
    EXPECT_DOUBLE_EQ(rows.value(QStringLiteral("VRIJEDNOST_1")).toDouble(), 40.0);
    EXPECT_DOUBLE_EQ(rows.value(QStringLiteral("UKUPNO_1")).toDouble(), 50.0);
    // Both receipts share day, sales condition and article, so a second row would mean that they
    // were not brought together.
    EXPECT_FALSE(rows.next());

    QSqlQuery payments = runStored(db, "STAVKE_NAPLATE_SUMIRANJE_DETALJNO", period);
    QStringList found;
    while (payments.next())
        found << QStringLiteral("%1 %2 %3")
                     .arg(payments.value(QStringLiteral("DatumRacuna")).toString(),
                          payments.value(QStringLiteral("Tip")).toString(),
                          payments.value(QStringLiteral("Iznos1")).toString());
    // Cash is 25 from receipt 1 plus 15 from receipt 2, and the card payment is the remaining 10
    // of receipt 2. The comparison is in order, so cash must come before card.
    EXPECT_EQ(found, (QStringList{QStringLiteral("2026-03-02 gotovina 40"), QStringLiteral("2026-03-02 kartica 10")}));
}

// The browser's invoice list: what is collected and what is still open.
TEST(KeysSales, InvoiceListShowsCollectedAndOpenAmounts)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    db.exec(header(1, 7));
    // Two lines against a single payment are chosen on purpose: a query that joined lines and
    // payments directly would count the 60 twice and show 120 as collected.
    db.exec(text("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, "
                 "VRIJEDNOST_, POREZ_IZNOS, UKUPNO_) VALUES (1, 1, 2026, 7, 'USL', 4, 0, 80, 20, 100), "
                 "(1, 1, 2026, 7, 'USL', 4, 0, 40, 10, 50)"));
    // This invoice gets neither lines nor payments, to check that the list doesn't drop it.
    db.exec(header(1, 8));
    db.exec(text("INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, Iznos) "
                 "VALUES (1, 1, 2026, 7, 'gotovina', 60)"));

    QSqlQuery rows = db.exec(text("SELECT Broj, Ukupno, \"Naplaćeno\", Dug, Osnovica FROM \"Query računi\" ORDER BY Broj"));
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(0).toInt(), 7);
    // The total is 100 + 50 = 150. With 60 collected, 90 is still open, and the base is 80 + 40 =
    // 120.
    EXPECT_DOUBLE_EQ(rows.value(1).toDouble(), 150.0);
    EXPECT_DOUBLE_EQ(rows.value(2).toDouble(), 60.0);
    EXPECT_DOUBLE_EQ(rows.value(3).toDouble(), 90.0);
    EXPECT_DOUBLE_EQ(rows.value(4).toDouble(), 120.0);
    ASSERT_TRUE(rows.next()) << "an invoice without lines is listed too";
    EXPECT_EQ(rows.value(0).toInt(), 8);
    EXPECT_DOUBLE_EQ(rows.value(3).toDouble(), 0.0);
    EXPECT_FALSE(rows.value(3).isNull());
}

} // namespace
