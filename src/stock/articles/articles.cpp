#include "stock/articles/articles.h"

#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/transaction.h"
#include "masterdata/namecheck.h"
#include "state/articlelists.h"
#include "state/programstate.h"
#include "stock/articles/articlelookups.h"
#include "stock/articles/code128.h"

#include <QSqlRecord>


namespace velto::stock {

namespace {

struct Duljina
{
    PoljeArtikla polje;
    const QString NoviArtikal::*tekst;
    int najvise;
    bool obavezno;
    const char *poruka;
};

struct Broj
{
    PoljeArtikla polje;
    const QString NoviArtikal::*tekst;
    const char *poruka;
};

struct Kljuc
{
    PoljeArtikla polje;
    const QVariant NoviArtikal::*kljuc;
    const char *tablica;
    const char *poruka;
};

struct Jedinstven
{
    const QString NoviArtikal::*tekst;
    StupacArtikla stupac;
    const char *poruka; // %1 is the text
};

// The checks in the order the dialog reports them, which is not the order
// of the entries on the screen; the name comes first, through
// provjeriNaziv.
const Duljina duljine[] = {
    { PoljeArtikla::Opis, &NoviArtikal::opis, 20, false, "Šifra je duža od 20 znakova" },
    { PoljeArtikla::Napomena, &NoviArtikal::napomena, 50, false, "Napomena je duža od 50 znakova" },
};
const Broj carina { PoljeArtikla::Carina, &NoviArtikal::carina,
    "Carina % mora biti upisana kao broj (možete upisati i nulu)" };
const Duljina barkod { PoljeArtikla::Barkod, &NoviArtikal::barkod, 20, false, "Barkod je duži od 20 znakova" };
const Duljina jedinicaMjere { PoljeArtikla::JedinicaMjere, &NoviArtikal::jedinicaMjere, 3, true,
    "Jedinica mjere je duža od 3 znaka ili nije upisana" };
const Broj brojevi[] = {
    { PoljeArtikla::CijenaUValuti, &NoviArtikal::cijenaUValuti,
        "Cijena u valuti mora biti upisana kao broj (možete upisati i nulu)" },
    { PoljeArtikla::MinimalnaZaliha, &NoviArtikal::minimalnaZaliha,
        "Minimalna zaliha mora biti upisana kao broj (možete upisati i nulu)" },
    { PoljeArtikla::Pakovanje, &NoviArtikal::pakovanje, "Pakovanje mora biti upisano kao broj" },
};
const Kljuc kljucevi[] = {
    { PoljeArtikla::Valuta, &NoviArtikal::valuta, "VALUTE", "Valuta nije ispravno upisana" },
    { PoljeArtikla::GrupaArtikla, &NoviArtikal::grupaArtikla, "GRUPE_A", "Grupa artikla nije ispravno upisana" },
    { PoljeArtikla::GrupaPoreza, &NoviArtikal::grupaPoreza, "GRUPE_POREZA", "Grupa poreza nije ispravno upisana" },
};
// The columns compare without regard to letter case, on the Croatian key of
// their unique indexes.
const Jedinstven jedinstveni[] = {
    { &NoviArtikal::naziv, StupacArtikla::Naziv, "Artikal sa nazivom '%1' je već upisan." },
    { &NoviArtikal::opis, StupacArtikla::Opis, "Artikal sa šifrom '%1' je već upisan." },
    { &NoviArtikal::barkod, StupacArtikla::Barkod, "Artikal sa barkodom '%1' je već upisan." },
};

void provjeri(const NoviArtikal &a, const Duljina &d)
{
    const QString &tekst = a.*d.tekst;
    if ((d.obavezno && tekst.isEmpty()) || tekst.size() > d.najvise)
        throw OdbijeniArtikal(d.polje, QString::fromUtf8(d.poruka));
}

double procitaj(const NoviArtikal &a, const Broj &b)
{
    const std::optional<double> broj = core::readNumber(a.*b.tekst);
    if (!broj)
        throw OdbijeniArtikal(b.polje, QString::fromUtf8(b.poruka));
    return *broj;
}

qlonglong postojeciKljuc(db::Database &db, const NoviArtikal &a, const Kljuc &k)
{
    bool ok = false;
    const qlonglong sifra = (a.*k.kljuc).toString().toLongLong(&ok);
    if (!ok
        || !db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE SIFRA = ?").arg(QLatin1String(k.tablica)), { sifra })
                .isValid())
        throw OdbijeniArtikal(k.polje, QString::fromUtf8(k.poruka));
    return sifra;
}

// An optional text: written only when given.
QVariant akoJeUpisan(const QString &tekst)
{
    return tekst.isEmpty() ? QVariant() : QVariant(tekst);
}

// The barcode's Code 128 text; an empty text is stored as such, not as
// no value, so that it stays marked as worked out.
QVariant tekstBarkoda(const QString &barkod)
{
    if (barkod.isEmpty())
        return {};
    const QString tekst = Code128Tekst(barkod);
    return tekst.isEmpty() ? QVariant(QString(QLatin1String(""))) : QVariant(tekst);
}

} // namespace

int upisiNoviArtikal(db::Database &db, const NoviArtikal &a)
{
    if (const auto refused = masterdata::provjeriNaziv(a.naziv, "ARTIKLI"))
        throw OdbijeniArtikal(PoljeArtikla::Naziv, *refused);
    for (const Duljina &d : duljine)
        provjeri(a, d);
    const double carinaPosto = procitaj(a, carina);
    provjeri(a, barkod);
    provjeri(a, jedinicaMjere);
    const double cijenaUValuti = procitaj(a, brojevi[0]);
    const double minimalnaZaliha = procitaj(a, brojevi[1]);
    const double pakovanje = procitaj(a, brojevi[2]);

    // The look-ups and the insert share one write lock, so that an article
    // added meanwhile by another instance is seen.
    db::Transaction transaction(db);
    const qlonglong valuta = postojeciKljuc(db, a, kljucevi[0]);
    const qlonglong grupaArtikla = postojeciKljuc(db, a, kljucevi[1]);
    const qlonglong grupaPoreza = postojeciKljuc(db, a, kljucevi[2]);
    for (const Jedinstven &j : jedinstveni) {
        // Any number of articles may lack a code or barcode: an empty text
        // finds none.
        const QString &tekst = a.*j.tekst;
        if (nadjiArtikal(db, j.stupac, tekst).isValid())
            throw OdbijeniArtikal(std::nullopt, QString::fromUtf8(j.poruka).arg(tekst));
    }

    const int sifra = int(db.insert(
        QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS, JED_M, CIJENA_U_VALUTI, VALUTA, MIN_ZAL, GRUPA_A, GRUPA_P, "
                       "NAPOMENA, PAKOVANJE, \"CARINA%\", BARKOD, BarCodeString) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { a.naziv, akoJeUpisan(a.opis), a.jedinicaMjere, cijenaUValuti, valuta, minimalnaZaliha, grupaArtikla,
            grupaPoreza, akoJeUpisan(a.napomena), pakovanje, carinaPosto, akoJeUpisan(a.barkod),
            tekstBarkoda(a.barkod) }));
    transaction.commit();
    return sifra;
}

