/*
 * Checks the import of an invoice that another program hands over as an XML file: what it posts,
 * what it refuses and what becomes of the file. The fixture writes the file into a temporary
 * company's folder, runs pos::UveziRacunIzXml on it and reads the posted rows back with SQL.
 * Refusals go through expectRefused, which compares the tables before and after and checks that
 * the file is still in place. Later tests break the posting or the commit, or lay out the files a
 * killed import leaves, to show that an invoice is posted once or not at all.
 */
#include "books/vatreturn.h"
#include "core/numbering.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "pos/handoverfile.h"
#include "pos/invoicehandover.h"
#include "support/queryplans.h"
#include "support/refusedwrites.h"
#include "support/tempcompany.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace velto;

namespace {

constexpr int handoverWarehouse = 3;
// Agrees with the year of Datum in handoverValidFile and with the December range of the VAT return
// test; change them together.
constexpr int handoverYear = 2026;
constexpr int handoverUntaxedGroup = 1; // "Neoporezivo", 0 %

// A hand-over as the appointment book writes it: the customer grouped under
// Klijent, two services of the sender's list, "Šišanje" performed twice.
const char *const handoverValidFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<Poruka>
  <Zaglavlje><Datum>2026-12-15T14:30:00</Datum></Zaglavlje>
  <Racun>
    <Klijent>
      <PrezimeIme>Horvat Ana</PrezimeIme>
      <Adresa>Ilica 1</Adresa>
      <Mjesto>Zagreb</Mjesto>
      <Telefon>091 111 2222</Telefon>
    </Klijent>
    <NacinPlacanja>kartica</NacinPlacanja>
    <TipKartice>Visa</TipKartice>
    <Usluge><Sifra>S1</Sifra><Naziv>Šišanje</Naziv></Usluge>
    <Usluge><Sifra>S2</Sifra><Naziv>Bojanje</Naziv></Usluge>
    <Usluge><Sifra>S3</Sifra><Naziv>Masaža</Naziv></Usluge>
    <ObavljeneUsluge><Sifra>S1</Sifra><Cijena>125</Cijena><PopustPosto>10</PopustPosto><Napomena>kratko</Napomena></ObavljeneUsluge>
    <ObavljeneUsluge><Sifra>S2</Sifra><Cijena>62,5</Cijena><PopustPosto>0</PopustPosto><Napomena>smeđa</Napomena></ObavljeneUsluge>
    <ObavljeneUsluge><Sifra>S1</Sifra><Cijena>125</Cijena><PopustPosto>0</PopustPosto><Napomena>šiške</Napomena></ObavljeneUsluge>
  </Racun>
</Poruka>
)";

// A posted service line.
struct HandoverLine
{
    // The fields follow the column order of the SELECT in lines(), which fills them by position.
    int sifra = 0;
    double kolicina = 0;
    // The margin. A service has no purchase price, so the margin is the whole value before
    // discount: 2 × 100 = 200.
    double rucIznos = 0;
    double cijenaBezRabata = 0;
    double vrijednostBezRabata = 0;
    // Discount over the whole line, not of a single performance: 10 off 200 gives 5.
    double rabatPosto = 0;
    double rabatIznos = 0;
    double cijena = 0;
    double vrijednost = 0;
    QString grupa;
    double porezPosto = 0;
    double porezIznos = 0;
    double ukupno = 0;
    QString opis;
    int rbr = 0;
    // The tests expect 12 for a taxed service and 13 for one of a 0 % group.
    int tipOporezivanja = 0;
};

// Each test gets its own company and folder, so a file or row left by one cannot reach another.
// Inside a test the company is shared, and successive imports build on each other.
class InvoiceHandover : public ::testing::Test
{
protected:
    db::Database &db() { return company.db(); }
    // The name matters beyond this path: the import puts its own files beside it, with .knjizi and
    // .knjizeno added, and the tests look for them there.
    QString file() const { return QDir(company.dir()).filePath(QStringLiteral("velto_racun.xml")); }

