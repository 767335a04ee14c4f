#include "kit/numberentry.h"

#include "core/numberformat.h"
#include "kit/messages.h"

#include <QLineEdit>

namespace velto::kit {

void checkNumberEntry(QLineEdit *field, const QString &zero)
{
    QObject::connect(field, &QLineEdit::textChanged, field, [field, zero](const QString &text) {
        const QString typed = text.trimmed();
        bool ok = false;
        core::parseNumber(typed, &ok);
        if (ok || typed.isEmpty() || typed == u"-")
            return;
        inform(field->window(), QStringLiteral("Nije ispravno upisan broj. Vrijednost će biti postavljena na nulu."));
        field->setText(zero);
        field->selectAll();
    });
}

} // namespace velto::kit
