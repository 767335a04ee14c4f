#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::kit {
class BoundCombo;
}

namespace velto::stock {

class ServiceListWindow;

// "Upis": adds one article with its quantity per unit to the articles of
// the service current in the services window, which then shows it. A service lists an article once; a second is refused and the
// dialog stays open with its entries.
class NewServiceArticleDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NewServiceArticleDialog(ServiceListWindow &usluge);

    kit::BoundCombo *const articleCombo; // the article
    QPushButton *const newArticleButton; // "..." new article
    QLineEdit *const quantityEdit; // quantity per unit of the service
    QPushButton *const acceptButton; // "Prihvati"
    QPushButton *const cancelButton; // "Odustani"

private:
    void prihvati();

    ServiceListWindow &m_usluge;
};

} // namespace velto::stock
