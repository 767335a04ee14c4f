#include "admin/databasemaintenancedialog.h"

#include "db/error.h"
#include "db/servermove.h"
#include "db/stagedcompany.h"
#include "kit/busycursor.h"
#include "kit/filedialogs.h"
#include "kit/messages.h"
#include "kit/progressdialog.h"
#include "kit/servercompanydialog.h"
#include "kit/serverlogon.h"
#include "kit/statustext.h"
#include "kit/windowplacing.h"
#include "state/programfolder.h"
#include "state/programstate.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace velto::admin {

DatabaseMaintenanceDialog::DatabaseMaintenanceDialog(
    LozinkaPrograma lozinkaPrograma, PostaviPasswordBaze postaviPasswordBaze, QWidget *parent)
    : QDialog(parent)
    , m_lozinkaPrograma(std::move(lozinkaPrograma))
    , m_postaviPasswordBaze(std::move(postaviPasswordBaze))
    , m_compactButton(new QPushButton(QStringLiteral("Compact baze podataka"), this))
    , m_backupButton(new QPushButton(QStringLiteral("Backup baze podataka"), this))
    , m_databasePasswordButton(new QPushButton(QStringLiteral("Promjena passworda baze podataka"), this))
    , m_programPasswordButton(new QPushButton(QStringLiteral("Promjena passworda za program"), this))
    , m_transferButton(new QPushButton(QStringLiteral("Prijenos podataka"), this))
    , m_moveButton(new QPushButton(QStringLiteral("Premještanje baze na poslužitelj"), this))
    , m_leftoversButton(new QPushButton(QStringLiteral("Ostaci prekinute izrade baza"), this))
{
    setObjectName(QStringLiteral("Form196"));
    setWindowTitle(QStringLiteral("Održavanje baze podataka"));
    auto *layout = new QVBoxLayout(this);
    for (QPushButton *button : {m_compactButton, m_backupButton, m_databasePasswordButton, m_programPasswordButton,
                                m_transferButton, m_moveButton, m_leftoversButton})
        layout->addWidget(button);
    kit::keepTitleWhole(this);
    m_compactButton->setObjectName(QStringLiteral("Command1"));
    m_backupButton->setObjectName(QStringLiteral("Command2"));
    m_databasePasswordButton->setObjectName(QStringLiteral("Command3"));
    m_programPasswordButton->setObjectName(QStringLiteral("Command4"));
    m_transferButton->setObjectName(QStringLiteral("Command5"));
    // The open company is the one backed up.
    m_backupButton->setEnabled(!state().PutanjaBaze.isEmpty());
    // Packages are made of the open company's current warehouse.
    m_transferButton->setEnabled(!state().PutanjaBaze.isEmpty());
    m_moveButton->setObjectName(QStringLiteral("cmdPremjestiNaPosluzitelj"));
    // They are looked for beside the open company.
    m_leftoversButton->setObjectName(QStringLiteral("cmdOstaciIzrade"));
    m_leftoversButton->setEnabled(!state().PutanjaBaze.isEmpty());
    // The open database is the one that is compacted.
    m_compactButton->setEnabled(!state().PutanjaBaze.isEmpty());
    connect(m_compactButton, &QPushButton::clicked, this, &DatabaseMaintenanceDialog::compact);
    connect(m_backupButton, &QPushButton::clicked, this, &DatabaseMaintenanceDialog::backUp);
    connect(m_databasePasswordButton, &QPushButton::clicked, this, &DatabaseMaintenanceDialog::changeDatabasePassword);
    connect(m_programPasswordButton, &QPushButton::clicked, this, &DatabaseMaintenanceDialog::changeProgramPassword);
    connect(m_moveButton, &QPushButton::clicked, this, &DatabaseMaintenanceDialog::moveToServer);
    connect(m_leftoversButton, &QPushButton::clicked, this, &DatabaseMaintenanceDialog::clearLeftovers);
    // The transfer window opens once this dialog has closed.
    connect(m_transferButton, &QPushButton::clicked, this, [this] {
        m_transferRequested = true;
        kit::setStatusText(QStringLiteral(" Prijenos podataka"));
        accept();
    });
}

std::optional<QString> DatabaseMaintenanceDialog::askPassword(const QString &question)
{
    bool ok = false;
    const QString answer =
        QInputDialog::getText(this, windowTitle(), question, QLineEdit::Password, QString(), &ok);
    return ok ? std::optional<QString>(answer) : std::nullopt;
}

