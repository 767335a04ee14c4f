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
//   companyhelper take <company> <count> <label>
//                                       opens the company, prints "ready"
//                                       and waits for a line of input; then
//                                       <count> times as fast as it can
//                                       starts an invoice as its window does,
//                                       printing "code N" for each multiuser
//                                       code it draws, and saves a new
//                                       situation described <label> under the
//                                       next number, printing "number N"
//   companyhelper sell <company> <count> <warehouse> <year> <article>
//                                       opens a till on the warehouse (its
//                                       own lots); <count> times puts one
//                                       unit of the article on a receipt
//                                       under the number the till proposes
//                                       and posts it as the till does,
//                                       printing "receipt N" for the number
//                                       posted; a posting that fails ("failed
//                                       <message>") is posted again, as the
//                                       cashier presses F12. The first
//                                       receipt, entered, prints "ready" and
//                                       waits for a line of input to post
//   companyhelper receive <company> <count> <warehouse> <year> <article>
//                                       a receiving-note clerk: prints
//                                       "ready" and waits for a line of
//                                       input; then <count> times opens the
//                                       receiving-note window's work (giving
//                                       back what dead instances left, the
//                                       free quantities set anew), enters
//                                       1000 units of the article and posts
//                                       the note, printing "note N"; a
//                                       posting that fails prints "failed
//                                       <message>" and is posted again
//   companyhelper enter <company> <warehouse> <year> <article> <quantity> <ms>
//                                       a till: draws its code ("code N"),
//                                       puts the quantity of the article on
//                                       the receipt in one transaction,
//                                       prints "entered", keeps the
//                                       transaction open <ms> milliseconds,
//                                       commits ("committed"), adds a line
//                                       of a receiving note under the same
//                                       code, prints "open" and keeps the
//                                       till open until its input ends
//   companyhelper transfer <company> <from> <to> <year> <article> <lot> <quantity>
//                                       a transfer window: enters the
//                                       quantity of the article's lot as
//                                       the one line of a new transfer under
//                                       a code of its own, prints "ready" and
//                                       waits for a line of input; then posts
//                                       it as "Proknjiži" does, printing
//                                       "posted N" or "failed <message>"
//   companyhelper holds <company> <warehouse> <year> <article> <lot> <count>
//                                       prints "ready", waits for a line of
//                                       input, then holds one unit of the
//                                       lot <count> times, each on its own
//                                       as a line entry does, and prints
//                                       "held"
//   companyhelper write <company> <name>
//                                       prints "begin", takes the write lock
//                                       with a transaction, prints "seen N"
//                                       (the warehouses it sees), adds the
//                                       warehouses <name> and "<name> 2",
//                                       prints "written" and waits for a line
//                                       of input to commit: "committed", or
//                                       "failed <message>"
//   companyhelper pairs <company>      one transaction after another, each
//                                       adding the warehouse "par N" and a
//                                       detailed payment of receipt N, as a
//                                       posting writes both files of a
//                                       company at once; prints "ready" once
//                                       the first is committed and goes on
//                                       until it is killed
//   companyhelper carry <program folder> <company> <new> new|copy <year> <step>
//                                       carries the company, whose year
//                                       being posted is <year>, into a new
//                                       company (new) or a copy that keeps
//                                       every year (copy) at <new>, under
//                                       FIFO on 1 January of the next year,
//                                       printing "step <what>" for each step
//                                       the transfer reports; kills itself
//                                       (SIGKILL) as the step named <step>
//                                       begins; prints "carried" or "failed
//                                       <message>" at the end
//   companyhelper found <program folder> <company> <password> <step>
//                                       makes the new company <company> as
//                                       "Upis novog" does, its "admin" with
//                                       the password, printing "step <what>"
//                                       for each step it reports; kills
//                                       itself (SIGKILL) as the step named
//                                       <step> begins; prints "made" or
//                                       "failed <message>" at the end
//   companyhelper move <company> <address> <step>
//                                       moves the company file onto the
//                                       server database the address names,
//                                       printing "step <what>" for each
//                                       step the move reports; kills itself
//                                       (SIGKILL) as the step named <step>
//                                       begins; prints "moved" or "failed
//                                       <message>" at the end
#include "admin/maintenance.h"
#include "app/autobackup.h"
#include "app/companydatabase.h"
#include "app/newcompany.h"
#include "core/freequantities.h"
#include "core/multiuser.h"
#include "core/numbering.h"
#include "db/companylock.h"
#include "db/database.h"
#include "db/error.h"
#include "db/servermove.h"
#include "db/transaction.h"
#include "pos/lineentry.h"
#include "pos/receiptposting.h"
#include "purchasing/receivingitems.h"
#include "purchasing/receivingnoteposting.h"
#include "sales/newsalesdocument.h"
#include "sales/situations/situations.h"
#include "stock/engine/lotdeduction.h"
#include "stock/transfers/transferlines.h"
#include "state/programfolder.h"
#include "yearend/yearendtransfer.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTextStream>
#include <QThread>

