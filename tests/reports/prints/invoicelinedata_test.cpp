// The additional data of an invoice's article lines as the text the invoice
// print hands to its report as the formula DodatniPodaci.

#include "reports/invoicefixture.h"

#include "reports/prints/invoicelinedata.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Writes additional data rows for an invoice number and reads them back as formula text. The test
// adds only articles and these rows, with no call that makes an invoice head or its lines.
class InvoiceLineData : public test::InvoiceFixture
{
protected:
    struct Item
    {
        // Stored as the article's OPIS, and the key by which a later item finds the same article
        // again.
        const char *code;
        // Orders the items under one heading: in the case with B7 and C8, number 2 is inserted
        // before number 1 but printed after it.
        int rbr;
        const char *naziv;
        const char *vrijednost;
    };

    // The item of an article line of invoice Broj, the article found or
    // made by its code.
    void item(int broj, const Item &item)
    {
        const QString code = QString::fromUtf8(item.code);
        // A second item with the same code must reuse the article, or its data would fall under
        // another SIFRA and get a heading of its own.
        QVariant sifra = db().scalar(QStringLiteral("SELECT SIFRA FROM ARTIKLI WHERE OPIS = ?"), {code});
        if (sifra.isNull())
            sifra = article(code, QStringLiteral("Artikl ") + code);
        db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_DODATNI_PODACI (SKLADISTE, IRA, GODINA, BROJ_RACUNA,"
                                 " TIP_STAVKE, SIFRA, BROJ_PRIMKE, RBR, NAZIV, VRIJEDNOST)"
                                 " VALUES (1, 1, 2012, ?, 'ART', ?, 1, ?, ?, ?)"),
                  {broj, sifra, item.rbr, QString::fromUtf8(item.naziv), QString::fromUtf8(item.vrijednost)});
    }
};

TEST_F(InvoiceLineData, TheTextHasAQuotedHeadingPerArticleWithItsItems)
{
    // The code fills a column of 20 characters: B7 takes 2, so 18 blanks follow before the name.
    const QString pad18(18, u' ');
    const QString b7 = QStringLiteral(" 'B7") + pad18;
    const struct
    {
        const char *what;
        std::vector<Item> items;
        QString text;
    } cases[] = {
        {"no data", {}, QString()},
        {"one item", {{"B7", 1, "N", "X9"}}, b7 + QStringLiteral("Artikl B7 - N:X9'")},
        {"a code of 20 characters is followed by the name",
         {{"ABCDEFGHIJ0123456789", 1, "Serijski broj", "SN-1"}},
         QStringLiteral(" 'ABCDEFGHIJ0123456789Artikl ABCDEFGHIJ0123456789 - Serijski broj:SN-1'")},
        {"items of one article share the heading, the next article starts a new line",
         {{"B7", 2, "Boja", "plava"}, {"B7", 1, "N", "X9"}, {"C8", 1, "Jamstvo", "24 mj."}},
         b7 + QStringLiteral("Artikl B7 - N:X9, Boja:plava' + Chr(10) + 'C8") + pad18 + QStringLiteral("Artikl C8 - Jamstvo:24 mj.'")},
        {"values as stored, empty ones too, a quote doubled",
         {{"B7", 1, "Posveta", "Za O'Neilla "}, {"B7", 2, "", ""}},
         b7 + QStringLiteral("Artikl B7 - Posveta:Za O''Neilla , :'")},
    };
    int broj = 10;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A new number for each case, from 11 on, keeps earlier cases' rows out of the text.
        ++broj;
        for (const Item &i : c.items)
            item(broj, i);
        EXPECT_EQ(reports::DodatniPodaciStavkiRacuna(db(), 1, 1, 2012, broj), c.text);
    }
}

} // namespace
