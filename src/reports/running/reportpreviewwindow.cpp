/*
 * Puts a row of tools above a scrolled ReportView and lets both work on one report, which the view
 * holds: the print and PDF buttons take it from there through report(). A zoom set by setZoom
 * passes through the zoom field, whose change signal reaches the view, so field and pages agree.
 * Both forms of prikazi end in the same steps: caption, report, then showing the window.
 */
#include "reports/running/reportpreviewwindow.h"

#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/filedialogs.h"
#include "kit/messages.h"
#include "reports/running/reportview.h"
#include "state/childwindows.h"
#include "state/devicesettings.h"
#include "state/programfolder.h"
#include "state/programstate.h"

#include <QBoxLayout>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>

namespace velto::reports {

namespace {

// The workstation's "Report Zoom" setting, 100 when it is missing.
int startingZoom()
{
    // Zero and negative settings count as missing too.
    return state().ReportZoom > 0 ? state().ReportZoom : 100;
}

} // namespace

ReportPreviewWindow::ReportPreviewWindow(QWidget *parent)
    : QWidget(parent)
    , printButton(kit::button(this, "cmdIspis", "Ispis", "Kliknite ovdje za ispis izvještaja na pisač"))
    , pdfButton(kit::button(this, "cmdPdf", "PDF", "Kliknite ovdje za spremanje izvještaja u PDF datoteku"))
    , zoomSpin(new QSpinBox(this))
    , view(new ReportView)
    , m_scroll(new QScrollArea(this))
{
    setObjectName(QStringLiteral("Form33"));
    setWindowTitle(QStringLiteral("Izvještaj"));
    zoomSpin->setObjectName(QStringLiteral("Zoom"));
    zoomSpin->setRange(reportZoomMinimum, reportZoomMaximum);
    zoomSpin->setSingleStep(10);
    zoomSpin->setSuffix(QStringLiteral(" %"));
    zoomSpin->setValue(startingZoom());
    // Read back from the field, which clamps a setting outside its range. The view is told
    // directly because the signal that normally carries the zoom is connected only further down.
    view->setZoom(zoomSpin->value());
    // The scroll area takes ownership of the view, made without a parent, and leaves its size to
    // the view, which resizes itself as pages or zoom change.
    m_scroll->setWidget(view);
    m_scroll->setAlignment(Qt::AlignHCenter);

    auto *tools = new QHBoxLayout;
    tools->addWidget(printButton);
    tools->addWidget(pdfButton);
    tools->addWidget(zoomSpin);
    tools->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(m_scroll, 1);

    connect(printButton, &QPushButton::clicked, this, &ReportPreviewWindow::ispisi);
    connect(pdfButton, &QPushButton::clicked, this, &ReportPreviewWindow::izveziPdf);
    connect(zoomSpin, &QSpinBox::valueChanged, view, &ReportView::setZoom);
}

ReportPreviewWindow *ReportPreviewWindow::prikazi(
    db::Database &db, const ReportRequest &request, const QString &caption)
{
    return prikazi(makeReport(db, request), caption);
}

ReportPreviewWindow *ReportPreviewWindow::prikazi(Report report, const QString &caption)
{
    auto *window = new ReportPreviewWindow;
    window->setWindowTitle(caption);
    window->setReport(std::move(report));
    showChildWindow(window);
    return window;
}

void ReportPreviewWindow::setReport(Report report)
{
    view->setReport(std::move(report));
}

void ReportPreviewWindow::setZoom(int percent)
{
    // Clamped to the field's range; an equal value sends no signal and the view stays as it is.
    zoomSpin->setValue(percent);
}

const Report &ReportPreviewWindow::report() const
{
    return view->report();
}

void ReportPreviewWindow::ispisi()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    kit::BusyCursor busy;
    try {
        printReport(report(), printer);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void ReportPreviewWindow::izveziPdf()
{
    // The caption proposes the file name: a window titled "Stanje" offers "Stanje.pdf" in the
    // company folder. An empty path means the user cancelled.
    const QString path = kit::saveFileName(this, QStringLiteral("Spremanje izvještaja"),
        QDir(companyFolder()).filePath(windowTitle() + QStringLiteral(".pdf")), QStringLiteral("PDF datoteke (*.pdf)"));
    if (path.isEmpty())
        return;
    kit::BusyCursor busy;
    try {
        exportPdf(report(), path);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::reports
