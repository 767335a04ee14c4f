#pragma once

class QKeyEvent;

namespace velto::kit {

// Ctrl+B, which barcode scanners are set to send ahead of the code.
bool isBarcodePrefix(const QKeyEvent *key);

// Return or the keypad's Enter.
bool isEnter(const QKeyEvent *key);

} // namespace velto::kit
