#pragma once

#include "admin/employeedialog.h"
#include "core/itemgridbinding.h"
#include "sales/lines/servicelinevalues.h"
#include "stock/engine/salesline.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundCombo;
}

namespace velto::sales {

// The document a service line is entered for, as its window shows it.
struct ServiceLineTarget
{
    QString caption; // "Račun" in it allows employees; "Ponuda" hides their hint
    QString uvjetNaziv; // the document's sales condition: the line's default
    QString vrijednostDokumenta; // the value without tax as shown; empty before any totals
    bool ispravak = false; // a posted document open for correction
    // Under correction, the kind of the posted document; none for a kind
    // that takes no service lines here.
    std::optional<core::SalesDocument> posted;
    stock::DocumentLines document;
};

// "Upis usluge": adds one service line to a sales document, a temporary
// line of a document being entered or straight a line of a posted one. The
// clerk picks a service and, when it differs, a sales condition, types any
// of quantity, price, value, discount, price or value with tax (the others
// follow when a field is left), a description, and on invoices names the
// employees who did the work (F2). "Prihvati" writes the line and closes,
// also after a failed write, so that the window shows what the database
// holds; "Odustani" and Esc close without writing.
class ServiceLineDialog : public QDialog
{
    Q_OBJECT
public:
    ServiceLineDialog(db::Database &db, ServiceLineTarget target, QWidget *parent = nullptr);
    ~ServiceLineDialog() override;

    // The customer's discount: the discount field shows and keeps it.
    void setDiscount(const QString &text);

    kit::BoundCombo *const serviceCombo; // DBCombo1
    QPushButton *const newServiceButton; // Command3 "..."
    kit::BoundCombo *const conditionCombo; // DBCombo2
    QPushButton *const newConditionButton; // Command4 "..."
    QLineEdit *const quantityEdit; // Text2
    QLabel *const unitLabel; // Label6
    QLineEdit *const priceEdit; // Text3
    QLineEdit *const valueEdit; // Text4
    QLineEdit *const discountEdit; // Text5
    QLineEdit *const descriptionEdit; // Text1
    QLineEdit *const priceWithTaxEdit; // Text6
    QLineEdit *const valueWithTaxEdit; // Text7
    QLabel *const employeesLabel; // Label9 "Djelatnici-F2"
    QPushButton *const acceptButton; // Command1 "Prihvati"
    QPushButton *const cancelButton; // Command2 "Odustani"

    double stopaPoreza() const { return m_stopa; }
    const QList<admin::Djelatnik> &djelatnici() const { return m_djelatnici; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void layOut();
    QLineEdit *fieldOf(ServiceField field) const;
    void showValues();
    void fieldLeft(ServiceField field);
    void servicePicked();
    void PrikaziPodatkeUsluge();
    void conditionPicked();
    void serviceListLeft();
    void chooseCondition(int row);
    void loadServices();
    void loadConditions();
    void addService();
    void addCondition();
    void nameEmployees();
    void prihvati();
    // Writes the line; a failure is shown and the dialog closes all the same.
    void writeLine();

    db::Database &m_db;
    const ServiceLineTarget m_target;
    QSqlQueryModel *const m_services;
    QSqlQueryModel *const m_conditions;
    ServiceLineValues m_values;
    int m_sifraUsluge = 0;
    double m_stopa = 0;
    QString m_grupaPoreza;
    int m_conditionRow = -1; // the current sales condition's row
    QList<admin::Djelatnik> m_djelatnici;
};

} // namespace velto::sales
