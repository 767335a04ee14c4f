#include "sales/invoices/laterlevelling.h"

#include "core/multiuser.h"
#include "db/database.h"
#include "db/transaction.h"
#include "db/values.h"
#include "stock/engine/automaticpricechange.h"
#include "stock/engine/salefromstock.h"
#include "stock/engine/salepricechange.h"

#include <QDate>
#include <QSqlQuery>
#include <QString>

namespace velto::sales {

namespace {

struct Invoice
{
    int ira = 0;
    int broj = 0;
    QDate datum;
    QVariant kupac; // the partner's name; null when the partner is gone
    bool levelled = false;
};

// Invoices are numbered per book, so a price change's invoice number alone
// does not say whose it is: an invoice is levelled when its own header
// names a change that is still there (the one its posting made, or an
// earlier walk's).
QList<Invoice> invoices(db::Database &db, int skladiste, int godina)
{
    QList<Invoice> all;
    QSqlQuery q = db.select(QStringLiteral("SELECT R.IRA, R.\"BROJ RACUNA\", R.DATUM, P.NAZIV, P.SIFRA, "
                                           "EXISTS (SELECT 1 FROM IZMJENE_CIJENA I WHERE I.SKLADISTE = R.SKLADISTE "
                                           "AND I.GODINA = R.GODINA AND I.BROJ_IZMJENE_CIJENA = R.IZMJENA_CIJENA) "
                                           "FROM RACUNI R LEFT JOIN PARTNERI P ON P.SIFRA = R.\"SIFRA PARTNERA\" "
                                           "WHERE R.SKLADISTE = ? AND R.GODINA = ? ORDER BY R.\"BROJ RACUNA\", R.IRA"),
        {skladiste, godina});
    while (q.next())
        all << Invoice{q.value(0).toInt(), q.value(1).toInt(), db::dateFromIso(q.value(2)),
                       q.value(4).isNull() ? QVariant() : QVariant(q.value(3).toString()), q.value(5).toBool()};
    return all;
}

// Whether an article line of the posted invoice left its lot at another
// price than the lot holds, as the levelling compares them. Only such an
// invoice is copied and compared under the walk's code, so that a rerun
// over invoices already level writes nothing.
bool differsFromItsLots(db::Database &db, int skladiste, int godina, const Invoice &r)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT S.SIFRA, N.BROJ_PRIMKE, S.KOLICINA, S.CIJENA_, "
                                           "N.\"VELEPRODAJNA CIJENA\" FROM STAVKE_RACUNA S JOIN NABAVE N "
                                           "ON N.SKLADISTE = ? AND N.GODINA = ? AND N.BROJ_PRIMKE = S.BROJ_PRIMKE "
                                           "AND N.SIFRA_ARTIKLA = S.SIFRA WHERE S.SKLADISTE = ? AND S.IRA = ? "
                                           "AND S.GODINA = ? AND S.BROJ_RACUNA = ? AND S.TIP_STAVKE = 'ART'"),
        {skladiste, godina, skladiste, r.ira, godina, r.broj});
    while (q.next())
        if (stock::levellingRow(skladiste, godina, q))
            return true;
    return false;
}

const QString articleLineColumns = QStringLiteral("SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, "
                                                  "KOLICINA, CIJENA_, RBR_STAVKE");

int levelInvoice(db::Database &db, int skladiste, int godina, int multiuser, const Invoice &r)
{
    db::Transaction transaction(db);
    // The posted article lines stand in for the lines of a window, under
    // the walk's code, for as long as the invoice is compared.
    db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (%1, Multiuser_sifra) SELECT %1, ? FROM STAVKE_RACUNA "
                           "WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? AND BROJ_RACUNA = ? AND TIP_STAVKE = 'ART'")
                .arg(articleLineColumns),
        {multiuser, skladiste, r.ira, godina, r.broj});
    stock::SaleFromStock sale;
    sale.skladiste = skladiste;
    sale.godina = godina;
    sale.skladisteZaliha = skladiste; // each line is compared with the lot it names
    sale.multiuser = multiuser;
    sale.datum = r.datum;
    const int broj = stock::KnjiziIzmjenuCijenaRacuna(db, sale, r.broj, r.kupac.toString(), stock::AutomaticDocuments{});
    db.exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"), {multiuser});
    if (broj != 0)
        db.exec(QStringLiteral("UPDATE RACUNI SET IZMJENA_CIJENA = ? WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? "
                               "AND \"BROJ RACUNA\" = ?"),
            {broj, skladiste, r.ira, godina, r.broj});
    transaction.commit();
    return broj;
}

} // namespace

QList<LevelledInvoice> NaknadneIzmjeneCijena(db::Database &db, int skladiste, int godina,
    const std::function<void(int ira, int brojRacuna)> &bezPartnera, db::Progress &napredak)
{
    const int multiuser = core::NovaMultiuserSifra(db);
    QList<LevelledInvoice> levelled;
    try {
        const QList<Invoice> racuni = invoices(db, skladiste, godina);
        napredak.step(QStringLiteral("Naknadne izmjene cijena računa"));
        qint64 pregledano = 0;
        for (const Invoice &r : racuni) {
            napredak.count(pregledano++, racuni.size());
            if (r.levelled)
                continue;
            if (r.kupac.isNull()) {
                if (bezPartnera)
                    bezPartnera(r.ira, r.broj);
                continue;
            }
            if (!differsFromItsLots(db, skladiste, godina, r))
                continue;
            if (const int broj = levelInvoice(db, skladiste, godina, multiuser, r))
                levelled << LevelledInvoice{r.ira, r.broj, broj};
        }
    } catch (...) {
        core::VratiMultiuserSifru(db, multiuser);
        throw;
    }
    core::VratiMultiuserSifru(db, multiuser);
    return levelled;
}

} // namespace velto::sales
