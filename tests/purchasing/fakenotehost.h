#pragma once

#include "purchasing/receivingnotehost.h"

#include <QDate>
#include <QList>

namespace velto::test {

// The receiving-note window as its item entry and the price calculation
// see it: a note number, a date, the header the calculation starts from,
// and a count of the lines it was told were written.
class FakeNoteHost : public purchasing::ReceivingNoteHost
{
public:
    int noteNumber() const override { return number; }
    QDate noteDate() const override { return QDate(2026, 3, 2); }
    purchasing::CalculationHeader calculationHeader() const override { return header; }
    bool isCorrection() const override { return correction; }
    void linesWritten() override { ++written; }
    void showArticleLine(int sifraArtikla) override { shownLines << sifraArtikla; }

    int number = 7;
    purchasing::CalculationHeader header;
    bool correction = false;
    int written = 0;
    QList<int> shownLines;
};

} // namespace velto::test
