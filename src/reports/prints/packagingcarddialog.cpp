/*
 * Gathers a kind of packaging and a period and hands them to the m_accept callback, whose answer
 * decides whether the dialog closes. The packaging is picked from the list, typed by name or
 * scanned. For the last two, eventFilter watches the keys of the list's line edit, notes a barcode
 * prefix in m_scanning and sends Enter to packagingEntered, which looks up a name or a barcode by
 * that flag. The list and the barcode lookup share the connection m_db.
 */
#include "reports/prints/packagingcarddialog.h"

#include "core/firstlastnumbers.h"
#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/datefield.h"
#include "kit/enternavigation.h"
#include "kit/keys.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "kit/windowplacing.h"
#include "reports/limits/reportlimits.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::reports {

PackagingCardDialog::PackagingCardDialog(Accept accept, QWidget *parent)
    : QDialog(parent)
    , packagingCombo(kit::editableBoundCombo(this, "DBCombo1", "Izaberite artikal"))
    , fromLabel(kit::label(this, "Label1", "Datum od :"))
    , fromEdit(kit::lineEdit(this, "Text1", "Upišite datum od kada želite vidjeti karticu izabranog artikla"))
    , toLabel(kit::label(this, "Label2", "Datum do :"))
    , toEdit(kit::lineEdit(this, "Text2", "Upišite datum do kada želite vidjeti karticu izabranog artikla"))
    , acceptButton(kit::button(this, "Command1", "Prihvati",
          "Kliknite ovdje za prikaz kartice izabranog artikla u izabranom vremenskom intervalu"))
    , cancelButton(
          kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od prikaza kartice ambalaže"))
    , m_accept(std::move(accept))
    , m_packaging(new QSqlQueryModel(this))
{
    kit::BusyCursor busy;
    setObjectName(QStringLiteral("Form198"));
    setWindowTitle(QStringLiteral("Kartica ambalaže"));
    // A scanner types the barcode into the list.
    try {
        // Kept as a member because packagingEntered looks up scanned barcodes long after the list
        // is filled. It stays null when opening throws, and that method tests for it.
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        kit::showRows(m_packaging,
            m_db->select(QStringLiteral("SELECT SIFRA, NAZIV FROM AMBALAZA ORDER BY ")
                + db::croatianKey(QStringLiteral("NAZIV"))));
        packagingCombo->bind(m_packaging, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    } catch (const Error &) {
        // Without the company the list stays empty; the dates still come.
    }
    const int godina = state().GodinaKnjizenja;
    fromEdit->setText(core::formatDate(core::PocetniDatumRazdoblja(godina)));
    toEdit->setText(core::formatDate(core::ZavrsniDatumRazdoblja(godina)));

    kit::placeOnArea(this, clientArea(), 0.1, 0.35, 0.8, 0.5);
    (new kit::Proportions(this))
        ->place(packagingCombo, 0.05, 0.3, 0.9)
        .place(fromLabel, 0.05, 0.5, 0.2)
        .place(fromEdit, 0.25, 0.5, 0.2)
        .place(toLabel, 0.55, 0.5, 0.2)
        .place(toEdit, 0.75, 0.5, 0.2)
        .place(acceptButton, 0.8, 0.75, 0.15)
        .place(cancelButton, 0.6, 0.75, 0.15);
    kit::setTabOrder({ packagingCombo, fromEdit, toEdit, acceptButton, cancelButton });
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a field would then
    // click one of them instead of moving on.
    for (QPushButton *b : { acceptButton, cancelButton })
        b->setAutoDefault(false);
    for (QLineEdit *date : { fromEdit, toEdit }) {
        kit::selectAllOnFocus(date);
        kit::keepDateOnLeaving(date);
    }
    // Enter leads from the first date to the second and then to the button. The packaging list is
    // not among these calls, as its Enter has to settle the scan or the typed name first.
    kit::enterMovesTo(fromEdit, { toEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(toEdit, { acceptButton }, kit::EnterKey::Dropped);
    // The keys typed into an editable combo arrive at its inner line edit, so the filter has to
    // sit there and not on the combo.
    packagingCombo->lineEdit()->installEventFilter(this);
    connect(acceptButton, &QPushButton::clicked, this, &PackagingCardDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where db::Database is a complete type: the unique_ptr needs that to delete it, and
// the header only declares the class.
PackagingCardDialog::~PackagingCardDialog() = default;

void PackagingCardDialog::open(const Accept &accept)
{
    kit::setStatusText(QStringLiteral(" Kartice povratne ambalaže"));
    // The dialog lives on the stack and exec blocks until it is closed, so its widgets and its
    // connection are gone when open returns.
    PackagingCardDialog dialog(accept, QApplication::activeWindow());
    dialog.exec();
}

bool PackagingCardDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == packagingCombo->lineEdit() && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The prefix only raises the flag and the key press is passed on; should the character
        // land in the text, packagingEntered takes it out.
        if (kit::isBarcodePrefix(key))
            m_scanning = true;
        else if (kit::isEnter(key)) {
            // The key press ends here, so neither the line edit nor the dialog acts on the same
            // Enter again.
            packagingEntered();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PackagingCardDialog::packagingEntered()
{
    // The focus moves to the first date before anything is looked up, so it goes there even when
    // the barcode turns out to be unknown.
    fromEdit->setFocus(Qt::TabFocusReason);
    // The character of code 2 is removed first and the blanks after it, so that blanks next to
    // that character go too: code 2 followed by " 3850 " is looked up as "3850".
    const QString typed = packagingCombo->currentText().remove(QChar(2)).trimmed();
    if (!m_scanning) {
        // A name typed whole picks its packaging as a click would.
        packagingCombo->setShownText(typed);
        return;
    }
    try {
        // Without an open database the result is a null value, so the scan is told as a barcode
        // not found.
        const QVariant sifra = m_db ? m_db->scalar(QStringLiteral("SELECT SIFRA FROM AMBALAZA WHERE BARKOD = ?"), { typed })
                                    : QVariant();
        if (sifra.isNull()) {
            // The scan stays on: the next Enter looks the text up again.
            kit::inform(this, QStringLiteral("Ne postoji ambalaža s barkodom %1.").arg(typed));
            return;
        }
        packagingCombo->setBoundValue(sifra);
        m_scanning = false;
    } catch (const Error &error) {
        // The flag is still on after an error, so the next Enter tries the text as a barcode
        // again.
        kit::showError(this, error);
    }
}

void PackagingCardDialog::prihvati()
{
    const QDate od = core::parseDate(fromEdit->text().trimmed());
    const QDate doDana = core::parseDate(toEdit->text().trimmed());
    if (!od.isValid() || !doDana.isValid()) {
        kit::inform(this, QStringLiteral("Datumi nisu ispravno upisani."));
        return;
    }
    bool chosen = false;
    // The bound key comes as text, and the flag, not the number, tells whether there is one: "12"
    // gives 12 and true, an empty text gives 0 and false.
    const int sifra = packagingCombo->boundText().toInt(&chosen);
    if (!chosen) {
        kit::inform(this, QStringLiteral("Nije izabrana ambalaža."));
        packagingCombo->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A dialog made without its card only gathers.
    const PackagingCardChoice choice{sifra, packagingCombo->currentText(),
                                     {fromEdit->text(), toEdit->text(), od, doDana}};
    // accept() is the one of QDialog and ends the exec in open. When the callback returns false
    // the dialog stays with its entries for another try.
    if (m_accept && m_accept(this, choice))
        accept();
}

} // namespace velto::reports
