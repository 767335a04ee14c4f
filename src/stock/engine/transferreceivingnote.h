#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace velto::db {
class Database;
}

// The receiving note by which the goods a sale took from its stock
// warehouse come into the document's warehouse: a note of type 2 with one
// line per article, its row in the warehouse's wholesale trade book and the
// lots of the warehouse under the company's stock method.
namespace velto::stock {

// Goods of one article that left the stock warehouse at one purchase price,
// selling price and margin, for one selling price where they arrive.
struct TransferredGoods
{
    int artikal = 0;
    double kolicina = 0;
    double nabavnaCijena = 0;
    double cijena = 0;          // the source lot's selling price without tax
    double marza = 0;           // retail margin percent
    double odredisnaCijena = 0; // selling price without tax where the goods arrive

    double nabavnaVrijednost() const { return kolicina * nabavnaCijena; }
    double vrijednost() const { return kolicina * cijena; }
    double odredisnaVrijednost() const { return kolicina * odredisnaCijena; }
};

// What the goods are worth at the source's selling prices.
double vrijednostRobe(const QList<TransferredGoods> &groups);
// What they are worth where they arrive.
double odredisnaVrijednostRobe(const QList<TransferredGoods> &groups);

struct TransferReceivingNote
{
    int skladiste = 0; // where the goods arrive: the document's warehouse
    int godina = 0;
    int brojPrimke = 0;
    int brojMeduskladisnice = 0;
    QString skladisteZaliha; // the stock warehouse's name, for the note's document text
    QString odrediste;       // the name the note's trade-book row ends with; may be empty
    QDate datum;
    QString skladisnaMetoda;
};

// Posts the note of the goods: its header, its trade-book row (the goods in
// at their selling value), its lines and the lots, through a multiuser
// code of its own that it gives back. Runs inside the caller's posting;
// errors reach the caller.
void KnjiziPrimkuMeduskladisnice(
    db::Database &db, const TransferReceivingNote &note, const QList<TransferredGoods> &groups);

} // namespace velto::stock
