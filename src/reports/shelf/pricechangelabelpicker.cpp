/*
 * Lets the user pick one price change and prints its labels or declarations. The constructor reads
 * numbers and dates once over a short-lived connection; after that the window works from the list
 * and from m_dates, whose entries stand in the same order as the rows. Accepting takes what it
 * needs, closes the window and then prints by the kind given at the start.
 */
#include "reports/shelf/pricechangelabelpicker.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/closeondeactivation.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "pos/shelfprice.h"
#include "reports/prints/declarations.h"
#include "reports/prints/labelprints.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace velto::reports {

PriceChangeLabelPicker::PriceChangeLabelPicker(LabelKind kind, QWidget *parent)
    : QDialog(parent)
    , numberList(new QListWidget(this))
    , dateLabel(new QLabel(this))
    , acceptButton(new QPushButton(QStringLiteral("Prihvati"), this))
    , m_kind(kind)
{
    setObjectName(QStringLiteral("Form101"));
    setWindowTitle(QStringLiteral("Izbor izmjene cijena za ispis deklaracija"));
    // The menu creates the picker with new and keeps no pointer to it, so the window has to free
    // itself.
    setAttribute(Qt::WA_DeleteOnClose);
    numberList->setObjectName(QStringLiteral("DBList1"));
    numberList->setToolTip(QStringLiteral("Izaberite izmjenu cijena"));
    dateLabel->setObjectName(QStringLiteral("Label3"));
    auto *dateCaption = new QLabel(QStringLiteral("Datum :"), this);
    dateCaption->setObjectName(QStringLiteral("Label1"));
    acceptButton->setObjectName(QStringLiteral("Command1"));
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za ispis deklaracija sa izabrane izmjene cijena"));
    // Without this, QDialog would let Enter press the button and start a print from the list.
    acceptButton->setAutoDefault(false);

    auto *proportions = new kit::Proportions(this);
    proportions->place(numberList, 0.05, 0.05, 0.4, 0.9)
        .place(dateCaption, 0.55, 0.05, 0.4)
        .place(dateLabel, 0.55, 0.13, 0.4)
        .place(acceptButton, 0.77, 0.8, 0.18, 0.1);

    try {
        db::Database db(state().PutanjaBaze);
        for (const reports::IzmjenaCijena &izmjena :
             reports::izmjeneCijena(db, state().SifraSkladista, state().GodinaKnjizenja)) {
            // Each number added needs its date appended in the same pass: showDate() finds the
            // date by row index alone.
            numberList->addItem(QString::number(izmjena.broj));
            m_dates << izmjena.datum;
        }
    } catch (const Error &error) {
        kit::showError(this, error);
    }

    connect(numberList, &QListWidget::currentRowChanged, this, &PriceChangeLabelPicker::showDate);
    connect(numberList, &QListWidget::itemDoubleClicked, this, &PriceChangeLabelPicker::acceptChoice);
    connect(acceptButton, &QPushButton::clicked, this, &PriceChangeLabelPicker::acceptChoice);

    kit::placeOnArea(this, clientArea(), 0.25, 0.35, 0.5, 0.5);
    // Armed last, after any error message from the loading above, so that such a message does not
    // count as another window taking over.
    kit::closeWhenAnotherWindowActivates(this);
}

void PriceChangeLabelPicker::showDate()
{
    // With no current row the index is -1 and value() gives an empty text, so the label is blank.
    dateLabel->setText(m_dates.value(numberList->currentRow()));
}

void PriceChangeLabelPicker::acceptChoice()
{
    // The picker closes before the print, which opens windows of its own.
    const QListWidgetItem *chosen = numberList->currentItem();
    // Number and kind are copied out before close(), which schedules this object for deletion;
    // nothing after it reads a member.
    const bool picked = chosen != nullptr;
    const int broj = picked ? chosen->text().toInt() : 0;
    const LabelKind kind = m_kind;
    close();
    // Accepting without a choice just closes the window.
    if (!picked)
        return;
    const reports::CijenaNaplate naplata = pos::naplataUMaloprodaji(QDate::currentDate(), state().CijeneIzArtikala);
    // LabelKind::None matches neither branch and prints nothing.
    if (kind == LabelKind::BarcodeLabels)
        reports::IspisBarkodDeklaracijaIzmjene(broj, naplata);
    else if (kind == LabelKind::Declarations)
        reports::IspisDeklaracijaIzmjene(broj, naplata);
}

} // namespace velto::reports
