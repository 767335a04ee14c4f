#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace velto::reports {

// The input box that asks a text to search by: the prompt, the title and
// the default answer given. Cancel, or OK on nothing typed, gives nothing.
std::optional<QString> askSearchText(QWidget *parent, const QString &prompt, const QString &title,
                                     const QString &answer);

} // namespace velto::reports
