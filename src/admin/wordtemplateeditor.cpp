/*
 * Edits a rich text template in a dialog and writes it back to its path as HTML. The document's
 * modified flag links the steps: loading and a successful save clear it, typing sets it, and done
 * asks about unsaved changes while it is set.
 */
#include "admin/wordtemplateeditor.h"

#include "admin/worddocuments.h"
#include "db/error.h"
#include "kit/messages.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace velto::admin {

namespace {

QPushButton *editorButton(const char *caption, const char *name, const char *hint, QWidget *parent)
{
    auto *made = new QPushButton(QString::fromUtf8(caption), parent);
    made->setObjectName(QLatin1String(name));
    made->setToolTip(QString::fromUtf8(hint));
    return made;
}

} // namespace

WordTemplateEditor::WordTemplateEditor(const QString &path, const QString &html, QWidget *parent)
    : QDialog(parent)
    , textEdit(new QTextEdit(this))
    , saveButton(editorButton("Spremi", "Command1", "Kliknite ovdje za spremanje predloška", this))
    , closeButton(editorButton("Zatvori", "Command2", "Kliknite ovdje za zatvaranje predloška", this))
    , m_path(path)
{
    setObjectName(QStringLiteral("WordTemplateEditor"));
    setWindowTitle(QStringLiteral("Predložak - %1").arg(QDir::toNativeSeparators(path)));
    textEdit->setObjectName(QStringLiteral("Text1"));
    textEdit->setAcceptRichText(true);
    textEdit->setHtml(html);
    // The text as loaded counts as unchanged, so closing without an edit asks nothing.
    textEdit->document()->setModified(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(saveButton);
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(textEdit, 1);
    layout->addLayout(buttons);
    resize(900, 600);
    // Saving leaves the dialog open for further editing.
    connect(saveButton, &QPushButton::clicked, this, [this] {
        if (save())
            textEdit->setFocus();
    });
    // Like Escape and the title bar's close button, reject ends in done, so each of these ways out
    // meets the question there.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    textEdit->setFocus();
}

bool WordTemplateEditor::save()
{
    try {
        saveWordTemplate(m_path, textEdit->toHtml());
    } catch (const Error &error) {
        kit::showError(this, error);
        return false;
    }
    // Reached only after the write succeeded. A failed save keeps the flag, and done will ask
    // again.
    textEdit->document()->setModified(false);
    return true;
}

void WordTemplateEditor::done(int result)
{
    // Changes are never dropped by a stray Enter: saving is the default.
    if (textEdit->document()->isModified()) {
        const int answer
            = kit::choose(this, windowTitle(), QStringLiteral("Predložak je promijenjen. Spremiti promjene?"),
                { QStringLiteral("Da"), QStringLiteral("Ne"), QStringLiteral("Odustani") });
        // The answer is the button's place in the list: 0 saves and closes only if save succeeded,
        // 1 closes without saving, 2 returns and leaves the dialog open with its text.
        if (answer == 2 || (answer == 0 && !save()))
            return;
    }
    QDialog::done(result);
}

} // namespace velto::admin