#include <csignal>
#include <unistd.h>

#include <cstdio>
#include <functional>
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
    if (app::ProvjeriBazu(db::CompanyLocation::fromText(company), {}, &why) != app::OpenCheck::Ok) {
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
            admin::KompaktirajBazu(db::CompanyLocation::fromText(company), 1);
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
    const app::OpenCheck outcome = app::ProvjeriBazu(db::CompanyLocation::fromText(company), {}, &why);
    say(QStringLiteral("outcome %1").arg(int(outcome)));
    say(QStringLiteral("why ") + why);
    say(QStringLiteral("readonly %1").arg(app::samoZaCitanje(db::CompanyLocation::fromText(company)) ? 1 : 0));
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

// The warehouse and year whose documents the helpers number.
constexpr int skladiste = 1;
constexpr int godina = 2024;

// A posting that another instance may refuse for a moment (a number taken,
// a lock held) is tried again, six times in all; each failure is said.
bool postedWithinSixTries(const std::function<void()> &post)
{
    for (int attempt = 0; attempt < 6; ++attempt) {
        try {
            post();
            return true;
        } catch (const Error &error) {
            say(QStringLiteral("failed ") + error.message());
        }
    }
    return false;
}

void waitForLine()
{
    std::string line;
    std::getline(std::cin, line);
}

int take(const QString &company, int count, const QString &label)
{
    try {
        db::Database db(company);
        say(QStringLiteral("ready"));
        waitForLine();
        for (int n = 0; n < count; ++n) {
            const sales::NoviProdajniDokument d
                = sales::pripremiNoviDokument(db, core::SalesDocument::Racun, skladiste, godina);
            say(QStringLiteral("code %1").arg(d.MultiuserRacun));
            say(QStringLiteral("code %1").arg(d.MultiuserRacunMeduskladisnica));
            // The proposal of a new document reserves nothing: the number
            // is asked again where the document is written, in one
            // transaction with it.
            db::Transaction transaction(db);
            const int broj = core::NoviBroj(db, core::Dokument::Situacija, skladiste, godina);
            sales::SnimiSituaciju(db, skladiste, godina, broj, QDate(2024, 5, 6), 1, label, sales::SituationSave::New);
            transaction.commit();
            say(QStringLiteral("number %1").arg(broj));
        }
    } catch (const Error &error) {
        say(QStringLiteral("failed ") + error.message());
        return 1;
    }
    return 0;
}

int sell(const QString &company, int count, int skladiste, int godina, int artikal)
{
    try {
        db::Database db(company);
        pos::TillReceipt receipt;
        receipt.skladiste = receipt.skladisteZaliha = skladiste;
        receipt.godina = godina;
        receipt.multiuser = core::NovaMultiuserSifra(db);
        receipt.datum = QDate(godina, 12, 17);
        receipt.kupac = 1;
        // Priced as the lot's selling price: no price change is due.
        receipt.uvjetProdajeIzbor = 2;
        receipt.uvjetProdaje = 1;
        pos::TillSettings settings;
        settings.skladisnaMetoda = QStringLiteral("FIFO");
        for (int n = 0; n < count; ++n) {
            receipt.brojRacuna = core::NoviBrojMaloprodajnogRacuna(db, skladiste, godina, pos::tillBook);
            const pos::EntryResult entry = pos::UpisiStavkuRacuna(db, receipt, settings, artikal, pos::anyLot, 1, 0);
            if (entry.outcome != pos::EntryOutcome::Added) {
                say(QStringLiteral("failed ") + entry.message);
                return 1;
            }
            // The first receipt waits, its number proposed, for the other
            // till to have proposed the same.
            if (n == 0) {
                say(QStringLiteral("ready"));
                waitForLine();
            }
            pos::ReceiptPosting posting = pos::ReceiptPosting::of(receipt);
            posting.korisnik = QStringLiteral("blagajnik");
            posting.skladisnaMetoda = settings.skladisnaMetoda;
            const bool posted = postedWithinSixTries([&] {
                db::Transaction transaction(db);
                const int broj = pos::KnjiziRacunBlagajne(db, posting);
                transaction.commit();
                say(QStringLiteral("receipt %1").arg(broj));
            });
            if (!posted)
                return 1;
        }
    } catch (const Error &error) {
        say(QStringLiteral("failed ") + error.message());
        return 1;
    }
    return 0;
}

// The stock warehouse a till of the warehouse sells from.
int stockWarehouseOf(db::Database &db, int skladiste)
{
    const int zaliha = db.scalar(QStringLiteral("SELECT SKLADISTE_ZALIHA FROM SKLADISTA WHERE SIFRA = ?"), {skladiste})
                           .toInt();
    return zaliha > 0 ? zaliha : skladiste;
}

int receive(const QString &company, int count, int skladiste, int godina, int artikal)
{
    try {
        db::Database db(company);
        const int code = core::NovaMultiuserSifra(db);
        const int dobavljac = int(db.insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Dobavljac) VALUES (?, -1)"),
                                            {QStringLiteral("Dobavljač %1").arg(code)}));
        say(QStringLiteral("ready"));
        waitForLine();
        for (int n = 0; n < count; ++n) {
            const bool posted = postedWithinSixTries([&] {
                core::VratiSifreUgaslihInstanci(db);
                core::resetFreeQuantities(db);
                purchasing::NewReceivingNote note;
                note.skladiste = skladiste;
                note.godina = godina;
                note.typedNumber = 1; // taken: the next free one is posted
                note.datum = QDate(godina, 3, 5);
                note.sifraDobavljaca = dobavljac;
                note.dobavljac = QStringLiteral("Dobavljač %1").arg(code);
                note.dokumentDobavljaca = QStringLiteral("R-%1").arg(n);
                note.datumDokumentaDobavljaca = note.datum;
                note.skladisnaMetoda = QStringLiteral("FIFO");
                note.datumValute = note.datum;
                note.multiuser = code;
                core::ObrisiPrivremene(db, core::PrivremeneStavke::Primke, code);
                purchasing::UpisiStavkuPrivremeno(db, skladiste, godina, code, note.typedNumber,
                                                  {artikal, 1000, 1, 1000, 2, 2000});
                say(QStringLiteral("note %1").arg(purchasing::postReceivingNote(db, note, {}, false)));
                core::ObrisiPrivremene(db, core::PrivremeneStavke::Primke, code);
            });
            if (!posted)
                return 1;
        }
    } catch (const Error &error) {
        say(QStringLiteral("failed ") + error.message());
        return 1;
    }
    return 0;
}

