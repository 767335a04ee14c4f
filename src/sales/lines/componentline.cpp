/*
 * Writes one component of a composite article as an ordinary article line of the document. The
 * component is first turned into the entry the article line dialog would produce, with tax worked
 * out from its article's group and the line's condition. That entry is looked up among the
 * document's lines, and the result decides between a new line, a merge and a refusal. A refusal is
 * an exception, which leaves the rollback to whoever owns the transaction.
 */
#include "sales/lines/componentline.h"

#include "core/money.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "sales/lines/articlelinewriter.h"

#include <QSqlQuery>

namespace velto::sales {

namespace {

// The component as the article line dialog would enter it: its lot, no
// discount, the tax of its article's group under the condition.
ArticleLineEntry entryOf(db::Database &db, LineConditions &conditions, const ComponentLine &dio)
{
    // The left join keeps an article that has no tax group, so an empty result means that the
    // article itself does not exist.
    QSqlQuery group = db.select(QStringLiteral("SELECT G.STOPA, G.NAZIV FROM ARTIKLI A "
                                               "LEFT JOIN GRUPE_POREZA G ON G.SIFRA = A.GRUPA_P WHERE A.SIFRA = ?"),
        { dio.artikal });
    if (!group.next())
        throw Error(QStringLiteral("Artikal %1 ne postoji.").arg(dio.artikal));
    LoadedArticle tax;
    tax.stopaPoreza = group.value(0).toDouble();
    tax.nazivGrupePoreza = group.value(1).toString();
    // A missing group also reads as rate 0, so the flag tests for NULL and is true only for a
    // group whose stored rate is 0. The entry takes its rate and type from `tax` after this call.
    uvjetIStopaStavke(conditions, !group.value(0).isNull() && tax.stopaPoreza == 0, tax);

    ArticleLineEntry entry;
    entry.artikal = dio.artikal;
    entry.brojPrimke = dio.brojPrimke;
    entry.figures.kolicina = dio.kolicina;
    entry.figures.nabavnaCijena = dio.nabavnaCijena;
    // The values must be filled in here, since novaStavka does not multiply them out: 4 pieces
    // bought at 10 and sold at 15 give 40 and 60. The discount stays 0, so 60 is also the net
    // value.
    entry.figures.nabavnaVrijednost = dio.kolicina * dio.nabavnaCijena;
    entry.figures.cijena = dio.cijena;
    entry.figures.vrijednost = dio.kolicina * dio.cijena;
    entry.stopaPoreza = tax.stopaPoreza;
    entry.grupaPoreza = tax.nazivGrupePoreza;
    entry.tipOporezivanja = tax.uvjet.tipOporezivanja;
    return entry;
}

// Why the line of the article already on the document cannot take the
// component: its group, or else its taxation type, differs.
[[noreturn]] void otherTax(db::Database &db, const stock::DocumentLines &d, const ArticleLineEntry &e)
{
    const QVariant group = db.scalar(QStringLiteral("SELECT GRUPA_POREZA FROM STAVKE_RACUNA_PRIVREMENO "
                                                    "WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? "
                                                    "AND BROJ_RACUNA = ? AND TIP_STAVKE = 'ART' AND SIFRA = ? "
                                                    "AND BROJ_PRIMKE = ? AND Multiuser_sifra = ?"),
        { d.skladiste, d.ira, d.godina, d.brojRacuna, e.artikal, e.brojPrimke, d.multiuser });
    // Called only when group or type differs, so an equal group leaves the type as the reason.
    if (group.toString() != e.grupaPoreza)
        throw Error(QStringLiteral("Grupa poreza '%1' nije ista kao za već upisani isti artikal.").arg(e.grupaPoreza));
    throw Error(QStringLiteral("Tip oporezivanja nije isti kao za već upisani isti artikal."));
}

} // namespace

// For a single component with a transaction of its own. A caller with several opens one
// transaction and passes the same LineConditions to the function below.
void UpisiStavkuSastavnogDijela(db::Database &db, const stock::DocumentLines &document, const LineContext &context,
    const ComponentLine &dio, int skladisteZaliha)
{
    db::Transaction transaction(db);
    LineConditions conditions(db, context);
    upisiSastavniDioUTransakciji(db, document, conditions, dio, skladisteZaliha);
    transaction.commit();
}

void upisiSastavniDioUTransakciji(db::Database &db, const stock::DocumentLines &document,
    LineConditions &conditions, const ComponentLine &dio, int skladisteZaliha)
{
    // A component of no quantity or less would give goods back.
    if (core::round10(dio.kolicina) <= 0)
        throw Error(QStringLiteral("Količina sastavnog dijela mora biti veća od nule."));
    // The entry comes before the look-up, which compares its tax group and type with the stored
    // line.
    const ArticleLineEntry entry = entryOf(db, conditions, dio);
    const ExistingLine existing = postojecaStavka(db, document, entry);
    if (existing == ExistingLine::OtherTax)
        otherTax(db, document, entry);
    upisiStavkuUTransakciji(db, document, entry, skladisteZaliha, existing == ExistingLine::SameTax);
}

} // namespace velto::sales
