#pragma once

#include "db/error.h"
#include "kit/messages.h"

class QWidget;

namespace velto::kit {

// Makes the dialog over the parent and shows it modally; a dialog that
// cannot be made (its rows cannot be read) is told over the parent.
template <typename Dialog> void showModal(QWidget *parent)
{
    try {
        Dialog dialog(parent);
        dialog.exec();
    } catch (const Error &error) {
        showError(parent, error);
    }
}

} // namespace velto::kit
