/*
 * Checks how a service gets onto a sales document, both while it is being entered and after
 * posting. On a document being entered the line goes to the temporary table, where an entry may
 * join the existing line of the same service or leave it as it is. On a posted document each write
 * adds a new line, and the employees who did the work are stored for invoices only. The typed
 * input has its own check, tested separately from the writing. Each test builds an entry, writes
 * it, reads the tables back and compares the amounts through one shared helper.
 */
#include "core/documentrows.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/error.h"
#include "sales/correction/postedserviceline.h"
#include "sales/lines/serviceentry.h"
#include "sales/lines/temporaryserviceline.h"
#include "support/refusedwrites.h"
#include "support/tempcompany.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

using namespace velto;
using sales::ExistingServiceLine;
using sales::ServiceEntry;

namespace {

// A company with one service, taxed at 25 %, entered on documents of
// warehouse 1 in 2026.
class ServiceLines : public ::testing::Test
{
protected:
    static constexpr int skladiste = 1;
    static constexpr int godina = 2026;
    static constexpr int code = 900; // the window's multiuser code

    ServiceLines()
    {
        usluga = int(db().insert(QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M, CIJENA) VALUES ('Servis', 'h', 100)")));
        // The employee checks read the rows ordered by DJELATNIK and expect Ana first, so she is
        // inserted before Ivo to get the lower number.
        ana = int(db().insert(QStringLiteral("INSERT INTO DJELATNICI (IME) VALUES ('Ana')")));
        ivo = int(db().insert(QStringLiteral("INSERT INTO DJELATNICI (IME) VALUES ('Ivo')")));
    }

    db::Database &db() { return company.db(); }

    // Builds a taxed entry without employees; tests that need some add them afterwards. The
    // discount is a percentage, while the value is still the amount before it: entry(2, 100, 10)
    // carries a value of 200 and the expected line takes 20 off.
    ServiceEntry entry(double kolicina, double cijena, double rabat, const QString &opis = {}) const
    {
        ServiceEntry e;
        e.usluga = usluga;
        e.grupaPoreza = QStringLiteral("PDV 25%");
        e.stopa = 25;
        // Treatment 12 is taxed at the given rate. Tests switch to 13 for a treatment that taxes
        // nothing.
        e.tipOporezivanja = 12;
        e.kolicina = kolicina;
        e.cijena = cijena;
        e.vrijednost = kolicina * cijena;
        e.rabat = rabat;
        e.opis = opis;
        return e;
    }

    QList<QVariantMap> rows(const QString &sql, const QVariantList &values = {})
    {
        QList<QVariantMap> result;
        QSqlQuery q = db().exec(sql, values);
        while (q.next()) {
            QVariantMap row;
            // Column names are put in upper case, so lookups do not depend on how the database
            // spells them, as in Multiuser_sifra. A lookup by a name in mixed case would find
            // nothing.
            for (int i = 0; i < q.record().count(); ++i)
                row.insert(q.record().fieldName(i).toUpper(), q.value(i));
            result << row;
        }
        return result;
    }

    // Filters by the window's code and by USL, so article lines and the lines of other windows do
    // not disturb the counts.
    QList<QVariantMap> temporaryLines()
    {
        return rows(QStringLiteral("SELECT * FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ? AND "
                                   "TIP_STAVKE = 'USL' ORDER BY RBR_STAVKE"),
            { code });
    }

    QList<QVariantMap> temporaryEmployees()
    {
        return rows(QStringLiteral("SELECT * FROM STAVKE_RACUNA_DJELATNICI_PRIVREMENO WHERE Multiuser_sifra = ? "
                                   "ORDER BY DJELATNIK"),
            { code });
    }

    // The document being entered: book 1, number 5, under the window's multiuser code.
    const stock::DocumentLines document { skladiste, 1, godina, 5, code };
    test::TempCompany company;
    int usluga = 0;
    int ana = 0;
    int ivo = 0;
};

// Compares the amounts that follow from one another on a service line. The arguments run from the
// amount before discount through the discount and the amount after it to the tax; the total is
// worked out here. For 2 * 100 less 10 % at 25 % they are 200, 20, 180 and 45, with a total of
// 225.
void expectServiceLine(const QVariantMap &l, double kolicina, double vrijednostBezRabata, double rabatIznos,
    double vrijednost, double porez)
{
    EXPECT_EQ(l.value("TIP_STAVKE").toString(), QStringLiteral("USL"));
    EXPECT_EQ(l.value("BROJ_PRIMKE").toInt(), 0);
    EXPECT_DOUBLE_EQ(l.value("KOLICINA").toDouble(), kolicina);
    // A service has no purchase cost, so its margin is 100 % and the margin amount equals the
    // whole value after discount.
    EXPECT_DOUBLE_EQ(l.value("NABAVNA_CIJENA").toDouble(), 0);
    EXPECT_DOUBLE_EQ(l.value("NABAVNA_VRIJEDNOST").toDouble(), 0);
    EXPECT_DOUBLE_EQ(l.value("RUC_%").toDouble(), 100);
    EXPECT_DOUBLE_EQ(l.value("RUC_IZNOS").toDouble(), vrijednost);
    EXPECT_DOUBLE_EQ(l.value("VRIJEDNOST_BEZ_RABATA").toDouble(), vrijednostBezRabata);
    EXPECT_DOUBLE_EQ(l.value("RABAT_IZNOS").toDouble(), rabatIznos);
    EXPECT_DOUBLE_EQ(l.value("VRIJEDNOST_").toDouble(), vrijednost);
    EXPECT_DOUBLE_EQ(l.value("POREZ_IZNOS").toDouble(), porez);
    EXPECT_DOUBLE_EQ(l.value("UKUPNO_").toDouble(), vrijednost + porez);
}

TEST_F(ServiceLines, ANewLineFollowsEveryLineOfTheWindowInItsWarehouseAndYear)
{
    // An article line of the window in another book, and a line of another
    // window that is not counted.
    db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                             "SIFRA, BROJ_PRIMKE, RBR_STAVKE, Multiuser_sifra) VALUES (?, 2, ?, 5, 'ART', 1, 1, 3, ?)"),
        { skladiste, godina, code });
    db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                             "SIFRA, BROJ_PRIMKE, RBR_STAVKE, Multiuser_sifra) VALUES (?, 1, ?, 5, 'ART', 1, 1, 9, ?)"),
        { skladiste, godina, code + 1 });
    ServiceEntry e = entry(2, 100, 10, QStringLiteral("Popravak"));
    e.djelatnici = { ana, ivo };
    sales::UpisiUsluguPrivremeno(db(), document, e, ExistingServiceLine::AddTo);

    const QList<QVariantMap> lines = temporaryLines();
    ASSERT_EQ(lines.size(), 1);
    const QVariantMap &l = lines[0];
    // The highest number in this window is 3, although in another book, so the new line gets 4.
    // Counting the other window's 9 would give 10.
    EXPECT_EQ(l.value("RBR_STAVKE").toInt(), 4);
    EXPECT_EQ(l.value("IRA").toInt(), 1);
    EXPECT_EQ(l.value("BROJ_RACUNA").toInt(), 5);
    EXPECT_EQ(l.value("SIFRA").toInt(), usluga);
    expectServiceLine(l, 2, 200, 20, 180, 45);
    EXPECT_DOUBLE_EQ(l.value("CIJENA_BEZ_RABATA").toDouble(), 100);
    // The unit price after the discount: 180 / 2 = 90.
    EXPECT_DOUBLE_EQ(l.value("CIJENA_").toDouble(), 90);
    EXPECT_DOUBLE_EQ(l.value("POREZ_%").toDouble(), 25);
    EXPECT_EQ(l.value("GRUPA_POREZA").toString(), QStringLiteral("PDV 25%"));
    EXPECT_EQ(l.value("TIP_OPOREZIVANJA").toInt(), 12);
    EXPECT_EQ(l.value("OPIS").toString(), QStringLiteral("Popravak"));

    const QList<QVariantMap> employees = temporaryEmployees();
    ASSERT_EQ(employees.size(), 2);
    // The employee rows must carry the same document and service as the line, since these columns
    // are what ties them together.
    for (const QVariantMap &row : employees) {
        EXPECT_EQ(row.value("SIFRA").toInt(), usluga);
        EXPECT_EQ(row.value("TIP_STAVKE").toString(), QStringLiteral("USL"));
        EXPECT_EQ(row.value("IRA").toInt(), 1);
        EXPECT_EQ(row.value("BROJ_RACUNA").toInt(), 5);
        EXPECT_EQ(row.value("BROJ_PRIMKE").toInt(), 0);
    }
    EXPECT_EQ(employees[0].value("DJELATNIK").toInt(), ana);
    EXPECT_EQ(employees[1].value("DJELATNIK").toInt(), ivo);
}

