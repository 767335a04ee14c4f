#pragma once

#include <QDate>
#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;
class QStandardItemModel;

namespace velto::reports {

// What every report-limit dialog shares ("Određivanje ograničenja
// izvještaja" and its kin): the number and date fields, "Prihvati" with its
// one combined check, "Odustani" and the cancel signals it writes into the
// program state.
//
// - A number field selects its text on focus; "Prihvati" takes a number in
//   the regional format rounded to a whole one (2,5 to 2, 3,5 to 4), and
//   refuses an empty text, any other text and a number beyond an int.
// - A date field selects its text on focus and is rewritten as a date when
//   left, or told and set to today.
// - "Prihvati" refuses any field that fails, and a dialog's own further
//   condition, with "Ograničenja nisu ispravno upisana.": nothing written,
//   the dialog stays open. A failure while the limits are handed over
//   (a renumbering) is shown and keeps the dialog open as a cancel.
// - Every way out but an accepted "Prihvati" is a cancel: "Odustani", Esc and
//   the window's close box alike, so no caller runs over limits an earlier
//   dialog left.
class LimitDialog : public QDialog
{
    Q_OBJECT
public:
    // How the dialog's callers tell a cancel: IzvjestajOdustani -1 from the
    // dialog's opening until "Prihvati" sets 0, and/or IzvjestajBrojOd and
    // IzvjestajBrojDo both -1, written by a cancel.
    struct CancelSignals
    {
        bool flag = false;
        bool numberRange = false;
    };

    // What "Prihvati" accepted, of the fields the dialog checks.
    struct Limits
    {
        int brojOd = 0;
        int brojDo = 0;
        QDate datumOd;
        QDate datumDo;
    };

    void reject() override;

    QPushButton *const acceptButton;
    QPushButton *const cancelButton;

    // The default period of the year being posted, written into two date
    // fields.
    static void presetPeriod(QLineEdit *datumOd, QLineEdit *datumDo);

protected:
    LimitDialog(const char *name, const char *caption, CancelSignals cancel, QWidget *parent);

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
    // Writes the accepted limits into the program state: the numbers and
    // the dates checked. May throw velto::Error, which keeps the dialog
    // open.
    virtual void handOver(const Limits &limits);
    // The dates alone, as handOver writes them: the texts as the fields
    // show them and their selection-formula form.
    void handOverDates(const Limits &limits);

private:
    void prihvati();
    std::optional<Limits> checkedLimits() const;

    CancelSignals m_cancel;
    QLineEdit *m_brojOd = nullptr;
    QLineEdit *m_brojDo = nullptr;
    QLineEdit *m_datumOd = nullptr;
    QLineEdit *m_datumDo = nullptr;
};

} // namespace velto::reports
