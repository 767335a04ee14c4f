#pragma once

#include "db/companylocation.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

// A company built under a name of its own and given its final name only
// once it is whole, so that a cut (a kill, a lost server, a power cut)
// leaves either nothing under the final name or the whole company.
//
// A company file is built as a hidden file beside the final one
// (".nova.mdb.izrada" with its detail database), a server company as a
// database of a name taken from the final one ("velto_izrada_..."). A run
// holds its building name alone while it builds: a file by the lock of the
// building file, a server database by its connection, which nobody can
// drop while it lasts, and by an advisory lock of the name on the
// server's own database. What a cut run left is cleared by the next run
// beside it, into any name: its files in the folder of the new company,
// its database on the new company's server.
namespace velto::db {

class Database;
class ExclusiveUse;
class Progress;

// The name under which the company of `final` is built.
CompanyLocation buildingLocation(const CompanyLocation &final);

// Whether something stands under the final name: a server database of
// the name, or a file of a company file's name (takenFiles) other than a
// detail file that a build cut between its two renames named, which the
// next build clears.
bool finalNameTaken(const CompanyLocation &final);

// Whether the name is one a company is built under.
bool isBuildingName(const CompanyLocation &location);

// Refuses, with velto::Error naming the cause, a name no new company can
// take whether or not anything stands there: an empty server database
// name, a file in a folder that does not exist, a file name some company
// keeps beside its own (CompanyLocation::isCompanionName), a building
// name.
void refuseUnusableName(const CompanyLocation &final);

// What cut builds left beside the company `near`: the building files in
// its folder, or the building databases of this user on its server, that
// no build holds, nobody has open and that are no company of their own.
QList<CompanyLocation> leftoverBuilds(const CompanyLocation &near);
// Removes one of them, checking again that it still is one; false when it
// is not, or is in use now. A file's goes with its detail file, journals,
// and the final detail file it had already named.
bool removeLeftoverBuild(const CompanyLocation &building);
// Removes every one of them that can be now.
void clearLeftoverBuilds(const CompanyLocation &near);

// What refuses a new company a name already taken.
inline const QString noviNazivPotreban = QStringLiteral("Za novu datoteku morate izabrati novo ime !");

class StagedCompany
{
public:
    // Claims the building name of `final` and clears what cut runs left
    // there and beside it; throws velto::Error while another program
    // builds it, when a company of its own carries the building name, for
    // a name refuseUnusableName refuses, or for a server address that does
    // not read.
    explicit StagedCompany(const CompanyLocation &final);
    // Removes what was built, unless it has been given its name.
    ~StagedCompany();

    StagedCompany(const StagedCompany &) = delete;
    StagedCompany &operator=(const StagedCompany &) = delete;

    // Where to build.
    const CompanyLocation &building() const { return m_building; }

    // Stores in the built company file where its detail file will be
    // once it has its name: inside the transaction that fills it, so that
    // the link commits with the rest. Nothing on a server.
    void linkFinalDetail(Database &built) const;

    // Gives the built company its final name, every connection to it being
    // closed: a file's detail file first, then the company file (whose
    // name is what makes the company stand there); a server database is
    // renamed in one step. Throws velto::Error, and removes what was
    // built, when the final name has been taken meanwhile.
    void publish();

private:
    CompanyLocation m_final;
    CompanyLocation m_building;
    std::unique_ptr<ExclusiveUse> m_claim;
    std::unique_ptr<Database> m_serverClaim; // holds the build's lock on the server
    bool m_published = false;
};

// Builds the company of `final` whole: `make` makes it under the building
// name, `fill` writes it in one transaction that also stores where its
// detail file will be, and it then takes the final name. The steps after
// `make` are told to `progress` ("Spremanje nove baze", "Davanje imena
// novoj bazi"). A failure (velto::Error) or a cut at any step leaves the
// final name free.
void buildStagedCompany(const CompanyLocation &final, Progress &progress,
                        const std::function<void(const CompanyLocation &)> &make,
                        const std::function<void(Database &)> &fill);

} // namespace velto::db
