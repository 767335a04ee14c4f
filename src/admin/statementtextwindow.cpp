/*
 * Edits one text that is read in the constructor and written back in done(). QDialog sends
 * accept(), reject() and the close box through done(), so that one override covers each way of
 * closing, Escape included. m_loaded and m_read decide there whether anything is written.
 */
#include "admin/statementtextwindow.h"

#include "admin/firmsettings.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace velto::admin {

StatementTextWindow::StatementTextWindow(QWidget *parent)
    : QDialog(parent)
    , m_text(new QPlainTextEdit(this))
{
    kit::BusyCursor busy;
    setObjectName(QStringLiteral("Form48"));
    setWindowTitle(QStringLiteral("Tekst izjave"));
    m_text->setObjectName(QStringLiteral("Text1"));
    auto *acceptButton = new QPushButton(QStringLiteral("Prihvati"), this);
    acceptButton->setObjectName(QStringLiteral("Command1"));
    acceptButton->setAutoDefault(false);
    kit::placeOnArea(this, clientArea(), 0.1, 0.05, 0.8, 0.9);
    (new kit::Proportions(this))
        ->place(m_text, 0.05, 0.05, 0.9, 0.7)
        .place(acceptButton, 0.75, 0.85, 0.2, 0.1);
    connect(acceptButton, &QPushButton::clicked, this, &QDialog::accept);
    try {
        db::Database db(state().PutanjaBaze);
        m_read = tekstIzjave(db);
        m_text->setPlainText(m_read);
        // Set last, so a failed read leaves it false; done() then closes without writing, and the
        // empty editor cannot replace a text that was never loaded.
        m_loaded = true;
    } catch (const Error &error) {
        kit::showError(this, error);
        m_text->setReadOnly(true);
    }
}

void StatementTextWindow::done(int result)
{
    // Closing writes the text, by the button or the close box alike; a
    // text the database refuses keeps the window open with it.
    const QString text = m_text->toPlainText();
    // Emptying a loaded text counts as a change and is written as well.
    if (m_loaded && text != m_read) {
        try {
            kit::BusyCursor busy;
            db::Database db(state().PutanjaBaze);
            spremiTekstIzjave(db, text);
            // Keeps m_read equal to what is stored, so a further call of done() with the same text
            // writes nothing.
            m_read = text;
        } catch (const Error &error) {
            kit::showError(this, error);
            m_text->setFocus();
            return;
        }
    }
    QDialog::done(result);
}

} // namespace velto::admin