    void write(const QString &content)
    {
        // Truncate drops the text of an earlier case. The file is closed, and so fully written,
        // when f goes out of scope, before an import can read it.
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content.toUtf8());
    }

    pos::UvezeniRacun import()
    {
        // The values are warehouse, year, user and path. "Ivan" comes back as the KORISNIK of the
        // invoice header.
        return pos::UveziRacunIzXml(db(), { handoverWarehouse, handoverYear, QStringLiteral("Ivan"), file() });
    }

    int count(const char *table)
    {
        // The table name goes into the SQL text as it is, since a name cannot be bound as a value;
        // callers pass literals.
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }

    QVariant value(const QString &sql, const QVariantList &values = {}) { return db().scalar(sql, values); }

    // Gives 0 for a name that is not in the list, which the tests use to show that a service was
    // not added. The comparison is by exact letter case, unlike the import's own search.
    int service(const char *naziv)
    {
        return value(QStringLiteral("SELECT SIFRA FROM USLUGE WHERE NAZIV = ?"), { QString::fromUtf8(naziv) }).toInt();
    }

    QList<HandoverLine> lines(int broj)
    {
        // The fixed conditions of the WHERE are checks too: a line of another type, with a lot,
        // with a purchase price or with a margin other than 100 % is left out, and the caller's
        // test of the line count then fails.
        QSqlQuery q = db().exec(
            QStringLiteral(
                "SELECT SIFRA, KOLICINA, RUC_IZNOS, CIJENA_BEZ_RABATA, VRIJEDNOST_BEZ_RABATA, \"RABAT_%\", "
                "RABAT_IZNOS, CIJENA_, VRIJEDNOST_, GRUPA_POREZA, \"POREZ_%\", POREZ_IZNOS, UKUPNO_, OPIS, "
                "RBR_STAVKE, TIP_OPOREZIVANJA FROM STAVKE_RACUNA WHERE SKLADISTE = ? AND IRA = 1 AND GODINA = ? "
                "AND BROJ_RACUNA = ? AND TIP_STAVKE = 'USL' AND BROJ_PRIMKE = 0 AND KOLICINA > 0 "
                "AND NABAVNA_CIJENA = 0 AND \"RUC_%\" = 100 ORDER BY RBR_STAVKE"),
            { handoverWarehouse, handoverYear, broj });
        QList<HandoverLine> rows;
        while (q.next()) {
            HandoverLine l;
            l.sifra = q.value(0).toInt();
            l.kolicina = q.value(1).toDouble();
            l.rucIznos = q.value(2).toDouble();
            l.cijenaBezRabata = q.value(3).toDouble();
            l.vrijednostBezRabata = q.value(4).toDouble();
            l.rabatPosto = q.value(5).toDouble();
            l.rabatIznos = q.value(6).toDouble();
            l.cijena = q.value(7).toDouble();
            l.vrijednost = q.value(8).toDouble();
            l.grupa = q.value(9).toString();
            l.porezPosto = q.value(10).toDouble();
            l.porezIznos = q.value(11).toDouble();
            l.ukupno = q.value(12).toDouble();
            l.opis = q.value(13).toString();
            l.rbr = q.value(14).toInt();
            l.tipOporezivanja = q.value(15).toInt();
            rows << l;
        }
        return rows;
    }

    // Kind, amount and card type (null = none) of the payment and of its
    // closing of the invoice, which must agree.
    struct Paid
    {
        QString tip;
        double iznos = 0;
        QVariant tipKartice;
    };
    // Joins the payment to its closing through the payment's number and compares the two column by
    // column. Partner, warehouse and year are in the WHERE, so a payment booked to someone else
    // shows up as no row.
    Paid paid(int broj, int partner)
    {
        QSqlQuery q = db().exec(
            QStringLiteral("SELECT U.Tip, U.Iznos, U.\"Tip kartice\", N.Tip, N.Iznos, N.\"Tip kartice\", U.Datum, "
                           "N.Datum, U.Opis, N.\"Opis dokumenta\" FROM UPLATE U JOIN NAPLATA N "
                           "ON N.\"Sifra uplate\" = U.Sifra WHERE N.\"Skladište\" = ? AND N.IRA = 1 AND N.Godina = ? "
                           "AND N.\"Broj računa\" = ? AND U.Partner = ? AND U.Skladiste = ? AND U.Godina = ?"),
            { handoverWarehouse, handoverYear, broj, partner, handoverWarehouse, handoverYear });
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_TRUE(q.next());
        EXPECT_EQ(q.value(0), q.value(3));
        EXPECT_EQ(q.value(1).toDouble(), q.value(4).toDouble());
        EXPECT_EQ(q.value(2), q.value(5));
        EXPECT_EQ(q.value(6).toString(), QStringLiteral("2026-12-15"));
        EXPECT_EQ(q.value(7).toString(), QStringLiteral("2026-12-15"));
        EXPECT_EQ(q.value(8).toString(), QStringLiteral("Račun m. br. %1").arg(broj));
        EXPECT_EQ(q.value(9), q.value(8));
        // Copied before the next call of next(), which moves the query off this row. That call
        // must find nothing: a second row would mean a second payment or closing.
        Paid p { q.value(0).toString(), q.value(1).toDouble(), q.value(2) };
        EXPECT_FALSE(q.next()) << "one payment";
        return p;
    }

    // The file is refused saying `says`: nothing is posted, no price of the
    // service list changes, and the file is back where the sender left it.
    void expectRefused(const std::optional<QString> &content, const char *says)
    {
        // Clears what the case before left, as a refused file stays in place. For content without
        // a value no file is written, which is the case of a missing file.
        QFile::remove(file());
        if (content)
            write(*content);
        // The tables a successful import may add rows to. A table left out here could gain rows
        // unnoticed.
        const char *const tables[]
            = { "PARTNERI", "USLUGE", "TIPOVI_KARTICA", "RACUNI", "STAVKE_RACUNA", "UPLATE", "NAPLATA" };
        const auto snapshot = [&] {
            QStringList rows;
            for (const char *table : tables)
                rows << QString::number(count(table));
            // Row counts do not show a changed price, so the sum of the prices is compared as
            // well.
            rows << value(QStringLiteral("SELECT COALESCE(SUM(CIJENA), 0) FROM USLUGE")).toString();
            return rows;
        };
        const QStringList before = snapshot();
        try {
            import();
            // Reached when import() returns normally. The checks below still run and show what was
            // written.
            ADD_FAILURE() << "posted";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.step(), pos::uvozRacunaStep);
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(says))) << e.message().left(300).toStdString();
        }
        EXPECT_EQ(snapshot(), before);
        // A file that was there must still be there, and one that was not must not appear.
        EXPECT_EQ(QFile::exists(file()), content.has_value());
        // During an import the file carries this ending. Finding it after a refusal would mean
        // that the file was not given back to the sender's name.
        EXPECT_FALSE(QFile::exists(file() + QStringLiteral(".knjizi")));
    }

    // Lives as long as the fixture, so the database stays open for every helper of the test.
    test::TempCompany company;
};

