#pragma once

#include "books/vatreturnform.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velto::books {

struct ObracunPdv;

// "PDV Obrazac": one VAT return on its form, Form175 for a period that
// ends before 1 March 2012, Form202 for one that ends on that day or
// later, Form203 for one that ends on 1 January 2014 or later, each with
// the rows and captions of its own form. The user checks
// and corrects the amounts; leaving any amount box works out the totals
// again, and a base typed anew in a row with a rate proposes its tax.
// "Prihvati" saves the return as the next of the year and previews it on
// the layout of its form; "Odustani" closes it unsaved.
class VatReturnWindow : public QWidget
{
    Q_OBJECT
public:
    explicit VatReturnWindow(ObrazacPdv obrazac, QWidget *parent = nullptr);

    ObrazacPdv obrazac() const { return m_obrazac; }

    // The computation's header, amounts and period, then the totals: the
    // period stands as the user typed it.
    void popuni(const ObracunPdv &obracun, const QString &datumOd, const QString &datumDo);

    // Works out the total boxes from the others; a box that holds no number
    // is told and the totals from it on stay as they were.
    void IZRACUN();

    QLineEdit *polje(const QString &naziv) const { return m_polja.value(naziv); }

    QPlainTextEdit *const obveznikEdit; // Text1
    QLineEdit *const ispostavaEdit; // Text2
    QLineEdit *const djelatnostEdit; // Text3
    QLineEdit *const oibEdit; // Text4
    QLabel *const razdobljeLabel; // Label38
    QPushButton *const acceptButton; // Command1 "Prihvati"
    QPushButton *const cancelButton; // Command2 "Odustani"

private:
    void layOut();
    void leave(const RedakObrasca &redak, QLineEdit *box);
    void save();

    const ObrazacPdv m_obrazac;
    QHash<QString, QLineEdit *> m_polja;
    QSet<QLineEdit *> m_upisano; // bases typed since they were entered
    QDate m_datumOd;
    QDate m_datumDo;
};

// Works out the return by invoice date on the form of the period's last
// day, warns of the payments of the period not closed against invoices and
// shows the filled window; a refused computation is told and opens none.
// The dates are texts as the period dialog holds them.
VatReturnWindow *otvoriObracunPdvPoRacunima(const QString &datumOd, const QString &datumDo);

// The same for a firm taxed on what it collects ("R-2"): the return by the
// payments of the period.
VatReturnWindow *otvoriObracunPdvPoNaplati(const QString &datumOd, const QString &datumDo);

// The menu item "PDV obrasci - Prijava": the period, then the return of
// the firm's kind on the form of the period.
void PrijavaPdvObrasca();

} // namespace velto::books