int enter(const QString &company, int skladiste, int godina, int artikal, double kolicina, int ms)
{
    try {
        db::Database db(company);
        pos::TillReceipt receipt;
        receipt.skladiste = skladiste;
        receipt.skladisteZaliha = stockWarehouseOf(db, skladiste);
        receipt.godina = godina;
        receipt.multiuser = core::NovaMultiuserSifra(db);
        receipt.brojRacuna = 1;
        receipt.datum = QDate(godina, 12, 17);
        receipt.kupac = 1;
        receipt.uvjetProdajeIzbor = 1;
        receipt.uvjetProdaje = 1;
        pos::TillSettings settings;
        settings.skladisnaMetoda = QStringLiteral("FIFO");
        say(QStringLiteral("code %1").arg(receipt.multiuser));
        {
            db::Transaction transaction(db);
            const pos::EntryResult entry
                = pos::UpisiStavkuRacuna(db, receipt, settings, artikal, pos::anyLot, kolicina, 0);
            if (entry.outcome != pos::EntryOutcome::Added) {
                say(QStringLiteral("failed ") + entry.message);
                return 1;
            }
            say(QStringLiteral("entered"));
            QThread::msleep(ms);
            transaction.commit();
        }
        say(QStringLiteral("committed"));
        purchasing::UpisiStavkuPrivremeno(db, skladiste, godina, receipt.multiuser, 1, {artikal, 3, 1, 3, 2, 6});
        say(QStringLiteral("open"));
        std::string line;
        while (std::getline(std::cin, line)) {
        }
    } catch (const Error &error) {
        say(QStringLiteral("failed ") + error.message());
        return 1;
    }
    return 0;
}