// The file's invoice posted: a new customer, a new service and an existing
// one of the 0 % group whose price is set, the service performed twice on
// one line, the card type added, the payment by card, the file gone.
TEST_F(InvoiceHandover, PostsThePaidServiceInvoiceOfTheFile)
{
    // Written in capitals to differ from the file's "Bojanje". The import must find this row, set
    // its price from 10 to 50 and leave its unit "h" and its 0 % group alone.
    const int bojanje = int(
        db().insert(QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M, GRUPA_P, CIJENA) VALUES ('BOJANJE', 'h', ?, 10)"),
            { handoverUntaxedGroup }));
    write(QString::fromUtf8(handoverValidFile));
    // Read before the import, as the number is taken by the posting; afterwards the same call
    // would no longer give this invoice's number.
    const int expected = core::NoviBrojMaloprodajnogRacuna(db(), handoverWarehouse, handoverYear, 1);
    const int partners = count("PARTNERI");

    const pos::UvezeniRacun r = import();

    EXPECT_EQ(r.broj, expected);
    EXPECT_FALSE(QFile::exists(file()));
    EXPECT_EQ(count("PARTNERI"), partners + 1);
    QSqlQuery kupac = db().exec(
        QStringLiteral("SELECT NAZIV, ADRESA, MJESTO, TELEFON, Kupac, Dobavljac, ODGODA FROM PARTNERI WHERE SIFRA = ?"),
        { r.kupac });
    ASSERT_TRUE(kupac.next());
    EXPECT_EQ(kupac.value(0).toString(), QStringLiteral("Horvat Ana"));
    EXPECT_EQ(kupac.value(1).toString(), QStringLiteral("Ilica 1"));
    EXPECT_EQ(kupac.value(2).toString(), QStringLiteral("Zagreb"));
    EXPECT_EQ(kupac.value(3).toString(), QStringLiteral("091 111 2222"));
    // Yes is stored as -1 and no as 0 in these columns, so the new partner is a customer and not a
    // supplier.
    EXPECT_EQ(kupac.value(4).toInt(), -1);
    EXPECT_EQ(kupac.value(5).toInt(), 0);
    EXPECT_EQ(kupac.value(6).toInt(), 0);

    QSqlQuery h = db().exec(
        QStringLiteral("SELECT \"SIFRA PARTNERA\", \"UVJET PRODAJE\", PLACENO, DATUM, \"DOSPIJECE RACUNA\", "
                       "\"ROK PLACANJA\", \"ISPORUKA NAZIV\", \"ISPORUKA ADRESA\", \"ISPORUKA MJESTO\", OTPREMNICA, "
                       "\"POZIV NA BROJ\", \"NACIN PLACANJA\", RBR_TK, KORISNIK, SKIDA, DATUM_I_VRIJEME_KNJIZENJA "
                       "FROM RACUNI WHERE SKLADISTE = ? AND IRA = 1 AND GODINA = ? AND \"BROJ RACUNA\" = ?"),
        { handoverWarehouse, handoverYear, r.broj });
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toInt(), r.kupac);
    EXPECT_EQ(h.value(1).toInt(), 1);
    // Paid, again as -1. The due date equals the invoice date and the term is 0 days, since the
    // invoice is settled on the spot.
    EXPECT_EQ(h.value(2).toInt(), -1);
    EXPECT_EQ(h.value(3).toString(), QStringLiteral("2026-12-15"));
    EXPECT_EQ(h.value(4).toString(), QStringLiteral("2026-12-15"));
    EXPECT_EQ(h.value(5).toInt(), 0);
    EXPECT_EQ(h.value(6).toString(), QStringLiteral("Horvat Ana"));
    EXPECT_EQ(h.value(7).toString(), QStringLiteral("Ilica 1"));
    EXPECT_EQ(h.value(8).toString(), QStringLiteral("Zagreb"));
    // Delivery note and payment reference both take the invoice's own number.
    EXPECT_EQ(h.value(9).toString(), QString::number(r.broj));
    EXPECT_EQ(h.value(10).toString(), QString::number(r.broj));
    // The header's payment method stays empty; "kartica" is kept with the payment, which paid()
    // reads below.
    EXPECT_EQ(h.value(11).toString(), QString());
    EXPECT_EQ(h.value(12).toInt(), 0);
    EXPECT_EQ(h.value(13).toString(), QStringLiteral("Ivan"));
    EXPECT_EQ(h.value(14).toInt(), -1); // book 1 of the template takes goods off stock
    // The posting time is not copied from the file's Datum, whose 14:30 belongs to the sender;
    // only the invoice's date comes from there.
    EXPECT_FALSE(h.value(15).toString().startsWith(QStringLiteral("2026-12-15T14:30")));

    // Prices are handed over with 25 % tax: 125 is 100 net, 62,5 is 50.
    const int sisanje = service("Šišanje");
    // Stops here if the service was not added, as the lookups below would otherwise go on with
    // number 0.
    ASSERT_NE(sisanje, 0);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT CIJENA FROM USLUGE WHERE SIFRA = ?"), { sisanje }).toDouble(), 100);
    EXPECT_EQ(value(QStringLiteral("SELECT GRUPA_P FROM USLUGE WHERE SIFRA = ?"), { sisanje }).toInt(), test::pdv);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT CIJENA FROM USLUGE WHERE SIFRA = ?"), { bojanje }).toDouble(), 50);
    EXPECT_EQ(value(QStringLiteral("SELECT JED_M FROM USLUGE WHERE SIFRA = ?"), { bojanje }).toString(), "h");
    EXPECT_EQ(service("Masaža"), 0) << "a listed service not performed is not added";

    const QList<HandoverLine> l = lines(r.broj);
    // Three performances make two lines, since both of S1 go on one. The size must be right before
    // l[0] and l[1] may be read.
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].sifra, sisanje);
    EXPECT_EQ(l[0].rbr, 1);
    EXPECT_DOUBLE_EQ(l[0].kolicina, 2);
    // Two performances at 100 net give 200. The first has 10 % off its 100, the second none: 10 in
    // all, which is 5 % of 200. That leaves 190, or 95 apiece; tax of 25 % is 47.5 and the total
    // 237.5.
    EXPECT_DOUBLE_EQ(l[0].rucIznos, 200);
    EXPECT_DOUBLE_EQ(l[0].vrijednostBezRabata, 200);
    EXPECT_DOUBLE_EQ(l[0].cijenaBezRabata, 100);
    EXPECT_DOUBLE_EQ(l[0].rabatIznos, 10);
    EXPECT_DOUBLE_EQ(l[0].rabatPosto, 5);
    EXPECT_DOUBLE_EQ(l[0].vrijednost, 190);
    EXPECT_DOUBLE_EQ(l[0].cijena, 95);
    EXPECT_EQ(l[0].grupa, QStringLiteral("PDV"));
    EXPECT_DOUBLE_EQ(l[0].porezPosto, 25);
    EXPECT_DOUBLE_EQ(l[0].porezIznos, 47.5);
    EXPECT_DOUBLE_EQ(l[0].ukupno, 237.5);
    // The notes of the merged performances are joined in the order of the file.
    EXPECT_EQ(l[0].opis, QStringLiteral("kratko, šiške"));
    EXPECT_EQ(l[0].tipOporezivanja, 12) << "the till's retail treatment";
    // The existing service keeps its 0 % group: no tax on the net price.
    EXPECT_EQ(l[1].sifra, bojanje);
    EXPECT_EQ(l[1].rbr, 2);
    EXPECT_DOUBLE_EQ(l[1].kolicina, 1);
    // The 25 % is taken out of the handed-over 62,5 whatever the service's own group. The group
    // then decides the tax put back on, here none, so the line totals 50 and not 62.5.
    EXPECT_DOUBLE_EQ(l[1].cijenaBezRabata, 50);
    EXPECT_DOUBLE_EQ(l[1].rabatPosto, 0);
    EXPECT_DOUBLE_EQ(l[1].vrijednost, 50);
    EXPECT_EQ(l[1].grupa, QStringLiteral("Neoporezivo"));
    EXPECT_DOUBLE_EQ(l[1].porezIznos, 0);
    EXPECT_DOUBLE_EQ(l[1].ukupno, 50);
    EXPECT_EQ(l[1].opis, QStringLiteral("smeđa"));
    EXPECT_EQ(l[1].tipOporezivanja, 13) << "the till's treatment of a group at 0 %";

    const QVariant visa = value(QStringLiteral("SELECT SIFRA FROM TIPOVI_KARTICA WHERE NAZIV = 'Visa'"));
    ASSERT_TRUE(visa.isValid());
    const Paid p = paid(r.broj, r.kupac);
    EXPECT_EQ(p.tip, QStringLiteral("kartica"));
    // The sum of the line totals, 237.5 + 50. It is less than the sender's prices after discount,
    // 112.5 + 125 + 62.5 = 300, because the existing service is untaxed here.
    EXPECT_DOUBLE_EQ(p.iznos, 287.5);
    EXPECT_EQ(p.tipKartice.toInt(), visa.toInt());
    // Adding the two counts is enough: neither can be negative, so a sum of 0 means both tables
    // are empty.
    EXPECT_EQ(count("RACUNI_DETALJNO") + count("NAPLATA_DETALJNO"), 0);
    EXPECT_EQ(count("TRGOVACKA_KNJIGA_VELEPRODAJE"), 0);
}

