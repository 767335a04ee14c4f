/*
 * Seeds the company's database with what a printed sales document needs and reads reports back as
 * plain texts. The set-up keeps the keys of the buyer and the articles in members, which the
 * writers and the derived tests bind into their rows. A header and its lines are written by
 * separate calls and belong together just by the numbers the test passes, so both must get the
 * same ones. Everything goes through the one connection of the company that the base fixture
 * holds.
 */
#pragma once

#include "db/database.h"
#include "printfixture.h"
#include "reports/engine/report.h"
#include "support/pdftext.h"


#include <algorithm>

namespace velto::test {

// A print fixture with the seller's and a buyer's data, two articles, and
// writers of sales documents and their lines in warehouse 1, year 2012;
// and the text of a report exported to PDF.
class SalesPrintFixture : public PrintFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since every statement below runs on its company's database.
        PrintFixture::SetUp();
        // An UPDATE without a WHERE changes the company row that is already there; on an empty
        // table it would write nothing.
        db().exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = ?, ADRESA = ?, MJESTO = ?, OIB = ?"),
                  {QStringLiteral("Prodavač d.o.o."), QStringLiteral("Ilica 1"), QStringLiteral("10000 Zagreb"),
                   QStringLiteral("12345678903")});
        kupac = db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, ADRESA, MJESTO, OIB) VALUES (?, ?, ?, ?)"),
                            {QStringLiteral("Kupac j.d.o.o."), QStringLiteral("Riva 2"), QStringLiteral("21000 Split"),
                             QStringLiteral("98765432106")});
        jakna = article(QStringLiteral("J-01"), QStringLiteral("Jakna zimska"));
        knjiga = article(QStringLiteral("K-02"), QStringLiteral("Knjiga o vrtu"));
    }

    db::Database &db() { return company.db(); }

    // The code goes into OPIS and the name into NAZIV. The number the insert gives back is the
    // article's SIFRA, narrowed to int for the lines that refer to it.
    int article(const QString &code, const QString &name)
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (OPIS, NAZIV, JED_M) VALUES (?, ?, 'kom')"),
                               {code, name}));
    }

    // An invoice (RACUNI) or pro-forma (PREDRACUNI) header.
    void invoiceHeader(const QString &table, int ira, int broj, int uvjet)
    {
        // A placeholder cannot stand for a table's name, so the name is put into the text and the
        // values alone are bound.
        db().exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"SIFRA PARTNERA\","
                                 " \"UVJET PRODAJE\") VALUES (1, ?, 2012, ?, '2012-03-15', ?, ?)")
                      .arg(table),
                  {ira, broj, kupac, uvjet});
    }

    void deliveryNoteHeader(int broj)
    {
        db().exec(QStringLiteral("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE, DATUM, SIFRA_PARTNERA)"
                                 " VALUES (1, 2012, ?, '2012-03-15', ?)"),
                  {broj, kupac});
    }

    // An article line of a document: its key columns and values, then
    // quantity, price, discount % and tax %; the amounts follow.
    void salesLine(const QString &table, const QStringList &keyColumns, const QVariantList &key, int rbr, int sifra,
                   double kolicina, double cijena, double rabat, double porez)
    {
        // Nothing is rounded. Two pieces at 100 with 10 % discount and 25 % tax give 200 before
        // discount, 20 discount, 180 net, 45 tax and 225 in all, at a discounted price of 90 each.
        // The quantity must not be zero, as that price is divided by it.
        const double bez = kolicina * cijena;
        const double rabatIznos = bez * rabat / 100;
        const double vrijednost = bez - rabatIznos;
        const double porezIznos = vrijednost * porez / 100;
        // The key's values come first and the rest follow in the order of the column list below;
        // the two literals in the statement, 'ART' and 1, take no value from here.
        QVariantList values = key;
        values << sifra << kolicina << cijena << bez << rabat << rabatIznos << vrijednost / kolicina << vrijednost
               << porez << porezIznos << vrijednost + porezIznos << rbr;
        // Each key value adds one "?, " before 'ART', so keyColumns and key must be of the same
        // length. The % in the names of columns stays as it is, because no digit follows it.
        db().exec(QStringLiteral("INSERT INTO %1 (%2, TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, CIJENA_BEZ_RABATA,"
                                 " VRIJEDNOST_BEZ_RABATA, \"RABAT_%\", RABAT_IZNOS, CIJENA_, VRIJEDNOST_, \"POREZ_%\","
                                 " POREZ_IZNOS, UKUPNO_, RBR_STAVKE) VALUES (%3'ART', ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                      .arg(table, keyColumns.join(QStringLiteral(", ")), QStringLiteral("?, ").repeated(key.size())),
                  values);
    }

    void invoiceLine(const QString &table, int ira, int broj, int rbr, int sifra, double kolicina, double cijena,
                     double rabat, double porez)
    {
        salesLine(table,
                  {QStringLiteral("SKLADISTE"), QStringLiteral("IRA"), QStringLiteral("GODINA"),
                   QStringLiteral("BROJ_RACUNA")},
                  {1, ira, 2012, broj}, rbr, sifra, kolicina, cijena, rabat, porez);
    }

    // The texts of every page of the report, cell by cell.
    static QStringList reportTexts(const reports::Report &report)
    {
        // One flat list in the order of pages, lines and cells; where a line or page ends is not
        // kept.
        QStringList texts;
        for (const reports::ReportPage &page : report.pages)
            for (const reports::ReportLine &line : page.lines)
                texts << line.cells;
        return texts;
    }

    qint64 kupac = 0;
    int jakna = 0;
    int knjiga = 0;
};

} // namespace velto::test