TEST_F(ServiceLines, AnEntryAddedToTheLineOfItsServiceSumsAndReprices)
{
    sales::UpisiUsluguPrivremeno(db(), document, entry(2, 100, 10, QStringLiteral("prvi")), ExistingServiceLine::AddTo);
    ServiceEntry second = entry(1, 100, 0, QStringLiteral("drugi"));
    second.djelatnici = { ana };
    // Tells beforehand whether the entry would meet an existing line; the last argument of the
    // write then decides what happens to that line.
    ASSERT_TRUE(sales::hasTemporaryServiceLine(db(), document, second));
    sales::UpisiUsluguPrivremeno(db(), document, second, ExistingServiceLine::AddTo);

    const QList<QVariantMap> lines = temporaryLines();
    ASSERT_EQ(lines.size(), 1);
    const QVariantMap &l = lines[0];
    EXPECT_EQ(l.value("RBR_STAVKE").toInt(), 1);
    // Amounts are summed: 200 + 100 before discount, 20 + 0 discount, 280 left, and 25 % of that
    // is 70.
    expectServiceLine(l, 3, 300, 20, 280, 70);
    EXPECT_DOUBLE_EQ(l.value("CIJENA_BEZ_RABATA").toDouble(), 100);
    // Neither percentage nor price is taken from an entry. Both are worked out again from the
    // sums, about 6.67 % and 93.33 per unit.
    EXPECT_DOUBLE_EQ(l.value("RABAT_%").toDouble(), 20.0 / 300 * 100);
    EXPECT_DOUBLE_EQ(l.value("CIJENA_").toDouble(), 280.0 / 3);
    EXPECT_EQ(l.value("OPIS").toString(), QStringLiteral("prvi, drugi"));
    // The first entry named nobody, so the one row comes from the entry that was added.
    EXPECT_EQ(temporaryEmployees().size(), 1);
}