// A customer, service or card type is found by its name whatever the
// letter case; a supplier of the name is the customer.
TEST_F(InvoiceHandover, FindsWhatTheCompanyHasByName)
{
    // The partner is a supplier and not yet a customer, and is written in capitals. Passing it
    // over would add a second Horvat Ana, which the count below would show.
    const int dobavljac = int(
        db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac, Dobavljac) VALUES ('HORVAT ANA', 0, -1)")));
    // The first letter differs in case from the file's "Šišanje" outside ASCII as well. SQLite's
    // own NOCASE folds ASCII letters only, so this name tells a full comparison from a plain one.
    const int sisanje = int(db().insert(
        QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M, GRUPA_P, CIJENA) VALUES ('šIŠANJE', 'kom', ?, 1)"),
        { test::pdv }));
    // Renames the row the list already holds. Had the import compared by exact case, it would add
    // a second type and the count would grow.
    db().exec(QStringLiteral("UPDATE TIPOVI_KARTICA SET NAZIV = 'VISA' WHERE NAZIV = 'Visa'"));
    const int visa = value(QStringLiteral("SELECT SIFRA FROM TIPOVI_KARTICA WHERE NAZIV = 'VISA'")).toInt();
    write(QString::fromUtf8(handoverValidFile));
    const int partners = count("PARTNERI");
    const int cardTypes = count("TIPOVI_KARTICA");

    const pos::UvezeniRacun r = import();

    EXPECT_EQ(r.kupac, dobavljac);
    EXPECT_EQ(count("PARTNERI"), partners);
    EXPECT_EQ(count("TIPOVI_KARTICA"), cardTypes);
    // value(0) gives a line with number 0 when the list is empty, so a failed import ends in a
    // failed check and not in an access out of range.
    EXPECT_EQ(lines(r.broj).value(0).sifra, sisanje);
    EXPECT_EQ(paid(r.broj, dobavljac).tipKartice.toInt(), visa);
}

// The card type goes into the payment only for "kartica" as written; a
// card type named is added to the list whatever the payment.
TEST_F(InvoiceHandover, CardTypeOfThePayment)
{
    const struct
    {
        const char *nacin;
        const char *tipKartice;
        bool typeWritten; // the payment names the card type (0 when none is named)
        // Rows expected in the list of card types after the import; the list is emptied before
        // each case.
        int added;
    } cases[] = {
        { "kartica", "Visa", true, 1 },
        { "kartica", "", true, 0 },
        { "Kartica", "Visa", false, 1 },
        { "gotovina", "Maestro", false, 1 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.nacin) + " / " + c.tipKartice);
        // Without this the type added by one case would be found by the next, and added would no
        // longer equal the row count.
        db().exec(QStringLiteral("DELETE FROM TIPOVI_KARTICA"));
        // Starts again from the constant, so that the replacements of one case do not carry over
        // to another.
        QString content = QString::fromUtf8(handoverValidFile);
        content.replace(QStringLiteral("<NacinPlacanja>kartica<"),
            QStringLiteral("<NacinPlacanja>%1<").arg(QString::fromUtf8(c.nacin)));
        // An empty name leaves the element in place with no text. That is accepted, while a file
        // without the element is refused in another test.
        content.replace(QStringLiteral("<TipKartice>Visa</TipKartice>"),
            QStringLiteral("<TipKartice>%1</TipKartice>").arg(QString::fromUtf8(c.tipKartice)));
        write(content);
        const pos::UvezeniRacun r = import();
        EXPECT_EQ(count("TIPOVI_KARTICA"), c.added);
        const Paid p = paid(r.broj, r.kupac);
        EXPECT_EQ(p.tip, QString::fromUtf8(c.nacin));
        // Three outcomes: null when the method is not exactly "kartica", the type's number when a
        // type is named, and 0 when the payment is by card but the type is empty.
        if (!c.typeWritten)
            EXPECT_TRUE(p.tipKartice.isNull());
        else if (c.added)
            EXPECT_EQ(p.tipKartice.toInt(), value(QStringLiteral("SELECT SIFRA FROM TIPOVI_KARTICA")).toInt());
        else
            EXPECT_EQ(p.tipKartice.toInt(), 0);
    }
}

// An empty address gives the new customer a blank one and the header
// none; a service given free twice keeps its discount.
TEST_F(InvoiceHandover, EmptyAddressAndAFreeServiceGivenTwice)
{
    QString content = QString::fromUtf8(handoverValidFile);
    content.replace(QStringLiteral("<Adresa>Ilica 1</Adresa>"), QStringLiteral("<Adresa></Adresa>"));
    // Hits both performances of S1, so the line's value before discount is 0 while the discounts
    // stay at 10 and 0.
    content.replace(QStringLiteral("<Cijena>125</Cijena>"), QStringLiteral("<Cijena>0</Cijena>"));
    write(content);

    const pos::UvezeniRacun r = import();

    // The partner gets a single space and the invoice header an empty text, so the two must be
    // compared separately.
    EXPECT_EQ(value(QStringLiteral("SELECT ADRESA FROM PARTNERI WHERE SIFRA = ?"), { r.kupac }).toString(), " ");
    EXPECT_EQ(value(QStringLiteral("SELECT \"ISPORUKA ADRESA\" FROM RACUNI WHERE \"BROJ RACUNA\" = ?"), { r.broj })
                  .toString(),
        QString());
    const QList<HandoverLine> l = lines(r.broj);
    ASSERT_EQ(l.size(), 2);
    EXPECT_DOUBLE_EQ(l[0].kolicina, 2);
    EXPECT_DOUBLE_EQ(l[0].ukupno, 0);
    // With a value of 0 the percentage cannot be worked out from amounts, as it would be 0 divided
    // by 0. The 10 % given on one of the two performances is expected instead.
    EXPECT_DOUBLE_EQ(l[0].rabatPosto, 10);
    // No "Bojanje" was put in beforehand, so the import adds it in the taxed group: 62,5 is 50
    // net, and the tax brings it back to 62.5. The free line adds nothing.
    EXPECT_DOUBLE_EQ(paid(r.broj, r.kupac).iznos, 62.5); // the new service carries 25 %
}

