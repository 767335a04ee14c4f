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

Form196::Form196(LozinkaPrograma lozinkaPrograma, PostaviPasswordBaze postaviPasswordBaze, QWidget *parent)
    : QDialog(parent)
    , m_lozinkaPrograma(std::move(lozinkaPrograma))
    , m_postaviPasswordBaze(std::move(postaviPasswordBaze))
    , Command1(new QPushButton(QStringLiteral("Compact baze podataka"), this))
    , Command2(new QPushButton(QStringLiteral("Promjena passworda baze podataka"), this))
    , Command3(new QPushButton(QStringLiteral("Promjena passworda za program"), this))
{
    setObjectName(QStringLiteral("Form196"));
    setWindowTitle(QStringLiteral("Održavanje baze podataka"));
    auto *layout = new QVBoxLayout(this);
    for (QPushButton *button : {Command1, Command2, Command3})
        layout->addWidget(button);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));
    // The open database is the one that is compacted.
    Command1->setEnabled(!state().PutanjaBaze.isEmpty());
    connect(Command1, &QPushButton::clicked, this, &Form196::compact);
    connect(Command2, &QPushButton::clicked, this, &Form196::promjenaPasswordaBaze);
    connect(Command3, &QPushButton::clicked, this, &Form196::promjenaPasswordaPrograma);
}

std::optional<QString> Form196::askPassword(const QString &question)
{
    bool ok = false;
    const QString answer =
        QInputDialog::getText(this, windowTitle(), question, QLineEdit::Password, QString(), &ok);
    return ok ? std::optional<QString>(answer) : std::nullopt;
}

void Form196::compact()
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

void Form196::promjenaPasswordaBaze()
{
    const QString path = QFileDialog::getOpenFileName(this, Command2->text(), state().PutanjaBaze,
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

void Form196::promjenaPasswordaPrograma()
{
    const auto ask = [this](const QString &question) { return askPassword(question); };
    try {
        PromijeniPasswordPrograma(m_lozinkaPrograma, ask);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::admin
