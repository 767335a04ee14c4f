/*
 * Gives the purchasing tests one database fixture and the small helpers they write and read rows
 * with. SetUp logs on to the temporary company, claims two instance codes, picks FIFO and inserts
 * the partners, articles and packaging, whose generated ids the helpers and tests then use. The
 * helpers insert straight into the tables, so a test lays out a posted note, its lines and its
 * lots separately and must keep them consistent itself. A derived fixture that overrides SetUp has
 * to call this one first, because the ids stay 0 and no rows exist until it has run.
 */
#pragma once

#include "core/documentrows.h"
#include "db/codeowners.h"
#include "db/database.h"
#include "db/values.h"
#include "support/documentwindows.h"
#include "support/tempcompany.h"

#include <QDate>
#include <QFocusEvent>

#include <gtest/gtest.h>

// A company with a supplier, two articles, the rates of today and of the
// posted note's day, and helpers that write posted and temporary
// receiving-note rows.
namespace velto::test {

class ReceivingNotes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        logOn(company.path());
        // The codes are this running instance's, drawn as it draws them:
        // their lines are no dead instance's to give back.
        db().exec(QStringLiteral("INSERT INTO Multiuser (SIFRA) VALUES (?), (?)"),
                  {multiuserSifra, multiuserSifraProizvodnje});
        db::holdCode(db(), multiuserSifra);
        db::holdCode(db(), multiuserSifraProizvodnje);
        // Sets the stock method for each test, since the journey test switches it while it runs.
        state().SkladisnaMetoda = QStringLiteral("FIFO");
        // Currency 1 at rate 1 leaves amounts unchanged by conversion; postedNote uses the same
        // currency and the same day, 2024-03-05.
        db().exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (1, ?, 1), (1, '2024-03-05', 1)"),
                  {db::isoDate(QDate::currentDate())});
        // The names matter: in a list sorted by name this supplier comes before "Zagreb d.d.", and
        // the journey test picks it with a single Down key.
        dobavljac = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Dobavljac) VALUES ('Dobavljač d.o.o.', -1)")));
        drugiDobavljac = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Dobavljac) VALUES ('Zagreb d.d.', -1)")));
        cokolada = int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, JED_M) VALUES ('Bombon', 'kom')")));
        keks = int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, JED_M) VALUES ('Keks', 'kom')")));
        // The price of 2.5 is what the packaging test multiplies: -3 crates give -7.5.
        gajba = int(db().insert(QStringLiteral("INSERT INTO AMBALAZA (NAZIV, JED_M, CIJENA) VALUES ('Gajba', 'kom', 2.5)")));
    }
    // Runs before the fixture's members are destroyed, so the windows close while the company's
    // database still exists.
    void TearDown() override { closeDocumentWindows(); }

    db::Database &db() { return company.db(); }

    // A posted purchase note of warehouse 1 and the year, posted under the
    // stock method given.
    void postedNote(int broj, int tip = 1, int rbrTk = 0, const char *metoda = "FIFO")
    {
        // Writes the header row alone; lines, lots and trade-book rows need their own calls.
        // RBR_TK holds the number of the note's trade-book row, so a test that checks the book
        // must pass the number of a row it inserts.
        insertRow(db(), QStringLiteral("PRIMKE"),
                  {{"SKLADISTE", skladiste}, {"GODINA", godina}, {"BROJ PRIMKE", broj}, {"DATUM", "2024-03-05"},
                   {"SIFRA DOBAVLJACA", dobavljac}, {"DOKUMENT DOBAVLJACA", "R-77/2024"},
                   {"DATUM DOKUMENTA DOBAVLJACA", "2024-03-04"}, {"VALUTA", 1}, {"DATUM_VALUTE", "2024-03-05"},
                   {"TIP_PRIMKE", tip}, {"RBR_TK", rbrTk}, {"SkladisnaMetoda", QString::fromUtf8(metoda)}});
    }

    void postedLine(int broj, int sifra, double kolicina, double vrijednost, int rbr = 1)
    {
        // Only VRIJEDNOST gets the full amount, the three other value columns get half: 100 is
        // stored as 50, 50, 50 and 100. A test can thus tell from the result which column the
        // tested code used.
        insertRow(db(), QStringLiteral("STAVKE_PRIMKI"),
                  {{"SKLADISTE", skladiste}, {"GODINA", godina}, {"BROJ_PRIMKE", broj}, {"TIP_STAVKE", "ART"},
                   {"SIFRA", sifra}, {"KOLICINA", kolicina}, {"FAKTURNA_VRIJEDNOST", vrijednost / 2},
                   {"NETTO_FAKTURNA_VRIJEDNOST", vrijednost / 2}, {"NABAVNA_VRIJEDNOST", vrijednost / 2},
                   {"VRIJEDNOST", vrijednost}, {"RBR_STAVKE", rbr}});
    }

    // Both quantities start equal, so nothing of the lot is reserved. The number is the note's own
    // under FIFO and 0 for the single lot an article has under the other stock methods.
    void lot(int broj, int sifra, double kolicina)
    {
        insertRow(db(), QStringLiteral("NABAVE"),
                  {{"SKLADISTE", skladiste}, {"GODINA", godina}, {"BROJ_PRIMKE", broj}, {"SIFRA_ARTIKLA", sifra},
                   {"KOLICINA", kolicina}, {"KOLICINA_PRIVREMENO", kolicina}});
    }

    void temporaryLine(int sifra, double vrijednost, int rbr, const char *tip = "ART", int multiuser = multiuserSifra)
    {
        // The note number is fixed at 1 and the quantity at 2; what separates one instance's lines
        // from another's is Multiuser_sifra, which is also what temporaryLines counts by.
        insertRow(db(), QStringLiteral("STAVKE_PRIMKE_PRIVREMENO"),
                  {{"SKLADISTE", skladiste}, {"GODINA", godina}, {"BROJ_PRIMKE", 1}, {"TIP_STAVKE", tip},
                   {"SIFRA", sifra}, {"KOLICINA", 2}, {"NABAVNA_VRIJEDNOST", vrijednost / 2},
                   {"VRIJEDNOST", vrijednost}, {"RBR_STAVKE", rbr}, {"Multiuser_sifra", multiuser}});
    }

    int temporaryLines(int multiuser = multiuserSifra)
    {
        return db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"),
                    {multiuser})
            .toInt();
    }

    QVariant header(const char *column, int broj = 5)
    {
        // The column name is spliced in because an identifier cannot be bound, and quoted because
        // names such as "BROJ PRIMKE" contain a space. The year comes from state(), while
        // postedNote writes under the constant godina: a test that changes the booking year finds
        // its own notes here, not those of postedNote.
        return db().scalar(QStringLiteral("SELECT \"%1\" FROM PRIMKE WHERE SKLADISTE = ? AND GODINA = ? "
                                          "AND \"BROJ PRIMKE\" = ?")
                               .arg(QLatin1String(column)),
                           {skladiste, state().GodinaKnjizenja, broj});
    }

    TempCompany company;
    int dobavljac = 0;
    int drugiDobavljac = 0;
    int cokolada = 0;
    int keks = 0;
    int gajba = 0;
};

// The field loses the focus as when the user tabs on.
inline void leave(QWidget *field)
{
    // sendEvent delivers synchronously and does not take ownership, so the event can live on the
    // stack and the field's handlers have finished when this returns. The application's focus
    // widget itself does not move.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(field, &out);
}

} // namespace velto::test
