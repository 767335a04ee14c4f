#pragma once

#include "stock/engine/stocklots.h"

#include <QDate>
#include <QList>
#include <QString>

#include <algorithm>

// A sale whose goods leave the stock lots: a till receipt, an invoice or a
// delivery note. Its lines are the temporary lines (STAVKE_RACUNA_PRIVREMENO)
// that its window collected under its multiuser code; each article line
// names the one lot it was entered on.
namespace velto::stock {

struct SaleFromStock
{
    int skladiste = 0;       // the document's warehouse
    int godina = 0;          // the posting year
    int skladisteZaliha = 0; // whose lots the lines were entered on
    int multiuser = 0;       // the window's code of the lines
    QDate datum;
    QString skladisnaMetoda; // "FIFO", "Prosječna cijena" or "Zadnja cijena"

    // A warehouse that sells from another one names that one as its stock
    // warehouse; one that keeps its own stock names itself.
    bool izSkladistaZaliha() const { return skladisteZaliha != skladiste; }
};

// A line an automatic work order made: it sells from the products' lot,
// which the work order's note brought into the document's warehouse.
struct ProducedLine
{
    int sifra = 0;
    int brojPrimke = 0;
    double kolicina = 0;
};

// What the automatic documents posted with one sale leave to the steps
// after them. Each posting starts from nothing: a sale never names the
// documents of the one before.
struct AutomaticDocuments
{
    QList<ProducedLine> proizvedeno;   // the lines the work order made, already where they are sold
    int brojIzmjeneCijena = 0;         // the price change posted with the sale
    int brojPrimkeMeduskladisnice = 0; // the automatic transfer's receiving note here

    // The lot of the document's warehouse into which the transfer's note
    // brought the goods: the note's own under "FIFO", the article's single
    // lot 0 under the other methods.
    int lotPrijenosa(const QString &skladisnaMetoda) const
    {
        return skladisnaMetoda == metodaFifo ? brojPrimkeMeduskladisnice : 0;
    }

    // Whether the article line of this article and lot is one the work
    // order made.
    bool proizveden(int sifra, int brojPrimke) const
    {
        return std::any_of(proizvedeno.begin(), proizvedeno.end(),
            [&](const ProducedLine &l) { return l.sifra == sifra && l.brojPrimke == brojPrimke; });
    }
};

} // namespace velto::stock
