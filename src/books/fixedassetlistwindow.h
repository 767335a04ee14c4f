#pragma once

#include <QWidget>

#include <memory>

class QPushButton;

namespace velto::db {
class Database;
class SelectedTableRows;
}

namespace velto::kit {
class BoundGrid;
}

namespace velto::books {

// "Popis dugotrajne imovine": the fixed assets of every year by year and
// number, in the earlier list when it holds rows of the year being posted.
// Any cell is changed in place and rows are added below the last; "Upis"
// adds an asset of the year through the entry window, "Brisanje" deletes
// the current row at once (the Delete key after a question).
class FixedAssetListWindow : public QWidget
{
    Q_OBJECT
public:
    explicit FixedAssetListWindow(QWidget *parent = nullptr);
    ~FixedAssetListWindow() override;

    // The menu item "Popis dugotrajne imovine - Upis": the one window.
    static void open();

    kit::BoundGrid *const grid; // DBGrid1
    QPushButton *const deleteButton; // Command2 "Brisanje"
    QPushButton *const newButton; // Command1 "Upis"

private:
    void readRows();
    void addAsset();
    void deleteAsset();

    std::unique_ptr<db::Database> m_db;
    db::SelectedTableRows *m_rows = nullptr;
    const int m_godina;
    QString m_popis; // the list shown
};

} // namespace velto::books