void DatabaseMaintenanceDialog::compact()
{
    if (const QString why = ZastoBezPakiranja(state().PutanjaBaze); !why.isEmpty()) {
        kit::inform(this, why);
        return;
    }
    if (!kit::ask(this, QStringLiteral("Prije pakiranja datoteke obavezno napravite BACKUP! Želite li nastaviti?")))
        return;
    QStringList notes;
    try {
        kit::BusyCursor busy;
        notes = KompaktirajBazu(state().PutanjaBaze, state().MultiuserSifra);
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    for (const QString &note : notes)
        kit::inform(this, note);
    kit::inform(this, QStringLiteral("Pakiranje datoteke napravljeno uspješno."));
}

void DatabaseMaintenanceDialog::backUp()
{
    const db::CompanyLocation location = state().PutanjaBaze;
    QFileDialog files(this, QStringLiteral("Upišite naziv arhive"), QString(), QStringLiteral("CAB arhive (*.cab)"));
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.setDefaultSuffix(QStringLiteral("cab"));
    // An archive of that name is refused with the system's own message.
    files.setOption(QFileDialog::DontConfirmOverwrite);
    kit::fitFileDialog(files);
    files.selectFile(
        PredlozenaArhiva(location, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
    // Cancelling makes no archive.
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty())
        return;
    try {
        kit::BusyCursor busy;
        KopijaBazeUArhivu(location, files.selectedFiles().constFirst());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void DatabaseMaintenanceDialog::changeDatabasePassword()
{
    // Any company file may be chosen, the open one or another.
    const QString chosen = kit::openFileName(this, QStringLiteral("Izaberite bazu podataka kojoj mijenjate password"),
        state().PutanjaBaze.isFile() ? state().PutanjaBaze.filePath() : companyFolder(),
        QStringLiteral("Velto datoteke (*.mdb)"));
    if (chosen.isEmpty())
        return;
    const db::CompanyLocation company = db::CompanyLocation::file(chosen);
    const auto ask = [this](const QString &question) { return askPassword(question); };
    try {
        const std::optional<QString> novi = PromijeniPasswordBaze(company, ask, m_postaviPasswordBaze);
        if (!novi)
            return;
        PrimijeniPasswordBaze(state(), company, *novi);
        kit::inform(this, QStringLiteral("Password je promijenjen!"));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void DatabaseMaintenanceDialog::changeProgramPassword()
{
    const auto ask = [this](const QString &question) { return askPassword(question); };
    try {
        PromijeniPasswordPrograma(m_lozinkaPrograma, ask);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void DatabaseMaintenanceDialog::moveToServer()
{
    const QString path = kit::openFileName(this, m_moveButton->text(),
        state().PutanjaBaze.isFile() ? state().PutanjaBaze.filePath() : companyFolder(),
        QStringLiteral("Baze podataka (*.mdb);;Sve datoteke (*)"));
    if (path.isEmpty())
        return;
    // The database is not there yet: the user and password are tried on the
    // server's own, and kept for the run only when the server takes them.
    kit::ServerCompanyDialog where(m_moveButton->text(), [](const db::ServerAddress &address, const QString &password) {
        return kit::logOnToServer(address.maintenance(), password);
    }, this);
    db::ServerAddress proposed;
    proposed.database = db::serverDatabaseNameFor(path);
    where.setAddress(proposed, false);
    if (where.exec() != QDialog::Accepted)
        return;
    const db::ServerAddress address = where.address();

    QStringList notes;
    try {
        kit::ProgressDialog progress(this, m_moveButton->text());
        progress.step(QStringLiteral("Premještanje baze na poslužitelj..."));
        notes = db::moveCompanyToServer(path, address, progress);
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    const db::CompanyLocation moved = db::CompanyLocation::server(address);
    for (const QString &note : notes)
        kit::inform(this, note);
    if (kit::ask(this, QStringLiteral("Baza je premještena na poslužitelj: %1. Datoteka je ostala kakva je bila.\n"
                                      "Želite li sada otvoriti premještenu bazu?")
                           .arg(moved.displayName()))) {
        m_companyToOpen = moved;
        accept();
    }
}

void DatabaseMaintenanceDialog::clearLeftovers()
{
    try {
        QList<db::CompanyLocation> left;
        {
            kit::BusyCursor busy;
            left = db::leftoverBuilds(state().PutanjaBaze);
        }
        if (left.isEmpty()) {
            kit::inform(this, QStringLiteral("Nema ostataka prekinute izrade baza."));
            return;
        }
        QStringList names;
        for (const db::CompanyLocation &building : left)
            names << building.displayName();
        if (!kit::ask(this, QStringLiteral("Ostaci prekinute izrade baza:\n%1\nŽelite li ih obrisati?")
                                .arg(names.join(u'\n'))))
            return;
        QStringList kept;
        {
            kit::BusyCursor busy;
            for (const db::CompanyLocation &building : left)
                if (!db::removeLeftoverBuild(building))
                    kept << building.displayName();
        }
        kit::inform(this, kept.isEmpty() ? QStringLiteral("Ostaci prekinute izrade baza su obrisani.")
                                         : QStringLiteral("U međuvremenu su u upotrebi, nisu obrisani:\n%1")
                                               .arg(kept.join(u'\n')));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::admin
