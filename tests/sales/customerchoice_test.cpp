#include "core/documentrows.h"
#include "core/saleslists.h"
#include "db/database.h"
#include "sales/customerchoice.h"
#include "sales/windowdocument.h"
#include "support/queryplans.h"
#include "support/tempcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>

using namespace velto;
using core::SalesDocument;

namespace {

class CustomerChoice : public ::testing::Test
{
protected:
    static constexpr int skladiste = 1;
    static constexpr int godina = 2026;

    void SetUp() override
    {
        for (int sifra : { 501, 502 }) {
            test::insertRow(db(), QStringLiteral("PARTNERI"),
                { { "SIFRA", sifra }, { "NAZIV", QStringLiteral("Kupac %1 d.o.o.").arg(sifra) },
                    { "ADRESA", QStringLiteral("Ilica %1").arg(sifra) }, { "MJESTO", QStringLiteral("Zagreb") },
                    { "Kupac", -1 } });
        }
    }

    db::Database &db() { return company.db(); }

    static const test::PostedSales &kindOf(SalesDocument document)
    {
        return *std::find_if(std::begin(test::postedSales), std::end(test::postedSales),
            [&](const test::PostedSales &k) { return k.document == document; });
    }
    static QString customerColumn(SalesDocument document)
    {
        return document == SalesDocument::Otpremnica ? QStringLiteral("SIFRA_PARTNERA")
                                                     : QStringLiteral("SIFRA PARTNERA");
    }
    // The posted header of number 5 in book 2, with customer 501 and a
    // delivery place typed in the header dialog.
    void post(SalesDocument document, const core::SalesDocumentKey &key = { skladiste, 2, godina, 5 })
    {
        test::postHeader(db(), kindOf(document), key,
            { { customerColumn(document), 501 }, { "ISPORUKA NAZIV", QStringLiteral("Skladište Sesvete") },
                { "ISPORUKA ADRESA", QStringLiteral("Rudeška 1") }, { "ISPORUKA MJESTO", QStringLiteral("Sesvete") } });
    }
    // Customer and delivery of the posted headers of number 5, the
    // neighbour (book 1) first.
    QStringList headers(SalesDocument document)
    {
        const test::PostedSales &kind = kindOf(document);
        QSqlQuery q
            = db().exec(QStringLiteral("SELECT \"%1\", \"ISPORUKA NAZIV\", \"ISPORUKA ADRESA\", "
                                       "\"ISPORUKA MJESTO\" FROM %2 WHERE \"%3\" = 5 ORDER BY %4")
                            .arg(customerColumn(document), QLatin1String(kind.header), QLatin1String(kind.headerNumber),
                                kind.book ? QStringLiteral("IRA") : QStringLiteral("GODINA")));
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1|%2|%3|%4")
                        .arg(
                            q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString());
        return rows;
    }
    static sales::ProdajniDokument posted(const QString &tip, bool detaljni = false)
    {
        sales::ProdajniDokument d;
        d.vrsta = *sales::vrstaDokumenta(tip, detaljni);
        d.ispravak = true;
        d.skladiste = skladiste;
        d.godina = godina;
        d.ira = 2;
        d.upisaniBroj = QStringLiteral("5");
        return d;
    }

    // A customer payment of 501 applied to the invoice and to another one.
    int payment(const core::SalesDocumentKey &invoice, int partner = 501)
    {
        const int sifra = int(db().insert(
            QStringLiteral(
                "INSERT INTO UPLATE (Skladiste, Godina, Partner, Tip, Iznos) VALUES (?, ?, ?, 'Virman', 100)"),
            { skladiste, godina, partner }));
        for (int broj : { invoice.broj, 77 })
            test::insertRow(db(), QStringLiteral("NAPLATA"),
                { { "Skladište", invoice.skladiste }, { "IRA", invoice.ira }, { "Godina", invoice.godina },
                    { "Broj računa", broj }, { "Iznos", 50 }, { "Sifra uplate", sifra } });
        return sifra;
    }
    int payer(int uplata)
    {
        return db().scalar(QStringLiteral("SELECT Partner FROM UPLATE WHERE Sifra = ?"), { uplata }).toInt();
    }

