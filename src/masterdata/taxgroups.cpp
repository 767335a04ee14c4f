#include "masterdata/taxgroups.h"

#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"

#include <QStringList>


namespace velto::masterdata {

namespace {

// Where an article moves on its card: the article lines of every posted
// document that takes goods in or out, and the stock lots they left.
struct Kretanje
{
    const char *tablica;
    const char *artikal;
    const char *uvjet; // narrows the lines to articles, when the table holds others too
};

constexpr Kretanje kretanja[] = {
    { "NABAVE", "SIFRA_ARTIKLA", nullptr },
    { "STAVKE_PRIMKI", "SIFRA", "TIP_STAVKE = 'ART'" },
    { "STAVKE_RACUNA", "SIFRA", "TIP_STAVKE = 'ART'" },
    { "STAVKE_OTPREMNICA", "SIFRA", "TIP_STAVKE = 'ART'" },
    { "STAVKE_SPECIFIKACIJA", "SIFRA_ARTIKLA", nullptr },
    { "STAVKE_MEDUSKLADISNICA", "SIFRA_ARTIKLA", nullptr },
    { "STAVKE_MALOPRODAJNE_MEDUSKLADISNICE", "SIFRA_ARTIKLA", nullptr },
    { "STAVKE_RASHODA", "SIFRA_ARTIKLA", nullptr },
    { "STAVKE_ODJAVA", "SIFRA_ARTIKLA", nullptr },
    { "STAVKE_IZDATNICA", "SIFRA_ARTIKLA", nullptr },
    { "STAVKE_POVRATNICA", "SIFRA_ARTIKLA", nullptr },
    { "STAVKE_POVRATNICA_DOBAVLJACIMA", "SIFRA_ARTIKLA", nullptr },
    { "STAVKE_RADNIH_NALOGA", "SIFRA_ARTIKLA", nullptr },
    { "STAVKE_RADNIH_NALOGA_DORADA", "SIFRA_ARTIKLA", nullptr },
};

// True for the rows of ARTIKLI that moved on their card at least once.
QString imaKretanja()
{
    QStringList postoji;
    for (const Kretanje &k : kretanja) {
        QString jedno = QStringLiteral("EXISTS (SELECT 1 FROM %1 L WHERE L.%2 = ARTIKLI.SIFRA")
                            .arg(QLatin1String(k.tablica), QLatin1String(k.artikal));
        if (k.uvjet)
            jedno += QStringLiteral(" AND L.") + QLatin1String(k.uvjet);
        postoji << jedno + QLatin1Char(')');
    }
    return QLatin1Char('(') + postoji.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

} // namespace

std::optional<double> stopaIzTeksta(const QString &stopa)
{
    return core::readNumber(stopa);
}

QString stopaNijeIspravna()
{
    return QStringLiteral("Stopa nije ispravno upisana");
}

int upisiGrupuPoreza(db::Database &db, const QString &naziv, double stopa)
{
    return db.insert(QStringLiteral("INSERT INTO GRUPE_POREZA (NAZIV, STOPA) VALUES (?, ?)"), { naziv, stopa });
}

bool stopaZakljucana(db::Database &db, int grupa)
{
    static const QString upit =
        QStringLiteral("SELECT 1 FROM ARTIKLI INNER JOIN GRUPE_POREZA ON ARTIKLI.GRUPA_P = GRUPE_POREZA.SIFRA "
                       "WHERE GRUPE_POREZA.SIFRA = ? AND %1 LIMIT 1")
            .arg(imaKretanja());
    return db.scalar(upit, { grupa }).isValid();
}

bool artikalImaKretanja(db::Database &db, const QVariant &sifraArtikla)
{
    static const QString upit = QStringLiteral("SELECT 1 FROM ARTIKLI WHERE SIFRA = ? AND %1").arg(imaKretanja());
    return db.scalar(upit, { sifraArtikla }).isValid();
}

QString upitGrupaPoreza()
{
    return QStringLiteral("SELECT * FROM GRUPE_POREZA ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV"));
}

std::optional<int> zadanaGrupaPoreza(db::Database &db)
{
    // The name is sought without regard to letter case, as the index seek
    // of the name has always found it.
    const QVariant sifra = db.scalar(QStringLiteral("SELECT SIFRA FROM GRUPE_POREZA WHERE %1 = %2 ORDER BY SIFRA LIMIT 1")
                                         .arg(db::croatianKey(QStringLiteral("NAZIV")),
                                             db::croatianKey(QStringLiteral("?"))),
        { QStringLiteral("PDV") });
    return sifra.isValid() ? std::optional(sifra.toInt()) : std::nullopt;
}

} // namespace velto::masterdata
