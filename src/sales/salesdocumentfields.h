#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace velto::sales {

class SalesDocumentWindow;

// The number and date fields of a sales document window, as they are
// left. The number of a new document is checked against the posted
// documents of its kind and replaced by the next free one when it cannot
// stand; the date is made a valid date, and in a correction written into
// the posted header when it differs from what the field held as the user
// entered it. Every leaving is checked, also without a change.
class SalesDocumentFields : public QObject
{
    Q_OBJECT
public:
    explicit SalesDocumentFields(SalesDocumentWindow &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void numberLeft();
    void dateLeft();

    SalesDocumentWindow &m_window;
    // The date field's text as the user entered it; none before the field
    // first took the focus.
    std::optional<QString> m_enteredDate;
};

} // namespace velto::sales
