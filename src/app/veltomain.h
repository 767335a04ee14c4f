#pragma once

#include <QMainWindow>

class QLabel;
class QMdiArea;

namespace velto::app {

// The main window: the frame inside which every document window, list and
// report preview opens, with the status strip beneath.
class VeltoMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit VeltoMain(QWidget *parent = nullptr);

    QMdiArea *mdiArea() const { return m_mdiArea; }

private:
    QMdiArea *m_mdiArea;
    QLabel *m_status; // Panel3d2
};

} // namespace velto::app
