/*
 * Shows the date, the description and, for kinds with a partner caption, the partner of the number
 * chosen in a list, and adds a variant that can delete. Subclasses supply described(), which both
 * the labels and the check in chosenPosted() rely on, each opening its own database connection for
 * the lookup. In the deleting variant the button hands over to the subclass's deleteChoice(), and
 * forgetDeleted() brings list and labels back to no choice.
 */
#include "stock/documents/describednumberchooser.h"

#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "state/programstate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::stock {

DescribedNumberView::DescribedNumberView(QWidget *parent, const char *objectName, const QString &caption,
    const QString &listTip, const reports::ChooserShape &shape, const char *partnerCaption)
    : PostedNumberChooser(parent, objectName, caption, listTip, shape)
    , dateLabel(kit::label(this, "Label3", ""))
    , partnerLabel(partnerCaption ? kit::label(this, "Label4", "") : nullptr)
    , descriptionLabel(kit::label(this, partnerCaption ? "Label5" : "Label4", ""))
{
    proportions()->place(kit::label(this, "Label1", "Datum :"), 0.55, 0.05, 0.4).place(dateLabel, 0.55, 0.13, 0.4);
    // The partner takes the places at 0.23 and 0.31 that the description has without it, and the
    // description moves down to 0.41 and 0.49.
    if (partnerCaption)
        proportions()
            ->place(kit::label(this, "Label2", partnerCaption), 0.55, 0.23, 0.4)
            .place(partnerLabel, 0.55, 0.31, 0.4)
            .place(kit::label(this, "Label6", "Opis :"), 0.55, 0.41, 0.4)
            .place(descriptionLabel, 0.55, 0.49, 0.4);
    else
        proportions()
            ->place(kit::label(this, "Label2", "Opis :"), 0.55, 0.23, 0.4)
            .place(descriptionLabel, 0.55, 0.31, 0.4);
}

std::optional<int> DescribedNumberView::chosenPosted(const QString &missing)
{
    if (numberEdit->text().isEmpty())
        return std::nullopt;
    const std::optional<int> broj = chosenNumber();
    bool posted = false;
    // A lookup that throws leaves posted false, so the user is told the same as for a number that
    // names no document.
    try {
        db::Database db(state().PutanjaBaze);
        posted = broj && described(db, *broj);
    } catch (const Error &) { }
    if (!posted) {
        kit::inform(this, missing + numberEdit->text());
        return std::nullopt;
    }
    return broj;
}

void DescribedNumberView::showChosenNote()
{
    try {
        if (const std::optional<int> broj = chosenNumber()) {
            db::Database db(state().PutanjaBaze);
            if (const std::optional<Described> shown = described(db, *broj)) {
                // A document without a valid date shows neither date nor description, but its
                // partner is still shown.
                dateLabel->setText(shown->datum.isValid() ? core::formatDate(shown->datum) : QString());
                descriptionLabel->setText(shown->datum.isValid() ? shown->opis : QString());
                if (partnerLabel)
                    partnerLabel->setText(shown->partner);
            }
        }
    } catch (const Error &) { }
}

DescribedNumberChooser::DescribedNumberChooser(QWidget *parent, const char *objectName, const QString &caption,
    const QString &listTip, const char *partnerCaption)
    : DescribedNumberView(parent, objectName, caption, listTip, {}, partnerCaption)
    , deleteButton(kit::button(this, "Command2", "Izbriši"))
{
    // In a dialog Enter can press an auto-default button, and a deletion must not start that way.
    deleteButton->setAutoDefault(false);
    proportions()->place(deleteButton, 0.55, 0.8, 0.18, 0.1);
    connect(deleteButton, &QPushButton::clicked, this, [this] { deleteChoice(); });
}

void DescribedNumberChooser::forgetDeleted()
{
    // With no number chosen showChosenNote() leaves the labels alone, so the texts of the deleted
    // document have to be cleared here.
    loadNumbersWithNoChoice();
    dateLabel->clear();
    descriptionLabel->clear();
    if (partnerLabel)
        partnerLabel->clear();
}

void DescribedNumberChooser::governBy(bool ProgramState::*pravo)
{
    // The right is copied once, so a later change in the program state does not reach the buttons.
    // Until this is called m_changeAllowed is true and changeAllowed() lets everything through.
    m_changeAllowed = state().*pravo;
    acceptButton->setEnabled(m_changeAllowed);
    deleteButton->setEnabled(m_changeAllowed);
}

bool DescribedNumberChooser::changeAllowed()
{
    if (!m_changeAllowed)
        kit::inform(this, QStringLiteral("Nemate pravo ispravljati ni brisati ove dokumente."));
    return m_changeAllowed;
}

} // namespace velto::stock
