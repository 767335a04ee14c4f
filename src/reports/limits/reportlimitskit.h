#pragma once

#include "reports/limits/reportlimits.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <optional>

class QLineEdit;
class QPushButton;
class QStandardItemModel;

namespace velto::reports {

// What every report-limit dialog shares ("Određivanje ograničenja
// izvještaja" and its kin): the number and date fields, "Prihvati" with its
// one combined check, "Odustani", and the limits accepted, handed back to
// the opener.
//
// - A number field selects its text on focus; "Prihvati" takes a number in
//   the regional format rounded to a whole one (2,5 to 2, 3,5 to 4), and
//   refuses an empty text, any other text and a number beyond an int.
// - A date field selects its text on focus and is rewritten as a date when
//   left, or told and set to today.
// - "Prihvati" refuses any field that fails, and a dialog's own further
//   condition, with "Ograničenja nisu ispravno upisana.": nothing written,
//   the dialog stays open. A failure of what accepting runs besides (a
//   renumbering) is shown and keeps the dialog open as a cancel.
// - Every way out but an accepted "Prihvati" is a cancel: "Odustani", Esc and
//   the window's close box alike: accepted() hands back none.
class LimitDialog : public QDialog
{
    Q_OBJECT
public:
    // Whether an accepted -1 in both numbers is taken for a cancel, as the
    // callers of a dialog of a number range have always taken it.
    enum class MinusOnes { Accepted, Cancel };

    // What "Prihvati" accepted, of the fields the dialog checks: the
    // numbers, the dates as read and as the fields show them.
    struct Limits
    {
        int brojOd = 0;
        int brojDo = 0;
        QDate datumOd;
        QDate datumDo;
        QString datumOdTekst;
        QString datumDoTekst;

        Razdoblje razdoblje() const { return {datumOdTekst, datumDoTekst, datumOd, datumDo}; }
    };

    // The limits "Prihvati" accepted since the dialog was last shown; none
    // after a cancel.
    std::optional<Limits> accepted() const;

    QPushButton *const acceptButton;
    QPushButton *const cancelButton;

    // The default period of the year being posted, written into two date
    // fields.
    static void presetPeriod(QLineEdit *datumOd, QLineEdit *datumDo);

protected:
    void showEvent(QShowEvent *event) override;

    LimitDialog(const char *name, const char *caption, MinusOnes minusOnes, QWidget *parent);

    QLineEdit *numberField(const char *name, const char *tip);
    // The rows (name shown, code bound) of a code list (KNJIGE_IRA,
    // GRUPE_A) read anew in Croatian order; a failure is shown and leaves
    // the list empty.
    void loadCodeList(QStandardItemModel *model, const char *table);
    QLineEdit *dateField(const char *name, const char *tip);

    // The fields "Prihvati" checks and reads; a null one is not checked.
    void checkFields(QLineEdit *brojOd, QLineEdit *brojDo, QLineEdit *datumOd, QLineEdit *datumDo);

    // A further condition of the check (a book chosen).
    virtual bool furtherLimitsValid() const { return true; }
    // What accepting the checked limits runs besides handing them back. May
    // throw velto::Error, which keeps the dialog open as a cancel.
    virtual void onAccepted(const Limits &) { }

private:
    void prihvati();
    std::optional<Limits> checkedLimits() const;

    MinusOnes m_minusOnes;
    std::optional<Limits> m_accepted;
    QLineEdit *m_brojOd = nullptr;
    QLineEdit *m_brojDo = nullptr;
    QLineEdit *m_datumOd = nullptr;
    QLineEdit *m_datumDo = nullptr;
};

} // namespace velto::reports
