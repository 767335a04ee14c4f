#pragma once

#include "db/companylocation.h"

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
// drop while it lasts. What a cut run left under the building name is
// cleared by the next run into the same final name.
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

// What refuses a new company a name already taken.
inline const QString noviNazivPotreban = QStringLiteral("Za novu datoteku morate izabrati novo ime !");

class StagedCompany
{
public:
    // Claims the building name of `final` and clears what a cut run left
    // there; throws velto::Error while another program builds it, or for
    // a server address that does not read.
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
