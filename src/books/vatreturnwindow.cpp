/*
 * Shows one VAT return for checking and correcting, and saves it. The boxes are made from the
 * form's row table and kept by name in one hash, through which filling, totals and saving reach
 * them as texts. PrijavaPdvObrasca asks for the period and picks the computation by the firm's
 * mark; otvoriObracun runs it, tells its notices, then makes, fills and shows the window. From
 * there leaving a box leads to leave() and IZRACUN(), and the accept button to save(), which
 * writes the row, closes the window and passes its number to the print.
 */
#include "books/vatreturnwindow.h"

#include "books/vatreturn.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/leaving.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "kit/windowplacing.h"
#include "reports/limits/reportperioddialog.h"
#include "reports/prints/documentprints.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace velto::books {

namespace {

const QString prazno = QStringLiteral("X  X  X  X  X");

QLabel *centred(QLabel *label)
{
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

VatReturnWindow::VatReturnWindow(ObrazacPdv obrazac, QWidget *parent)
    : QWidget(parent)
    , obveznikEdit(new QPlainTextEdit(this))
    , ispostavaEdit(kit::lineEdit(this, "Text2"))
    , djelatnostEdit(kit::lineEdit(this, "Text3"))
    , oibEdit(kit::lineEdit(this, "Text4"))
    , razdobljeLabel(centred(kit::label(this, "Label38", "od    do")))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za spremanje PDV obrasca"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od izrade PDV obrasca"))
    , m_obrazac(obrazac)
{
    setObjectName(prozorObrasca(obrazac));
    setWindowTitle(QStringLiteral("PDV Obrazac"));
    obveznikEdit->setObjectName(QStringLiteral("Text1"));
    obveznikEdit->setTabChangesFocus(true);
    for (const RedakObrasca &r : reciObrasca(obrazac))
        for (const QString &naziv : { r.osnovica, r.porez }) {
            // An empty name means the row has no such box; layOut() puts a placeholder label there
            // instead.
            if (naziv.isEmpty())
                continue;
            QLineEdit *box = kit::numberEdit(this, naziv.toLatin1().constData());
            box->setAlignment(Qt::AlignRight);
            box->setText(tekstIznosa(0));
            m_polja.insert(naziv, box);
            // The row is captured by value, so the handler does not depend on the loop's
            // reference.
            kit::whenLeft(box, [this, r, box] { leave(r, box); });
            // textEdited fires for the user's typing and not for setText, so amounts written by
            // popuni(), IZRACUN() or a proposal do not mark a base as typed.
            if (naziv == r.osnovica && r.prijedlogPoreza != 0)
                connect(box, &QLineEdit::textEdited, this, [this, box] { m_upisano.insert(box); });
        }
    // Must follow the loop above: layOut() looks the boxes up in m_polja and would place null
    // pointers before they are made.
    layOut();
    kit::fitInArea(this);
    connect(acceptButton, &QPushButton::clicked, this, &VatReturnWindow::save);
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::close);
}

void VatReturnWindow::layOut()
{
    kit::Proportions &window = *new kit::Proportions(this);
    window.place(kit::label(this, "Label1", "Porezni obveznik :"), 0.05, 0.01, 0.40)
        .place(obveznikEdit, 0.05, 0.03, 0.40, 0.035)
        .place(kit::label(this, "Label2", "Porezna ispostava :"), 0.55, 0.01, 0.40)
        .place(ispostavaEdit, 0.55, 0.03, 0.40)
        .place(kit::label(this, "Label3", "Šifra djelatnosti :"), 0.05, 0.07, 0.15)
        .place(djelatnostEdit, 0.05, 0.09, 0.15)
        .place(kit::label(this, "Label4", "Porezni broj :"), 0.30, 0.07, 0.15)
        .place(oibEdit, 0.30, 0.09, 0.15)
        .place(centred(kit::label(this, "Label37", "Prijava PDV-a za razdoblje")), 0.55, 0.07, 0.40)
        .place(razdobljeLabel, 0.55, 0.09, 0.40);
    // The focus order grows along with the rows: base, then tax, then the next row down.
    QList<QWidget *> order { obveznikEdit, ispostavaEdit, djelatnostEdit, oibEdit };
    for (const RedakObrasca &r : reciObrasca(m_obrazac)) {
        const QByteArray oznaka = r.oznaka.toLatin1();
        window.place(kit::label(this, oznaka.constData(), r.naziv.toUtf8().constData()), 0.05, r.vrh, 0.30);
        // Puts a box, or its placeholder where the name is empty, into one column: bases span 0.40
        // to 0.65 of the width, taxes 0.70 to 0.95.
        const auto stupac = [&](const QString &box, const QString &placeholder, double left) {
            if (box.isEmpty()) {
                window.place(
                    centred(kit::label(this, placeholder.toLatin1().constData(), prazno.toLatin1().constData())), left,
                    r.vrh, 0.25);
                return;
            }
            window.place(m_polja.value(box), left, r.vrh, 0.25);
            // Row I.2.2 comes last, after the buttons.
            if (box != QLatin1String("Text_I_2_1_a"))
                order << m_polja.value(box);
        };
        stupac(r.osnovica, r.praznaOsnovica, 0.40);
        stupac(r.porez, r.prazniPorez, 0.70);
    }
    window.place(acceptButton, 0.85, 0.97, 0.10).place(cancelButton, 0.70, 0.97, 0.10);
    for (QPushButton *b : { acceptButton, cancelButton })
        b->setAutoDefault(false);
    kit::setTabOrder(order << acceptButton << cancelButton << m_polja.value(QStringLiteral("Text_I_2_1_a")));
    kit::enterMovesFocus(this);
    // A QPlainTextEdit takes Enter as a line break, so the taxpayer's field needs a rule of its
    // own to lead on to the tax office.
    kit::enterMovesTo(obveznikEdit, { ispostavaEdit }, kit::EnterKey::Dropped);
}

