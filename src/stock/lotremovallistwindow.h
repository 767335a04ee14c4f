#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace velto::stock {

class LotRemovalWindow;
struct RemovalKind;

// "Rashodi" and "Odjave": the posted write-offs or stock removals of the
// working warehouse and year by number, the chosen one's date and
// description beside them. "Prihvati" opens the document for correction in
// a window of its own; "Izbriši" deletes it as if it had never been
// posted. Modal; it closes when another window of the program takes the
// activation.
class LotRemovalListWindow : public QDialog
{
    Q_OBJECT
public:
    struct Texts
    {
        const char *objectName;
        const char *caption;
        const char *listTip;
        const char *acceptTip;
        const char *deleteTip;
    };

    static const Texts writeOffs;
    static const Texts stockRemovals;

    LotRemovalListWindow(const RemovalKind &kind, const Texts &texts, std::function<LotRemovalWindow *()> makeWindow,
        QWidget *parent = nullptr);

    // The menu items "Rashodi" and "Odjave".
    static void showWriteOffs();
    static void showStockRemovals();

    QLineEdit *numberEdit;
    QListWidget *numberList;
    QLabel *dateLabel;
    QLabel *descriptionLabel;
    QPushButton *acceptButton;
    QPushButton *deleteButton;

    void acceptChoice();
    void deleteChoice();

private:
    std::optional<int> chosenNumber() const;
    void loadNumbers();
    void showChosen();

    const RemovalKind &m_kind;
    std::function<LotRemovalWindow *()> m_makeWindow;
};

} // namespace velto::stock
