#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace velto::db {
class Database;
}

// The code lists, partners, articles and price lists of a package matched
// by name to the company's, the rows the company lacks added to it.
namespace velto::exchange::packages {

// A code list matched by name: the company's code of each package code.
struct NamedList
{
    NamedList(QString t, bool folded) : table(std::move(t)), croatianKey(folded) {}

    QString table;
    bool croatianKey = true; // the name index folds letter case
    QHash<int, int> codes;   // package SIFRA -> company SIFRA
    QHash<int, QString> names;
};

// Every package row of the list finds the company's row of its name; a
// missing one is added under the company's next code with the package's
// other columns, the codes it names (`mapped`) turned into the company's.
void matchList(db::Database &company, db::Database &package, NamedList &list,
               const QHash<QString, const NamedList *> &mapped = {});

// A package code's company code, or the list's refusal by the package
// row's name.
int companyCode(const NamedList &list, const QVariant &packageCode, const QString &refusal);

inline const QString partnerMissing = QStringLiteral("Partner pod nazivom '%1' nije upisan.");
inline const QString articleMissing = QStringLiteral("Artikal pod nazivom '%1' nije upisan.");
inline const QString packagingMissing = QStringLiteral("Ambalaža pod nazivom '%1' nije upisana.");

struct Lists
{
    NamedList nacini { QStringLiteral("NACINI_ISPORUKE"), false };
    NamedList cjenici { QStringLiteral("CJENICI"), true };
    NamedList grupeA { QStringLiteral("GRUPE_A"), true };
    NamedList grupeP { QStringLiteral("GRUPE_POREZA"), false };
    NamedList ambalaza { QStringLiteral("AMBALAZA"), true };
    NamedList partneri { QStringLiteral("PARTNERI"), true };
    NamedList artikli { QStringLiteral("ARTIKLI"), true };
};

// The tables of the package that matchLists reads.
QStringList listTables();

// Every list of the package matched, in the order one names another.
void matchLists(db::Database &company, db::Database &package, Lists &l);

// A partner's name, empty for none.
QString partnerName(const Lists &l, const QVariant &packageCode);
// A partner's company code, null for none.
QVariant companyPartner(const Lists &l, const QVariant &packageCode);

} // namespace velto::exchange::packages
