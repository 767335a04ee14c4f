#pragma once

#include <QFrame>
#include <QHash>

class QComboBox;
class QLabel;
class QPushButton;

namespace velto::app {

// The toolbar strip Panel3d1 along the top of the main window: the sixteen
// picture buttons SSCommand1 to SSCommand16 in their groups, the warehouse
// combo "DBComboSkladista" and, at the right end, the logo "Picture1". Each
// button shows its status text whenever the mouse moves over it; what a
// click runs is the main window's business.
class MainToolbar : public QFrame
{
    Q_OBJECT
public:
    explicit MainToolbar(QWidget *parent = nullptr);

    // A button by name; nullptr when there is none.
    QPushButton *button(const QString &name) const { return m_buttons.value(name, nullptr); }
    QComboBox *warehouseCombo() const { return m_warehouses; }
    QLabel *logo() const { return m_logo; }

signals:
    void logoDoubleClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<QString, QPushButton *> m_buttons;
    QHash<QObject *, QString> m_statusTexts;
    QComboBox *m_warehouses;
    QLabel *m_logo;
};

} // namespace velto::app