// The handed-over invoice is a retail sale in the VAT return of its month,
// by invoice date and by its payment alike: the services of the "PDV"
// group in the 25 % row, the one of the 0 % group among the supplies at
// 0 %.
TEST_F(InvoiceHandover, TheInvoiceCountsInTheVatReturnOfItsMonth)
{
    db().exec(QStringLiteral("UPDATE PODACI_FIRME SET MJESTO = 'Zagreb', DJELATNOST = '9602', OIB = '12345678903'"));
    // Puts one service at 0 % before the import, so that the invoice feeds two rows of the return.
    db().exec(QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M, GRUPA_P, CIJENA) VALUES ('Bojanje', 'h', ?, 10)"),
        { handoverUntaxedGroup });
    write(QString::fromUtf8(handoverValidFile));
    import();

    using Obracun = books::ObracunPdv (*)(db::Database &, books::ObrazacPdv, int, const QDate &, const QDate &);
    // Both calculations share one signature and run on the same invoice. It is paid on the day it
    // is issued, so they must agree on every figure.
    for (const auto &[name, obracun] :
        { std::pair<const char *, Obracun> { "by invoice date", &books::ObracunPdvPoRacunima },
            { "by payments", &books::ObracunPdvPoNaplati } }) {
        SCOPED_TRACE(name);
        const books::ObracunPdv o = obracun(
            db(), books::ObrazacPdv::Od2014, handoverYear, QDate(handoverYear, 12, 1), QDate(handoverYear, 12, 31));
        // The base after discount is 200 - 10 = 190, its tax 47.5, and the untaxed service adds 50
        // in a row of its own.
        EXPECT_DOUBLE_EQ(o.iznosi.value(QStringLiteral("Text_II_2a_O")), 190);
        EXPECT_DOUBLE_EQ(o.iznosi.value(QStringLiteral("Text_II_2a_P")), 47.5);
        EXPECT_DOUBLE_EQ(o.iznosi.value(QStringLiteral("Text_I_3")), 50);
    }
}

// A file that is not whole posts nothing, stays where it is and says what
// is wrong.
TEST_F(InvoiceHandover, AnIncompleteFilePostsNothing)
{
    const QString valid = QString::fromUtf8(handoverValidFile);
    // Cuts an element out, tags included. The name must occur in the valid file as a tag without
    // attributes, as the positions found are used unchecked.
    const auto without = [&](const QString &element) {
        QString content = valid;
        // The first element of the name, with its text.
        const qsizetype from = content.indexOf(QStringLiteral("<%1>").arg(element));
        const QString end = QStringLiteral("</%1>").arg(element);
        // The count runs from the opening tag to the end of the closing one. For
        // <Mjesto>Zagreb</Mjesto> it is 8 + 6 + 9 = 23 characters.
        content.remove(from, content.indexOf(end, from) + end.size() - from);
        return content;
    };
    // Replaces every occurrence. Leaving out the opening bracket, as in "Racun>", renames both the
    // opening and the closing tag, so the file stays well-formed and the missing element is what
    // gets reported.
    const auto replaced = [&](const QString &before, const QString &after) {
        QString content = valid;
        content.replace(before, after);
        return content;
    };
    // Finds the performance of S2. The number alone would not do, as the list of services holds
    // <Sifra>S2</Sifra> earlier in the file.
    const QString secondPerformed = QStringLiteral("<ObavljeneUsluge><Sifra>S2</Sifra>");
    const auto secondWithout = [&](const QString &element) {
        QString content = valid;
        const qsizetype from = content.indexOf(secondPerformed);
        // Searching from the start of the second performance skips elements of the same name in
        // the service list and in the first performance.
        const qsizetype at = content.indexOf(QStringLiteral("<%1>").arg(element), from);
        const QString end = QStringLiteral("</%1>").arg(element);
        content.remove(at, content.indexOf(end, at) + end.size() - at);
        return content;
    };
    QString noPerformed = valid;
    // Removes one performance in each pass, three in all. The loop ends because each pass shortens
    // the text by one opening tag.
    while (noPerformed.contains(QStringLiteral("<ObavljeneUsluge>")))
        noPerformed = [&] {
            QString c = noPerformed;
            const qsizetype from = c.indexOf(QStringLiteral("<ObavljeneUsluge>"));
            const QString end = QStringLiteral("</ObavljeneUsluge>");
            c.remove(from, c.indexOf(end, from) + end.size() - from);
            return c;
        }();

    // Messages count elements of a name from 1, in file order. A listed service needs its Sifra
    // even when it is not performed, as the S3 case shows, and prices take a decimal comma, so
    // 62.5 is refused.
    const struct
    {
        const char *name;
        std::optional<QString> content; // none: no file at all
        const char *says;
    } cases[] = {
        { "no file", std::nullopt, "ne postoji" },
        { "not XML", QStringLiteral("Račun: Horvat Ana, 125 kn"), "nije ispravna XML" },
        { "cut short", valid.left(valid.indexOf(QStringLiteral("</Racun>"))), "nije ispravna XML" },
        { "no Racun", replaced(QStringLiteral("Racun>"), QStringLiteral("Dokument>")), "nedostaje element \"Racun\"" },
        { "no Zaglavlje", replaced(QStringLiteral("Zaglavlje>"), QStringLiteral("Glava>")),
            "nedostaje element \"Zaglavlje\"" },
        { "no Datum", without(QStringLiteral("Datum")), "nedostaje element \"Datum\"" },
        { "Datum without a time", replaced(QStringLiteral("T14:30:00"), QString()), "\"Datum\"" },
        { "Datum no date", replaced(QStringLiteral("2026-12-15T"), QStringLiteral("15.12.2026T")), "\"Datum\"" },
        { "no PrezimeIme", without(QStringLiteral("PrezimeIme")), "nedostaje element \"PrezimeIme\"" },
        { "no Adresa", without(QStringLiteral("Adresa")), "nedostaje element \"Adresa\"" },
        { "no Mjesto", without(QStringLiteral("Mjesto")), "nedostaje element \"Mjesto\"" },
        { "no Telefon", without(QStringLiteral("Telefon")), "nedostaje element \"Telefon\"" },
        { "no NacinPlacanja", without(QStringLiteral("NacinPlacanja")), "nedostaje element \"NacinPlacanja\"" },
        { "no TipKartice", without(QStringLiteral("TipKartice")), "nedostaje element \"TipKartice\"" },
        { "no performed service", noPerformed, "nema nijedne obavljene usluge" },
        { "performed without Sifra", secondWithout(QStringLiteral("Sifra")),
            "\"Sifra\" u 2. elementu \"ObavljeneUsluge\"" },
        { "performed without Cijena", secondWithout(QStringLiteral("Cijena")),
            "\"Cijena\" u 2. elementu \"ObavljeneUsluge\"" },
        { "performed without PopustPosto", secondWithout(QStringLiteral("PopustPosto")),
            "\"PopustPosto\" u 2. elementu \"ObavljeneUsluge\"" },
        { "performed without Napomena", secondWithout(QStringLiteral("Napomena")),
            "\"Napomena\" u 2. elementu \"ObavljeneUsluge\"" },
        { "listed service without Sifra", replaced(QStringLiteral("<Sifra>S3</Sifra>"), QString()),
            "\"Sifra\" u 3. elementu \"Usluge\"" },
        { "performed service's name missing", replaced(QStringLiteral("<Naziv>Bojanje</Naziv>"), QString()),
            "\"Naziv\" u 2. elementu \"Usluge\"" },
        { "performed service not listed",
            replaced(QStringLiteral("<Sifra>S2</Sifra><Cijena>"), QStringLiteral("<Sifra>S9</Sifra><Cijena>")),
            "\"S9\"" },
        { "loose text in Racun", replaced(QStringLiteral("<NacinPlacanja>"), QStringLiteral("gotovina<NacinPlacanja>")),
            "tekst \"gotovina\"" },
        { "comment in Racun",
            replaced(QStringLiteral("<NacinPlacanja>"), QStringLiteral("<!-- plaća --><NacinPlacanja>")), "komentar" },
        { "price with a decimal point", replaced(QStringLiteral("<Cijena>62,5<"), QStringLiteral("<Cijena>62.5<")),
            "\"Cijena\" u 2. elementu \"ObavljeneUsluge\" u datoteci računa nije broj: \"62.5\"" },
        { "empty discount", replaced(QStringLiteral("<PopustPosto>10<"), QStringLiteral("<PopustPosto><")),
            "\"PopustPosto\" u 1. elementu \"ObavljeneUsluge\" u datoteci računa nije broj" },
    };
    for (const auto &c : cases) {
        // Names the case in the output of a failure, since all cases fail at the same place inside
        // expectRefused.
        SCOPED_TRACE(c.name);
        expectRefused(c.content, c.says);
    }
}

