#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QWidget;

namespace velto::stock {

// Pause in an article field of a line dialog lists the articles by name
// first, then by code, and so on; the first press lists names first,
// whatever the company's naming, which the list starts with. Each press
// reads the list again through the callback, which takes the columns and
// order from here.
class ArticleNamingSwitch : public QObject
{
public:
    ArticleNamingSwitch(QWidget *field, std::function<void()> reread);

    const QString &polja() const { return m_listing.first; }
    const QString &raspored() const { return m_listing.second; }
    // "Naziv" or "Sifra" once Pause switched the listing; empty before.
    QString naming() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::pair<QString, QString> m_listing;
    std::optional<bool> m_byName;
    std::function<void()> m_reread;
};

} // namespace velto::stock
