#pragma once

#include "db/error.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <optional>

namespace velto::db {
class Database;
}

// The bills of materials as the user keeps them: a bill (SASTAVNICE) per
// composite article, its parts (STAVKE_SASTAVNICA) and its fixed cost lines
// (STAVKE_SASTAVNICA_TROSKOVI), each per unit of the product. An article
// has one bill: the readers take the first one while the costs would sum
// over all of them.
namespace velto::production {

// The columns of the bill list, of the parts and of the cost lines; RED is
// the row's own identity, by which a part or a cost line is deleted.
enum StupacSastavnice { SastavnicaNaziv, SastavnicaArtikal, SastavnicaSifra };
enum StupacDijela { DioNaziv, DioSifra, DioKolicina, DioPrimka, DioRed };
enum StupacTroska { TrosakOpis, TrosakKolicina, TrosakCijena, TrosakVrijednost, TrosakRed };

// The composite articles (those with a bill) by name, of one article group
// when one is given: SIFRA, NAZIV.
QSqlQuery slozeniArtikli(db::Database &db, std::optional<int> grupa = std::nullopt);

// Every bill by its article's name: NAZIV, SIFRA, SIFRA_SASTAVNICE.
QSqlQuery popisSastavnica(db::Database &db);
// The parts of the bill by the part's name: naziv, šifra (the article's
// OPIS), količina, broj primke, RED.
QSqlQuery dijeloviSastavnice(db::Database &db, int sastavnica);
// The cost lines of the bill by description: opis, količina, cijena,
// vrijednost, RED.
QSqlQuery troskoviSastavnice(db::Database &db, int sastavnica);
// The receiving notes of the article's lots in the warehouse and year that
// hold anything (less than nothing too), once each, ascending.
QSqlQuery primkeDijela(db::Database &db, int artikal, int skladiste, int godina);

// The article or the bill was refused: the message tells which.
class NeizabranaStavka : public Error
{
public:
    using Error::Error;
};

// The article chosen in a combo (its code as the combo carries it):
// NeizabranaStavka `noneChosen` when none is, "Artikal nije izabran" when
// the code names none.
int odabraniArtikal(db::Database &db, const QVariant &artikal, const QString &noneChosen);

// A new, empty bill of the chosen article (its code as the combo carries
// it); returns its code. NeizabranaStavka "Artikal nije izabran" when no
// article is chosen or the code names none; Error when the article already
// has a bill.
int UpisiSastavnicu(db::Database &db, const QVariant &artikal);

// A part of the bill: the chosen article, its quantity (typed, in the
// regional number format) and the lot it is to come from (a receiving-note
// number, or anything else for none). NeizabranaStavka "Nije izabran
// artikal !" or "Artikal nije izabran"; Error for no bill, a quantity that
// is no number or not above 0, and the product named as its own part.
void UpisiDioSastavnice(db::Database &db, const QVariant &sastavnica, const QVariant &artikal, const QString &kolicina,
    const QVariant &brojPrimke);

// A cost line of the bill; its value is the quantity times the price, as
// the readers take the value for it. Error "Opis nije upisan ili je duži
// od 255 znakova !" and for no bill.
void UpisiTrosakSastavnice(
    db::Database &db, const QVariant &sastavnica, const QString &opis, double kolicina, double cijena);

// The bill with its parts and cost lines, all or nothing.
void IzbrisiSastavnicu(db::Database &db, int sastavnica);
// Every bill of the article with their parts and cost lines; the article
// stays.
void IzbrisiSastavniceArtikla(db::Database &db, int artikal);
// One part or cost line by its RED.
void IzbrisiDioSastavnice(db::Database &db, const QVariant &red);
void IzbrisiTrosakSastavnice(db::Database &db, const QVariant &red);

} // namespace velto::production
