// A second program instance for the tests of company files: it works on a
// company in a process of its own, as another user's program would.
//
//   companyhelper save <company> <rows> <ms>
//                                       saves warehouse rows a few
//                                       milliseconds apart until <rows> are
//                                       saved or <ms> have passed, printing
//                                       the name of each row once it is saved
//   companyhelper hold <company>        opens the company as the program
//                                       does, prints "open" and keeps it
//                                       open until its input ends
//   companyhelper compact <company>     compacts the company again and again,
//                                       printing "compacting" before each and
//                                       "compacted" after, until it is killed
//   companyhelper read <company>        opens the company as a user who may
//                                       not write (the superuser becomes
//                                       "nobody"), prints the outcome, the
//                                       message and what a write says
//   companyhelper readhold <company>    as hold, as a user who may not write
//                                       (the superuser becomes "nobody")
//   companyhelper backing <company>     takes today's backup of the company
//                                       as an instance making it does,
//                                       prints "backing" and keeps it until
//                                       its input ends
#include "admin/odrzavanje.h"
#include "app/autobackup.h"
#include "app/companydatabase.h"
#include "db/companylock.h"
#include "db/database.h"
#include "db/error.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTextStream>
#include <QThread>

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

using namespace velto;

namespace {

void say(const QString &line)
{
    std::cout << line.toStdString() << std::endl;
}

int save(const QString &company, int rows, int ms)
{
    QElapsedTimer timer;
    timer.start();
    for (int n = 1; n <= rows && timer.elapsed() < ms;) {
        const QString name = QStringLiteral("Red %1").arg(n);
        try {
            db::Database db(company);
            db.exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES (?)"), {name});
        } catch (const Error &error) {
            // Compaction holds the company: try the same row again shortly.
            std::cerr << error.message().toStdString() << std::endl;
            QThread::msleep(10);
            continue;
        }
        say(name);
        ++n;
        QThread::msleep(5);
    }
    return 0;
}

int hold(const QString &company)
{
    QString why;
    if (app::ProvjeriBazu(company, {}, &why) != app::OpenCheck::Ok) {
        say(QStringLiteral("failed ") + why);
        return 1;
    }
    say(QStringLiteral("open"));
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    app::zatvoriBazu();
    return 0;
}

int readHold(const QString &company)
{
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
        say(QStringLiteral("cannot become nobody"));
        return 2;
    }
    return hold(company);
}

int compact(const QString &company)
{
    for (;;) {
        say(QStringLiteral("compacting"));
        try {
            admin::KompaktirajBazu(company, 1);
            say(QStringLiteral("compacted"));
        } catch (const Error &error) {
            say(QStringLiteral("refused ") + error.message());
        }
    }
}

int read(const QString &company)
{
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
        say(QStringLiteral("cannot become nobody"));
        return 2;
    }
    QString why;
    const app::OpenCheck outcome = app::ProvjeriBazu(company, {}, &why);
    say(QStringLiteral("outcome %1").arg(int(outcome)));
    say(QStringLiteral("why ") + why);
    say(QStringLiteral("readonly %1").arg(app::samoZaCitanje(company) ? 1 : 0));
    if (outcome == app::OpenCheck::Ok) {
        try {
            db::Database db(company);
            say(QStringLiteral("rows %1").arg(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA")).toInt()));
            db.exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES (?)"), {QStringLiteral("Čitač")});
            say(QStringLiteral("written"));
        } catch (const Error &error) {
            say(QStringLiteral("write ") + error.message());
        }
    }
    app::zatvoriBazu();
    return 0;
}

int backing(const QString &company)
{
    const db::ExclusiveUse alone(app::weekdayBackupPath(company, QDate::currentDate()), QStringLiteral("u upotrebi"),
                                 company);
    say(QStringLiteral("backing"));
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() >= 5 && args.at(1) == u"save")
        return save(args.at(2), args.at(3).toInt(), args.at(4).toInt());
    if (args.size() >= 3 && args.at(1) == u"hold")
        return hold(args.at(2));
    if (args.size() >= 3 && args.at(1) == u"compact")
        return compact(args.at(2));
    if (args.size() >= 3 && args.at(1) == u"read")
        return read(args.at(2));
    if (args.size() >= 3 && args.at(1) == u"readhold")
        return readHold(args.at(2));
    if (args.size() >= 3 && args.at(1) == u"backing")
        return backing(args.at(2));
    std::cerr << "usage: companyhelper save|hold|readhold|compact|read|backing <company> [ms]" << std::endl;
    return 2;
}
