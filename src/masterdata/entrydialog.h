#pragma once

#include <QDialog>

#include <QVariant>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::kit {
class Proportions;
}

namespace velto::masterdata {

// The dialog shared by the entry of a new code-list row: it names itself
// in the main window's status text, takes 0.80 of the screen, checks its
// fields in a fixed order when "Prihvati" is pressed and writes one new row;
// a refused field is named in a message, gets the focus back, and nothing
// is written. "Odustani" and the close box write nothing.
class EntryDialog : public QDialog
{
    Q_OBJECT
public:
    QPushButton *const acceptButton; // "Prihvati"
    QPushButton *const cancelButton; // "Odustani"

    // Runs the dialog and gives the code of the row it added; an invalid
    // value when it was cancelled.
    QVariant addRow();
    // The code of the row this dialog added, invalid while it added none.
    QVariant addedCode() const { return m_added; }

protected:
    EntryDialog(const char *objectName, const char *caption, const char *statusText, QWidget *parent);

    // The member's checks and its new row; false keeps the dialog open.
    // Errors of the database are shown by the frame, the dialog stays.
    virtual bool store() = 0;
    // Called by store() with the code of the row it inserted.
    void added(const QVariant &code) { m_added = code; }

    // Reports a refused field: the message with an OK button only and the
    // focus back in the field. Returns false for store() to hand on.
    bool refuse(QWidget *field, const QString &message);

    QLineEdit *field(const char *name, const char *tip);
    // A field for a number (kit::makeNumberField).
    QLineEdit *numberField(const char *name, const char *tip);
    QCheckBox *check(const char *name, const char *caption, const char *tip);
    QLabel *label(const char *name, const char *caption);

    kit::Proportions &proportions() { return *m_proportions; }

private:
    void acceptEntry();

    kit::Proportions *m_proportions;
    QVariant m_added;
};

} // namespace velto::masterdata
