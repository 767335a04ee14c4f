#pragma once

#include <QDialog>
#include <QHash>

class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundCombo;
}

namespace velto::stock {
class ArticlePick;
}

namespace velto::production {

class BillWindow;

// A number field of these dialogs: it starts at 0 in the company's format,
// tells a text that is no number at once and selects its text on focus.
QLineEdit *zeroNumberEdit(QDialog *dialog, const char *name, const char *tip);

// What the new-bill, the part and the component dialog share: the article
// picked from the company's article list, "..." for a new article,
// "Prihvati" and "Odustani". Accepting writes the row, reads the opener's
// rows again and closes; a refusal keeps the dialog open.
class BillArticleDialog : public QDialog
{
    Q_OBJECT
public:
    kit::BoundCombo *const articleCombo; // DBCombo1
    QPushButton *const newArticleButton; // "..."
    QPushButton *const acceptButton; // "Prihvati"
    QPushButton *const cancelButton; // "Odustani"

protected:
    BillArticleDialog(QWidget *opener, const char *articleTip, const char *acceptTip, const char *cancelTip);

    // Lays out the article row and the buttons; the rest is the dialog's.
    void placeControls(std::initializer_list<std::pair<QWidget *, double>> rows);
    db::Database &database();
    // Writes the row; the window's rows are read again afterwards.
    virtual void write() = 0;
    virtual void readWindow() = 0;

private:
    void prihvati();

    stock::ArticlePick *const m_pick;
};

// "Upis složenog artikla": a new, empty bill of the chosen article.
class NewBillDialog : public BillArticleDialog
{
    Q_OBJECT
public:
    explicit NewBillDialog(BillWindow &window);

private:
    void write() override;
    void readWindow() override;

    BillWindow &m_window;
};

// "Upis artikla": a part of the window's current bill with its quantity
// and, when one is chosen, the receiving note of the lot it is to come from.
class NewBillPartDialog : public BillArticleDialog
{
    Q_OBJECT
public:
    explicit NewBillPartDialog(BillWindow &window);
    ~NewBillPartDialog() override;

    QLineEdit *const quantityEdit; // Text1
    kit::BoundCombo *const lotCombo; // DBCombo2

private:
    void readLots();
    void write() override;
    void readWindow() override;

    BillWindow &m_window;
    QSqlQueryModel *const lots;
};

// "Upis troška": a cost line of the window's current bill. Leaving the
// quantity or the price works out the value, leaving the value the price.
class NewBillCostDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NewBillCostDialog(BillWindow &window);

    QLineEdit *const descriptionEdit; // Text1
    QLineEdit *const quantityEdit; // Text2
    QLineEdit *const priceEdit; // Text3
    QLineEdit *const valueEdit; // Text4
    QPushButton *const acceptButton; // "Prihvati"
    QPushButton *const cancelButton; // "Odustani"

private:
    // The box left keeps its text and shows it formatted; the other box
    // takes what the kept values work out.
    void left(QLineEdit *box);
    void show(QLineEdit *box, const QString &kept);
    double kept(QLineEdit *box) const;
    void prihvati();

    BillWindow &m_window;
    QHash<QLineEdit *, QString> m_kept; // what was typed or worked out, unformatted
};

} // namespace velto::production
