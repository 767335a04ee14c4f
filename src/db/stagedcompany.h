#pragma once

#include "db/companylocation.h"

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

// The name under which the company of `final` is built.
CompanyLocation buildingLocation(const CompanyLocation &final);

// Clears what a cut build of `final` left behind, and a detail file it
// gave the final name to before it was cut; throws velto::Error while
// another program builds that company.
void clearCutBuild(const CompanyLocation &final);

class StagedCompany
{
public:
    // Claims the building name of `final` and clears what a cut run left
    // there; throws velto::Error while another program builds it.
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

} // namespace velto::db
