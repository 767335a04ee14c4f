#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace velto::db {
class Database;
}

// The statements that find an article and what the article window shows of
// it, in one place: the article list, the till, the line dialogs and the
// pickers find articles through them, and each walks an index of the
// design however many articles, lots and lines the company holds.
namespace velto::stock {

// The columns by which one article is found. A name is always there; an
// empty or missing code or barcode finds nothing.
enum class StupacArtikla { Naziv, Opis, Barkod };

// SELECT SIFRA of the article whose column equals the one value (letter
// case not counting), on the column's unique index.
QString upitArtiklaPo(StupacArtikla stupac);
// The SIFRA of that article; a null QVariant when none has the text.
QVariant nadjiArtikal(db::Database &db, StupacArtikla stupac, const QString &tekst);

// The number of articles, all (no value) or of one group (its SIFRA).
QString upitBrojaArtikala(bool grupe);
qlonglong brojArtikala(db::Database &db, const QVariant &grupa = {});

// The article's last lot in a warehouse and year: its purchase and
// wholesale price, a lot still holding goods before an emptied one.
// Values: warehouse, year, article.
QString upitZadnjeNabave();
// The supplier's name and the number of the highest receiving note of the
// article in a warehouse and year. Values: warehouse, year, article,
// warehouse, year.
QString upitZadnjegDobavljaca();

// A look-up statement with values of the right kind, for checking how the
// engine runs it.
struct UpitArtikala
{
    QString naziv;
    QString sql;
    QVariantList vrijednosti;
    bool cijeliPopis = false; // reads every row, walking an index in list order
};
// The article groups by name: SIFRA, NAZIV.
QString upitGrupaArtikala();

// The article's lots in the warehouse and year, lowest receiving note
// first: those holding goods (a negative quantity counts), or all.
QList<int> lotoviArtikla(db::Database &db, int skladiste, int godina, int artikal, bool svi);
// The same lots with whether each holds goods, for a pick that lists them
// and preselects one from the one read.
struct LotArtikla
{
    int broj = 0;
    bool drziRobu = false; // a quantity other than 0 (none holds nothing)
};
QList<LotArtikla> lotoviArtiklaSaZalihom(db::Database &db, int skladiste, int godina, int artikal, bool svi);

// Every statement above, with the article lists of each naming.
QList<UpitArtikala> upitiArtikala();

} // namespace velto::stock