TEST_F(ServiceLines, AnEntryNotAddedLeavesTheLineButNamesItsEmployees)
{
    sales::UpisiUsluguPrivremeno(db(), document, entry(2, 100, 10), ExistingServiceLine::AddTo);
    ServiceEntry second = entry(5, 80, 0);
    second.djelatnici = { ana, ivo };
    // The second entry is 5 * 80, so a changed quantity or amount in the line would show at once.
    sales::UpisiUsluguPrivremeno(db(), document, second, ExistingServiceLine::KeepAsItIs);

    const QList<QVariantMap> lines = temporaryLines();
    ASSERT_EQ(lines.size(), 1);
    expectServiceLine(lines[0], 2, 200, 20, 180, 45);
    // The employees are stored even though the quantity and price of their entry are dropped.
    EXPECT_EQ(temporaryEmployees().size(), 2);
}

TEST_F(ServiceLines, ATreatmentThatTaxesNothingWritesNoTaxAndMakesALineOfItsOwn)
{
    ServiceEntry untaxed = entry(2, 100, 10);
    untaxed.tipOporezivanja = 13;
    sales::UpisiUsluguPrivremeno(db(), document, untaxed, ExistingServiceLine::AddTo);
    // Service, tax group and rate are the same here; the different treatment alone keeps the
    // untaxed line from being a match. Joining them would put taxed and untaxed amounts in one
    // line.
    ASSERT_FALSE(sales::hasTemporaryServiceLine(db(), document, entry(1, 100, 0)));
    sales::UpisiUsluguPrivremeno(db(), document, entry(1, 100, 0), ExistingServiceLine::AddTo);

    const QList<QVariantMap> lines = temporaryLines();
    ASSERT_EQ(lines.size(), 2);
    expectServiceLine(lines[0], 2, 200, 20, 180, 0);
    // The entry still brings a rate of 25, and the line gets 0 because of its treatment, while the
    // tax group keeps its name.
    EXPECT_DOUBLE_EQ(lines[0].value("POREZ_%").toDouble(), 0);
    EXPECT_EQ(lines[0].value("GRUPA_POREZA").toString(), QStringLiteral("PDV 25%"));
    EXPECT_EQ(lines[0].value("TIP_OPOREZIVANJA").toInt(), 13);
    EXPECT_EQ(lines[1].value("RBR_STAVKE").toInt(), 2);
    expectServiceLine(lines[1], 1, 100, 0, 100, 25);
}

