/*
 * Asks for one line of search text in a modal input box and hands it back, or nothing when there
 * is no text to search by.
 */
#include "reports/limits/searchtextbox.h"

#include <QInputDialog>
#include <QLineEdit>

namespace velto::reports {

std::optional<QString> askSearchText(QWidget *parent, const QString &prompt, const QString &title,
                                     const QString &answer)
{
    QInputDialog box(parent);
    box.setObjectName(QStringLiteral("InputBox"));
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(answer);
    box.setInputMode(QInputDialog::TextInput);
    // No name or code is longer.
    if (auto *edit = box.findChild<QLineEdit *>())
        edit->setMaxLength(255);
    // Only a wholly empty text counts as no answer; spaces are returned as typed, untrimmed.
    if (box.exec() != QDialog::Accepted || box.textValue().isEmpty())
        return std::nullopt;
    return box.textValue();
}

} // namespace velto::reports