// A file no invoice can come from is refused before anything is posted,
// naming the file or the element, and the program goes on: too deep, too
// big, a document type (whose entities, internal or external, are never
// expanded), numbers no invoice line holds (each would also have become
// the service's list price), texts beyond any invoice's, too many
// services.
TEST_F(InvoiceHandover, HostileFilesAreRefused)
{
    // Gives the service a known price of 10. A refused file that still set its price would change
    // it, which the check after the loop looks for.
    db().exec(QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M, GRUPA_P, CIJENA) VALUES ('Šišanje', 'h', ?, 10)"),
        { test::pdv });
    const QString valid = QString::fromUtf8(handoverValidFile);
    // Leaves out the XML declaration, which may stand only at the very start of a document. The
    // cases below put other text in front of the body.
    const QString body = valid.mid(valid.indexOf(QStringLiteral("<Poruka>")));
    const auto replaced = [&](const QString &before, const QString &after) {
        QString content = valid;
        content.replace(before, after);
        return content;
    };
    // Matches the price together with the discount after it, so only the first performance
    // changes; the second also costs 125 but has a discount of 0.
    const auto price = [&](const QString &cijena) {
        return replaced(QStringLiteral("<Cijena>125</Cijena><PopustPosto>10<"),
            QStringLiteral("<Cijena>%1</Cijena><PopustPosto>10<").arg(cijena));
    };
    const auto discount = [&](const QString &popust) {
        return replaced(QStringLiteral("<PopustPosto>10<"), QStringLiteral("<PopustPosto>%1<").arg(popust));
    };
    // Wraps the text in as many outer elements as asked. The body is 4 deep itself (Poruka, Racun,
    // Klijent, PrezimeIme), so 60 levels make 64 and 61 make 65.
    const auto nested = [&](int levels, const QString &inside) {
        return QString(QStringLiteral("<a>")).repeated(levels) + inside + QString(QStringLiteral("</a>")).repeated(levels);
    };
    QString manyPerformed;
    // Runs from 0 to 10000 inclusive, so 10 001 performances are added to the file's own three. At
    // about 109 characters each they come to some 1.1 MB, so the limit on their number is reached
    // and not the one on size.
    for (int i = 0; i <= 10000; ++i)
        manyPerformed += QStringLiteral("<ObavljeneUsluge><Sifra>S1</Sifra><Cijena>1</Cijena><PopustPosto>0</PopustPosto>"
                                        "<Napomena/></ObavljeneUsluge>");
    // The placeholder takes the declarations of the internal entities or of the external one. The
    // case of an external document type writes its own line.
    const QString doctype = QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE Poruka [%1]>\n");

    const struct
    {
        const char *name;
        QString content;
        // Part of the message expected. Where two limits are near each other it tells which one
        // refused the file, such as depth and not size for the 1.4 MB of empty tags.
        const char *says;
    } cases[] = {
        { "nested 200 000 deep", nested(200000, QString()), "dublje od 64" },
        { "the invoice 65 deep", nested(61, body), "dublje od 64" },
        { "over 10 MB", QString(valid).insert(valid.indexOf(QStringLiteral("kratko")), QString(11 * 1024 * 1024, u'x')),
            "veća od 10 MB" },
        { "a note too long", replaced(QStringLiteral("<Napomena>kratko</Napomena>"),
                                 QStringLiteral("<Napomena>%1</Napomena>").arg(QString(1001, u'x'))),
            "\"Napomena\" u 1. elementu \"ObavljeneUsluge\" u datoteci računa je predug" },
        { "a name too long", replaced(QStringLiteral("Horvat Ana"), QString(256, u'A')),
            "\"PrezimeIme\" u elementu \"Racun\" u datoteci računa je predug" },
        { "negative price", price(QStringLiteral("-125")), "\"Cijena\" u 1. elementu \"ObavljeneUsluge\" u datoteci "
                                                            "računa nije cijena od 0 do 1.000.000.000: \"-125\"" },
        { "price -0", price(QStringLiteral("-0")), "\"Cijena\" u 1. elementu" },
        { "price 1 and 300 zeros", price(QStringLiteral("1") + QString(300, u'0')), "\"Cijena\" u 1. elementu" },
        { "price over a billion", price(QStringLiteral("1000000000,01")), "\"Cijena\" u 1. elementu" },
        { "discount 150 %", discount(QStringLiteral("150")),
            "\"PopustPosto\" u 1. elementu \"ObavljeneUsluge\" u datoteci računa nije popust od 0 do 100 posto" },
        { "discount -50 %", discount(QStringLiteral("-50")), "\"PopustPosto\" u 1. elementu" },
        { "discount -0", discount(QStringLiteral("-0")), "\"PopustPosto\" u 1. elementu" },
        { "too many performed services",
            replaced(QStringLiteral("<Usluge><Sifra>S1"), manyPerformed + QStringLiteral("<Usluge><Sifra>S1")),
            "više od 10000 elemenata \"ObavljeneUsluge\"" },
        { "internal entities",
            doctype.arg(QStringLiteral("<!ENTITY a \"ha\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"))
                + QString(body).replace(QStringLiteral("Horvat Ana"), QStringLiteral("&b;")),
            "DOCTYPE" },
        { "external entity",
            doctype.arg(QStringLiteral("<!ENTITY x SYSTEM \"file:///etc/passwd\">"))
                + QString(body).replace(QStringLiteral("Horvat Ana"), QStringLiteral("&x;")),
            "DOCTYPE" },
        { "external document type", QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE Poruka SYSTEM "
                                                   "\"http://127.0.0.1:9/racun.dtd\">\n")
                                        + body,
            "DOCTYPE" },
        { "an entity never declared", QString(body).replace(QStringLiteral("Horvat Ana"), QStringLiteral("&x;")),
            "Datoteka računa" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(c.content, c.says);
    }
    // Checks the price itself once all cases are through, besides the sum compared in each.
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT CIJENA FROM USLUGE WHERE NAZIV = 'Šišanje'")).toDouble(), 10);

    // As deep as a sender's layout may go, the invoice posts.
    write(nested(60, body));
    // 60 levels around a body of 4 give exactly 64, the deepest accepted. It also shows that outer
    // elements do not keep the invoice from being found.
    EXPECT_NE(import().broj, 0);
}

