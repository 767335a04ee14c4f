#include "purchasing/packagingentrydialog.h"

#include "app/state/programstate.h"
#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "purchasing/receivingnotelines.h"
#include "purchasing/receivingnotewindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace velto::purchasing {

PackagingEntryDialog::PackagingEntryDialog(ReceivingNoteWindow &window)
    : QDialog(&window)
    , packagingCombo(kit::boundCombo(this, "DBCombo1", "Izaberite ambalažu"))
    , quantityEdit(kit::numberEdit(this, "Text2", "Upišite količinu ambalaže"))
    , unitLabel(kit::label(this, "Label4", ""))
    , priceLabel(kit::label(this, "Label6", ""))
    , acceptButton(kit::button(this, "Command1", "Prihvati"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Ovdje kliknite za odustajanje od upisa ambalaže"))
    , m_window(window)
    , m_db(std::make_unique<db::Database>(state().PutanjaBaze))
    , packagings(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form50"));
    setWindowTitle(QStringLiteral("Upis ambalaže ( za evidentno praćenje )"));
    packagings->setObjectName(QStringLiteral("Data1"));
    unitLabel->setToolTip(QStringLiteral("Jedinica mjere"));
    priceLabel->setToolTip(QStringLiteral("Cijena ambalaže (samo evidentno praćenje)"));
    kit::selectAllOnFocus(quantityEdit);
    quantityEdit->setText(core::formatNumber(0, state().FormatBrojeva));

    kit::showRows(packagings, m_db->select(QStringLiteral("SELECT SIFRA, NAZIV, JED_M, CIJENA FROM AMBALAZA ORDER BY ")
                                           + db::croatianKey(QStringLiteral("NAZIV"))));
    packagingCombo->bind(packagings, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    packagingCombo->setCurrentIndex(-1);

    resize(720, 240);
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label1", "Ambalaža :"), 0.04, 0.1, 0.2)
        .place(packagingCombo, 0.28, 0.1, 0.6)
        .place(kit::label(this, "Label2", "Količina :"), 0.04, 0.25, 0.2)
        .place(quantityEdit, 0.28, 0.25, 0.2)
        .place(unitLabel, 0.52, 0.25, 0.2)
        .place(kit::label(this, "Label5", "Cijena :"), 0.04, 0.4, 0.2)
        .place(priceLabel, 0.28, 0.4, 0.2)
        .place(cancelButton, 0.6, 0.75, 0.15)
        .place(acceptButton, 0.8, 0.75, 0.15);
    kit::setTabOrder({packagingCombo, quantityEdit, acceptButton, cancelButton});
    kit::enterMovesFocus(this);
    kit::enterMovesTo(packagingCombo, {quantityEdit}, kit::EnterKey::Dropped);
    kit::enterMovesTo(quantityEdit, {acceptButton}, kit::EnterKey::Dropped);

    connect(packagingCombo, &QComboBox::currentIndexChanged, this, &PackagingEntryDialog::showPackaging);
    connect(acceptButton, &QPushButton::clicked, this, &PackagingEntryDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    packagingCombo->setFocus();
}

PackagingEntryDialog::~PackagingEntryDialog()
{
    packagings->clear();
}

void PackagingEntryDialog::showPackaging()
{
    const int row = packagingCombo->currentIndex();
    if (row < 0)
        return;
    const QSqlRecord r = packagings->record(row);
    unitLabel->setText(r.value(QStringLiteral("JED_M")).toString());
    priceLabel->setText(core::formatNumber(r.value(QStringLiteral("CIJENA")).toDouble(), QString()));
}

void PackagingEntryDialog::accept()
{
    bool chosen = false;
    const int sifra = packagingCombo->boundText().toInt(&chosen);
    if (!chosen) {
        kit::inform(this, QStringLiteral("Nije izabrana ambalaža !"));
        packagingCombo->setFocus();
        return;
    }
    const std::optional<double> kolicina = core::readNumber(quantityEdit->text());
    if (!kolicina) {
        kit::inform(this, QStringLiteral("Nije ispravno upisana količina."));
        quantityEdit->setFocus();
        return;
    }
    if (*kolicina == 0) {
        kit::inform(this, QStringLiteral("Količina ne može biti nula !"));
        quantityEdit->setFocus();
        return;
    }
    try {
        const NoteLines note = m_window.noteLines();
        UpisiAmbalazuNaPrimku(*m_db, note, note.posted() ? 0 : m_window.noteNumber(), sifra, *kolicina);
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    m_window.linesWritten();
    QDialog::accept();
}

} // namespace velto::purchasing
