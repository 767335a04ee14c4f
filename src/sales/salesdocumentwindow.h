#pragma once

#include "core/codelookup.h"
#include "core/itemgridbinding.h"
#include "kit/documentwindow.h"
#include "kit/rowsmodel.h"
#include "kit/totallabels.h"
#include "sales/posting/documentnumber.h"

#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::kit {
class BoundCombo;
class BoundGrid;
} // namespace velto::kit

namespace velto::sales {

// The sales document window "Račun", in which invoices, offers, pro-formas
// and delivery notes are written, and posted ones corrected. A new
// instance is made for every document. Its openers fill it through the
// members below, which other windows and shared routines also read by name.
//
// A new document keeps its lines in STAVKE_RACUNA_PRIVREMENO under the
// window's code MultiuserRacun; a correction (Tag "ISPRAVAK") shows the
// posted lines and has no code. The window opens its connection to the
// company (PutanjaBaze) on first use, so that its openers show a company
// that cannot be opened as any other error.
//
// The window itself checks its number and date as they are left and
// throws a new document's lines away when it closes. What its lists, grids
// and buttons do is connected to the members below by the code that owns
// each of them.
class SalesDocumentWindow : public kit::DocumentWindow
{
    Q_OBJECT
public:
    explicit SalesDocumentWindow(QWidget *parent = nullptr);

    // Stored values; the openers set them, and the situation and Tag of
    // the document window.
    QString TipDokumenta; // "Račun", "Ponuda", "Predračun" or "Otpremnica"
    int SkladisteRacuna = 0;
    int Godina = 0;
    int MultiuserRacun = 0;
    int MultiuserRacunMeduskladisnica = 0; // the automatic transfer's lines at posting
    bool Knjizenje = false; // just posted: closes without asking
    bool DetaljniRacun = false;

    // Shows the lines of one kind (articles, services or packaging) in its
    // grid by the binding, and hides the columns it names. When the binding
    // fails the grid keeps its lines and velto::Error is thrown.
    void bindLines(core::SalesLines lines, const core::ItemBinding &binding);

    // Fills the customer, condition and book lists.
    void bindLists(const QString &customerSql, const QString &conditionSql, const QString &bookSql);

    kit::SalesTotalLabels totalLabels() const;

    // The number series of a new document as the lists now choose it.
    NumeracijaDokumenta numeracija() const;
    // The posted document a correction holds; throws velto::Error when the
    // number or the book is no whole number.
    core::SalesDocumentKey documentKey() const;

    // Before a button opens a line or header dialog of a new document:
    // whether customer, condition and book are chosen. When one is not,
    // the user is told, the focus goes to its list, and false comes back.
    bool provjeriDokument();

    // The lines and lists, and the grids and combos over them.
    kit::RowsModel *const articleLines;
    kit::RowsModel *const serviceLines;
    kit::RowsModel *const packagingLines;
    QSqlQueryModel *const customers;
    QSqlQueryModel *const conditions;
    QSqlQueryModel *const books;
    kit::BoundGrid *const articleGrid;
    kit::BoundGrid *const serviceGrid;
    kit::BoundGrid *const packagingGrid;
    kit::BoundCombo *const customerCombo;
    kit::BoundCombo *const conditionCombo; // sales condition
    kit::BoundCombo *const bookCombo; // book of outgoing invoices

    // The number is disabled in a correction, and for good once a line
    // button of a new document has been clicked.
    QLineEdit *const numberEdit;
    QLineEdit *const dateEdit;

    QPushButton *const postButton; // "Proknjiži"; "Zaglavlje" on a correction
    QPushButton *const newCustomerButton;
    QPushButton *const printButton;
    QPushButton *const newBookButton;
    QPushButton *const newConditionButton;
    QPushButton *const articlesButton; // "Artikli"
    QPushButton *const servicesButton; // "Usluge"
    QPushButton *const packagingButton; // "Ambalaža"
    QPushButton *const deleteButton; // "Brisanje"
    QPushButton *const compositeArticleButton; // "Sl. artikli"

    // Captions that a delivery note hides.
    QLabel *const conditionCaption;
    QLabel *const bookCaption;
    // The totals and their headings.
    QLabel *const valueHeading;
    QLabel *const taxHeading;
    QLabel *const totalHeading;
    QLabel *const valueLabel;
    QLabel *const taxLabel;
    QLabel *const totalLabel;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void layOut();
    // A correction's date or customer still being typed reaches the posted
    // document: the field the focus is in is left.
    void leaveHeaderField();
    // Deletes the window's temporary lines and its Multiuser row; errors
    // are ignored, so that the window always closes.
    void deleteTemporaryLines();

    QList<QWidget *> m_tabOrder;
    bool m_shown = false;
};

// Chooses the row of a list by its code; when the list holds no such row
// the list shows the name alone.
void chooseRow(kit::BoundCombo &combo, const core::ComboChoice &choice);

} // namespace velto::sales
