#include "app/newcompany.h"

#include "db/database.h"
#include "db/error.h"
#include "db/servercompany.h"
#include "db/stagedcompany.h"
#include "state/emptycompany.h"
#include "state/logon.h"
#include "state/userrights.h"

#include <QDate>

namespace velto::app {

namespace {

// A server names the server that holds the name; a file's name is taken
// by any file of it that stands. A name that cannot be is told its cause.
void refuseTakenName(const db::CompanyLocation &location)
{
    if (const std::optional<db::ServerAddress> &address = location.serverAddress()) {
        db::Database server(db::CompanyLocation::server(address->maintenance()), db::Database::Kind::Standalone);
        db::refuseTakenServerName(server, *address);
    } else if (db::finalNameTaken(location)) {
        throw Error(db::noviNazivPotreban);
    }
    db::refuseUnusableName(location);
}

} // namespace

void napraviNovoPoduzece(const db::CompanyLocation &location, const QString &adminPassword, db::Progress &napredak)
{
    refuseTakenName(location);
    db::buildStagedCompany(
        location, napredak,
        [&napredak](const db::CompanyLocation &building) {
            napredak.step(QStringLiteral("Izrada nove baze"));
            napraviPraznuBazu(building);
        },
        [&adminPassword](db::Database &nova) {
            nova.exec(QStringLiteral("UPDATE Konfiguracija SET Vrijednost = ? WHERE Naziv = ?"),
                      {QString::number(QDate::currentDate().year()), QStringLiteral("Godina koja se knjiži")});
            // Set before the company has its name: nobody ever finds it
            // open to the template's "admin".
            PostaviPasswordKorisnika(nova, administrator, adminPassword);
        });
}

} // namespace velto::app
