#include "app/veltomain.h"

#include "kit/statustext.h"

#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>

namespace velto::app {

VeltoMain::VeltoMain(QWidget *parent)
    : QMainWindow(parent)
    , m_mdiArea(new QMdiArea(this))
    , m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("VeltoMain"));
    setWindowTitle(QStringLiteral("Velto"));
    m_mdiArea->setObjectName(QStringLiteral("MDIArea"));
    setCentralWidget(m_mdiArea);

    m_status->setObjectName(QStringLiteral("Panel3d2"));
    statusBar()->addWidget(m_status, 1);
    kit::setStatusLabel(m_status);
    resize(1024, 720);
}

} // namespace velto::app
