#include "masterdata/entrydialog.h"

#include "db/error.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "kit/windowplacing.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::masterdata {

EntryDialog::EntryDialog(const char *objectName, const char *caption, const char *statusText, QWidget *parent)
    : QDialog(parent)
    , acceptButton(kit::button(this, "Command1", "Prihvati"))
    , cancelButton(kit::button(this, "Command2", "Odustani"))
    , m_proportions(new kit::Proportions(this))
{
    setObjectName(QLatin1String(objectName));
    setWindowTitle(QString::fromUtf8(caption));
    kit::setStatusText(QString::fromUtf8(statusText));
    kit::placeOnScreen(this, 0.10, 0.10, 0.80, 0.80);
    kit::enterMovesFocus(this);
    connect(acceptButton, &QPushButton::clicked, this, &EntryDialog::acceptEntry);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QVariant EntryDialog::addRow()
{
    m_added = QVariant();
    exec();
    return m_added;
}

bool EntryDialog::refuse(QWidget *field, const QString &message)
{
    kit::inform(this, message);
    field->setFocus();
    return false;
}

QLineEdit *EntryDialog::field(const char *name, const char *tip)
{
    return kit::lineEdit(this, name, tip);
}

QLineEdit *EntryDialog::numberField(const char *name, const char *tip)
{
    return kit::numberEdit(this, name, tip);
}

QCheckBox *EntryDialog::check(const char *name, const char *caption, const char *tip)
{
    return kit::checkBox(this, name, caption, tip);
}

QLabel *EntryDialog::label(const char *name, const char *caption)
{
    return kit::label(this, name, caption);
}

void EntryDialog::acceptEntry()
{
    try {
        if (store())
            accept();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::masterdata
