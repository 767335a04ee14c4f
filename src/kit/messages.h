#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

namespace velto {
class Error;
}

namespace velto::core {
class PostingError;
}

// The system's message boxes: Croatian buttons, and No as the default
// answer of every Yes/No question, so that a stray Enter never confirms.
// As a box closes, the window it was shown over is active again with the
// focus in its field, where the user types next.
namespace velto::kit {

void inform(QWidget *parent, const QString &text, QMessageBox::Icon icon = QMessageBox::Information);
void showError(QWidget *parent, const Error &error);
// A failed posting step: what went wrong, then the step that failed.
void showPostingError(QWidget *parent, const core::PostingError &error);
// A posting that was rolled back: what went wrong (with the step that
// failed, for a failed posting step), then that nothing was changed.
void showFailedPosting(QWidget *parent, const Error &error);

// "Da" / "Ne", answered also by D and N (alone or with Alt); No is the
// default and the Esc answer.
bool ask(QWidget *parent, const QString &text);
bool ask(QWidget *parent, const QString &text, const QString &caption);

// "Da" / "Ne" where Enter answers Yes: a question asked after every
// line of a count, where Yes is the usual answer. Esc still answers No.
bool askYesFirst(QWidget *parent, const QString &text);
bool askYesFirst(QWidget *parent, const QString &text, const QString &caption);

// "U redu" / "Odustani"; Cancel is the default and the Esc answer.
bool confirm(QWidget *parent, const QString &text);

// A question with answers of its own, the first the default and the last
// the Esc answer: the index of the answer chosen.
int choose(QWidget *parent, const QString &caption, const QString &text, const QStringList &answers);

} // namespace velto::kit
