/*
 * Builds the radio buttons from the table of tax treatments and uses each treatment's code as the
 * button's id in the group, so tip(), setTip() and the napusten signal all speak in codes. Leaving
 * a button is noticed by an event filter that the frame installs on each of them.
 */
#include "masterdata/taxtreatmentframe.h"

#include "kit/proportions.h"
#include "masterdata/salesconditions.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::masterdata {

TipOporezivanjaOkvir::TipOporezivanjaOkvir(Tuzemstvo tuzemstvo, const char *tip, double visinaSlike, QWidget *parent)
    : QGroupBox(QStringLiteral("Tip oporezivanja :"), parent)
    , m_gumbi(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("Frame1"));
    setToolTip(QString::fromUtf8(tip));
    auto *picture = new QWidget(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    auto *stupac = new QVBoxLayout(picture);
    for (const TipOporezivanja &t : tipoviOporezivanja) {
        if (t.sifra == OslobodenoTuzemstvo && tuzemstvo == Tuzemstvo::Izostavljeno)
            continue;
        auto *gumb = new QRadioButton(QString::fromUtf8(t.naziv), picture);
        gumb->setObjectName(QLatin1String(t.gumb));
        gumb->installEventFilter(this);
        stupac->addWidget(gumb);
        m_gumbi->addButton(gumb, t.sifra);
    }
    (new kit::Proportions(this))->place(picture, 0.05, 0.10, 0.80, visinaSlike);
}

int TipOporezivanjaOkvir::tip() const
{
    return m_gumbi->checkedId();
}

void TipOporezivanjaOkvir::setTip(int sifra)
{
    // button() returns null for an id that was not added, for instance 14 in a frame built with
    // Izostavljeno.
    if (QAbstractButton *gumb = m_gumbi->button(sifra))
        gumb->setChecked(true);
}

bool TipOporezivanjaOkvir::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // The filter is installed on the radio buttons alone, so the cast holds. An unchecked
        // button reports nothing; the checked one reports even if the choice did not change.
        auto *gumb = static_cast<QAbstractButton *>(watched);
        if (gumb->isChecked())
            emit napusten(m_gumbi->id(gumb));
    }
    // The event is passed on, so that the button still handles its own loss of focus.
    return QGroupBox::eventFilter(watched, event);
}

} // namespace velto::masterdata
