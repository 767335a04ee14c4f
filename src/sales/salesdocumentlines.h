#pragma once

#include "core/itemgridbinding.h"

#include <QList>
#include <QVariantMap>
#include <QString>
#include <QStringList>

namespace velto::db {
class Database;
}

// The lines of a sales document being entered (STAVKE_RACUNA_PRIVREMENO
// under its window's multiuser code) as its grids change them: a line
// deleted, the discount of an article line changed. The till deletes its
// receipt's lines through the same routine.
namespace velto::sales {

// One temporary line, as the grid row shows it. Kind, code and lot name
// the line; the line number tells apart two lines of one service.
struct TemporaryLine
{
    int multiuser = 0;
    QString tipStavke; // "ART", "USL", "AMB" or "AMP"
    int sifra = 0;
    int brojPrimke = 0;
    int rbr = 0;
};

// What writing article lines into a document being entered may have added
// or changed: the lines of these articles, of any lot, and of their
// packaging, and with a used vehicle the service carrying its margin.
// Every line such a writing adds takes a number after the document's
// others, so that it belongs after them in its grid.
struct WrittenLines
{
    QList<int> artikli;
    bool poreznaOsnovica = false;
};

// The columns by which a grid of temporary lines finds its line again: the
// key of the line under its window's code.
QStringList temporaryLineKey();

// A statement with named values.
struct NamedStatement
{
    QString sql;
    QVariantMap values;
};

// Of the temporary lines of the kind under the window's code, as its grid
// shows them and in its order, those the writing may have added or
// changed; none of the service lines unless a used vehicle went in.
NamedStatement upisaneStavke(core::SalesLines lines, int multiuser, const WrittenLines &written);

// Deletes the line, and every later line of the code, of any kind, moves
// up one number. An article line also takes the article's packaging back
// out of the packaging lines and gives the quantity it held back to its
// lot's free quantity (the lot of the line's year and receiving note in
// the stock warehouse). One transaction; throws velto::Error.
void ObrisiPrivremenuStavku(db::Database &db, const TemporaryLine &line, int skladisteZaliha);

// Where an article line whose discount the grid changes is kept: among the
// temporary lines of a document being entered, or in a posted offer or
// pro-forma open for correction.
enum class ArticleLines { Privremene, Ponuda, Predracun };

// An article line: the document's key, the article and its lot; the
// multiuser code only for a temporary line.
struct ArticleLine
{
    ArticleLines lines = ArticleLines::Privremene;
    int skladiste = 0;
    int ira = 0;
    int godina = 0;
    int brojRacuna = 0;
    int sifra = 0;
    int brojPrimke = 0;
    int multiuser = 0;
};

// The values of an article line that follow from its discount.
struct DiscountedLine
{
    double rabatIznos = 0;
    double vrijednost = 0;
    double cijena = 0;
    double rucIznos = 0;
    double porezIznos = 0;
    double ukupno = 0;
};

// From the value before the discount, the discount in percent, the
// quantity, the purchase value and the tax rate, unrounded as the line
// keeps them. A line without quantity takes its price from the price
// before the discount.
DiscountedLine discounted(double vrijednostBezRabata, double rabatPosto, double kolicina, double cijenaBezRabata,
    double nabavnaVrijednost, double porezPosto);

// Writes the discount in percent into the line with the values that follow
// from it; the price before the discount, the purchase values, the tax
// rate and the margin in percent stay. Throws velto::Error, also when the
// line is not there.
void PromijeniRabatStavke(db::Database &db, const ArticleLine &line, double rabatPosto);

// Only the discount in percent of an offer's or pro-forma's article line
// can be changed in the grid; any other change throws velto::Error with
// the message that says so.
void provjeriIzmjenuStavke(const QString &tipDokumenta, const QString &column);

} // namespace velto::sales
