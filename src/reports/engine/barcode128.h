#pragma once

#include <QList>
#include <QString>

class QPainter;
class QRectF;

// Draws the barcode of a Code 128 barcode-font text (ARTIKLI.BarCodeString)
// with the painter, so that the stored text prints as bars that scanners
// read without a barcode font installed.
namespace velto::reports {

// The widths in modules of the bars and spaces of the text, a bar first,
// symbol after symbol up to the final bar of the stop. Empty when the text
// is empty or a character stands for no Code 128 symbol.
QList<int> code128Widths(const QString &text);

// Black bars over the rectangle's whole height; the rectangle's width holds
// the bars and a quiet zone of 10 modules on each side. Draws nothing for a
// text that code128Widths refuses.
void drawCode128(QPainter &painter, const QRectF &rect, const QString &text);

} // namespace velto::reports
