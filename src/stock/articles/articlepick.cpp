/*
 * Keeps an article combo, and optionally a group combo that narrows it, in step with the database
 * over one connection owned by the pick. Both lists follow the same path: note the current choice,
 * read the rows again, then set the choice back. The chosen group lives in m_group, which read()
 * consults each time, so a list read again after a new article stays narrowed. Errors are caught
 * in the constructor and the slots.
 */
#include "stock/articles/articlepick.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/pagedrows.h"
#include "state/articlelists.h"
#include "state/programstate.h"
#include "stock/articles/newarticledialog.h"
#include "stock/articles/newarticlegroupdialog.h"
#include "db/croatian.h"
#include "kit/modelrows.h"

#include <QComboBox>
#include <QDialog>
#include <QSqlQueryModel>
#include <QPushButton>

namespace velto::stock {

ArticlePick::ArticlePick(QDialog *dialog, kit::BoundCombo *combo, QPushButton *newArticleButton)
    : QObject(dialog)
    , m_dialog(dialog)
    , m_combo(combo)
    , m_rows(new kit::PagedRows(this))
{
    newArticleButton->setFixedHeight(combo->sizeHint().height());
    connect(newArticleButton, &QPushButton::clicked, this, &ArticlePick::newArticle);
    kit::BusyCursor busy;
    try {
        // If opening fails, m_db stays empty and the dialog still appears; later calls to
        // database() then throw.
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        read();
        combo->setCurrentIndex(-1);
    } catch (const Error &error) {
        kit::showError(dialog, error);
    }
}

// m_rows is a child object, which QObject's destructor would delete only after the member m_db is
// gone; hence the explicit clearing.
ArticlePick::~ArticlePick()
{
    // The rows go before the connection they were read on.
    m_rows->clear();
}

db::Database &ArticlePick::database()
{
    if (!m_db)
        throw Error(QStringLiteral("Baza podataka nije otvorena."));
    return *m_db;
}

void ArticlePick::read()
{
    // The flag and the bound values must agree: one value with a group, none without.
    const bool grupa = m_group.isValid();
    m_rows->read(database(),
        popisArtikala(state().PrikazArtikalaPolja, state().PrikazArtikalaRaspored, grupa, ArticleLots::Any,
            grupa ? QVariantList { m_group } : QVariantList()));
    // Bound on the first read only; later reads refill the same model.
    if (m_combo->model() != m_rows)
        m_combo->bind(m_rows, QStringLiteral("NAZIV1"), QStringLiteral("SIFRA"));
}

void ArticlePick::newArticle()
{
    try {
        NewArticleDialog(m_dialog).exec();
        // Taken before read(), which replaces the rows the choice refers to. The list is read
        // again however the dialog was closed.
        const QVariant chosen = m_combo->boundValue();
        read();
        m_combo->setBoundValue(chosen);
    } catch (const Error &error) {
        kit::showError(m_dialog, error);
    }
}

void ArticlePick::narrowByGroup(kit::BoundCombo *groupCombo, QPushButton *newGroupButton)
{
    m_groupCombo = groupCombo;
    m_groups = new QSqlQueryModel(this);
    newGroupButton->setFixedHeight(groupCombo->sizeHint().height());
    try {
        readGroups();
        groupCombo->setCurrentIndex(-1);
    } catch (const Error &error) {
        kit::showError(m_dialog, error);
    }
    // activated fires only when the user picks an entry, so setting the index in code does not
    // start another read.
    connect(groupCombo, &QComboBox::activated, this, [this] {
        kit::BusyCursor busy;
        try {
            const QVariant chosen = m_combo->currentIndex() < 0 ? QVariant() : m_combo->boundValue();
            // Must be set before read(), which builds its condition from it.
            m_group = m_groupCombo->boundValue();
            read();
            if (chosen.isValid())
                m_combo->setBoundValue(chosen);
            else
                m_combo->setCurrentIndex(-1);
        } catch (const Error &) {
            // The list stays as it was.
        }
    });
    connect(newGroupButton, &QPushButton::clicked, this, [this] {
        NewArticleGroupDialog(m_dialog).exec();
        try {
            const QVariant chosen = m_groupCombo->currentIndex() < 0 ? QVariant() : m_groupCombo->boundValue();
            readGroups();
            if (chosen.isValid())
                m_groupCombo->setBoundValue(chosen);
            else
                m_groupCombo->setCurrentIndex(-1);
        } catch (const Error &error) {
            kit::showError(m_dialog, error);
        }
    });
}

void ArticlePick::readGroups()
{
    kit::showRows(m_groups,
        database().select(QStringLiteral("SELECT SIFRA, NAZIV FROM GRUPE_A ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV"))));
    if (m_groupCombo->model() != m_groups)
        m_groupCombo->bind(m_groups, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
}

} // namespace velto::stock
