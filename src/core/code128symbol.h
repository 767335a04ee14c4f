#pragma once

#include <QChar>

// Code 128 barcode-font texts write each symbol value (0 to 106) as one
// character of the Windows-1250 code page: a value below 95 as code
// value + 32, any other as code value + 100. Stored as Unicode, codes 195
// to 206 are the characters Windows-1250 gives them. The text is made in
// the stock area and drawn back in the reports area through these two.
namespace velto::core {

QChar code128Character(int value);

// The symbol value a character stands for, or -1 when it stands for none.
int code128Value(QChar character);

} // namespace velto::core
