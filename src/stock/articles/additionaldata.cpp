/*
 * Opens the grid editor for one article's additional data and searches invoices by a value
 * recorded on their lines. The search works in two stages: SQL joins the recorded values to their
 * invoices and keeps those of the right length, then the loop in racuniSDodatnimPodatkom compares
 * them without regard to letter case. traziDodatniPodatak asks for the value, runs that search and
 * shows its rows; it reports errors itself, while the other two functions leave them to their
 * caller.
 */
#include "stock/articles/additionaldata.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "masterdata/tableeditordialog.h"
#include "reports/running/recordsetviewer.h"
#include "state/programstate.h"

#include <QDate>
#include <QInputDialog>

namespace velto::stock {

void dodatniPodaciArtikla(QWidget *parent, int sifraArtikla)
{
    // The optional gives the busy cursor an end before the end of the function: it covers the
    // reading of the list, and is gone before the modal editor waits for the user.
    std::optional<kit::BusyCursor> busy(std::in_place);
    masterdata::TableEditorDialog editor(sifraArtikla, parent);
    busy.reset();
    // A list that could not be read has been reported; nothing to edit.
    if (editor.isLoaded())
        editor.exec();
}

reports::Recordset racuniSDodatnimPodatkom(db::Database &db, const QString &vrijednost)
{
    // Letter case is folded here, not in SQL, where LOWER and UPPER know
    // only the English letters: the database narrows the values down to
    // those of the same length in characters.
    QSqlQuery query = db.exec(
        QStringLiteral("SELECT SKLADISTA.NAZIV, RACUNI.GODINA, RACUNI.\"BROJ RACUNA\", PARTNERI.NAZIV, RACUNI.DATUM, "
                       "STAVKE_RACUNA_DODATNI_PODACI.VRIJEDNOST "
                       "FROM STAVKE_RACUNA_DODATNI_PODACI "
                       "INNER JOIN RACUNI ON RACUNI.SKLADISTE = STAVKE_RACUNA_DODATNI_PODACI.SKLADISTE "
                       "AND RACUNI.IRA = STAVKE_RACUNA_DODATNI_PODACI.IRA "
                       "AND RACUNI.GODINA = STAVKE_RACUNA_DODATNI_PODACI.GODINA "
                       "AND RACUNI.\"BROJ RACUNA\" = STAVKE_RACUNA_DODATNI_PODACI.BROJ_RACUNA "
                       "INNER JOIN SKLADISTA ON RACUNI.SKLADISTE = SKLADISTA.SIFRA "
                       "INNER JOIN KNJIGE_IRA ON RACUNI.IRA = KNJIGE_IRA.SIFRA "
                       "INNER JOIN PARTNERI ON RACUNI.\"SIFRA PARTNERA\" = PARTNERI.SIFRA "
                       "WHERE LENGTH(STAVKE_RACUNA_DODATNI_PODACI.VRIJEDNOST) = ? "
                       "ORDER BY RACUNI.SKLADISTE, RACUNI.IRA, RACUNI.GODINA, RACUNI.\"BROJ RACUNA\""),
        { qsizetype(vrijednost.toUcs4().size()) });
    reports::Recordset racuni;
    racuni.columns = QStringList { "Skladiste", "Godina", "Broj", "Kupac", "Datum" };
    while (query.next()) {
        // A search for "čelik" counts 5 characters, so the statement returns both "ČELIK" and
        // "bakar"; this comparison keeps the first and drops the second.
        if (query.value(5).toString().compare(vrijednost, Qt::CaseInsensitive) != 0)
            continue;
        // The first ten characters hold the yyyy-MM-dd part, so a time of day behind it does no
        // harm; text without such a date gives an invalid QDate.
        racuni.rows.append({ query.value(0), query.value(1), query.value(2), query.value(3),
            QDate::fromString(query.value(4).toString().left(10), Qt::ISODate) });
    }
    return racuni;
}

void traziDodatniPodatak(QWidget *parent)
{
    try {
        // A database that cannot be reached fails before the question.
        std::optional<kit::BusyCursor> busy(std::in_place);
        db::Database db(state().PutanjaBaze);
        busy.reset();
        const QString vrijednost
            = QInputDialog::getText(parent, QStringLiteral("Velto"), QStringLiteral("Upišite traženi podatak."));
        // Cancelling the question also returns an empty text, so it ends here with the same
        // message.
        if (vrijednost.isEmpty()) {
            kit::inform(parent, QStringLiteral("Niste upisali traženi podatak. Pokušajte ponovo."));
            return;
        }
        busy.emplace();
        // The query runs while the viewer's argument is evaluated, so the renewed busy cursor
        // covers both the search and the building of the window.
        reports::RecordsetViewer viewer(racuniSDodatnimPodatkom(db, vrijednost), parent);
        viewer.setWindowTitle(QStringLiteral("Računi - '") + vrijednost + QLatin1Char('\''));
        busy.reset();
        viewer.exec();
    } catch (const Error &error) {
        kit::showError(parent, error);
    }
}

} // namespace velto::stock