void VatReturnWindow::popuni(const ObracunPdv &obracun, const QString &datumOd, const QString &datumDo)
{
    // Zeroes come first, so that a box the computation gives no amount for does not keep one from
    // an earlier filling.
    for (QLineEdit *box : std::as_const(m_polja))
        box->setText(tekstIznosa(0));
    razdobljeLabel->setText(QStringLiteral("od ") + datumOd + QStringLiteral(" do ") + datumDo);
    // save() uses these dates, not the label's text; until they are set, SpremiObrazacPdv refuses
    // the period as having no days.
    m_datumOd = core::parseDate(datumOd);
    m_datumDo = core::parseDate(datumDo);
    // The edit separates lines with a bare LF; save() turns them back into CR LF.
    obveznikEdit->setPlainText(QString(obracun.zaglavlje.obveznik).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    ispostavaEdit->setText(obracun.zaglavlje.ispostava);
    djelatnostEdit->setText(obracun.zaglavlje.djelatnost);
    oibEdit->setText(obracun.zaglavlje.oib);
    // An amount with no box on this form is skipped. The others are rounded as text before
    // IZRACUN() adds them: two rows of 10,004 show 10,00 each and give 20,00, not 20,01.
    for (auto i = obracun.iznosi.begin(); i != obracun.iznosi.end(); ++i)
        if (QLineEdit *box = m_polja.value(i.key()))
            box->setText(tekstIznosa(*i));
    IZRACUN();
}

void VatReturnWindow::IZRACUN()
{
    try {
        kit::BusyCursor busy;
        // Both lookups are used unchecked, so the names asked for must be boxes of this form; the
        // constructor took its rows by the same m_obrazac.
        IzracunajZbrojeve(
            m_obrazac, [this](const QString &naziv) { return m_polja.value(naziv)->text(); },
            [this](const QString &naziv, const QString &tekst) { m_polja.value(naziv)->setText(tekst); });
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

// A base typed anew proposes its row's tax; passing through the box keeps
// the tax that stands, the computation's included.
void VatReturnWindow::leave(const RedakObrasca &redak, QLineEdit *box)
{
    // remove() tells whether the base was typed into and clears the mark at once, so one edit
    // proposes one tax. At a rate of 0.25 a base of 1000,00 proposes 250,00; a tax then corrected
    // to 249,99 stays when the focus passes through the base again.
    if (m_upisano.remove(box)) {
        const std::optional<double> osnovica = core::readNumber(box->text());
        if (!osnovica) {
            // Returns before IZRACUN(), so the tax and the totals keep their values. The mark is
            // already gone, but correcting the text sets it again.
            kit::inform(this, QStringLiteral("U retku \"%1\" nije upisan broj.").arg(redak.naziv));
            return;
        }
        // A row with a proposal rate must also name a tax box, or this lookup gives null.
        m_polja.value(redak.porez)->setText(tekstIznosa(*osnovica * redak.prijedlogPoreza));
    }
    IZRACUN();
}

// Sends the boxes as they stand, totals included. A refused saving leaves the window open with
// what was typed, so it can be corrected and accepted again.
void VatReturnWindow::save()
{
    ZaglavljePdv zaglavlje;
    zaglavlje.obveznik = obveznikEdit->toPlainText().replace(QLatin1String("\n"), QLatin1String("\r\n"));
    zaglavlje.ispostava = ispostavaEdit->text();
    zaglavlje.djelatnost = djelatnostEdit->text();
    zaglavlje.oib = oibEdit->text();
    QHash<QString, QString> polja;
    for (auto i = m_polja.begin(); i != m_polja.end(); ++i)
        polja.insert(i.key(), (*i)->text());
    int rbr = 0;
    try {
        kit::BusyCursor busy;
        db::Database db(state().PutanjaBaze);
        rbr = SpremiObrazacPdv(db, m_obrazac, state().GodinaKnjizenja, zaglavlje, m_datumOd, m_datumDo, polja);
    } catch (const Error &e) {
        kit::showError(this, e);
        return;
    }
    // Read before close(), and nothing after close() touches a member, so the order also holds for
    // a window that is deleted on closing.
    const QString layout = layoutObrasca(m_obrazac);
    close();
    reports::IspisPdvObrascaNaObrascu(rbr, 0, layout);
}

namespace {

using Racunanje = ObracunPdv (*)(db::Database &, ObrazacPdv, int, const QDate &, const QDate &);

// The path shared by both kinds of return, which differ in the computation passed in. Gives null
// when that computation throws.
VatReturnWindow *otvoriObracun(const QString &datumOd, const QString &datumDo, Racunanje racunanje)
{
    // A first quarter of 2012 ends on 31 March and so takes Od2012, though two of its months lie
    // before that form's first day.
    const ObrazacPdv obrazac = obrazacZaRazdoblje(core::parseDate(datumDo));
    ObracunPdv obracun;
    try {
        db::Database db(state().PutanjaBaze);
        const QDate od = core::parseDate(datumOd);
        const QDate doDana = core::parseDate(datumDo);
        const int godina = state().GodinaKnjizenja;
        obracun = racunanje(db, obrazac, godina, od, doDana);
    } catch (const Error &e) {
        kit::showError(nullptr, e);
        return nullptr;
    }
    // Tests whether there is an amount at all, not whether it differs from zero; the two counts
    // below are told when they are not 0.
    if (obracun.nezatvoreneUplateKupaca)
        kit::inform(nullptr,
            QStringLiteral("Za ovaj period postoji ") + core::formatCurrency(*obracun.nezatvoreneUplateKupaca)
                + QStringLiteral(" nezatvorenih uplata kupaca!"));
    if (obracun.neraspodijeljeneNaplate)
        kit::inform(nullptr,
            QStringLiteral("Naplate kupaca na račune bez ukupnog iznosa nisu uračunate u obrazac (broj naplata: %1).")
                .arg(obracun.neraspodijeljeneNaplate));
    if (obracun.nezatvoreneUplateDobavljacima)
        kit::inform(nullptr,
            QStringLiteral("Za ovaj period postoji ") + core::formatCurrency(*obracun.nezatvoreneUplateDobavljacima)
                + QStringLiteral(" nezatvorenih uplata dobavljačima!"));
    if (obracun.neraspodijeljenaPlacanja)
        kit::inform(nullptr,
            QStringLiteral("Plaćanja dobavljačima na račune bez ukupnog iznosa nisu uračunata u obrazac"
                           " (broj plaćanja: %1).")
                .arg(obracun.neraspodijeljenaPlacanja));
    // Made after the computation has succeeded, so a refusal leaves no empty window behind.
    auto *window = new VatReturnWindow(obrazac);
    window->popuni(obracun, datumOd, datumDo);
    // As high as the area: the rows it cannot hold scroll within the window.
    showChildWindow(window, QRectF(0, 0, 0.95, 1));
    return window;
}

} // namespace

VatReturnWindow *otvoriObracunPdvPoRacunima(const QString &datumOd, const QString &datumDo)
{
    return otvoriObracun(datumOd, datumDo, &ObracunPdvPoRacunima);
}

VatReturnWindow *otvoriObracunPdvPoNaplati(const QString &datumOd, const QString &datumDo)
{
    return otvoriObracun(datumOd, datumDo, &ObracunPdvPoNaplati);
}

void PrijavaPdvObrasca()
{
    kit::setStatusText(QStringLiteral(" PDV obrazac"));
    const std::optional<reports::Razdoblje> razdoblje = reports::ReportPeriodDialog::ask(nullptr);
    if (!razdoblje)
        return;
    QString oznaka;
    try {
        // This connection serves the one read and ends with the block; otvoriObracun() opens its
        // own.
        db::Database db(state().PutanjaBaze);
        oznaka = db.scalar(QStringLiteral("SELECT OZNAKA_NA_RACUNU FROM PODACI_FIRME LIMIT 1")).toString();
    } catch (const Error &e) {
        kit::showError(nullptr, e);
        return;
    }
    // The match is exact: any other mark, an empty one included, leads to the return by invoices.
    if (oznaka == QLatin1String("R-2"))
        otvoriObracunPdvPoNaplati(razdoblje->odTekst, razdoblje->doTekst);
    else
        otvoriObracunPdvPoRacunima(razdoblje->odTekst, razdoblje->doTekst);
}

} // namespace velto::books
