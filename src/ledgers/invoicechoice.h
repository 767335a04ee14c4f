#pragma once

#include "kit/boundcombo.h"

#include <QList>
#include <QStandardItem>
#include <QStandardItemModel>

#include <utility>

namespace velto::ledgers {

// The invoices a combo offers to pay, each shown by its description
// (opis): the combo's rows stand in the list's order, so that the chosen
// invoice is the one of its row.
template <typename Invoice> class InvoiceChoice
{
public:
    explicit InvoiceChoice(kit::BoundCombo *combo)
        : m_combo(combo)
        , m_rows(new QStandardItemModel(combo))
    {
        combo->bind(m_rows, 0, 1);
    }

    // Offers these invoices, none of them chosen.
    void show(QList<Invoice> invoices)
    {
        m_invoices = std::move(invoices);
        m_rows->clear();
        for (qsizetype i = 0; i < m_invoices.size(); ++i)
            m_rows->appendRow({ new QStandardItem(m_invoices[i].opis), new QStandardItem(QString::number(i)) });
        m_combo->setCurrentIndex(-1);
    }

    // The invoice of the combo's current row; none without one.
    const Invoice *chosen() const
    {
        const int row = m_combo->currentIndex();
        return row >= 0 && row < m_invoices.size() ? &m_invoices[row] : nullptr;
    }

private:
    kit::BoundCombo *m_combo;
    QStandardItemModel *m_rows;
    QList<Invoice> m_invoices;
};

} // namespace velto::ledgers
