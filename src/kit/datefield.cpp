#include "kit/datefield.h"

#include "core/documentdate.h"
#include "core/firstlastnumbers.h"
#include "core/numberformat.h"
#include "kit/controls.h"
#include "kit/leaving.h"
#include "kit/messages.h"

#include <QApplication>
#include <QDate>
#include <QInputDialog>
#include <QLineEdit>

namespace velto::kit {

bool keepDate(QLineEdit *field)
{
    const QDate date = core::parseDate(field->text().trimmed());
    if (date.isValid()) {
        field->setText(core::formatDate(date));
        return true;
    }
    inform(field->window(), QStringLiteral("Nije ispravno upisan datum. Biti će postavljen današnji datum."));
    field->setText(core::formatDate(QDate::currentDate()));
    return false;
}

QDate checkDocumentDate(QWidget *window, QLineEdit *field)
{
    const core::DatumDokumenta checked = core::provjeriDatumDokumenta(field->text());
    field->setText(checked.text);
    if (!checked.message.isEmpty())
        inform(window, checked.message);
    return core::parseDate(checked.text);
}

void keepDateOnLeaving(QLineEdit *field)
{
    whenLeft(field, [field] { keepDate(field); });
}

void periodFields(QLineEdit *fromEdit, QLineEdit *toEdit, int godina)
{
    fromEdit->setText(core::formatDate(core::PocetniDatumRazdoblja(godina)));
    toEdit->setText(core::formatDate(core::ZavrsniDatumRazdoblja(godina)));
    for (QLineEdit *field : { fromEdit, toEdit }) {
        selectAllOnFocus(field);
        keepDateOnLeaving(field);
    }
}

std::optional<QDate> askCancellationDate(QWidget *window, const QString &prompt)
{
    return askDate(window, QApplication::applicationName(), prompt,
        QStringLiteral("Datum storna nije ispravno upisan. Pokušajte ponovo."));
}

std::optional<QDate> askDate(QWidget *window, const QString &title, const QString &prompt, const QString &refusal)
{
    QInputDialog entry(window);
    entry.setWindowTitle(title);
    entry.setLabelText(prompt);
    entry.setTextValue(core::formatDate(QDate::currentDate()));
    const bool accepted = entry.exec() == QDialog::Accepted;
    const QDate datum = accepted ? core::parseDate(entry.textValue().trimmed()) : QDate();
    if (datum.isValid())
        return datum;
    inform(window, refusal);
    return std::nullopt;
}

} // namespace velto::kit
