/*
 * Builds the strip from one table: the constructor walks buttonRows once, and each row yields a
 * button, its picture and its entries in two hashes, one by name for lookups and one by object for
 * the event filter. That filter sits on the buttons and the logo, and turns mouse moves into
 * status texts and a double click into a signal. No click is connected here, so a caller fetches a
 * button by name and connects it.
 */
#include "app/maintoolbar.h"

#include "kit/statustext.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace velto::app {

namespace {

// Sizes of the strip in pixels (the design's twips at 15 to the pixel).
constexpr int stripHeight = 41;
// Centred in the 41 pixels of the strip, a button leaves 8 above and 8 below.
constexpr int buttonSize = 25;
constexpr int groupGap = 7;
constexpr int comboWidth = 153;

struct ButtonRow
{
    // Becomes the objectName and the key in m_buttons, so it must be unique in the table.
    const char *name;
    const char *toolTip;
    const char *statusText;
    const char *glyph; // drawn on the button's picture
    // Written without alpha: QColor ignores the alpha of a QRgb and comes out opaque.
    QRgb colour; // of the picture
    bool startsGroup; // a gap before the button
};

// The order of the rows is the order on the strip, whatever the number in the name: SSCommand16
// stands before SSCommand14.
const ButtonRow buttonRows[] = {
    { "SSCommand1", "Otvori", " Otvaranje poduzeća", "O", 0xd4a017, false },
    { "SSCommand2", "Zatvori", " Zatvaranje poduzeća", "Z", 0x8b5a2b, false },
    { "SSCommand3", "Partneri", " Partneri", "P", 0x2e7d32, true },
    { "SSCommand4", "Artikli", " Artikli", "A", 0x2e7d32, false },
    { "SSCommand5", "Usluge", " Usluge", "U", 0x2e7d32, false },
    { "SSCommand6", "Primka", " Primka", "Pr", 0x1565c0, true },
    { "SSCommand7", "Račun", " Račun", "R", 0x1565c0, false },
    { "SSCommand8", "Izmjena cijena", " Izmjena cijena", "IC", 0x1565c0, false },
    { "SSCommand9", "Međuskladišnica", " Međuskladišnica", "M", 0x1565c0, false },
    { "SSCommand10", "Knjiga popisa robe", " Knjiga popisa", "KP", 0x6a1b9a, true },
    { "SSCommand11", "Knjige izlaznih računa", " Knjiga izlaznih računa", "IR", 0x6a1b9a, false },
    { "SSCommand12", "Cjenici", " Cjenici", "C", 0xad1457, true },
    { "SSCommand13", "Grafikoni", " Grafikoni", "G", 0xad1457, false },
    { "SSCommand16", "Planer", " Planer", "Pl", 0x00838f, true },
    { "SSCommand14", "Pomoć", " Pomoć", "?", 0x455a64, true },
    { "SSCommand15", "Izlaz", " Izlaz", "X", 0xc62828, false },
};

// A 16 x 16 picture: the glyph in white on a rounded square of the colour.
QIcon picture(const QString &glyph, QColor colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont font = painter.font();
    font.setBold(true);
    // Two letters such as "Pr" need the smaller size to fit the 16 pixels; a single "O" gets 11.
    font.setPixelSize(glyph.size() > 1 ? 8 : 11);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, glyph);
    return QIcon(pixmap);
}

} // namespace

MainToolbar::MainToolbar(QWidget *parent)
    : QFrame(parent)
    , m_warehouses(new QComboBox(this))
    , m_logo(new QLabel(this))
{
    setObjectName(QStringLiteral("Panel3d1"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setFixedHeight(stripHeight);

    auto *layout = new QHBoxLayout(this);
    // With no spacing of its own the layout has only the gaps added below: sixteen buttons and six
    // group gaps take 16 * 25 + 6 * 7 = 442 pixels.
    layout->setSpacing(0);
    // The logo keeps a right margin equal to its top margin.
    layout->setContentsMargins(8, 0, 6, 0);
    for (const ButtonRow &row : buttonRows) {
        auto *button = new QPushButton(this);
        const QString name = QString::fromUtf8(row.name);
        button->setObjectName(name);
        button->setToolTip(QString::fromUtf8(row.toolTip));
        button->setIcon(picture(QString::fromUtf8(row.glyph), QColor(row.colour)));
        button->setFixedSize(buttonSize, buttonSize);
        // A click leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        // Without tracking, a widget gets MouseMove only while a mouse button is held, and the
        // status text would not follow plain hovering.
        button->setMouseTracking(true);
        button->installEventFilter(this);
        if (row.startsGroup)
            layout->addSpacing(groupGap);
        layout->addWidget(button);
        m_buttons.insert(name, button);
        m_statusTexts.insert(button, QString::fromUtf8(row.statusText));
    }

    m_warehouses->setObjectName(QStringLiteral("DBComboSkladista"));
    m_warehouses->setToolTip(QStringLiteral("Aktivno skladište"));
    m_warehouses->setFixedWidth(comboWidth);
    layout->addSpacing(groupGap);
    layout->addWidget(m_warehouses);
    layout->addStretch();

    m_logo->setObjectName(QStringLiteral("Picture1"));
    m_logo->installEventFilter(this);
    layout->addWidget(m_logo, 0, Qt::AlignVCenter);
}

bool MainToolbar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && m_statusTexts.contains(watched))
        kit::setStatusText(m_statusTexts.value(watched));
    else if (event->type() == QEvent::MouseButtonDblClick && watched == m_logo)
        emit logoDoubleClicked();
    // The event is passed on, not consumed, so the buttons still react to the mouse as usual.
    return QFrame::eventFilter(watched, event);
}

} // namespace velto::app
