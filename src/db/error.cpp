/*
 * Joins message and detail into UTF-8 once, from members declared before m_what.
 */
#include "db/error.h"

namespace velto {

Error::Error(QString message, QString detail)
    : m_message(std::move(message))
    , m_detail(std::move(detail))
    , m_what(m_detail.isEmpty() ? m_message.toUtf8() : QStringLiteral("%1 (%2)").arg(m_message, m_detail).toUtf8())
{
}

} // namespace velto
