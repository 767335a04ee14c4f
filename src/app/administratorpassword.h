#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace velto::app {

// The password of a new company's "admin", asked before the company is
// made, masked and typed twice: an empty one and two that differ are told
// and asked again. Nothing when the user gives up.
std::optional<QString> askAdministratorPassword(QWidget *parent);

} // namespace velto::app
