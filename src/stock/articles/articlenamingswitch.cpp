/*
 * Watches one field for the Pause key and flips the article listing between name and code. The new
 * columns and order are stored before the callback runs, because the callback takes them from
 * polja() and raspored().
 */
#include "stock/articles/articlenamingswitch.h"

#include "kit/busycursor.h"
#include "state/companydata.h"
#include "state/programstate.h"

#include <QKeyEvent>
#include <QWidget>

namespace velto::stock {

ArticleNamingSwitch::ArticleNamingSwitch(QWidget *field, std::function<void()> reread)
    : QObject(field)
    , m_listing(state().PrikazArtikalaPolja, state().PrikazArtikalaRaspored)
    , m_reread(std::move(reread))
{
    field->installEventFilter(this);
}

QString ArticleNamingSwitch::naming() const
{
    if (!m_byName)
        return {};
    return *m_byName ? QStringLiteral("Naziv") : QStringLiteral("Sifra");
}

bool ArticleNamingSwitch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Pause)
        return QObject::eventFilter(watched, event);
    kit::BusyCursor busy;
    // No value counts as false: the first press gives true, the second false, the third true.
    m_byName = !m_byName.value_or(false);
    m_listing = prikazArtikala(*m_byName);
    m_reread();
    return true;
}

} // namespace velto::stock
