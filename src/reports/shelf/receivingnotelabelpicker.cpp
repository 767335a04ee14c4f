#include "reports/shelf/receivingnotelabelpicker.h"

#include "kit/messages.h"
#include "pos/shelfprice.h"
#include "reports/prints/labelprints.h"
#include "state/programstate.h"

#include <QLineEdit>
#include <QPushButton>

namespace velto::reports {

ReceivingNoteLabelPicker::ReceivingNoteLabelPicker(LabelKind kind, QWidget *parent)
    : stock::ReceivingNoteChooser(parent, "Form100", {0.05, 0.13, 0.23, 0.31, 0.41, 0.49, 0.59, 0.67})
    , m_kind(kind)
{
    setWindowTitle(QStringLiteral("Izbor primke za ispis deklaracija"));
    setAttribute(Qt::WA_DeleteOnClose);
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za ispis deklaracija izabrane primke"));
}

void ReceivingNoteLabelPicker::acceptChoice()
{
    // The picker closes before the print, which opens windows of its own.
    // Nothing chosen closes it quietly; a text that is no number (pasted
    // into the field) is told first.
    const std::optional<int> broj = chosenNumber();
    const bool nothingChosen = numberEdit->text().trimmed().isEmpty();
    const LabelKind kind = m_kind;
    if (!broj && !nothingChosen)
        kit::inform(this, QStringLiteral("Nije ispravno upisan broj primke."));
    close();
    if (!broj)
        return;
    const reports::CijenaNaplate naplata = pos::naplataUMaloprodaji(QDate::currentDate(), state().CijeneIzArtikala);
    if (kind == LabelKind::BarcodeLabels)
        reports::IspisBarkodDeklaracijaPrimke(*broj, naplata);
    else if (kind == LabelKind::Declarations)
        reports::IspisDeklaracijaPrimke(*broj, naplata);
}

} // namespace velto::reports
