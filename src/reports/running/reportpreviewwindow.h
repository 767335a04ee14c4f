#pragma once

#include "reports/engine/report.h"

#include <QWidget>

class QPushButton;
class QScrollArea;
class QSpinBox;

namespace velto::db {
class Database;
}

namespace velto::reports {

class ReportView;

// "Izvještaj": the preview of one report, a child window of the main
// window; several may be open at once. It shows the pages at the
// workstation's report zoom, prints them and writes them to PDF.
class ReportPreviewWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ReportPreviewWindow(QWidget *parent = nullptr);

    // Makes the report and shows it in a new preview with this caption.
    // Throws velto::Error when the report cannot be made; no window is
    // left open then.
    static ReportPreviewWindow *prikazi(db::Database &db, const ReportRequest &request, const QString &caption);
    // Shows a report made already in a new preview with this caption.
    static ReportPreviewWindow *prikazi(Report report, const QString &caption);

    void setReport(Report report);
    const Report &report() const;
    // The zoom in percent, within what the zoom field offers.
    void setZoom(int percent);

    // Prints on the printer the user chooses.
    void ispisi();
    // Writes the pages to a PDF file the user names.
    void izveziPdf();

    QPushButton *const printButton;
    QPushButton *const pdfButton;
    QSpinBox *const zoomSpin;
    ReportView *const view;

private:
    QScrollArea *m_scroll;
};

} // namespace velto::reports