int holdWrite(const QString &company, const QString &name)
{
    try {
        db::Database db(company);
        say(QStringLiteral("begin"));
        db::Transaction transaction(db);
        say(QStringLiteral("seen %1").arg(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA")).toInt()));
        for (const QString &row : {name, name + QStringLiteral(" 2")})
            db.exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES (?)"), {row});
        say(QStringLiteral("written"));
        waitForLine();
        transaction.commit();
        say(QStringLiteral("committed"));
    } catch (const Error &error) {
        say(QStringLiteral("failed ") + error.message());
        return 1;
    }
    return 0;
}

int pairs(const QString &company)
{
    try {
        db::Database db(company);
        for (int n = 1;; ++n) {
            db::Transaction transaction(db);
            db.exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES (?)"), {QStringLiteral("par %1").arg(n)});
            db.exec(QStringLiteral("INSERT INTO NAPLATA_DETALJNO_LINKED (Godina, \"Broj računa\", Iznos) "
                                   "VALUES (1999, ?, 1)"),
                    {n});
            transaction.commit();
            if (n == 1)
                say(QStringLiteral("ready"));
        }
    } catch (const Error &error) {
        say(QStringLiteral("failed ") + error.message());
        return 1;
    }
}

} // namespace

int holds(const QString &company, int skladiste, int godina, int artikal, int lot, int count)
{
    try {
        db::Database db(company);
        say(QStringLiteral("ready"));
        waitForLine();
        for (int n = 0; n < count; ++n)
            stock::holdOnLot(db, skladiste, godina, lot, artikal, 1);
        say(QStringLiteral("held"));
        return 0;
    } catch (const Error &e) {
        say(QStringLiteral("failed ") + e.message());
        return 1;
    }
}

int transfer(const QString &company, int from, int to, int godina, int artikal, int lot, double kolicina)
{
    try {
        db::Database db(company);
        const stock::OpenTransfer t { from, godina, core::NovaMultiuserSifra(db),
            core::NoviBroj(db, core::Dokument::Meduskladisnica, from, godina) };
        {
            db::Transaction transaction(db);
            stock::UpisiStavkuMeduskladisnice(db, t, { artikal, lot, kolicina, 1 });
            transaction.commit();
        }
        say(QStringLiteral("ready"));
        waitForLine();
        stock::TransferPosting p;
        p.transfer = t;
        p.odrediste = to;
        p.datum = QDate(godina, 12, 17);
        p.skladisnaMetoda = QStringLiteral("FIFO");
        try {
            db::Transaction transaction(db);
            const stock::PostedTransfer posted = stock::KnjiziNovuMeduskladisnicu(db, p);
            transaction.commit();
            say(QStringLiteral("posted %1").arg(posted.broj));
        } catch (const Error &e) {
            say(QStringLiteral("failed ") + e.message());
        }
        return 0;
    } catch (const Error &e) {
        say(QStringLiteral("failed ") + e.message());
        return 1;
    }
}

// Tells each step and dies, as a kill would end it, at the one named.
class KillingProgress final : public db::Progress
{
public:
    explicit KillingProgress(QString killAt)
        : m_killAt(std::move(killAt))
    {
    }
    void step(const QString &what) override
    {
        say(QStringLiteral("step ") + what);
        if (what == m_killAt)
            ::raise(SIGKILL);
    }
    void count(qint64, qint64) override {}

private:
    QString m_killAt;
};

int carry(const QString &programFolder, const QString &company, const QString &target, const QString &way, int year,
          const QString &killAt)
{
    setProgramFolder(programFolder);
    yearend::PrijenosUNovuGodinu p;
    p.staraBaza = db::CompanyLocation::fromText(company);
    p.novaBaza = db::CompanyLocation::fromText(target);
    p.datum = QDate(year + 1, 1, 1);
    p.staraGodina = year;
    p.skladisnaMetoda = QStringLiteral("FIFO");
    KillingProgress progress(killAt);
    try {
        way == u"copy" ? yearend::PrijenosUIstojBazi(p, progress) : yearend::PrijenosUNovuBazu(p, progress);
        say(QStringLiteral("carried"));
        return 0;
    } catch (const Error &e) {
        say(QStringLiteral("failed ") + e.message());
        return 1;
    }
}

int found(const QString &programFolder, const QString &company, const QString &password, const QString &killAt)
{
    setProgramFolder(programFolder);
    KillingProgress progress(killAt);
    try {
        app::napraviNovoPoduzece(db::CompanyLocation::fromText(company), password, progress);
        say(QStringLiteral("made"));
        return 0;
    } catch (const Error &e) {
        say(QStringLiteral("failed ") + e.message());
        return 1;
    }
}

int move(const QString &company, const QString &address, const QString &killAt)
{
    KillingProgress progress(killAt);
    try {
        db::moveCompanyToServer(company, *db::CompanyLocation::fromText(address).serverAddress(), progress);
        say(QStringLiteral("moved"));
        return 0;
    } catch (const Error &e) {
        say(QStringLiteral("failed ") + e.message());
        return 1;
    }
}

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
    if (args.size() >= 5 && args.at(1) == u"take")
        return take(args.at(2), args.at(3).toInt(), args.at(4));
    if (args.size() >= 7 && args.at(1) == u"sell")
        return sell(args.at(2), args.at(3).toInt(), args.at(4).toInt(), args.at(5).toInt(), args.at(6).toInt());
    if (args.size() >= 7 && args.at(1) == u"receive")
        return receive(args.at(2), args.at(3).toInt(), args.at(4).toInt(), args.at(5).toInt(), args.at(6).toInt());
    if (args.size() >= 8 && args.at(1) == u"enter")
        return enter(args.at(2), args.at(3).toInt(), args.at(4).toInt(), args.at(5).toInt(), args.at(6).toDouble(),
                     args.at(7).toInt());
    if (args.size() >= 9 && args.at(1) == u"transfer")
        return transfer(args.at(2), args.at(3).toInt(), args.at(4).toInt(), args.at(5).toInt(), args.at(6).toInt(),
                        args.at(7).toInt(), args.at(8).toDouble());
    if (args.size() >= 8 && args.at(1) == u"holds")
        return holds(args.at(2), args.at(3).toInt(), args.at(4).toInt(), args.at(5).toInt(), args.at(6).toInt(),
                     args.at(7).toInt());
    if (args.size() >= 8 && args.at(1) == u"carry")
        return carry(args.at(2), args.at(3), args.at(4), args.at(5), args.at(6).toInt(), args.at(7));
    if (args.size() >= 6 && args.at(1) == u"found")
        return found(args.at(2), args.at(3), args.at(4), args.at(5));
    if (args.size() >= 5 && args.at(1) == u"move")
        return move(args.at(2), args.at(3), args.at(4));
    if (args.size() >= 3 && args.at(1) == u"pairs")
        return pairs(args.at(2));
    if (args.size() >= 4 && args.at(1) == u"write")
        return holdWrite(args.at(2), args.at(3));
    std::cerr << "usage: companyhelper save|hold|readhold|compact|read|backing|take|sell|receive|enter|transfer|holds|write|pairs|carry|found|move <company> [...]" << std::endl;
    return 2;
}
