/*
 * Asks for an article's additional data unit by unit and stores the answers as temporary rows of
 * the invoice line. The questions come through a callback, for which askLineDatum is the input box
 * version. The whole run is one posting step, which names the failure for the user.
 */
#include "sales/lines/lineadditionaldata.h"

#include "core/money.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "stock/engine/salesline.h"

#include <QApplication>
#include <QInputDialog>
#include <QSqlQuery>
#include <QStringList>

#include <cmath>
#include <limits>

namespace velto::sales {

// getText returns an empty string on Cancel, so a cancelled question and an empty answer look the
// same to the caller.
QString askLineDatum(QWidget *parent, const QString &prompt)
{
    return QInputDialog::getText(parent, QApplication::applicationName(), prompt);
}

namespace {

// The units a quantity counts, as a whole number of at most 16 bits.
int units(double kolicina)
{
    // 2.5 gives 2 and 3.5 gives 4. The range is tested on the double, before the cast, since
    // casting a value int cannot hold is undefined.
    const double whole = core::roundToEven(kolicina, 0);
    if (whole > std::numeric_limits<qint16>::max() || whole < std::numeric_limits<qint16>::min())
        throw Error(QStringLiteral("Količina %1 ima previše jedinica.").arg(kolicina));
    return int(whole);
}

} // namespace

void UpisiDodatnePodatke(db::Database &db, const stock::DocumentLines &document, int artikal, int brojPrimke,
    double kolicina, const LineDatumQuestion &ask)
{
    core::postingStep(QStringLiteral("Greška kod upisa dodatnih podataka artikla"), [&] {
        QStringList items;
        QSqlQuery q = db.select(
            QStringLiteral("SELECT Naziv FROM ARTIKLI_KONFIGURACIJA_DODATNI_PODACI WHERE Sifra = ? ORDER BY Rbr"),
            { artikal });
        while (q.next())
            items << q.value(0).toString();
        // Stands before the quantity is converted, so an article without items accepts a quantity
        // beyond the 16-bit range.
        if (items.isEmpty())
            return;
        const QVariantList line { document.multiuser, document.skladiste, document.ira, document.godina,
            document.brojRacuna, artikal, brojPrimke };
        // Read once and counted on in memory. With a highest number of 4, two units of two items
        // get 5 to 8; a line without rows starts at 1.
        int rbr = db.scalar(QStringLiteral("SELECT COALESCE(MAX(RBR), 0) FROM STAVKE_RACUNA_DODATNI_PODACI_PRIVREMENO "
                                           "WHERE Multiuser_sifra = ? AND SKLADISTE = ? AND IRA = ? AND GODINA = ? "
                                           "AND BROJ_RACUNA = ? AND SIFRA = ? AND BROJ_PRIMKE = ? "
                                           "AND TIP_STAVKE = 'ART'"),
                        line)
                      .toInt()
            + 1;
        QString summary;
        const int n = units(kolicina);
        // A negative or zero count skips the loop, so such a line asks and stores nothing.
        for (int u = 1; u <= n; ++u) {
            for (const QString &naziv : items) {
                const QString item = QStringLiteral("%1. '%2'").arg(u).arg(naziv);
                const QString answer = ask(summary + u'\n' + QStringLiteral("Upišite ") + item + QStringLiteral(" :"));
                db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_DODATNI_PODACI_PRIVREMENO (SKLADISTE, IRA, GODINA, "
                                       "BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, RBR, NAZIV, VRIJEDNOST, "
                                       "Multiuser_sifra) VALUES (?, ?, ?, ?, 'ART', ?, ?, ?, ?, ?, ?)"),
                    { document.skladiste, document.ira, document.godina, document.brojRacuna, artikal, brojPrimke,
                        rbr++, naziv, answer, document.multiuser });
                summary += item + QStringLiteral(" : ") + answer + u'\n';
            }
        }
    });
}

} // namespace velto::sales
