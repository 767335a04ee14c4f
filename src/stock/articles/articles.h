#pragma once

#include "db/error.h"
#include "kit/pagedrows.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

class QSqlRecord;

namespace velto::db {
class Database;
}

namespace velto::stock {

// A new article as typed into the new-article dialog: every entry still as
// text (numbers in the user's regional format), the three groups as the
// keys their combos hold. The defaults are those the dialog opens with.
struct NoviArtikal
{
    QString naziv;
    QString opis; // the visible code, "Šifra"
    QString barkod;
    QString jedinicaMjere = QStringLiteral("kom");
    QString minimalnaZaliha = QStringLiteral("0");
    QString pakovanje = QStringLiteral("1");
    QString napomena;
    QString carina = QStringLiteral("0");
    QString cijenaUValuti = QStringLiteral("0");
    QVariant grupaArtikla;
    QVariant grupaPoreza;
    QVariant valuta;

    bool operator==(const NoviArtikal &) const = default;
};

// The entry of a new article that a check refused.
enum class PoljeArtikla {
    Naziv,
    Opis,
    Napomena,
    Carina,
    Barkod,
    JedinicaMjere,
    CijenaUValuti,
    MinimalnaZaliha,
    Pakovanje,
    Valuta,
    GrupaArtikla,
    GrupaPoreza,
};

// A new article refused by a check: the message and the entry to correct.
// A duplicate names no entry: the focus stays where the user left it.
class OdbijeniArtikal : public Error
{
public:
    OdbijeniArtikal(std::optional<PoljeArtikla> polje, const QString &poruka)
        : Error(poruka)
        , m_polje(polje)
    { }
    std::optional<PoljeArtikla> polje() const { return m_polje; }

private:
    std::optional<PoljeArtikla> m_polje;
};

// Checks the new article in the fixed order (the entries, the currency,
// article group and tax group keys, then a name, code or barcode another
// article already has, letter case not counting) and adds it to ARTIKLI
// with the Code 128 text of its barcode; returns its SIFRA. The first
// failed check throws OdbijeniArtikal and nothing is written. An empty
// code, note or barcode is not written.
int upisiNoviArtikal(db::Database &db, const NoviArtikal &artikal);

// The currency a new article starts with: SIFRA 1, none when the company
// has no such row. (Its tax group: masterdata::zadanaGrupaPoreza.)
std::optional<int> zadanaValuta(db::Database &db);

// The statement of an article list as the company reads its lists: every
// column plus the list text NAZIV1, in the order of that text. The
// condition, when given, narrows the rows ("GRUPA_A = ?").
QString upitArtikala(const QString &uvjet = {});
// The statement of the article list as a window shows it, narrowed to what
// the list needs of each row: SIFRA, the list text NAZIV1 and the columns
// its order and text are made of (every column, for a naming that does not
// read the whole row first). The condition as above.
QString upitPopisaArtikala(const QString &uvjet = {});
// The same list a page at a time along the index of its order, as the
// article window reads it: all articles, or the group's when one is given.
kit::PagedList popisProzoraArtikala(const QVariant &grupa = {});

// The same of a naming given by its columns and order (as the company's
// settings hold them).
QString upitArtikala(const QString &polja, const QString &raspored, const QString &uvjet = {});

} // namespace velto::stock
