#pragma once

#include <QWidget>

#include <memory>

class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundCombo;
}
namespace velto::reports {
struct Report;
}

namespace velto::admin {

// The envelope of one partner, `koverte.rpt` over a mark of the print's
// own: another instance printing envelopes at the same time keeps its
// choice. Throws velto::Error "Nije izabran partner !" when no partner has
// the code.
reports::Report kovertaPartnera(db::Database &db, int partner);

// "Ispis koverte": the envelope of the partner chosen, straight to the
// printer; the window closes after printing.
class EnvelopeWindow : public QWidget
{
    Q_OBJECT
public:
    explicit EnvelopeWindow(QWidget *parent = nullptr);
    ~EnvelopeWindow() override;

    kit::BoundCombo *const partnerCombo; // DBCombo1
    QPushButton *const newPartnerButton; // Command2
    QPushButton *const acceptButton; // Command1

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readPartners();
    void addPartner();
    void print();

    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *m_partners;
};

} // namespace velto::admin
