#pragma once

#include "reports/browser/postednumberchooser.h"

#include <QDate>
#include <QString>

class QLabel;

namespace velto {
struct ProgramState;
}

namespace velto::stock {

// A posted-number chooser of documents that carry a date and a
// description, and for some kinds a partner: shown beside the list for the
// chosen number.
class DescribedNumberView : public reports::PostedNumberChooser
{
    Q_OBJECT
public:
    QLabel *const dateLabel; // Label3
    QLabel *const partnerLabel; // Label4 under its caption, for the kinds that name a partner; else null
    QLabel *const descriptionLabel; // Label4, or Label5 below the partner

protected:
    // A partner caption ("Dobavljač :") shows the partner between the date
    // and the description.
    DescribedNumberView(QWidget *parent, const char *objectName, const QString &caption, const QString &listTip,
        const reports::ChooserShape &shape = {}, const char *partnerCaption = nullptr);

    struct Described
    {
        QDate datum;
        QString opis;
        QString partner{};
    };
    // The posted document's date and description; none when the number
    // names none. Throws velto::Error.
    virtual std::optional<Described> described(db::Database &db, int broj) = 0;

    // A number that names no document, or cannot be looked up, leaves the
    // labels as they were.
    void showChosenNote() final;

    // What "Prihvati" opens: the number chosen when it names a posted
    // document; otherwise none, after `missing` and the typed text were
    // told (nothing is told for an empty field).
    std::optional<int> chosenPosted(const QString &missing);
};

// A described chooser with "Izbriši" under the labels.
class DescribedNumberChooser : public DescribedNumberView
{
    Q_OBJECT
public:
    QPushButton *const deleteButton; // Command2 "Izbriši"

    virtual void deleteChoice() = 0;

protected:
    DescribedNumberChooser(QWidget *parent, const char *objectName, const QString &caption, const QString &listTip,
        const char *partnerCaption = nullptr);

    // After the chosen document was deleted: the numbers read again,
    // nothing chosen.
    void forgetDeleted();

    // A list that no right of its own governs still corrects and deletes
    // only for a user who holds the right that governs these documents
    // elsewhere, as the log-on read it into the program state: without it
    // "Prihvati" and "Izbriši" are closed and the list only shows.
    void governBy(bool ProgramState::*pravo);
    // False, after the user was told, when the user may not correct or
    // delete these documents.
    bool changeAllowed();
    bool changeGiven() const { return m_changeAllowed; }

private:
    bool m_changeAllowed = true;
};

} // namespace velto::stock
