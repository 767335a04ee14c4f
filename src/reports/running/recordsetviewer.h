#pragma once

#include "reports/engine/recordset.h"

#include <QDialog>

class QStandardItemModel;
class QTableView;

namespace velto::reports {

// A window that shows the rows handed to it, all columns, read-only, and
// writes nothing to the database. A new one for each use; the opener sets
// its caption and shows it modally.
class RecordsetViewer : public QDialog
{
    Q_OBJECT
public:
    explicit RecordsetViewer(const Recordset &recordset, QWidget *parent = nullptr);

    QTableView *const grid;

private:
    QStandardItemModel *const m_rows;
};

} // namespace velto::reports
