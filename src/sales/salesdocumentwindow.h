#pragma once

#include "core/codelookup.h"
#include "core/itemgridbinding.h"
#include "core/totallabels.h"
#include "kit/documentwindow.h"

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

    // Shows the lines of one kind (Data1/DBGrid1 articles, Data2/DBGrid2
    // services, Data3/DBGrid3 packaging) by the binding, and hides the
    // columns it names. When the binding fails the grid keeps its lines and
    // velto::Error is thrown.
    void bindLines(core::SalesLines lines, const core::ItemBinding &binding);

    // Fills the customer (Data4), condition (Data5) and book (Data7) lists.
    void bindLists(const QString &customers, const QString &conditions, const QString &books);

    core::SalesTotalLabels totalLabels() const;

    // The data controls, and the grids and lists over them.
    QSqlQueryModel *const Data1;
    QSqlQueryModel *const Data2;
    QSqlQueryModel *const Data3;
    QSqlQueryModel *const Data4;
    QSqlQueryModel *const Data5;
    QSqlQueryModel *const Data7;
    kit::BoundGrid *const DBGrid1;
    kit::BoundGrid *const DBGrid2;
    kit::BoundGrid *const DBGrid3;
    kit::BoundCombo *const DBCombo1; // customer
    kit::BoundCombo *const DBCombo2; // sales condition
    kit::BoundCombo *const DBCombo3; // book of outgoing invoices

    QLineEdit *const Text1; // number
    QLineEdit *const Text2; // date

    QPushButton *const Command1; // "Proknjiži"
    QPushButton *const Command5; // new customer
    QPushButton *const Command7; // "Ispis"
    QPushButton *const Command9; // new book
    QPushButton *const Command10; // "Sl. artikli"

    QLabel *const Label1;
    QLabel *const Label2;
    QLabel *const Label3;
    QLabel *const Label4;
    QLabel *const Label5;
    QLabel *const Label6;
    QLabel *const Label7;
    QLabel *const Label8;
    QLabel *const Label9;
    QLabel *const Label10;
    QLabel *const Label11;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void layOut();
    // Deletes the window's temporary lines and its Multiuser row; errors
    // are ignored, so that the window always closes.
    void deleteTemporaryLines();
};

// Chooses the row of a list by its code; when the list holds no such row
// the list shows the name alone.
void chooseRow(kit::BoundCombo &combo, const core::ComboChoice &choice);

} // namespace velto::sales
