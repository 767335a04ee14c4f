#pragma once

#include <QDialog>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace velto::kit {
class Proportions;
}

namespace velto::stock {

// "Izbor primke": the posted receiving notes of the working warehouse and
// year by number, in a number field over the list (digits only; Enter or a
// double click accepts), and the chosen note's header beside it. Modal over
// the program, it closes when another window of the program takes the
// activation. What "Prihvati" does is the picker's own.
class ReceivingNoteChooser : public QDialog
{
    Q_OBJECT
public:
    QLineEdit *numberEdit;
    QListWidget *numberList;
    QLabel *dateLabel;
    QLabel *supplierLabel;
    QLabel *documentLabel;
    QLabel *documentDateLabel;
    QPushButton *acceptButton;

    // "Prihvati", Enter in the number field and a double click on a number.
    virtual void acceptChoice() = 0;

protected:
    // The tops of the eight labels beside the list, as shares of the
    // height, captions and values in turn: date, supplier, supplier's
    // document, its date.
    ReceivingNoteChooser(QWidget *parent, const char *objectName, const std::array<double, 8> &labelTops);

    kit::Proportions *proportions() const { return m_proportions; }

    // The number typed or picked; none while the field is empty.
    std::optional<int> chosenNumber() const;
    // The numbers read again; a failure is shown.
    void loadNumbers();
    // The labels of the typed number; empty when it is no posted note.
    void showChosenNote();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    kit::Proportions *m_proportions;
};

} // namespace velto::stock
