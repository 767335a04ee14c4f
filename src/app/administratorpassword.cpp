/*
 * Asks for the password in two masked prompts and loops until both answers agree, giving up as
 * soon as either prompt is cancelled.
 */
#include "app/administratorpassword.h"

#include "kit/messages.h"

#include <QInputDialog>
#include <QLineEdit>

namespace velto::app {

namespace {

std::optional<QString> askMasked(QWidget *parent, const QString &question)
{
    bool ok = false;
    const QString typed
        = QInputDialog::getText(parent, QStringLiteral("Novo poduzeće"), question, QLineEdit::Password, QString(), &ok);
    // An empty text confirmed with OK stays an answer; only cancelling gives nullopt, so the
    // caller can tell the two apart.
    return ok ? std::optional<QString>(typed) : std::nullopt;
}

} // namespace

std::optional<QString> askAdministratorPassword(QWidget *parent)
{
    for (;;) {
        const std::optional<QString> password
            = askMasked(parent, QStringLiteral("Upišite password korisnika admin novog poduzeća:"));
        if (!password)
            return std::nullopt;
        if (password->isEmpty()) {
            kit::inform(parent, QStringLiteral("Password korisnika admin ne smije biti prazan."));
            continue;
        }
        const std::optional<QString> again = askMasked(parent, QStringLiteral("Ponovite password korisnika admin:"));
        if (!again)
            return std::nullopt;
        if (*again == *password)
            return password;
        // The loop goes back to the first prompt, so both entries are typed again.
        kit::inform(parent, QStringLiteral("Upisani passwordi nisu jednaki."));
    }
}

} // namespace velto::app