// A joined line has its price worked out as value / quantity and its discount percentage as
// discount / value, so neither sum may be zero. The cases reach this with 1 + (-1) = 0 units and
// with two free units worth 0.
TEST_F(ServiceLines, AnAdditionThatLeavesNoQuantityOrValueWritesNothing)
{
    const struct
    {
        const char *name;
        ServiceEntry first;
        ServiceEntry second;
        QString message;
    } cases[] = {
        { "quantity", entry(1, 100, 0), entry(-1, 100, 0),
            QStringLiteral("Usluga se ne može dodati na postojeću stavku: količina bi bila nula.") },
        { "value", entry(1, 0, 0), entry(1, 0, 0),
            QStringLiteral("Usluga se ne može dodati na postojeću stavku: vrijednost bi bila nula.") },
    };
    // Taken by copy because the cases are constant and an employee is added to the second entry.
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the table so that the first entry of each case opens a new line instead of
        // joining the one left by the case before.
        db().exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO"));
        sales::UpisiUsluguPrivremeno(db(), document, c.first, ExistingServiceLine::AddTo);
        // Gives the refused entry an employee, so the empty employee table below shows that the
        // refusal also stops that write.
        c.second.djelatnici = { ana };
        try {
            sales::UpisiUsluguPrivremeno(db(), document, c.second, ExistingServiceLine::AddTo);
            ADD_FAILURE() << "no error";
        } catch (const sales::ServiceLineError &e) {
            EXPECT_EQ(e.message(), c.message);
        }
        const QList<QVariantMap> lines = temporaryLines();
        ASSERT_EQ(lines.size(), 1);
        // Still the quantity of the first entry, in both cases.
        EXPECT_DOUBLE_EQ(lines[0].value("KOLICINA").toDouble(), 1);
        EXPECT_TRUE(temporaryEmployees().isEmpty());
    }
}

// The check takes the texts as typed, before any entry exists, and reports the field at fault so
// that it can be told apart. It also looks the service up in the database, since a chosen number
// may no longer exist there. A negative quantity is accepted, and a description may have exactly
// 255 characters.
TEST_F(ServiceLines, TheEntryIsCheckedBeforeItIsWritten)
{
    const QString named = QString::number(usluga);
    const struct
    {
        const char *name;
        QString usluga;
        QString kolicina;
        QString opis;
        // Empty for input that must be accepted.
        std::optional<sales::ServiceEntryField> refused;
        QString message;
    } cases[] = {
        { "no service chosen", QString(), "1", QString(), sales::ServiceEntryField::Usluga,
            QStringLiteral("Nije izabrana usluga !") },
        { "a service deleted meanwhile", QString::number(usluga + 100), "1", QString(),
            sales::ServiceEntryField::Usluga, QStringLiteral("Nije izabrana usluga !") },
        { "no quantity", named, "0,00", QString(), sales::ServiceEntryField::Kolicina,
            QStringLiteral("Količina ne može biti nula !") },
        { "a negative quantity", named, "-1,00", QString(), std::nullopt, QString() },
        { "a description of 255 characters", named, "1", QString(255, u'a'), std::nullopt, QString() },
        { "a description of 256 characters", named, "1", QString(256, u'a'), sales::ServiceEntryField::Opis,
            QStringLiteral("Opis je duži od 255 znakova !") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            sales::ProvjeriUnos(db(), c.usluga, c.kolicina, c.opis);
            // Reached only when nothing was thrown, so it fails for a case that should have been
            // refused.
            EXPECT_FALSE(c.refused);
        } catch (const sales::ServiceEntryRefused &e) {
            // Guards the dereference below and fails when input meant to be accepted is refused.
            ASSERT_TRUE(c.refused);
            EXPECT_EQ(e.field(), *c.refused);
            EXPECT_EQ(e.message(), c.message);
        }
    }
    // A lone minus is no number. The test asks for the general Error only, so a type derived from
    // it would pass too.
    EXPECT_THROW(sales::ProvjeriUnos(db(), named, QStringLiteral("-"), QString()), Error);
}

// Posted documents of every kind, each with lines numbered 1, 2 and 5.
class PostedServiceLines : public ServiceLines
{
protected:
    // The key and the lines below name the same document in two forms and must be changed
    // together: warehouse, book 3, year, number 17.
    const core::SalesDocumentKey key { skladiste, 3, godina, 17 };
    // The multiuser code is 0, as the document is posted and belongs to no entry window.
    const stock::DocumentLines lines { skladiste, 3, godina, 17, 0 };