// A hand-over that is no regular file (a device, a pipe no sender writes)
// is refused before anything is read or waited for, and nothing is posted.
TEST_F(InvoiceHandover, AHandOverThatIsNoRegularFileIsRefused)
{
    const int racuni = count("RACUNI");
    // The device comes first, as a link to /dev/zero, then a named pipe. Reading the one would not
    // end, and opening the other for reading would wait for a writer, so the test finishes only if
    // the kind of file is checked first.
    for (const bool device : { true, false }) {
        SCOPED_TRACE(device ? "device" : "pipe");
        // Neither link() nor mkfifo() replaces an existing entry. For the link this removes the
        // link itself, not the device.
        QFile::remove(file());
        if (device)
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), file()));
        else
            ASSERT_EQ(::mkfifo(QFile::encodeName(file()).constData(), 0600), 0);
        try {
            import();
            ADD_FAILURE() << "posted";
        } catch (const core::PostingError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("nije obična datoteka"))) << e.message().toStdString();
        }
        EXPECT_EQ(count("RACUNI"), racuni);
    }
}

// A failure after the first rows were written keeps none of them, nor
// the customer, services and card type added, and keeps the file.
TEST_F(InvoiceHandover, AFailedPostingKeepsNothingAndTheFile)
{
    write(QString::fromUtf8(handoverValidFile));
    // NAPLATA is not listed, as its insert is the one that is refused. The order counts: before[3]
    // further down stands for RACUNI.
    const char *const tables[] = { "PARTNERI", "USLUGE", "TIPOVI_KARTICA", "RACUNI", "STAVKE_RACUNA", "UPLATE" };
    QList<int> before;
    for (const char *table : tables)
        before << count(table);
    {
        // Refuses each insert into NAPLATA, a step that comes after rows have gone into the other
        // tables. The object lives for this block only, as the second import below is to fail for
        // a reason of its own.
        test::RefusedWrites refused(db(), QStringLiteral("INSERT"), QStringLiteral("NAPLATA"), QStringLiteral("1 = 1"),
            QStringLiteral("Naplata je zaključana"));
        EXPECT_THROW(import(), core::PostingError);
    }
    QList<int> after;
    for (const char *table : tables)
        after << count(table);
    // Compares table by table, so a row left in one cannot be hidden by another.
    EXPECT_EQ(after, before);
    EXPECT_TRUE(QFile::exists(file()));

    // Without a "PDV" group the handed-over prices cannot be made net.
    db().exec(QStringLiteral("UPDATE GRUPE_POREZA SET NAZIV = 'PDV 25' WHERE NAZIV = 'PDV'"));
    try {
        import();
        ADD_FAILURE() << "posted";
    } catch (const core::PostingError &e) {
        // The whole message is compared, which tells this refusal from the one of the block above.
        EXPECT_EQ(e.message(), QStringLiteral("Grupa poreza \"PDV\" nije upisana."));
    }
    // The failed imports have not added an invoice, so the count is still the one taken at the
    // start.
    EXPECT_EQ(count("RACUNI"), before[3]);
    EXPECT_TRUE(QFile::exists(file()));
}

// A commit that fails (here on a line left without its invoice, which is
// checked only then) puts the file back where the sender left it.
TEST_F(InvoiceHandover, AFailedCommitPutsTheFileBack)
{
    write(QString::fromUtf8(handoverValidFile));
    // A line for invoice 99 of warehouse 99, which has no header. The insert itself goes through,
    // so the import runs on to its commit.
    const QString orphan = QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                                          "SIFRA, BROJ_PRIMKE) VALUES (99, 1, 2026, 99, 'USL', 5, 0)");
    // PostgreSQL triggers call a function, while SQLite holds the statement in the trigger itself.
    // Either way it fires on the import's own insert into NAPLATA, inside the same transaction.
    if (db().onServer()) {
        // The dollar quotes let the statement keep its 'USL' without doubling the quotes.
        db().exec(QStringLiteral("CREATE FUNCTION velto_orphan_line() RETURNS trigger LANGUAGE plpgsql AS "
                                 "$body$ BEGIN %1; RETURN NEW; END $body$")
                      .arg(orphan));
        db().exec(QStringLiteral("CREATE TRIGGER velto_orphan AFTER INSERT ON NAPLATA FOR EACH ROW "
                                 "EXECUTE FUNCTION velto_orphan_line()"));
    } else {
        // A TEMP trigger belongs to this connection and is not stored in the company's file.
        db().exec(QStringLiteral("CREATE TEMP TRIGGER velto_orphan AFTER INSERT ON NAPLATA BEGIN %1; END").arg(orphan));
    }

    EXPECT_THROW(import(), core::PostingError);

    EXPECT_TRUE(QFile::exists(file()));
    // The pattern also matches the names ending in .knjizi and .knjizeno, so this shows that
    // neither the taken file nor the note is left.
    EXPECT_EQ(QDir(company.dir()).entryList({ QStringLiteral("velto_racun*") }), QStringList { "velto_racun.xml" });
    // Includes the line the trigger put in: the failed commit takes back everything of the
    // transaction.
    EXPECT_EQ(count("RACUNI") + count("STAVKE_RACUNA") + count("UPLATE") + count("NAPLATA"), 0);
}

