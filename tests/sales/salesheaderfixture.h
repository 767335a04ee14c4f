#pragma once

#include "db/database.h"
#include "sales/posting/salesheader.h"
#include "salesfixture.h"

#include <QCoreApplication>
#include <QFocusEvent>

// A company with a warehouse, a customer and the lines of a document being
// entered, for posting sales documents through their header.
namespace velto::test {

// The field loses the focus as when the user tabs on.
inline void leave(QWidget *field)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(field, &out);
}

class SalesHeaderFixture : public SalesFixture
{
protected:
    static constexpr int kupac = 10;
    static constexpr int code = 4711; // the window's lines

    void SetUp() override
    {
        SalesFixture::SetUp();
        state().Korisnik = QStringLiteral("ana");
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV, SKLADISTE_ZALIHA) VALUES (?, 'Salon', ?)"),
            { skladiste, skladiste });
        dostava = int(db().insert(QStringLiteral("INSERT INTO NACINI_ISPORUKE (NAZIV) VALUES ('Dostava')")));
        db().exec(QStringLiteral("INSERT INTO PARTNERI (SIFRA, NAZIV, ADRESA, MJESTO, ODGODA, Kupac, NacinIsporuke) "
                                 "VALUES (?, 'Kupac d.o.o.', 'Ilica 1', 'Zagreb', 30, -1, ?)"),
            { kupac, dostava });
    }

    sales::ProdajniDokument document(
        core::SalesDocument vrsta, const QString &broj = QStringLiteral("1"), int uvjet = 2)
    {
        sales::ProdajniDokument d;
        d.vrsta = vrsta;
        d.skladiste = skladiste;
        d.godina = godina;
        d.ira = vrsta == core::SalesDocument::Otpremnica ? 0 : 1;
        d.upisaniBroj = broj;
        d.datum = QDate(godina, 3, 1);
        d.kupac = kupac;
        d.uvjetProdaje = uvjet;
        d.multiuserRacun = code;
        return d;
    }

    // A complete header as a user leaves it.
    static sales::PoljaZaglavlja header(const QString &broj = QStringLiteral("1"))
    {
        sales::PoljaZaglavlja p;
        p.isporukaNaziv = QStringLiteral("Kupac d.o.o.");
        p.isporukaAdresa = QStringLiteral("Ilica 1");
        p.isporukaMjesto = QStringLiteral("Zagreb");
        p.ziroRacun = QStringLiteral("HR1210010051863000160");
        p.narudzbenica = QStringLiteral("N-7");
        p.datumIsporuke = QStringLiteral("01.03.2026");
        p.nacinIsporuke = QStringLiteral("Dostava");
        p.otpremnica = broj;
        p.rokPlacanja = QStringLiteral("30");
        p.dospijece = QStringLiteral("31.03.2026");
        p.nacinPlacanja = QStringLiteral("virmanom");
        p.pozivNaBroj = broj;
        p.vecPlaceno = QStringLiteral("0");
        p.dodatniTekst = QStringLiteral("Hvala");
        return p;
    }

    struct Line
    {
        const char *tip;
        int sifra;
        double kolicina;
        int rbr;
    };

    // A line of the window: an article, a service and a packaging line.
    void lines(int multiuser = code, int ira = 1)
    {
        addLines({ { "ART", 100, 2.5, 1 }, { "USL", 1, 1, 2 }, { "AMB", 7, 3, 3 } }, multiuser, ira);
    }

    // The window's one line, a service: a document that takes no goods.
    void serviceLine() { addLines({ { "USL", 1, 1, 1 } }, code, 1); }

    void addLines(std::initializer_list<Line> rows, int multiuser, int ira)
    {
        for (const Line &r : rows)
            db().exec(
                QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                               "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, CIJENA_, VRIJEDNOST_, OPIS, "
                               "RBR_STAVKE, Multiuser_sifra) VALUES (?, ?, ?, 1, ?, ?, 0, ?, 10.5, ?, 'opis', ?, ?)"),
                { skladiste, ira, godina, QLatin1String(r.tip), r.sifra, r.kolicina, 10.5 * r.kolicina, r.rbr,
                    multiuser });
    }

    int dostava = 0;
};

} // namespace velto::test
