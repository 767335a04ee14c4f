#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace velto::db {
class Database;
}

// The document prints that choose their layout file by more than the
// document's kind: the offer by warehouse and discount, the VAT return by
// today's date.
namespace velto::reports {

// The alternative offer layout: the warehouses that print their offers on
// it, by whole name, and its file.
struct OfferLayoutSettings
{
    QStringList skladista;
    QString report;
};

// The workstation's settings of the alternative offer layout.
OfferLayoutSettings offerLayoutSettings();

// Whether the offer's lines give a discount: their discount amounts add up
// to more than 0. Throws db::DbError.
bool offerHasDiscount(db::Database &db, int skladiste, int ira, int godina, int broj);

// The alternative layout when the warehouse's name is one of its list
// (whole and case-sensitive), with or without a discount; else "ponuda.rpt"
// for an offer with a discount and "BezRabata_ponuda.rpt" without.
QString offerLayout(const QString &nazivSkladista, const OfferLayoutSettings &settings, bool discount);

// The VAT return's form changed on 1 March 2012: before that day
// "pdv_prije_01_03_2012.rpt", from its first moment "pdv.rpt". The return's
// own period plays no part.
QString vatReturnLayout(const QDateTime &now);

} // namespace velto::reports
