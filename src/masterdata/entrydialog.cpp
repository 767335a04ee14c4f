#include "masterdata/entrydialog.h"

#include "db/error.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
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
    , Command1(new QPushButton(QStringLiteral("Prihvati"), this))
    , Command2(new QPushButton(QStringLiteral("Odustani"), this))
    , m_proportions(new kit::Proportions(this))
{
    setObjectName(QLatin1String(objectName));
    setWindowTitle(QString::fromUtf8(caption));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    kit::setStatusText(QString::fromUtf8(statusText));
    kit::placeOnScreen(this, 0.10, 0.10, 0.80, 0.80);
    kit::enterMovesFocus(this);
    connect(Command1, &QPushButton::clicked, this, &EntryDialog::prihvati);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

bool EntryDialog::refuse(QWidget *field, const QString &message)
{
    kit::inform(this, message);
    field->setFocus();
    return false;
}

QLineEdit *EntryDialog::field(const char *name, const char *tip)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    edit->setToolTip(QString::fromUtf8(tip));
    return edit;
}

QCheckBox *EntryDialog::check(const char *name, const char *caption, const char *tip)
{
    auto *box = new QCheckBox(QString::fromUtf8(caption), this);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(QString::fromUtf8(tip));
    return box;
}

QLabel *EntryDialog::label(const char *name, const char *caption)
{
    auto *l = new QLabel(QString::fromUtf8(caption), this);
    l->setObjectName(QLatin1String(name));
    return l;
}

void EntryDialog::prihvati()
{
    try {
        if (store())
            accept();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::masterdata
