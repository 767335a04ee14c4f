#pragma once

#include "db/database.h"
#include "state/programstate.h"
#include "stock/engine/tradebook.h"
#include "support/tempcompany.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

// A company with what the receiving-note items need: an article group
// with its retail margin, articles (one tied to two kinds of packaging, one
// with a barcode, one whose group is gone) and the program state of the
// instance that enters them.
namespace velto::test {

class ReceivingFixture : public ::testing::Test
{
protected:
    static constexpr int skladiste = 1;
    static constexpr int godina = 2026;
    static constexpr int multiuser = 41;

    void SetUp() override
    {
        ProgramState &s = state();
        s.PutanjaBaze = company.location();
        s.SifraSkladista = skladiste;
        s.GodinaKnjizenja = godina;
        s.MultiuserSifra = multiuser;
        s.FormatBrojeva = QStringLiteral("#,##0.00");
        s.SkracenaKalkulacija = true;
        s.SkladisnaMetoda = QStringLiteral("FIFO");
        s.DebugMode = false;
        s.PrikazArtikalaPolja = QStringLiteral("*, NAZIV, NAZIV AS NAZIV1");
        s.PrikazArtikalaRaspored = QStringLiteral("CROATIAN_KEY(NAZIV)");
        pica = int(db().insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV, MALOPRODAJNA_MARZA) VALUES ('Pića', 30)")));
        hrana = int(db().insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV, MALOPRODAJNA_MARZA) VALUES ('Hrana', 12.5)")));
        sok = article(QStringLiteral("Sok"), QStringLiteral("S-2"), pica);
        pivo = article(QStringLiteral("Pivo"), QStringLiteral("P-1"), pica, QStringLiteral("3850001"));
        kruh = article(QStringLiteral("Kruh"), QStringLiteral("K-9"), hrana);
        bezGrupe = article(QStringLiteral("Žica"), QStringLiteral("Z-1"), 987654);
        boca = packaging(QStringLiteral("Boca"), 0.5);
        gajba = packaging(QStringLiteral("Gajba"), 3);
        tie(pivo, boca, 2);
        tie(pivo, gajba, 0.05);
        tie(sok, boca, 1);
    }

    // The program state as a fresh instance has it, for the tests after.
    void TearDown() override { state() = ProgramState(); }

    db::Database &db() { return company.db(); }

    int article(const QString &naziv, const QString &opis, int grupa, const QVariant &barkod = {})
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS, GRUPA_A, BARKOD, JED_M) "
                                              "VALUES (?, ?, ?, ?, 'kom')"),
                               {naziv, opis, grupa, barkod}));
    }

    int packaging(const QString &naziv, double cijena)
    {
        return int(db().insert(QStringLiteral("INSERT INTO AMBALAZA (NAZIV, JED_M, CIJENA) VALUES (?, 'kom', ?)"),
                               {naziv, cijena}));
    }

    void tie(int artikal, int ambalaza, double kolicina)
    {
        db().exec(QStringLiteral("INSERT INTO ARTIKLI_AMBALAZA (Artikal, Ambalaza, Kolicina) VALUES (?, ?, ?)"),
                  {artikal, ambalaza, kolicina});
    }

    // A posted note with its row of the wholesale trade book, which gets
    // the value given; returns the row's RBR.
    int postedNote(int broj, double vrijednost)
    {
        stock::TradeBookRow row;
        row.skladiste = skladiste;
        row.godina = godina;
        row.tipDokumenta = QStringLiteral("PRIMKA");
        row.brojDokumenta = broj;
        row.datum = QDate(2026, 3, 2);
        row.opis = QStringLiteral("PRIMKA %1").arg(broj);
        row.nabavaVrijednost = vrijednost;
        const int rbr = stock::appendWholesaleRow(db(), row);
        db().exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, RBR_TK, TIP_PRIMKE, "
                                 "SkladisnaMetoda) VALUES (?, ?, ?, '2026-03-02', ?, 1, 'FIFO')"),
                  {skladiste, godina, broj, rbr});
        return rbr;
    }

    // One posted line with its line number and figures; the four cost
    // percentages as given (a null one stays empty).
    void postedLine(int broj, const char *tip, int sifra, int rbr, double kolicina, double nabavnaCijena,
                    double cijena, const QVariant &rabatPosto = 0.0, const QVariant &ztrPosto = 0.0)
    {
        db().exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, "
                                 "RBR_STAVKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST, "
                                 "\"RABAT_%\", \"CARINA_%\", \"SPEDICIJA_%\", \"ZTR_%\") "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?)"),
                  {skladiste, godina, broj, QString::fromLatin1(tip), sifra, rbr, kolicina, nabavnaCijena,
                   kolicina * nabavnaCijena, cijena, kolicina * cijena, rabatPosto, ztrPosto});
    }

    // The lines of a table as "TIP SIFRA RBR KOLICINA" in line order, of
    // the temporary items of a multiuser code or the lines of a posted note.
    QStringList temporaryLines(int code = multiuser)
    {
        return lines(db().exec(QStringLiteral("SELECT TIP_STAVKE, SIFRA, RBR_STAVKE, KOLICINA FROM "
                                              "STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ? ORDER BY RBR_STAVKE"),
                               {code}));
    }
    QStringList postedLines(int broj)
    {
        return lines(db().exec(QStringLiteral("SELECT TIP_STAVKE, SIFRA, RBR_STAVKE, KOLICINA FROM STAVKE_PRIMKI "
                                              "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                                              "ORDER BY RBR_STAVKE"),
                               {skladiste, godina, broj}));
    }

    static QStringList lines(QSqlQuery q)
    {
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1 %2 %3 %4")
                        .arg(q.value(0).toString())
                        .arg(q.value(1).toInt())
                        .arg(q.value(2).toInt())
                        .arg(q.value(3).toDouble());
        return rows;
    }

    TempCompany company;
    int pica = 0;
    int hrana = 0;
    int sok = 0;
    int pivo = 0;
    int kruh = 0;
    int bezGrupe = 0;
    int boca = 0;
    int gajba = 0;
};

} // namespace velto::test
