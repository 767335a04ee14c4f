/*
 * Runs a dialog whose buttons make, save, mail and bring in packages of receiving or delivery
 * notes. Saving and mailing both start with makePackage, which fills a package database in the
 * working folder and packs it into a cabinet there; bringing in goes the other way, from cabinet
 * to database to company. The company's path and the current warehouse are read from the program
 * state when an action runs. Typed answers and chosen paths come through m_questions, and the
 * working folder through m_tools, so replacements for either must be set before an action starts.
 */
#include "exchange/transferpackagewindow.h"

#include "core/postingerror.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "exchange/packagecabinet.h"
#include "exchange/packageimport.h"
#include "exchange/packagemaking.h"
#include "kit/busycursor.h"
#include "kit/filedialogs.h"
#include "kit/messages.h"
#include "kit/progressdialog.h"
#include "kit/proportions.h"
#include "pos/posreports.h"
#include "state/programfolder.h"
#include "state/programstate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputDialog>
#include <QPushButton>

namespace velto::exchange {

namespace {

bool receiving(PackageKind kind)
{
    return kind == PackageKind::ReceivingNotes;
}

} // namespace

TransferPackageWindow::TransferPackageWindow(QWidget *parent)
    : QDialog(parent)
    , m_primke(new QGroupBox(QStringLiteral("Primke"), this))
    , m_otpremnice(new QGroupBox(QStringLiteral("Otpremnice"), this))
{
    setObjectName(QStringLiteral("Form180"));
    setWindowTitle(QStringLiteral("Prijenos podataka"));
    m_primke->setObjectName(QStringLiteral("Frame1"));
    m_otpremnice->setObjectName(QStringLiteral("Frame2"));
    struct Button
    {
        QGroupBox *frame;
        const char *name;
        const char *caption;
        double top;
        PackageKind kind;
        void (TransferPackageWindow::*action)(PackageKind);
    };
    // One row per button. The member function says what is done and the kind says to which notes,
    // so both frames share the same three actions.
    const Button buttons[] = {
        { m_primke, "Command1", "Snimanje", 0.15, PackageKind::ReceivingNotes, &TransferPackageWindow::snimanje },
        { m_primke, "Command2", "Na email", 0.45, PackageKind::ReceivingNotes, &TransferPackageWindow::naEmail },
        { m_primke, "Command3", "Donos", 0.75, PackageKind::ReceivingNotes, &TransferPackageWindow::donos },
        { m_otpremnice, "Command6", "Snimanje", 0.15, PackageKind::DeliveryNotes, &TransferPackageWindow::snimanje },
        { m_otpremnice, "Command5", "Na email", 0.45, PackageKind::DeliveryNotes, &TransferPackageWindow::naEmail },
        { m_otpremnice, "Command4", "Donos", 0.75, PackageKind::DeliveryNotes, &TransferPackageWindow::donos },
    };
    for (const Button &b : buttons) {
        auto *button = new QPushButton(QString::fromUtf8(b.caption), b.frame);
        button->setObjectName(QLatin1String(b.name));
        // Dialog buttons are auto-default otherwise, and Enter could then start a transfer.
        button->setAutoDefault(false);
        // The first button of a frame makes the frame's layout; the later ones find it as a child
        // and are placed in the same one.
        auto *inFrame = b.frame->findChild<kit::Proportions *>();
        if (!inFrame)
            inFrame = new kit::Proportions(b.frame);
        inFrame->place(button, 0.1, b.top, 0.8, 0.2);
        // The lambda outlives the loop and the local table, so it takes copies of the action and
        // the kind rather than a reference to the row.
        const auto action = b.action;
        const PackageKind kind = b.kind;
        connect(button, &QPushButton::clicked, this, [this, action, kind] { (this->*action)(kind); });
    }
    auto *layout = new kit::Proportions(this);
    layout->place(m_primke, 0.05, 0.05, 0.4, 0.9);
    layout->place(m_otpremnice, 0.55, 0.05, 0.4, 0.9);
    resize(520, 300);

    // The questions asked by default are real dialogs. setQuestions replaces all three at once, so
    // a caller that sets one must fill in the others too.
    m_questions.text = [this](const QString &prompt, const QString &title, const QString &value) {
        bool ok = false;
        const QString answer = QInputDialog::getText(this, title, prompt, QLineEdit::Normal, value, &ok);
        // The flag tells a cancelled dialog from an empty text that was confirmed; the text alone
        // would be empty in both cases.
        return ok ? std::optional<QString>(answer) : std::nullopt;
    };
    m_questions.folder = [this](const QString &title) { return kit::existingFolder(this, title, folder()); };
    m_questions.package = [this](const QString &title, const QString &filter) {
        return kit::openFileName(this, title, folder(), filter);
    };
}

QString TransferPackageWindow::folder() const
{
    const QString dir = m_tools.folder.isEmpty() ? dataFolder() : m_tools.folder;
    // Made on each call, since the folder need not exist before the first package is written into
    // it.
    QDir().mkpath(dir);
    return dir;
}

QString TransferPackageWindow::cabinetPath(PackageKind kind) const
{
    return QDir(folder()).filePath(packageCabinetName(kind));
}

// The numbers are asked for first, so a wrong one ends the work before any file is touched. An
// Error from any step is shown here and turned into false, which leaves the callers nothing to
// report.
bool TransferPackageWindow::makePackage(PackageKind kind)
{
    const bool primke = receiving(kind);
    const QString tail = primke ? QStringLiteral(" Prijenos primki se radi samo za skladište u kojem se nalazite.")
                                : QStringLiteral(" Prijenos otpremnica se radi samo za skladište u kojem se nalazite.");
    try {
        PackageChoice choice;
        choice.kind = kind;
        choice.skladiste = state().SifraSkladista;
        const auto number = [&](const QString &prompt) {
            const std::optional<QString> answer = m_questions.text(prompt + tail, QString(), QString());
            // A cancelled question counts as an empty answer, which procitajBrojPaketa refuses:
            // cancelling ends in its message and no package.
            return procitajBrojPaketa(answer.value_or(QString()));
        };
        if (primke) {
            choice.od = number(QStringLiteral("Upišite broj primke od koje želite prijenos."));
            choice.doBroja = number(QStringLiteral("Upišite broj primke do koje želite prijenos."));
        } else {
            // doBroja keeps its 0 here, as delivery notes are taken without an upper limit.
            choice.od = number(QStringLiteral("Upišite broj otpremnice od koje želite prijenos."));
        }
        // Set only now, so that the questions above are asked under the normal cursor.
        kit::BusyCursor busy;
        const QString database = QDir(folder()).filePath(packageDatabaseName(kind));
        {
            // Making a package only reads the company, hence the read-only access. The block ends
            // the company's use before the packing starts.
            db::Database company(state().PutanjaBaze, db::Database::Kind::Company, db::Database::Access::ReadOnly);
            PripremiPaket(company, choice, database);
        }
        SpakirajPaket(database, cabinetPath(kind), m_tools.cabinetTool);
        return true;
    } catch (const Error &error) {
        kit::showError(this, error);
        if (primke)
            kit::inform(this, QStringLiteral("Greška kod pripreme primki za prijenos."));
        return false;
    }
}

// The package is made before the folder is asked for. Cancelling the folder question therefore
// leaves a finished cabinet in the working folder and reports nothing.
void TransferPackageWindow::snimanje(PackageKind kind)
{
    const bool primke = receiving(kind);
    if (!makePackage(kind))
        return;
    const QString target = m_questions.folder(primke ? QStringLiteral("Snimanje primki") : QStringLiteral("Snimanje otpremnica"));
    if (target.isEmpty())
        return;
    const QString copy = QDir(target).filePath(packageCabinetName(kind));
    QFile::remove(copy);
    if (!QFile::copy(cabinetPath(kind), copy)) {
        kit::showError(this, Error(QStringLiteral("Datoteku %1 nije moguće kopirati u %2.").arg(cabinetPath(kind), copy)));
        return;
    }
    kit::inform(this, primke ? QStringLiteral("Primke uspješno snimljene.") : QStringLiteral("Otpremnice uspješno snimljene."));
}

void TransferPackageWindow::naEmail(PackageKind kind)
{
    const bool primke = receiving(kind);
    if (!makePackage(kind))
        return;
    const std::optional<QString> recipient = m_questions.text(
        primke ? QStringLiteral("Unesite email primatelja primki.") : QStringLiteral("Unesite email primatelja otpremnica."),
        QString(), QString());
    // Only a cancelled question stops here; an empty address that was confirmed is handed on.
    if (!recipient)
        return;
    try {
        // The mail text spells out the cabinet's name, so it must change together with
        // packageCabinetName.
        PosaljiPaket(cabinetPath(kind), *recipient,
                     primke ? QStringLiteral("Velto primke") : QStringLiteral("Velto otpremnice"),
                     primke ? QStringLiteral("Attachment 'primke.cab' snimite u direktorij Velto-a.")
                            : QStringLiteral("Attachment 'otprem.cab' snimite u direktorij Velto-a."),
                     m_tools.mailProgram);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// Confirms, picks the cabinet, unpacks it and posts its notes into the current company. The
// working files are removed only after the import succeeded; after an error they stay in the
// folder.
void TransferPackageWindow::donos(PackageKind kind)
{
    const bool primke = receiving(kind);
    const QString title = primke ? QStringLiteral("Donos primki") : QStringLiteral("Donos otpremnica");
    if (!kit::ask(this, primke ? QStringLiteral("Želite li napraviti donos primki?")
                               : QStringLiteral("Želite li napraviti donos otpremnica?"), title))
        return;
    const QString database = QDir(folder()).filePath(packageDatabaseName(kind));
    // With a company that is itself open as, say, primke.vlt in the working folder, unpacking and
    // the removals below would hit the company's own file. This must stay ahead of them.
    if (QFileInfo(state().PutanjaBaze.filePath()).absoluteFilePath() == QFileInfo(database).absoluteFilePath()) {
        kit::inform(this, QStringLiteral("Polazna i odredišna baza nesmiju biti iste."));
        return;
    }
    const QString cabinet = cabinetPath(kind);
    // Declared outside the try because the price printing at the end needs its numbers.
    ImportResult result;
    try {
        const QString chosen = m_questions.package(
            primke ? QStringLiteral("Izbor datoteke donosa primki") : QStringLiteral("Izbor datoteke donosa otpremnica"),
            primke ? QStringLiteral("Datoteka donosa primki (primke.cab)")
                   : QStringLiteral("Datoteka donosa otpremnica (otprem.cab)"));
        if (chosen.isEmpty())
            return;
        // A cabinet chosen from the working folder is already in place. Removing the old one first
        // would then delete the chosen file itself and leave nothing to copy.
        if (QFileInfo(chosen).absoluteFilePath() != QFileInfo(cabinet).absoluteFilePath()) {
            // QFile::copy does not write over an existing file, so a cabinet left from before has
            // to go first.
            QFile::remove(cabinet);
            QFile::remove(database);
            if (!QFile::copy(chosen, cabinet))
                throw Error(QStringLiteral("Datoteku %1 nije moguće kopirati u %2.").arg(chosen, cabinet));
        }
        RaspakirajPaket(cabinet, folder(), packageDatabaseName(kind), m_tools.cabinetTool);
        // Set only once unpacking succeeded. It keeps the path afterwards, even when the file has
        // been removed.
        m_putanjaDonosa = database;
        // The progress dialog and the company database live inside the try, so both are gone
        // before an error or the success message is shown.
        kit::ProgressDialog napredak(this, title);
        const ProgramState &s = state();
        ImportContext ctx;
        ctx.skladiste = s.SifraSkladista;
        ctx.godina = s.GodinaKnjizenja;
        ctx.skladisnaMetoda = s.SkladisnaMetoda;
        ctx.debugMode = s.DebugMode;
        // A cancelled rate question reaches the import as nullopt, not as an empty text.
        ctx.askRate = [this](const QString &prompt) { return m_questions.text(prompt, QString(), QString()); };
        ctx.inform = [this](const QString &text) { kit::inform(this, text); };
        db::Database company(s.PutanjaBaze);
        result = DonesiPaket(company, kind, database, ctx, napredak);
    } catch (const Error &error) {
        kit::showFailedPosting(this, error);
        return;
    }
    QFile::remove(cabinet);
    QFile::remove(database);
    kit::inform(this, primke ? QStringLiteral("Donos primki napravljen uspješno.")
                             : QStringLiteral("Donos otpremnica napravljen uspješno."));
    // Only receiving notes lead to this question. The two numbers bound the price changes of this
    // import: with 40 before and 43 after, changes 41 to 43 are its own.
    if (primke && kit::ask(this, QStringLiteral("Želite li ispis artikala sa izmijenjenim cijenama na POS printer?"), title)) {
        try {
            // The import's database object ended with its try block, so printing opens another. An
            // error here is only shown; the import is already complete.
            db::Database company(state().PutanjaBaze);
            pos::IspisNovihCijenaNaPosPrinter(this, company, pos::posReportPrint(state()), result.zadnjaIzmjenaPrije,
                                              result.zadnjaIzmjenaDonosa);
        } catch (const Error &error) {
            kit::showError(this, error);
        }
    }
}

} // namespace velto::exchange