    const sales::IzabraniKupac drugi { QStringLiteral("502"), QStringLiteral("Kupac 502 d.o.o.") };
    test::TempCompany company;
};

TEST_F(CustomerChoice, NewDocumentShowsTheCustomerInTheCaptionOnly)
{
    post(SalesDocument::Racun);
    const struct
    {
        const char *tip;
        std::optional<QString> caption;
    } cases[] = {
        { "Račun", QStringLiteral("Račun - Kupac 502 d.o.o.") },
        { "Ponuda", QStringLiteral("Ponuda - Kupac 502 d.o.o.") },
        { "Predračun", QStringLiteral("Predračun - Kupac 502 d.o.o.") },
        { "Otpremnica", QStringLiteral("Otpremnica - Kupac 502 d.o.o.") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tip);
        sales::ProdajniDokument novi = posted(QString::fromUtf8(c.tip));
        novi.ispravak = false;
        EXPECT_EQ(sales::napustenKupac(db(), novi, drugi, sales::Naplate::Ostaju), c.caption);
    }
    // The till's kind is no sales document: there is none to caption.
    EXPECT_EQ(sales::vrstaDokumenta(QStringLiteral("POS Kasa"), false), std::nullopt);
    EXPECT_EQ(headers(SalesDocument::Racun), QStringList { "501|Skladište Sesvete|Rudeška 1|Sesvete" });
}

TEST_F(CustomerChoice, CorrectionWritesTheCustomerAndItsDeliveryIntoTheHeaderOfItsKind)
{
    const struct
    {
        SalesDocument document;
        const char *tip;
        bool detaljni;
    } cases[] = {
        { SalesDocument::Racun, "Račun", false },
        { SalesDocument::RacunDetaljno, "Račun", true },
        { SalesDocument::Ponuda, "Ponuda", false },
        { SalesDocument::Predracun, "Predračun", false },
        { SalesDocument::Otpremnica, "Otpremnica", false },
    };
    const QString stari = QStringLiteral("501|Skladište Sesvete|Rudeška 1|Sesvete");
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.tip) + (c.detaljni ? " detaljno" : ""));
        for (const char *table : { "RACUNI", "RACUNI_DETALJNO" })
            db().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        post(c.document, { skladiste, 1, kindOf(c.document).book ? godina : godina - 1, 5 }); // the neighbour
        post(c.document);
        // A detailed receipt leaves the invoice of the same key alone.
        if (c.detaljni)
            post(SalesDocument::Racun);
        const sales::ProdajniDokument dokument = posted(QString::fromUtf8(c.tip), c.detaljni);
        EXPECT_EQ(sales::napustenKupac(db(), dokument, drugi, sales::Naplate::Ostaju),
            QString::fromUtf8(c.tip) + QStringLiteral(" br.5 - Kupac 502 d.o.o."));
        EXPECT_EQ(headers(c.document), (QStringList { stari, "502|Kupac 502 d.o.o.|Ilica 502|Zagreb" }));
        if (c.detaljni) {
            EXPECT_EQ(headers(SalesDocument::Racun), QStringList { stari });
        }

        // Passing through without a change writes the partner's delivery again.
        db().exec(QStringLiteral("UPDATE %1 SET \"ISPORUKA MJESTO\" = 'Sesvete'")
                      .arg(QLatin1String(kindOf(c.document).header)));
        sales::napustenKupac(db(), dokument, drugi, sales::Naplate::Ostaju);
        EXPECT_EQ(headers(c.document).last(), QStringLiteral("502|Kupac 502 d.o.o.|Ilica 502|Zagreb"));
    }
}

