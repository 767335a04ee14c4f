#pragma once

#include <QGroupBox>

class QButtonGroup;

namespace velto::masterdata {

// "Tip oporezivanja :": the frame, named "Frame1", with the picture box "Picture1"
// that holds one option button per tax treatment of a sales condition,
// each standing for its code.
class TipOporezivanjaOkvir : public QGroupBox
{
    Q_OBJECT
public:
    enum class Tuzemstvo { Ponudjeno, Izostavljeno };

    // visinaSlike: the picture box's share of the frame's height.
    TipOporezivanjaOkvir(Tuzemstvo tuzemstvo, const char *tip, double visinaSlike, QWidget *parent);

    // The code of the chosen button, -1 when none is chosen.
    int tip() const;
    // Chooses the button of the code; a code without a button leaves the
    // choice as it was.
    void setTip(int sifra);

signals:
    // The chosen button lost the focus: the user has left it.
    void napusten(int sifra);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QButtonGroup *const m_gumbi;
};

} // namespace velto::masterdata
