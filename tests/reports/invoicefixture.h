/*
 * Seeds a company's database over SQL so that tests deriving from the fixture can print invoices.
 * SetUp runs the base set-up first, then names the layouts and texts in the program state, and
 * keeps the keys of the inserted buyer and articles in members. The helpers invoice and line bind
 * those keys, so they belong after SetUp. A header and its lines meet through warehouse 1, year
 * 2012, the book and the invoice number, which must be passed alike to both.
 */
#pragma once

#include "core/domesticcurrency.h"
#include "db/database.h"
#include "printfixture.h"
#include "state/programstate.h"

namespace velto::test {

// A company with a seller's and a buyer's data, two articles and a
// vehicle, and invoices of book 1 and 2 in warehouse 1, year 2012.
class InvoiceFixture : public PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        state().ReportMaloprodajnogRacuna = QStringLiteral("racun_m.rpt");
        state().ReportVeleprodajnogRacuna = QStringLiteral("racun.rpt");
        state().ReportRacunaZaVozilo = QStringLiteral("racun_vozila.rpt");
        state().DomacaValuta = core::nazivDomaceValute(db());
        state().DodatniTekst = QStringLiteral("Hvala na povjerenju!");
        db().exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = ?, ADRESA = ?, MJESTO = ?, OIB = ?, ZIRO_RACUN = ?"),
                  {QStringLiteral("Prodavač d.o.o."), QStringLiteral("Ilica 1"), QStringLiteral("10000 Zagreb"),
                   QStringLiteral("12345678903"), QStringLiteral("HR1723600001101234565")});
        // The returned key is what invoice() stores as the partner. The apostrophe in the name
        // travels as a bound value and needs no escaping.
        kupac = db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, ADRESA, MJESTO, OIB) VALUES (?, ?, ?, ?)"),
                            {QStringLiteral("Kupac O'Neill j.d.o.o."), QStringLiteral("Riva 2"),
                             QStringLiteral("21000 Split"), QStringLiteral("98765432106")});
        jakna = article(QStringLiteral("J-01"), QStringLiteral("Jakna zimska"));
        knjiga = article(QStringLiteral("K-02"), QStringLiteral("Knjiga o vrtu"));
        auto_ = article(QStringLiteral("V-03"), QStringLiteral("Automobil"));
        // The vehicle's data hang on the article's key, so the article has to be inserted first.
        db().exec(QStringLiteral("INSERT INTO ARTIKLI_VOZILA (SIFRA, MODEL, BROJ_SASIJE) VALUES (?, 'Kombi', 'VIN123')"),
                  {auto_});
    }

    db::Database &db() { return company.db(); }

    int article(const QString &code, const QString &name)
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (OPIS, NAZIV, JED_M) VALUES (?, ?, 'kom')"),
                               {code, name}));
    }

    void invoice(int ira, int broj, int uvjet, double vecPlaceno = 0)
    {
        db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"SIFRA PARTNERA\","
                                 " \"UVJET PRODAJE\", \"VEC PLACENO\", \"NACIN PLACANJA\")"
                                 " VALUES (1, ?, 2012, ?, '2012-03-15', ?, ?, ?, 'Transakcijski račun')"),
                  {ira, broj, kupac, uvjet, vecPlaceno});
    }

    // A line: quantity, price, discount %, tax %; the amounts follow.
    void line(int ira, int broj, int rbr, int sifra, double kolicina, double cijena, double rabat, double porez)
    {
        // For 2 pieces at 100, discount 10 and tax 25: 200 before discount, 20 off, 180 net, 45
        // tax, 225 in total. Nothing is rounded.
        const double bez = kolicina * cijena;
        const double rabatIznos = bez * rabat / 100;
        const double vrijednost = bez - rabatIznos;
        const double porezIznos = vrijednost * porez / 100;
        // The discounted unit price is the net amount divided by the quantity, 180 / 2 = 90 in the
        // example, so the quantity must not be zero.
        db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA,"
                                 " BROJ_PRIMKE, KOLICINA, CIJENA_BEZ_RABATA, VRIJEDNOST_BEZ_RABATA, \"RABAT_%\","
                                 " RABAT_IZNOS, CIJENA_, VRIJEDNOST_, \"POREZ_%\", POREZ_IZNOS, UKUPNO_, RBR_STAVKE)"
                                 " VALUES (1, ?, 2012, ?, 'ART', ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {ira, broj, sifra, kolicina, cijena, bez, rabat, rabatIznos, vrijednost / kolicina, vrijednost,
                   porez, porezIznos, vrijednost + porezIznos, rbr});
    }

    // Invoice 5 of book 1: a discounted line at 25 % tax and a line at 13 %.
    void wholesaleWithDiscount()
    {
        // The lines come to 225 and 56.50 (50 plus 6.50 tax), 281.50 for the invoice.
        invoice(1, 5, 0);
        line(1, 5, 1, jakna, 2, 100, 10, 25);
        line(1, 5, 2, knjiga, 1, 50, 0, 13);
    }

    qint64 kupac = 0;
    int jakna = 0;
    int knjiga = 0;
    int auto_ = 0;
};

} // namespace velto::test
