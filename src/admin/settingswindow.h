#pragma once

#include <QDialog>

class QPushButton;

namespace velto::admin {

// "Postavke": the firm-wide settings beyond the company data, each behind
// a button of its own: the logo printed on documents, the report files of
// the invoices with the number format, the additional invoice texts, the
// two configuration tables, the detail database of the detailed retail
// receipts and the statement text that reports print.
class SettingsWindow : public QDialog
{
    Q_OBJECT
public:
    explicit SettingsWindow(QWidget *parent = nullptr);

    QPushButton *const logoButton;
    QPushButton *const reportsButton;
    QPushButton *const additionalTextsButton;
    QPushButton *const configurationButton;
    QPushButton *const detailDatabaseButton;
    QPushButton *const statementTextButton;

private:
    void chooseLogo();
    void askReports();
    void openAdditionalTexts();
    void openConfiguration();
    void chooseDetailDatabase();
    void openStatementText();
};

} // namespace velto::admin
