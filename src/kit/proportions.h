#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;

namespace velto::kit {

// Places controls at fixed shares of their window's width and height, at
// once and again on every resize: each control's left, top and width, and
// for lists and grids also the height. Other controls keep their own
// height, a control that wraps its text the height the text needs.
class Proportions : public QObject
{
    Q_OBJECT
public:
    explicit Proportions(QWidget *window);

    // Shares of the window's width (left, width) and height (top, height);
    // height 0 keeps the control's own height. The window's minimum size
    // follows every control placed.
    Proportions &place(QWidget *control, double left, double top, double width, double height = 0);

    void apply();

    // Lays the controls out in another widget from now on, one they have
    // been moved into (the scroll area of a window too large for its
    // screen); that widget takes the minimum size and owns the layout.
    void layOutIn(QWidget *surface);

    // The smallest window in which every control gets at least its own
    // smallest width and a control of its own height ends before the next
    // control below it (and before the window's bottom). The window keeps
    // it as its minimum size, so that no arrangement of windows draws
    // fields over each other.
    QSize minimumSize() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Share
    {
        QPointer<QWidget> control;
        double left, top, width, height;
    };

    QWidget *m_window;
    QList<Share> m_shares;
};

} // namespace velto::kit
