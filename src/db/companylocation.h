#pragma once

#include "db/serveraddress.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace velto::db {

// Where a company lives, told once from the text the clerk chose or a
// stored setting (the recent list) keeps: a company file, with its detail
// database beside it, or a database on a PostgreSQL server, with the parts
// of its address (serveraddress.h). The text is kept as it came, and is
// what goes back into the recent list and the settings.
class CompanyLocation
{
public:
    // No company.
    CompanyLocation() = default;

    // The location a text names: a server address when it starts with
    // "postgresql://" (in any case), a file's path otherwise. An address
    // that does not read (no host) is still no file: it has no server
    // parts, and opening it says the address is wrong.
    static CompanyLocation fromText(const QString &text);
    static CompanyLocation file(const QString &path);
    static CompanyLocation server(const ServerAddress &address);

    bool isEmpty() const { return m_text.isEmpty(); }
    void clear() { *this = CompanyLocation(); }

    // A company file (also no company at all), as against a server's.
    bool isFile() const { return !m_onServer; }
    bool onServer() const { return m_onServer; }
    // The parts of a server's address; nothing for a file or an address
    // that does not read.
    const std::optional<ServerAddress> &serverAddress() const { return m_server; }

    // The company file's path; empty for a server company, which has no
    // file (text() and displayName() name it).
    const QString &filePath() const;
    // The files beside a company file are named from its stem: the path
    // less the extension ".mdb" (in any case), which every company made
    // with the program's own extension carries, or the whole path of any
    // other name. Trgovina.mdb keeps its Trgovina.det as it always had;
    // kcut2 and kcut3 get kcut2.det and kcut3.det, and firma.new beside
    // firma.mdb gets firma.new.det, not the other's firma.det. Only a name
    // without an extension and the same name with ".mdb" still meet
    // (firma and firma.mdb): a new company is refused while any file of
    // its name stands (takenFiles), so that the second is never made.
    QString stemPath() const;
    // The detail database of a company file: its stem and ".det".
    QString detailFilePath() const;
    // The weekday copy of a company file: its stem, "_", the weekday in
    // Croatian and ".bak" (Trgovina.mdb on a Tuesday: Trgovina_Utorak.bak).
    QString weekdayBackupPath(const QDate &day) const;
    // The weekday copy of the detail file, made beside the main file's.
    QString weekdayDetailBackupPath(const QDate &day) const;
    // Every file that belongs to a company file's name: the file and its
    // detail database with their journals, its lock file, its weekday
    // copies and its archive (stem and ".cab"). Empty for a server company.
    QStringList filesOfName() const;
    // Those of them that stand already.
    QStringList takenFiles() const;
    // Whether the file's name is one that some company keeps beside its
    // own file (one of a name's filesOfName other than the company file),
    // whether or not that company stands: a new company there would be
    // taken for that file (its journal by SQLite, its copy by the weekday
    // backup) and lost.
    bool isCompanionName() const;

    // The text the location was read from or is stored as.
    const QString &text() const { return m_text; }
    // As the user is shown it: a file's path, or "database (poslužitelj host)".
    QString displayName() const;

    // The same text: where paths or addresses are compared as written.
    bool operator==(const CompanyLocation &other) const { return m_text == other.m_text; }

private:
    QString m_text;
    bool m_onServer = false;
    std::optional<ServerAddress> m_server;
};

// The files an SQLite database may stand in: the file itself, its write-ahead
// log and shared memory, its rollback journal (the suffixes to its path).
const QStringList &databaseFileSuffixes();

} // namespace velto::db
