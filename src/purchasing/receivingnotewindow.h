#pragma once

#include "core/receivingnotecorrection.h"
#include "kit/documentwindow.h"
#include "purchasing/receivingnoteheader.h"
#include "purchasing/receivingnotehost.h"
#include "purchasing/receivingnotelines.h"
#include "purchasing/receivingnoteposting.h"

#include <QDate>
#include <QList>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::kit {
class BoundCombo;
class BoundGrid;
} // namespace velto::kit

namespace velto::purchasing {

class ReceivingLinesModel;

// "Primka": the receiving-note window. One window serves every new note
// of the program run (its lines are the temporary items of MultiuserSifra,
// opened by ZapocniPrimku); every posted note opened for correction gets a
// window of its own with the Tag "ISPRAVAK", which writes each header field
// into the posted note as it is left. The header costs below are filled by
// the header-costs dialog and read by the item dialog, the spreading and
// the posting.
class ReceivingNoteWindow : public kit::DocumentWindow, public ReceivingNoteHost
{
    Q_OBJECT
public:
    explicit ReceivingNoteWindow(QWidget *parent = nullptr);
    ~ReceivingNoteWindow() override;

    // Named dependent costs typed in the header-costs dialog.
    QList<NamedCost> ZavisniTroskoviRS;
    int SifraValute = 1;
    QDate DatumValute;
    double Tecaj = 1;
    // FAKTURNA_VRIJEDNOST, RABAT_IZNOS, RABAT_POSTO, CARINA_..., SPEDICIJA_...,
    // ZAVISNI_TROSAK_...
    core::HeaderCosts troskovi;

    bool CARINA_IZ_ARTIKALA() const { return m_carinaIzArtikala; }
    void setCARINA_IZ_ARTIKALA(bool value) { m_carinaIzArtikala = value; }

    // A new note: the proposed number, today in both dates, deleting
    // allowed in both grids (only the opening calls it).
    void startNewNote(int broj);
    // The grids and the supplier list of a new note, at the rate now known.
    void bindNewNote();
    // Shows a posted note for correction.
    void ispravak(const core::ReceivingNoteCorrection &c, int skladiste, int godina);

    // ReceivingNoteHost
    int noteNumber() const override;
    QDate noteDate() const override;
    CalculationHeader calculationHeader() const override;
    bool isCorrection() const override { return kit::DocumentWindow::isCorrection(); }
    void linesWritten() override;
    void showArticleLine(int sifraArtikla) override;

    // The note's lines for the line routines.
    NoteLines noteLines() const;
    // Reads both grids again keeping their column widths, and the totals.
    void refreshLines();
    void showTotals();

    // The article line under the cursor: its article code, 0 for none.
    int currentArticle() const;
    // The packaging line under the cursor: its line number, 0 for none.
    int currentPackagingLine() const;

    ReceivingLinesModel *const articleLines;   // Data1
    QSqlQueryModel *const suppliers;           // Data2
    ReceivingLinesModel *const packagingLines; // Data3
    QLineEdit *const numberEdit;          // Text1
    QLineEdit *const dateEdit;            // Text2
    kit::BoundCombo *const supplierCombo; // DBCombo1
    QPushButton *const newPartnerButton;  // Command4 "..."
    QLineEdit *const documentEdit;        // Text4
    QLineEdit *const documentDateEdit;    // Text5
    kit::BoundGrid *const articleGrid;    // DBGrid1
    kit::BoundGrid *const packagingGrid;  // DBGrid2
    QLabel *const purchaseTotal;          // Label8
    QLabel *const saleTotal;              // Label6
    QPushButton *const articlesButton;    // Command2 "Artikli"
    QPushButton *const packagingButton;   // Command3 "Ambalaža"
    QPushButton *const deleteButton;      // Command6 "Brisanje"
    QPushButton *const postButton;        // Command1 "Proknjiži"
    QPushButton *const printButton;       // Command5 "Ispis"
    QPushButton *const costsButton;       // Command7 "Zbirni p."
    QPushButton *const changeButton;      // Command8 "Promjena"
    QCheckBox *const printCheck;          // Check1 " Ispis dokumenta"

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void layOut();
    void connectHandlers();
    void load();

    void leaveNumber();
    void leaveDate();
    void leaveDocumentDate();
    void leaveDocument();
    void leaveSupplier();
    // In a correction writes the field unless it holds what was written
    // last; a refusal is shown and the note keeps its value.
    void writeHeader(HeaderField field, const QVariant &value, QString &written, const QString &text);

    void openArticles();
    void openPackaging();
    // Whether the supplier combo names a partner; tells the user when not
    // (and shows a failed look-up).
    bool supplierChosen();
    // The item dialog in its mode (ReceivingItemDialog::Mode); its
    // failures are shown.
    void openItemDialog(int mode, int brojPrimke, int sifraArtikla);
    void addPartner();
    void changeArticle();
    void spreadCosts();
    void post();
    // The header fields as the posting takes them; throws velto::Error for
    // a number or supplier that is none.
    NewReceivingNote noteToPost() const;

    bool writeLineNumber(int row, int column, const QString &typed);
    void deleteArticleLine();
    void deletePackagingLine();

    QString m_supplierList;
    core::ItemBinding m_articleBinding;
    core::ItemBinding m_packagingBinding;
    bool m_gridsDelete = false;
    bool m_carinaIzArtikala = false;
    bool PrimkaProknjizena = false;
    int m_brojKojiSeKnjizi = 0;
    int m_skladiste = 0;
    int m_godina = 0;
    // What a correction last wrote of each header field.
    QString m_writtenDate;
    QString m_writtenDocument;
    QString m_writtenDocumentDate;
    QString m_writtenSupplier;
};

// The number a window of the kind shows: its number field as a whole
// number; throws velto::Error when it holds none.
int noteNumberOf(const QLineEdit &numberEdit);

} // namespace velto::purchasing
