#pragma once

#include <QDialog>
#include <QList>

class QPushButton;
class QStandardItemModel;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundGrid;
}

namespace velto::sales {

// "Izbor otpremnica za izradu računa" (Form181): the open delivery notes
// of the current warehouse and year on the left, those chosen on the
// right; the move buttons change only the two lists. "Prihvati" turns the
// chosen notes into one invoice per customer and closes the window, then
// offers to preview the invoices; a failed run leaves the window open with
// its lists.
class DeliveryNotePicker : public QDialog
{
    Q_OBJECT
public:
    // Throws velto::Error when the notes cannot be read.
    DeliveryNotePicker(db::Database &db, QWidget *parent);

    // Opens the picker modally; a failure to read the notes is told.
    static void openModal(db::Database &db, QWidget *parent);

    // The numbers of the chosen notes, in the right list's order.
    QList<int> chosenNotes() const;

    kit::BoundGrid *openGrid;
    kit::BoundGrid *chosenGrid;
    QPushButton *moveButton;
    QPushButton *moveBackButton;
    QPushButton *moveAllButton;
    QPushButton *moveAllBackButton;
    QPushButton *acceptButton;
    QPushButton *cancelButton;

private:
    // The current note of the source, or all of them, to the end of the
    // target; nothing at all when the source is empty.
    void move(kit::BoundGrid *from, kit::BoundGrid *to, bool all);
    void prihvati();

    db::Database &m_db;
    QStandardItemModel *m_open;
    QStandardItemModel *m_chosen;
};

} // namespace velto::sales
