#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

namespace velto::db {
class Database;
}

// The three forms of the VAT return ("PDV Obrazac"), each a table of its
// rows and boxes with what the books put into them, the totals worked out
// of the box texts, and the saving of a return as the next numbered row of
// the year.
namespace velto::books {

// The form of the periods that end before 1 March 2012 (rates 10, 22 and
// 23 %), the one of the periods that end on that day or later (10 %, 22
// and 23 % in one row, 25 %), and the one of the periods that end on 1
// January 2014 or later (5, 13 and 25 %), laid out as the one before it.
// Only the last day of a period decides.
enum class ObrazacPdv { Od2006, Od2012, Od2014 };

// Every form, the oldest first.
const QList<ObrazacPdv> &obrasciPdv();

ObrazacPdv obrazacZaRazdoblje(const QDate &zadnjiDan);

// The return window of the form (its object name), the table its returns
// are saved in, the report layout they print on, and the form as the list
// of saved returns names it ("obrazac od 01.01.2014").
QString prozorObrasca(ObrazacPdv obrazac);
QString tablicaObrasca(ObrazacPdv obrazac);
QString layoutObrasca(ObrazacPdv obrazac);
QString nazivObrasca(ObrazacPdv obrazac);

// What the books put into a row: nothing (typed, or a total), the posted
// outgoing invoices (or what customers paid of them) by treatment and rate,
// the domestic books of incoming invoices, the imports (book 4) and the
// foreign services (book 5) by rate.
enum class IzvorRetka { Upis, Racuni, PrimljeniRacuni, Uvoz, InozemneUsluge };

// One row of the form as the window shows it: the caption, then a base box
// (name ending _O, or the one box of rows I+II to I.3) or none, a tax box
// (_P, or the one box of rows III.8 to VI) or none, the columns they are
// saved in, where leaving the base box proposes its tax, that rate, and
// what the books put into it: the invoice lines of the treatments at the
// rates (any rate where none is given), or the book entries at the rates.
struct RedakObrasca
{
    QString oznaka; // the caption label (Label13)
    QString naziv; // "II.1. Izdani računi 10% :"
    double vrh = 0; // the row's top, a share of the window's height
    QString osnovica, porez; // the boxes; empty where the row has none
    QString praznaOsnovica, prazniPorez; // the "X  X  X  X  X" labels in their place
    QString stupacOsnovice, stupacPoreza;
    double prijedlogPoreza = 0; // 0: the base proposes no tax
    IzvorRetka izvor = IzvorRetka::Upis;
    QList<int> vrste; // TIP_OPOREZIVANJA of the invoice lines
    QList<int> stope;
};

// The form's rows from top to bottom; a place a form has no row for is
// left out of it.
const QList<RedakObrasca> &reciObrasca(ObrazacPdv obrazac);

// Every amount box of the form, row by row, base before tax.
QStringList poljaIznosa(ObrazacPdv obrazac);

// The caption of the row that holds the box.
QString nazivRetka(ObrazacPdv obrazac, const QString &polje);

// Works out the total boxes of the form from the texts of the others, in
// the form's order, each written back as text with two decimals: I.2, I,
// II base and tax, I+II, III base and tax, IV = II tax - III tax, VI = IV
// + V. A later total reads the one before it as written. A term that is
// no number throws velto::Error naming its row; the totals before it stay
// written.
void IzracunajZbrojeve(ObrazacPdv obrazac, const std::function<QString(const QString &polje)> &procitaj,
    const std::function<void(const QString &polje, const QString &tekst)> &upisi);

// An amount as the boxes hold it: two decimals, the decimal comma, no
// grouping ("1234,50", "-12,00").
QString tekstIznosa(double iznos);

// The header of a return: the taxpayer (name, address and place on three
// lines), the tax office, the activity code and the tax number.
struct ZaglavljePdv
{
    QString obveznik;
    QString ispostava;
    QString djelatnost;
    QString oib;
};

// A return is of one period of the business year: both days given, the
// first not after the last, both in the year. Anything else throws
// velto::Error saying which and that the saving, or the computation,
// cannot be done.
enum class RadSRazdobljem { Obracun, Spremanje };
void provjeriRazdobljePdv(int godina, const QDate &od, const QDate &doDana, RadSRazdobljem rad);

// Saves the return as a new row of its form's table in the year being
// posted, under the number one above the year's highest (1 for the first),
// and gives that number. The number is read and the row written in one
// transaction, so that two stations never save one number. A period
// without both days, one whose first day is after its last, or one not
// wholly in the year, and a box that holds no number refuse the saving
// (velto::Error saying which) before anything is written.
int SpremiObrazacPdv(db::Database &db, ObrazacPdv obrazac, int godina, const ZaglavljePdv &zaglavlje,
    const QDate &datumOd, const QDate &datumDo, const QHash<QString, QString> &polja);

} // namespace velto::books
