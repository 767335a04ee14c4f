#include "admin/databasemaintenancedialog.h"

#include "app/state/programstate.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/messages.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::admin {

DatabaseMaintenanceDialog::DatabaseMaintenanceDialog(
    LozinkaPrograma lozinkaPrograma, PostaviPasswordBaze postaviPasswordBaze, QWidget *parent)
    : QDialog(parent)
    , m_lozinkaPrograma(std::move(lozinkaPrograma))
    , m_postaviPasswordBaze(std::move(postaviPasswordBaze))
    , m_compactButton(new QPushButton(QStringLiteral("Compact baze podataka"), this))
    , m_databasePasswordButton(new QPushButton(QStringLiteral("Promjena passworda baze podataka"), this))
    , m_programPasswordButton(new QPushButton(QStringLiteral("Promjena passworda za program"), this))
{
    setObjectName(QStringLiteral("Form196"));
    setWindowTitle(QStringLiteral("Održavanje baze podataka"));
    auto *layout = new QVBoxLayout(this);
    for (QPushButton *button : {m_compactButton, m_databasePasswordButton, m_programPasswordButton})
        layout->addWidget(button);
    m_compactButton->setObjectName(QStringLiteral("Command1"));
    m_databasePasswordButton->setObjectName(QStringLiteral("Command2"));
    m_programPasswordButton->setObjectName(QStringLiteral("Command3"));
    // The open database is the one that is compacted.
    m_compactButton->setEnabled(!state().PutanjaBaze.isEmpty());
    connect(m_compactButton, &QPushButton::clicked, this, &DatabaseMaintenanceDialog::compact);
    connect(m_databasePasswordButton, &QPushButton::clicked, this, &DatabaseMaintenanceDialog::changeDatabasePassword);
    connect(m_programPasswordButton, &QPushButton::clicked, this, &DatabaseMaintenanceDialog::changeProgramPassword);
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

void DatabaseMaintenanceDialog::changeDatabasePassword()
{
    const QString path = QFileDialog::getOpenFileName(this, m_databasePasswordButton->text(), state().PutanjaBaze,
                                                      QStringLiteral("Baze podataka (*.mdb);;Sve datoteke (*)"));
    if (path.isEmpty())
        return;
    const auto ask = [this](const QString &question) { return askPassword(question); };
    try {
        if (const std::optional<QString> novi = PromijeniPasswordBaze(path, ask, m_postaviPasswordBaze))
            PrimijeniPasswordBaze(state(), path, *novi);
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

} // namespace velto::admin
