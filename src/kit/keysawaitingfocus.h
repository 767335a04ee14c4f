#pragma once

class QDialog;

namespace velto::kit {

// Between a modal dialog's window appearing and its taking the focus, an X
// desktop still hands the keys typed to the window beneath, which the
// dialog already blocks, and Qt drops them there. From the dialog's
// showing those keys are held back and, once the dialog has the focus,
// handed to it again through the window system, in their order and with
// the keys typed after them behind them. Elsewhere this does nothing.
void holdKeysUntilFocused(QDialog *dialog);

} // namespace velto::kit
