#pragma once

#include "reports/shelf/labelkind.h"
#include "stock/documents/receivingnotechooser.h"

namespace velto::reports {

// "Izbor primke za ispis deklaracija" (Form100): a posted receiving note of
// the working warehouse and year, whose labels or importer's declarations
// "Prihvati" (or a double click) prints before the picker closes. It
// closes when another window of the program takes the activation.
class ReceivingNoteLabelPicker : public stock::ReceivingNoteChooser
{
    Q_OBJECT
public:
    ReceivingNoteLabelPicker(LabelKind kind, QWidget *parent = nullptr);

    void acceptChoice() override;

private:
    LabelKind m_kind;
};

} // namespace velto::reports
