#pragma once

#include <QDialog>

class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundGrid;
}

namespace velto::production {

// "Izbor": the stored unfinished documents of a kind for a warehouse and
// year, by number, with their date, destination and description.
// "Prihvati" hands back the chosen one's number, "Odustani" (or closing)
// 0; "Brisanje" deletes the chosen stored document at once.
class OpenDocumentPicker : public QDialog
{
    Q_OBJECT
public:
    OpenDocumentPicker(db::Database &db, QWidget *parent = nullptr);

    kit::BoundGrid *const grid; // DBGrid1
    QPushButton *const acceptButton; // Command1 "Prihvati"
    QPushButton *const cancelButton; // Command2 "Odustani"
    QPushButton *const deleteButton; // Command3 "Brisanje"

    int Skladiste = 0;
    int Godina = 0;
    // Setting the kind reads the list of the warehouse and year set before.
    void setDokument(const QString &dokument);
    // The chosen number; 0 when nothing was chosen.
    int Broj = 0;

    void acceptChoice();
    void deleteChoice();

private:
    int currentNumber() const;

    db::Database &m_db;
    QSqlQueryModel *m_rows;
    QString m_dokument;
};

} // namespace velto::production
