#pragma once

#include <QString>

// The numbers of a service line as the clerk enters them: quantity, price,
// value, discount, and price and value with tax. Whichever field is typed,
// the fields that follow from it are computed again when it is left, so
// that a line can be entered from a unit price, a total, or either with
// tax. The service-line dialogs of the sales documents and of the till
// share these rules; nothing here reads or writes a table.
namespace velto::sales {

// A number field: the text shown, in the company's number format, and the
// number kept beside it, which later steps and the writers read: the text
// as typed, or a computed number as its plain text (up to 15 significant
// digits). The format is the only rounding.
struct ServiceFieldText
{
    QString shown;
    QString kept;
    bool operator==(const ServiceFieldText &) const = default;
};

enum class ServiceField { Kolicina, Cijena, Vrijednost, Rabat, CijenaSPorezom, VrijednostSPorezom };

struct ServiceLineValues
{
    ServiceFieldText kolicina;
    ServiceFieldText cijena; // without tax, before the discount
    ServiceFieldText vrijednost; // without tax, before the discount
    ServiceFieldText rabat; // discount in percent
    ServiceFieldText cijenaSPorezom; // after the discount, with tax
    ServiceFieldText vrijednostSPorezom; // after the discount, with tax

    ServiceFieldText &operator[](ServiceField field);
};

// The text shown for what was typed: the number in the format, or the text
// itself while it is no number yet ("", "-").
QString shownNumber(const QString &typed, const QString &format);

// A typed field: kept as typed, shown in the format.
ServiceFieldText typedField(const QString &typed, const QString &format);

// A computed field: kept as the number's plain text, shown in the format.
ServiceFieldText computedField(double value, const QString &format);

// Every field at zero.
ServiceLineValues zeroServiceValues(const QString &format);

// The field has been left holding the typed text, under the tax rate in
// percent: the field takes the text and the fields that follow from it are
// computed. The steps run in order, and one that cannot be done (a number
// that is not one, a division by zero) throws velto::Error and leaves the
// steps before it done.
void serviceFieldLeft(ServiceLineValues &values, ServiceField field, const QString &typed, double stopa,
    const QString &format);

// The cash discount "CASSA SCONTO": one unit at a negative price of the
// percentage of the document's value without tax, taxed at the rate; the
// discount field stays. Returns the line's description ("10%").
QString cassaSconto(ServiceLineValues &values, double postotak, double vrijednostDokumenta, double stopa,
    const QString &format);

// The unit price after the discount, with tax.
double cijenaSPorezom(double cijena, double rabat, double stopa);

// What a service line stores beside its quantity, price and value before
// the discount: the discount, the net price and value, the tax and the
// total, unrounded.
struct ServiceLineAmounts
{
    double rabatIznos = 0;
    double cijena = 0; // CIJENA_: after the discount, without tax
    double vrijednost = 0; // VRIJEDNOST_: after the discount, without tax
    double porezIznos = 0;
    double ukupno = 0;
};

// The amounts of a line of the value before the discount, at the discount
// and the tax rate in percent.
ServiceLineAmounts serviceLineAmounts(double cijena, double vrijednostBezRabata, double rabat, double stopa);

} // namespace velto::sales