    // Writes a header and three lines for the given kind. The gap between 2 and 5 matters: a new
    // line must get 6 from the highest number, while counting the lines would give 4.
    void post(const test::PostedSales &kind)
    {
        QVariantMap header { { "DATUM", "2026-03-07" }, { "UVJET PRODAJE", 2 } };
        header.insert(kind.book ? QStringLiteral("SIFRA PARTNERA") : QStringLiteral("SIFRA_PARTNERA"), 1);
        test::postHeader(db(), kind, key, header);
        for (int rbr : { 1, 2, 5 }) {
            QVariantMap line = test::salesLine(test::keyColumns(kind, key, kind.lineNumber),
                rbr == 2 ? QStringLiteral("USL") : QStringLiteral("ART"), 10, 2.5, 12.5);
            // One of these lines is a service itself, and this number keeps it out of the results
            // of servicesOf.
            line.insert(QStringLiteral("SIFRA"), 1000 + rbr); // not the service entered
            line.insert(QStringLiteral("RBR_STAVKE"), rbr);
            test::insertRow(db(), QLatin1String(kind.lines), line);
        }
    }

    // Finds the lines of the tested service on the document. Table and number column differ
    // between kinds and are therefore put into the text, while the values are bound. The book is
    // left out of the condition because not every kind has one.
    QList<QVariantMap> servicesOf(const test::PostedSales &kind)
    {
        return rows(QStringLiteral("SELECT * FROM %1 WHERE SKLADISTE = ? AND GODINA = ? AND %2 = ? AND SIFRA = ? "
                                   "AND TIP_STAVKE = 'USL' ORDER BY RBR_STAVKE")
                        .arg(QLatin1String(kind.lines), QLatin1String(kind.lineNumber)),
            { skladiste, godina, key.broj, usluga });
    }

    // Counts by a key that is the same for every kind, so rows left by one kind would be counted
    // for the next. Tests that loop over the kinds and write employees clear the table after each.
    int employeeRows()
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_DJELATNICI WHERE SKLADISTE = ? AND "
                                          "IRA = ? AND GODINA = ? AND BROJ_RACUNA = ? AND SIFRA = ?"),
                       { skladiste, key.ira, godina, key.broj, usluga })
            .toInt();
    }
};

// Both invoice kinds count; these are the ones whose employees are stored.
bool isInvoice(const test::PostedSales &kind)
{
    return kind.document == core::SalesDocument::Racun || kind.document == core::SalesDocument::RacunDetaljno;
}

TEST_F(PostedServiceLines, EachKindGetsANewLineAfterItsLastAndOnlyInvoicesNameEmployees)
{
    for (const test::PostedSales &kind : test::postedSales) {
        SCOPED_TRACE(kind.lines);
        post(kind);
        ServiceEntry e = entry(2, 50, 10, QStringLiteral("Dolazak"));
        e.djelatnici = { ana, ivo };
        sales::UpisiUsluguNaDokument(db(), kind.document, lines, e, false);
        sales::UpisiUsluguNaDokument(db(), kind.document, lines, e, false);

        const QList<QVariantMap> added = servicesOf(kind);
        ASSERT_EQ(added.size(), 2);
        EXPECT_EQ(added[0].value("RBR_STAVKE").toInt(), 6);
        EXPECT_EQ(added[1].value("RBR_STAVKE").toInt(), 7);
        // 2 * 50 = 100, less 10 % is 90, and 25 % tax on that is 22.5; the unit price after
        // discount is 90 / 2 = 45.
        expectServiceLine(added[0], 2, 100, 10, 90, 22.5);
        EXPECT_DOUBLE_EQ(added[0].value("CIJENA_").toDouble(), 45);
        EXPECT_EQ(added[0].value("OPIS").toString(), QStringLiteral("Dolazak"));
        // The other kinds have no book column to compare.
        if (kind.book) {
            EXPECT_EQ(added[0].value("IRA").toInt(), key.ira);
        }
        // Two writes with two employees each make 4 rows on an invoice.
        EXPECT_EQ(employeeRows(), isInvoice(kind) ? 4 : 0);
        db().exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_DJELATNICI"));
    }
}