TEST_F(CustomerChoice, NoHeaderOrNoCustomerWritesNothing)
{
    post(SalesDocument::Ponuda);
    sales::ProdajniDokument drugaPonuda = posted(QStringLiteral("Ponuda"));
    drugaPonuda.upisaniBroj = QStringLiteral("6");
    EXPECT_EQ(sales::napustenKupac(db(), drugaPonuda, drugi, sales::Naplate::Ostaju), std::nullopt);

    // Text typed that names no partner: the caption shows it, the header
    // keeps its customer.
    const sales::IzabraniKupac upisani { QString(), QStringLiteral("Kup") };
    EXPECT_EQ(sales::napustenKupac(db(), posted(QStringLiteral("Ponuda")), upisani, sales::Naplate::Ostaju),
        QStringLiteral("Ponuda br.5 - Kup"));
    EXPECT_EQ(headers(SalesDocument::Ponuda), QStringList { "501|Skladište Sesvete|Rudeška 1|Sesvete" });

    // A code of no partner: an error, nothing written.
    const sales::IzabraniKupac nepostojeci { QStringLiteral("999"), QStringLiteral("Nitko") };
    try {
        sales::napustenKupac(db(), posted(QStringLiteral("Ponuda")), nepostojeci, sales::Naplate::Ostaju);
        FAIL() << "a partner that is not there";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Ne postoji partner sa šifrom 999."));
    }
    EXPECT_EQ(headers(SalesDocument::Ponuda), QStringList { "501|Skladište Sesvete|Rudeška 1|Sesvete" });
}

TEST_F(CustomerChoice, PaymentsOfTheInvoiceMoveWholeToTheNewCustomerOrTheChangeIsRefused)
{
    const core::SalesDocumentKey key { skladiste, 2, godina, 5 };
    post(SalesDocument::Racun);
    const sales::ProdajniDokument racun = posted(QStringLiteral("Račun"));
    EXPECT_FALSE(sales::imaNaplata(db(), racun));
    const int uplata = payment(key);
    const int drugaUplata = payment(key);
    const int tudja = payment({ skladiste, 1, godina, 5 }); // book 1: another invoice
    EXPECT_TRUE(sales::imaNaplata(db(), racun));
    EXPECT_FALSE(sales::imaNaplata(db(), posted(QStringLiteral("Račun"), true)));
    EXPECT_FALSE(sales::imaNaplata(db(), posted(QStringLiteral("Ponuda"))));
    sales::ProdajniDokument novi = racun;
    novi.ispravak = false;
    EXPECT_FALSE(sales::imaNaplata(db(), novi));

    const QString stari = QStringLiteral("501|Skladište Sesvete|Rudeška 1|Sesvete");
    try {
        sales::napustenKupac(db(), racun, drugi, sales::Naplate::Ostaju);
        FAIL() << "the change went through";
    } catch (const sales::NaplataOstajeKupcu &refusal) {
        EXPECT_EQ(
            refusal.message(), QStringLiteral("Kupca nemožete promijeniti dok ne obrišete plaćanje ovog računa."));
    }
    EXPECT_EQ(headers(SalesDocument::Racun), QStringList { stari });
    EXPECT_EQ(payer(uplata), 501);

    // No customer chosen: the payments cannot move, and nothing is written.
    try {
        sales::napustenKupac(db(), racun, { QString(), QStringLiteral("Kup") }, sales::Naplate::PrelazeNaKupca);
        FAIL() << "payments moved to no one";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Nije izabran kupac !"));
    }
    EXPECT_EQ(payer(uplata), 501);

    EXPECT_EQ(sales::napustenKupac(db(), racun, drugi, sales::Naplate::PrelazeNaKupca),
        QStringLiteral("Račun br.5 - Kupac 502 d.o.o."));
    EXPECT_EQ(payer(uplata), 502);
    EXPECT_EQ(payer(drugaUplata), 502);
    EXPECT_EQ(payer(tudja), 501);
    EXPECT_EQ(headers(SalesDocument::Racun).last(), QStringLiteral("502|Kupac 502 d.o.o.|Ilica 502|Zagreb"));
}

// 2 000 customers and more: the list walks the name index.
TEST_F(CustomerChoice, CustomerListWalksTheNameIndex)
{
    if (db().onServer())
        GTEST_SKIP() << "the plans are SQLite's";
    EXPECT_EQ(test::fullScans(db(), core::customerListSql(), {}, true), "");
}

} // namespace
