#pragma once

#include "purchasing/pricecalculationdata.h"

#include <QDate>

namespace velto::purchasing {

// The receiving-note window as its item dialog sees it: the note the
// dialog adds a line to or changes a line of, and what the window does
// once a line is written.
class ReceivingNoteHost
{
public:
    virtual ~ReceivingNoteHost() = default;

    // The number in the window's number field (Text1) as a whole number;
    // throws velto::Error when it is none.
    virtual int noteNumber() const = 0;
    // The date of the note (Text2); throws velto::Error when it is no date.
    virtual QDate noteDate() const = 0;
    // The rate and the header costs of the note, and its supplier, as the
    // price calculation starts from them.
    virtual CalculationHeader calculationHeader() const = 0;
    // A posted note open for correction (Tag "ISPRAVAK").
    virtual bool isCorrection() const = 0;

    // A line was written: the article grid is read again keeping its
    // column widths, the totals are shown again and, for a new note,
    // "Proknjiži" is enabled.
    virtual void linesWritten() = 0;
    // The article is already on the note: the article grid moves to its
    // line.
    virtual void showArticleLine(int sifraArtikla) = 0;
};

} // namespace velto::purchasing