std::optional<int> zadanaValuta(db::Database &db)
{
    const QVariant sifra = db.scalar(QStringLiteral("SELECT SIFRA FROM VALUTE WHERE SIFRA = 1"));
    return sifra.isValid() ? std::optional(sifra.toInt()) : std::nullopt;
}

QString upitArtikala(const QString &uvjet)
{
    const ProgramState &s = state();
    return upitArtikala(s.PrikazArtikalaPolja, s.PrikazArtikalaRaspored, uvjet);
}

QString upitPopisaArtikala(const QString &uvjet)
{
    const ProgramState &s = state();
    // True of every article: the condition lets the list walk the indexes
    // that hold its columns, made for it alone.
    const QString svaki = QStringLiteral("SIFRA IS NOT NULL");
    return upitArtikala(poljaPopisa(s.PrikazArtikalaPolja, s.PrikazArtikalaRaspored), s.PrikazArtikalaRaspored,
        uvjet.isEmpty() ? svaki : svaki + QStringLiteral(" AND ") + uvjet);
}

kit::PagedList popisProzoraArtikala(const QVariant &grupa)
{
    const ProgramState &s = state();
    const bool grupe = grupa.isValid();
    kit::PagedList list = popisArtikala(s.PrikazArtikalaPolja, s.PrikazArtikalaRaspored, grupe, ArticleLots::Any,
        grupe ? QVariantList { grupa } : QVariantList {});
    // As upitPopisaArtikala: all articles walk the indexes that hold the
    // list's columns; a group's walks the group's own.
    if (!grupe)
        list.condition = QStringLiteral("SIFRA IS NOT NULL");
    return list;
}

QString upitArtikala(const QString &polja, const QString &raspored, const QString &uvjet)
{
    const QString gdje = uvjet.isEmpty() ? QString() : QStringLiteral(" WHERE ") + uvjet;
    return db::withCroatianKeys(QStringLiteral("SELECT %1 FROM ARTIKLI%2 ORDER BY %3").arg(polja, gdje, raspored));
}

} // namespace velto::stock