TEST_F(PostedServiceLines, AFailedWriteLeavesNothingOfTheLine)
{
    for (const test::PostedSales &kind : test::postedSales) {
        SCOPED_TRACE(kind.lines);
        // Comes before the refusal is set up, because one of the lines posted here is a USL line
        // too and would be refused.
        post(kind);
        ServiceEntry e = entry(1, 50, 0);
        e.djelatnici = { ana, ivo };
        {
            // Lives to the end of this block, so the second refusal below is met by a write whose
            // line can be stored again.
            test::RefusedWrites refused(db(), QStringLiteral("INSERT"), QLatin1String(kind.lines),
                QStringLiteral("NEW.TIP_STAVKE = 'USL'"), QStringLiteral("Stavka je zaključana."));
            EXPECT_THROW(sales::UpisiUsluguNaDokument(db(), kind.document, lines, e, false), db::DbError);
        }
        if (isInvoice(kind)) {
            // The second employee is refused after the line was written.
            test::RefusedWrites refused(db(), QStringLiteral("INSERT"), QStringLiteral("STAVKE_RACUNA_DJELATNICI"),
                QStringLiteral("NEW.DJELATNIK = %1").arg(ivo), QStringLiteral("Djelatnik je zaključan."));
            EXPECT_THROW(sales::UpisiUsluguNaDokument(db(), kind.document, lines, e, false), db::DbError);
        }
        // Checked after both failures: a line stored before the employee was refused must be gone
        // again, and so must the row of the first employee.
        EXPECT_TRUE(servicesOf(kind).isEmpty());
        EXPECT_EQ(employeeRows(), 0);
    }
}

// The last argument of the write turns the stock check on. The lot of 2 pieces has no card behind
// it, so the check fails for invoices and delivery notes, while the other kinds are written as
// usual.
TEST_F(PostedServiceLines, WithDebugModeInvoicesAndDeliveryNotesCheckTheStockAgainstTheCards)
{
    // A lot of goods that no article card shows.
    const int artikal = int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV) VALUES ('Ulje')")));
    db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                             "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                             "VALUES (?, ?, 0, ?, 2, 2, 10, 12)"),
        { skladiste, godina, artikal });
    for (const test::PostedSales &kind : test::postedSales) {
        SCOPED_TRACE(kind.lines);
        post(kind);
        ServiceEntry e = entry(1, 50, 0);
        e.djelatnici = { ana };
        // Both invoice kinds and the delivery note are checked.
        const bool checked = isInvoice(kind) || kind.document == core::SalesDocument::Otpremnica;
        if (checked) {
            EXPECT_THROW(sales::UpisiUsluguNaDokument(db(), kind.document, lines, e, true), core::PostingError);
        } else {
            sales::UpisiUsluguNaDokument(db(), kind.document, lines, e, true);
        }
        // The refused line must not stay in the table, so a checked kind has none at this point
        // and an unchecked one has its first.
        EXPECT_EQ(servicesOf(kind).size(), checked ? 0 : 1);
        // Zero for every kind, for two reasons: the invoices were refused, and the others store no
        // employees.
        EXPECT_EQ(employeeRows(), 0);
        // The same entry without the check goes through, which shows that the stock check alone
        // caused the refusal. The counts become 0 + 1 and 1 + 1.
        sales::UpisiUsluguNaDokument(db(), kind.document, lines, e, false);
        EXPECT_EQ(servicesOf(kind).size(), checked ? 1 : 2);
        db().exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_DJELATNICI"));
    }
}

TEST_F(PostedServiceLines, AnUntaxedConditionZeroesTheRateUnderTheServicesGroup)
{
    const test::PostedSales &invoice = test::postedSales[0];
    post(invoice);
    // Treatment 13 comes first and 10 second, and the lines are read back by number, so the
    // untaxed one is the first result.
    for (int tip : { 13, 10 }) {
        ServiceEntry e = entry(2, 50, 10);
        e.tipOporezivanja = tip;
        sales::UpisiUsluguNaDokument(db(), invoice.document, lines, e, false);
    }
    const QList<QVariantMap> added = servicesOf(invoice);
    ASSERT_EQ(added.size(), 2);
    // The amount after discount is 90 on both lines; the treatment changes just the tax, 0 here
    // against 22.5 on the second.
    expectServiceLine(added[0], 2, 100, 10, 90, 0);
    EXPECT_DOUBLE_EQ(added[0].value("POREZ_%").toDouble(), 0);
    // The group still names 25 % although the rate is 0, so the tax of a line cannot be told from
    // its group.
    EXPECT_EQ(added[0].value("GRUPA_POREZA").toString(), QStringLiteral("PDV 25%"));
    expectServiceLine(added[1], 2, 100, 10, 90, 22.5);
    EXPECT_DOUBLE_EQ(added[1].value("POREZ_%").toDouble(), 25);
}

} // namespace
