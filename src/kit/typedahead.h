#pragma once

class QDialog;
class QEvent;
class QObject;

namespace velto::kit {

// What a fast typist or a scanner sends while a modal dialog opens goes on
// to the field the dialog opens on, as if typed there (the shared keys'
// filter calls these; a message box takes none of it).

// Takes the key, click or shortcut that reaches a window beneath the
// dialog being opened; true when it was taken.
bool takeTypedAhead(QObject *watched, QEvent *event);

// As the dialog is about to be shown: takes in the input waiting for the
// program while the window beneath still accepts it. False when the dialog
// went away or was answered meanwhile.
bool takeInWaitingInput(QDialog *dialog);

// Once the dialog has its field: the keys held for it go there, in their
// order.
void typeHeldKeys(QDialog *dialog);

// Whether a modal dialog being shown first takes in the input waiting in
// the window system's queue. On wherever a desktop queues the typing; the
// offscreen platform queues none of its own, and has it only while a test
// that types through its window system turns it on.
void setTakingInWaitingInput(bool on);

} // namespace velto::kit