// An import killed on its way leaves the file it took from the sender
// (velto_racun.xml.knjizi) and, once it got to the commit, the note of
// the invoice it was committing. The next import posts such a file unless
// its note's invoice is in the books, before the sender's next file; it is
// never removed unposted, nor posted twice.
TEST_F(InvoiceHandover, AnImportKilledOnTheWayIsFinishedOnce)
{
    const QString taken = file() + QStringLiteral(".knjizi");
    const QString note = file() + QStringLiteral(".knjizeno");
    const QString valid = QString::fromUtf8(handoverValidFile);
    // Like write(), but for any path, as these cases also lay out the taken file and the note.
    const auto writeTo = [](const QString &path, const QString &content) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content.toUtf8());
    };
    // Builds the note as five lines: database path, warehouse, year, invoice number and posting
    // time. The time is the one in the books when the invoice exists, and a made-up one when it
    // does not, as for an invoice that was not committed.
    const auto noteOf = [&](int broj) {
        const QString posted = value(QStringLiteral("SELECT DATUM_I_VRIJEME_KNJIZENJA FROM RACUNI WHERE "
                                                    "\"BROJ RACUNA\" = ?"),
            { broj })
                                   .toString();
        return QStringList { db().path(), QString::number(handoverWarehouse), QString::number(handoverYear),
            QString::number(broj), posted.isEmpty() ? QStringLiteral("2026-12-15 14:30:01") : posted }
            .join(u'\n');
    };
    // Sorted by invoice number, so the list shows which file was posted first as well as how
    // often.
    const auto customers = [&] {
        QStringList names;
        QSqlQuery q = db().exec(QStringLiteral("SELECT \"ISPORUKA NAZIV\" FROM RACUNI ORDER BY \"BROJ RACUNA\""));
        while (q.next())
            names << q.value(0).toString();
        return names;
    };
    // Another customer's name tells the sender's next file from the taken one.
    const QString next = QString(valid).replace(QStringLiteral("Horvat Ana"), QStringLiteral("Kovač Ivo"));

    // Killed after taking the file: posted now.
    writeTo(taken, valid);
    // The sender's own file is missing here; the taken one alone counts as waiting.
    ASSERT_TRUE(pos::cekaPredaniRacun(db(), file()));
    // The number is kept, as the next step needs a note about an invoice that is in the books.
    const int first = import().broj;
    EXPECT_EQ(customers(), QStringList { "Horvat Ana" });

    // Killed after the commit: the note's invoice is in the books, so the
    // file goes and nothing is posted again.
    writeTo(taken, valid);
    writeTo(note, noteOf(first));
    // Asking is enough to settle it: the call finds the noted invoice, removes the taken file and
    // the note, and reports nothing waiting. No import runs in between.
    EXPECT_FALSE(pos::cekaPredaniRacun(db(), file()));
    EXPECT_EQ(QDir(company.dir()).entryList({ QStringLiteral("velto_racun*") }), QStringList());

    // Killed after the note, before the commit, while the sender wrote its
    // next file: the taken one goes first, then the sender's.
    writeTo(taken, valid);
    // The number after the first is not in the books yet, so the note does not prove a posting and
    // the taken file still has to be posted.
    writeTo(note, noteOf(first + 1));
    write(next);
    import();
    // The second Horvat Ana is the taken file posted as an invoice of its own. A Kovač Ivo here
    // would mean that the sender's file had gone first.
    EXPECT_EQ(customers(), (QStringList { "Horvat Ana", "Horvat Ana" }));
    // One import posts one file, so the sender's next one waits for the import below.
    EXPECT_TRUE(QFile::exists(file()));
    ASSERT_TRUE(pos::cekaPredaniRacun(db(), file()));
    import();
    EXPECT_EQ(customers(), (QStringList { "Horvat Ana", "Horvat Ana", "Kovač Ivo" }));
    EXPECT_FALSE(pos::cekaPredaniRacun(db(), file()));
    // The notes must be gone too, as one left behind would be read by the next import.
    EXPECT_EQ(QDir(company.dir()).entryList({ QStringLiteral("velto_racun*") }), QStringList());
}

// The names handed over are sought on the name indexes.
TEST(InvoiceHandoverPlans, NamesAreSoughtOnIndexes)
{
    // fullScans reads SQLite's plans, which a run against a server does not have.
    if (test::onTestServer())
        GTEST_SKIP() << "the plans of SQLite's query planner";
    test::TempCompany company;
    for (const char *table : { "PARTNERI", "USLUGE", "TIPOVI_KARTICA" }) {
        SCOPED_TRACE(table);
        const QString sql = pos::upitPoNazivu(table);
        // An empty result means that no step of the plan reads a whole table. The bound "Visa"
        // just fills the placeholder, and the same value serves all three tables.
        EXPECT_EQ(test::fullScans(company.db(), sql, { QStringLiteral("Visa") }), "") << sql.toStdString();
    }
}

// Without a setting the file lies in the program's data folder.
TEST(HandOverFile, LiesInTheDataFolderUnlessSetOtherwise)
{
    // An empty setting stands for not set. The folder is asked of Qt here as well, so the test
    // holds on each platform.
    EXPECT_EQ(pos::datotekaPredanogRacuna(QString()),
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
            .filePath(QStringLiteral("velto_racun.xml")));
    // A path that is set is taken as it stands, file name included, and need not exist for this.
    EXPECT_EQ(pos::datotekaPredanogRacuna(QStringLiteral("/srv/racun.xml")), QStringLiteral("/srv/racun.xml"));
}

} // namespace
