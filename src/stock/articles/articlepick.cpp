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

#include <QDialog>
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
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        read();
        combo->setCurrentIndex(-1);
    } catch (const Error &error) {
        kit::showError(dialog, error);
    }
}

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
    m_rows->read(database(),
        popisArtikala(state().PrikazArtikalaPolja, state().PrikazArtikalaRaspored, false, ArticleLots::Any, {}));
    if (m_combo->model() != m_rows)
        m_combo->bind(m_rows, QStringLiteral("NAZIV1"), QStringLiteral("SIFRA"));
}

void ArticlePick::newArticle()
{
    try {
        NewArticleDialog(m_dialog).exec();
        const QVariant chosen = m_combo->boundValue();
        read();
        m_combo->setBoundValue(chosen);
    } catch (const Error &error) {
        kit::showError(m_dialog, error);
    }
}

} // namespace velto::stock
