/*
 * Adds the returnable packaging tied to an article to the temporary receipt lines of one multiuser
 * code. The ties are read into memory first; then each tie either enlarges the packaging line
 * already held for that code and kind, or gets a new line through writePackagingLine, which builds
 * the INSERT for whichever table it is given. The whole run sits in one core::postingStep, so a
 * failure at any tie carries the same message.
 */
#include "purchasing/receivingpackaging.h"

#include "core/money.h"
#include "core/postingerror.h"
#include "db/database.h"

#include <QSqlQuery>

namespace velto::purchasing {

void writePackagingLine(db::Database &db, const QString &table, int skladiste, int godina, int brojPrimke,
                        int sifraAmbalaze, double kolicina, double cijena, int rbrStavke,
                        std::optional<int> multiuser)
{
    const double vrijednost = kolicina * cijena;
    QString columns = QStringLiteral(
        "SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA, FAKTURNA_CIJENA, FAKTURNA_VRIJEDNOST, \"RABAT_%\", "
        "RABAT_IZNOS, NETTO_FAKTURNA_CIJENA, NETTO_FAKTURNA_VRIJEDNOST, \"CARINA_%\", CARINA_IZNOS, \"SPEDICIJA_%\", "
        "SPEDICIJA_IZNOS, \"ZTR_%\", ZTR_IZNOS, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS, CIJENA, "
        "VRIJEDNOST, RBR_STAVKE, MALOPRODAJNA_MARZA");
    // The marks follow the column list position by position: 14 bound values, with 'AMB' and the
    // zeros for discount, costs and margins as literals. A column added to one string needs its
    // place in the other and in the value list.
    QString marks = QStringLiteral("?, ?, ?, 'AMB', ?, ?, ?, ?, 0, 0, ?, ?, 0, 0, 0, 0, 0, 0, ?, ?, 0, 0, ?, ?, ?, 0");
    QVariantList values{skladiste, godina,     brojPrimke, sifraAmbalaze, kolicina, cijena,    vrijednost,
                        cijena,    vrijednost, cijena,     vrijednost,    cijena,   vrijednost, rbrStavke};
    // Multiuser_sifra joins the statement last, so its value can simply be appended. Without a
    // code the column is not named at all, and the target table need not have it.
    if (multiuser) {
        columns += QStringLiteral(", Multiuser_sifra");
        marks += QStringLiteral(", ?");
        values << *multiuser;
    }
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns, marks), values);
}

void UpisiAmbalazuPrimke(db::Database &db, int skladiste, int godina, int multiuser, int sifraArtikla,
                         double kolicina)
{
    core::postingStep(QStringLiteral("Greška kod upisa ambalaže."), [&] {
        QSqlQuery ties = db.exec(QStringLiteral("SELECT V.Ambalaza, V.Kolicina, A.CIJENA FROM ARTIKLI_AMBALAZA V "
                                                "JOIN AMBALAZA A ON A.SIFRA = V.Ambalaza WHERE V.Artikal = ?"),
                                 {sifraArtikla});
        struct Tie
        {
            int ambalaza;
            double kolicina;
            double cijena;
        };
        QList<Tie> list;
        while (ties.next())
            list.append({ties.value(0).toInt(), ties.value(1).toDouble(), ties.value(2).toDouble()});
        for (const Tie &tie : list) {
            const int ambalaza = tie.ambalaza;
            // A tie of 2 per piece and a quantity of 6 adds 12 pieces of this packaging.
            const double dodano = tie.kolicina * kolicina;
            const double cijena = tie.cijena;
            const QVariantList line{multiuser, ambalaza};
            const QString ofLine = QStringLiteral(" WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'AMB' "
                                                  "AND BROJ_PRIMKE = 0 AND SIFRA = ?");
            QSqlQuery held = db.exec(
                QStringLiteral("SELECT KOLICINA, FAKTURNA_CIJENA FROM STAVKE_PRIMKE_PRIVREMENO") + ofLine, line);
            if (held.next()) {
                // The line keeps the price it came in at: every price is
                // its invoice price, every value that price times the sum.
                const double ukupno = core::sumQuantities(held.value(0).toDouble(), dodano);
                // With 12 held at 0.50 and 6 more, the line becomes 18 at 0.50 with a value of
                // 9.00, even if the packaging's own price has changed since.
                const double cijenaLinije = held.value(1).toDouble();
                const double vrijednost = cijenaLinije * ukupno;
                db.exec(QStringLiteral("UPDATE STAVKE_PRIMKE_PRIVREMENO SET KOLICINA = ?, FAKTURNA_VRIJEDNOST = ?, "
                                       "NETTO_FAKTURNA_CIJENA = ?, NETTO_FAKTURNA_VRIJEDNOST = ?, NABAVNA_CIJENA = ?, "
                                       "NABAVNA_VRIJEDNOST = ?, CIJENA = ?, VRIJEDNOST = ?")
                            + ofLine,
                        {ukupno, vrijednost, cijenaLinije, vrijednost, cijenaLinije, vrijednost, cijenaLinije,
                         vrijednost, multiuser, ambalaza});
                continue;
            }
            // MAX over no rows is NULL, which converts to 0, so the first line gets 1. It is asked
            // again for every new kind, because the line written in an earlier round has already
            // raised it.
            const int rbr = db.scalar(QStringLiteral("SELECT MAX(RBR_STAVKE) FROM STAVKE_PRIMKE_PRIVREMENO "
                                                     "WHERE Multiuser_sifra = ? AND SKLADISTE = ? AND GODINA = ?"),
                                      {multiuser, skladiste, godina})
                                  .toInt()
                              + 1;
            writePackagingLine(db, QStringLiteral("STAVKE_PRIMKE_PRIVREMENO"), skladiste, godina, 0, ambalaza, dodano,
                               cijena, rbr, multiuser);
        }
    });
}

} // namespace velto::purchasing
